// The receipt protocol inquiry's controls: the process choice, the help lines, the eleven pages
// of TABGERAL with the protocol's nested strips, the search page and the buttons.

#include "DEREC_FRMPSS_RMR_DETALHE.h"

#include "processo/ligacoes.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

namespace {

// Sizes are in the units the controls are placed in, the same ones px() takes for the window. A
// page's frame stands at 60, 60 in TABGERAL (11760 by 6960), so it ends at 11580 and 6360, which
// leaves 600 of the height for the row of tabs and the border.
constexpr int L = 11520, A = 6300;    // a page's frame
// TABPRENOTA takes a page's frame size itself, so the frames on its pages must be smaller: 60 +
// 11280 = 11340 of its 11520, and 60 + 5800 = 5860 of its 6300, the remaining 440 going to its own
// row of tabs.
constexpr int LI = 11280, AI = 5800;  // a frame on a nested strip's page

}  // namespace

// The panels are constructed with their options and with the callback that refreshes the search,
// but their controls are built later, in criarPesquisa, once the page that holds them exists.
DEREC_FRMPSS_RMR_DETALHE::DEREC_FRMPSS_RMR_DETALHE()
    : TelaProtocolo("DEREC_FRMPSS_RMR_DETALHE"),
      paineis(*this, OPCOES_PAINEIS_DETALHE([this] { ATUALIZAR_PESQUISA(); })),
      painel(*this, CODIGO_PAINEL_PRODUTO, VARIANTE_PAINEL_PRODUTO(true))
{
    setWindowTitle(QStringLiteral("CONSULTAR PROTOCOLO - RMR"));
    setFixedSize(px(12000), px(9000));
    // The controls come first: ligarEventos hands over the member pointers as they stand at that
    // moment, so a control created after it would be wired as a pointer not yet set.
    criarControles();
    ligarEventos();
}

