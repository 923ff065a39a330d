#pragma once
// The internal transfer screen (RME, form 141, "PROTOCOLO RME"): the departments of the centre
// (production control, packaging, expedition, stock, quality control, laboratory, tooling shop)
// hand units and parts to each other under a transfer protocol. One screen of many modes: the
// mode the screen opened in (or switched to by its detail button and its pop-up menu), the
// process chosen and the action word decide what it shows.
//
// The class is split by theme over several files:
//   DEREC_FRMPSS_RME.cpp            controls, start, identity, process, number entry, buttons,
//                                   keys, mode switches
//   DEREC_FRMPSS_RME_leiaute.cpp    the lists of choices and what each state shows
//   DEREC_FRMPSS_RME_consiste.cpp   the entry checks and the next status
//   DEREC_FRMPSS_RME_dados.cpp      display of a transfer, the transfer list, item and workflow
//                                   grids, the refusal lists
//   DEREC_FRMPSS_RME_registros.cpp  the writers of the transfer, its effects on orders and stock
//                                   rows, the abort, the release's stock, quality-control and
//                                   reversal-log writers, and the guarded step they run in
//   DEREC_FRMPSS_RME_material.cpp   the material lists of a send, the copy of the marked material
//                                   into the item grid, the destination department and sector
//   DEREC_FRMPSS_RME_impressao.cpp  the print dispatch, the sheets, the stock labels and the
//                                   route of a transfer type

#include "destino_rme.h"
#include "efeitos_rme.h"
#include "impressao_rme.h"
#include "material_rme.h"
#include "paineis_pesquisa.h"
#include "registros_rme.h"
#include "status_rme.h"
#include "TelaProtocolo.h"

#include "platform/codigo.h"
#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/ui.h"

#include <memory>
#include <optional>

namespace receiving {

struct DadosRme;

class DEREC_FRMPSS_RME : public TelaProtocolo {
    Q_OBJECT
public:
    DEREC_FRMPSS_RME();

    // frame
    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO();
    void LIMPAR_CAMPOS();
    void MOSTRAR_BOTOES();
    void CMBSEL_Click();
    void CMBSEL_KeyPress(int& KeyAscii);
    void TXTNUMERO_KeyPress(int& KeyAscii);
    Q_INVOKABLE void BTCANCELAR_Click();
    void BtSair_Click();
    void BTAJUDA_Click();
    void BTCSTAR_RME_Click();
    void MNU_ESTORNAR_Click();
    void MNU_REPARO_Click();
    void MNU_REIMPRIMIR_Click();
    void Form_KeyPress(int& KeyAscii) override;
    void Form_MouseUp(int Button, int Shift, int X, int Y) override;

    // lists of choices and layout (DEREC_FRMPSS_RME_leiaute.cpp)
    void CARREGAR_COMBO();
    void MOSTRAR_OBJETOS();
    void CMBTIPORAZAO_Click();
    void CMBFILTRO_Click();
    void OPTTIPO_SERVICO_Click();
    void OPTBUSCA_PNCLIENTE_Click();
    void HABILITAR_PESQUISA();
    // the search panel (DEREC_FRMPSS_RME_pesquisa.cpp): the party and date panels of the receiving
    // search-panel module, the sector filter and the search
    Q_INVOKABLE void CMBRAZAOSOCIAL_Click();
    void CMBNOME_SETOR_CSTA_Click();
    void LBLMSETOR_Click();
    void BTPESQUISAR_Click();

    // choice handlers of the send and step lists (DEREC_FRMPSS_RME_escolhas.cpp)
    void CMBTIPO_ENTREGA_Click();
    void CMBTIPO_ENVIO_Click();
    void CMBTIPO_RME_Click();
    void CMBPOSICAO_RPP_Click();
    void CMBPOSICAO_LDP_Click();
    void CMBDESTINO_PSS_Click();
    // list clicks, marks, the department shortcuts and the reprint
    void GRIDDADOS_Click();
    void BTMARCAR_Click();
    void BTREIMPRIMIR_Click();
    void BTEXPEDICAO_Click();
    void BTESTOQUE_Click();
    void BTLABORATORIO_Click();
    void BTCTRLQ_Click();
    void BTFERRAMENTARIA_Click();

    // confirm, refuse, release and reversal (DEREC_FRMPSS_RME_passos.cpp)
    void BTCONFIRMAR_Click();
    void BTRECUSAR_Click();
    void BTLIBERAR_Click();
    void GRAVAR_FLUXO_TRABALHO();
    // the status the step in hand wrote the transfer at, for its workflow row and its units'
    // availability (none outside a step)
    std::optional<long long> spsGravado;
    void CHKESTORNO_Click();
    void CMBJUSTIFICATIVA_Click();
    void CMBJUSTIFICATIVA_KeyPress(int& KeyAscii);
    void BTESTORNAR_Click();
    void ESTORNAR_RME();

