#pragma once
// Message boxes recorded as they come, each answered OK: for a box whose text is known only once
// it is shown (one naming a file the step writes). Install it with definirProvedorMensagens and
// put the fixture's script back afterwards.

#include "platform/mensagem.h"

#include <vector>

namespace suporte {

struct CaixasGravadas : plataforma::ui::ProvedorMensagens {
    std::vector<plataforma::ui::CaixaMensagem> vistas;
    int mostrar(const plataforma::ui::CaixaMensagem& c) override
    {
        vistas.push_back(c);
        return plataforma::ui::RESP_OK;
    }
};

}  // namespace suporte
