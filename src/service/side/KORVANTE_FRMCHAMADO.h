#pragma once
// The service-call hub: identifies itself as the technical service call or as its detail, offers
// the processes of its procedure, opens the report centre's service inquiry and the help dialog.
// Its call pages stay hidden: only the information page is shown.

#include "TelaDeProcessos.h"

#include "platform/controles.h"

namespace service {

class KORVANTE_FRMCHAMADO : public TelaDeProcessos {
    Q_OBJECT
public:
    KORVANTE_FRMCHAMADO();

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void LIMPAR_CLIENTE();
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS() override;
    void CMBSEL_Click();
    void BTCSTAR_CHAMADO_Click();
    void BTDETALHE_CHAMADO_Click();
    void BTAJUDA_Click();
    void BTSAIR_Click();

    plataforma::ui::Rotulo* LBLOUTROFORM;
    plataforma::ui::Botao *BTCSTAR_CHAMADO, *BTDETALHE_CHAMADO, *BtSair, *BTAJUDA;
    plataforma::ui::Botao *BTATENDIMENTO, *btconcluir, *BTCONFPREV, *BtSalvar, *BTCancelar, *BtAlterar, *BtExcluir,
        *BtImp;
    plataforma::ui::Abas* TABGERAL;
    plataforma::ui::Combo* CMBRAZAOSOCIAL;
    plataforma::ui::Rotulo* LBLCRS;
    plataforma::ui::Moldura* FRADADOS;
    plataforma::ui::Rotulo* LBLMDADOS;
};

}  // namespace service