// Builds the controls from the outside in, since each call needs a parent that already exists. A
// row gives the member to fill, the control's name, left, top, width, height and, where there is
// one, its text. The member is filled by the call itself, which is why FRAOPCAO can be the parent
// in the next statement.
void DEREC_FRMPSS_RMR_DETALHE::criarControles()
{
    // --- outside the tabs: process choice, status, help text and lines
    // The status frame is wider than the design gives it, so that its title and the longest status
    // text fit at the forms' font; the frames beside it give up the room. The help line runs over
    // two lines where the window's width cannot hold it, the tabs a little lower to make room.
    tabela<Moldura>(
        this, {{&FRAOPCAO, "FRAOPCAO", 120, 60, 7780, 720, "SELECIONE A OPÇÃO"},
               {&FRASTATUS_MERIDANO, "FRASTATUS_MERIDANO", 7980, 60, 3900, 720, "SPS-STATUS DO PROCESSO MERIDANO"}});
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 280, 5200, 315}});
    tabela<Rotulo>(FRAOPCAO, {{&LBLSELECAO, "LBLSELECAO", 5380, 320, 2300, 285}});
    tabela<Rotulo>(FRASTATUS_MERIDANO, {{&LBLSPS, "LBLSPS", 120, 320, 600, 285},
                                        {&LBLSTATUS_MERIDANO, "LBLSTATUS_MERIDANO", 780, 320, 3060, 285}});
    // The help line ends at 780 + 405 = 1185, just above the tabs at 1200; a taller one would run
    // under them.
    tabela<Rotulo>(this, {{&LBLAJUDA, "LBLAJUDA", 120, 780, 11760, 405}});
    LBLAJUDA->setWordWrap(true);
    ocultos(FRAOPCAO, {{&LBLCFS, "LBLCFS"},
                       {&LBLPRC, "LBLPRC"},
                       {&LBLPSE, "LBLPSE"},
                       {&LBLPROCESSO, "LBLPROCESSO"},
                       {&LBLFORMULARIO, "LBLFORMULARIO"}});
    ocultos(FRASTATUS_MERIDANO, {{&LBLSPS_NEW, "LBLSPS_NEW"}});
    // These labels are never meant to be read by the user: they carry codes as text between the
    // methods. MOSTRAR_DADOS_EMITDEST, for example, tests LBLCRS, LBLIDtRS and LBLIDF_EM, and
    // MOSTRAR_DADOS writes LBLTE.
    ocultos(this, {{&LBLIDF_EM, "LBLIDF_EM"},
                   {&LBLTE, "LBLTE"},
                   {&LBLcSetor, "LBLcSetor"},
                   {&LBLCMZ, "LBLCMZ"},
                   {&LBLIDtRS, "LBLIDtRS"},
                   {&LBLCRS, "LBLCRS"},
                   {&LBLIDcRS, "LBLIDcRS"},
                   {&LBLMATRIZ, "LBLMATRIZ"},
                   {&LBLTIPOCST_RS, "LBLTIPOCST_RS"}});
    // the logical name the branch picker and the product lookup know this screen by
    LBLFORMULARIO->setText(QStringLiteral("DETALHE RMR"));
    // the codes beside the texts the display shows
    for (const char* n :
         {"LBLIDtPSS",   "LBLIDtRMERC", "LBLSitRMERC",    "LBLIDtENTREGA", "LBLIDtENVIO",   "LBLdPSS",
          "LBLcDepto",   "LBLsRNCP",    "LBLSIT_LDP",     "LBLIDtPRNF",    "LBLPRNF",       "LBLCNOP",
          "LBLIDtransp", "LBLMODFRETE", "LBLcFRETE",      "LBLcTP",        "LBLOFE",        "LBLTLDF",
          "LBLIDtOFE",   "LBLIDsitdf",  "LBLIDmDF",       "LBLMDF",        "LBLIDeDevMerc", "LBLIDtDevMerc",
          "LBLmDevMerc", "LBLTP_DEV",   "LBLsEmbDevMerc", "LBLaDevMerc"})
        criarOculto<Rotulo>(QString::fromLatin1(n), this);

    // The frame shares its corner and width with TABGERAL, which is created after it and is
    // taller. While both are visible the tabs cover this text, so it can be read with the tabs
    // hidden.
    tabela<Moldura>(this, {{&FRADADOS, "FRADADOS", 120, 1200, 11760, 5400, ""}});
    int n = 0;
    for (const char* texto :
         {"CONSULTAR - DETALHAR - RMR", "1-PERMITE CONSULTAR OS PROTOCOLOS RMX - EMITIDOS ",
          "2-DETALHIA CADA ETAPA DO PROCESSO - DESDE O ENVIO ATE O TERMINO DO PROCESSO",
          "3-DISPONIBILIZA ESTATISTICA DE TEMPOS DOS PROCESSOS", "4-INFORME O NUMERO DO PROTOCOLO  E TECLE ENTER",
          "5-INFORMAÇOES DISPONIVEIS EM TEMPO REAL", "6-NAVEGUE PELAS ABAS DE CONSULTA "}) {
        // The lines are named LBLDADOS0 to LBLDADOS6 and stand 660 apart, 180 of it free. The last
        // starts at 300 + 6 * 660 = 4260 and ends at 4740, inside the frame's 5400; one more line
        // would end at 5400 and touch its edge.
        auto* l = criar<Rotulo>(QStringLiteral("LBLDADOS%1").arg(n), 240, 300 + n * 660, 11280, 480, FRADADOS);
        // The texts hold accented letters, so they are read as UTF-8; reading them as Latin-1, as
        // the plain control names are, would garble them.
        l->setText(QString::fromUtf8(texto));
        ++n;
    }

    TABGERAL = criar<Abas>("TABGERAL", 120, 1200, 11760, 6960);
    // A title's position is its page number, from 0 for Protocolo to 10 for Estatistica. The
    // methods below reach the pages by that number, so a title inserted or moved here has to be
    // followed in each pagina(n) and in code that turns to a page by number.
    TABGERAL->criarAbas({"Protocolo", "Dest/Emit", "Produto(s)", "Envio", "Destino", "RNCP", "Resultado", "Pesquisa",
                         "RelEstoque", "DevMerc", "Estatistica"});
    criarPaginasProtocolo();
    criarPaginasEnvio();
    criarPesquisa();

    // The first button stands at 10680 and each next one 1320 further left: 10680, 9360, 8040 and
    // 6720, with 120 between them. The first ends at 11880, in line with the right edge of the
    // tabs. The ampersand makes the letter after it the button's shortcut key.
    filaDeBotoes(this, {10680, 8280, 1200, 420, -1320},
                 {{&BtSair, "BtSair", "&Sair"},
                  {&BTCANCELAR, "BTCANCELAR", "Cancelar", "CANCELA TODA A OPERAÇÃO EM ANDAMENTO"},
                  {&BTAJUDA, "BTAJUDA", "AJUDA"},
                  {&BTPESQUISAR, "BTPESQUISAR", "&Pesquisar"}});
}

