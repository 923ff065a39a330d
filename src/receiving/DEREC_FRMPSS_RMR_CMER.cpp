/*
 * Runs a maintenance screen that finds a goods receipt protocol (RMR) by its sending, displays it
 * on nested tabs, and then reprints its sheet or reverses it. The text of LBLPROCESSO is the
 * screen's state: INICIAR, INFORMAR and SEL decide which buttons, tabs and frames appear, and
 * CONCLUIR selects the reversal checks. Hidden labels carry the keys that the loading, printing
 * and reversal methods read back, so they must be filled before those methods run. Checks report
 * through the global G_VER, where the text VER means stop. Printed sheets are built from grids
 * already loaded on the screen, so display comes before printing.
 */
#include "DEREC_FRMPSS_RMR_CMER.h"
#include "codigos.h"

#include "comum.h"
#include "paineis_pesquisa.h"
#include "exibicao_rmr.h"
#include "itens_rmr.h"
#include "listas_rmr.h"
#include "passos_rmr.h"

#include "processo/ligacoes.h"

#include "services/aviso_estorno.h"
#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "services/interno.h"
#include "services/protocolo_rmr.h"

#include "core/ABERTURA.h"
#include "core/consultas.h"
#include "core/sessao.h"

#include "platform/cp1252.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

namespace {

// Text from which no integer can be read becomes 0, and the caller cannot tell it from a written
// 0. MOSTRAR_DADOS therefore tests the protocol label for empty text before it converts it.
long long numero(const QString& texto)
{
    return plataforma::regras::inteiro(texto).value_or(0);
}

using plataforma::umDe;
using plataforma::texto::umDe;


}  // namespace

// Both panel helpers receive this form while it is still being built and has no controls; theirs
// are made later, in criarAbaPesquisa. The callback given to paineis ends up showing BTPESQUISAR,
// so it must not be called before criarControles has created that button.
DEREC_FRMPSS_RMR_CMER::DEREC_FRMPSS_RMR_CMER()
    : TelaProtocolo("DEREC_FRMPSS_RMR_CMER"),
      paineis(*this, OPCOES_PAINEIS_CMER([this] { ATUALIZAR_PESQUISA(); })),
      painel(*this, CODIGO_PAINEL_PRODUTO, VARIANTE_PAINEL_PRODUTO())
{
    setWindowTitle(QStringLiteral("CMER-CENTRAL DE MANUTENÇÃO ESTORNO REIMPRESSÃO -RMR"));
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    // The controls come first because ligarEventos reads the member pointers by value when it
    // builds its tables. In the opposite order it would bind handlers to pointers not yet set.
    criarControles();
    ligarEventos();
}

