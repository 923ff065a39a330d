// The report screen's controls: the buttons along the top, the process and report choice, the
// nine pages of TABGERAL (criteria, details, result, information, groupings) and their events.

#include "CTRLEPROD_FRMCTRLEPF_CSTRELEST.h"
#include "campos_detalhe_ctrlepf.h"

#include "services/protocolo_rmx.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace external_repair {

namespace {

// The width and height of the frame that fills a tab page, in the screen's design units. Placed at
// 60, 60 on a TABGERAL of 11685 by 5775, the frame ends at 11580 and 5360, which leaves 415 units
// of height for the tab strip and the margin. Anything laid out inside a page has to end before
// these two values.
constexpr int L = 11520, A = 5300;  // a page's frame

// The product panel's procedures under this screen's codes, by the panel's sequence numbers
// (29 the lookup button … 39 the eraser).
QString codigoProduto(int sequencia)
{
    // The panel counts its procedures from its own base, and this screen's numbers lie 3 higher,
    // padded with zeros to five digits: 29 gives Y-0302-00032 and 39 gives Y-0302-00042. The next
    // number, 00043, already belongs to TXTDOCFISCAL_KeyPress, so a longer panel sequence would
    // collide with it.
    return QStringLiteral("Y-0302-%1").arg(sequencia + 3, 5, 10, QLatin1Char('0'));
}

registers::PainelProduto::Variante varianteProduto()
{
    // The first three values go in by position and follow the order in which Variante declares its
    // fields. The two switches below are set by name and do not depend on that order.
    registers::PainelProduto::Variante v{"FRATIPODEESTOQUE", false, registers::LeituraProduto::Produto};
    v.limparSemProduto = true;
    v.apagadorMantemTexto = true;
    return v;
}

// The date panel of the receiving screens with this screen's codes: its three date forms, the
// boxes checked by the search.
receiving::PaineisPesquisaRmr::Opcoes opcoesDatas(std::function<void()> ATUALIZAR_PESQUISA)
{
    // These values are positional too. The callback arrives by value and is moved into the
    // options, so the parameter must not be used after this statement.
    receiving::PaineisPesquisaRmr::Opcoes o{
        "Y-0302-00018", "Y-0302-00018", "Y-0302-00018", "Y-0302-00018", true, false, std::move(ATUALIZAR_PESQUISA)};
    o.modos = {"DIA/MES/ANO", "MES/ANO", "PERIODO"};
    o.conferirAoSair = false;
    // the key handlers of the kind and year combos report under their own names and codes
    o.nomesProprios = true;
    // Pairs the panel's procedures, some by name and some by a code of another numbering, with
    // this screen's codes. The seven codes differ from one another; CMBFILTRO_Click keeps 00018,
    // the code also given four times by position above.
    o.codigos = {{"CMBFILTRO_Click", "Y-0302-00018"},        {"CMBDATA_Click", "Y-0302-00016"},
                 {"CMBDATA_KeyPress", "Y-0302-00017"},       {"F-0248-00536", "Y-0302-00020"},
                 {"MSKDATAINICIO_KeyPress", "Y-0302-00074"}, {"CONSISTE_TEMPO", "Y-0302-00031"},
                 {"F-0248-00532", "Y-0302-00019"}};
    return o;
}

}  // namespace

// Both panels receive this window before any of its controls exists; their controls are made
// later, by painel.criar and paineis.criarDatas in criarPesquisa. The callback captures this, so
// it is valid only while the screen lives, and it goes through pointers that criarControles has
// yet to fill if it is called too early.
CTRLEPROD_FRMCTRLEPF_CSTRELEST::CTRLEPROD_FRMCTRLEPF_CSTRELEST()
    : TelaPendencias(QStringLiteral("CTRLEPROD_FRMCTRLEPF_CSTRELEST")),
      painel(*this, codigoProduto, varianteProduto()),
      paineis(*this, opcoesDatas([this] { ATUALIZAR_PESQUISA(); }))
{
    setWindowTitle(QStringLiteral("CTRLS -CONTROLE DE SAIDA"));
    // The window cannot be resized, so the positions below are absolute. The lowest and widest
    // block, TABGERAL, ends at 11805 across and 8415 down, inside these 12000 by 9000 units.
    setFixedSize(px(12000), px(9000));
    // The controls come before the events because ligarEventos dereferences the pointers filled
    // here. The order also keeps the handlers assigned there from running while initial values are
    // set, such as the option ticked in criarPesquisa.
    criarControles();
    ligarEventos();
}

