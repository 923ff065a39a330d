#pragma once
// The direct purchase order screen (form 387, "CMER_COMPRA_DIRETA"): the user picks a process of
// the opening context (the processes whose CMER is the context), finds an order by its number or
// its supplier order's number, or by a click on an order's workflow row, and sees its supplier,
// the financial order with the forecast list, the supplier order and its items; the chosen process
// decides what it offers (the items opened for change, a reprint, a reversal entry). It stores
// nothing: its change and save only switch the screen's state, its reversal asks for confirmation
// and its reprint prints nothing. Rows are read by purchasing/compra_direta.h.

#include "purchasing/compra_direta.h"
#include "purchasing/controles_tela.h"

#include "processo/TelaProcesso.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"

namespace purchasing {

class COMPRA_FRMSOLICITACOMPRA_CMER : public processo::TelaProcesso {
    Q_OBJECT
public:
    COMPRA_FRMSOLICITACOMPRA_CMER();

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    Q_INVOKABLE void MOSTRAR_BOTOES();
    void ATUALIZAR_STATUS_MERIDANO();
    void CONSISTE();
    void CMBSEL_Click();

    // the number box, the workflow list, the reprint
    void TXTNUMERO_KeyPress(int& KeyAscii);
    void GRIDDADOS_Click();
    Q_INVOKABLE void IMPRESSAO();

    // grids
    void AJUSTAR_GRIDRELDADOS();
    void CARREGAR_GRIDRELDADOS();
    void AJUSTAR_GRIDFIN_OCF_PREVISAO();
    void CARREGAR_GRIDFIN_OCF_PREVISAO();
    void AJUSTAR_GRIDFLUXO_TRABALHO();
    void CARREGAR_GRIDFLUXO_TRABALHO();

    // handlers
    void BTAJUDA_Click();
    void BTCANCELAR_Click();
    void BtSair_Click();
    void BtAlterar_Click();
    void BtSalvar_Click();
    void BtIncluir_Click();
    void BtConcluir_Click();
    void BTENCERRARPEDIDO_Click();
    void BtExcluir_Click();
    void BtAbortar_Click();
    void BTVOLTAR_Click();
    void BTESTORNAR_Click();
    void BTREIMPRIMIR_Click();
    void CHKESTORNO_Click();
    void CMBJUSTIFICATIVA_Click();
    void CMBJUSTIFICATIVA_KeyPress(int& KeyAscii);
    void CMBOPCAO_Click();

    // state
    Rotulo *LBLFORMULARIO, *LBLENTRFORN, *LBLMOSTRAR, *LBLCES, *LBLSPS_NEW, *LBLREGESTORNO;
    // the stock purchase and its goods receipt the deletion removes (no step of this screen fills them)
    Rotulo *LBLNCPRA, *LBLRMR;

    Combo *CMBOPCAO, *CMBJUSTIFICATIVA, *CMBTIPORAZAO;
    CaixaTexto* TXTNUMERO;
    CaixaTextoMultilinha* TXTJUSTIFICATIVA;
    Moldura *FRADADOS, *FRARAZAOSOCIAL, *FRAOCF, *FRAESTATISTICA, *FRAPCFOR, *FRAPEDIDO, *FRAPRODUTOS, *FRAMANUTENCAO,
        *FRAESTORNAR, *FRASTATUS_MERIDANO;
    Abas* TABGERAL;
    Grade *GRIDDADOS, *GRIDPCX, *GRIDRELDADOS, *GRIDRAZAO;
    Marcador* CHKESTORNO;
    plataforma::ui::Calendario* CALEND;

    // the supplier
    Rotulo *LBLRAZAOSOCIAL, *LBLCLASSE, *LBLENDERECO, *LBLBAIRRO, *LBLCIDADE, *LBLUF, *LBLCEP, *LBLTELEFONE, *LBLEMAIL,
        *LBLCNPJ, *LBLIE;
    // the financial order
    Rotulo *LBLNROCF, *LBLORDEMCOMPRA, *LBLVALOROC, *LBLTIPOPAGAMENTO, *LBLFORMAPAGAMENTO, *LBLOpfi, *LBLPAGAMENTO,
        *LBLMPRAZOOPFI, *LBLPRAZOOPFI, *LBLTPAR, *LBLDTVALOC, *LBLPOSICAOFIN, *LBLVLOC_PRODUTO, *LBLVLOC_TRANSPORTE,
        *LBLVLOC_OUTROS, *LBLGRD, *LBLGRUPODESPESA, *LBLcGD, *LBLGASTO, *LBLTPD, *LBLTIPODEDESPESA, *LBLcCC,
        *LBLCENTROCUSTO;
    Rotulo* LBLVLOC_TOTAL = nullptr;  // the order's whole value, under "VALOR TOTAL R$"
    // the supplier purchase order
    Rotulo *LBLNRPCFOR, *LBLCRS, *LBLCMZ, *LBLTIPOCOMPRA, *LBLTE, *LBLTIPODEESTOQUE, *LBLPCFOR_EMITOPOR, *LBLCF_PCFOR,
        *LBLVENDEDOR, *LBLPEDIDOFORN, *LBLDTPEDFORN, *LBLPRAZO, *LBLDTPRAZO, *LBLPRAZOVAL, *LBLDATAVALIDADE,
        *LBLOBSERVACAO;
    // the items, the reversal, the status
    Rotulo *LBLTOTALITEMS, *LBLTOTALSUBITEMS, *LBLMSGESTORNO, *LBLSTATUS_MERIDANO;
    // what the states that show the order wait for (the process frame's help line is hidden there)
    Rotulo* LBLAJUDA_ORDEM = nullptr;

    Botao *BTAJUDA, *BTSAIR, *BTCANCELAR, *BtAlterar, *BtSalvar, *BTPECA, *BTREIMPRIMIR, *BTESTORNAR, *BtConcluir,
        *BTINCLUIR, *BtExcluir, *BTLIBERAR, *BTENCERRARPEDIDO, *BtAbortar, *BTVOLTAR, *BTCARREGARRAZAO, *BtVer;

private:
    void criarControles();
    void ligarEventos();
    void limparOrdem();
    QString ajudaDaOrdem(const QString& acao) const;

    // The workflow entries GRIDDADOS lists, in its order.
    std::vector<EntradaFluxoOcf> fluxo_;
};

}  // namespace purchasing