// Each table row gives the address of a member pointer, an object name, a position and a size; the
// helper creates the control and stores it in the pointer. A row with nullptr stores nothing, so
// that control can only be reached by its name. Parents are passed as plain pointers, which means
// a frame's table has to run before the table that fills the frame.
void DEREC_FRMPSS_RMR_CMER::criarControles()
{
    // The status frame is wider than the design gives it, so that its title and the longest status
    // text fit at the forms' font; the frames beside it give up the room. The help line runs over
    // two lines where the window's width cannot hold it, the tabs a little lower to make room.
    tabela<Moldura>(
        this, {{&FRAOPCAO, "FRAOPCAO", 120, 60, 7780, 720, "SELECIONE A OPÇÃO"},
               {&FRASTATUS_MERIDANO, "FRASTATUS_MERIDANO", 7980, 60, 3900, 720, "SPS-STATUS DO PROCESSO MERIDANO"}});
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 280, 5560, 315}});
    tabela<Rotulo>(this, {{&LBLAJUDA, "LBLAJUDA", 120, 780, 11760, 405}});
    LBLAJUDA->setWordWrap(true);
    tabela<Rotulo>(FRASTATUS_MERIDANO,
                   {{&LBLSPS, "LBLSPS", 120, 320, 600, 285}, {nullptr, "LBLSTATUS_MERIDANO", 780, 320, 3060, 285}});
    // These labels are never laid out for the user: they hold the working keys as text. A code is
    // written as text and parsed again where it is compared; for example, IDENTIFICAR_FORMULARIO
    // writes the procedure number into LBLPRC and MOSTRAR_BOTOES reads it back with
    // Procedimento::lido.
    ocultos(this, {{&LBLCFS, "LBLCFS"},
                   {&LBLSELECAO, "LBLSELECAO"},
                   {&LBLPRC, "LBLPRC"},
                   {&LBLENTRFORM, "LBLENTRFORM"},
                   {&LBLPSE, "LBLPSE"},
                   {&LBLPROCESSO, "LBLPROCESSO"},
                   {&LBLIDtRMR, "LBLIDtRMR"},
                   {&LBLIDF_EM, "LBLIDF_EM"},
                   {&LBLCRS, "LBLCRS"},
                   {&LBLIDtRS, "LBLIDtRS"},
                   {&LBLCMZ, "LBLCMZ"},
                   {&LBLSPS_NEW, "LBLSPS_NEW"},
                   {&LBLCES, "LBLCES"},
                   {&LBLCTRLEESTORNO, "LBLCTRLEESTORNO"},
                   {&LBLNRCTRLESTORNO, "LBLNRCTRLESTORNO"},
                   {&LBLREGESTORNO, "LBLREGESTORNO"},
                   {&LBLTE, "LBLTE"},
                   {&LBLIDcRS, "LBLIDcRS"},
                   {&LBLMATRIZ, "LBLMATRIZ"},
                   {&LBLTIPOCST_RS, "LBLTIPOCST_RS"},
                   {&LBLcSetor, "LBLcSetor"},
                   {&LBLSIT_LDP, "LBLSIT_LDP"},
                   {&LBLFORMULARIO, "LBLFORMULARIO"}});
    // the logical name the branch picker and the product lookup know this screen by
    LBLFORMULARIO->setText(QStringLiteral("CMER RMR RECEBIMENTO"));
    // No member pointer is stored for these, so they are found through their object names.
    // Changing a name here gives no compile error; a lookup under the old name simply finds
    // nothing.
    for (const char* n :
         {"LBLIDtPSS",     "LBLIDtRMERC", "LBLSitRMERC", "LBLIDtENTREGA",  "LBLIDtENVIO", "LBLdPSS",
          "LBLcDepto",     "LBLsRNCP",    "LBLIDtPRNF",  "LBLPRNF",        "LBLCNOP",     "LBLIDtransp",
          "LBLMODFRETE",   "LBLcFRETE",   "LBLcTP",      "LBLOFE",      "LBLTLDF",
          "LBLIDtOFE",     "LBLIDsitdf",  "LBLIDmDF",    "LBLMDF",         "LBLIDeDevMerc",
          "LBLIDtDevMerc", "LBLmDevMerc", "LBLTP_DEV",   "LBLsEmbDevMerc", "LBLaDevMerc"})
        criarOculto<Rotulo>(QString::fromLatin1(n), this);

    // the fixed texts
    tabela<Moldura>(this, {{&FRADADOS, "FRADADOS", 120, 1200, 11760, 5400, ""}});
    // The counter gives both the name and the row. The first text is LBL(0) at 300 and the eighth
    // is LBL(7) at 300 + 7 * 600 = 4500, ending at 4980, still inside the 5400 height of FRADADOS.
    // Two more rows would run past the frame.
    int n = 0;
    for (const char* texto :
         {"CMER-PROTOCOLO RMR",
          "1-CENTRAL DE MANUTENÇÃO ESTORNO E REIMPRESSAO -PROTOCOLO DE RECBIMENTO DE MERCADORIA FISCAL",
          "2-DEREC -PERMITE REIMPRIMIR O PROTOCOLO DE ENVIO E ESTORNAR O ENVIO",
          "3-CTRLE DE PRODUÇÃO -PERMITE ESTORNAR A LIBERAÇÃO DO PROTOCOLO",
          "4-LABORATORIO-PERMITE ESTORNAR A LIBERAÇÃO DO PROTOCOLO",
          "5-CTRLE DE QUALIDADE - PERMITE ESTORNAR A LIBERAÇÃO DO PROTOCOLO",
          "6-ESTOQUE -PERMITE ESTORNAR A LIBERAÇÃO DO PROTOCOLO",
          "7-FERRAMENTARIA -PERMITE ESTORNAR A LIBERAÇÃO DO PROTOCOLO"}) {
        auto* l = criar<Rotulo>(QStringLiteral("LBL(%1)").arg(n), 240, 300 + n * 600, 11280, 480, FRADADOS);
        // The captions contain accented letters as UTF-8 bytes; reading them as Latin-1 would turn
        // each such letter into two wrong characters.
        l->setText(QString::fromUtf8(texto));
        l->setWordWrap(true);
        ++n;
    }

    // the pages
    TABGERAL = criar<Abas>("TABGERAL", 120, 1185, 11760, 6960);
    // The order of these titles fixes the page numbers used in the rest of the class: 0 is RMR, 2
    // the products, 6 the results, 7 the search and 10 the reversal. A title inserted in the
    // middle shifts every later page, so pagina, mostrarAba and setTab calls would all need new
    // numbers.
    TABGERAL->criarAbas({" RMR", "EmitDest", "Produto(s)", "Envio", "Destino", QStringLiteral(" Não Conforme"),
                         "Resultado", "Pesquisa", "RelEstoque", "DevMerc", "Estornar"});
    TABRMR = criar<Abas>("TABRMR", 60, 60, 11520, 6300, TABGERAL->pagina(0));
    TABRMR->criarAbas({"RMR", "RMERC", "Prenota", "Transporte", "Fiscal", "ArqLF", "Nota Entrada"});
    // Common width and height of the frames inside TABRMR. Placed at 60, they end at 11340 and
    // 5860, within the control's 11520 by 6300.
    const int L = 11280, A = 5800;
    tabela<Moldura>(TABRMR->pagina(0), {{&FRAPRENOTA_RMR, "FRAPRENOTA_RMR", 60, 60, L, A, ""}});
    // each value under its caption (display-only lists are labels under the lists' names)
    const auto rotulos = [this](QWidget* pai, std::initializer_list<std::pair<const char*, const char*>> lista) {
        campos(pai, lista, false);
    };
    rotulos(FRAPRENOTA_RMR, {{"LBLRMR", "RMR"},
                             {"LBLTIPO_RMR", "TIPO RMR"},
                             {"LBLTIPO_PROTOCOLO", "TIPO DE PROTOCOLO"},
                             {"LBLFC_DT_HR_EM_RMR", "EMITIDO POR - DATA - HORA"}});
    // The label is created by name through rotulos, so its pointer has to be fetched afterwards.
    // If the name in the list and the name here differ, findChild returns null and the first later
    // use of LBLRMR dereferences it.
    LBLRMR = findChild<Rotulo*>("LBLRMR");
    tabela<Moldura>(TABRMR->pagina(1), {{&FRAPRENOTA_RMERC, "FRAPRENOTA_RMERC", 60, 60, L, A, ""}});
    campos(FRAPRENOTA_RMERC, QuadroRmr::RMERC);
    tabela<Moldura>(TABRMR->pagina(2), {{&FRAPRENOTA_PRENOTAFISCAL, "FRAPRENOTA_PRENOTAFISCAL", 60, 60, L, A, ""}});
    campos(FRAPRENOTA_PRENOTAFISCAL, QuadroRmr::PRENOTA_FISCAL);
    tabela<Moldura>(TABRMR->pagina(3), {{&FRAPRENOTA_TRANSPORTE, "FRAPRENOTA_TRANSPORTE", 60, 60, L, A, ""}});
    campos(FRAPRENOTA_TRANSPORTE, QuadroRmr::TRANSPORTE);
    // This tab control sits on a page of TABRMR, which itself sits on a page of TABGERAL. A child
    // is visible only if all its parents are, so MOSTRAR_OBJETOS has to show the outer controls as
    // well as this one.
    TABFISCAL = criar<Abas>("TABFISCAL", 60, 60, L, A, TABRMR->pagina(4));
    TABFISCAL->criarAbas({"Entrada do Arquivo XML", "Registro do Documento Fiscal"});
    tabela<Moldura>(TABFISCAL->pagina(0), {{&FRAFISCAL_XML, "FRAFISCAL_XML", 60, 60, 11000, 5000, ""}});
    campos(FRAFISCAL_XML, QuadroRmr::XML);
    tabela<Moldura>(TABFISCAL->pagina(1), {{&FRAFISCAL_REGNFE, "FRAFISCAL_REGNFE", 60, 60, 11000, 5000, ""}});
    campos(FRAFISCAL_REGNFE, QuadroRmr::REGNFE);
    // below them, who registered the own issue's NF-e
    criar<Rotulo>(QStringLiteral("LBLMFC_DT_HR_RNF"), 120, 900, 5500, 240, FRAFISCAL_REGNFE)
        ->setText(QStringLiteral("REGISTRADO POR-DATA-HORA"));
    // No pointer is kept: MOSTRAR_DADOS fills this caption by name through definirLegenda, so the
    // two spellings must agree.
    criar<Rotulo>(QStringLiteral("LBLFC_DT_HR_RNF"), 120, 1150, 5500, 285, FRAFISCAL_REGNFE);
    tabela<Moldura>(TABRMR->pagina(5), {{&FRAPRENOTA_ESCRITAFISCAL, "FRAPRENOTA_ESCRITAFISCAL", 60, 60, L, A, ""}});
    campos(FRAPRENOTA_ESCRITAFISCAL, QuadroRmr::ESCRITA_FISCAL);
    tabela<Moldura>(TABRMR->pagina(6), {{&FRAPRENOTA_NFE, "FRAPRENOTA_NFE", 60, 60, L, A, ""}});
    campos(FRAPRENOTA_NFE, QuadroRmr::NFE);

    tabela<Moldura>(TABGERAL->pagina(1), {{&FRADESTEMIT, "FRADESTEMIT", 60, 60, 11520, 6300, ""}});
    campos(FRADESTEMIT, QuadroRmr::EMITENTE_DESTINATARIO);
    tabela<Moldura>(TABGERAL->pagina(2), {{&FRADADOSPRODUTO, "FRADADOSPRODUTO", 60, 60, 11520, 6300, ""}});
    // One grid serves two item lists: the incoming note's items for an acquisition and the
    // protocol's items for the other types. The reprinted sheets take their rows from it too, so
    // its contents decide what is printed.
    tabela<Grade>(FRADADOSPRODUTO, {{&GRIDRELDADOS, "GRIDRELDADOS", 120, 300, 11280, 5400}});
    tabela<Rotulo>(FRADADOSPRODUTO, {{nullptr, "LBLMQTDEITENS", 120, 5820, 1500, 285, "QTDE ITEMS .:"},
                                     {&LBLQTDEITENS, "LBLQTDEITENS", 1680, 5820, 1200, 285},
                                     {&LBLQTDEITENS_SEL, "LBLQTDEITENS_SEL", 6800, 5820, 1200, 285},
                                     {nullptr, "LBLMQTDEITENS_SEL", 5000, 5820, 1700, 285, "QTDE ITEMS SEL.:"}});
    tabela<Moldura>(TABGERAL->pagina(3), {{&FRAENVIO_DETALHE, "FRAENVIO_DETALHE", 60, 60, 11520, 6300, ""}});
    camposEnvio(FRAENVIO_DETALHE, "LBLFC_DT_HR_ENVIO", "TXTOBS_ENVIO", false);
    // camposEnvio creates this label by name, as camposDestino does for LBLFC_DT_HR_EM_LDP below,
    // so each pointer is picked up only after its helper has run.
    LBLnENVIO = findChild<Rotulo*>("LBLnENVIO");
    tabela<Moldura>(TABGERAL->pagina(4), {{&FRAPRENOTA_DESTINO, "FRAPRENOTA_DESTINO", 60, 60, 11520, 6300, ""}});
    // the release: who released the sending and when, beside its position
    camposDestino(FRAPRENOTA_DESTINO, "LBLFC_DT_HR_EM_LDP", false);
    LBLFC_DT_HR_EM_LDP = findChild<Rotulo*>("LBLFC_DT_HR_EM_LDP");
    tabela<Moldura>(TABGERAL->pagina(5), {{&FRARECUSA, "FRARECUSA", 60, 60, 11520, 6300, ""}});
    rotulos(FRARECUSA,
            {{"CMBRECUSA", "MOTIVO"}, {"LBLFC_DT_HR_RNCP", "RECUSADO POR - DATA - HORA"}, {"TXTOBS_RNCP", "OBSERVAÇÃO"}});
    tabela<Moldura>(TABGERAL->pagina(6), {{&FRARESULTADO, "FRARESULTADO", 60, 60, 11520, 6300, ""}});
    // Shared by the sending list and the receipt list; whichever was loaded last sets its columns
    // and rows.
    tabela<Grade>(FRARESULTADO, {{&GRIDDADOS, "GRIDDADOS", 120, 300, 11280, 5400}});
    tabela<Rotulo>(FRARESULTADO, {{&LBLITENSELECIONADOS, "LBLITENSELECIONADOS", 120, 5820, 5000, 285},
                                  {&LBLQTDE_REG, "LBLQTDE_REG", 6600, 5820, 4800, 285}});
    criarAbaPesquisa(TABGERAL->pagina(7));
    tabela<Moldura>(TABGERAL->pagina(8), {{&FRARELESTOQUE, "FRARELESTOQUE", 60, 60, 11520, 6300, ""}});
    tabela<Grade>(FRARELESTOQUE, {{&GRIDRELESTOQUE, "GRIDRELESTOQUE", 120, 300, 11280, 5400}});
    tabela<Moldura>(TABGERAL->pagina(9), {{&FRADevMerc, "FRADevMerc", 60, 60, 11520, 6300, ""}});
    campos(FRADevMerc, QuadroRmr::DEVMERC);
    tabela<Moldura>(TABGERAL->pagina(10), {{&FRAESTORNAR, "FRAESTORNAR", 60, 60, 11520, 6300, "JUSTIFICATIVA"}});
    tabela<Combo>(FRAESTORNAR, {{&CMBJUSTIFICATIVA, "CMBJUSTIFICATIVA", 120, 300, 5600, 315}});
    tabela<CaixaTexto>(FRAESTORNAR, {{&TXTJUSTIFICATIVA, "TXTJUSTIFICATIVA", 120, 720, 11000, 2000}});
    tabela<Rotulo>(FRAESTORNAR, {{&LBLMSGESTORNO, "LBLMSGESTORNO", 120, 2880, 11000, 1100, services::AVISO_ESTORNO}});
    LBLMSGESTORNO->setWordWrap(true);
    LBLMSGESTORNO->setForeColor(255);
    tabela<Marcador>(FRAESTORNAR, {{&CHKESTORNO, "CHKESTORNO", 120, 4140, 5600, 315, services::CIENCIA_ESTORNO}});

    filaDeBotoes(this, {10680, 8280, 1200, 420, -1320},
                 {{&BtSair, "BtSair", "&Sair"},
                  {&BTCANCELAR, "BTCANCELAR", "&Cancelar"},
                  {&BTREIMPRIMIR, "BTREIMPRIMIR", "Reimprimir"},
                  {&BTIMPRIMIR, "BTIMPRIMIR", "&Imprimir"},
                  {&BTESTORNAR, "BTESTORNAR", "Estornar", services::DICA_ESTORNAR},
                  {&BtSalvar, "BtSalvar", "&Salvar"},
                  {&BTPESQUISAR, "BTPESQUISAR", "&Pesquisar"},
                  {&BTIMPRELEST, "BTIMPRELEST", "RELESTQ"},
                  {&BTAJUDA, "BTAJUDA", "&Ajuda"}});
}

