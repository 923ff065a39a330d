#pragma once
// The message boxes of a screen walked by the layout checks are answered as a careful user does:
// No, Cancel, OK. What the checks read does not depend on the answers.

#include "support/suporte.h"

#include "platform/ui.h"

#include <vector>

namespace layout {

class RespostasCautelosas : public plataforma::ui::ProvedorMensagens {
public:
    int mostrar(const plataforma::ui::CaixaMensagem& c) override
    {
        ++mostradas;
        textos.push_back(c.texto);
        switch (c.botoes()) {
            case plataforma::ui::SIM_NAO:
                return plataforma::ui::RESP_NAO;
            case plataforma::ui::OK_CANCELAR:
                return plataforma::ui::RESP_CANCELAR;
            default:
                return plataforma::ui::RESP_OK;
        }
    }
    int mostradas = 0;
    std::vector<QString> textos;  // each box's text, in order
};

// A test of the screens on the demo installation, its message boxes answered as a careful user does.
class TesteCauteloso : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::carregarDemo();
        plataforma::ui::definirProvedorMensagens(&respostas_);
    }

    RespostasCautelosas respostas_;
};

}  // namespace layout
