#pragma once
// The receipt protocol screen (RMR): the receiving department sends a protocol's items to a
// destination sector, the sector releases or refuses what it received, refused material is
// taken back, and a step is reversed or its paper reprinted. One screen of many modes: the
// procedure code (normal work, detail, maintenance), the option chosen and the action word
// decide what it shows.
//
// The class is split by theme over several files:
//   DEREC_FRMPSS_RMR.cpp           controls, start, identity, combos, keys and pop-up menu
//   DEREC_FRMPSS_RMR_estados.cpp   what each action word and option shows, step preparation
//   DEREC_FRMPSS_RMR_checagem.cpp  the checks of each step and the next status
//   DEREC_FRMPSS_RMR_listas.cpp    protocol and sending lists, selection, search tab handlers
//   DEREC_FRMPSS_RMR_dados.cpp     display of a protocol or sending, its items and history,
//                                  destination and sector choices
//   DEREC_FRMPSS_RMR_passos.cpp    the writing commands: send, release, refusal, reversal
//   DEREC_FRMPSS_RMR_folhas.cpp    the printed sheets, the stock relation and the print buttons
//   DEREC_FRMPSS_RMR_filtros.cpp   the detailed search's party, date, product and fiscal filters

#include "filtros_rmr.h"
#include "folhas_rmr.h"
#include "itens_rmr.h"
#include "listas_rmr.h"
#include "paineis_pesquisa.h"
#include "passos_rmr.h"
#include "status_rmr.h"
#include "TelaProtocolo.h"

#include "registers/comum/PainelProduto.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"

namespace receiving {

class DEREC_FRMPSS_RMR : public TelaProtocolo {
    Q_OBJECT
public:
    DEREC_FRMPSS_RMR();

    // frame
    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO();
    void LIMPAR_CAMPOS();
    void CARREGAR_COMBO();
    void CMBSEL_Click();
    void CMBSEL_KeyPress(int& KeyAscii);
    void Form_KeyPress(int& KeyAscii) override;
    void Form_MouseUp(int Button, int Shift, int X, int Y) override;
    void MNU_ESTORNAR_Click();
    void MNU_REIMPRIMIR_Click();
    void BTCANCELAR_Click();
    void BtSair_Click();
    void BTFECHAR_Click();

    // states
    void MOSTRAR_BOTOES();
    void MOSTRAR_OBJETOS();

    // checks and next status
    void CONSISTE();
    void ATUALIZAR_STATUS_MERIDANO();

    // lists and selection
    void AJUSTAR_GRIDRMR();
    void CARREGAR_GRIDRMR();
    void AJUSTAR_GRIDENVIO_RMR();
    void CARREGAR_GRIDENVIO_RMR();
    void GRIDDADOS_Click();
    void TXTNUMERO_KeyPress(int& KeyAscii);
    void BTCSTAR_RMR_Click();
    void CMBTIPO_RMR_Click();
    void CMBNOME_SETOR_CSTA_Click();
    void LBLMSETOR_Click();
    void CMBORDENAR_KeyPress(int& KeyAscii);
    void CMBORDENAR_Click();
    void BTPESQUISAR_Click();
    void IMPRESSAO();

    // search tab (DEREC_FRMPSS_RMR_filtros.cpp); the party and date panels' procedures are the
    // search-panel module's (`paineis`)
    void ATUALIZAR_PESQUISA();
    Q_INVOKABLE void CMBRAZAOSOCIAL_Click();
    void OPTTIPO_SERVICO_Click();
    void OPTBUSCA_PNCLIENTE_Click();
    void TXTNR_NFE_KeyPress(int& KeyAscii);
    void TXTNR_NFE_LostFocus();
    void MSKDT_NFE_KeyPress(int& KeyAscii);
    void MSKDT_NFE_LostFocus();
    void LBLMDOCTERCEIRO_Click();
    void LBLDF_Click();

