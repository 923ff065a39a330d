#pragma once
// The dispatch maintenance of receipt protocols: a sending is looked up by its number (or in the
// list of live sendings), shown on the protocol's pages, its sheet reprinted, and the sending or
// a sector's release of it reversed with a reason and a justification. The context the main
// window opens it with ("ESTORNAR" or "REIMPRIMIR") picks the processes it offers.

#include "paineis_pesquisa.h"
#include "TelaProtocolo.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"

namespace receiving {

class DEREC_FRMPSS_RMR_CMER : public TelaProtocolo {
    Q_OBJECT
public:
    DEREC_FRMPSS_RMR_CMER();

    void Form_Load() override;
    void INICIAR_TELA() override;
    void Form_KeyPress(int& KeyAscii) override;
    void BTCANCELAR_Click();
    void IDENTIFICAR_FORMULARIO();
    void LIMPAR_CAMPOS();
    void CARREGAR_COMBO();
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS();
    void CMBSEL_Click();
    void CMBSEL_KeyPress(int& KeyAscii);
    void TXTNUMERO_KeyPress(int& KeyAscii);
    void BtSair_Click();

    // check, reversal, save
    void CONSISTE();
    void ATUALIZAR_STATUS_MERIDANO();
    void BTESTORNAR_Click();
    void CHKESTORNO_Click();
    void CMBJUSTIFICATIVA_Click();
    void CMBJUSTIFICATIVA_KeyPress(int& KeyAscii);
    void BtSalvar_Click();

    // reprints
    void BTREIMPRIMIR_Click();
    void BTIMPRIMIR_Click();
    bool IMPRESSAO();
    void RELATORIO_REL_RMR_ENVIO_SERV();
    void RELATORIO_REL_RMR_ENVIO_RMT();
    void RELATORIO_REL_RMR_ENVIO_COM();
    void RELATORIO_REL_RMR_ENVIO_HOMOLOGACAO();
    void RELATORIO_REL_RMR_ENVIO_CMER();
    void RELATORIO_REL_RMR_RELESTOQUE();

    // display
    void MOSTRAR_DADOS();
    void MOSTRAR_DADOS_EMITDEST();
    void MOSTRAR_DEVMERC();

    // grids
    void AJUSTAR_GRIDRMR();
    void CARREGAR_GRIDRMR();
    void AJUSTAR_GRIDENVIO_RMR();
    void CARREGAR_GRIDENVIO_RMR();
    void AJUSTAR_GRIDLFPEDIDO();
    void CARREGAR_GRIDLFPEDIDO();
    void AJUSTAR_GRIDRELRMR();
    void CARREGAR_GRIDRELRMR();
    void AJUSTAR_GRIDRELESTOQUE();
    void CARREGAR_GRIDRELESTOQUE();
    void BTIMPRELEST_Click();
    void BTPESQUISAR_Click();

    // the search tab's panels: party, date and product (the receiving screens' search panels)
    void ATUALIZAR_PESQUISA();
    Q_INVOKABLE void CMBRAZAOSOCIAL_Click();
    void OPTTIPO_SERVICO_Click();
    void OPTBUSCA_PNCLIENTE_Click();
    PaineisPesquisaRmr paineis;
    registers::PainelProduto painel;
    // the release view of the items, offered by no control
    void AJUSTAR_GRIDRELRMR_LIBERACAO();
    void CARREGAR_GRIDRELRMR_LIBERACAO();

    // the screen's row counter, shared by its grids
    long long QTDE_REGISTROS = 0;
    long long TIPO_CADASTRO_RS = 0;

    Rotulo *LBLENTRFORM, *LBLMSELECAO, *LBLnENVIO, *LBLRMR, *LBLIDtRMR, *LBLIDF_EM, *LBLSIT_LDP, *LBLcSetor, *LBLCRS,
        *LBLIDtRS, *LBLCMZ, *LBLSPS, *LBLSPS_NEW, *LBLCES, *LBLMSGESTORNO, *LBLCTRLEESTORNO, *LBLNRCTRLESTORNO,
        *LBLREGESTORNO, *LBLTE, *LBLQTDEITENS, *LBLFC_DT_HR_EM_LDP, *LBLITENSELECIONADOS, *LBLQTDE_REG, *LBLQTDEITENS_SEL, *LBLFORMULARIO,
        *LBLIDcRS, *LBLMATRIZ, *LBLTIPOCST_RS, *LBLCODPROD;
    Combo *CMBRAZAOSOCIAL, *CMBJUSTIFICATIVA, *CMBORDENAR;
    CaixaTexto *TXTNUMERO, *TXTJUSTIFICATIVA;
    Marcador* CHKESTORNO;
    Botao *BtSair, *BTCANCELAR, *BTREIMPRIMIR, *BTIMPRIMIR, *BTESTORNAR, *BtSalvar, *BTPESQUISAR, *BTIMPRELEST,
        *BTAJUDA;
    Abas *TABGERAL, *TABRMR, *TABFISCAL;
    Grade *GRIDDADOS, *GRIDRELDADOS, *GRIDRELESTOQUE;
    Moldura *FRADADOS, *FRACONTROLE, *FRASTATUS_MERIDANO, *FRAMOSTRARRS, *FRAPRODUTO_SELECIONADO, *FRAPRENOTA_RMR,
        *FRAPRENOTA_RMERC, *FRAPRENOTA_PRENOTAFISCAL, *FRAPRENOTA_TRANSPORTE, *FRAFISCAL_XML, *FRAFISCAL_REGNFE,
        *FRAPRENOTA_ESCRITAFISCAL, *FRAPRENOTA_NFE, *FRADESTEMIT, *FRADADOSPRODUTO, *FRAENVIO_DETALHE,
        *FRAPRENOTA_DESTINO, *FRARECUSA, *FRARESULTADO, *FRAPESQUISA, *FRARAZAOSOCIAL, *FRAPRODUTO, *FRARELESTOQUE,
        *FRADevMerc, *FRAESTORNAR, *FRADATAS;

private:
    void criarControles();
    void ligarEventos();
    template <class Linha>
    void preencherItens(std::vector<Linha> linhas);
    void criarAbaPesquisa(QWidget* pagina);
};

}  // namespace receiving