// Builds the screen from tables: a row gives the address of the member pointer to fill, the
// control's name, its position and size, and its caption. A parent has to be created before the
// table of its children, since the parent pointer is read when that table runs. Any member used
// before its row has been processed is not yet a valid control.
void CTRLEPROD_FRMCTRLEPF_CSTRELEST::criarControles()
{
    // the buttons along the top edge
    filaDeBotoes(nullptr, {120, 60, 1000, 1000, 1080},
                 {{&BTESTATISTICA, "BTESTATISTICA", "Estatistica"},
                  {&BTCANCELAR, "BTCANCELAR", "Cancelar", "CANCELA TODA A OPERAÇÃO EM ANDAMENTO"},
                  {&BTPESQUISAR, "BTPESQUISAR", "&Pesquisar"},
                  {&BTEXCEL, "BTEXCEL", "&Exportar"},
                  {&BTIMPRESSAO, "BTIMPRESSAO", "Im&primir"},
                  {&BTAJUDA, "BTAJUDA", "AJUDA", "PERMITI ACESSO A AJUDA DO SISTEMA "},
                  {&BtSair, "BtSair", "&Sair"}});

    // the process and report choice, the procedure's name and the help line in one frame
    criarEscolha();
    // The shared choice controls are placed again for this screen, which is why criarEscolha runs
    // first. The frame ends at 1200 + 1335 = 2535, just above TABGERAL at 2640, so making it
    // taller means moving the tabs down.
    FRAOPCAO->setGeometry(px(120), px(1200), px(11655), px(1335));
    CMBSEL->setGeometry(px(120), px(300), px(4000), px(315));
    CMBOPCAO->setGeometry(px(4240), px(300), px(4000), px(315));
    CMBSEL->setEditable(false);
    CMBOPCAO->setEditable(false);
    LBLSELECAO->setGeometry(px(8400), px(300), px(3135), px(315));
    LBLSELECAO->show();
    // Qt hides a widget when its parent changes and keeps no promise about its place in the new
    // parent, so the geometry and the show() must follow setParent. With the order reversed the
    // help line would stay invisible.
    LBLAJUDA->setParent(FRAOPCAO);
    LBLAJUDA->setGeometry(px(120), px(720), px(11415), px(540));
    LBLAJUDA->setWordWrap(true);
    LBLAJUDA->show();
    // These labels are never meant for the user: they hold the codes behind the visible choices,
    // and the searches read their text as criteria. The customer, for instance, counts as chosen
    // in the fiscal statistics only when both the visible LBLCLIENTE and the hidden LBLCRS have
    // text, so a name and its codes must be set and cleared together.
    ocultos(FRAOPCAO, {{&LBLOUTROFORM, "LBLOUTROFORM"},
                       {&LBLcFor, "LBLcFor"},
                       {&LBLIDcRSFOR, "LBLIDcRSFOR"},
                       {&LBLCMZFOR, "LBLCMZFOR"},
                       {&LBLMATRIZ_FOR, "LBLMATRIZ_FOR"},
                       {&LBLIDtRSFOR, "LBLIDtRSFOR"},
                       {&LBLCRS, "LBLCRS"},
                       {&LBLIDcRS, "LBLIDcRS"},
                       {&LBLCMZ, "LBLCMZ"},
                       {&LBLMATRIZ, "LBLMATRIZ"},
                       {&LBLIDtRS, "LBLIDtRS"},
                       {&LBLCCSP, "LBLCCSP"},
                       {&LBLIDtCTRLEPF, "LBLIDtCTRLEPF"},
                       {&LBLsREP, "LBLsREP"},
                       {&LBLcCSF, "LBLcCSF"}});

    TABGERAL = criar<Abas>("TABGERAL", 120, 2640, 11685, 5775);
    // Pages are reached by index through the ABA_ constants, so the order of these titles must
    // agree with them. A title cannot identify a page, as "Resultado" appears twice. Five of the
    // nine pages get controls below; the others keep their index so that the later ones do not
    // shift.
    TABGERAL->criarAbas({"Pesquisa", " Filtrar Detalhes", "Resultado", "Tab 3", "Tab 4", "Tab 5", "Informação",
                         "Resultado", " Sintético"});
    // This page must be built before the details page: criarDetalhes sets the mask of
    // MSKDTDOCFISCAL, which is created here. Swapping the two calls would use that pointer before
    // it is filled.
    criarPesquisa(TABGERAL->pagina(ABA_PESQUISA));
    criarDetalhes(TABGERAL->pagina(ABA_DETALHES));
    criarResultado(TABGERAL->pagina(ABA_RESULTADO));
    criarAgrupamento(TABGERAL->pagina(ABA_SINTETICO));

    tabela<Moldura>(TABGERAL->pagina(ABA_INFORMACAO), {{&FRADADOS, "FRADADOS", 60, 60, L, A, ""}});
    tabela<Rotulo>(FRADADOS, {{&LBLMDADOS, "LBLMDADOS", 240, 240, 11040, 500, ""}});
    LBLMDADOS->setFontSize(14);
    LBLMDADOS->setFontBold(true);
    static const char* const INFORMACOES[] = {
        "6-PERMITE CONSULTA DETALHADA POR ITEMS ESPECIFICOS CCSP ,SIT_ITEM ,DOCUMENTO FISCAL E DEMAIS DETALHES DO "
        "PROCESSO",
        "5-PERMITE CONSULTA DETALAHAD POR PRODUTO",
        "4-CONSULTA DETALHADA POR RAZAO SOCIAL",
        "3-CONSULTA DETALHADA POR PERIODO DE TEMPO",
        "2-GERENCIA FISCAL - PERMITE CONSULTAR A SITUAÇÃO DO DOCUMENTO FISCAL ,DETALHANDO OS ITEMS ENVIADOS E OS ITEMS "
        "PENDENTE",
        "1-PERMITE CONSULTAR PENDENCIA FISCAL DO CLIENTE-MOSTRANDO OS ITEMS PENDENTE DE DEVOLUÇÃO FISCAL"};
    // The bound must match the number of texts in INFORMACOES. The lines stand 680 units apart and
    // are 600 high, so the last one, i = 5, starts at 1000 + 3400 = 4400 and ends at 5000, within
    // the frame's 5300; a seventh would start at 5080 and run past it.
    for (int i = 0; i < 6; ++i) {
        Rotulo* linha = criar<Rotulo>(nomeDaMatriz("LBLMINFO", i), 240, 1000 + i * 680, 11040, 600, FRADADOS);
        linha->setWordWrap(true);
        linha->setText(QString::fromUtf8(INFORMACOES[i]));
    }
}