// Fills page 0 with TABPRENOTA, whose fifth page holds a further strip, TABFISCAL, and page 1 with
// the parties. The fields are created by campos, either from pairs of control name and caption
// written here or from a set chosen by a QuadroRmr value. The display then fills them by name, so
// a renamed control has to be renamed there too.
void DEREC_FRMPSS_RMR_DETALHE::criarPaginasProtocolo()
{
    // --- page 0: the protocol and the documents of its entry, on two nested strips
    TABPRENOTA = criar<Abas>("TABPRENOTA", 60, 60, L, A, TABGERAL->pagina(0));
    // The order ties each title to the pagina(n) calls that follow, as with TABGERAL: RMR is 0 and
    // Transporte is 6.
    TABPRENOTA->criarAbas({"RMR", "RMERC", "Prenota Fiscal", "Nota Entrada", "Fiscal", "ARQLF", "Transporte"});
    tabela<Moldura>(TABPRENOTA->pagina(0), {{&FRAPRENOTA_RMR, "FRAPRENOTA_RMR", 60, 60, LI, AI, ""}});
    campos(FRAPRENOTA_RMR, {{"LBLRMR", "RMR"},
                            {"LBLIDtRMR", "TIPO RMR"},
                            {"LBLTIPO_RMR", "DESCRIÇÃO DO TIPO"},
                            {"LBLTIPO_PROTOCOLO", "TIPO DE PROTOCOLO"},
                            {"LBLFC_DT_HR_EM_RMR", "EMITIDO POR - DATA - HORA"}});
    // campos takes names and no members, so the pointers are looked up afterwards. findChild gives
    // null for a name it doesn't find, and MOSTRAR_DADOS uses LBLRMR without a test, so these
    // names must stay equal to those in the list above.
    LBLRMR = findChild<Rotulo*>("LBLRMR");
    LBLIDtRMR = findChild<Rotulo*>("LBLIDtRMR");
    tabela<Moldura>(TABPRENOTA->pagina(1), {{&FRAPRENOTA_RMERC, "FRAPRENOTA_RMERC", 60, 60, LI, AI, ""}});
    campos(FRAPRENOTA_RMERC, QuadroRmr::RMERC);
    tabela<Moldura>(TABPRENOTA->pagina(2),
                    {{&FRAPRENOTA_PRENOTAFISCAL, "FRAPRENOTA_PRENOTAFISCAL", 60, 60, LI, AI, ""}});
    campos(FRAPRENOTA_PRENOTAFISCAL, QuadroRmr::PRENOTA_FISCAL);
    tabela<Moldura>(TABPRENOTA->pagina(3), {{&FRAPRENOTA_NFE, "FRAPRENOTA_NFE", 60, 60, LI, AI, ""}});
    campos(FRAPRENOTA_NFE, QuadroRmr::NFE);
    // One level deeper again, so its frames shrink to 11000 by 5000 to fit the 11280 by 5800 of
    // this strip.
    TABFISCAL = criar<Abas>("TABFISCAL", 60, 60, LI, AI, TABPRENOTA->pagina(4));
    TABFISCAL->criarAbas({"Entrada do Arquivo XML", "Documento Fiscal"});
    tabela<Moldura>(TABFISCAL->pagina(0), {{&FRAFISCAL_XML, "FRAFISCAL_XML", 60, 60, 11000, 5000, ""}});
    campos(FRAFISCAL_XML, QuadroRmr::XML);
    tabela<Moldura>(TABFISCAL->pagina(1), {{&FRAFISCAL_REGNFE, "FRAFISCAL_REGNFE", 60, 60, 11000, 5000, ""}});
    campos(FRAFISCAL_REGNFE, QuadroRmr::REGNFE);
    tabela<Moldura>(TABPRENOTA->pagina(5),
                    {{&FRAPRENOTA_ESCRITAFISCAL, "FRAPRENOTA_ESCRITAFISCAL", 60, 60, LI, AI, ""}});
    campos(FRAPRENOTA_ESCRITAFISCAL, QuadroRmr::ESCRITA_FISCAL);
    tabela<Moldura>(TABPRENOTA->pagina(6), {{&FRAPRENOTA_TRANSPORTE, "FRAPRENOTA_TRANSPORTE", 60, 60, LI, AI, ""}});
    campos(FRAPRENOTA_TRANSPORTE, QuadroRmr::TRANSPORTE);

    // --- page 1: issuer and recipient
    tabela<Moldura>(TABGERAL->pagina(1), {{&FRADESTINATARIO, "FRADESTINATARIO", 60, 60, L, A, ""}});
    campos(FRADESTINATARIO, QuadroRmr::EMITENTE_DESTINATARIO);

    // --- page 2: the items
    tabela<Moldura>(TABGERAL->pagina(2), {{&FRADADOSPRODUTO, "FRADADOSPRODUTO", 60, 60, L, A, ""}});
    // A row that starts with nullptr is a caption that no member points to; the others are the
    // counters preencherItens writes.
    tabela<Rotulo>(FRADADOSPRODUTO, {{nullptr, "LBLMPARTNUMBER", 120, 300, 1300, 285, "FILTRAR PN .:"},
                                     {nullptr, "LBLMQTDEITENS", 5200, 300, 1400, 285, "QTDE ITEMS .:"},
                                     {&LBLQTDEITENS, "LBLQTDEITENS", 6600, 300, 800, 285},
                                     {nullptr, "LBLMQTDEITENS_SEL", 7500, 300, 1600, 285, "QTDE ITEMS SEL.:"},
                                     {&LBLQTDEITENS_SEL, "LBLQTDEITENS_SEL", 9100, 300, 800, 285}});
    // CARREGAR_GRIDRELRMR passes this text on as the part number filter each time it loads the
    // items.
    tabela<CaixaTexto>(FRADADOSPRODUTO, {{&TXTPARTNUMBER, "TXTPARTNUMBER", 1440, 260, 3000, 315}});
    tabela<Botao>(FRADADOSPRODUTO, {{&BTMARCAR, "BTMARCAR", 120, 5760, 1800, 420, "MARCAR TODOS"},
                                    {&BTDESMARCAR, "BTDESMARCAR", 2040, 5760, 1800, 420, "DESMARCAR TODOS"}});
    // the marks are not offered: nothing on the screen reads them
    BTMARCAR->hide();
    BTDESMARCAR->hide();
    // One grid serves two lists, the protocol's items and the entry invoice's items. Each loader
    // lays out its own columns first, so neither may count on the columns the other left.
    tabela<Grade>(FRADADOSPRODUTO, {{&GRIDRELDADOS, "GRIDRELDADOS", 120, 700, 11280, 4960}});
}