// The two panel helpers create their own controls on this page, and the form then copies some of
// the pointers so that its show and hide code can treat them as its own. Each copy has to follow
// the call that creates the control: FRADATAS is taken only after criarDatas, and the product
// frames only after painel.criar.
void DEREC_FRMPSS_RMR_CMER::criarAbaPesquisa(QWidget* pagina)
{
    tabela<Moldura>(pagina, {{&FRAPESQUISA, "FRAPESQUISA", 60, 60, 11520, 6300, "PESQUISA DETALHADA"}});
    QWidget* p = FRAPESQUISA;
    paineis.criarParte(p, 120, 240);
    FRARAZAOSOCIAL = paineis.FRARAZAOSOCIAL;
    FRAMOSTRARRS = paineis.FRAMOSTRARRS;
    CMBRAZAOSOCIAL = paineis.CMBRAZAOSOCIAL;
    // the product panel's search options and kind need the page's width
    painel.criar(p, 120, 2640, 11280);
    FRAPRODUTO = painel.FRAPRODUTO;
    FRAPRODUTO_SELECIONADO = painel.FRAPRODUTO_SELECIONADO;
    LBLCODPROD = painel.LBLCODPROD;
    // a product found offers the search again
    painel.aoEscolher = [this] { BTPESQUISAR->show(); };
    tabela<Moldura>(p, {{&FRACONTROLE, "FRACONTROLE", 120, 1800, 5640, 720, ""}});
    tabela<Rotulo>(FRACONTROLE, {{&LBLMSELECAO, "LBLMSELECAO", 120, 320, 900, 285, "ENVIO"}});
    tabela<CaixaTexto>(FRACONTROLE, {{&TXTNUMERO, "TXTNUMERO", 1080, 280, 1440, 315}});
    tabela<Rotulo>(p, {{nullptr, "LBLMORDENAR", 5880, 1880, 1300, 285, "Ordenar .:"}});
    tabela<Combo>(p, {{&CMBORDENAR, "CMBORDENAR", 7260, 1840, 3000, 315}});
    // Setting the key to zero discards it, so an order can be picked from the list but not typed.
    // CARREGAR_GRIDENVIO_RMR hands the combo's text on as the sort order, so it should stay one of
    // the offered texts.
    CMBORDENAR->KeyPress = [](int& k) { k = 0; };
    paineis.criarDatas(p, 120, 4260);
    FRADATAS = paineis.FRADATAS;
}

// Binds member functions to controls through tables, one for clicks and one for keys. A new button
// needs its row here as well as its creation in criarControles, otherwise pressing it reaches no
// method of this class.
void DEREC_FRMPSS_RMR_CMER::ligarEventos()
{
    using Tela = DEREC_FRMPSS_RMR_CMER;
    processo::ligar(this, &Eventos::Click,
                    {{CMBSEL, &Tela::CMBSEL_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click},
                     {BtSair, &Tela::BtSair_Click},
                     {BTESTORNAR, &Tela::BTESTORNAR_Click},
                     {CHKESTORNO, &Tela::CHKESTORNO_Click},
                     {CMBJUSTIFICATIVA, &Tela::CMBJUSTIFICATIVA_Click},
                     {BtSalvar, &Tela::BtSalvar_Click},
                     {BTREIMPRIMIR, &Tela::BTREIMPRIMIR_Click},
                     {BTIMPRIMIR, &Tela::BTIMPRIMIR_Click},
                     {BTIMPRELEST, &Tela::BTIMPRELEST_Click},
                     {BTPESQUISAR, &Tela::BTPESQUISAR_Click}});
    processo::ligarTeclas(this, {{CMBSEL, &Tela::CMBSEL_KeyPress},
                                 {TXTNUMERO, &Tela::TXTNUMERO_KeyPress},
                                 {CMBJUSTIFICATIVA, &Tela::CMBJUSTIFICATIVA_KeyPress}});
    BTAJUDA->Click = [] { plataforma::ui::avisarNaoDisponivel(); };  // no help of its own: said so
    GRIDDADOS->Click = [] {};
}