// Lays out the search page in horizontal bands, with coordinates relative to FRAPESQUISA: the
// names from 100, the date and own document from 1160, the product from 2370, the report options
// from 3930 and the accounts from 4800. The last band ends at 5115 of the 5300 available, so a
// band can grow only at the cost of its neighbours.
void CTRLEPROD_FRMCTRLEPF_CSTRELEST::criarPesquisa(QWidget* pagina)
{
    tabela<Moldura>(pagina, {{&FRAPESQUISA, "FRAPESQUISA", 60, 60, L, A, ""}});
    QWidget* p = FRAPESQUISA;
    const QString dica = QStringLiteral(
        "RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK "
        "NO LABEL");

    // the supplier and the customer: the choice, or the name chosen (a click undoes it)
    tabela<Moldura>(p, {{&FRARAZAOSOCIAL, "FRARAZAOSOCIAL", 120, 100, 5415, 1000, "FORNECEDOR"},
                        {&FRAMOSTRARRS, "FRAMOSTRARRS", 120, 100, 5415, 1000, "RAZAO SOCIAL SELECIONADA"},
                        {&FRACLIENTE, "FRACLIENTE", 5760, 100, 5535, 1000, "CLIENTE"},
                        {&FRACLIENTE_SEL, "FRACLIENTE_SEL", 5760, 100, 5535, 1000, "RAZAO SOCIAL SELECIONADA"}});
    tabela<Combo>(FRARAZAOSOCIAL, {{&CMBFORNECEDOR, "CMBFORNECEDOR", 120, 420, 5175, 315}});
    tabela<Rotulo>(FRAMOSTRARRS, {{&LBLFORNECEDOR, "LBLFORNECEDOR", 120, 300, 5175, 640}});
    tabela<Combo>(FRACLIENTE, {{&CMBCLIENTE, "CMBCLIENTE", 120, 420, 5295, 315}});
    tabela<Rotulo>(FRACLIENTE_SEL, {{&LBLCLIENTE, "LBLCLIENTE", 120, 300, 5295, 640}});
    for (Rotulo* nome : {LBLFORNECEDOR, LBLCLIENTE}) {
        nome->setToolTip(dica);
        nome->setWordWrap(true);
    }
    // Each of these frames covers exactly the same rectangle as its choice frame, FRARAZAOSOCIAL
    // or FRACLIENTE. Of each pair one is to be visible at a time; the screen starts with nothing
    // chosen, so the frames with the chosen name start hidden and the combos can be reached.
    FRAMOSTRARRS->hide();
    FRACLIENTE_SEL->hide();

    // the date (its boxes end before the own fiscal document), the product
    paineis.criarDatas(p, 120, 1160);
    paineis.FRADATAS->setTitle(QStringLiteral("Tempo"));
    // The width is set after criarDatas, which creates the frame. Starting at 120 it ends at 8160,
    // 60 units short of FRADOCUMENTOFISCAL at 8220.
    paineis.FRADATAS->resize(px(8040), px(1150));
    tabela<Moldura>(p,
                    {{&FRADOCUMENTOFISCAL, "FRADOCUMENTOFISCAL", 8220, 1160, 3180, 1150, "DOCUMENTO FISCAL -REMESSA"}});
    tabela<Rotulo>(FRADOCUMENTOFISCAL,
                   {{&LBLMDOCUMENTO, "LBLMDOCUMENTO", 90, 300, 3030, 255, "DOCUMENTO FISCAL - PROPRIO"}});
    tabela<CaixaTexto>(FRADOCUMENTOFISCAL, {{&TXTDOCFISCAL, "TXTDOCFISCAL", 120, 640, 1600, 315}});
    tabela<MascaraEdicao>(FRADOCUMENTOFISCAL, {{&MSKDTDOCFISCAL, "MSKDTDOCFISCAL", 1800, 640, 1260, 315}});
    // The product panel may take the height from 2370 down to the options frame at 3930, that is
    // 1560 units. Its width ends at 11400, in line with the right edge of the fiscal document
    // above.
    painel.criar(p, 120, 2370, 11280);

    // the report's options
    tabela<Moldura>(p, {{&FRARELATORIO, "FRARELATORIO", 120, 3930, 11280, 800, "OPÇOES RELATORIO"}});
    tabela<Opcao>(FRARELATORIO, {{&OPTSINTETICO, "OPTSINTETICO", 120, 250, 2600, 255, "RELATORIO SINTETICO"},
                                 {&OPTANALITICO, "OPTANALITICO", 120, 515, 2600, 255, "RELATORIO ANALITICO"}});
    // The analytic report is the starting choice. No Click handler is attached yet, so
    // OPTANALITICO_Click does not run here. The choice matters later: the fiscal statistics write
    // their total of records only when OPTSINTETICO is ticked.
    OPTANALITICO->setValue(true);
    tabela<Moldura>(FRARELATORIO, {{&FRAAGRUPAR, "FRAAGRUPAR", 2800, 100, 1600, 640, "AGRUPAR"}});
    tabela<Combo>(FRAAGRUPAR, {{&CMBAGRUPAR, "CMBAGRUPAR", 60, 260, 1480, 315}});
    // A null member address marks a control that no code needs to reach again, here plain
    // captions. A caption that gets a tooltip or a click, such as LBLMcCSF, needs a member
    // instead.
    tabela<Rotulo>(FRARELATORIO, {{nullptr, "LBLMORDENAR", 4600, 160, 2000, 255, "ORDENAR POR"},
                                  {nullptr, "LBLMRELATORIO", 6800, 160, 1500, 255, "Relatorio"},
                                  {nullptr, "LBLMGRID", 8500, 160, 1800, 255, "Grid"}});
    tabela<Combo>(FRARELATORIO, {{&CMBORDENAR, "CMBORDENAR", 4600, 410, 2000, 315},
                                 {&CMBRELATORIO, "CMBRELATORIO", 6800, 410, 1500, 315},
                                 {&CMBGRID, "CMBGRID", 8500, 410, 1800, 315}});

    // the accounts
    tabela<Rotulo>(p, {{&LBLMcCSF, "LBLMcCSF", 120, 4840, 3560, 255, "cCSF-CODIGO DE SERVIÇO FORNECEDOR"},
                       {nullptr, "LBLMCCSP", 5760, 4840, 3420, 255, "CCSP-CODIGO DE SERVIÇO PRODUTO"}});
    LBLMcCSF->setToolTip(
        QStringLiteral("cCSF-CODIGO DE SERVIÇO DO FORNECEDOR -TECLE SOBRE O LABEL PARA LIMPAR A SELEÇÃO ATUAL"));
    tabela<Combo>(p, {{&CMBCONTA_SERFOR, "CMBCONTA_SERFOR", 3720, 4800, 1920, 315},
                      {&CMBNOME_CCSP, "CMBNOME_CCSP", 9240, 4800, 2040, 315}});

    // picked from their lists, never typed
    for (Combo* c : {CMBORDENAR, CMBRELATORIO, CMBGRID, CMBAGRUPAR, CMBCONTA_SERFOR, CMBNOME_CCSP, paineis.CMBFILTRO,
                     paineis.CMBDATA})
        c->setEditable(false);
}

