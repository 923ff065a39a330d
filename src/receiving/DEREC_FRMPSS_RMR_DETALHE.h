#pragma once
// The receipt protocol inquiry (screen "DEREC_FRMPSS_RMR_DETALHE", form 557, logical name
// "DETALHE RMR"): a protocol typed or picked from the search list is shown on its pages (header
// and entry documents, issuer and recipient, items, sendings, one sending with its release and
// refusal, stock relation, goods return). It writes nothing. Its state is the action word in
// LBLPROCESSO: "INICIAR", "INFORMAR" (the search page), "SEL" (a protocol), "SEL_ENVIO" (one
// of its sendings), "FECHAR" (back from the sending to the protocol's sendings).
//
// The search page carries the receiving search panels (paineis_pesquisa.h) with the inquiry's
// options: the party (kinds "CLIENTE" and "EMPRESA"), the date filter (columns "Data Emissão"
// and "Data NFE") and the product search (service products by customer part number, its box the
// first Tab stop). The party and the date narrow the protocol list; the product does not. A panel
// that changes a condition offers the search again (ATUALIZAR_PESQUISA: the search and the cancel
// button). The branch picker and the product lookup know the screen as "DETALHE RMR".

#include "paineis_pesquisa.h"
#include "TelaProtocolo.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"

namespace receiving {

class DEREC_FRMPSS_RMR_DETALHE : public TelaProtocolo {
    Q_OBJECT
public:
    DEREC_FRMPSS_RMR_DETALHE();

    // frame
    void Form_Load() override;
    void INICIAR_TELA() override;
    void Form_KeyPress(int& KeyAscii) override;
    void IDENTIFICAR_FORMULARIO();
    void LIMPAR_CAMPOS();
    void CARREGAR_COMBO();
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS();
    void CONSISTE();
    void CMBSEL_Click();
    void TXTNUMERO_KeyPress(int& KeyAscii);
    void GRIDDADOS_Click();
    void GRIDPOSICAO_Click();
    void BTFECHAR_Click();
    void BTCANCELAR_Click();
    void BtSair_Click();
    void BTAJUDA_Click();

    // search
    void BTPESQUISAR_Click();
    void TXTNR_NFE_KeyPress(int& KeyAscii);
    void TXTPARTNUMBER_KeyPress(int& KeyAscii);

    // the search panels: party, date and product (the receiving search panels)
    void ATUALIZAR_PESQUISA();
    PaineisPesquisaRmr paineis;
    registers::PainelProduto painel;

    // display
    void MOSTRAR_DADOS();
    void MOSTRAR_DADOS_EMITDEST();
    void MOSTRAR_DADOS_DEVMERC();

    // grids
    void AJUSTAR_GRIDRMR();
    void CARREGAR_GRIDRMR();
    void AJUSTAR_GRIDRELRMR();
    void CARREGAR_GRIDRELRMR();
    void AJUSTAR_GRIDLFPEDIDO();
    void CARREGAR_GRIDLFPEDIDO();
    void AJUSTAR_GRIDRMR_POSICAO();
    void CARREGAR_GRIDRMR_POSICAO();
    void AJUSTAR_GRIDRELESTOQUE();
    void CARREGAR_GRIDRELESTOQUE();

    // the screen's row counter, shared by its grids
    long long CONTADOR_LINHAS = 0;
    // "SIM" when the sending shown has its refusal registered, "NAO" otherwise
    QString RECUSA_REGISTRADA;
    long long TIPO_CADASTRO_RS = 0;

    Rotulo *LBLFORMULARIO, *LBLMSELECAO, *LBLRMR, *LBLnENVIO, *LBLIDtRMR, *LBLTE, *LBLIDF_EM, *LBLcSetor, *LBLCRS,
        *LBLCMZ, *LBLIDtRS, *LBLSPS, *LBLSTATUS_MERIDANO, *LBLSPS_NEW, *LBLQTDEITENS, *LBLQTDEITENS_SEL,
        *LBLITENSELECIONADOS, *LBLQTDE_REG, *LBLFC_DT_HR_LDP, *LBLIDcRS, *LBLMATRIZ, *LBLTIPOCST_RS, *LBLCODPROD;
    Combo *CMBTIPORAZAO, *CMBRAZAOSOCIAL, *CMBORDENAR, *CMBFILTRO, *CMBTIPO_RMR;
    CaixaTexto *TXTNUMERO, *TXTNR_NFE, *TXTPARTNUMBER, *TXTOBS_EVP, *TXTOBS_LDP, *TXTOBS_RNCP;
    Botao *BTPESQUISAR, *BTCANCELAR, *BTAJUDA, *BtSair, *BTFECHAR, *BTMARCAR, *BTDESMARCAR;
    Opcao *OPTTIPO_SERVICO, *OPTTIPO_COMERCIO, *OPTBUSCA_PNCLIENTE;
    Abas *TABGERAL, *TABPRENOTA, *TABFISCAL;
    Grade *GRIDDADOS, *GRIDRELDADOS, *GRIDPOSICAO, *GRIDENTREGA, *GRIDRELESTOQUE, *GRIDRELESTQ;
    Moldura *FRADADOS, *FRASTATUS_MERIDANO, *FRAPRENOTA_RMR, *FRAPRENOTA_RMERC, *FRAPRENOTA_PRENOTAFISCAL,
        *FRAPRENOTA_NFE, *FRAFISCAL_XML, *FRAFISCAL_REGNFE, *FRAPRENOTA_ESCRITAFISCAL, *FRAPRENOTA_TRANSPORTE,
        *FRADESTINATARIO, *FRADADOSPRODUTO, *FRAENVIO, *FRAENVIO_DETALHE, *FRAPRENOTA_DESTINO, *FRALIBERACAO,
        *FRADADOS_RMX_RECUSA, *FRARECUSA, *FRARESULTADO, *FRAPESQUISA, *FRACONTROLE, *FRANOTAENTRADA, *FRARAZAOSOCIAL,
        *FRAMOSTRARRS, *FRAPRODUTO, *FRAPRODUTO_SELECIONADO, *FRATIPO, *FRADATAS, *FRAOPCAO_CSTA, *FRARELESTOQUE,
        *FRADevMerc, *FRAESTATISTICA;

private:
    void criarControles();
    void criarPaginasProtocolo();
    void criarPaginasEnvio();
    void criarPesquisa();
    void ligarEventos();
    // The grid's rows after a load: "NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL" when none;
    // the count in LBLQTDEITENS and LBLQTDEITENS_SEL.
    template <class Linha>
    void preencherItens(std::vector<Linha> linhas);
    // The number of the row clicked, from the rows the grid shows: nothing for the title row, a row
    // beyond them or a number that fits no stored key.
    static std::optional<long long> numeroDaLinha(const std::vector<LinhaNumerada>& linhas, const Grade& grade);
    // The sendings GRIDPOSICAO shows, row 1 on.
    std::vector<LinhaNumerada> enviosMostrados;
};

}  // namespace receiving
