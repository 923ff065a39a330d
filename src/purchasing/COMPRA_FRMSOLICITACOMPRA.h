#pragma once
// The purchase request screen (form 30, "SOLICITA COMPRA"): a department raises a request (type,
// priority, justification), adds its items through the stock lookup, changes or deletes items,
// closes it for the supervisor; the supervisor approves or rejects each item and concludes the
// analysis. The mode comes from the opening context (8101, 8102, 12701, or 8199 with the
// processes whose CMER is the context). Rows are read and written by purchasing/solicitacao.h.

#include "purchasing/solicitacao.h"

#include "purchasing/controles_tela.h"

#include "purchasing/TelaSolicitacao.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"

#include <vector>

namespace purchasing {

class COMPRA_FRMSOLICITACOMPRA : public TelaSolicitacao {
    Q_OBJECT
public:
    COMPRA_FRMSOLICITACOMPRA();

    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    Q_INVOKABLE void MOSTRAR_BOTOES();
    void IDENTIFICAR_OUTROFORMULARIO();
    void CONSISTE();
    void ATUALIZAR_STATUS_MERIDANO();
    void Form_KeyPress(int& KeyAscii) override;
    void Form_MouseUp(int Button, int Shift, int X, int Y) override;

    void CMBSEL_Click();
    void TXTNUMERO_KeyPress(int& KeyAscii);

    // grids
    void AJUSTAR_GRIDSCPRA();
    Q_INVOKABLE void CARREGAR_GRIDSCPRA();
    Q_INVOKABLE void AJUSTAR_GRIDSCPRA_PEDIDO();
    Q_INVOKABLE void CARREGAR_GRIDSCPRA_ARQPEDIDO();

    // writers
    void GRAVAR_COMPRA_SCPRA();
    Q_INVOKABLE void GRAVAR_COMPRA_SCPRA_ARQPEDIDO();
    // the close's workflow row; false (after the refusal was shown) when nothing was written
    bool GRAVAR_FLUXO_TRABALHO();
    Q_INVOKABLE void IMPRESSAO();

    // handlers
    void BTAJUDA_Click();
    void BTSTATUSCOMPRA_Click();
    void BTCANCELAR_Click();
    void BtSair_Click();
    void BtSalvar_Click();
    void BTESTOQUE_Click();
    void BTCSTESTOQUE_Click();
    void GRIDPEDIDO_Click();
    void GRIDDADOS_Click();
    void BtAlterar_Click();
    void BTCONFIRMAR_Click();
    void BtExcluir_Click();
    void BTANULAR_Click();
    void BTENCERRARPEDIDO_Click();
    void BtConcluir_Click();
    void BtAbortar_Click();
    void BTIMPRIMIR_Click();
    void BTAPROVAR_Click();
    void BtReprovar_Click();
    void MNU_SCPRA_ESTORNAR_Click();
    void MNU_SCPRA_REPARO_Click();
    void MNU_SCPRA_REIMPRIMIR_Click();

    Rotulo *LBLOUTROFORM, *LBLNIVELATUAL, *LBLSPS_NEW, *LBLMDADOS;
    Rotulo *LBLnScpra, *LBLFC_DT_HR_EM_SCPRA, *LBLIDtSCPRA, *LBLTIPOSCPRA, *LBLDOE, *LBLDEPARTAMENTO, *LBLCFSCPRA,
        *LBLCOMPRADOR, *LBLCODESTQ, *LBLTIPODEESTOQUE;
    Rotulo *LBLQTDEITEM, *LBLITEMS, *LBLITEM, *LBLCODIGO, *LBLCODPROD, *LBLNOMEPRODUTO, *LBLQTDE, *LBLAJUDAALTERAR;
    Rotulo *LBLITEMSEL, *LBLCODIGOPECA, *LBLNOMEPECA, *LBLQTDSCPRA;
    Combo *CMBOPCAO, *CMBTIPOSCPRA, *CMBSTATUSSCPRA, *CMBSTATUS_ITEM;
    CaixaTexto *TXTQTDENOVA, *TXTNUMERO;
    plataforma::ui::CaixaTextoMultilinha* TXTJUSTIFICATIVA;
    Moldura *FRAPEDIDOCPRA, *FRAPRODUTOS, *FRAREPARO, *FRAALTERAR, *FRAMSG, *FRAPOSICAO_COMPRAS, *FRAPESQUISA,
        *FRACONTROLE, *FRARESULTADO, *FRADADOS;
    Abas *TABGERAL, *TABPESQUISA;
    Grade *GRIDPEDIDO, *GRIDDADOS;
    Botao *BTAJUDA, *BTSAIR, *BTCANCELAR, *BtSalvar, *BtAbortar, *BTESTOQUE, *BTSTATUSCOMPRA, *BtAlterar, *BtExcluir,
        *BTCONFIRMAR, *BTANULAR, *BTAPROVAR, *BtReprovar, *BtConcluir, *BTENCERRARPEDIDO, *BTIMPRIMIR, *BTCSTESTOQUE;
    plataforma::ui::ItemMenu* MNU_SCPRA = nullptr;

    // the items listed in GRIDPEDIDO, row k at k - 1 (their keys and stored status)
    std::vector<ItemSolicitacao> itens;
    // the requests listed in GRIDDADOS, row k at k - 1
    std::vector<LinhaSolicitacao> solicitacoes;
    // the stored status of the request shown (guards the conclusion and the abort)
    QString SPS_CARREGADO;

private:
    void criarControles();
    void ligarEventos();
    void trocarContexto(const char* palavra);
    // The analysis (approval, rejection, conclusion) is the requesting department's supervisor's:
    // true, after its refusal was shown, when the logged-in user may not take it.
    bool analiseRecusada();
    // The maintenance of a request (its items changed, deleted or added from stock, the request
    // closed or aborted) is its requester's: true, after its refusal was shown, when the logged-in
    // user may not take it.
    bool manutencaoRecusada();
    const ItemSolicitacao* itemEscolhido(const QString& numeroItem) const;
    // The item of GRIDPEDIDO's current row (an empty one on a row that lists none) shown in the
    // controls of a page.
    struct ControlesItem {
        Rotulo *item, *codigo, *codprod, *descricao, *quantidade;
        Combo* status;
    };
    void mostrarItemDaGrade(const ControlesItem& c) const;
    void mostrarPagina(int pagina);

    // the help lines of the items' and the supervisor's states (the layout and the way back)
    static const QString AJUDA_ITENS, AJUDA_POSICAO;
};

}  // namespace purchasing
