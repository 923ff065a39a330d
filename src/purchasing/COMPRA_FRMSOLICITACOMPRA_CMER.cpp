/*
 * Finds one direct purchase order by its OCF or PCFOR number, or from a row of the workflow list,
 * and shows it over tabs to be checked, reprinted or reversed. A state name kept in LBLPROCESSO
 * steers the screen: handlers set it, CONSISTE checks against it, and MOSTRAR_BOTOES and
 * MOSTRAR_OBJETOS show what that state and the process chosen in CMBSEL allow. CONSISTE answers
 * through the global G_VER, so a caller sets the state first and tests G_VER straight after. The
 * labels also hold the data: CONSISTE leaves the order key in LBLNROCF, MOSTRAR_DADOS reads it
 * from there, and the grid loaders read the labels MOSTRAR_DADOS has filled.
 */
#include "COMPRA_FRMSOLICITACOMPRA_CMER.h"

#include "purchasing/codigos.h"

#include "purchasing/compra_direta.h"
#include "purchasing/folha_ocf.h"
#include "services/portoes.h"

#include "services/combos.h"
#include "services/fluxo_processos.h"
#include "services/grades.h"
#include "services/portoes_cadastro.h"

#include "core/consultas.h"

#include "processo/ligacoes.h"
#include "processo/linhas.h"

#include "platform/cp1252.h"
#include "platform/geometria.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/texto.h"

#include <array>

using namespace plataforma;
using namespace plataforma::ui;