// Builds pages 3 to 6 and 8 to 10; page 7 belongs to criarPesquisa. On page 3 the list of sendings
// and the single sending fill the same rectangle, so they are shown in turn.
void DEREC_FRMPSS_RMR_DETALHE::criarPaginasEnvio()
{
    // --- page 3: the sendings, or one sending
    tabela<Moldura>(TABGERAL->pagina(3),
                    {{&FRAENVIO, "FRAENVIO", 60, 60, L, A, ""},
                     {&FRAENVIO_DETALHE, "FRAENVIO_DETALHE", 60, 60, L, A, "OBSERVAÇÃO RECEBIMENTO"}});
    tabela<Grade>(FRAENVIO, {{&GRIDPOSICAO, "GRIDPOSICAO", 120, 300, 11280, 5800}});
    // The two names are the ones MOSTRAR_DADOS gives mostrarDadosRmr for the sending's stamp and
    // note; they have to be changed together, or the display would address controls that do not
    // exist.
    camposEnvio(FRAENVIO_DETALHE, "LBLFC_DT_HR_EVP", "TXTOBS_EVP", true);
    // Read as a number by the display; while it is empty the sending's number counts as 0.
    LBLnENVIO = findChild<Rotulo*>("LBLnENVIO");
    TXTOBS_EVP = findChild<CaixaTexto*>("TXTOBS_EVP");
    tabela<Botao>(FRAENVIO_DETALHE, {{&BTFECHAR, "BTFECHAR", 9600, 5700, 1700, 420, "Fechar Detalhe"}});

    // --- page 4: the release at the destination
    tabela<Moldura>(TABGERAL->pagina(4), {{&FRAPRENOTA_DESTINO, "FRAPRENOTA_DESTINO", 60, 60, L, 3300, ""},
                                          {&FRALIBERACAO, "FRALIBERACAO", 60, 3420, L, 2940, ""}});
    camposDestino(FRAPRENOTA_DESTINO, "LBLFC_DT_HR_LDP", true);
    // MOSTRAR_DADOS writes this stamp through the member, and only when the data read include a
    // sending.
    LBLFC_DT_HR_LDP = findChild<Rotulo*>("LBLFC_DT_HR_LDP");
    TXTOBS_LDP = findChild<CaixaTexto*>("TXTOBS_LDP");
    tabela<Grade>(FRALIBERACAO, {{&GRIDENTREGA, "GRIDENTREGA", 120, 300, 11280, 2500}});

    // --- page 5: the refusal
    tabela<Moldura>(TABGERAL->pagina(5), {{&FRARECUSA, "FRARECUSA", 60, 60, L, A, "Não Conforme"},
                                          {&FRADADOS_RMX_RECUSA, "FRADADOS_RMX_RECUSA", 60, 60, 100, 100, ""}});
    campos(FRARECUSA, {{"CMBRECUSA", "MOTIVO"},
                       {"CMBPOSICAO_PSS_RNCP", "POSIÇÃO"},
                       {"LBLFC_DT_HR_RNCP", "RECUSADO POR - DATA - HORA"},
                       {"TXTOBS_RNCP", "OBSERVAÇÃO"}});
    TXTOBS_RNCP = findChild<CaixaTexto*>("TXTOBS_RNCP");

    // --- page 6: the search result
    tabela<Moldura>(TABGERAL->pagina(6), {{&FRARESULTADO, "FRARESULTADO", 60, 60, L, A, ""}});
    // CARREGAR_GRIDRMR fills this grid from the conditions set on page 7. It ends at 5700, above
    // the counters at 5820.
    tabela<Grade>(FRARESULTADO, {{&GRIDDADOS, "GRIDDADOS", 120, 300, 11280, 5400}});
    tabela<Rotulo>(FRARESULTADO, {{&LBLITENSELECIONADOS, "LBLITENSELECIONADOS", 120, 5820, 5000, 285},
                                  {nullptr, "LBLMQTDE_REG", 8200, 5820, 1300, 285, "QTDE  TOTAL"},
                                  {&LBLQTDE_REG, "LBLQTDE_REG", 9600, 5820, 1200, 285}});

    // --- page 8: the stock relation; page 9: the goods return; page 10: the times
    tabela<Moldura>(TABGERAL->pagina(8), {{&FRARELESTOQUE, "FRARELESTOQUE", 60, 60, L, A, ""}});
    // Filled by CARREGAR_GRIDRELESTOQUE. GRIDRELESTQ, on page 9, differs by two letters and is
    // another grid.
    tabela<Grade>(FRARELESTOQUE, {{&GRIDRELESTOQUE, "GRIDRELESTOQUE", 120, 300, 11280, 5800}});
    tabela<Moldura>(TABGERAL->pagina(9),
                    {{&FRADevMerc, "FRADevMerc", 60, 60, L, A, "DevMerc-DFR-Devolução de Documento Fiscal"}});
    campos(FRADevMerc, QuadroRmr::DEVMERC);
    // The grid starts at 2800, so the goods return's fields above it have to end before that.
    tabela<Grade>(FRADevMerc, {{&GRIDRELESTQ, "GRIDRELESTQ", 120, 2800, 11280, 3200}});
    tabela<Moldura>(TABGERAL->pagina(10), {{&FRAESTATISTICA, "FRAESTATISTICA", 60, 60, L, A, "EXPEDIÇÃO"}});
    tabela<Rotulo>(FRAESTATISTICA, {{nullptr, "LBLMDATA_ESTATISTICA", 4200, 300, 1500, 285, "DATA"},
                                    {nullptr, "LBLMHORA_ESTATISTICA", 6000, 300, 1500, 285, "HORA"},
                                    {nullptr, "LBLMEMISSAO", 120, 700, 4000, 285, "EMISSÃO-INICIO DO PROCESSO >>"},
                                    {nullptr, "LBLMFIM", 120, 1100, 4000, 285, "FIM- DO PROCESSO >>"},
                                    {nullptr, "LBLMTEMPO", 120, 1500, 4000, 285, "TEMPO DO PROCESSO .:"}});
}