// Lays out the detail criteria: the code combos in a left column, the numbers and serials to the
// right of it, and the three notes with their dates below those. Caption rows start 680 units
// apart (120, 800, 1480, 2160), with the control 280 below its caption.
void CTRLEPROD_FRMCTRLEPF_CSTRELEST::criarDetalhes(QWidget* pagina)
{
    tabela<Moldura>(pagina, {{&FRAFILTRAR_DETALHES, "FRAFILTRAR_DETALHES", 60, 60, L, A, ""}});
    QWidget* d = FRAFILTRAR_DETALHES;

    // the code combos, each under its caption
    tabela<Rotulo>(d, {{&LBLMIDtCTRLEPF, "LBLMIDtCTRLEPF", 120, 120, 4200, 255, "TIPO DE CTRLEPF"},
                       {&LBLMsREP, "LBLMsREP", 120, 800, 4200, 255, "POSIÇÃO DE REPARO"},
                       {&LBLMSPS, "LBLMSPS", 120, 1480, 4310, 255, "STATUS PROCESSO MERIDANO-STATUS CTRLEPF"},
                       {nullptr, "LBLMSIT_ITEM", 120, 2160, 4200, 255, "SITUAÇÃO DO ITEM"}});
    // These three captions have members because a click on them empties the combo together with
    // the hidden code label, as the tables in ligarEventos set out. The caption of CMBSIT_ITEM has
    // no such click and so no member.
    LBLMIDtCTRLEPF->setToolTip(QStringLiteral("TIPO DE CTRLEPF-TECLE SOBRE O LABEL PARA LIMPAR A SELEÇÃO ATUA"));
    LBLMsREP->setToolTip(QStringLiteral("POSIÇÃO DE REPARO-TECLE SOBRE O LABEL PARA LIMPAR A SELEÇÃO ATUA"));
    LBLMSPS->setToolTip(QStringLiteral("STATUS DO SISTEMA MERIDANO-TECLE SOBRE O LABEL PARA LIMPAR A SELEÇÃO ATUA"));
    // The first three combos are paired in ligarEventos with a hidden label that carries the
    // chosen code. CMBSIT_ITEM has no such label: the fiscal statistics take its text itself as
    // the criterion.
    tabela<Combo>(d, {{&CMBTIPO_CTRLEPF, "CMBTIPO_CTRLEPF", 120, 400, 4200, 315},
                      {&CMBPOSICAO_REPARO, "CMBPOSICAO_REPARO", 120, 1080, 4200, 315},
                      {&CMBSTATUS, "CMBSTATUS", 120, 1760, 4200, 315},
                      {&CMBSIT_ITEM, "CMBSIT_ITEM", 120, 2440, 4200, 315}});
    for (Combo* c : {CMBTIPO_CTRLEPF, CMBPOSICAO_REPARO, CMBSTATUS, CMBSIT_ITEM}) c->setEditable(false);
    // Holds the status code that goes with CMBSTATUS; the statistics filter on this text and not
    // on the description in the combo. It has to be emptied together with the combo, or the old
    // status would go on filtering.
    ocultos(d, {{&LBLSPS, "LBLSPS"}});

    // the numbers and serials, each under its caption
    struct Campo {
        // The address of the screen's own pointer, through which the loop below hands over the box
        // it creates. Until the loop reaches a row, that member is not usable.
        CaixaTexto** membro;
        const char* nome;
        const char* legenda;
        int x, y, largura;
    };
    // The rows hold addresses of members of this very object, so the table must not become static:
    // a second screen would then fill the pointers of the first.
    const Campo campos[] = {
        {&TXTNR_OS, "TXTNR_OS", "ORDEM DE SERVIÇO", 4440, 120, 2200},
        {&TXTCTRL_INTERNO, "TXTCTRL_INTERNO", "CONTROLE INTERNO", 6760, 120, 2200},
        {&TXTRMR, "TXTRMR", "RMR", 9080, 120, 2200},
        {&TXTSERIE_PECA, "TXTSERIE_PECA", "SERIE FABRICANTE (NR_SERIE)", 4440, 800, 3400},
        {&TXTSERIAL_CLIENTE, "TXTSERIAL_CLIENTE", "SERIAL CLIENTE", 7960, 800, 3320},
        {&TXTNR_CTRLEPF, "TXTNR_CTRLEPF", "CTRLEPF", 4440, 1480, 2200},
        {&TXTNR_ENVIO, "TXTNR_ENVIO", "ENVIO", 6760, 1480, 2200},
        {&TXTRMX, "TXTRMX", "RMX", 9080, 1480, 2200},
        {&TXTNR_RMT, "TXTNR_RMT", "RMT", 4440, 2160, 2200},
        {&TXTNR_FISCAL, "TXTNR_FISCAL", "NR FISCAL", 6760, 2160, 2200},
    };
    for (const Campo& c : campos) {
        // The caption's name is derived from the box's by replacing its first three letters:
        // TXTNR_OS becomes LBLMNR_OS. A name added to the table must therefore begin with a
        // three-letter prefix. The box goes 280 below the caption: TXTRMX, at 1480, gets its box
        // at 1760, which ends at 2075, before the next caption at 2160.
        Rotulo* r =
            criar<Rotulo>(QStringLiteral("LBLM") + QString::fromLatin1(c.nome).mid(3), c.x, c.y, c.largura, 255, d);
        r->setText(QString::fromUtf8(c.legenda));
        *c.membro = criar<CaixaTexto>(QString::fromLatin1(c.nome), c.x, c.y + 280, c.largura, 315, d);
    }

    // the entry note, the return note and the billing note, each under its caption label
    tabela<Moldura>(d, {{&FRANOTAENTRADA, "FRANOTAENTRADA", 4440, 2840, 3420, 1200, ""},
                        {&FRANOTA_RETORNO, "FRANOTA_RETORNO", 7980, 2840, 3420, 1200, ""}});
    tabela<Rotulo>(FRANOTAENTRADA,
                   {{&LBLMDOCTERCEIRO, "LBLMDOCTERCEIRO", 120, 200, 3180, 255, "NFE-NOTA FISCAL DE ENTRADA"}});
    tabela<CaixaTexto>(FRANOTAENTRADA, {{&TXTNFE, "TXTNFE", 120, 600, 1700, 315}});
    tabela<MascaraEdicao>(FRANOTAENTRADA, {{&MSKDT_NFE, "MSKDT_NFE", 1940, 600, 1300, 315}});
    // Typing stops at nine characters; of the note numbers on this page, this is the one given a
    // limit here.
    TXTNFE->setLimiteDigitacao(9);
    tabela<Rotulo>(FRANOTA_RETORNO,
                   {{&LBLMNFRETORNO, "LBLMNFRETORNO", 120, 200, 3180, 255, "NFR-NOTA FISCAL DE RETORNO"}});
    // Two numbers and a date share this frame: the boxes end at 1020 and 2180, and the date runs
    // from 2240 to 3300. A click on the caption empties the note's number and date, while
    // TXTRMR_RET keeps its text.
    tabela<CaixaTexto>(FRANOTA_RETORNO, {{&TXTRMR_RET, "TXTRMR_RET", 120, 600, 900, 315},
                                         {&TXTNR_NFR, "TXTNR_NFR", 1080, 600, 1100, 315}});
    tabela<MascaraEdicao>(FRANOTA_RETORNO, {{&MSKDT_NFR, "MSKDT_NFR", 2240, 600, 1060, 315}});
    TXTRMR_RET->setToolTip(QStringLiteral("RMR-RETORNO"));
    tabela<Rotulo>(d, {{&LBLMNFFAT, "LBLMNFFAT", 4440, 4160, 3420, 255, "NFE-NOTA FISCAL DE FATURA"}});
    tabela<CaixaTexto>(d, {{&TXTNR_NFFAT, "TXTNR_NFFAT", 4440, 4440, 1700, 315}});
    tabela<MascaraEdicao>(d, {{&MSKDT_NFFAT, "MSKDT_NFFAT", 6240, 4440, 1300, 315}});

    // Three of these masks were made above; MSKDTDOCFISCAL belongs to the search page, which
    // therefore has to exist already. Setting the masks in one place keeps the four dates in the
    // same day, month and four-digit year form.
    for (MascaraEdicao* m : {MSKDT_NFE, MSKDT_NFR, MSKDT_NFFAT, MSKDTDOCFISCAL}) m->setMaskValue("##/##/####");
}

