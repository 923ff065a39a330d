#pragma once
// What every road starts from: the demo installation, the error report installed and every
// screen the program registers, as the program has them once the user is in the main window.

#include "support/suporte.h"

#include "telas_programa.h"

#include "billing/conclusao_rmx.h"
#include "core/relatorio_erro.h"

namespace estradas {

class Estrada : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        suporte::carregarDemo();
        core::INSTALAR_RELATORIO_ERROS();
        for (const app::AreaTelas& a : app::AREAS_TELAS) a.registrar();
    }

    // The shipment billing's conclusion names the protocol and the pre-note it is about to write.
    void esperarRmxConcluido()
    {
        mensagens.esperar(billing::MSG_RMX_CONCLUIDO(suporte::proximaChave(QStringLiteral("derec_rmx")),
                                                     suporte::proximaChave(QStringLiteral("fiscal_arqlf"))));
    }
};

}  // namespace estradas