// ---------------------------------------------------------------------------------------------
// Frame

void DEREC_FRMPSS_RMR_CMER::Form_Load()
{
    trap("D-0479-00000", "Form_Load", [this] {
        LBLCFS->setText(CFS_CMER_RMR_RECEBIMENTO.texto());
        move(0, 0);
        G_FORM_ATUAL = QStringLiteral("CMER RMR RECEBIMENTO");
        // The context is copied once at load, and the methods here read only the copy. A later
        // change of G_CONTEXTO by another screen therefore does not alter whether this one offers
        // the reversal page or filters the reprints.
        G_CONTEXTO_RECEBIDO = G_CONTEXTO;
        // The state is written before INICIAR_TELA because the display methods choose what to show
        // from this text.
        LBLPROCESSO->setText("INICIAR");
        INICIAR_TELA();
    });
}

void DEREC_FRMPSS_RMR_CMER::INICIAR_TELA()
{
    trap("D-0479-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

// The common way back to the first state. Besides the button, BTESTORNAR_Click and BtSalvar_Click
// call it when they finish, so anything added here also runs after a reversal.
void DEREC_FRMPSS_RMR_CMER::BTCANCELAR_Click()
{
    trap("D-0479-00101", "BTCancelar_Click", [this] {
        LBLPROCESSO->setText("INICIAR");
        INICIAR_TELA();
    });
}

// Works as a chain in which each step reads what the one before wrote: the form code gives the
// procedure in LBLSELECAO, that gives the number in LBLPRC, and the number together with the
// received context filters the options in CMBSEL. The steps cannot be reordered. For reprints,
// unwanted options are removed from the last index down, so a removal does not shift the ones
// still to be tested.
void DEREC_FRMPSS_RMR_CMER::IDENTIFICAR_FORMULARIO()
{
    trap("D-0479-00001", "IDENTIFICAR_FORMULARIO", [this] {
        LBLCFS->setText(CFS_CMER_RMR_RECEBIMENTO.texto());
        LBLSELECAO->setText(
            services::BUSCAR_PROCEDIMENTO_POR_FORMULARIO_MODULO(Valor(LBLCFS->text()), core::SESSAO().cms()));
        LBLPRC->setText(QString::number(core::BUSCAR_PRC_POR_PROCEDIMENTO(LBLSELECAO->text())));
        LBLENTRFORM->setText(G_CONTEXTO_RECEBIDO);
        services::CARREGAR_COMBO_DOC_FILTRO_CMER(*CMBSEL, "meridano_doc_pse_processo", "SEL", *LBLENTRFORM, "PRC",
                                                 *LBLPRC);
        // The maintenance procedure's reprints include the receipt screen's own (its sending
        // reprints), which this screen cannot print: it offers only the reprint it has a sheet for.
        if (LBLENTRFORM->text() == QLatin1String("REIMPRIMIR"))
            for (int i = CMBSEL->count() - 1; i >= 0; --i)
                if (services::BUSCAR_PSE_POR_SELECAO(CMBSEL->itemText(i)) != PSE_RMR_REIMPRIMIR_PROTOCOLO.valor())
                    CMBSEL->removeItem(i);
    });
}

// Only the sector is emptied here; the protocol, sending and type labels are cleared by
// MOSTRAR_OBJETOS when it enters INFORMAR.
void DEREC_FRMPSS_RMR_CMER::LIMPAR_CAMPOS()
{
    trap("D-0479-00003", "LIMPAR_CAMPOS", [this] { LBLcSetor->clear(); });
}

// Does its work in the state INFORMAR alone and returns at once in any other, so choices already
// made in the lists survive the later states. The reversal reasons are loaded only if the screen
// was opened with the context ESTORNAR, the same condition that reveals the reversal page.
void DEREC_FRMPSS_RMR_CMER::CARREGAR_COMBO()
{
    trap("D-0479-00004", "CARREGAR_COMBO", [this] {
        if (LBLPROCESSO->text() != QLatin1String("INFORMAR")) return;
        if (G_CONTEXTO_RECEBIDO == QLatin1String("ESTORNAR"))
            services::CARREGAR_COMBO_TABELA(*CMBJUSTIFICATIVA, "ZTR_ESTORNO", "STATUS");
        // the search tab's lists: no party kind chosen, the issue date, by protocol number
        paineis.oferecerTipos({"CLIENTE", "EMPRESA", "FORNECEDOR"}, nullptr);
        paineis.oferecerColunas({"Data Emissão", "Data Recbto", "Data NFE"}, "Data Emissão");
        listaFixa(*CMBORDENAR, {"Data de Emissão", "Data do Recebimento", "Nr Protocolo", "Razão Social"},
                  "Nr Protocolo");
    });
}

// Hides the whole set first and then shows what the state allows, so nothing stays over from the
// previous state; a state not named here shows none of these buttons. BTPESQUISAR, BTESTORNAR and
// BTIMPRELEST are hidden but not shown again here, since their appearance depends on a filter
// change, a ticked box or a loaded grid rather than on the state.
void DEREC_FRMPSS_RMR_CMER::MOSTRAR_BOTOES()
{
    trap("D-0479-00005", "MOSTRAR_BOTOES", [this] {
        for (Botao* b : {BTCANCELAR, BtSair, BTESTORNAR, BTREIMPRIMIR, BtSalvar, BTPESQUISAR, BTIMPRELEST, BTIMPRIMIR})
            b->hide();
        const QString processo = LBLPROCESSO->text();
        if (processo == QLatin1String("INICIAR")) {
            BtSair->show();
        } else if (processo == QLatin1String("INFORMAR")) {
            BtSair->show();
            BTCANCELAR->show();
        } else if (processo == QLatin1String("SEL")) {
            BtSair->show();
            BTCANCELAR->show();
            // The procedure splits the two print buttons, so they cannot both appear. Under
            // PRC_RMR_MANUTENCAO with the reprint process only BTREIMPRIMIR shows; under another
            // procedure with the receipt process only BTIMPRIMIR does; other pairs show neither.
            const bool manutencao = plataforma::Procedimento::lido(LBLPRC->text()) == PRC_RMR_MANUTENCAO;
            if (manutencao && plataforma::Processo::lido(LBLPSE->text()) == PSE_RMR_REIMPRIMIR_PROTOCOLO)
                BTREIMPRIMIR->show();
            if (!manutencao && plataforma::Processo::lido(LBLPSE->text()) == PSE_RMR_RECEBIMENTO) BTIMPRIMIR->show();
        }
    });
}

// Rebuilds the display from the state: everything is hidden, tabs and frames separately, and then
// the branch for the current state shows its part. The SEL branch also reads the type, issuer and
// release labels, so the protocol's data must already be in them when this runs.
void DEREC_FRMPSS_RMR_CMER::MOSTRAR_OBJETOS()
{
    trap("D-0479-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        FRAOPCAO->hide();
        CMBSEL->show();
        CMBSEL->setEnabled(true);
        for (QWidget* w : {static_cast<QWidget*>(FRASTATUS_MERIDANO), static_cast<QWidget*>(LBLAJUDA),
                           static_cast<QWidget*>(FRADADOS), static_cast<QWidget*>(TABGERAL),
                           static_cast<QWidget*>(TABRMR), static_cast<QWidget*>(TABFISCAL)})
            w->hide();
        for (int i = 0; i <= 10; ++i) TABGERAL->setTabVisible(i, false);
        for (int i = 0; i <= 5; ++i) TABRMR->setTabVisible(i, false);
        for (int i = 0; i <= 1; ++i) TABFISCAL->setTabVisible(i, false);
        for (Moldura* m : {FRAPRENOTA_RMR,
                           FRAPRENOTA_RMERC,
                           FRAPRENOTA_PRENOTAFISCAL,
                           FRAPRENOTA_TRANSPORTE,
                           FRAFISCAL_XML,
                           FRAFISCAL_REGNFE,
                           FRAPRENOTA_NFE,
                           FRADESTEMIT,
                           FRADADOSPRODUTO,
                           FRAENVIO_DETALHE,
                           FRAPRENOTA_DESTINO,
                           FRARECUSA,
                           FRARESULTADO,
                           FRAPESQUISA,
                           FRARAZAOSOCIAL,
                           FRAMOSTRARRS,
                           FRAPRODUTO,
                           FRAPRODUTO_SELECIONADO,
                           FRARELESTOQUE,
                           FRADevMerc,
                           FRAESTORNAR,
                           FRADATAS})
            m->hide();
        paineis.LBLTIPORS->hide();
        FRACONTROLE->show();

        const QString processo = LBLPROCESSO->text();
        if (processo == QLatin1String("INICIAR")) {
            FRAOPCAO->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES"));
            LBLAJUDA->show();
            FRADADOS->show();
        } else if (processo == QLatin1String("INFORMAR")) {
            FRAOPCAO->show();
            LBLAJUDA->setText(QStringLiteral("INFORME O NUMERO DO ENVIO  E TECLE ENTER") + comum::AJUDA_FILTRO_PESQUISAR);
            LBLAJUDA->show();
            TABGERAL->show();
            mostrarAba(TABGERAL, 6, {FRARESULTADO});
            LBLMSELECAO->setText("ENVIO");
            // The keys of the protocol shown before are emptied ahead of the list.
            // CARREGAR_GRIDENVIO_RMR copies LBLIDtRMR and LBLcSetor into its filter, so values
            // left here would go into the new search.
            for (QLabel* l : {LBLIDtRMR, LBLnENVIO, LBLRMR, LBLcSetor, LBLCRS, LBLIDtRS}) l->clear();
            TXTNUMERO->clear();
            CMBRAZAOSOCIAL->setTextValue({});
            // a product left from before would narrow the list out of sight
            painel.BTAPAGADOR_Click();
            // The sendings are loaded before the search page opens, so the result page already
            // holds a list when the user first turns to it.
            CARREGAR_GRIDENVIO_RMR();
            mostrarAba(TABGERAL, 7, {FRAPESQUISA, FRAPRODUTO});
            paineis.mostrarEntrada();
            OPTTIPO_SERVICO_Click();
            OPTBUSCA_PNCLIENTE_Click();
            FRACONTROLE->show();
            TXTNUMERO->clear();
            // The search page is made current before the focus is set, so the field that receives
            // it is on the page the user sees.
            TABGERAL->setTab(7);
            SetFocus(TXTNUMERO);
        } else if (processo == QLatin1String("SEL")) {
            FRAOPCAO->show();
            LBLAJUDA->setText(QStringLiteral("VERIFIQUE O PROTOCOLO,CONFIRA O PARTNUMBER"));
            LBLAJUDA->show();
            TABGERAL->show();
            // No frames are passed because this page holds a tab control instead; TABRMR is shown
            // by the next call.
            mostrarAba(TABGERAL, 0, {});
            TABRMR->show();
            for (int i = 0; i <= 4; ++i) TABRMR->setTabVisible(i, true);
            for (Moldura* m : {FRAPRENOTA_RMR, FRAPRENOTA_RMERC, FRAPRENOTA_PRENOTAFISCAL, FRAPRENOTA_TRANSPORTE})
                m->show();
            TABFISCAL->show();
            TABFISCAL->setTabVisible(0, true);
            FRAFISCAL_XML->show();
            // The registration page applies only to a document the company issued itself.
            // MOSTRAR_DADOS empties LBLIDF_EM before each load, so the page does not appear
            // because of an earlier protocol.
            if (plataforma::Codigo::lido(LBLIDF_EM->text()) == EMISSAO_PROPRIA) {
                TABFISCAL->setTabVisible(1, true);
                FRAFISCAL_REGNFE->show();
            }
            // Returns to the first page, so one selected for an earlier protocol does not stay
            // open.
            TABFISCAL->setTab(0);
            TABRMR->setTabVisible(5, true);
            FRAPRENOTA_NFE->show();
            mostrarAba(TABGERAL, 1, {FRADESTEMIT});
            mostrarAba(TABGERAL, 2, {FRADADOSPRODUTO});
            // Both calls fill the same grid with different columns, so exactly one must run. The
            // type decides: an acquisition lists the incoming note's items, and all other types
            // list the items of the protocol.
            if (plataforma::Codigo::lido(LBLIDtRMR->text()) == IDtRMR_AQUISICAO) CARREGAR_GRIDLFPEDIDO();
            else CARREGAR_GRIDRELRMR();
            mostrarAba(TABGERAL, 3, {FRAENVIO_DETALHE});
            mostrarAba(TABGERAL, 4, {FRAPRENOTA_DESTINO});
            // The refusal page appears only when the release status is non-conforming; for any
            // other status its tab stays hidden by the reset above.
            if (plataforma::Codigo::lido(LBLSIT_LDP->text()) == SIT_LDP_NAO_CONFORME) {
                mostrarAba(TABGERAL, 5, {FRARECUSA});
                FRARECUSA->setEnabled(true);
            }
            // the stock relation page belongs to both stock types
            if (umDe(plataforma::Codigo::lido(LBLIDtRMR->text()), {IDtRMR_COMPRA, IDtRMR_AQUISICAO})) {
                mostrarAba(TABGERAL, 8, {FRARELESTOQUE});
                // QTDE_REGISTROS is a single counter shared by all the grids, and this load resets
                // it. Whatever needs the number of items must have taken it before this point, as
                // preencherItens does by writing it to its labels.
                CARREGAR_GRIDRELESTOQUE();
            }
            if (plataforma::Codigo::lido(LBLIDtRMR->text()) == IDtRMR_DEVOLUCAO_MERCADORIA)
                mostrarAba(TABGERAL, 9, {FRADevMerc});
            // This depends on how the screen was opened, not on the option chosen in CMBSEL, so a
            // protocol viewed for reprinting has no reversal page.
            if (G_CONTEXTO_RECEBIDO == QLatin1String("ESTORNAR")) mostrarAba(TABGERAL, 10, {FRAESTORNAR});
            TABGERAL->setTab(0);
        }
    });
}

// Passes on INFORMAR, the state in which CARREGAR_COMBO fills the lists and MOSTRAR_OBJETOS opens
// the search page.
void DEREC_FRMPSS_RMR_CMER::CMBSEL_Click()
{
    trap("D-0479-00009", "CMBSEL_Click", [this] { escolherProcesso({}, "INFORMAR"); });
}

// Discards every key, so an option can only come from the list; a typed text might match no
// process.
void DEREC_FRMPSS_RMR_CMER::CMBSEL_KeyPress(int& KeyAscii)
{
    KeyAscii = 0;
}

// Works together with keyPreview, set in the constructor. The key is changed through the
// reference, so the typed letter continues as whatever cp1252::maiuscula returns for it.
void DEREC_FRMPSS_RMR_CMER::Form_KeyPress(int& KeyAscii)
{
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

// Enter (13) starts the selection, unless the field is empty, when nothing happens. Backspace (8)
// and digits pass unchanged, and any other key is replaced by 0 and lost: 7 is code 55 and stays,
// while A is code 65 and is dropped. CONSISTE is handed over as a callback and looks the number up
// only in the state SEL, so the state must have been changed by the time it is called.
void DEREC_FRMPSS_RMR_CMER::TXTNUMERO_KeyPress(int& KeyAscii)
{
    trap("D-0479-00013", "TXTNUMERO_KeyPress", [&] {
        if (KeyAscii == 13) {
            if (TXTNUMERO->text().isEmpty()) return;
            escolherRegistro([this] { CONSISTE(); });
            return;
        }
        if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
        KeyAscii = 0;
    });
}

void DEREC_FRMPSS_RMR_CMER::BtSair_Click()
{
    trap("D-0479-00102", "BtSair_Click", [this] {
        // The opening screen is refreshed while this form still exists; Unload comes last and
        // nothing touches the form after it.
        tela<core::ABERTURA>().ATUALIZAR_TELAABERTA();
        Unload();
    });
}

// ---------------------------------------------------------------------------------------------
// Check, reversal, save

void DEREC_FRMPSS_RMR_CMER::CONSISTE()
{
    // The result is left in G_VER and not returned: empty means passed, VER means the caller must
    // stop. It is cleared first because a VER left by an earlier check would block a valid action.
    // A state that has no rule here leaves it empty.
    trap("D-0479-00007", "CONSISTE", [this] {
        G_VER.clear();
        const auto falhar = [] { G_VER = QStringLiteral("VER"); };
        const QString processo = LBLPROCESSO->text();
        if (processo == QLatin1String("SEL")) {
            if (TXTNUMERO->text().isEmpty()) return falhar();
            // The caption says which kind of number was typed, and both labels are passed so that
            // the lookup can fill them. MOSTRAR_DADOS and the item lists then work from these two
            // labels and not from the typed text.
            if (!escolherRmrOuEnvio(LBLMSELECAO->text(), TXTNUMERO->text(), *LBLRMR, *LBLnENVIO)) falhar();
            return;
        }
        // each missing part moves the focus to its control
        if (processo == QLatin1String("CONCLUIR") &&
            !CONSISTIR_ESTORNO(*this, *CMBJUSTIFICATIVA, !LBLCES->text().isEmpty(), *TXTJUSTIFICATIVA))
            falhar();
    });
}

// Only the laboratory reversal has a new status to record here; for any other process LBLSPS_NEW
// keeps its text. The value goes to a hidden label and this method writes nothing to the database.
void DEREC_FRMPSS_RMR_CMER::ATUALIZAR_STATUS_MERIDANO()
{
    trap("D-0479-00008", "ATUALIZAR_STATUS_MERIDANO", [this] {
        if (plataforma::Processo::lido(LBLPSE->text()) == PSE_RMR_ESTORNAR_LIBERACAO_LABORATORIO)
            LBLSPS_NEW->setText(SPS_RMR_AGUARDA_LIBERAR_LABORATORIO.texto());
    });
}

// Goes through four gates in turn: the form check, the refusal rules, the user's confirmation and
// the write itself. A failed form check returns early, so the reason and the justification stay on
// screen to be completed. Every other outcome, including a refusal or a declined confirmation,
// falls through to BTCANCELAR_Click and returns the screen to its start.
void DEREC_FRMPSS_RMR_CMER::BTESTORNAR_Click()
{
    trap("D-0479-00002", "BTESTORNAR_Click", [this] {
        LBLPROCESSO->setText("CONCLUIR");
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        // The rules are asked before the confirmation, so the user is not made to confirm
        // something that will be refused. ESTORNAR_RMR can still refuse afterwards, for which
        // reason its own result is examined as well.
        if (const QString recusa = RECUSA_ESTORNO_RMR(comandoDoProtocolo()); !recusa.isEmpty()) {
            mensagem(recusa, EXCLAMACAO);
        } else if (confirmarEstornoRmr()) {
            // the record and the statuses in one unit of work; the record's number is its key
            LBLCTRLEESTORNO->setText("RMR");
            LBLNRCTRLESTORNO->setText(LBLRMR->text());
            const ResultadoRmr r = ESTORNAR_RMR(comandoDoProtocolo(), LBLCES->text(), TXTJUSTIFICATIVA->text(), false);
            if (!r.recusa.isEmpty()) mensagem(r.recusa, EXCLAMACAO);
            // Tested apart from the refusal text, not as its opposite. The register number is read
            // only when the record was written, and the final message is built from that same
            // result.
            if (r.gravado) {
                LBLREGESTORNO->setText(QString::number(r.NR_REGEST));
                mensagem(MSG_ESTORNO_RMR(r, plataforma::regras::inteiro(LBLnENVIO->text()).value_or(0)));
            }
            ATUALIZAR_STATUS_MERIDANO();
        }
        BTCANCELAR_Click();
    });
}

// Ticking the acknowledgement is what reveals the reversal button, and unticking hides it again.
// MOSTRAR_BOTOES only ever hides that button, so the acknowledgement cannot be skipped by changing
// state.
void DEREC_FRMPSS_RMR_CMER::CHKESTORNO_Click()
{
    trap("D-0479-00003", "CHKESTORNO_Click", [this] { BTESTORNAR->setVisible(CHKESTORNO->Value() == 1); });
}

// Turns the chosen reason into its code in LBLCES. CONSISTE takes an empty code as no reason
// given, and BTESTORNAR_Click passes the code on to be recorded. With no text in the combo the
// method returns before the lookup and leaves the code as it was.
void DEREC_FRMPSS_RMR_CMER::CMBJUSTIFICATIVA_Click()
{
    trap("D-0479-00004", "CMBJUSTIFICATIVA_Click", [this] {
        if (CMBJUSTIFICATIVA->text().isEmpty()) return;
        // any reason of that text, whatever its process; a text no longer a reason empties the code
        LBLCES->setText(BUSCAR_MOTIVO_ESTORNO({}, CMBJUSTIFICATIVA->text()));
    });
}

// Typing is discarded so that the reason comes from the list, which makes the lookup by text in
// the click handler dependable.
void DEREC_FRMPSS_RMR_CMER::CMBJUSTIFICATIVA_KeyPress(int& KeyAscii)
{
    trap("D-0479-00005", "CMBJUSTIFICATIVA_KeyPress", [&] { KeyAscii = 0; });
}

void DEREC_FRMPSS_RMR_CMER::BtSalvar_Click()
{
    trap("D-0479-00027", "BtSalvar_Click", [this] {
        LBLPROCESSO->setText("REPARO");
        CONSISTE();
        if (G_VER != QLatin1String("VER")) BTCANCELAR_Click();
    });
}

// ---------------------------------------------------------------------------------------------
// Reprints

void DEREC_FRMPSS_RMR_CMER::BTREIMPRIMIR_Click()
{
    // The button is hidden before printing, so a second click cannot send the sheet again. It
    // returns when MOSTRAR_BOTOES next runs in the state SEL with the reprint process.
    trap("D-0479-00026", "BTREIMPRIMIR_Click", [this] {
        BTREIMPRIMIR->hide();
        // the message only when a sheet went to the printer
        if (IMPRESSAO()) mensagem(QStringLiteral("Relatorio Reimpresso Com Sucesso!!!!"));
    });
}

// Uses the same choice of sheet as the reprint, but gives no message and leaves the button
// visible, so it can be pressed again.
void DEREC_FRMPSS_RMR_CMER::BTIMPRIMIR_Click()
{
    trap("D-0144-00092", "BTIMPRIMIR_Click", [this] { IMPRESSAO(); });
}

// The result travels in a local variable captured by reference, because the work runs inside the
// trap's lambda and a return there leaves only the lambda. It becomes true after the sheet method
// has returned; a type without a sheet, or an exception before that point, leaves it false.
bool DEREC_FRMPSS_RMR_CMER::IMPRESSAO()
{
    bool impressa = false;
    trap("D-0144-00032", "IMPRESSAO", [&] {
        using R = ReimpressaoEnvioRmr;
        // The protocol type alone picks the sheet. The last branch below takes every value not
        // named before it, so a kind added to the enumeration would print the homologation sheet
        // until it gets its own test.
        const R folha = REIMPRESSAO_ENVIO_RMR(LBLIDtRMR->text());
        // 4, 9, 11 and the others print nothing
        if (folha == R::Nenhuma) return;
        // another screen may have left the label printer current
        impressoraDeRelatorio();
        if (folha == R::Envio) RELATORIO_REL_RMR_ENVIO_CMER();
        else if (folha == R::Produtos) RELATORIO_REL_RMR_ENVIO_COM();
        else if (folha == R::Servico) RELATORIO_REL_RMR_ENVIO_SERV();
        else RELATORIO_REL_RMR_ENVIO_HOMOLOGACAO();
        impressa = true;
    });
    return impressa;
}

// Prints the rows of GRIDRELDADOS as they stand, without reading the items again. The grid must
// therefore hold the protocol being printed, which the SEL branch of MOSTRAR_OBJETOS ensures by
// loading it.
void DEREC_FRMPSS_RMR_CMER::RELATORIO_REL_RMR_ENVIO_SERV()
{
    trap("D-0144-00088", "RELATORIO_REL_RMR_ENVIO_SERV",
         [this] { IMPRIMIR_FOLHA_RMR(FOLHA_REIMPRESSAO_ENVIO_SERV(), folha(*GRIDRELDADOS)); });
}

// The sending protocol sheet, reprinted as it was printed ("NORMAL" footers); its error report
// names the service sheet.
void DEREC_FRMPSS_RMR_CMER::RELATORIO_REL_RMR_ENVIO_CMER()
{
    trap("D-0144-00088", "RELATORIO_REL_RMR_ENVIO_SERV",
         [this] { IMPRIMIR_FOLHA_RMR(FOLHA_ENVIO_CMER(), folha(*GRIDRELDADOS)); });
}

void DEREC_FRMPSS_RMR_CMER::RELATORIO_REL_RMR_ENVIO_RMT()
{
    trap("D-0144-00088", "RELATORIO_REL_RMR_ENVIO_SERV",
         [this] { IMPRIMIR_FOLHA_RMR(FOLHA_REIMPRESSAO_ENVIO_RMT(), folha(*GRIDRELDADOS)); });
}

// Unlike the other sending sheets, this one takes its rows through folhaDaNotaEntrada. A change to
// the grid's columns has to be checked against that function as well as against folha.
void DEREC_FRMPSS_RMR_CMER::RELATORIO_REL_RMR_ENVIO_COM()
{
    trap("D-0144-00089", "RELATORIO_REL_RMR_ENVIO_COM",
         [this] { IMPRIMIR_FOLHA_RMR(FOLHA_REIMPRESSAO_ENVIO_COM(), folhaDaNotaEntrada(*GRIDRELDADOS)); });
}

void DEREC_FRMPSS_RMR_CMER::RELATORIO_REL_RMR_ENVIO_HOMOLOGACAO()
{
    trap("D-0144-00090", "RELATORIO_REL_RMR_ENVIO_HOMOLOGACAO",
         [this] { IMPRIMIR_FOLHA_RMR(FOLHA_REIMPRESSAO_ENVIO_HOMOLOGACAO(), folha(*GRIDRELDADOS)); });
}

// ---------------------------------------------------------------------------------------------
// Display

void DEREC_FRMPSS_RMR_CMER::MOSTRAR_DADOS()
{
    // Loads one protocol and spreads it over the labels. The order matters: old captions are
    // cleared, the record is read and shown, and only then are the type tests made, since they
    // read LBLIDtRMR back from the screen. Without a protocol number it returns before clearing
    // anything.
    trap("D-0479-00012", "MOSTRAR_DADOS", [this] {
        if (LBLRMR->text().isEmpty()) return;
        const long long rmr = numero(LBLRMR->text()), envio = numero(LBLnENVIO->text());
        // The same caption that guided the lookup in CONSISTE decides here whether the record is
        // read by sending or by protocol, so both must see the same text.
        const bool porEnvio = LBLMSELECAO->text() == QLatin1String("ENVIO");
        // nothing of the sending shown before stays
        for (const QString& controle : controlesDadosEnvioRmr()) definirLegenda(controle, {});
        LBLIDF_EM->clear();
        const DadosRmr dados = LER_DADOS_RMR(rmr, envio, porEnvio, porEnvio);
        mostrarDadosRmr(dados);
        // A missing registration gives an empty text, which also wipes the one displayed for the
        // previous protocol. The release caption below is treated the same way when the record has
        // no sending.
        definirLegenda(QStringLiteral("LBLFC_DT_HR_RNF"), dados.FC_RNF.value_or(QString()));
        // who released the sending and when: what a reversal of the release undoes
        LBLFC_DT_HR_EM_LDP->setText(dados.envio ? dados.envio->FC_LDP : QString());
        MOSTRAR_DADOS_EMITDEST();
        // the stock relation page belongs to both stock types: both know their purchase type
        if (umDe(plataforma::Codigo::lido(LBLIDtRMR->text()), {IDtRMR_COMPRA, IDtRMR_AQUISICAO}))
            LBLTE->setText(QString::number(services::BUSCAR_TIPO_COMPRA_RMR(numero(LBLRMR->text()))));
        else if (plataforma::Codigo::lido(LBLIDtRMR->text()) == IDtRMR_DEVOLUCAO_MERCADORIA) MOSTRAR_DEVMERC();
    });
}

void DEREC_FRMPSS_RMR_CMER::MOSTRAR_DADOS_EMITDEST()
{
    // The field is set to 0 before the call because it is passed to be filled, and 0 then means
    // that no registration kind was found. In that case LBLIDcRS is left untouched.
    trap("D-0157-00014", "MOSTRAR_EMITDEST", [this] {
        // the recipient party's registration kind, when the company issued the document
        TIPO_CADASTRO_RS = 0;
        mostrarEmitenteDestinatario(TIPO_CADASTRO_RS);
        if (TIPO_CADASTRO_RS) LBLIDcRS->setText(QString::number(TIPO_CADASTRO_RS));
    });
}

void DEREC_FRMPSS_RMR_CMER::MOSTRAR_DEVMERC()
{
    trap("E020050", "MOSTRAR_DADOS", [this] { mostrarDevMerc(); });
}

// ---------------------------------------------------------------------------------------------
// Grids

void DEREC_FRMPSS_RMR_CMER::AJUSTAR_GRIDRMR()
{
    ajustarGradeProtocolos(*GRIDDADOS, QTDE_REGISTROS);
}

// The receipt list: the protocols waiting to be sent, by the party chosen (never shown here: the
// screen searches sendings only).
void DEREC_FRMPSS_RMR_CMER::CARREGAR_GRIDRMR()
{
    carregarGradeProtocolos(*GRIDDADOS, QTDE_REGISTROS, paineis);
}

// Resets the shared counter and defines the columns. Each loading method calls its adjusting
// method first, so an empty result leaves a count of 0 and not that of the previous grid.
void DEREC_FRMPSS_RMR_CMER::AJUSTAR_GRIDENVIO_RMR()
{
    trap("Y-200-00023", "AJUSTAR_GRIDENVIO_RMR", [this] {
        QTDE_REGISTROS = 0;
        ajustarListaEnvios(*GRIDDADOS, true);
    });
}

// Builds the filter wholly from what the screen shows now, so it serves both the first list on
// entering INFORMAR and each later search. The total shown comes from the list result, and the
// caption is set here only if there are rows.
void DEREC_FRMPSS_RMR_CMER::CARREGAR_GRIDENVIO_RMR()
{
    trap("Y-200-00022", "CARREGAR_GRIDENVIO_RMR", [this] {
        AJUSTAR_GRIDENVIO_RMR();
        // every live sending not finished, by the search tab's party, date and product
        FiltroListaRmr f;
        f.manutencao = true;
        f.PSE = LBLPSE->text();
        paineis.preencher(f);
        f.CODPROD = LBLCODPROD->text();
        f.ordem = CMBORDENAR->text();
        f.IDtRMR = LBLIDtRMR->text();
        f.cSetor = LBLcSetor->text();
        const ListaRmr lista = LISTAR_ENVIOS_RMR(f);
        preencherListaRmr(*GRIDDADOS, lista, QTDE_REGISTROS);
        if (!lista.linhas.empty()) LBLQTDE_REG->setText(TEXTO_TOTAL_ENVIOS(lista.total));
    });
}

// Common end of the item lists, for whatever row type they return. The rows are taken by value and
// moved into the grid helper, so they must not be used afterwards. With no rows a message appears
// and both labels show 0, because the adjusting method has already zeroed the counter; otherwise
// the selected quantity starts equal to the total.
template <class Linha>
void DEREC_FRMPSS_RMR_CMER::preencherItens(std::vector<Linha> linhas)
{
    if (linhas.empty()) mensagem(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
    else preencherGuardando(*GRIDRELDADOS, std::move(linhas), QTDE_REGISTROS);
    LBLQTDEITENS->setText(QString::number(QTDE_REGISTROS));
    LBLQTDEITENS_SEL->setText(LBLQTDEITENS->text());
}

void DEREC_FRMPSS_RMR_CMER::AJUSTAR_GRIDLFPEDIDO()
{
    trap("D-0479-00029", "AJUSTAR_GRIDLFPEDIDO", [this] {
        QTDE_REGISTROS = 0;
        ajustarItensNotaEntrada(*GRIDRELDADOS, "PN CLIENTE");
    });
}

void DEREC_FRMPSS_RMR_CMER::CARREGAR_GRIDLFPEDIDO()
{
    // no trap of its own: the display's reports a failure
    AJUSTAR_GRIDLFPEDIDO();
    carregarItensNotaEntrada(*GRIDRELDADOS, QTDE_REGISTROS, true);
}

// The columns depend on the protocol type, so LBLIDtRMR must be filled before this is called.
void DEREC_FRMPSS_RMR_CMER::AJUSTAR_GRIDRELRMR()
{
    trap("D-0144-00028", "AJUSTAR_GRIDRELRMR", [this] {
        QTDE_REGISTROS = 0;
        ajustarItensRmr(*GRIDRELDADOS, LBLIDtRMR->text(), true);
    });
}

void DEREC_FRMPSS_RMR_CMER::CARREGAR_GRIDRELRMR()
{
    trap("D-0144-00029", "CARREGAR_GRIDRELRMR", [this] {
        // The columns and the counter are reset before the test for an empty protocol, so even
        // without one the grid has the right layout and the count is 0.
        AJUSTAR_GRIDRELRMR();
        if (LBLRMR->text().isEmpty()) return;
        // the sending's items, whatever the process chosen
        FiltroItensRmr f;
        f.visao = FiltroItensRmr::Visao::MANUTENCAO;
        f.PSE = LBLPSE->text();
        f.PRC = LBLPRC->text();
        f.IDtRMR = LBLIDtRMR->text();
        f.RMR = LBLRMR->text();
        f.nENVIO = LBLnENVIO->text();
        preencherItens(LISTAR_ITENS_RMR(f));
    });
}

void DEREC_FRMPSS_RMR_CMER::AJUSTAR_GRIDRELRMR_LIBERACAO()
{
    trap("D-0479-00034", "AJUSTAR_GRIDRELRMR", [this] {
        QTDE_REGISTROS = 0;
        ajustarColunas(*GRIDRELDADOS, colunasItensRmr({{"ITEM", 500, CENTRO},
                                                       {"SUBITEM", 800, ESQUERDA},
                                                       {"POSICAO", 1500, ESQUERDA},
                                                       {"OS", 1000, ESQUERDA}},
                                                      "PARTNUMBER"));
    });
}

void DEREC_FRMPSS_RMR_CMER::CARREGAR_GRIDRELRMR_LIBERACAO()
{
    trap("D-0479-00035", "CARREGAR_GRIDRELRMR", [this] {
        AJUSTAR_GRIDRELRMR_LIBERACAO();
        if (LBLRMR->text().isEmpty()) return;
        // The last argument says whether the screen is working by sending, judged by the same
        // caption test as in MOSTRAR_DADOS.
        preencherItens(LISTAR_ITENS_LIBERACAO_RMR(numero(LBLRMR->text()), numero(LBLnENVIO->text()),
                                                  LBLMSELECAO->text() == QLatin1String("ENVIO")));
    });
}

void DEREC_FRMPSS_RMR_CMER::AJUSTAR_GRIDRELESTOQUE()
{
    trap("D-0144-00091", "AJUSTAR_GRIDRELESTOQUE", [this] {
        QTDE_REGISTROS = 0;
        paineis::AJUSTAR_GRIDRELESTOQUE(*GRIDRELESTOQUE);
    });
}

void DEREC_FRMPSS_RMR_CMER::CARREGAR_GRIDRELESTOQUE()
{
    // no trap of its own: the caller's reports a failure
    AJUSTAR_GRIDRELESTOQUE();
    // the units marked active only
    paineis::CARREGAR_GRIDRELESTOQUE(*this, *GRIDRELESTOQUE, QTDE_REGISTROS,
                                     {.botaoImpressao = true, .somenteAtivas = true});
}

// The button is hidden once the sheet has been sent, so repeated clicks do not print the same
// relation twice.
void DEREC_FRMPSS_RMR_CMER::BTIMPRELEST_Click()
{
    trap("D-0144-00092", "BTIMPRELEST_Click", [this] {
        RELATORIO_REL_RMR_RELESTOQUE();
        BTIMPRELEST->hide();
    });
}

// The report printer is selected first, as in IMPRESSAO, because the current printer may be one
// left by another screen. The rows come from GRIDRELESTOQUE, so CARREGAR_GRIDRELESTOQUE must have
// filled it.
void DEREC_FRMPSS_RMR_CMER::RELATORIO_REL_RMR_RELESTOQUE()
{
    trap("D-0144-00089", "RELATORIO_REL_RMR_RELESTOQUE", [this] {
        impressoraDeRelatorio();
        IMPRIMIR_FOLHA_RMR(FOLHA_RELESTOQUE(), folha(*GRIDRELESTOQUE));
    });
}

// The date check answers through G_VER. When it fails, the method returns with the button still
// visible, so the user can correct the dates and search again. After a search the result page
// opens and the button disappears until a filter change or a chosen product shows it again.
void DEREC_FRMPSS_RMR_CMER::BTPESQUISAR_Click()
{
    trap("D-0144-00051", "BTPESQUISAR_Click", [this] {
        // the sending list reads the date filter: an incomplete or wrong one stops the search
        paineis.CONSISTE_TEMPO();
        if (G_VER == QLatin1String("VER")) return;
        if (LBLMSELECAO->text() == QLatin1String("ENVIO")) CARREGAR_GRIDENVIO_RMR();
        else CARREGAR_GRIDRMR();
        TABGERAL->setTab(6);
        BTPESQUISAR->hide();
    });
}

// ---------------------------------------------------------------------------------------------
// The search tab's panels

void DEREC_FRMPSS_RMR_CMER::ATUALIZAR_PESQUISA()
{
    // Called by the party and date panels through the callback given in the constructor; the
    // search itself waits for the button.
    trap("D-0147-00093", "ATUALIZAR_PESQUISA", [this] { BTPESQUISAR->show(); });
}

void DEREC_FRMPSS_RMR_CMER::CMBRAZAOSOCIAL_Click()
{
    paineis.CMBRAZAOSOCIAL_Click();
}

// Forwards to the product panel, as the next method does. MOSTRAR_OBJETOS calls both on entering
// INFORMAR, so the panel begins each search with the same options and not with those used last.
void DEREC_FRMPSS_RMR_CMER::OPTTIPO_SERVICO_Click()
{
    painel.OPTTIPO_SERVICO_Click();
}

void DEREC_FRMPSS_RMR_CMER::OPTBUSCA_PNCLIENTE_Click()
{
    painel.OPTBUSCA_PNCLIENTE_Click();
}

}  // namespace receiving