    // checks and next status (DEREC_FRMPSS_RME_consiste.cpp)
    void CONSISTE();
    void ATUALIZAR_STATUS_MERIDANO();

    // display, lists and grids (DEREC_FRMPSS_RME_dados.cpp)
    void MOSTRAR_DADOS();
    void AJUSTAR_GRIDRME();
    void CARREGAR_GRIDRME();
    void CARREGAR_GRIDRME_RELDADOS();
    void AJUSTAR_GRIDFLUXO_TRABALHO();
    void CARREGAR_GRIDFLUXO_TRABALHO();
    void CHKOK_Click();
    void CMBRECUSA_Click();
    void CMBRECUSA_KeyPress(int& KeyAscii);
    void CMBPOSICAO_PSS_LNCP_Click();

    // writers, effects and abort (DEREC_FRMPSS_RME_registros.cpp)
    void GRAVAR_DEREC_RME();
    void GRAVAR_DEREC_RME_RELDADOS();
    void GRAVAR_DEREC_RME_POSICAO();
    void GRAVAR_OS_ARQUIVO_POSICAO();
    void GRAVAR_OS_DISPONIVEL();
    void GRAVAR_FISCAL_LFRELESTQVDA();
    void ATUALIZAR_FISCAL_LFRELESTQVDA_OS();
    void ATUALIZAR_NAOCONFORME();
    void ABORTAR_RME();
    // what a release writes in the stock and quality control, and the reversal's log row
    void GRAVAR_ESTOQUE_CENTRAL();
    void GRAVAR_ESTOQUE_CENTRAL_SAIDA();
    void GRAVAR_CTRLQ_ARQUIVO_CTRLQ_DETALHE();
    void GRAVAR_REG_ESTORNO();
    // Runs the writers of a step on the transfer in hand as one guarded unit of work: a stored
    // transfer must still stand at the status the screen shows. False (nothing written, the
    // user told) when another workstation moved it meanwhile.
    bool PASSO_GUARDADO(const std::function<void()>& escritores);

    // material lists, item copies and destination (DEREC_FRMPSS_RME_material.cpp)
    void CARREGAR_GRIDMATERIAL();
    void CARREGAR_GRIDMATERIAL_CTRLQ();
    void CARREGAR_GRIDRELDADOS();
    void CARREGAR_GRIDSERVICO_SELECIONADO();
    void CMBNOME_DEPTO_Click();
    void CMBNOME_SETOR_Click();

    // prints (DEREC_FRMPSS_RME_impressao.cpp)
    void IMPRESSAO();
    // The printout of the transfer just saved: when it fails the user is first told that the
    // transfer is saved and how to print it again (MSG_RME_GRAVADO_SEM_IMPRESSAO).
    void imprimirGravada();
    void RELATORIO_REL_RME_ENVIO();
    void RELATORIO_REL_RME_ENVIO_ESTOQUE();
    void IMPRIMIR_ETIQUETA_ESTOQUE();
    void MOSTRAR_DEPTO_SETOR_RME();

    // the mode the screen works in: the opening context, or the one its detail button or
    // pop-up menu chose ("DETALHAR", "ESTORNAR", "REPARO", "REIMPRIMIR")
    QString CONTEXTO_TELA;
    // the screen's row counter (transfers listed, items loaded, items written)
    long long CONTADOR_ITENS = 0;
    // the header writer inserted the transfer in hand in the step being written
    bool RME_INSERIDA = false;
    // the key of the stock movement the stock's receipt wrote last (its link reads it)
    long long IDESTQ = 0;
    // where the material list shown last found its units (the guard of the send that takes them)
    OrigemMaterialRme origemMaterial;
    // the transfers GRIDDADOS lists, row 1 on (none while it shows material or the workflow): a
    // click opens the transfer of its row
    std::vector<LinhaNumerada> transferenciasMostradas;
    // the material GRIDDADOS lists, row 1 on (none while it shows transfers or the workflow): the
    // rows the user marks are taken from here
    std::vector<LinhaMaterialRme> materialMostrado;
    // the items GRIDRELDADOS shows, row 1 on: the writers, the sheets and the labels read them
    std::vector<LinhaMaterialRme> itensMostrados;
    // the ways back of the stored transfer shown (the sends and departments of its type) and
    // whether a step after its send stamped it; nothing while no stored transfer is shown
    ViasRme viasMostradas;
    bool recebidaMostrada = false;

