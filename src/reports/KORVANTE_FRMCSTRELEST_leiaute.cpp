// The report centre's controls: the process and report choice, the nine pages of TABGERAL with
// their filters, the result grid, the grouping boxes and the buttons.

#include "KORVANTE_FRMCSTRELEST.h"

#include <tuple>

using namespace plataforma;
using namespace plataforma::ui;

namespace reports {

namespace {

// The frame starts at 60, 60 inside TABGERAL (11760 by 6960): 60 + 11520 leaves 180 at the right,
// and 60 + 6300 leaves 600 of height, part of which the row of tabs takes. Widening L means
// checking the right-hand columns and the tab control together.
constexpr int L = 11520, A = 6300;  // a page's frame
// The bytes run blue, green, red from the high end: 0x00FFFF has green and red full and no blue,
// hence yellow. Read as red-green-blue it would come out cyan, so a new colour has to be written
// in the same order.
constexpr unsigned VERDE_CLARO = 0xC0FFC0, BRANCO = 0xFFFFFF, AMARELO = 0x00FFFF;

// the date panel's and the party panel's procedures under this screen's codes
receiving::PaineisPesquisaRmr::Opcoes opcoesPaineis(std::function<void()> atualizar, std::function<void()> parte)
{
    // the kind only fills the party list (the party found writes its type); the picker is
    // handed the action word
    receiving::PaineisPesquisaRmr::Opcoes o{"K-0226-00527", "K-0226-00528", "K-0226-00529",      "K-0226-00530",
                                            false,          true,           std::move(atualizar)};
    // The pairs have no key, so their place in the list is what ties them to a procedure. Both
    // halves of a pair share a number, running from 00531 to 00550 without a gap; a pair dropped
    // or moved would shift the codes after it.
    o.codigos = {{"F-0248-00531", "F-518-00531"}, {"F-0248-00532", "F-518-00532"}, {"F-0248-00533", "F-518-00533"},
                 {"F-0248-00534", "F-518-00534"}, {"F-0248-00535", "F-518-00535"}, {"F-0248-00536", "F-518-00536"},
                 {"F-0248-00537", "F-518-00537"}, {"F-0248-00538", "F-518-00538"}, {"F-0248-00539", "F-518-00539"},
                 {"F-0248-00540", "F-518-00540"}, {"F-0248-00541", "F-518-00541"}, {"F-0248-00542", "F-518-00542"},
                 {"F-0248-00543", "F-518-00543"}, {"F-0248-00544", "F-518-00544"}, {"F-0248-00545", "F-518-00545"},
                 {"F-0248-00546", "F-518-00546"}, {"F-0248-00547", "F-518-00547"}, {"F-0248-00548", "F-518-00548"},
                 {"F-0248-00549", "F-518-00549"}, {"F-0248-00550", "F-518-00550"}};
    // leaving the single box checks a full date only; the other kinds at the search
    o.conferirSoDataCompleta = true;
    // an empty "DIA/ANO" box is refused by the day's validator, with no message of the check's
    o.diaAnoVazio = "";
    o.limparNaoEncontrada = true;
    o.cmzNuloLimpa = true;
    // a date typed is a filter changed: the search is offered again (it hides once it has run)
    o.reoferecerAoDigitarData = true;
    // The constructor hands in marcarClienteEspecifico here. That method takes the party's number
    // from LBLCRS and leaves LBLIBM as it was when the label holds no number, so LBLCRS must be
    // written before this callback runs.
    o.aoEscolherParte = std::move(parte);
    return o;
}

// the product panel's procedures under this screen's codes, by the panel's sequence numbers
QString codigoProduto(int sequencia)
{
    // Sequence 38 is kept apart because its code has six digits, 000579; the sum below would give
    // 541 + 38 = 579 and print it with five, 00579.
    if (sequencia == 38) return QStringLiteral("K-0226-000579");
    // Sequence 1 gives 542 and so K-0226-00542: the number is padded with zeros to five places.
    // Renumbering the panel's sequences would therefore change the codes reported for this screen.
    return QStringLiteral("K-0226-%1").arg(541 + sequencia, 5, 10, QLatin1Char('0'));
}

registers::PainelProduto::Variante varianteProduto()
{
    // the kind frame FRATIPODEESTOQUE, the product alone, the full stop in the name box only
    registers::PainelProduto::Variante v{"FRATIPODEESTOQUE", false, registers::LeituraProduto::Produto, true};
    v.nomeLimparCodigo = "LBLMCSTCODIGO_Click ";
    return v;
}

}  // namespace

// Both panels are built before criarControles has made any control. The lambdas given to them
// reach labels through this, so they may be stored during construction but not run until the
// controls exist. C++ builds the panels in the order the class declares them, whatever the order
// written here.
KORVANTE_FRMCSTRELEST::KORVANTE_FRMCSTRELEST()
    : TelaFiltrosPendencias("KORVANTE_FRMCSTRELEST"),
      paineis(*this, opcoesPaineis([this] { ATUALIZAR_PESQUISA(); }, [this] { marcarClienteEspecifico(); })),
      painel(*this, codigoProduto, varianteProduto())
{
    setWindowTitle(QStringLiteral("CSTA-RELATORIOS-ESTATISTICAS"));
    // Positions on this screen are absolute and nothing reflows, so the window keeps one size; a
    // larger one would just show blank space.
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    criarControles();
    // Has to come after criarControles: it assigns handlers through the control pointers, which
    // are filled there.
    ligarEventos();
}

// The steps run from container to content. The choice frame comes first because hidden labels are
// put inside it, and the tab control precedes the three page builders, which ask it for their
// pages.
void KORVANTE_FRMCSTRELEST::criarControles()
{
    // LBLSELECAO and FRAOPCAO are used right below, so both must exist when this returns.
    criarEscolha();
    // the mode's procedure is shown to the user: its name stands on the choice frame's title line,
    // at the right, above the report list
    LBLSELECAO->setGeometry(px(5800), 0, px(5800), px(255));
    LBLSELECAO->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LBLSELECAO->show();
    ocultos(FRAOPCAO, {{&LBLOUTROFORM, "LBLOUTROFORM"}, {&LBLPERFIL, "LBLPERFIL"}, {&LBLIBM, "LBLIBM"}});
    // These labels are never meant to be read on screen; they are the form's memory between a
    // filter and a search. TXTOCC_LostFocus, for one, writes the order's number to LBLNR_OCC, and
    // the warranty search copies that text into its filter. Empty text stands for nothing chosen,
    // so clearing a filter must clear its label too.
    ocultos(this, {{&LBLCRS, "LBLCRS"},       {&LBLIDtRS, "LBLIDtRS"},     {&LBLIDcRS, "LBLIDcRS"},
                   {&LBLCMZ, "LBLCMZ"},       {&LBLMATRIZ, "LBLMATRIZ"},   {&LBLTIPOCST_RS, "LBLTIPOCST_RS"},
                   {&LBLCLASSE, "LBLCLASSE"}, {&LBLIDtOCC, "LBLIDtOCC"},   {&LBLNR_OCC, "LBLNR_OCC"},
                   {&LBLOCC, "LBLOCC"},       {&LBLcDepto, "LBLcDepto"},   {&LBLcSetor, "LBLcSetor"},
                   {&LBLCCSP, "LBLCCSP"},     {&LBLCS, "LBLCS"},           {&LBLIDtServ, "LBLIDtServ"},
                   {&LBLDM, "LBLDM"},         {&LBLS_PROD, "LBLS_PROD"},   {&LBLSIT_OS, "LBLSIT_OS"},
                   {&LBLStDEV, "LBLStDev"},  // the label keeps its name of old
                   {&LBLSPS, "LBLSPS"},       {&LBLCODPRNF, "LBLCODPRNF"}, {&LBLIDF_EM, "LBLIDF_EM"},
                   {&LBLTpNf, "LBLTpNf"},     {&LBLMDF, "LBLMDF"},         {&LBLIDmDF, "LBLIDmDF"},
                   {&LBLOS, "LBLOS"},         {&LBLCTRLI, "LBLCTRLI"},     {&LBLSERIE, "LBLSERIE"},
                   {&LBLSERIAL, "LBLSERIAL"}, {&LBLIDF, "LBLIDF"}});

    // The tab control ends at 1200 + 6960 = 8160 of the window's 9000, leaving 840 beneath it. Its
    // nine captions make pages 0 to 8, and the ABA_ constants pick pages by that order: a caption
    // inserted in the middle would send later frames to the wrong page.
    TABGERAL = criar<Abas>("TABGERAL", 120, 1200, 11760, 6960);
    TABGERAL->criarAbas({"Pesquisa", "Ordem Serv", " Produto", "Tecnico", "Saida", "+ Detalhes", "Informação",
                         "Resultado ", "Sintético"});
    criarPagina0();
    criarPaginasFiltro();
    criarPaginasResultado();

    criarBotoes();
}

void KORVANTE_FRMCSTRELEST::criarPagina0()
{
    tabela<Moldura>(TABGERAL->pagina(ABA_PESQUISA), {{&FRAPESQUISA, "FRAPESQUISA", 60, 60, L, A, ""}});
    QWidget* p = FRAPESQUISA;
    paineis.criarParte(p, 120, 240);
    paineis.LBLRAZAOSOCIAL->setToolTip(
        QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL"));
    painel.criar(p, 120, 1860, 5640);
    paineis.criarDatas(p, 120, 5000);
    // The right column stacks four frames with gaps of 60: 240 + 900 ends at 1140 and the next
    // starts at 1200, then 2000 and 2060, then 3360 and 3420. Making one taller means moving those
    // below it.
    tabela<Moldura>(p, {{&FRAIBM, "FRAIBM", 120, 4040, 5640, 900, "OPÇOES IBM"},
                        {&FRADEPTO_SETOR, "FRADEPTO_SETOR", 5880, 240, 5520, 900, "Depto/Setor"},
                        {&FRANOTAENTRADA, "FRANOTAENTRADA", 5880, 1200, 5520, 800, "Documento Fiscal Terceiro"},
                        {&FRAOCC, "FRAOCC", 5880, 2060, 5520, 1300, "Ordem de Compra"},
                        {&FRARELATORIO, "FRARELATORIO", 5880, 3420, 5520, 1500, "Opçoes de Relatorio"}});
    // Its place from 4040 to 4940 stays reserved while hidden, as the date panel starts at 5000;
    // showing it moves nothing else.
    FRAIBM->hide();

    criarDeptoSetor(FRADEPTO_SETOR);

    // One set of measures goes to three of the builders below, so a number changed here moves
    // controls in more than one frame. The values are matched by position.
    static constexpr DesenhoPesquisa DESENHO{180, 470, "OCC .:", "Item .:", 3100, 3280, 660, 1000, 860, 3000};
    criarNotaTerceiro(DESENHO);
    criarOrdemCompra(DESENHO);
    criarOpcoesRelatorio();
    tabela<Botao>(FRARELATORIO, {{&BTLIMPA_PESQUISA, "BTLIMPA_PESQUISA", 4800, 200, 500, 360}});
    BTLIMPA_PESQUISA->setToolTip(QStringLiteral("TICAR-TECLE ESTA TECLA PARA MARCAR ESTE ITEM"));
    // a picture button with no action in any mode, and no caption: not offered
    BTLIMPA_PESQUISA->hide();
    criarListasRelatorio(DESENHO);
}

void KORVANTE_FRMCSTRELEST::criarPaginasFiltro()
{
    // --- page 1: the service order
    tabela<Moldura>(TABGERAL->pagina(ABA_OS), {{&FRAPESQUISA_FILTRO_OS, "FRAPESQUISA_FILTRO_OS", 60, 60, L, A, ""}});
    QWidget* p = FRAPESQUISA_FILTRO_OS;
    // Captions sit 300 above their combos, in rows 800 apart: 1000 and 1300, 1800 and 2100, and so
    // on. Some also act as buttons: a click on LBLMPRAZO empties CMBPRAZO and offers the search
    // again.
    tabela<Rotulo>(p, {{&LBLMOS, "LBLMOS", 120, 240, 2400, 285, "ORDEM DE SERVIÇO"},
                       {&LBLMCTRLI, "LBLMCTRLI", 2700, 240, 2400, 285, "CTRL INTERNO"},
                       {&LBLMSERIALCLI, "LBLMSERIALCLI", 5280, 240, 2800, 285, "SERIAL DO CLIENTE"},
                       {&LBLMSERIE, "LBLMSERIE", 8280, 240, 2800, 285, "NUMERO DE SERIE"},
                       {&LBLMSERVICO, "LBLMSERVIÇO", 120, 1000, 5000, 285, "SERVIÇO"},
                       {&LBLMDM, "LBLMDM", 5880, 1000, 3000, 285, "DM"},
                       {&LBLMSIT_OS, "LBLMSIT_OS", 120, 1800, 5000, 285, "SITUAÇÃO DA OS"},
                       {&LBLMSITPROD, "LBLMSITPROD", 5880, 1800, 5000, 285, "SITUAÇÃO DO PRODUTO"},
                       {&LBLMSITITEM, "LBLMSITITEM", 120, 2600, 5000, 285, "SITUAÇÃO DO ITEM"},
                       {&LBLMPRAZO, "LBLMPRAZO", 5880, 2600, 3000, 285, "PRAZO"},
                       {&LBLMCCSP, "LBLMCCSP", 120, 3400, 5000, 285, "CCSP-CODIGO CONTA SERVIÇO PRODUTO"},
                       {&LBLMTIPODESERVICO, "LBLMTIPODESERVICO", 5880, 3400, 3000, 285, "IDtServ"}});
    criarNumerosUnidade(p);
    // CMBSIT_ITEM has its displayed text passed straight to the warranty search, so rewording its
    // entries changes what that search receives.
    tabela<Combo>(p, {{&CMBSERVICO, "CMBSERVICO", 120, 1300, 5000, 315},
                      {&CMBDM, "CMBDM", 5880, 1300, 3000, 315},
                      {&CMBSITUACAO_OS, "CMBSITUACAO_OS", 120, 2100, 5000, 315},
                      {&CMBSITUACAO_PRODUTO, "CMBSITUACAO_PRODUTO", 5880, 2100, 5000, 315},
                      {&CMBSIT_ITEM, "CMBSIT_ITEM", 120, 2900, 5000, 315},
                      {&CMBPRAZO, "CMBPRAZO", 5880, 2900, 3000, 315},
                      {&CMBNOME_CCSP, "CMBNOME_CCSP", 120, 3700, 5000, 315},
                      {&CMBTIPODE_SERVICO, "CMBTIPODE_SERVICO", 5880, 3700, 5000, 315}});
    tabela<Marcador>(p, {{&CHKOIP, "CHKOIP", 120, 4300, 2000, 285, "Excluir OIP"},
                         {&CHKFILIAL, "CHKFILIAL", 2300, 4300, 2000, 285, "Excluir Filial"}});

    // --- page 2: the product's formation, its part-number rule and its family
    tabela<Moldura>(TABGERAL->pagina(ABA_PRODUTO),
                    {{&FRAPESQUISA_FILTRO_PRODUTO, "FRAPESQUISA_FILTRO_PRODUTO", 60, 60, L, A, ""}});
    // From here p is the product page's frame. The technician's page names its own frame instead,
    // so p still points to this one there until the exit page moves it on.
    p = FRAPESQUISA_FILTRO_PRODUTO;
    tabela<Moldura>(
        p, {{&FRAFORMACAO, "FRAFORMACAO", 120, 240, 5520, 3800, "FORMAÇÃO DO PRODUTO"},
            {&FRAPRODUTO_ESTOQUE_PECA, "FRAPRODUTO_ESTOQUE_PECA", 5880, 2200, 5520, 1500, "Peças do Estoque"}});
    FRAPRODUTO_ESTOQUE_PECA->hide();
    // Each code label stands at 4400, level with its combo (540, 1160, 1780, 2400, 3020), and
    // starts empty. That emptiness matters: CMBCLASSE_Click loads a brand's models only if LBLcMAR
    // has text, and CMBMODELO_Click searches by name alone when LBLcMAR holds no number.
    tabela<Rotulo>(FRAFORMACAO, {{&LBLMFABRICANTE, "LBLMFABRICANTE", 120, 240, 2600, 285, "FABRICANTE"},
                                 {&LBLMMARCA, "LBLMMARCA", 120, 860, 2600, 285, "MARCA .:"},
                                 {&LBLMEQP, "LBLMEQP", 120, 1480, 2600, 285, "EQUIPAMENTO-COMODITE"},
                                 {&LBLMCLASSE, "LBLMCLASSE", 120, 2100, 3000, 285, "CLASSE PRODUTO-SUBCOMMODITY"},
                                 {&LBLMMODELO, "LBLMMODELO", 120, 2720, 2600, 285, "MODELO"},
                                 {&LBLcFABR, "LBLcFABR", 4400, 540, 900, 285},
                                 {&LBLcMAR, "LBLcMAR", 4400, 1160, 900, 285},
                                 {&LBLEQP, "LBLEQP", 4400, 1780, 900, 285},
                                 {&LBLCLPROD, "LBLCLPROD", 4400, 2400, 900, 285},
                                 {&LBLcMODE, "LBLcMODE", 4400, 3020, 900, 285}});
    tabela<Combo>(FRAFORMACAO, {{&CMBFABRICANTE, "CMBFABRICANTE", 120, 540, 4200, 315},
                                {&CMBMARCA, "CMBMARCA", 120, 1160, 4200, 315},
                                {&CMBEQUIPAMENTO, "CMBEQUIPAMENTO", 120, 1780, 4200, 315},
                                {&CMBCLASSE, "CMBCLASSE", 120, 2400, 4200, 315},
                                {&CMBMODELO, "CMBMODELO", 120, 3020, 4200, 315}});
    for (Rotulo* r : {LBLMFABRICANTE, LBLMMARCA, LBLMEQP, LBLMCLASSE, LBLMMODELO}) r->setBackColor(VERDE_CLARO);
    for (Rotulo* r : {LBLcFABR, LBLcMAR, LBLEQP, LBLCLPROD, LBLcMODE}) r->setBackColor(BRANCO);
    // Needs the combos and code labels made above. ligarFiltros runs later and assigns the Click
    // of CMBCLASSE and CMBMODELO itself, so for those two its handlers are the ones that remain.
    ligarCascata();
    tabela<Rotulo>(p, {{&LBLMPARTN, "LBLMPARTN", 5880, 240, 5400, 285, "PARTN"},
                       {&LBLMFAMILIA, "LBLMFAMILIA", 5880, 1100, 5400, 285, "FAMILIA"}});
    tabela<Combo>(p, {{&CMBPARTN, "CMBPARTN", 5880, 540, 5400, 315},
                      {&CMBFAMILIA_PRODUTO, "CMBFAMILIA_PRODUTO", 5880, 1400, 5400, 315}});
    LBLMPARTN->setBackColor(VERDE_CLARO);
    LBLMFAMILIA->setBackColor(VERDE_CLARO);
    // the family filter has nothing to show its choice in and no report reads it
    LBLMFAMILIA->hide();
    CMBFAMILIA_PRODUTO->hide();

    // --- page 3: the technician
    tabela<Moldura>(TABGERAL->pagina(ABA_TECNICO),
                    {{&FRAPESQUISA_FILTRO_TECNICO, "FRAPESQUISA_FILTRO_TECNICO", 60, 60, L, A, ""}});
    tabela<Moldura>(FRAPESQUISA_FILTRO_TECNICO,
                    {{&FRATECNICO, "FRATECNICO", 120, 240, 6600, 900, "SELECIONE O TÉCNICO"}});
    tabela<Rotulo>(FRATECNICO, {{&LBLMTECNICO, "LBLMTECNICO", 120, 400, 1100, 285, "TÉCNICO :"},
                                {&LBLCF_TEC, "LBLCF_TEC", 5500, 400, 900, 285}});
    // CMBTECNICO_Click looks the chosen name up and leaves the user's code in LBLCF_TEC, which
    // stays visible beside the list.
    tabela<Combo>(FRATECNICO, {{&CMBTECNICO, "CMBTECNICO", 1300, 360, 4000, 315}});
    LBLMTECNICO->setBackColor(VERDE_CLARO);
    LBLCF_TEC->setBackColor(AMARELO);

    // --- page 4: the exit (no mode shows it)
    tabela<Moldura>(TABGERAL->pagina(ABA_SAIDA),
                    {{&FRAPESQUISA_FILTRO_SAIDA, "FRAPESQUISA_FILTRO_SAIDA", 60, 60, L, A, ""}});
    p = FRAPESQUISA_FILTRO_SAIDA;
    tabela<Moldura>(p, {{&FRADOC_PROPRIO, "FRADOC_PROPRIO", 120, 240, 11000, 1100, "Documento Fiscal Proprio"}});
    // This caption is also data: TXTDOCFISCAL_LostFocus passes its text to
    // CONFERIR_DOCUMENTO_FISCAL, so rewording it changes an argument of that check.
    tabela<Rotulo>(FRADOC_PROPRIO,
                   {{&LBLMDOCUMENTO, "LBLMDOCUMENTO", 120, 240, 4000, 285, "DOCUMENTO FISCAL - PROPRIO"}});
    tabela<Opcao>(FRADOC_PROPRIO, {{&OPTNF_SAIDA, "OPTNF_SAIDA", 4400, 240, 1400, 285, "Saida"},
                                   {&OPTNF_ENTRADA, "OPTNF_ENTRADA", 5900, 240, 1400, 285, "Entrada"}});
    tabela<CaixaTexto>(FRADOC_PROPRIO, {{&TXTDOCFISCAL, "TXTDOCFISCAL", 120, 600, 2400, 315}});
    tabela<MascaraEdicao>(FRADOC_PROPRIO, {{&MSKDTDOCFISCAL, "MSKDTDOCFISCAL", 2700, 600, 1500, 315}});
    tabela<Combo>(FRADOC_PROPRIO, {{&CMBMODELOFISCAL, "CMBMODELOFISCAL", 4400, 600, 5000, 315}});
    // Keys typed here go to MSKDT_NFE_KeyPress, so a change to that handler reaches this box as
    // well.
    MSKDTDOCFISCAL->setMaskValue("##/##/####");
    // Set before ligarEventos has run, so the handlers wired there do not react to this starting
    // choice.
    OPTNF_SAIDA->setValue(true);
    tabela<Rotulo>(p, {{&LBLMStDEV, "LBLMStDEV", 120, 1600, 5000, 285, "STDEV"}});
    tabela<Combo>(p, {{&CMBST_DEV, "CMBST_DEV", 120, 1900, 5000, 315}});

    // --- page 5: the status and the priority
    tabela<Moldura>(TABGERAL->pagina(ABA_DETALHES),
                    {{&FRAPESQUISA_FILTRO_DETALHE, "FRAPESQUISA_FILTRO_DETALHE", 60, 60, L, A, ""}});
    p = FRAPESQUISA_FILTRO_DETALHE;
    tabela<Rotulo>(p, {{&LBLMSPS, "LBLMSPS", 120, 240, 5000, 285, "Status do  Sistema Meridano-Status Serviço"}});
    // The choice is turned into a code in LBLSPS only while LBLPSE holds PSE_RELATORIOS_PENDENCIA;
    // in other modes CMBSTATUS_Click leaves that label alone.
    tabela<Combo>(p, {{&CMBSTATUS, "CMBSTATUS", 120, 540, 5000, 315}});
    tabela<Moldura>(p, {{&FRASITCONSULTA, "FRASITCONSULTA", 120, 1100, 5640, 1000, "BUSCA - PRIORIDADE"}});
    tabela<Rotulo>(FRASITCONSULTA, {{&LBLMTIPOPRNF, "LBLMTIPOPRNF", 120, 300, 1200, 285, "PRENOTA"}});
    tabela<Combo>(FRASITCONSULTA, {{&CMBTIPOPRENOTA, "CMBTIPOPRENOTA", 1400, 260, 4000, 315}});
    // nothing fills the pre-note kinds and no report reads them
    FRASITCONSULTA->hide();
}

// Page 6 divides the usual frame height in two: the first ends at 60 + 3000 = 3060, the second
// runs from 3120 to 6360, the same bottom edge as a full frame.
void KORVANTE_FRMCSTRELEST::criarPaginasResultado()
{
    // --- page 6: the mode's title and the report's description
    tabela<Moldura>(TABGERAL->pagina(ABA_INFORMACAO), {{&FRADADOS, "FRADADOS", 60, 60, L, 3000, ""},
                                                       {&FRAINFORMACAO, "FRAINFORMACAO", 60, 3120, L, 3240, ""}});
    tabela<Rotulo>(FRADADOS, {{&LBLMDADOS, "LBLMDADOS", 240, 200, 11000, 400}});
    LBLMDADOS->setFontSize(12);
    LBLMDADOS->setFontBold(true);
    int n = 0;
    for (const char* linha :
         {"1-PERMITE CONSULTAR PENDENCIA FISCAL DO CLIENTE-MOSTRANDO OS ITEMS PENDENTE DE DEVOLUÇÃO FISCAL",
          "2-GERENCIA FISCAL - PERMITE CONSULTAR A SITUAÇÃO DO DOCUMENTO FISCAL ,DETALHANDO OS ITEMS ENVIADOS E OS "
          "ITEMS PENDENTE",
          "3-CONSULTA DETALHADA POR PERIODO DE TEMPO", "3-CONSULTA DETALHADA POR PERIODO DE TEMPO"}) {
        // the line's number first: its place counts from it
        ++n;
        // The first line lands at 120 + 560 = 680, below the title, and the fourth at 2360, ending
        // at 2880 inside the 3000 of FRADADOS. A fifth would start at 2920 and be cut off.
        auto* l = criar<Rotulo>(QStringLiteral("LBLDADOS%1").arg(n), 240, 120 + n * 560, 11000, 520, FRADADOS);
        l->setWordWrap(true);
        // The literals hold accented letters in UTF-8; decoding them as Latin-1 would show two
        // characters for each such letter.
        l->setText(QString::fromUtf8(linha));
    }
    tabela<Rotulo>(FRAINFORMACAO, {{&LBLMSG_INFORMACAO, "LBLMSG_INFORMACAO", 240, 240, 11000, 2800}});
    LBLMSG_INFORMACAO->setWordWrap(true);
    LBLMSG_INFORMACAO->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // --- page 7: the result
    criarResultado(TABGERAL->pagina(ABA_RESULTADO));

    // --- page 8: the groupings of the summed report
    criarAgrupamentos(TABGERAL->pagina(ABA_SINTETICO), nullptr, "EQUIPAMENTO-COMMODITY", 3000, 2000);
}

// An event holds one handler, and assigning again replaces it, so a second reaction to the same
// control belongs inside the method called.
void KORVANTE_FRMCSTRELEST::ligarEventos()
{
    CMBSEL->Click = [this] { CMBSEL_Click(); };
    CMBOPCAO->Click = [this] { CMBOPCAO_Click(); };
    // The warranty search takes its order from this list's text as well, through the ordem field
    // of its filter.
    CMBORDENAR->Click = [this] { CMBORDENAR_Click(); };
    CMBGRID->Click = [this] { CMBGRID_Click(); };
    LBLMORDENAR->Click = [this] { LBLMORDENAR_Click(); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BtSair->Click = [this] { BtSair_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    BTPESQUISAR->Click = [this] { BTPESQUISAR_Click(); };
    // AJUSTAR_GRIDGARANTIA_SERVICO hides this button and zeroes the count of selected items before
    // new warranty rows are loaded.
    BTIMPRIMIR->Click = [this] { BTIMPRIMIR_Click(); };
    BTEXCEL->Click = [this] { BTEXCEL_Click(); };
    OPTANALITICO->Click = [this] { OPTANALITICO_Click(); };
    OPTSINTETICO->Click = [this] { OPTSINTETICO_Click(); };
    // Inside, the trap codes and the mode are set before ligarFiltrosComuns is called, and the
    // screen's own handlers follow it; keep that order when adding a filter.
    ligarFiltros();
}

}  // namespace reports