    // display, items, history, destination (DEREC_FRMPSS_RMR_dados.cpp)
    void MOSTRAR_DADOS();
    void MOSTRAR_DADOS_EMITDEST();
    void MOSTRAR_DEVMERC();
    void AJUSTAR_GRIDRELRMR();
    void CARREGAR_GRIDRELRMR();
    void GRIDRELDADOS_Click();
    void BTDESMARCAR_Click();
    void LBLGRIDSEL_Click();
    void AJUSTAR_GRIDRMR_POSICAO();
    void CARREGAR_GRIDRMR_POSICAO();
    void AJUSTAR_GRIDLFPEDIDO();
    void CARREGAR_GRIDLFPEDIDO();
    void CMBDESTINO_PSS_Click();
    void CMBNOME_DEPTO_Click();
    void CMBNOME_SETOR_Click();
    void VERIFICAR_RMR();
    void CONSISTE_ACESSO();
    // choices of a step (DEREC_FRMPSS_RMR_dados.cpp)
    void LBLMFILTROPNCLIENTE_Click();
    void TXTPARTNUMBER_KeyPress(int& KeyAscii);
    void CMBRECUSA_Click();
    void CMBPOSICAO_PSS_RNCP_Click();
    void CMBPOSICAO_LDP_Click();
    void CMBTIPO_ENTREGA_Click();
    void CMBTIPO_ENVIO_Click();
    // the sheets and the stock relation (DEREC_FRMPSS_RMR_folhas.cpp)
    void AJUSTAR_GRIDRELESTOQUE();
    void CARREGAR_GRIDRELESTOQUE();
    void GRIDRELESTOQUE_Click();
    void BTIMPRELEST_Click();
    void BTIMPRIMIR_Click();
    void BTREIMPRIMIR_Click();
    void RELATORIO_REL_RMR_ENVIO_SERV();
    void RELATORIO_REL_RMR_ENVIO_SERV_DESTINO();
    void RELATORIO_REL_RMR_ROSTO();
    void RELATORIO_REL_RMR_ENVIO_RMT();
    void RELATORIO_REL_RMR_ENVIO_RMT_ENTREGA();
    void RELATORIO_REL_RMR_ENVIO_COM();
    void RELATORIO_REL_RMR_ENVIO_COM_ENTREGA();
    void RELATORIO_REL_RMR_ENVIO_HOMOLOGACAO();
    void RELATORIO_REL_RMR_ENVIO_HOMOLOGACAO_ENTREGA();
    void RELATORIO_REL_RMR_RELESTOQUE();

    // the writing commands (DEREC_FRMPSS_RMR_passos.cpp)
    void BtConcluir_Click();
    void BTLIBERAR_Click();
    void BTRECUSAR_Click();
    void BTESTORNAR_Click();
    void BtAbortar_Click();
    void CHKESTORNO_Click();
    void CMBJUSTIFICATIVA_Click();

    // the screen's numbers shared by its grids
    long long QTDE_REGISTROS = 0;
    long long QTDE_TOTAL = 0;
    // repair position of the external-repair record of the order in LBLOS
    int SREP_CTRLEPF = 0;
    // The processes of the procedures the catalogue gives the form in the program's module, when
    // it gives more than one: the procedure of the process chosen becomes the screen's mode.
    std::vector<ProcessoRmr> processosDoFormulario;
    // registration kind of the party last shown as recipient or chosen in the search
    long long TIPO_CADASTRO_RS = 0;
    // the item sector check: the first item's sector and the verdict
    QString SETOR_RMR;
    QString SETOR_CONFERE;

    // identity, action and status
    Rotulo *LBLCMER, *LBLFORMULARIO, *LBLSPS, *LBLSPS_NEW, *LBLSTATUS_MERIDANO;
    // keys and codes of the protocol or sending on screen
    Rotulo *LBLRMR, *LBLnENVIO, *LBLIDtRMR, *LBLIDtPSS, *LBLdPSS, *LBLcDepto, *LBLcSetor, *LBLIDtENTREGA, *LBLIDtENVIO,
        *LBLSIT_LDP, *LBLsRNCP, *LBLSIT_RNCP, *LBLOS, *LBLCCSP, *LBLTE, *LBLIDEstq, *LBLnDevMerc, *LBLNR_FISCAL,
        *LBLIDF_EM, *LBLCRS, *LBLCMZ, *LBLIDtRS, *LBLCTRL, *LBLNRCTRL, *LBLFC_DT_HR_ENVIO, *LBLFC_DT_HR_EM_LDP,
        *LBLFC_DT_HR_RNCP, *LBLCES;
    // search tab state
    Rotulo *LBLMSELECAO, *LBLCODPROD, *LBLCODIGO, *LBLPRODUTO, *LBLPNCLIENTE, *LBLTIPOCST_RS, *LBLMATRIZ,
        *LBLRAZAOSOCIAL, *LBLMSETOR, *LBLMCSTPNPRODUTO, *LBLMDATA, *LBLINICIO, *LBLFIM, *LBLTIPORS, *LBLMFILTRAR,
        *LBLMSEL, *LBLMDOCTERCEIRO, *LBLDF;
    // lists and counters
    Rotulo *LBLITENSELECIONADOS, *LBLQTDE_REG, *LBLQTDEITENS, *LBLQTDEITENS_SEL, *LBLGRIDSEL, *LBLMFILTROPNCLIENTE;

