#pragma once
// The purchase status query (form 275, "STATUS DE COMPRA"), opened from the purchase request
// screen with nothing handed over: its process list with the help line, help and exit. Its
// search is not offered (no state shows the search button).

#include "processo/TelaProcesso.h"

#include "platform/controles.h"
#include "platform/ui.h"

namespace purchasing {

class COMPRA_FRMSTATUSCOMPRA : public processo::TelaProcesso {
    Q_OBJECT
public:
    COMPRA_FRMSTATUSCOMPRA();

    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES();
    void CMBSEL_Click();
    void BTAJUDA_Click();
    void BtSair_Click();
    void BTCancelar_Click();

    using Botao = plataforma::ui::Botao;
    Botao *BTAJUDA, *BtSair, *BTPESQUISAR, *BTCancelar;
    plataforma::ui::Abas* TABGERAL;
};

}  // namespace purchasing