// Builds the page that every list shares. GRIDDADOS is one grid for all of them: a load first lays
// out its own columns through ajustar, then fills the rows, so nothing here may assume a
// particular list. The printouts read this same grid.
void CTRLEPROD_FRMCTRLEPF_CSTRELEST::criarResultado(QWidget* pagina)
{
    tabela<Moldura>(pagina, {{&FRARESULTADO, "FRARESULTADO", 60, 60, L, A, ""}});
    tabela<Grade>(FRARESULTADO, {{&GRIDDADOS, "GRIDDADOS", 60, 240, 11400, 4500}});
    tabela<Rotulo>(FRARESULTADO,
                   {{&LBLITENSELECIONADOS, "LBLITENSELECIONADOS", 120, 4860, 5400, 285, "FORAM SELECIONADOS ITEMS"},
                    {&LBLQTDETOTAL, "LBLQTDETOTAL", 5640, 4860, 5400, 285, ""}});
    // Stays hidden until the synthetic fiscal statistics write their total into it. Each new
    // layout hides it again through ajustar, so the total of one list does not appear under
    // another.
    LBLQTDETOTAL->hide();
    // Values kept with the result rather than displayed: the general list writes the invoice total
    // into LBLVALORFATURA, which ajustar clears at each layout, and the dispatch list writes
    // LBLRMR when its result brings an RMR.
    ocultos(FRARESULTADO, {{&LBLVALORFATURA, "LBLVALORFATURA"}, {&LBLRMR, "LBLRMR"}});
}