namespace purchasing {

namespace {

namespace grade = services::grade;

// Shown by the item and forecast loaders when their search brings no row. The workflow list stays
// silent when it is empty.
const QString NAO_ENCONTRADO = QStringLiteral("NÃO FOI ENCONTRADO NENHUM ARQUIVO");

// The array's length is also the number of columns dispor gives the item grid, so a column added
// here needs the 13 raised with it. The titles have to stay in the order in which the item rows
// are written.
constexpr std::array<grade::Coluna, 13> COLUNAS_ITENS{{
    {"ITEM", 600, grade::CENTRO},
    {"NR PCFOR", 1200, grade::CENTRO},
    {"PARTNUMBER", 1500, grade::ESQUERDA},
    {"CODIGO", 800, grade::ESQUERDA},
    {"DESCRIÇÃO DO ITEM", 4500, grade::CENTRO},
    {"QTDE", 1200, grade::CENTRO},
    {"VL.UNITARIO", 1200, grade::CENTRO},
    {"VL.TOTAL", 1200, grade::CENTRO},
    {"MOEDA", 1200, grade::CENTRO},
    {"CFMO", 1000, grade::CENTRO},
    {"uCOM", 700, grade::CENTRO},
    {"orig", 500, grade::CENTRO},
    {"NCM", 1000, grade::CENTRO},
}};

// The forecast of the order's instalments, laid out by dispor in GRIDPCX. As with the items, the
// length of the array sets the number of columns.
constexpr std::array<grade::Coluna, 6> COLUNAS_PREVISAO{{
    {"ITEM", 600, grade::CENTRO},
    {"PARCELA", 1200, grade::CENTRO},
    {"DATA PREVISAO", 1500, grade::CENTRO},
    {"VALOR PREVISTO", 1800, grade::ESQUERDA},
    {"OPERAÇÃO FINANCEIRA", 2600, grade::CENTRO},
    {"SITUAÇÃO", 2600, grade::CENTRO},
}};

// Laid out by AJUSTAR_GRIDFLUXO_TRABALHO, which does not go through dispor and sets its 8 columns
// as a literal. A change in the length here has to be made there too.
constexpr std::array<grade::Coluna, 8> COLUNAS_FLUXO{{
    {"NR FLUXO", 1000, grade::ESQUERDA},
    {"CTRL", 1000, grade::ESQUERDA},
    {"NR_CTRL", 1200, grade::ESQUERDA},
    {"COMENTARIO", 5000, grade::ESQUERDA},
    {"STATUS", 4000, grade::CENTRO},
    {"PSE-PROCESSO MERIDANO A EXECUTAR", 5000, grade::ESQUERDA},
    {"DADOS DA EMISSÃO ", 4000, grade::ESQUERDA},
    {"STATUS DO PROCESSO MERIDANO", 10000, grade::ESQUERDA},
}};

// Empties the grid and lays its header row out: 1 row and 2 columns first, then the final count.
template <size_t N>
void dispor(Grade* g, const std::array<grade::Coluna, N>& colunas)
{
    // Clearing comes first so that no row of the order shown before survives under the new header.
    // An empty search therefore leaves a grid with its titles alone.
    g->Clear();
    g->setRows(1);
    g->setCols(2);
    // N comes from the array passed in: COLUNAS_ITENS gives 13 columns, COLUNAS_PREVISAO gives 6.
    g->setCols(static_cast<int>(N));
    g->setRows(1);
    g->setRow(0);
    g->setCol(0);
    grade::disporColunas(*g, colunas, false);
    g->setCol(0);
}

// The mask of the money figures on the order's tabs: two decimals, and a zero before the decimal
// mark for amounts under one, so that an amount of nothing reads as a zero and not as a blank.
const QString MOEDA = QStringLiteral("##,###,##0.00");

// Turns a refusal of CONSISTIR_OCF into its message box. The form decides only the icon and the
// title, the text comes with the refusal. Which control gets the focus afterwards is decided in
// CONSISTE from the refusal's field. A new FormaRecusa needs a case here, or its refusal would be
// shown to nobody.
void mostrarRecusa(const RecusaOcf& r)
{
    switch (r.forma) {
        case FormaRecusa::A:
            mensagem(r.mensagem, INFORMACAO, TITULO_AVISO);
            break;
        case FormaRecusa::B:
            mensagem(r.mensagem, EXCLAMACAO, QStringLiteral("ATENÇÃO"));
            break;
        case FormaRecusa::C:
            mensagem(r.mensagem);
            break;
        case FormaRecusa::D:
            mensagem(r.mensagem, INFORMACAO);
            break;
    }
}

}  // namespace

// The controls are created before the events are connected, because ligarEventos reads the
// pointers that criarControles fills. Loading data is left to Form_Load.
COMPRA_FRMSOLICITACOMPRA_CMER::COMPRA_FRMSOLICITACOMPRA_CMER() : TelaProcesso("COMPRA_FRMSOLICITACOMPRA_CMER")
{
    // the menu's name of the screen: its orders are direct purchases, not purchase requests
    setWindowTitle(QStringLiteral("CMER  COMPRA DIRETA"));
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    criarControles();
    ligarEventos();
}

// Builds parents before children, since each frame's pointer is passed on as the parent of the
// controls inside it. Moving a child's table above its frame's table would hand over a pointer
// that is not set yet. The four numbers of an entry are left, top, width and height.
void COMPRA_FRMSOLICITACOMPRA_CMER::criarControles()
{
    // Hidden labels serve as the screen's variables, their values kept as text. CONSISTE reads the
    // process number from LBLPSE, IDENTIFICAR_FORMULARIO puts the opening context in LBLENTRFORN,
    // and BtExcluir_Click takes its two keys from LBLNCPRA and LBLRMR.
    ocultos(this, {{&LBLPROCESSO, "LBLPROCESSO"},
                   {&LBLFORMULARIO, "LBLFORMULARIO"},
                   {&LBLCFS, "LBLCFS"},
                   {&LBLSELECAO, "LBLSELECAO"},
                   {&LBLPRC, "LBLPRC"},
                   {&LBLENTRFORN, "LBLENTRFORN"},
                   {&LBLPSE, "LBLPSE"},
                   {&LBLREGESTORNO, "LBLREGESTORNO"},
                   {&LBLNCPRA, "LBLNCPRA"},
                   {&LBLRMR, "LBLRMR"}});

    // the process choice, the search option and the number box
    tabela<Moldura>(this, {{&FRAOPCAO, "FRAOPCAO", 120, 60, 7800, 2460, "SELECIONE"}});
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 300, 4500, 315}, {&CMBOPCAO, "CMBOPCAO", 4740, 300, 2940, 315}});
    tabela<Rotulo>(FRAOPCAO, {{&LBLAJUDA, "LBLAJUDA", 120, 720, 7560, 520}});
    LBLAJUDA->setWordWrap(true);
    tabela<Moldura>(FRAOPCAO, {{&FRADADOS, "FRADADOS", 120, 1320, 7560, 1020, "INFORME O NUMERO E TECLE ENTER"}});
    tabela<Rotulo>(FRADADOS, {{&LBLMOSTRAR, "LBLMOSTRAR", 120, 420, 1800, 285, "NR SCPRA"}});
    tabela<CaixaTexto>(FRADADOS, {{&TXTNUMERO, "TXTNUMERO", 2040, 380, 3000, 315}});
    // Ten digits reach 9999999999, which is past a 32-bit integer, so the key read from this box
    // has to stay in a long long as it does in CONSISTE.
    TXTNUMERO->setLimiteDigitacao(10);

    // The grid runs from 2640 to 8415 (2640 + 5775), just above the button row at 8460. It covers
    // part of the area of TABGERAL, so MOSTRAR_OBJETOS hides both first and then shows one of
    // them.
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 2640, 11760, 5775);

    TABGERAL = criar<Abas>("TABGERAL", 120, 60, 11760, 7140);
    // The position in this list is the page number used by pagina, setTabVisible and setTab
    // everywhere else: 1 is the order, 2 the PCFOR, 3 the items, 5 the reversal. A tab inserted in
    // the middle shifts all those numbers.
    TABGERAL->criarAbas({QStringLiteral("Razão Social"), "Ordem de Compra", "PCFOR ", "Produto(s)",
                         QStringLiteral("Manutenção"), "Estorno"});
    // The size of the frame that fills a page. Controls that span the frame use L - 240, which is
    // 11280 and leaves 120 on each side.
    const int L = 11520, A = 6480;

    // 0: the supplier
    tabela<Moldura>(TABGERAL->pagina(0), {{&FRARAZAOSOCIAL, "FRARAZAOSOCIAL", 60, 60, L, A, "FORNECEDOR"}});
    // An entry with nullptr is a fixed caption that no method needs again. The labels with a
    // member are the ones MOSTRAR_DADOS fills, and limparOrdem has to empty them.
    tabela<Rotulo>(FRARAZAOSOCIAL, {{nullptr, "LBLMRAZAOSOCIAL", 120, 360, 1800, 285, "RAZÃO SOCIAL"},
                                    {&LBLRAZAOSOCIAL, "LBLRAZAOSOCIAL", 1980, 360, 9300, 285},
                                    {nullptr, "LBLMCLASSE", 120, 760, 1800, 285, "CLASSE"},
                                    {&LBLCLASSE, "LBLCLASSE", 1980, 760, 4000, 285},
                                    {nullptr, "LBLMENDERECO", 120, 1160, 1800, 285, "ENDEREÇO"},
                                    {&LBLENDERECO, "LBLENDERECO", 1980, 1160, 9300, 285},
                                    {nullptr, "LBLMBAIRRO", 120, 1560, 1800, 285, "BAIRRO"},
                                    {&LBLBAIRRO, "LBLBAIRRO", 1980, 1560, 4000, 285},
                                    {nullptr, "LBLMCIDADE", 6200, 1560, 1000, 285, "CIDADE"},
                                    {&LBLCIDADE, "LBLCIDADE", 7260, 1560, 2800, 285},
                                    {nullptr, "LBLMUF", 10200, 1560, 400, 285, "UF"},
                                    {&LBLUF, "LBLUF", 10660, 1560, 600, 285},
                                    {nullptr, "LBLMCEP", 120, 1960, 1800, 285, "CEP"},
                                    {&LBLCEP, "LBLCEP", 1980, 1960, 1800, 285},
                                    {nullptr, "LBLMTELEFONE", 4000, 1960, 1200, 285, "TELEFONE"},
                                    {&LBLTELEFONE, "LBLTELEFONE", 5260, 1960, 2400, 285},
                                    {nullptr, "LBLMEMAIL", 120, 2360, 1800, 285, "E-MAIL"},
                                    {&LBLEMAIL, "LBLEMAIL", 1980, 2360, 9300, 285},
                                    {nullptr, "LBLMCNPJ", 120, 2760, 1800, 285, "CNPJ/CPF"},
                                    {&LBLCNPJ, "LBLCNPJ", 1980, 2760, 2800, 285},
                                    {nullptr, "LBLMIE", 5000, 2760, 1200, 285, "IE/RG"},
                                    {&LBLIE, "LBLIE", 6260, 2760, 2800, 285}});

    // 1: the financial order, its statistics codes and forecast
    tabela<Moldura>(TABGERAL->pagina(1), {{&FRAOCF, "FRAOCF", 60, 60, L, A, "ORDEM DE COMPRA - OCF"}});
    tabela<Rotulo>(FRAOCF, {{nullptr, "LBLMNROCF", 120, 300, 1400, 285, "NR OCF"},
                            {&LBLNROCF, "LBLNROCF", 1560, 300, 1400, 285},
                            {nullptr, "LBLMORDEMCOMPRA", 3100, 300, 800, 285, "OCF"},
                            {&LBLORDEMCOMPRA, "LBLORDEMCOMPRA", 3960, 300, 3000, 285},
                            {nullptr, "LBLMVALOROC", 7100, 300, 1300, 285, "VALOR OC"},
                            {&LBLVALOROC, "LBLVALOROC", 8460, 300, 1800, 285},
                            {nullptr, "LBLMTIPOPAGAMENTO", 120, 700, 2000, 285, "TIPO PAGAMENTO"},
                            {&LBLTIPOPAGAMENTO, "LBLTIPOPAGAMENTO", 2160, 700, 3000, 285},
                            {nullptr, "LBLMFORMAPAGAMENTO", 5300, 700, 2100, 285, "FORMA PAGAMENTO"},
                            {&LBLFORMAPAGAMENTO, "LBLFORMAPAGAMENTO", 7440, 700, 3900, 285},
                            {nullptr, "LBLMPAGAMENTO", 120, 1100, 2000, 285, "PAGAMENTO"},
                            {&LBLOpfi, "LBLOpfi", 2160, 1100, 700, 285},
                            {&LBLPAGAMENTO, "LBLPAGAMENTO", 2940, 1100, 4000, 285},
                            {&LBLMPRAZOOPFI, "LBLMPRAZOOPFI", 120, 1500, 2400, 285, "PRAZO OPFI -PARCELAS"},
                            {&LBLPRAZOOPFI, "LBLPRAZOOPFI", 2580, 1500, 2400, 285},
                            {&LBLTPAR, "LBLTPAR", 5100, 1500, 700, 285},
                            {nullptr, "LBLMDTVALOC", 120, 1900, 4200, 285, "DATA DE VALIDADE DA ORDEM DE COMPRA"},
                            {&LBLDTVALOC, "LBLDTVALOC", 4380, 1900, 1400, 285},
                            {nullptr, "LBLMPOSICAOFIN", 6000, 1900, 2600, 285, "POSIÇÃO DO FINANCEIRO"},
                            {&LBLPOSICAOFIN, "LBLPOSICAOFIN", 8640, 1900, 2700, 285},
                            {nullptr, "LBLMVLOC", 120, 2300, 8400, 285,
                             "    TOTAL PRODUTO    TOTAL TRANSPORTE  OUTRAS DESPESA  VALOR TOTAL R$"},
                            {&LBLVLOC_PRODUTO, "LBLVLOC_PRODUTO", 120, 2640, 1900, 285},
                            {&LBLVLOC_TRANSPORTE, "LBLVLOC_TRANSPORTE", 2100, 2640, 1900, 285},
                            {&LBLVLOC_OUTROS, "LBLVLOC_OUTROS", 4080, 2640, 1900, 285},
                            {&LBLVLOC_TOTAL, "LBLVLOC_TOTAL", 6060, 2640, 2400, 285}});
    // A child of FRAOCF, so it is shown, hidden and disabled together with the order's frame and
    // needs no handling of its own in MOSTRAR_OBJETOS.
    tabela<Moldura>(FRAOCF, {{&FRAESTATISTICA, "FRAESTATISTICA", 120, 3040, 11280, 1140, "ESTATISTICA"}});
    tabela<Rotulo>(FRAESTATISTICA, {{nullptr, "LBLMGRD", 120, 300, 2000, 285, "GRUPO DESPESA"},
                                    {&LBLGRD, "LBLGRD", 2160, 300, 700, 285},
                                    {&LBLGRUPODESPESA, "LBLGRUPODESPESA", 2940, 300, 2600, 285},
                                    {nullptr, "LBLMGASTO", 5700, 300, 1700, 285, "GASTO"},
                                    {&LBLcGD, "LBLcGD", 7440, 300, 700, 285},
                                    {&LBLGASTO, "LBLGASTO", 8220, 300, 2900, 285},
                                    {nullptr, "LBLMTPD", 120, 700, 2000, 285, "TIPO DESPESA"},
                                    {&LBLTPD, "LBLTPD", 2160, 700, 700, 285},
                                    {&LBLTIPODEDESPESA, "LBLTIPODEDESPESA", 2940, 700, 2600, 285},
                                    {nullptr, "LBLMCENTROCUSTO", 5700, 700, 1700, 285, "CENTRO CUSTO"},
                                    {&LBLcCC, "LBLcCC", 7440, 700, 700, 285},
                                    {&LBLCENTROCUSTO, "LBLCENTROCUSTO", 8220, 700, 2900, 285}});
    // Also inside FRAOCF, which MOSTRAR_OBJETOS disables: the forecast is there to be read, not
    // clicked.
    GRIDPCX = criar<Grade>("GRIDPCX", 120, 4300, 11280, 2040, FRAOCF);

    // 2: the supplier purchase order
    tabela<Moldura>(TABGERAL->pagina(2), {{&FRAPCFOR, "FRAPCFOR", 60, 60, L, A, "PCFOR-PEDIDO AO FORNECEDOR"}});
    tabela<Rotulo>(FRAPCFOR, {{nullptr, "LBLMNRPCFOR", 120, 300, 1400, 285, "NR PCFOR"},
                              {&LBLNRPCFOR, "LBLNRPCFOR", 1560, 300, 1400, 285},
                              {nullptr, "LBLMCRS", 3100, 300, 1500, 285, "FORNECEDOR"},
                              {&LBLCRS, "LBLCRS", 4660, 300, 1400, 285},
                              {nullptr, "LBLMCMZ", 6200, 300, 1000, 285, "MATRIZ"},
                              {&LBLCMZ, "LBLCMZ", 7260, 300, 1400, 285},
                              {nullptr, "LBLMTIPOCOMPRA", 120, 700, 2000, 285, "TIPO DE COMPRA"},
                              {&LBLTIPOCOMPRA, "LBLTIPOCOMPRA", 2160, 700, 5000, 285},
                              {nullptr, "LBLMTIPOESTOQUE", 120, 1100, 2000, 285, "TIPO DE ESTOQUE"},
                              {&LBLTE, "LBLTE", 2160, 1100, 700, 285},
                              {&LBLTIPODEESTOQUE, "LBLTIPODEESTOQUE", 2940, 1100, 4200, 285},
                              {nullptr, "LBLMEMITIDOPOR", 120, 1500, 2000, 285, "EMITIDO POR"},
                              {&LBLPCFOR_EMITOPOR, "LBLPCFOR_EMITOPOR", 2160, 1500, 5000, 285},
                              {nullptr, "LBLMCF_PCFOR", 7300, 1500, 1500, 285, "COMPRADOR"},
                              {&LBLCF_PCFOR, "LBLCF_PCFOR", 8860, 1500, 2400, 285}});
    tabela<Moldura>(FRAPCFOR, {{&FRAPEDIDO, "FRAPEDIDO", 120, 1960, 11280, 4340, "PEDIDO DO FORNECEDOR"}});
    tabela<Rotulo>(FRAPEDIDO, {{nullptr, "LBLMVENDEDOR", 120, 360, 2200, 285, "VENDEDOR"},
                               {&LBLVENDEDOR, "LBLVENDEDOR", 2360, 360, 5000, 285},
                               {nullptr, "LBLMPEDIDOFORN", 120, 760, 2200, 285, "PEDIDO FORNECEDOR"},
                               {&LBLPEDIDOFORN, "LBLPEDIDOFORN", 2360, 760, 2800, 285},
                               {nullptr, "LBLMDTPEDFORN", 5400, 760, 1600, 285, "DATA PEDIDO"},
                               {&LBLDTPEDFORN, "LBLDTPEDFORN", 7060, 760, 1400, 285},
                               {nullptr, "LBLMPRAZO", 120, 1160, 2200, 285, "PRAZO DE ENTREGA"},
                               {&LBLPRAZO, "LBLPRAZO", 2360, 1160, 2800, 285},
                               {nullptr, "LBLMDTPRAZO", 5400, 1160, 1600, 285, "DATA ENTREGA"},
                               {&LBLDTPRAZO, "LBLDTPRAZO", 7060, 1160, 1400, 285},
                               {nullptr, "LBLMPRAZOVAL", 120, 1560, 2200, 285, "PRAZO DE VALIDADE"},
                               {&LBLPRAZOVAL, "LBLPRAZOVAL", 2360, 1560, 2800, 285},
                               {nullptr, "LBLMDATAVALIDADE", 5400, 1560, 1600, 285, "DATA VALIDADE"},
                               {&LBLDATAVALIDADE, "LBLDATAVALIDADE", 7060, 1560, 1400, 285},
                               {nullptr, "LBLMOBSERVACAO", 120, 1960, 2200, 285, "OBSERVAÇÃO"},
                               {&LBLOBSERVACAO, "LBLOBSERVACAO", 120, 2300, 11040, 1860}});
    // The observation can run over several lines, so it wraps and starts at the top left of its
    // box.
    LBLOBSERVACAO->setWordWrap(true);
    LBLOBSERVACAO->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // 3: the items
    tabela<Moldura>(TABGERAL->pagina(3), {{&FRAPRODUTOS, "FRAPRODUTOS", 60, 60, L, A, "PRODUTOS"}});
    // The item grid sits in FRAPRODUTOS, the one order frame that MOSTRAR_OBJETOS enables again in
    // the state ALTERAR.
    GRIDRELDADOS = criar<Grade>("GRIDRELDADOS", 120, 300, L - 240, 5580, FRAPRODUTOS);
    tabela<Rotulo>(FRAPRODUTOS, {{nullptr, "LBLMTOTALITEMS", 120, 6000, 1200, 285, "ITEMS.:"},
                                 {&LBLTOTALITEMS, "LBLTOTALITEMS", 1380, 6000, 1200, 285},
                                 {nullptr, "LBLMTOTALSUBITEMS", 2800, 6000, 1400, 285, "SUBITEMS .:"},
                                 {&LBLTOTALSUBITEMS, "LBLTOTALSUBITEMS", 4260, 6000, 1400, 285}});

    // 4: the supplier search (never offered)
    tabela<Moldura>(TABGERAL->pagina(4), {{&FRAMANUTENCAO, "FRAMANUTENCAO", 60, 60, L, A, "ALTERAR O FORNECEDOR"}});
    tabela<Rotulo>(FRAMANUTENCAO, {{nullptr, "LBLMTIPORAZAO", 120, 340, 2000, 285, "TIPO DE RAZÃO"}});
    // CONSISTE hands this combo's text to the check as TIPO_RAZAO in every state but SEL, even
    // though its page stays hidden.
    tabela<Combo>(FRAMANUTENCAO, {{&CMBTIPORAZAO, "CMBTIPORAZAO", 2160, 300, 3000, 315}});
    CMBTIPORAZAO->setEditable(false);
    GRIDRAZAO = criar<Grade>("GRIDRAZAO", 120, 780, L - 240, 5520, FRAMANUTENCAO);

    // 5: the reversal entry
    tabela<Moldura>(TABGERAL->pagina(5), {{&FRAESTORNAR, "FRAESTORNAR", 60, 60, L, A, "ESTORNO DA ORDEM DE COMPRA"}});
    tabela<Rotulo>(FRAESTORNAR, {{nullptr, "LBLMJUSTIFICATIVA", 120, 340, 2400, 285, "MOTIVO DO ESTORNO"},
                                 {&LBLCES, "LBLCES", 7760, 340, 900, 285},
                                 {nullptr, "LBLMTXTJUSTIFICATIVA", 120, 760, 3000, 285, "JUSTIFICATIVA"},
                                 {&LBLMSGESTORNO, "LBLMSGESTORNO", 120, 3660, L - 240, 600,
                                  "ATENÇÃO: CONFIRA O NUMERO DA ORDEM DE COMPRA, O MOTIVO E A JUSTIFICATIVA ANTES DE "
                                  "ESTORNAR"}});
    LBLMSGESTORNO->setWordWrap(true);
    tabela<Combo>(FRAESTORNAR, {{&CMBJUSTIFICATIVA, "CMBJUSTIFICATIVA", 2580, 300, 5000, 315}});
    CMBJUSTIFICATIVA->setEditable(false);
    tabela<CaixaTextoMultilinha>(FRAESTORNAR, {{&TXTJUSTIFICATIVA, "TXTJUSTIFICATIVA", 120, 1100, L - 240, 2400}});
    TXTJUSTIFICATIVA->setLimiteDigitacao(255);
    // The tick is what brings the reversal button into view, through CHKESTORNO_Click. No state
    // shows BTESTORNAR by itself.
    tabela<Marcador>(FRAESTORNAR, {{&CHKESTORNO, "CHKESTORNO", 120, 4400, 6000, 315,
                                    "LI AS INFORMAÇOES E TENHO CERTEZA DO ESTORNO"}});

    // the status of the order shown
    tabela<Moldura>(this, {{&FRASTATUS_MERIDANO, "FRASTATUS_MERIDANO", 120, 7260, 11760, 660, ""}});
    tabela<Rotulo>(FRASTATUS_MERIDANO,
                   {{nullptr, "LBLMSTATUS_MERIDANO", 120, 250, 3600, 285, "SPS-STATUS DO PROCESSO MERIDANO"},
                    {&LBLSTATUS_MERIDANO, "LBLSTATUS_MERIDANO", 3780, 250, 7800, 285}});
    LBLSPS_NEW = criarOculto<Rotulo>(QStringLiteral("LBLSPS_NEW"), FRASTATUS_MERIDANO);
    // under the order, over the row of buttons no state offers
    tabela<Rotulo>(this, {{&LBLAJUDA_ORDEM, "LBLAJUDA_ORDEM", 120, 7980, 11760, 420}});
    LBLAJUDA_ORDEM->setWordWrap(true);
    CALEND = criarOculto<Calendario>(QStringLiteral("CALEND"));

    // the buttons the states offer, and below them those no state offers
    tabela<Botao>(this, {{&BTAJUDA, "BTAJUDA", 120, 8460, 1400, 420, "A&JUDA"},
                         {&BTCANCELAR, "BTCANCELAR", 1580, 8460, 1400, 420, "&Cancelar"},
                         {&BTSAIR, "BTSAIR", 3040, 8460, 1400, 420, "&Sair"},
                         {&BtAlterar, "BtAlterar", 4500, 8460, 1400, 420, "ALTERAR"},
                         {&BtSalvar, "BtSalvar", 5960, 8460, 1400, 420, "&Salvar"},
                         {&BTPECA, "BTPECA", 7420, 8460, 1400, 420, "&Estoque"},
                         {&BTREIMPRIMIR, "BTREIMPRIMIR", 8880, 8460, 1400, 420, "Reimprimir"},
                         {&BTESTORNAR, "BTESTORNAR", 10340, 8460, 1400, 420, "Estornar"},
                         {&BtConcluir, "BtConcluir", 120, 7980, 1250, 420, "Concluir "},
                         {&BTINCLUIR, "BTINCLUIR", 1430, 7980, 1250, 420, "&Incluir"},
                         {&BtExcluir, "BtExcluir", 2740, 7980, 1250, 420, "EXCLUIR"},
                         {&BTLIBERAR, "BTLIBERAR", 4050, 7980, 1250, 420, "&Liberar"},
                         {&BTENCERRARPEDIDO, "BTENCERRARPEDIDO", 5360, 7980, 1250, 420, "&Encerrar Pedido"},
                         {&BtAbortar, "BtAbortar", 6670, 7980, 1250, 420, "ABORTAR"},
                         {&BTVOLTAR, "BTVOLTAR", 7980, 7980, 1250, 420, "&Voltar"},
                         {&BTCARREGARRAZAO, "BTCARREGARRAZAO", 9290, 7980, 1250, 420, "Selecionar Razão"},
                         {&BtVer, "BtVer", 10600, 7980, 1250, 420}});
    // The texts are kept as narrow strings that hold accented letters, so the loop below has to
    // decode them with fromUtf8. Reading them as Latin-1 would garble words such as OPERAÇÃO.
    const std::pair<Botao*, const char*> dicas[] = {
        {BTAJUDA, "FORNECE TODAS AS INFORMAÇOES NECESSARIA PARA ENTENDER O SISTEMA "},
        {BTCANCELAR, "CANCELA TODA A OPERAÇÃO EM ANDAMENTO"},
        {BtAlterar, "ALTERA UM ITEM DO PEDIDO"},
        {BTREIMPRIMIR, "REIMPRIMI O DOCUMENTO SELECIONADO"},
        {BTESTORNAR, "ESTORNA O DOCUMENTO SELECIONADO"},
        {BtConcluir, "CONCLUI A ETAPA EM ANDAMENTO"},
        {BTINCLUIR, "INCLUI UM ITEM NO PEDIDO"},
        {BtExcluir, "EXCLUI UM ITEM DO PEDIDO"},
        {BTLIBERAR, "PERMITE LIBERAR O PEDIDO SELECIONADO"},
        {BTENCERRARPEDIDO, "HABILITA VOCE A ENCERRAR O PEDIDO"},
        {BtAbortar, "PERMITI ABORTAR O PROCESSO"},
        {BTCARREGARRAZAO, "SELECIONA  A RAZAO ,E DA INICIO AO PROCESSO "}};
    for (const auto& [botao, dica] : dicas) botao->setToolTip(QString::fromUtf8(dica));

    // With editing off, the text of both combos can only come from their lists or from code.
    // CONSISTE and GRIDDADOS_Click depend on this, because they compare the text letter by letter.
    for (Combo* c : {CMBSEL, CMBOPCAO}) c->setEditable(false);
}

