// The fiscal document search's controls: the identity header, the search page (model, issuer,
// direction, number kind and number, access key), the filter page (code filters, date and party
// panels, order), the result page and the buttons.

#include "FISCAL_FRMDETALHE_DOCFISCAL.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

namespace {

// Takes the shared maintenance options and overrides four of them; the rest stay as that function
// gives them. The callback is moved along, so the panels end up holding the call that refreshes
// this screen's search.
receiving::PaineisPesquisaRmr::Opcoes opcoesPaineis(std::function<void()> ATUALIZAR_PESQUISA)
{
    // the dispatch maintenance's codes; a kind chosen narrows the search at once and drops the
    // party chosen before; a single date box left is checked as a full date only
    auto o = receiving::OPCOES_PAINEIS_MANUTENCAO(std::move(ATUALIZAR_PESQUISA));
    o.tipoLimpaParte = true;
    o.conferirSoDataCompleta = true;
    o.diaAnoVazio = "FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO";
    o.nomesProprios = true;
    return o;
}

}  // namespace

// The panels are built in the initializer list, before this screen has a single control, and their
// callback captures this. It must therefore not run until the body has finished; the panels' own
// boxes come later, when criarFiltros calls criarDatas and criarParte.
FISCAL_FRMDETALHE_DOCFISCAL::FISCAL_FRMDETALHE_DOCFISCAL()
    : TelaProcesso(QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL")),
      paineis(*this, opcoesPaineis([this] { ATUALIZAR_PESQUISA(); }))
{
    setWindowTitle(QStringLiteral("CONSULTA - DOCUMENTO FISCAL"));
    // The window size is given in the same design units as the control positions. TABGERAL, at 120
    // and 11760 wide, ends at 11880 and so leaves 120 free on the right of the 12000.
    setFixedSize(px(12000), px(9000));
    // Controls first: the two calls after it work on member pointers that are filled here.
    criarControles();
    ligarEventos();
    ligarFiltros();
}

// Builds the header, the three pages, the buttons and the hidden labels, parents before children.
// The hidden labels at the end are the search's memory: CARREGAR_GRIDDF_DETALHE reads the model,
// issuer, direction, party and filter codes from their text, so one that is removed here takes a
// filter with it.
void FISCAL_FRMDETALHE_DOCFISCAL::criarControles()
{
    // A label taller than the default 285 is meant for several lines, so it wraps and starts at
    // the top left; one of default height keeps the control's own alignment.
    auto rotulo = [this](const char* nome, const QString& texto, int x, int y, int l, QWidget* pai, int a = 285) {
        Rotulo* r = criar<Rotulo>(QString::fromLatin1(nome), x, y, l, a, pai);
        r->setText(texto);
        if (a > 285) {
            r->setWordWrap(true);
            r->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        return r;
    };

    // --- identity and hint
    FRAOPCAO = criar<Moldura>("FRAOPCAO", 120, 60, 11760, 1080);
    // This label and the two after it start empty; their text is set while the screen is in use,
    // as CARREGAR_GRIDDF_DETALHE does with LBLAJUDA.
    LBLSELECAO = rotulo("LBLSELECAO", {}, 120, 240, 5640, FRAOPCAO);
    LBLNOME_PSE = rotulo("LBLNOME_PSE", {}, 5880, 240, 5760, FRAOPCAO);
    LBLAJUDA = rotulo("LBLAJUDA", {}, 2640, 630, 9000, FRAOPCAO);
    // the action word is the screen's state, not a text for the user
    ocultos(FRAOPCAO, {{&LBLPROCESSO, "LBLPROCESSO"},
                       {&LBLFORMULARIO, "LBLFORMULARIO"},
                       {&LBLCFS, "LBLCFS"},
                       {&LBLPRC, "LBLPRC"},
                       {&LBLPSE, "LBLPSE"}});

    // --- the three pages
    TABGERAL = criar<Abas>("TABGERAL", 120, 1200, 11760, 6960);
    // The order fixes the page numbers used elsewhere: CARREGAR_GRIDDF_DETALHE shows, hides and
    // selects the result page as number 2. A page put before it would shift that number.
    TABGERAL->criarAbas({QStringLiteral("Pesquisar Documento Fiscal "), QStringLiteral("Filtrar Detalhes"),
                         QStringLiteral("Resultado Pesquisa")});
    // The pages exist only after criarAbas, so the three fillings have to come after it.
    criarPesquisa(TABGERAL->pagina(0));
    criarFiltros(TABGERAL->pagina(1));
    FRARESULTADO = criar<Moldura>("FRARESULTADO", 60, 60, 11520, 6300, TABGERAL->pagina(2));
    // The columns are not set here but by AJUSTAR_GRIDDF_DETALHE, because they depend on the model
    // chosen.
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 240, 11280, 5520, FRARESULTADO);
    LBLITENSELECIONADOS = rotulo("LBLITENSELECIONADOS", {}, 120, 5880, 6000, FRARESULTADO);

    // --- buttons
    filaDeBotoes(this, {6600, 8340, 1200, 420, 1320},
                 {{&BTPESQUISAR, "BTPESQUISAR", "&Pesquisar"},
                  {&BTCANCELAR, "BTCANCELAR", "&Cancelar"},
                  {&BTAJUDA, "BTAJUDA", "AJUDA", "PERMITI ACESSO A AJUDA DO SISTEMA"},
                  {&BTSAIR, "BTSAIR", "&Sair"}});

    // --- hidden state
    ocultos(nullptr, {{&LBLIDF_EM, "LBLIDF_EM"},
                      {&LBLIDmDF, "LBLIDmDF"},
                      {&LBLMDF, "LBLMDF"},
                      {&LBLTpNf, "LBLTpNf"},
                      {&LBLtpEmis, "LBLtpEmis"},
                      {&LBLfinNFe, "LBLfinNFe"},
                      {&LBLNR_DF, "LBLNR_DF"},
                      {&LBLNR_FISCAL, "LBLNR_FISCAL"},
                      {&LBLRMX, "LBLRMX"},
                      {&LBLRMR, "LBLRMR"},
                      {&LBLNR_PRNFSe, "LBLNR_PRNFSe"},
                      {&LBLNR_LCDF, "LBLNR_LCDF"},
                      {&LBLIDtRS, "LBLIDtRS"},
                      {&LBLCRS, "LBLCRS"},
                      {&LBLIDcRS, "LBLIDcRS"},
                      {&LBLCMZ, "LBLCMZ"},
                      {&LBLMATRIZ, "LBLMATRIZ"},
                      {&LBLESPECIE, "LBLESPECIE"},
                      {&LBLTIPOCST_RS, "LBLTIPOCST_RS"},
                      {&LBLidDest, "LBLidDest"},
                      {&LBLPRNF, "LBLPRNF"},
                      {&LBLIDtOFE, "LBLIDtOFE"},
                      {&LBLOFE, "LBLOFE"},
                      {&LBLIDsitdf, "LBLIDsitdf"},
                      {&LBLCNOP, "LBLCNOP"},
                      {&LBLSPS, "LBLSPS"}});
}

// Fills the first page. Positions count from the parent frame and not from the window, so a
// control moved to another frame needs new coordinates.
void FISCAL_FRMDETALHE_DOCFISCAL::criarPesquisa(QWidget* pagina)
{
    // Unlike the helper in criarControles it takes plain literals, and the captions have accented
    // letters: they must go through fromUtf8, while fromLatin1 is enough for the control names,
    // which are plain ASCII.
    auto rotulo = [this](const char* nome, const char* texto, int x, int y, int l, QWidget* pai, int a = 285) {
        Rotulo* r = criar<Rotulo>(QString::fromLatin1(nome), x, y, l, a, pai);
        r->setText(QString::fromUtf8(texto));
        if (a > 285) {
            r->setWordWrap(true);
            r->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        return r;
    };
    FRADADOS = criar<Moldura>("FRADADOS", 60, 60, 11520, 6300, pagina);
    rotulo("LBLMDETALHE", "DETALHE DE DOCUMENTO FISCAL", 120, 180, 11280, FRADADOS)->setFontBold(true);
    // model, issuer and direction, one to a line with its caption
    rotulo("LBLMMODELO", "Modelo de Documento Fiscal -Habilitado no Sistema Meridano", 120, 540, 6000, FRADADOS);
    // The three rows step by 390 (combos at 510, 900 and 1290), with each caption 30 lower than
    // its combo to line up with the text. A fourth row would start at 1680 and run into
    // FRAPESQUISA at 1740.
    CMBMODELOFISCAL = criar<Combo>("CMBMODELOFISCAL", 6240, 510, 5160, 315, FRADADOS);
    rotulo("LBLMEMISSOR", "TIPO DE EMISSÃO DO DOCUMENTO", 120, 930, 6000, FRADADOS);
    CMBIDENTIFICAO_EMISSOR = criar<Combo>("CMBIDENTIFICAO_EMISSOR", 6240, 900, 5160, 315, FRADADOS);
    LBLMTIPO_NF = rotulo("LBLMTIPO_NF", "TIPO DE DOCUMENTO .:", 120, 1320, 6000, FRADADOS);
    CMBTIPO_NF = criar<Combo>("CMBTIPO_NF", 6240, 1290, 5160, 315, FRADADOS);

    FRAPESQUISA = criar<Moldura>("FRAPESQUISA", 120, 1740, 11280, 900, FRADADOS);
    rotulo("LBLMNUMERO", "INFORME O NUMERO DO DOCUMENTO E TECLE ENTER .:", 120, 390, 5400, FRAPESQUISA);
    // The text chosen here decides more than the caption: with "Chave Acesso"
    // CARREGAR_GRIDDF_DETALHE passes the access key box to the filter, with any other kind that
    // box is ignored.
    CMBTIPODOC = criar<Combo>("CMBTIPODOC", 5640, 360, 2040, 315, FRAPESQUISA);
    TXTNUMERO = criar<CaixaTexto>("TXTNUMERO", 7800, 360, 3360, 315, FRAPESQUISA);

    FRACHAVE_ACESSO = criar<Moldura>("FRACHAVE_ACESSO", 120, 2760, 11280, 900, FRADADOS);
    FRACHAVE_ACESSO->setTitle(QStringLiteral("Chave de Acesso"));
    TXTCHAVE_PESQUISA = criar<CaixaTexto>("TXTCHAVE_PESQUISA", 120, 360, 7200, 315, FRACHAVE_ACESSO);

    // The three instruction blocks are 760 high, which makes the helper wrap them, and step by
    // 840: 3780, 4620 and 5460. The last one ends at 6220, just inside the frame's 6300.
    rotulo("LBLMINSTRUCAO1",
           "INFORME O NUMERO DO DOCUMENTO , O SISTEMA IRA PESQUISAR OS DADOS E TECLE ENTER -SE DESEJA UMA PEQUISA MAIS "
           "ESPECIFICA  ,SELECIONE OUTRAS OPÇOES NA ABA FILTRAR DETALHES ,APOS FEITO ISTO TECLE PESQUISAR E "
           "SELECIONE O DOCUMENTO PARA DETALHAR",
           120, 3780, 11280, FRADADOS, 760);
    rotulo("LBLMINSTRUCAO2",
           "1-PASSO-SELECIONE O MODELO DO DOCUMENTO FISCAL QUE DESEJA DETALHAR  2-PASSO-SELECIONE O TIPO DE EMISSOR  "
           "3- PASSO O TIPO DE NOTA 4- PARAMETRO DE PESQUISA - SE NECESSITAR DE UMA PESQUISA  COM MAIS DETALHES "
           "UTILIZE A ABA FILTRAR DETALHES ",
           120, 4620, 11280, FRADADOS, 760);
    rotulo("LBLMINSTRUCAO3",
           "PERMITE ACESSAR TODOS OS DOUMENTOS DO ARQUIVO FISCAL DA EMPRESA - SELECIONE O TIPO DE EMISSÃO DO "
           "DOCUMENTO SE E PROPRIO OU TERCEIRO E O TIPO DE DOCUMENTO - 0-ENTRADA 1- SAIDA  E SIGA AS ORIENTAÇOES DA "
           "TELA DE AJUDA",
           120, 5460, 11280, FRADADOS, 760);
}

// Fills the second page: a table-driven block of code filters at the top, the date and party
// panels below it, and the order and grid options to the right of the party panel.
void FISCAL_FRMDETALHE_DOCFISCAL::criarFiltros(QWidget* pagina)
{
    FRAFILTRAR_DETALHES = criar<Moldura>("FRAFILTRAR_DETALHES", 60, 60, 11520, 6300, pagina);
    // the nine code filters: a caption that clears the filter above its combo, three to a line
    const struct {
        // The address of the member pointer, not the pointer: the controls do not exist yet, and
        // the loop below stores each new one in its member through it.
        Rotulo** rotulo;
        Combo** combo;
        const char* nomeRotulo;
        const char* nomeCombo;
        const char* legenda;
    } filtros[] = {
        {&LBLMFORMADEEMI, &CMBTIPODE_EMISSAONFe, "LBLMFORMADEEMI", "CMBTIPODE_EMISSAONFe",
         "* FORMA DE EMISSÃO (Tipo de Emissãoda NFe)"},
        {&LBLMDESTOP, &CMBDESTINO_OPERACAO, "LBLMDESTOP", "CMBDESTINO_OPERACAO", "DESTINO OPERAÇÃO"},
        {&LBLMFINALIDADE, &CMBFINALIDADE, "LBLMFINALIDADE", "CMBFINALIDADE", "FINALIDADE NFe"},
        {&LBLMTIPOPRENOTA, &CMBNOME_PRENOTA, "LBLMTIPOPRENOTA", "CMBNOME_PRENOTA", "PRENOTA"},
        {&LBLMTIPOOFE, &CMBTIPO_OPFE, "LBLMTIPOOFE", "CMBTIPO_OPFE", "TIPO DE OFE"},
        {&LBLMOFE, &CMBOPERACAO_ESPECIFICA, "LBLMOFE", "CMBOPERACAO_ESPECIFICA", "OFE-OPERAÇÃO FISCAL ESPECIFICA"},
        {&LBLMSITDF, &CMBSITUACAO_DF, "LBLMSITDF", "CMBSITUACAO_DF", "SITUAÇÃO DO DF"},
        {&LBLMNATUREZAOP, &CMBNATUREZA_OPERACAO, "LBLMNATUREZAOP", "CMBNATUREZA_OPERACAO", "NATUREZA DE OPERAÇÃO"},
        {&LBLMSTATUS, &CMBSTATUS_MERIDANO, "LBLMSTATUS", "CMBSTATUS_MERIDANO",
         "STATUS DO SISTEMA MERIDANO-STATUS FISCAL"},
    };
    // the first column is wider: the pre-note kinds differ only at the end of their long names
    constexpr int ESQUERDA[] = {120, 4680, 8100}, LARGURA[] = {4440, 3300, 3300};
    // The position in the table gives the place on the page, so moving an entry moves its filter.
    int i = 0;
    // Column is i % 3 and row is i / 3. Entry 4, LBLMTIPOOFE, gets column 1 and row 1: x = 4680, y
    // = 180 + 840 = 1020, width 3300, with its combo at 1020 + 470 = 1490. The nine entries fill
    // rows 0 to 2; a tenth would start at 2700, on top of the date panel placed at 2640.
    for (const auto& f : filtros) {
        // the captions are long: two lines each
        const int x = ESQUERDA[i % 3], y = 180 + (i / 3) * 840, largura = LARGURA[i % 3];
        *f.rotulo = criar<Rotulo>(QString::fromLatin1(f.nomeRotulo), x, y, largura, 450, FRAFILTRAR_DETALHES);
        (*f.rotulo)->setText(QString::fromUtf8(f.legenda));
        (*f.rotulo)->setWordWrap(true);
        (*f.rotulo)->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        *f.combo = criar<Combo>(QString::fromLatin1(f.nomeCombo), x, y + 470, largura, 315, FRAFILTRAR_DETALHES);
        ++i;
    }
    paineis.criarDatas(FRAFILTRAR_DETALHES, 120, 2640);
    paineis.criarParte(FRAFILTRAR_DETALHES, 120, 4020);
    // Has to follow criarDatas and criarParte, since the label belongs to the panels and is set up
    // with their controls.
    paineis.LBLRAZAOSOCIAL->setToolTip(
        QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL"));

    // Shares its top, 4020, with the party panel, which starts at 120; that panel must stay left
    // of 5880.
    FRAOPCAO_CSTA = criar<Moldura>("FRAOPCAO_CSTA", 5880, 4020, 5520, 1200, FRAFILTRAR_DETALHES);
    FRAOPCAO_CSTA->setTitle(QStringLiteral("Opcoes de Consulta"));
    LBLMORDENAR = criar<Rotulo>("LBLMORDENAR", 120, 330, 1200, 285, FRAOPCAO_CSTA);
    LBLMORDENAR->setText(QStringLiteral("Ordenar Por"));
    // Its text goes into the filter's order field as it stands, so the wording of its items
    // matters to the listing and not just to the user.
    CMBORDENAR = criar<Combo>("CMBORDENAR", 1440, 300, 3960, 315, FRAOPCAO_CSTA);
    criar<Rotulo>("LBLMGRID", 120, 750, 1200, 285, FRAOPCAO_CSTA)->setText(QStringLiteral("Grid"));
    CMBGRID = criar<Combo>("CMBGRID", 1440, 720, 3960, 315, FRAOPCAO_CSTA);
}

}  // namespace fiscal_detail