    // identity, action and status
    Rotulo *LBLFORMULARIO, *LBLENTRFORM, *LBLMSELECAO, *LBLSPS, *LBLSPS_NEW, *LBLSTATUS_MERIDANO, *LBLPRINTER;
    // the transfer in hand and its codes
    Rotulo *LBLRME, *LBLIDtRME, *LBLTIPO_RME, *LBLIDtPSS, *LBLTIPO_PROTOCOLO, *LBLoPSS, *LBLdPSS, *LBLcDepto,
        *LBLcSetor, *LBLIDtENTREGA, *LBLIDtENVIO, *LBLnENVIO, *LBLSIT_RPP, *LBLSIT_LDP, *LBLSIT_LNCP, *LBLsRNCP,
        *LBLRSTR_RI, *LBLRSTR_VEN, *LBLGAR, *LBLSIT_ITEM, *LBLOS, *LBLIDPROD, *LBLCES;
    // step stamps and department path
    Rotulo *LBLFC_DT_HR_EM_RME, *LBLFC_DT_HR_ENVIO, *LBLFC_DT_HR_EM_RPP, *LBLFC_DT_HR_EM_EPP, *LBLFC_DT_HR_EM_LDP,
        *LBLFC_DT_HR_RNCP, *LBLEMISSOR_DEPTO_SETOR, *LBLPASSAGEM_DEPTO_SETOR, *LBLDESTINO_DEPTO_SETOR, *LBLMSG_ENVIO;
    // counts
    Rotulo *LBLITEMS, *LBLQTDEITEMS, *LBLITENSELECIONADOS;
    // search panel state
    Rotulo *LBLIDtRS, *LBLCRS, *LBLIDcRS, *LBLCMZ, *LBLMATRIZ, *LBLRAZAOSOCIAL, *LBLTIPOCST_RS, *LBLcDepto_csta,
        *LBLcSetor_csta, *LBLCODPROD, *LBLCODIGO, *LBLPRODUTO, *LBLPNCLIENTE, *LBLMCSTPNPRODUTO, *LBLMCSTCODIGO,
        *LBLMDATA, *LBLINICIO, *LBLFIM;

    Moldura *FRACONTROLE, *FRASTATUS_MERIDANO, *FRAPRENOTA_RME, *FRAENVIO_DETALHE, *FRADEPTO_SETOR, *FRAPRODUTOS,
        *FRARECUSA, *FRAPRENOTA_PASSAGEM, *FRAPRENOTA_PASSAGEM_RECEBER_OK, *FRAPRENOTA_DESTINO, *FRARESULTADO,
        *FRAESTORNAR, *FRAPESQUISA, *FRARAZAOSOCIAL, *FRAMOSTRARRS, *FRANOTAENTRADA, *FRANOTAENTRADA_SELECIONADA,
        *FRAIDPROD, *FRAPRODUTO, *FRAPRODUTO_SELECIONADO, *FRADATAS, *FRASETOR, *FRAOPCAO_CSTA;
    Abas *TABGERAL, *TABPASSAGEM;
    Combo *CMBTIPO_RME, *CMBDESTINO_PSS, *CMBNOME_DEPTO, *CMBNOME_SETOR, *CMBTIPO_ENTREGA, *CMBTIPO_ENVIO, *CMBRECUSA,
        *CMBPOSICAO_PSS_LNCP, *CMBPOSICAO_RPP, *CMBPOSICAO_LDP, *CMBJUSTIFICATIVA, *CMBTIPORAZAO, *CMBRAZAOSOCIAL,
        *CMBNOME_SETOR_CSTA, *CMBORDENAR, *CMBFILTRO, *CMBDATA, *CMBANO, *CMBPB;
    CaixaTexto *TXTNUMERO, *TXTOBS_ENVIO, *TXTOBS_RNCP, *TXTOBS_LNCP, *TXTOBS_RPP, *TXTOBS_EPP, *TXTOBS_LDP,
        *TXTJUSTIFICATIVA, *TXTNR_NFE, *TXTCODPECA, *TXTPNCLIENTE;
    Mascara *MSKDATA, *MSKDATAINICIO, *MSKDATAFIM;
    Opcao *OPTTIPO_COMERCIO, *OPTTIPO_SERVICO, *OPTBUSCA_CODIGO, *OPTBUSCA_NOME, *OPTBUSCA_PNCLIENTE;
    Marcador *CHKOK, *CHKESTORNO;
    Grade *GRIDDADOS, *GRIDRELDADOS;
    Botao *BtSair, *BTCANCELAR, *BTAJUDA, *BTCONFIRMAR, *BTLIBERAR, *BtAbortar, *BTABORTAR2, *BTRECUSAR, *BTCSTAR_RME,
        *BTETIQUETA, *BTPESQUISAR, *BTESTOQUE, *BTLABORATORIO, *BTFERRAMENTARIA, *BTEXPEDICAO, *BTCTRLQ, *BTCTRLP,
        *BTREIMPRIMIR, *BTESTORNAR, *BTMARCAR, *BTCSTPRODUTO, *BTAPAGADOR;
    plataforma::ui::ItemMenu *MNU_RME_EB, *MNU_ESTORNAR, *MNU_REPARO, *MNU_REIMPRIMIR;