void CTRLEPROD_FRMCTRLEPF_CSTRELEST::criarAgrupamento(QWidget* pagina)
{
    tabela<Moldura>(pagina, {{&FRAAGRUPAMENTO, "FRAAGRUPAMENTO", 60, 60, L, A, "OPÇOES DE AGRUPAMENTO"}});
    // The fiscal statistics read the boxes for customer, product and status. The other six are
    // still created although they are hidden below, because ligarEventos attaches a Click to all
    // nine; dropping a row here would leave that loop with a pointer that was never filled.
    tabela<Marcador>(FRAAGRUPAMENTO,
                     {{&CHKAGRP_RAZAO, "CHKAGRP_RAZAO", 240, 360, 5400, 285, "RAZÃO SOCIAL"},
                      {&CHKAGRP_PRODUTO, "CHKAGRP_PRODUTO", 240, 720, 5400, 285, "PRODUTO"},
                      {&CHKAGRP_STATUS, "CHKAGRP_STATUS", 240, 1080, 5400, 285, "STATUS DO PROCESSO MERIDANO"},
                      {&CHKAGRP_NFFAT, "CHKAGRP_NFFAT", 5880, 360, 5400, 285, "NOTA FISCAL DE FATURA"},
                      {&CHKAGRP_NFS, "CHKAGRP_NFS", 5880, 720, 5400, 285, "NOTA FISCAL DE SAIDA"},
                      {&CHKAGRP_CCSF, "CHKAGRP_CCSF", 5880, 1080, 5400, 285, "cCSF-CODIGO CONTA SERVIÇO FORNECEDOR"},
                      {&CHKAGRP_ENVIO, "CHKAGRP_ENVIO", 5880, 1440, 5400, 285, "ENVIO"},
                      {&CHKAGRP_REMESSA, "CHKAGRP_REMESSA", 5880, 1800, 5400, 285, "REMESSA"},
                      {&CHKAGRP_NFR, "CHKAGRP_NFR", 5880, 2160, 5400, 285, "NOTA FISCAL DE RETORNO"}});
    // the groupings the work table has no column for are not offered
    for (Marcador* m : {CHKAGRP_NFFAT, CHKAGRP_NFS, CHKAGRP_CCSF, CHKAGRP_ENVIO, CHKAGRP_REMESSA, CHKAGRP_NFR})
        m->hide();
    tabela<Rotulo>(FRAAGRUPAMENTO, {{&LBLAJUDASINTETICO, "LBLAJUDASINTETICO", 240, 2640, 11040, 2000, ""}});
    LBLAJUDASINTETICO->setWordWrap(true);
    LBLAJUDASINTETICO->setText(QStringLiteral(
        "SELECIONE A OPÇÃO DE AGRUPAMENTO ,AO SELECIONAR A OPÇÃO O RELATORIO VAI TER UNICA E EXCLUISIVAMENTE,A "
        "INFORMAÇÃO DE QTDE DE REGISTROS E A INFORMAÇÃO SELECIONADA. QUANDO VOCE SELECIONA UMA DAS OPÇOES DE PESQUISA "
        ",ELA AUTOMATICAMENTE E SUBTRAIDA DA OPÇÃO DE AGRUPAMENTO ,POIS NESTE TIPO DE PESQUISA ELA NÃO E VALIDA,OU "
        "SEJA SE VOCE SELECIONA O CLIENTE ,NÃO TEM COMO AGRUPAR AS INFORMAÇOES POR CLIENTE ,E OBVIO ,NESTE CASO VAI "
        "RESULTAR EM UM UNICO REGISTRO"));
}

