#pragma once
// A screen of the program that this version does not have yet. It is registered under the
// screen's own name, keeps the context it was opened with, and says plainly that it is not
// available; the real screen replaces it under the same name.

#include "platform/controles.h"
#include "platform/ui.h"

namespace core {

class TelaPendente : public plataforma::ui::Form {
    Q_OBJECT
public:
    TelaPendente(const QString& nomeTela, const QString& descricao);
    void Form_Load() override;

    plataforma::ui::Rotulo* LBLFORMULARIO;
    plataforma::ui::Rotulo* LBLAVISO;
    plataforma::ui::Botao* BtSair;

private:
    QString descricao_;
};

// Registers a pending screen under its name, unless a real one is registered already.
void REGISTRAR_TELA_PENDENTE(const QString& nomeTela, const QString& descricao);

}  // namespace core