    // the party and date panels and the product panel of the search page
    std::unique_ptr<PaineisPesquisaRmr> paineis;
    std::unique_ptr<registers::PainelProduto> produto;

private:
    void criarControles();
    void criarAbas();
    void criarPesquisa(QWidget* pagina);
    void ligarEventos();
    // the screen's state as the writers and the effects read it
    TransferenciaRme estadoTransferencia() const;
    EfeitosRme estadoEfeitos() const;
    std::vector<ItemRme> itensDaGrade() const;
    // a stored transfer's fields into their controls
    void mostrarTransferencia(const DadosRme& dados);
    // the marked material as the transfer's items, shown in the item grid laid out anew
    ItensCopiadosRme copiarMarcados(bool unidadesDeServico);
    // a mode switch of the detail button or the pop-up menu
    void trocarContexto(const char* contexto);
    // the department path of the fixed routes, by the transfer's type and the mode's process
    void mostrarCaminho();
    void aplicarRota(const RotaRme& rota);
    // writes the rows after the caption row of a grid; answers how many
    static long long escreverLinhas(Grade& grade, const std::vector<QStringList>& linhas);
    // the search panel as the material list reads it; the screen as the sheets print it
    FiltroMaterialRme filtroMaterial() const;
    FolhaRme folhaImpressa() const;
    // the workstation's printer of a role, made current and named in LBLPRINTER
    void tomarImpressora(const char* papel);
    // what IMPRESSAO prints, each printout under its own step code; the sheet (the stock's or the
    // dispatch's) and the stock label of the item grid's row G_CONTADOR
    void imprimirTransferencia();
    void imprimirFolha(bool estoque);
    void imprimirEtiqueta();
    // the text of a code-table row for the code a label holds; empty without a code
    static QString textoDoCodigo(Rotulo* codigo, const char* tabela, const char* campoCodigo, const char* campoTexto);
    // the release button and the refusal page after a position was given ("1" releases, "2" refuses)
    // The step a position offers: the release for `liberado`, the refusal for `naoConforme`.
    void oferecerPosicao(const QString& situacao, plataforma::Codigo liberado, plataforma::Codigo naoConforme);
    // The position and remark of the receipt of a refused transfer, on the refusal's page: given
    // afresh (empty) and open only where the step is that receipt (`tomada`); elsewhere the page
    // shows the refusal alone, and nothing typed for another transfer stands there.
    void prepararTomadaDeVolta(bool tomada);
    // department N preset on the send, its sectors listed; and the department and sector emptied
    void presetarDepto(plataforma::Codigo depto);
    void limparDeptoSetor();
    // the layout of a new transfer made of the marked material
    void mostrarConfirmacao();
    // a department shortcut: its process chosen
    void escolherProcesso(plataforma::Processo pse);
    using TelaProtocolo::escolherProcesso;
    // the effects of a release in the mode, inside its unit of work; answers whether it prints
    // (the plan of the step: where a refused transfer taken back puts its items)
    bool efeitosDaLiberacao(std::optional<long long> remessa, const std::optional<StatusPassoRme>& plano);
    // what a click on a row of the list does in the mode and process: nothing, opening the
    // transfer of the row, marking the row, or taking the row's number
    enum class AcaoLista { nenhuma, abrir, marcar, numero };
    // the screen's state as the status rule reads it
    EstadoStatusRme estadoStatus() const;
    // the step's plan by the status rule; nothing where the rule refuses the step (no status to
    // go on with): the user is told why and nothing is written
    std::optional<StatusPassoRme> planoDaRegra(PassoRme passo);
    // each item of a transfer taken back or reversed written where the plan puts it
    void voltarItens(const StatusPassoRme& plano);
    VoltaItensRme voltaDosItens(const StatusPassoRme& plano) const;
    AcaoLista acaoDaLista() const;
    // "MARCAR TODOS" shown over a list of transfers with rows whose click marks them
    void mostrarMarcarTodos(bool comLinhas);
    // the list's counter: the rows marked, where the list is marked; hidden where rows are picked
    void contarMarcados();
};

}  // namespace receiving