// Connects the controls to their procedures. Click and Change hold one handler each, so a later
// assignment replaces the earlier one instead of adding to it. Most criteria lead to
// ATUALIZAR_PESQUISA, because the printouts take their rows from the grid of the last search:
// after a changed criterion, that grid no longer matches what the screen says.
void CTRLEPROD_FRMCTRLEPF_CSTRELEST::ligarEventos()
{
    BTESTATISTICA->Click = [this] { BTESTATISTICA_Click(); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BTPESQUISAR->Click = [this] { BTPESQUISAR_Click(); };
    BTEXCEL->Click = [this] { BTEXCEL_Click(); };
    BTIMPRESSAO->Click = [this] { BTIMPRESSAO_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    BtSair->Click = [this] { BtSair_Click(); };
    CMBSEL->Click = [this] { CMBSEL_Click(); };
    CMBOPCAO->Click = [this] { CMBOPCAO_Click(); };
    OPTANALITICO->Click = [this] { OPTANALITICO_Click(); };
    OPTSINTETICO->Click = [this] { OPTSINTETICO_Click(); };
    // The grid layout and the order do more than ask for a new search: their handlers also reload
    // the report table at once, since both choices affect how its rows are shown.
    CMBGRID->Click = [this] { CMBGRID_Click(); };
    CMBORDENAR->Click = [this] { CMBORDENAR_Click(); };
    // the printed report's layout is read by the print
    CMBRELATORIO->Click = [this] { ATUALIZAR_PESQUISA(); };

    // a date column chosen empties the date form: the result no longer holds
    paineis.CMBFILTRO->Click = [this] {
        // The assignment takes the place of any handler the panel had set on its own combo, so the
        // panel's procedure is called explicitly. It runs first, so that ATUALIZAR_PESQUISA finds
        // the date form already changed.
        paineis.CMBFILTRO_Click();
        ATUALIZAR_PESQUISA();
    };

    CMBFORNECEDOR->Click = [this] { CMBFORNECEDOR_Click(); };
    CMBCLIENTE->Click = [this] { CMBCLIENTE_Click(); };
    LBLFORNECEDOR->Click = [this] { LBLFORNECEDOR_Click(); };
    LBLCLIENTE->Click = [this] { LBLCLIENTE_Click(); };
    // The panel reports a product chosen and a product erased through separate callbacks. Both
    // matter, because the searches read the panel's LBLCODPROD: erasing it widens the result just
    // as choosing one narrows it.
    painel.aoEscolher = [this] { ATUALIZAR_PESQUISA(); };
    painel.aoLimpar = [this] { ATUALIZAR_PESQUISA(); };
    CMBNOME_CCSP->Click = [this] { CMBNOME_CCSP_Click(); };
    // There is no code to look up for this combo, as its text is the criterion, so the choice has
    // only to ask for a new search.
    CMBSIT_ITEM->Click = [this] { ATUALIZAR_PESQUISA(); };
    using E = EnterDetalhe;
    // The tables say, in order: what Enter does in a field and under which code and name its
    // errors are reported; what is checked when the field is left; which captions empty which
    // controls; and which combos keep their code in a hidden label, with the table and two columns
    // that go with it. A field may have an Enter rule and no leaving check, as TXTNR_OS does. The
    // four date masks have both.
    LIGAR_DETALHES_CTRLEPF(
        *this,
        {{TXTDOCFISCAL, "Y-0302-00043", "TXTDOCFISCAL_KeyPress", E::Atualiza},
         {TXTNR_OS, "Y-0302-00060", "TXTNR_OS_KeyPress", E::Passa},
         {TXTCTRL_INTERNO, "Y-0302-00061", "TXTCTRL_INTERNO_KeyPress", E::Passa},
         // the maker's serial takes any character but the comma and the full stop
         {TXTSERIE_PECA, "Y-0302-00062", "TXTSERIE_PECA_KeyPress", E::Passa, true},
         {TXTNFE, "Y-0302-00063", "TXTNFE_KeyPress", E::Atualiza},
         {TXTRMX, "Y-0302-00065", "TXTRMX_KeyPress", E::Atualiza},
         {TXTNR_FISCAL, "Y-0302-00067", "TXTNR_FISCAL_KeyPress", E::Pesquisa},
         {TXTNR_RMT, "Y-0302-00069", "TXTNR_RMT_KeyPress", E::Atualiza},
         {TXTNR_CTRLEPF, "Y-0302-00070", "TXTNR_CTRLEPF_KeyPress", E::Atualiza},
         {TXTNR_ENVIO, "Y-0302-00076", "TXTNR_ENVIO_KeyPress", E::Atualiza},
         {TXTRMR_RET, "Y-0302-00071", "TXTRMR_RET_KeyPress", E::Atualiza},
         {TXTNR_NFFAT, "Y-0302-00088", "TXTNR_NFFAT_KeyPress", E::CancelaAtualiza},
         {TXTNR_NFR, "Y-0302-00089", "TXTNR_NFR_KeyPress", E::CancelaAtualiza},
         {MSKDT_NFE, "Y-0302-00080", "MSKDT_NFE_KeyPress", E::Atualiza},
         {MSKDT_NFFAT, "Y-0302-00082", "MSKDT_NFFAT_KeyPress", E::Atualiza},
         {MSKDT_NFR, "Y-0302-00084", "MSKDT_NFR_KeyPress", E::Atualiza},
         {MSKDTDOCFISCAL, "Y-0302-00086", "MSKDTDOCFISCAL_KeyPress", E::Atualiza}},
        {SAIDA_DOCUMENTO_PROPRIO_CTRLEPF(TXTDOCFISCAL, "Y-0302-00044", "TXTDOCFISCAL_LostFocus"),
         SAIDA_NOTA_ENTRADA_CTRLEPF(TXTNFE, "Y-0302-00064", "TXTNFE_LostFocus", true),
         SAIDA_NUMERO_CTRLEPF(TXTRMX, "Y-0302-00066", "TXTRMX_LostFocus", services::VERIFICAR_EXISTENCIA_RMX, true),
         // the entry fiscal document's key is not checked when the field is left
         SAIDA_PROPRIA_CTRLEPF(TXTNR_FISCAL, "Y-0302-00068", "TXTNR_FISCAL_LostFocus", [] {}),
         SAIDA_NUMERO_CTRLEPF(TXTNR_RMT, "Y-0302-00073", "TXTNR_RMT_LostFocus", services::VERIFICAR_EXISTENCIA_RMT,
                              true),
         SAIDA_NUMERO_CTRLEPF(TXTNR_CTRLEPF, "Y-0302-00072", "TXTNR_CTRLEPF_LostFocus",
                              services::VERIFICAR_EXISTENCIA_CTRLEPF, true),
         // a dispatch not found is emptied; the focus goes where the user moved it
         SAIDA_NUMERO_CTRLEPF(TXTNR_ENVIO, "Y-0302-00077", "TXTNR_ENVIO_LostFocus",
                              services::VERIFICAR_EXISTENCIA_ENVIO, false),
         SAIDA_DATA_CTRLEPF(MSKDT_NFE, "Y-0302-00081", "MSKDT_NFE_LostFocus"),
         SAIDA_DATA_CTRLEPF(MSKDT_NFFAT, "Y-0302-00083", "MSKDT_NFFAT_LostFocus"),
         SAIDA_DATA_CTRLEPF(MSKDT_NFR, "Y-0302-00085", "MSKDT_NFR_LostFocus"),
         SAIDA_DATA_CTRLEPF(MSKDTDOCFISCAL, "Y-0302-00087", "MSKDTDOCFISCAL_LostFocus")},
        {{LBLMDOCUMENTO, "Y-0302-00045", "LBLMDOCUMENTO_Click", {TXTDOCFISCAL, MSKDTDOCFISCAL}, false},
         {LBLMSPS, "Y-0302-00090", "LBLMSPS_Click", {LBLSPS, CMBSTATUS}, true},
         {LBLMNFRETORNO, "Y-0302-00091", "LBLMNFRETORNO_Click", {TXTNR_NFR, MSKDT_NFR}, false},
         {LBLMNFFAT, "Y-0302-00097", "LBLMNFFAT_Click", {TXTNR_NFFAT, MSKDT_NFFAT}, false},
         {LBLMDOCTERCEIRO, "Y-0302-00098", "LBLMDOCTERCEIRO_Click ", {TXTNFE, MSKDT_NFE}, false},
         {LBLMIDtCTRLEPF, "Y-0302-00099", "LBLMIDtCTRLEPF_Click  ", {LBLIDtCTRLEPF, CMBTIPO_CTRLEPF}, true},
         {LBLMsREP, "Y-0302-00101", "LBLMsREP_Click ", {LBLsREP, CMBPOSICAO_REPARO}, true},
         {LBLMcCSF, "Y-0302-00100", "LBLMcCSF_Click    ", {LBLcCSF, CMBCONTA_SERFOR}, true}},
        {{CMBPOSICAO_REPARO, "Y-0302-00078", "CMBPOSICAO_REPARO_Click", LBLsREP, "os_ctrlepf_ztrposreparo",
          "POSICAO_REPARO", "sRep"},
         {CMBTIPO_CTRLEPF, "Y-0302-00079", "CMBTIPO_CTRLEPF_Click", LBLIDtCTRLEPF, "os_ctrlepf_idtipo", "TIPO_CTRLEPF",
          "IDtCTRLEPF"},
         {CMBCONTA_SERFOR, "", "CMBCONTA_SERFOR_Click", LBLcCSF, "os_ctrlepf_ztrccsf", "CONTA_SERFOR", "cCSF"},
         {CMBSTATUS, "Y-0302-00004", "CMBSTATUS_Click", LBLSPS, "ztr_status_ctrlepf", "STATUS", "SPS"}});

    // every value a list or a printed report reads, once changed, asks for a new search
    for (CaixaTexto* c :
         {TXTNR_OS, TXTCTRL_INTERNO, TXTSERIE_PECA, TXTSERIAL_CLIENTE, TXTRMR, TXTNFE, TXTRMX, TXTNR_FISCAL, TXTNR_RMT,
          TXTNR_CTRLEPF, TXTNR_ENVIO, TXTRMR_RET, TXTNR_NFR, TXTNR_NFFAT, TXTDOCFISCAL})
        c->Change = [this] { ATUALIZAR_PESQUISA(); };
    // The last three masks belong to the date panel but count as criteria of this screen, as
    // paineis.tempo() feeds the date to the search. Without them a date could be retyped while the
    // old result stayed ready to print.
    for (MascaraEdicao* m : {MSKDT_NFE, MSKDT_NFR, MSKDT_NFFAT, MSKDTDOCFISCAL, paineis.MSKDATA, paineis.MSKDATAINICIO,
                             paineis.MSKDATAFIM})
        m->Change = [this] { ATUALIZAR_PESQUISA(); };
    // Ticking a box changes how the statistics are grouped, and so which columns the grid needs,
    // not just which rows. The loop includes the hidden boxes, so it relies on criarAgrupamento
    // having created all nine.
    for (Marcador* m : {CHKAGRP_NFFAT, CHKAGRP_NFS, CHKAGRP_CCSF, CHKAGRP_STATUS, CHKAGRP_RAZAO, CHKAGRP_PRODUTO,
                        CHKAGRP_ENVIO, CHKAGRP_REMESSA, CHKAGRP_NFR})
        m->Click = [this] { ATUALIZAR_PESQUISA(); };
}

}  // namespace external_repair