// Connects each control to its handler and needs the controls to exist. Buttons that no state
// shows are connected as well, so a button made visible later in MOSTRAR_BOTOES already works if
// it is listed here.
void COMPRA_FRMSOLICITACOMPRA_CMER::ligarEventos()
{
    using Tela = COMPRA_FRMSOLICITACOMPRA_CMER;
    processo::ligar(this, &Eventos::Click,
                    {{CMBSEL, &Tela::CMBSEL_Click},
                     {CMBOPCAO, &Tela::CMBOPCAO_Click},
                     {GRIDDADOS, &Tela::GRIDDADOS_Click},
                     {CMBJUSTIFICATIVA, &Tela::CMBJUSTIFICATIVA_Click},
                     {CHKESTORNO, &Tela::CHKESTORNO_Click},
                     {BTAJUDA, &Tela::BTAJUDA_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click},
                     {BTSAIR, &Tela::BtSair_Click},
                     {BtAlterar, &Tela::BtAlterar_Click},
                     {BtSalvar, &Tela::BtSalvar_Click},
                     {BTINCLUIR, &Tela::BtIncluir_Click},
                     {BtConcluir, &Tela::BtConcluir_Click},
                     {BTENCERRARPEDIDO, &Tela::BTENCERRARPEDIDO_Click},
                     {BtExcluir, &Tela::BtExcluir_Click},
                     {BtAbortar, &Tela::BtAbortar_Click},
                     {BTVOLTAR, &Tela::BTVOLTAR_Click},
                     {BTESTORNAR, &Tela::BTESTORNAR_Click},
                     {BTREIMPRIMIR, &Tela::BTREIMPRIMIR_Click}});
    // Key handlers get the key by reference: leaving it alone lets the character through, setting
    // it to 0 drops it.
    processo::ligarTeclas(
        this, {{TXTNUMERO, &Tela::TXTNUMERO_KeyPress}, {CMBJUSTIFICATIVA, &Tela::CMBJUSTIFICATIVA_KeyPress}});
}