    Moldura *FRACONTROLE, *FRASTATUS_MERIDANO;
    Moldura *FRAPRENOTA_RMR, *FRAPRENOTA_RMERC, *FRAPRENOTA_PRENOTAFISCAL, *FRAPRENOTA_NFE, *FRAPRENOTA_ENTRADAXML,
        *FRAPRENOTA_REGNFE, *FRAPRENOTA_ESCRITAFISCAL, *FRAPRENOTA_TRANSPORTE, *FRADESTINATARIO, *FRADADOSPRODUTO,
        *FRAENVIO, *FRAENVIO_DETALHE, *FRAPRENOTA_DESTINO, *FRADADOS_RMX_RECUSA, *FRARECUSA, *FRARECUSA_RECEBE,
        *FRARECUSA_NC, *FRAESTORNAR, *FRAPESQUISA, *FRARAZAOSOCIAL, *FRAMOSTRARRS, *FRAPRODUTO, *FRAPRODUTO_SELECIONADO,
        *FRANOTAENTRADA, *FRANOTAENTRADA_SELECIONADA, *FRARESULTADO, *FRARELESTOQUE, *FRADevMerc, *FRAESTATISTICA,
        *FRADADOS, *FRADATAS;

    Combo *CMBDESTINO_PSS, *CMBNOME_DEPTO, *CMBNOME_SETOR, *CMBTIPO_ENTREGA, *CMBTIPO_ENVIO, *CMBPOSICAO_LDP,
        *CMBMOTIVORECUSA, *CMBRECUSA, *CMBPOSICAO_PSS_RNCP, *CMBJUSTIFICATIVA, *CMBTIPORAZAO, *CMBRAZAOSOCIAL,
        *CMBTIPO_RMR, *CMBNOME_SETOR_CSTA, *CMBORDENAR, *CMBFILTRO, *CMBDATA, *CMBANO, *CMBPB;
    CaixaTexto *TXTNUMERO, *TXTOBS_ENVIO, *TXTOBS_LDP, *TXTOBS_RNCP, *TXTOBS_LRCNP, *TXTJUSTIFICATIVA, *TXTNR_NFE,
        *TXTPNCLIENTE, *TXTCODPECA, *TXTPARTNUMBER;
    Mascara *MSKDT_NFE, *MSKDATA, *MSKDATAINICIO, *MSKDATAFIM;
    Opcao *OPTTIPO_SERVICO, *OPTTIPO_COMERCIO, *OPTBUSCA_CODIGO, *OPTBUSCA_PNCLIENTE, *OPTBUSCA_NOME;
    Marcador* CHKESTORNO;
    Botao *BtConcluir, *BtAbortar, *BTCANCELAR, *BTSAIR, *BTAJUDA, *BTLIBERAR, *BTRECUSAR, *BTESTORNAR, *BTREIMPRIMIR,
        *BTIMPRIMIR, *BTPESQUISAR, *BTIMPRELEST, *BTCSTAR_RMR, *BTFECHAR, *BTDESMARCAR, *BTEMITENTE, *BTDESTINATARIO,
        *BTTRANSPORTE, *BTCSTPRODUTO, *BTAPAGADOR;
    Grade *GRIDDADOS, *GRIDRELDADOS, *GRIDPOSICAO, *GRIDRMERC, *GRIDRELESTOQUE, *GRIDRELESTQ;
    Abas *TABGERAL, *TABPRENOTA, *TABFISCAL;
    plataforma::ui::ItemMenu *MNU_RMR, *MNU_ESTORNAR, *MNU_REIMPRIMIR;

    // the party and date filters, and the product filter (the register screens' product panel)
    PaineisPesquisaRmr paineis;
    registers::PainelProduto painel;

private:
    void criarControles();
    void criarAbaPrenota(QWidget* pagina);
    void criarAbaEnvio(QWidget* pagina);
    void criarAbasLiberacao(QWidget* destino, QWidget* recusa);
    void criarAbaPesquisa(QWidget* pagina);
    void ligarEventos();

    // the protocol's tabs of a picked protocol: its pre-note, fiscal and transport tabs
    void mostrarPrenota();
    // the items of the protocol and, by its type, the stock relation and goods-return tabs
    void mostrarItens(bool relacaoEstoque);
    void preencherLista(const ListaRmr& lista);
    void criarRotulosDados();
    // colours the item rows by their mark while the colour switch is on
    void colorirItens();
    void contarMarcados();
    // the send button, offered only to the sending options and to taking a refused one back
    bool concluiPasso() const;
    void oferecerConcluir();
    // the maintenance mode of the pop-up menu's "ESTORNAR"
    bool modoEstorno() const;
    // the item rows marked "SIM", as the list showed them
    std::vector<MarcadoRmr> itensMarcados() const;
    // the items the item grid shows, row 1 on (none while it shows other rows)
    std::vector<ItemRmr> itensMostrados;
    void preencherItens(const FiltroItensRmr& filtro);
    // the state a writing command reads
    ComandoRmr estadoComando() const;
    // a command starts (under its action word, when it sets one) with no status computed, and
    // ends with the next status it left and the screen restarted under the action word given
    void iniciarComando(const char* processo);
    void concluirComando(const ResultadoRmr& resultado, const char* processo);
    // the search tab's filters as the lists read them
    FiltroListaRmr filtroLista() const;
};

}  // namespace receiving
