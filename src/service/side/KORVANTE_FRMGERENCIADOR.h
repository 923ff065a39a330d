#pragma once
// The service manager launcher, as far as this version has it: its service menu opens the
// commercial management screen as the service manager and the service contract screen; its button
// "Posição OS" the service-order position screen.

#include "platform/controles.h"
#include "platform/ui.h"

namespace service {

class KORVANTE_FRMGERENCIADOR : public plataforma::ui::Form {
    Q_OBJECT
public:
    KORVANTE_FRMGERENCIADOR();

    void MNU_CMESERVICO_GESTOR_Click();
    void MNU_CMESERVICO_CONTRATO_Click();
    // the service-order maintenance in the menu's context
    void MNU_CMESERVICO_ESTORNAR_Click();
    void MNU_CMESERVICO_MANUTENCAO_Click();
    void MNU_CMESERVICO_REIMPRESSAO_Click();
    void BtSair_Click();
    void BTPOSICAOOS_Click();

    plataforma::ui::ItemMenu* MNU_CMESERVICO;
    plataforma::ui::Botao* BtSair;
    plataforma::ui::Botao* BTPOSICAOOS;
};

}  // namespace service