// ---------------------------------------------------------------------------------------------
// frame

void COMPRA_FRMSOLICITACOMPRA_CMER::Form_Load()
{
    trap("P-0387-00000", "Form_Load", [this] {
        move(0, 0);
        LBLFORMULARIO->setText(QStringLiteral("CMER_COMPRA_DIRETA"));
        // Keeps the context the screen was opened with, before the first state is entered.
        // IDENTIFICAR_FORMULARIO uses this copy and not G_CONTEXTO, a global that may change while
        // the screen is open.
        G_CONTEXTO_RECEBIDO = G_CONTEXTO;
        irPara("INICIAR");
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::Form_KeyPress(int& KeyAscii)
{
    // The key is changed in place, so what the user types goes on in upper case.
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

void COMPRA_FRMSOLICITACOMPRA_CMER::INICIAR_TELA()
{
    trap("P-0387-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::IDENTIFICAR_FORMULARIO()
{
    trap("P-0387-00001", "IDENTIFICAR_FORMULARIO", [this] {
        identificarFormulario(CFS_COMPRA_DIRETA.valor());
        // Has to come before the combo is loaded: the next call receives LBLENTRFORN as the filter
        // for the processes offered in CMBSEL, and an unset label would filter by the wrong
        // context.
        LBLENTRFORN->setText(G_CONTEXTO_RECEBIDO);
        services::CARREGAR_COMBO_DOC_FILTRO_CMER(*CMBSEL, "meridano_doc_pse_processo", "SEL", *LBLENTRFORN, "PRC",
                                                 *LBLPRC);
    });
}

// Has to be kept in step with the table of fields in MOSTRAR_DADOS. That method writes none of
// those labels when it finds no order, so a label missing from this list would go on showing the
// previous order's value. LBLPOSICAOFIN is not needed here because CARREGAR_GRIDFIN_OCF_PREVISAO
// rewrites it on each run, with or without instalments.
void COMPRA_FRMSOLICITACOMPRA_CMER::limparOrdem()
{
    // a new search never shows what the order shown before left in a label
    for (Rotulo* r : {LBLNROCF,
                      LBLORDEMCOMPRA,
                      LBLRAZAOSOCIAL,
                      LBLENDERECO,
                      LBLBAIRRO,
                      LBLCIDADE,
                      LBLUF,
                      LBLCEP,
                      LBLTELEFONE,
                      LBLEMAIL,
                      LBLCNPJ,
                      LBLIE,
                      LBLCRS,
                      LBLCMZ,
                      LBLCLASSE,
                      LBLGRD,
                      LBLGRUPODESPESA,
                      LBLcGD,
                      LBLGASTO,
                      LBLTPD,
                      LBLTIPODEDESPESA,
                      LBLcCC,
                      LBLCENTROCUSTO,
                      LBLPRAZOVAL,
                      LBLDATAVALIDADE,
                      LBLVALOROC,
                      LBLTIPOPAGAMENTO,
                      LBLFORMAPAGAMENTO,
                      LBLOpfi,
                      LBLPAGAMENTO,
                      LBLTPAR,
                      LBLPRAZOOPFI,
                      LBLNRPCFOR,
                      LBLTIPOCOMPRA,
                      LBLTE,
                      LBLTIPODEESTOQUE,
                      LBLVENDEDOR,
                      LBLPEDIDOFORN,
                      LBLDTPEDFORN,
                      LBLPRAZO,
                      LBLDTPRAZO,
                      LBLOBSERVACAO,
                      LBLPCFOR_EMITOPOR,
                      LBLCF_PCFOR,
                      LBLDTVALOC,
                      LBLVLOC_PRODUTO,
                      LBLVLOC_TRANSPORTE,
                      LBLVLOC_OUTROS,
                      LBLVLOC_TOTAL,
                      LBLSTATUS_MERIDANO,
                      LBLTOTALITEMS,
                      LBLTOTALSUBITEMS,
                      LBLCES})
        r->setText(QString());
    CMBJUSTIFICATIVA->setTextValue(QString());
    TXTJUSTIFICATIVA->setText(QString());
    // The tick belongs to one order only. If it were kept, the user's statement of being certain
    // about the last reversal would stand for the next order as well.
    CHKESTORNO->setValue(0);
}

void COMPRA_FRMSOLICITACOMPRA_CMER::LIMPAR_CAMPOS()
{
    trap("P-0387-00003", "LIMPAR_CAMPOS", [this] {
        // Leaves the search option blank, a case CMBOPCAO_Click ignores. CARREGAR_COMBO chooses an
        // option again for the state INFORMAR.
        CMBOPCAO->setTextValue(QString());
        limparOrdem();
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::CARREGAR_COMBO()
{
    trap("P-0387-00004", "CARREGAR_COMBO", [this] {
        // Each list is loaded only for the state that uses it: the kinds of number while the user
        // searches, the reversal reasons once an order is shown. Other states leave both combos as
        // they are.
        if (emAcao("INFORMAR")) {
            // the two numbers the check can turn into an order
            CMBOPCAO->Clear();
            // These two texts are keys as well as captions: CONSISTE compares with them to tell
            // which kind of number was typed, and GRIDDADOS_Click sets one of them. A new wording
            // has to be made in all three places.
            CMBOPCAO->AddItem(QStringLiteral("NR OCF"));
            CMBOPCAO->AddItem(QStringLiteral("NR PCFOR"));
            // A preset option lets the user type an order number at once, and gives CMBOPCAO_Click
            // a text to work with when MOSTRAR_OBJETOS calls it.
            CMBOPCAO->setTextValue(QStringLiteral("NR OCF"));
        } else if (emAcao("SEL")) {
            // Lists the STATUS texts of ZTR_ESTORNO. CMBJUSTIFICATIVA_Click later searches the
            // same table and column to turn the chosen text into its code, so the two calls have
            // to name the same ones.
            services::CARREGAR_COMBO_TABELA(*CMBJUSTIFICATIVA, "ZTR_ESTORNO", "STATUS");
        }
    });
}

// Starts from nothing but the help button and adds what the state, and in SEL and ALTERAR also the
// process, allows. A state without a branch here leaves the user with help alone, so a new state
// needs an entry that at least offers a way out.
void COMPRA_FRMSOLICITACOMPRA_CMER::MOSTRAR_BOTOES()
{
    trap("P-0387-00005", "MOSTRAR_BOTOES", [this] {
        BTAJUDA->show();
        for (Botao* b : {BtAlterar, BTCANCELAR, BtConcluir, BTENCERRARPEDIDO, BtVer, BtExcluir, BTINCLUIR, BTLIBERAR,
                         BTSAIR, BtAbortar, BTVOLTAR, BtSalvar, BTPECA, BTCARREGARRAZAO, BTREIMPRIMIR, BTESTORNAR})
            b->hide();
        const QString a = acao();
        std::vector<Botao*> mostrar;
        if (a == QLatin1String("INICIAR")) mostrar = {BTSAIR};
        else if (a == QLatin1String("INFORMAR")) mostrar = {BTCANCELAR, BTSAIR};
        else if (a == QLatin1String("SEL")) {
            // BTESTORNAR is left out on purpose of this list: in a reversal it appears only when
            // CHKESTORNO is ticked. For PSE_REIMPRIMIR_OCF the result is exit, cancel and reprint.
            // For a process that neither reprints nor alters, only the first two remain.
            mostrar = {BTSAIR, BTCANCELAR};
            if (noProcesso(PSE_REIMPRIMIR_OCF)) mostrar.push_back(BTREIMPRIMIR);
            else if (noProcesso(PSE_ALTERAR_ITENS_OCF) || noProcesso(PSE_ALTERAR_OCF)) mostrar.push_back(BtAlterar);
        } else if (a == QLatin1String("ALTERAR")) {
            // There is no cancel button here: from ALTERAR the user either saves, which runs the
            // check, or leaves the screen.
            mostrar = {BtSalvar, BTSAIR};
            if (noProcesso(PSE_ALTERAR_ITENS_OCF)) mostrar.push_back(BTPECA);
        } else if (a == QLatin1String("INCLUIR") || a == QLatin1String("CONCLUIR")) {
            // the way back and out of the state a passed check leads to
            mostrar = {BTCANCELAR, BTSAIR};
        }
        for (Botao* b : mostrar) b->show();
    });
}

// Hides everything first and then shows the parts of the current state, so no branch has to know
// which state came before. A widget added to one branch also has to go in the list of hidden ones,
// or it will stay visible in the states that follow.
void COMPRA_FRMSOLICITACOMPRA_CMER::MOSTRAR_OBJETOS()
{
    trap("P-0387-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, FRADADOS, TABGERAL, GRIDDADOS,
                                                          FRASTATUS_MERIDANO, LBLAJUDA_ORDEM})
            w->hide();
        // Page 0 stays available in every state, the others are closed here and opened again one
        // by one below.
        TABGERAL->setTabVisible(0, true);
        for (int i = 1; i <= 5; ++i) TABGERAL->setTabVisible(i, false);
        const QString a = acao();
        if (a == QLatin1String("INICIAR")) {
            FRAOPCAO->show();
            FRAOPCAO->setEnabled(true);
            LBLAJUDA->setText(QStringLiteral("SELECIONE A OPÇÃO DESEJADA E SIGLA AS INSTRUÇOES DA TELA DE AJUDA"));
            GRIDDADOS->show();
            // The grid's height depends on the state: here it ends at 2640 + 5775 = 8415, while in
            // INFORMAR it ends at 2640 + 5655 = 8295. Both branches set height and top, since
            // either may follow the other.
            setHeight(*GRIDDADOS, 5775);
            setTop(*GRIDDADOS, 2640);
            // The list is read when the screen returns to its first state. INFORMAR shows the same
            // grid without reading it again, so its rows and the entries in fluxo_ still match
            // there.
            CARREGAR_GRIDFLUXO_TRABALHO();
        } else if (a == QLatin1String("INFORMAR")) {
            FRAOPCAO->show();
            CMBSEL->show();
            CMBOPCAO->show();
            FRADADOS->show();
            FRADADOS->setEnabled(true);
            GRIDDADOS->show();
            setHeight(*GRIDDADOS, 5655);
            setTop(*GRIDDADOS, 2640);
            // Called directly to set the caption, empty the number box and give it the focus. It
            // comes after the frame is shown and enabled, because in Qt a control inside a
            // disabled frame cannot take the focus.
            CMBOPCAO_Click();
        } else if (a == QLatin1String("SEL") || a == QLatin1String("ALTERAR") || a == QLatin1String("INCLUIR")) {
            // a passed save keeps the order in sight, read only
            TABGERAL->show();
            for (int i = 1; i <= 3; ++i) TABGERAL->setTabVisible(i, true);
            FRARAZAOSOCIAL->show();
            for (Moldura* f : {FRAOCF, FRAPCFOR, FRAPRODUTOS}) {
                f->show();
                // Disabling a frame in Qt also disables all that is inside it, so the labels and
                // grids of the three pages become read only with this one call.
                f->setEnabled(false);
            }
            LBLAJUDA_ORDEM->show();
            LBLAJUDA_ORDEM->setText(ajudaDaOrdem(a));
            if (a == QLatin1String("ALTERAR")) {
                // Only the items open up in ALTERAR. The order and the PCFOR stay disabled from
                // the loop above, so this line has to come after it.
                FRAPRODUTOS->setEnabled(true);
            } else if (a == QLatin1String("SEL")) {
                FRASTATUS_MERIDANO->show();
                // The reversal page needs both the state SEL and the reversal process. Once the
                // screen goes on to another state, the loop at the top closes the page again.
                if (noProcesso(PSE_ESTORNAR_OCF)) {
                    TABGERAL->setTabVisible(5, true);
                    FRAESTORNAR->show();
                    FRAESTORNAR->setEnabled(true);
                }
            }
            // The order's own page comes to the front each time. The page is made visible earlier
            // in this branch, before it is selected.
            TABGERAL->setTab(1);
        }
    });
}

// Picks the help line by state first and by process second, so the order of the tests matters. In
// ALTERAR and INCLUIR the text is the same for each process. For SEL the process decides, and one
// without its own line, neither reprint, change nor reversal, falls through to the general text at
// the end.
QString COMPRA_FRMSOLICITACOMPRA_CMER::ajudaDaOrdem(const QString& a) const
{
    if (a == QLatin1String("ALTERAR"))
        return QStringLiteral("CONFIRA OS DADOS DA ORDEM DE COMPRA E TECLE SALVAR PARA CONFERI-LOS - ESTA TELA NÃO "
                              "GRAVA A ORDEM DE COMPRA");
    if (a == QLatin1String("INCLUIR"))
        return QStringLiteral("ORDEM DE COMPRA CONFERIDA, NADA FOI GRAVADO - TECLE CANCELAR PARA UMA NOVA PESQUISA OU "
                              "SAIR PARA FECHAR A TELA");
    if (noProcesso(PSE_REIMPRIMIR_OCF))
        return QStringLiteral("TECLE REIMPRIMIR PARA REIMPRIMIR A ORDEM DE COMPRA OU CANCELAR PARA UMA NOVA PESQUISA");
    if (noProcesso(PSE_ALTERAR_ITENS_OCF) || noProcesso(PSE_ALTERAR_OCF))
        return QStringLiteral("TECLE ALTERAR PARA ABRIR OS ITENS DA ORDEM DE COMPRA OU CANCELAR PARA UMA NOVA PESQUISA");
    if (noProcesso(PSE_ESTORNAR_OCF))
        return QStringLiteral("NA ABA ESTORNAR INFORME O MOTIVO E A JUSTIFICATIVA, MARQUE A CONFIRMAÇÃO E TECLE "
                              "ESTORNAR");
    return QStringLiteral("TECLE CANCELAR PARA UMA NOVA PESQUISA OU SAIR PARA FECHAR A TELA");
}

void COMPRA_FRMSOLICITACOMPRA_CMER::ATUALIZAR_STATUS_MERIDANO()
{
    // this screen computes no next status
    trap("P-0387-00008", "ATUALIZAR_STATUS_MERIDANO", [] {});
}

void COMPRA_FRMSOLICITACOMPRA_CMER::CMBSEL_Click()
{
    trap("P-0387-00009", "CMBSEL_Click", [this] { escolherProcesso({}, "INFORMAR"); });
}

// ---------------------------------------------------------------------------------------------
// the check

void COMPRA_FRMSOLICITACOMPRA_CMER::CONSISTE()
{
    // Checks what the current state requires and leaves the result in G_VER: empty when it passed,
    // "VER" when it was refused. The state SEL resolves the typed number into an order key and
    // asks the order gate. All other states collect the fields and leave the rules to
    // CONSISTIR_OCF.
    trap("P-0387-00007", "CONSISTE", [this] {
        // A refusal from an earlier call would otherwise still be there, and a check that passes
        // would look refused, because the passing paths do not touch G_VER again.
        G_VER.clear();
        const QString a = acao();
        if (a == QLatin1String("SEL")) {
            const QString opcao = CMBOPCAO->text();
            if (opcao == QLatin1String("NR PCFOR")) {
                std::optional<long long> ocf;
                // An unreadable number and a PCFOR without an order both leave ocf empty, so both
                // end in the same message below.
                if (const auto pcfor = services::portoes::NUMERO_DIGITADO(TXTNUMERO->text()))
                    ocf = BUSCAR_OCF_POR_PCFOR(*pcfor);
                if (!ocf) {
                    LBLNRPCFOR->setText(QString());
                    mensagem(QStringLiteral("NUMERO DE PEDIDO DE COMPRA PCFOR NÃO FOI LOCALIZADO,POR FAVOR VERIFIQUE O "
                                            "NUMERO DIGITADO"),
                             INFORMACAO);
                    G_VER = QStringLiteral("VER");
                    return;
                }
                // The search goes on with the order's key and not with the PCFOR number. If 500 is
                // typed and PCFOR 500 belongs to order 812, LBLNROCF becomes 812, and both the
                // gate below and MOSTRAR_DADOS work with 812.
                LBLNROCF->setText(QString::number(*ocf));
            } else if (opcao == QLatin1String("NR OCF")) {
                LBLNROCF->setText(TXTNUMERO->text());
            }
            // a number that is no order key finds no order: the gate says so
            const long long ocf = services::portoes::NUMERO_DIGITADO(LBLNROCF->text()).value_or(0);
            // The gate gets the process along with the order, so the same order number can be
            // judged differently from one process to another. A label that holds no number counts
            // as process 0.
            const long long pse = regras::inteiro(LBLPSE->text()).value_or(0);
            if (!services::VERIFICAR_ORDEM_COMPRA_FORNECEDOR(ocf, pse)) G_VER = QStringLiteral("VER");
            // SEL ends here: at this point there is only a number to check, and the fields
            // collected below belong to an order already on the screen.
            return;
        }
        // The fields are passed on as the text shown, blanks included. Which of them count is
        // decided in CONSISTIR_OCF from the state a, so the callers' choice of state, such as
        // ALTERAR, ENCERRAR or CONCLUIR, selects the rules.
        EntradasOcf e;
        e.MOTIVO = CMBJUSTIFICATIVA->text();
        e.CES = LBLCES->text();
        e.JUSTIFICATIVA = TXTJUSTIFICATIVA->text();
        e.TIPO_RAZAO = CMBTIPORAZAO->text();
        e.VENDEDOR = LBLVENDEDOR->text();
        e.TIPO_COMPRA = LBLTIPOCOMPRA->text();
        e.PRAZO_ENTREGA = LBLPRAZO->text();
        e.PRAZO_VALIDADE = LBLPRAZOVAL->text();
        e.DATA_VALIDADE = LBLDATAVALIDADE->text();
        e.TIPO_PAGAMENTO = LBLTIPOPAGAMENTO->text();
        e.FORMA_PAGAMENTO = LBLFORMAPAGAMENTO->text();
        e.PAGAMENTO = LBLPAGAMENTO->text();
        // At most one refusal comes back, so the user corrects one field at a time and runs the
        // check again.
        const auto recusa = CONSISTIR_OCF(a, e);
        if (!recusa) return;
        mostrarRecusa(*recusa);
        // Set before the focus is moved, so each field counts as refused, including those that
        // only reach the default case and get no focus.
        G_VER = QStringLiteral("VER");
        switch (recusa->campo) {
            case CampoOcf::MOTIVO:
                // no reason chosen: the list first in the tab order; a reason without its code: the focus
                if (CMBJUSTIFICATIVA->text().isEmpty()) setTabIndex(CMBJUSTIFICATIVA, 0);
                else SetFocus(CMBJUSTIFICATIVA);
                break;
            case CampoOcf::JUSTIFICATIVA:
                SetFocus(TXTJUSTIFICATIVA);
                break;
            case CampoOcf::VENDEDOR:
            case CampoOcf::PRAZO_ENTREGA:
            case CampoOcf::DATA_VALIDADE:
            case CampoOcf::TIPO_COMPRA:
                // the supplier order's data are shown on its tab
                if (TABGERAL->TabVisible(2)) TABGERAL->setTab(2);
                break;
            default:
                break;
        }
    });
}

// ---------------------------------------------------------------------------------------------
// the order

void COMPRA_FRMSOLICITACOMPRA_CMER::MOSTRAR_DADOS()
{
    // Loads the order named in LBLNROCF into the labels, then its items and forecast. An empty
    // label asks for an order without a key, while a text that is no number searches for nothing
    // and counts as not found.
    trap("P-0387-00012", "MOSTRAR_DADOS", [this] {
        std::optional<OrdemCompra> o;
        if (LBLNROCF->text().isEmpty()) o = BUSCAR_ORDEM_COMPRA(std::nullopt);
        else if (const auto numero = services::portoes::NUMERO_DIGITADO(LBLNROCF->text()))
            o = BUSCAR_ORDEM_COMPRA(*numero);
        if (o) {
            // The table holds pointers into o and copies no text, so o has to stay alive and
            // unchanged until the loop has run. A field added here also belongs in limparOrdem.
            const std::pair<Rotulo*, const QString*> campos[] = {
                {LBLNROCF, &o->NR_OCF},
                {LBLORDEMCOMPRA, &o->OCF},
                {LBLRAZAOSOCIAL, &o->RAZAO_SOCIAL},
                {LBLCRS, &o->CRS},
                {LBLCMZ, &o->CMZ},
                {LBLCLASSE, &o->CLASSE},
                {LBLGRD, &o->GRD},
                {LBLGRUPODESPESA, &o->GRUPO_DESPESA},
                {LBLcGD, &o->cGD},
                {LBLGASTO, &o->NOME_GASTO},
                {LBLTPD, &o->TPD},
                {LBLTIPODEDESPESA, &o->NOME_DESPCOD},
                {LBLcCC, &o->CCC},
                {LBLCENTROCUSTO, &o->CENTRO_CUSTO},
                // the supplier order's validity, beside its delivery below
                {LBLPRAZOVAL, &o->PRAZO_VAL},
                {LBLDATAVALIDADE, &o->DT_VAL},
                {LBLVALOROC, &o->vOCF},
                {LBLTIPOPAGAMENTO, &o->TIPO_OPFI},
                {LBLFORMAPAGAMENTO, &o->FORMA_OPFI},
                {LBLOpfi, &o->OPFI},
                {LBLPAGAMENTO, &o->OPERACAO_FINANCEIRA},
                {LBLTPAR, &o->TPAR},
                {LBLPRAZOOPFI, &o->PRAZO_OPFI},
                {LBLNRPCFOR, &o->NR_PCFOR},
                {LBLTIPOCOMPRA, &o->TIPO_CPRA},
                {LBLTE, &o->TE},
                {LBLTIPODEESTOQUE, &o->NOME_ESTOQUE},
                {LBLVENDEDOR, &o->NOME_VENDEDORFOR},
                {LBLPEDIDOFORN, &o->PEDIDO_FOR},
                {LBLDTPEDFORN, &o->DT_PEDFOR},
                {LBLPRAZO, &o->PRAZO_ENTREGA},
                {LBLDTPRAZO, &o->DT_PRZ},
                {LBLOBSERVACAO, &o->OBSERVACAO},
                {LBLPCFOR_EMITOPOR, &o->EMITIDO_POR},
                {LBLCF_PCFOR, &o->COMPRADOR},
                {LBLDTVALOC, &o->DT_VALOC},
                {LBLSTATUS_MERIDANO, &o->STATUS},
                {LBLENDERECO, &o->ENDERECO},
                {LBLBAIRRO, &o->BAIRRO},
                {LBLCIDADE, &o->CIDADE},
                {LBLUF, &o->UF},
                {LBLCEP, &o->CEP},
                {LBLTELEFONE, &o->TELEFONE},
                {LBLEMAIL, &o->EMAIL},
                {LBLCNPJ, &o->CNPJ_CPF},
                {LBLIE, &o->IE_RG},
            };
            for (const auto& [rotulo, valor] : campos) rotulo->setText(*valor);
            // The same amount as in LBLVALOROC, repeated as the last figure of the value split
            // whose other parts CARREGAR_GRIDRELDADOS works out.
            LBLVLOC_TOTAL->setText(o->vOCF);
            // The term and the number of instalments mean something only for an order paid in
            // parts, so caption and values are shown or hidden together.
            for (QWidget* w : std::initializer_list<QWidget*>{LBLMPRAZOOPFI, LBLPRAZOOPFI, LBLTPAR})
                w->setVisible(o->PARCELADO);
        }
        // Both loaders take their input from the labels written above: the items need LBLNRPCFOR
        // and LBLVALOROC, the forecast needs LBLNROCF. They run even when no order was found, so
        // the grids do not keep the rows of the one before.
        CARREGAR_GRIDRELDADOS();
        CARREGAR_GRIDFIN_OCF_PREVISAO();
    });
}

// ---------------------------------------------------------------------------------------------
// grids

void COMPRA_FRMSOLICITACOMPRA_CMER::AJUSTAR_GRIDRELDADOS()
{
    trap("P-0387-00036", "AJUSTAR_GRIDRELDADOS", [this] { dispor(GRIDRELDADOS, COLUNAS_ITENS); });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::CARREGAR_GRIDRELDADOS()
{
    // Fills the item grid for the PCFOR number in LBLNRPCFOR and derives the value split and the
    // item totals from the same result, so the figures under the grid agree with its rows.
    trap("P-0387-00037", "CARREGAR_GRIDRELDADOS", [this] {
        AJUSTAR_GRIDRELDADOS();
        ItensPcfor itens;
        // A label that is empty or not a number leaves itens empty and is treated like a PCFOR
        // without items.
        if (const auto pcfor = services::portoes::NUMERO_DIGITADO(LBLNRPCFOR->text()))
            itens = BUSCAR_ITENS_PCFOR(*pcfor);
        if (itens.linhas.empty()) {
            mensagem(NAO_ENCONTRADO);
            // Without items the process choice is blanked and the method ends before the split and
            // the totals, which keep whatever limparOrdem left in them.
            CMBSEL->setTextValue(QString());
            return;
        }
        processo::escreverLinhas(*GRIDRELDADOS, itens.linhas);
        // the order's value split: its products and what the order adds beyond them
        const auto total = texto::lerNumero(LBLVALOROC->text());
        LBLVLOC_PRODUTO->setText(texto::formatar(itens.VALOR, MOEDA));
        // the order keeps no freight of its own: what it holds beyond its items stands under
        // "OUTRAS DESPESA", and the transport figure is left empty rather than said to be nothing
        LBLVLOC_TRANSPORTE->setText(QString());
        // What the order is worth beyond its items, never below zero. An order of 1000 with items
        // of 850 gives 150. An order of 800 with the same items gives 0, and so does a total that
        // cannot be read.
        LBLVLOC_OUTROS->setText(total && *total > itens.VALOR ? texto::formatar(*total - itens.VALOR, MOEDA)
                                                              : texto::formatar(plataforma::Decimal(0), MOEDA));
        LBLTOTALITEMS->setText(QString::number(itens.ITEMS));
        LBLTOTALSUBITEMS->setText(texto::textoNumero(itens.QTDE));
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::AJUSTAR_GRIDFIN_OCF_PREVISAO()
{
    trap("P-0387-00038", "AJUSTAR_GRIDFIN_OCF_PREVISAO", [this] { dispor(GRIDPCX, COLUNAS_PREVISAO); });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::CARREGAR_GRIDFIN_OCF_PREVISAO()
{
    trap("P-0387-00039", "CARREGAR_GRIDFIN_OCF_PREVISAO", [this] {
        AJUSTAR_GRIDFIN_OCF_PREVISAO();
        // the instalments of the order shown, a cancelled one marked and left out of the total
        PrevisaoOcf previsao;
        if (const auto ocf = services::portoes::NUMERO_DIGITADO(LBLNROCF->text())) previsao = BUSCAR_PREVISAO_OCF(*ocf);
        const std::vector<ParcelaOcf>& linhas = previsao.linhas;
        // Written before the test for an empty list, so an order without instalments shows its own
        // total and not that of the order before.
        LBLPOSICAOFIN->setText(texto::formatar(previsao.TOTAL, MOEDA));
        if (linhas.empty()) {
            mensagem(NAO_ENCONTRADO);
            CMBSEL->setTextValue(QString());
            return;
        }
        processo::escreverLinhas(*GRIDPCX, linhas);
        // The colour has its red part in the lowest byte, the Windows order, so 0x0000FF is red
        // here and not the blue it would be in RGB notation.
        constexpr long long VERMELHO = 0x0000FF;
        // Row 0 holds the titles, so the entry at k stands in row k + 1: the first instalment, k =
        // 0, is coloured in row 1.
        for (size_t k = 0; k < linhas.size(); ++k)
            if (linhas[k].CANCELADA)
                processo::colorirLinha(*GRIDPCX, static_cast<int>(k) + 1, VERMELHO, &ModeloGrade::setCellForeColor);
        GRIDPCX->show();
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::AJUSTAR_GRIDFLUXO_TRABALHO()
{
    trap("P-0387-00040", "AJUSTAR_GRIDFLUXO_TRABALHO", [this] {
        // The entries go together with the rows. If the old ones stayed behind an emptied grid, a
        // click could still find an entry that is no longer shown.
        fluxo_.clear();
        GRIDDADOS->Clear();
        GRIDDADOS->setCols(1);
        GRIDDADOS->setRows(1);
        GRIDDADOS->setCols(8);
        GRIDDADOS->setRows(1);
        GRIDDADOS->setRow(0);
        GRIDDADOS->setCol(0);
        // Comes after the column count is set, as the titles and widths need their columns to
        // exist.
        grade::disporColunas(*GRIDDADOS, COLUNAS_FLUXO, false);
        GRIDDADOS->setCol(0);
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::CARREGAR_GRIDFLUXO_TRABALHO()
{
    trap("P-0387-00041", "CARREGAR_GRIDFLUXO_TRABALHO", [this] {
        AJUSTAR_GRIDFLUXO_TRABALHO();
        // Kept as a member because the grid holds only text: GRIDDADOS_Click uses the clicked row
        // to find its entry here. The list must therefore not be sorted or filtered apart from the
        // grid.
        fluxo_ = LISTAR_FLUXO_OCF();
        // An empty workflow is a normal start of the screen and brings no message. The header laid
        // out above remains.
        if (fluxo_.empty()) return;
        processo::escreverLinhas(*GRIDDADOS, fluxo_);
        GRIDDADOS->show();
    });
}

// ---------------------------------------------------------------------------------------------
// the number box, the workflow list, the reprint

void COMPRA_FRMSOLICITACOMPRA_CMER::TXTNUMERO_KeyPress(int& KeyAscii)
{
    // Lets digits and backspace (8) through, drops other characters and uses Enter (13) to start
    // the search. A typed A arrives as 65, matches none of these and is set to 0.
    trap("P-0387-00024", "TXTNUMERO_KeyPress", [this, &KeyAscii] {
        if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
        if (KeyAscii != 13) {
            KeyAscii = 0;
            return;
        }
        // Enter in an empty box does nothing, so the user gets no refusal for a number not typed
        // yet.
        if (TXTNUMERO->text().isEmpty()) return;
        // The state has to be SEL before the check, since CONSISTE chooses its path by it. Without
        // this it would treat the typed number as a check of order fields.
        LBLPROCESSO->setText(QStringLiteral("SEL"));
        CONSISTE();
        // After a refusal the screen is not rebuilt, so the number box stays where it is and the
        // user can correct the number and press Enter again.
        if (G_VER != QLatin1String("VER")) INICIAR_TELA();
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::GRIDDADOS_Click()
{
    trap("P-0387-00022", "GRIDDADOS_Click", [this] {
        // A row with no entry, or an entry without a workflow number, is ignored without a
        // message.
        const EntradaFluxoOcf* entrada = processo::linhaDaGrade(fluxo_, GRIDDADOS->Row());
        if (!entrada || entrada->NR_FLUXO.isEmpty()) return;
        const QString processo = CMBSEL->text();
        // The text must equal the one in the combo exactly, including the space after the hyphen
        // in CD02- and the lack of one in CD03-. Any other process still goes on to
        // ABRIR_LINHA_FLUXO, but with abre false.
        const bool abre = processo == QStringLiteral("CD03-LIBERAÇÃO PEDIDO COMPRA DIRETA") ||
                          processo == QStringLiteral("CD02- AUTORIZADA-FORMAR PREÇO");
        // the order of the row clicked, through the same check as a typed order number; a row
        // that opens nothing says why
        const AberturaFluxo abertura = ABRIR_LINHA_FLUXO(abre, entrada->CTRL, entrada->NR_CTRL);
        // The result carries either an order number or the reason there is none, and the reason is
        // shown as it comes.
        if (!abertura.NR_OCF) {
            mensagem(abertura.aviso, INFORMACAO, TITULO_AVISO);
            return;
        }
        // The option has to say NR OCF before the check: with NR PCFOR still chosen, CONSISTE
        // would look the order's key up as a PCFOR number. The number is written after the option
        // because CMBOPCAO_Click empties the box.
        CMBOPCAO->setTextValue(QStringLiteral("NR OCF"));
        TXTNUMERO->setText(QString::number(*abertura.NR_OCF));
        LBLPROCESSO->setText(QStringLiteral("SEL"));
        CONSISTE();
        if (G_VER != QLatin1String("VER")) INICIAR_TELA();
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::IMPRESSAO()
{
    // the order shown, printed again on its sheet; the box says so (the sheet's file opens after
    // it), or says that nothing was printed when the order is gone
    trap("P-0387-00015", "IMPRESSAO", [this] {
        const auto ocf = services::portoes::NUMERO_DIGITADO(LBLNROCF->text());
        // A label without a usable number and a reprint that reports failure end in the same
        // message. The number is tested first, so the reprint is not called without a key.
        if (!ocf || !REIMPRIMIR_ORDEM_COMPRA(*ocf)) {
            mensagem(MSG_OCF_SEM_ORDEM(LBLNROCF->text()), INFORMACAO, TITULO_AVISO);
            return;
        }
        mensagem(MSG_OCF_REIMPRESSA(*ocf), INFORMACAO);
    });
}

// ---------------------------------------------------------------------------------------------
// handlers

void COMPRA_FRMSOLICITACOMPRA_CMER::BTAJUDA_Click()
{
    trap("P-0387-00100", "BTAJUDA_Click ", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BTCANCELAR_Click()
{
    // Goes back to the first state. BtAbortar_Click and BTESTORNAR_Click also end through this
    // handler, so a change here reaches them too.
    trap("P-0387-00101", "BTCancelar_Click", [this] { irPara("INICIAR"); });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BtSair_Click()
{
    trap("P-0387-00102", "BtSair_Click", [this] { Unload(); });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BtSalvar_Click()
{
    // the check only: the screen has no writer for the order
    trap("P-0387-00103", "BtSalvar_Click", [this] {
        // Runs in the state ALTERAR, so CONSISTIR_OCF applies the rules for that state. When it
        // refuses, the method stops and the items stay open for the user.
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        // the order stays in sight, and the user is told that the save stored nothing
        mensagem(QStringLiteral("A ORDEM DE COMPRA OCF NR %1 FOI CONFERIDA: ESTA TELA NÃO GRAVA A ORDEM DE COMPRA, "
                                "NADA FOI GRAVADO")
                     .arg(LBLNROCF->text()),
                 INFORMACAO, TITULO_AVISO);
        // INCLUIR serves as the state after a passed check: MOSTRAR_OBJETOS keeps the order
        // visible but disables the items again, and ajudaDaOrdem says that the order was checked.
        irPara("INCLUIR");
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BtAlterar_Click()
{
    trap("P-0387-00104", "BtAlterar_Click", [this] { irPara("ALTERAR"); });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BtIncluir_Click()
{
    trap("P-0387-00016", "BtIncluir_Click", [this] { irPara("INCLUIR"); });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BtConcluir_Click()
{
    trap("P-0387-00012", "BtConcluir_Click", [this] { irPara("CONCLUIR"); });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BTENCERRARPEDIDO_Click()
{
    // the check only: closing stores nothing
    trap("P-0387-00028", "BTENCERRARPEDIDO_Click", [this] {
        // Selects the rules for closing in CONSISTE. G_VER is not read afterwards, as nothing
        // depends on the outcome and a refusal has already been shown by the check.
        LBLPROCESSO->setText(QStringLiteral("ENCERRAR"));
        CONSISTE();
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BtExcluir_Click()
{
    trap("P-0387-00105", "BtExcluir_Click", [this] {
        // Anything but a clear yes leaves the order untouched and the screen in its present state.
        if (mensagem(QStringLiteral("CONFIRMA A EXCLUSÃO DO PEDIDO DE COMPRA ? "), SIM_NAO,
                     QStringLiteral("ATENÇÃO")) != RESP_SIM)
            return;
        const auto compra = regras::inteiro(LBLNCPRA->text());
        const auto recebimento = regras::inteiro(LBLRMR->text());
        // Both keys are needed to name what is deleted. If either label holds no number, nothing
        // is deleted. In both cases the screen goes back to INICIAR.
        if (compra && recebimento) EXCLUIR_COMPRA_ESTOQUE(*compra, *recebimento);
        irPara("INICIAR");
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BtAbortar_Click()
{
    trap("P-0387-00008", "BtAbortar_Click", [this] {
        // NOVO stands in the place of a number, so there is no PCFOR to abort and the handler
        // simply cancels, without asking.
        if (LBLNRPCFOR->text() == QLatin1String("NOVO")) {
            BTCANCELAR_Click();
            return;
        }
        if (mensagem(QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO"), OK_CANCELAR,
                     QStringLiteral("ATENÇÃO")) != RESP_OK)
            return;
        // Runs only after the user has accepted the warning and only with a readable number. The
        // screen closes in either case.
        if (const auto pcfor = services::portoes::NUMERO_DIGITADO(LBLNRPCFOR->text())) ABORTAR_PCFOR_ESTOQUE(*pcfor);
        Unload();
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BTVOLTAR_Click()
{
    trap("P-0387-00020", "BTVOLTAR_Click", [this] {
        // Applies to one process alone, recognised by its full text in the combo. For all others
        // the button has no effect.
        if (CMBSEL->text() != QLatin1String("CD01-EMITIR PEDIDO AO FORNECEDOR")) return;
        // Swaps buttons directly and leaves the state as it is, so the next run of MOSTRAR_BOTOES
        // replaces this arrangement.
        for (Botao* b : {BTVOLTAR, BtAlterar, BtExcluir}) b->hide();
        BtConcluir->show();
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BTESTORNAR_Click()
{
    trap("P-0387-00002", "BTESTORNAR_Click", [this] {
        // The reversal is checked under the state CONCLUIR. CONSISTE then passes on the reason,
        // its code in LBLCES and the justification, and on a refusal puts the focus on the reason
        // or the justification.
        LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        // the confirmation writes nothing: the reversal records are not run by this screen
        if (noProcesso(PSE_ESTORNAR_OCF))
            mensagem(QStringLiteral("CONFIRMA O ESTORNO DA ORDEM DE COMPRA ? NR >>>>> ") + LBLNROCF->text() +
                         QStringLiteral(" ATENÇÃO CONFIRA O NUMERO DA ORDEM DE COMPRA "),
                     SIM_NAO, QStringLiteral("ATENÇÃO"));
        BTCANCELAR_Click();
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BTREIMPRIMIR_Click()
{
    trap("P-0387-00007", "BTREIMPRIMIR_Click", [this] { IMPRESSAO(); });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::CHKESTORNO_Click()
{
    // Follows the tick in both directions: ticking shows the button, clearing the tick hides it
    // again.
    trap("P-0387-00003", "CHKESTORNO_Click", [this] { BTESTORNAR->setVisible(CHKESTORNO->Value() == 1); });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::CMBJUSTIFICATIVA_Click()
{
    trap("P-0387-00004", "CMBJUSTIFICATIVA_Click", [this] {
        if (CMBJUSTIFICATIVA->text().isEmpty()) return;
        // Finds the CES code of the row in ZTR_ESTORNO whose STATUS is the chosen text. The code
        // is stored in LBLCES, from where CONSISTE passes it on beside the text.
        LBLCES->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
            CMBJUSTIFICATIVA->text(), QStringLiteral("ZTR_ESTORNO"), QStringLiteral("STATUS"), QStringLiteral("CES"))));
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::CMBJUSTIFICATIVA_KeyPress(int& KeyAscii)
{
    // the reason is only chosen from the list
    trap("P-0387-00005", "CMBJUSTIFICATIVA_KeyPress", [&KeyAscii] { KeyAscii = 0; });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::CMBOPCAO_Click()
{
    trap("P-0387-00006", "CMBOPCAO_Click", [this] {
        // The option is blank after LIMPAR_CAMPOS. Going on would put an empty caption beside the
        // number box.
        if (CMBOPCAO->text().isEmpty()) return;
        LBLMOSTRAR->setText(CMBOPCAO->text());
        TXTNUMERO->setEnabled(true);
        // The old number goes when the option changes, so digits typed as an OCF number are not
        // searched as a PCFOR number by mistake.
        TXTNUMERO->setText(QString());
        // Comes after the box is enabled, since Qt gives no focus to a disabled control.
        SetFocus(TXTNUMERO);
    });
}

}  // namespace purchasing