// Builds page 7. The panels own their controls and this screen keeps copies of some of their
// pointers, which hold a value only after the panel's criar call, so each copy follows it.
// BTPESQUISAR does not exist yet at this point; the product panel's callback reads the member when
// it runs, not now.
void DEREC_FRMPSS_RMR_DETALHE::criarPesquisa()
{
    // --- page 7: the number box and the search conditions
    tabela<Moldura>(TABGERAL->pagina(7), {{&FRAPESQUISA, "FRAPESQUISA", 60, 60, L, A, "PESQUISA DETALHADA"}});
    tabela<Moldura>(FRAPESQUISA, {{&FRACONTROLE, "FRACONTROLE", 120, 300, 3600, 900, ""},
                                  {&FRANOTAENTRADA, "FRANOTAENTRADA", 3840, 300, 3600, 900, "NOTA FISCAL DE ENTRADA"},
                                  {&FRATIPO, "FRATIPO", 7560, 300, 3840, 900, "Tipo de RMR"},
                                  {&FRAOPCAO_CSTA, "FRAOPCAO_CSTA", 5880, 1320, 5520, 1100, "Opcoes de Consulta"}});
    // More than a caption: MOSTRAR_DADOS compares this text with ENVIO to tell whether a sending
    // or a whole protocol is being looked up, so changing the wording changes what is read.
    tabela<Rotulo>(FRACONTROLE, {{&LBLMSELECAO, "LBLMSELECAO", 120, 360, 900, 285, "ENVIO"}});
    tabela<CaixaTexto>(FRACONTROLE, {{&TXTNUMERO, "TXTNUMERO", 1080, 300, 2300, 400}});
    tabela<CaixaTexto>(FRANOTAENTRADA, {{&TXTNR_NFE, "TXTNR_NFE", 120, 360, 3300, 315}});
    tabela<Combo>(FRATIPO, {{&CMBTIPO_RMR, "CMBTIPO_RMR", 120, 360, 3600, 315}});
    FRATIPO->hide();  // the type filter is not offered: no list takes it
    // the party panel beside the order, the product panel (its search options and kind need the
    // page's width) and the date panel under them
    paineis.criarParte(FRAPESQUISA, 120, 1320);
    FRARAZAOSOCIAL = paineis.FRARAZAOSOCIAL;
    FRAMOSTRARRS = paineis.FRAMOSTRARRS;
    CMBTIPORAZAO = paineis.CMBTIPORAZAO;
    CMBRAZAOSOCIAL = paineis.CMBRAZAOSOCIAL;
    // The three panels are stacked by their tops, 1320, 2900 and 4500; a panel that grows needs
    // the ones below it moved.
    painel.criar(FRAPESQUISA, 120, 2900, 11280);
    FRAPRODUTO = painel.FRAPRODUTO;
    FRAPRODUTO_SELECIONADO = painel.FRAPRODUTO_SELECIONADO;
    OPTTIPO_SERVICO = painel.OPTTIPO_SERVICO;
    OPTTIPO_COMERCIO = painel.OPTTIPO_COMERCIO;
    OPTBUSCA_PNCLIENTE = painel.OPTBUSCA_PNCLIENTE;
    LBLCODPROD = painel.LBLCODPROD;
    // a product found offers the search again
    painel.aoEscolher = [this] { BTPESQUISAR->show(); };
    paineis.criarDatas(FRAPESQUISA, 120, 4500);
    FRADATAS = paineis.FRADATAS;
    CMBFILTRO = paineis.CMBFILTRO;
    tabela<Rotulo>(FRAOPCAO_CSTA, {{nullptr, "LBLMORDENAR", 120, 300, 1500, 285, "Ordenar Por"}});
    tabela<Combo>(FRAOPCAO_CSTA, {{&CMBORDENAR, "CMBORDENAR", 120, 600, 3800, 315}});
}

