#pragma once
// The purchase status query (form 275, "STATUS DE COMPRA"), opened from the purchase request
// screen with nothing handed over: its process list with the help line, help and exit. A chosen
// process offers the search over the purchase comparisons (a comparison number and a part code,
// either or both): Pesquisar lists the live items with their statuses, or says none was found.

#include "purchasing/controles_tela.h"

#include "processo/TelaProcesso.h"

#include "platform/controle_grade.h"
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
    void BTPESQUISAR_Click();
    void AJUSTAR_GRIDESTOQUE_CCPRA();
    void CARREGAR_GRIDESTOQUE_CCPRA();

    Botao *BTAJUDA, *BtSair, *BTPESQUISAR, *BTCancelar;
    plataforma::ui::Abas* TABGERAL;
    plataforma::ui::Moldura* FRAPESQUISA = nullptr;
    plataforma::ui::CaixaTexto *TXTNRCCPRA = nullptr, *TXTCODPECA = nullptr;
    plataforma::ui::Grade* GRIDCONSULTA = nullptr;
};

}  // namespace purchasing
