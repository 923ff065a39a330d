#pragma once
// The tests' progress of long work (platform/progresso.h): every step a work tells is recorded, and
// the test may stop the work at a step, as the user's Cancelar does there.

#include "platform/progresso.h"

#include <QString>

#include <functional>
#include <vector>

namespace suporte {

class ProgressoTeste : public plataforma::progresso::Mostrador {
public:
    struct Passo {
        QString texto;
        long long feitos = 0;
        long long total = 0;
    };
    // The works opened (their texts), in order, and every step told since the last limpar().
    std::vector<QString> abertos;
    std::vector<Passo> passos;
    int fechados = 0;
    // The first step for which `quando` answers true is where the user presses Cancelar (the
    // work then stops there); none by default.
    void cancelarQuando(std::function<bool(const Passo&)> quando) { cancelar_ = std::move(quando); }
    void limpar();

    void abrir(const QString& texto, long long total) override;
    bool mostrar(const QString& texto, long long feitos, long long total) override;
    void fechar() override { ++fechados; }

private:
    std::function<bool(const Passo&)> cancelar_;
    bool cancelado_ = false;
};

}  // namespace suporte