// Ties the controls to their handlers. GRIDRELDADOS gets no click handler here, in keeping with
// the hidden mark buttons: the items are shown for reading.
void DEREC_FRMPSS_RMR_DETALHE::ligarEventos()
{
    using Tela = DEREC_FRMPSS_RMR_DETALHE;
    processo::ligar(this, &Eventos::Click,
                    {{CMBSEL, &Tela::CMBSEL_Click},
                     {GRIDDADOS, &Tela::GRIDDADOS_Click},
                     {GRIDPOSICAO, &Tela::GRIDPOSICAO_Click},
                     {BTFECHAR, &Tela::BTFECHAR_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click},
                     {BtSair, &Tela::BtSair_Click},
                     {BTAJUDA, &Tela::BTAJUDA_Click},
                     {BTPESQUISAR, &Tela::BTPESQUISAR_Click}});
    processo::ligarTeclas(this, {{TXTNUMERO, &Tela::TXTNUMERO_KeyPress},
                                 {TXTNR_NFE, &Tela::TXTNR_NFE_KeyPress},
                                 {TXTPARTNUMBER, &Tela::TXTPARTNUMBER_KeyPress}});
    // the lists the program fills are only picked from
    for (Combo* c : {CMBSEL, CMBORDENAR})
        c->KeyPress = [c, this](int& k) {
            // The key code comes by reference, and setting it to 0 drops the key, so nothing can
            // be typed into the list. Both lists share the handler, and the captured pointer
            // selects the code and name under which a failure is reported.
            trap(c == CMBSEL ? "D-0144-00011" : "D-0144-00003", c == CMBSEL ? "CMBSEL_KeyPress" : "CMBORDENAR_KeyPress",
                 [&k] { k = 0; });
        };
    // Picking an order starts no search by itself; the handler does nothing.
    CMBORDENAR->Click = [this] { trap("D-0144-00039", "CMBORDENAR_Click", [] {}); };
}

}  // namespace receiving
