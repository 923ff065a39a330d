/*
 * Builds the product registration screen and moves it through its states. The constructor creates
 * the controls page by page, stores their pointers in members and then attaches the event
 * handlers; Form_Load records the context the screen was opened in and starts it. The current
 * state is the text of LBLPROCESSO: INICIAR offers the options, INFORMAR the search, SEL a product
 * for viewing, INCLUIR and ALTERAR its entry and editing. MOSTRAR_BOTOES and MOSTRAR_OBJETOS read
 * that text and work out from it which buttons, tabs and frames are visible and which of them
 * accept input.
 */
#include "KORVANTE_FRMCADASTRO_PRODUTO.h"
#include "registers/codigos.h"

#include "produto.h"

#include "core/consultas.h"
#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "platform/cp1252.h"
#include "platform/globais.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

namespace {

// The name this screen goes by in G_FORM_ATUAL. Form_Load and MOSTRAR_OBJETOS compare it with the
// received context as plain text, so a change here has to be made wherever that text is written
// into a context.
const QString NOME_LOGICO = QStringLiteral("CADASTRO EQUIPAMENTO");

// Page indexes of TABGERAL. They are positions, not names: each value must equal the place of the
// matching acrescentarAba call in criarControles, because setTabVisible and setTab receive these
// numbers directly.
enum Aba { DETALHES = 0, FISCAL = 1, OUTROS = 2, FOTO = 3, INFORMACAO = 4, PESQUISAR = 5 };

}  // namespace

// The order of the steps matters: ligarEventos writes through the member pointers, so every
// control it names must exist by then. Nothing is shown by state here; that waits for Form_Load.
KORVANTE_FRMCADASTRO_PRODUTO::KORVANTE_FRMCADASTRO_PRODUTO()
    : TelaProcesso(QStringLiteral("KORVANTE_FRMCADASTRO_PRODUTO"))
{
    setWindowTitle("CADASTRO DE PRODUTOS");
    // px converts from the layout units used for all positions in this screen. Form_Load passes
    // the same 12000 by 9000 to posicionar, so the two places have to change together.
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    criarControles();
    criarMenu();
    ligarEventos();
}

// ---------------------------------------------------------------------------------------------
// Controls

void KORVANTE_FRMCADASTRO_PRODUTO::criarControles()
{
    FRAOPCAO = criar<Moldura>("FRAOPCAO", 120, 60, 11760, 960);
    FRAOPCAO->setTitle("SELECIONE A OPÇÃO");
    CMBSEL = criar<Combo>("CMBSEL", 120, 360, 5400, 330, FRAOPCAO);
    LBLAJUDA = criar<Rotulo>("LBLAJUDA", 5640, 300, 6000, 600, FRAOPCAO);
    LBLAJUDA->setWordWrap(true);
    // These labels are storage rather than display. LBLPROCESSO is the important one: its text is
    // the state on which MOSTRAR_BOTOES and MOSTRAR_OBJETOS branch, so its values must match the
    // literals there exactly.
    ocultos(FRAOPCAO, {{&LBLCFS, "LBLCFS"},
                       {&LBLSELECAO, "LBLSELECAO"},
                       {&LBLPRC, "LBLPRC"},
                       {&LBLPSE, "LBLPSE"},
                       {&LBLPROCESSO, "LBLPROCESSO"}});

    // The pages below are added in the order of the enum Aba. Inserting or moving one shifts the
    // index of all pages after it, and the states would then offer the wrong tabs.
    TABGERAL = criar<Abas>("TABGERAL", 120, 1080, 11760, 6960);
    criarDetalhes(TABGERAL->acrescentarAba("Detalhes do Produto"));
    criarFiscal(TABGERAL->acrescentarAba("Fiscal"));
    criarOutros(TABGERAL->acrescentarAba("Outros"));
    // The empty page still has to be added: it takes index 3, which keeps Informação at 4 and
    // Pesquisar at 5 as the enum says.
    TABGERAL->acrescentarAba("Foto");  // no state offers it
    criarInformacao(TABGERAL->acrescentarAba("Informação"));
    criarPesquisa(TABGERAL->acrescentarAba("Pesquisar"));

    // Each entry passes the address of a member, which receives the button created for it. In Qt
    // an ampersand in the text marks the Alt shortcut letter, here A, E, N, S, C and I; a new
    // caption needs a letter that is still free, or the shortcut becomes ambiguous.
    filaDeBotoes(nullptr, {120, 8160, 1560, 540, 1660},
                 {{&BTAJUDA, "BTAJUDA", "AJUDA"},
                  {&BtAlterar, "BtAlterar", "&Alterar"},
                  {&BtExcluir, "BtExcluir", "&Excluir"},
                  {&BTCONSULTA, "BTCONSULTA", "&NOVA CONSULTA"},
                  {&BtSalvar, "BtSalvar", "&Salvar"},
                  {&BTCancel, "BTCancel", "&Cancelar"},
                  {&BTSAIR, "BTSAIR", "Sa&ir"}});
}

namespace {

// A caption label, created where the control it names stands.
template <class F>
Rotulo* legendaEm(F&& criarRotulo, const char* nome, const char* texto, int esquerda, int topo, int largura)
{
    Rotulo* r = criarRotulo(nome, esquerda, topo, largura);
    r->setText(QString::fromUtf8(texto));
    return r;
}

}  // namespace

// Fills the first page with two frames side by side under a row of codes: the cascade that forms
// the product on the left, the names and codes of the resulting item on the right.
void KORVANTE_FRMCADASTRO_PRODUTO::criarDetalhes(QWidget* pagina)
{
    FRAFORMACODIGO = criar<Moldura>("FRAFORMACODIGO", 60, 60, 11520, 6360, pagina);
    QWidget* f = FRAFORMACODIGO;
    auto rotulo = [&](const char* nome, const char* texto, int esquerda, int topo, int largura = 2400,
                      QWidget* pai = nullptr) {
        // Captions go into the page frame unless a parent is given, as the right-hand frame does
        // with d. Positions are relative to that parent, so passing the wrong one moves the
        // caption as well.
        Rotulo* r = criar<Rotulo>(nome, esquerda, topo, largura, 285, pai ? pai : f);
        // The texts are narrow literals with accented letters, so they are decoded explicitly as
        // UTF-8; this relies on the source being saved and compiled in that encoding.
        r->setText(QString::fromUtf8(texto));
        return r;
    };
    rotulo("LBLMCODBARRA", "CODIGO BARRA cEAN:", 120, 240);
    TXTCODBARRA = criar<CaixaTexto>("TXTCODBARRA", 120, 520, 2400, 330, f);
    TXTCODBARRA->setMaxLength(14);
    rotulo("LBLMCODBARRATRIB", "CODIGO BARRA cEAN TRIB:", 2640, 240);
    TXTCODBARRATRIB = criar<CaixaTexto>("TXTCODBARRATRIB", 2640, 520, 2400, 330, f);
    TXTCODBARRATRIB->setMaxLength(14);
    rotulo("LBLMPARTN", "PARTN", 5160, 240, 1200);
    CMBPARTN = criar<Combo>("CMBPARTN", 5160, 520, 2400, 330, f);
    LBLcPARTN = criar<Rotulo>("LBLcPARTN", 7620, 560, 600, 285, f);
    // Created hidden, as a place to keep a value beside the visible entries; LIMPAR_CAMPOS empties
    // it with the visible labels.
    LBLcPNCLIENTE = criarOculto<Rotulo>("LBLcPNCLIENTE", f);
    rotulo("LBLMPARTNUMBER", "PN CLIENTE", 8280, 240, 1800);
    TXTPARTNUMBER = criar<CaixaTexto>("TXTPARTNUMBER", 8280, 520, 3000, 330, f);
    TXTPARTNUMBER->setMaxLength(30);

    FRAPRODUTO = criar<Moldura>("FRAPRODUTO", 120, 960, 5640, 5280, f);
    FRAPRODUTO->setTitle("FORMAÇÃO DO PRODUTO");
    // The cascade's combos, captions and code labels are placed by this one call. The codes stand
    // to the right of the combos: they start at 4440 and take 1000, ending at 5440, inside the
    // frame's width of 5640. ligarEventos later attaches handlers to the combos from CMBFABRICANTE
    // to CMBMODELO, so the call has to stay within the construction phase.
    criarCascata(
        *this, FRAPRODUTO,
        {.topo = 300, .passo = 780, .largura = 4200, .esquerdaCodigo = 4440, .larguraCodigo = 1000, .topoIdf = 920});

    FRADADOS_PRODUTO = criar<Moldura>("FRADADOS_PRODUTO", 5880, 960, 5520, 5280, f);
    FRADADOS_PRODUTO->setTitle("DADOS DO EQUIPAMENTO");
    QWidget* d = FRADADOS_PRODUTO;
    rotulo("LBLMCODPROD", "CODPROD", 120, 300, 1000, d);
    LBLCODPROD = criar<Rotulo>("LBLCODPROD", 1200, 300, 1200, 285, d);
    rotulo("LBLMCODIGO_PRODUTO", "CODIGO", 2520, 300, 900, d);
    LBLCODIGO = criar<Rotulo>("LBLCODIGO", 3480, 300, 1900, 285, d);
    LBLCOD_ITEM = criarOculto<Rotulo>("LBLCOD_ITEM", d);
    rotulo("LBLMDESCRICAO", "DESCRIÇÃO DO PRODUTO", 120, 720, 5000, d);
    TXTDESCRICAO = criar<CaixaTexto>("TXTDESCRICAO", 120, 1005, 5280, 330, d);
    TXTDESCRICAO->setMaxLength(160);
    rotulo("LBLMNOMEPRODUTO_TECNICO", "DESCRIÇÃO TECNICA", 120, 1440, 5000, d);
    TXTNOMEPRODUTO = criar<CaixaTexto>("TXTNOMEPRODUTO", 120, 1725, 5280, 330, d);
    TXTNOMEPRODUTO->setMaxLength(120);
    rotulo("LBLMNOMEPROD", "NOME REDUZIDO", 120, 2160, 5000, d);
    TXTNOMEPROD = criar<CaixaTexto>("TXTNOMEPROD", 120, 2445, 5280, 330, d);
    TXTNOMEPROD->setMaxLength(50);
    CHKNOMEPRODUTO = criar<Marcador>("CHKNOMEPRODUTO", 120, 2900, 5280, 330, d);
    CHKNOMEPRODUTO->setText("OBTER A PARTIR DA DESCRIÇÃO DO PRODUTO");
}

// Builds a second tab control inside the page, with one frame for product taxes, one for services
// and one for SPED. MOSTRAR_OBJETOS enables or disables these three frames and leaves the tab
// control itself alone.
void KORVANTE_FRMCADASTRO_PRODUTO::criarFiscal(QWidget* pagina)
{
    TABFISCAL = criar<Abas>("TABFISCAL", 60, 60, 11520, 6360, pagina);
    auto rotuloEm = [&](QWidget* pai, const char* nome, const char* texto, int esquerda, int topo, int largura = 3000) {
        Rotulo* r = criar<Rotulo>(nome, esquerda, topo, largura, 285, pai);
        r->setText(QString::fromUtf8(texto));
        return r;
    };
    // Creates a combo together with the label that shows the code of its choice. Both pointers
    // come in by reference, so the lambda assigns the members themselves; passing a copy would
    // leave the member unset for ligarEventos.
    auto comboCodigo = [&](QWidget* pai, Combo*& combo, const char* nomeCombo, Rotulo*& codigo, const char* nomeCodigo,
                           int esquerda, int topo, int largura = 4200, int larguraCodigo = 900) {
        combo = criar<Combo>(nomeCombo, esquerda, topo, largura, 330, pai);
        // The label starts 120 after the combo's right edge and 40 lower, to line up with its
        // text. For CMBUNIDADE that is 120 + 3000 + 120 = 3240; with the default width of 900 it
        // ends at 4140, clear of LBLuCOM at 4320.
        codigo = criar<Rotulo>(nomeCodigo, esquerda + largura + 120, topo + 40, larguraCodigo, 285, pai);
    };

    FRAFISCAL = criar<Moldura>("FRAFISCAL", 60, 60, 11280, 5760, TABFISCAL->acrescentarAba("Dados do Produto-Fiscal"));
    QWidget* f = FRAFISCAL;
    rotuloEm(f, "LBLMORIGEM", "ORIGEM DO PRODUTO", 120, 300);
    // wide enough for the longest origin's name; its one-digit code takes a narrower label
    comboCodigo(f, CMBORIGEMPRODUTO, "CMBORIGEMPRODUTO", LBLORIG, "LBLORIG", 120, 585, 4800, 600);
    rotuloEm(f, "LBLMUNIDADE", "UNIDADE COMERCIAL", 120, 1020);
    comboCodigo(f, CMBUNIDADE, "CMBUNIDADE", LBLIDCOM, "LBLIDCOM", 120, 1305, 3000);
    LBLuCOM = criar<Rotulo>("LBLuCOM", 4320, 1345, 900, 285, f);
    rotuloEm(f, "LBLMUNIDADE_TRIB", "UNIDADE TRIBUTARIA", 120, 1740);
    comboCodigo(f, CMBUNIDADE_TRIB, "CMBUNIDADE_TRIB", LBLIDTRIB, "LBLIDTRIB", 120, 2025, 3000);
    LBLuTRIB = criar<Rotulo>("LBLuTRIB", 4320, 2065, 900, 285, f);
    // ends where the heading beside it starts
    rotuloEm(f, "LBLMALIQ_ICMS", "ALIQUOTA ICMS", 120, 2460, 1800);
    LBLALIQ_ICMS = criar<Rotulo>("LBLALIQ_ICMS", 120, 2745, 1500, 285, f);
    rotuloEm(f, "LBLMREGISTROFISCAL", "REGISTRO FISCAL", 2040, 2460);
    LBLSFRP = criar<Rotulo>("LBLSFRP", 2040, 2745, 400, 285, f);
    LBLREGISTROFISCAL = criar<Rotulo>("LBLREGISTROFISCAL", 2520, 2745, 3000, 285, f);
    rotuloEm(f, "LBLMESCALA", "Indicador de Escala Relevante (indEscala)", 5760, 300, 4800);
    comboCodigo(f, CMBESCALA, "CMBESCALA", LBLindEscala, "LBLindEscala", 5760, 585);
    rotuloEm(f, "LBLMRASTRO", "RASTREABILIDADE", 5760, 1020);
    comboCodigo(f, CMBRASTRO, "CMBRASTRO", LBLRastro, "LBLRastro", 5760, 1305);
    rotuloEm(f, "LBLMCNPJFAB", "CNPJ Fabricnate", 5760, 1740);
    MSKCNPJFab = criar<MascaraEdicao>("MSKCNPJFab", 5760, 2025, 2400, 330, f);
    // The mask has 14 digit places and 4 separators, 18 characters in all. TXTCNPJ_POSSE, by
    // contrast, is limited to 14 characters and so has room for the digits alone; the two texts
    // are not interchangeable without removing or adding the separators.
    MSKCNPJFab->setMaskValue("##.###.###/####-##");
    rotuloEm(f, "LBLMBENEFICIO", "BENEFICIO FISCAL(cBenef)", 5760, 2460);
    comboCodigo(f, CMBBENEFICIO_FISCAL, "CMBBENEFICIO_FISCAL", LBLcBenef, "LBLcBenef", 5760, 2745);
    rotuloEm(f, "LBLMNVE", "NVE", 5760, 3180);
    TXTNVE = criar<CaixaTexto>("TXTNVE", 5760, 3465, 2400, 330, f);

    // The object name carries a cedilla that the C++ member does not, hence the QStringLiteral. A
    // lookup by name has to use the spelling with the cedilla.
    FRAFISCAL_servico = criar<Moldura>(QStringLiteral("FRAFISCAL_serviço"), 60, 60, 11280, 5760,
                                       TABFISCAL->acrescentarAba("Dados do Serviço"));
    QWidget* s = FRAFISCAL_servico;
    rotuloEm(s, "LBLMCODIGO_SERVICO", "CODIGO DO SERVIÇO (LC 116)", 120, 300);
    comboCodigo(s, CMBCODIGO_SERVICO, "CMBCODIGO_SERVICO", LBLCOD_LST, "LBLCOD_LST", 120, 585, 6000);
    rotuloEm(s, "LBLMVPRODUTO", "VL.PRODUTO", 120, 1020);
    TXTvPRODUTO = criar<CaixaTexto>("TXTvPRODUTO", 120, 1305, 2400, 330, s);

    FRASPED = criar<Moldura>("FRASPED", 60, 60, 11280, 5760, TABFISCAL->acrescentarAba("SPED"));
    QWidget* p = FRASPED;
    rotuloEm(p, "LBLMTIPOITEM", "TIPO DO ITEM", 120, 300);
    comboCodigo(p, CMBTIPOITEM, "CMBTIPOITEM", LBLTIPOITEM, "LBLTIPOITEM", 120, 585);
    // the possession frame is as wide as its longest name needs; the fiscal class frame beside it
    // gives the room up
    FRACODIGOPOSSE = criar<Moldura>("FRACODIGOPOSSE", 120, 1080, 6240, 2400, p);
    FRACODIGOPOSSE->setTitle("CODIGO DE POSSE");
    // The 5160 wide combo puts its code label at 120 + 5160 + 120 = 5400, and with 600 of width it
    // ends at 6000, still inside the frame's 6240.
    comboCodigo(FRACODIGOPOSSE, CMBCODPOSE, "CMBCODPOSE", LBLCODPOSSE, "LBLCODPOSSE", 120, 360, 5160, 600);
    // The captions of the three holder fields are kept in members, unlike most captions here,
    // because they have to be hidden together with their text boxes.
    LBL36 = rotuloEm(FRACODIGOPOSSE, "LBL(36)", "CNPJ", 120, 900, 1500);
    TXTCNPJ_POSSE = criar<CaixaTexto>("TXTCNPJ_POSSE", 120, 1185, 2000, 330, FRACODIGOPOSSE);
    TXTCNPJ_POSSE->setMaxLength(14);
    LBL37 = rotuloEm(FRACODIGOPOSSE, "LBL(37)", "IE", 2280, 900, 1500);
    TXTIE_POSSE = criar<CaixaTexto>("TXTIE_POSSE", 2280, 1185, 2000, 330, FRACODIGOPOSSE);
    TXTIE_POSSE->setMaxLength(14);
    LBL38 = rotuloEm(FRACODIGOPOSSE, "LBL(38)", "UF", 4440, 900, 600);
    TXTUF_POSSE = criar<CaixaTexto>("TXTUF_POSSE", 4440, 1185, 700, 330, FRACODIGOPOSSE);
    TXTUF_POSSE->setMaxLength(2);
    // CNPJ, IE and UF start out hidden, captions included, and MOSTRAR_OBJETOS does not touch
    // them. The list names its element type because labels and text boxes have different pointer
    // types, from which a bare braced list could not deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{LBL36, LBL37, LBL38, TXTCNPJ_POSSE, TXTIE_POSSE, TXTUF_POSSE})
        w->hide();
    FRANCM = criar<Moldura>("FRANCM", 6480, 1080, 4680, 2400, p);
    FRANCM->setTitle("CLASSIFICAÇÃO FISCAL");
    BTCLASSEFISCAL = criar<Botao>("BTCLASSEFISCAL", 120, 360, 1200, 420, FRANCM);
    BTCLASSEFISCAL->setText("NCM");
    rotuloEm(FRANCM, "LBLMCLASSEFISCAL", "NCM", 1440, 300, 1200);
    LBLCLASSEFISCAL = criar<Rotulo>("LBLCLASSEFISCAL", 2640, 300, 1800, 285, FRANCM);
    rotuloEm(FRANCM, "LBLMGENERO", "GENERO", 1440, 700, 1200);
    LBLGENERO = criar<Rotulo>("LBLGENERO", 2640, 700, 1800, 285, FRANCM);
    rotuloEm(FRANCM, "LBLMEXTIPI", "EX-TIPI", 1440, 1100, 1200);
    LBLEXTIPI = criar<Rotulo>("LBLEXTIPI", 2640, 1100, 1800, 285, FRANCM);
    rotuloEm(FRANCM, "LBLMCEST", "CEST", 1440, 1500, 1200);
    LBLCEST = criar<Rotulo>("LBLCEST", 2640, 1500, 1800, 285, FRANCM);
}

// Builds the page of supplementary data: department, label printing, return of material,
// packaging, colour and photo, and at the bottom the frame with user and dates.
void KORVANTE_FRMCADASTRO_PRODUTO::criarOutros(QWidget* pagina)
{
    FRADETALHE = criar<Moldura>("FRADETALHE", 60, 60, 11520, 6360, pagina);
    QWidget* d = FRADETALHE;
    auto rotuloEm = [&](QWidget* pai, const char* nome, const char* texto, int esquerda, int topo, int largura = 3000) {
        Rotulo* r = criar<Rotulo>(nome, esquerda, topo, largura, 285, pai);
        r->setText(QString::fromUtf8(texto));
        return r;
    };
    rotuloEm(d, "LBLMDEPTO", "DEPARTAMENTO", 120, 240);
    CMBNOME_DEPTO = criar<Combo>("CMBNOME_DEPTO", 120, 525, 3000, 330, d);
    LBLcDepto = criar<Rotulo>("LBLcDepto", 3240, 565, 600, 285, d);
    rotuloEm(d, "LBLMSETOR", "SETOR", 3960, 240);
    CMBNOME_SETOR = criar<Combo>("CMBNOME_SETOR", 3960, 525, 3000, 330, d);
    LBLcSetor = criar<Rotulo>("LBLcSetor", 7080, 565, 600, 285, d);
    rotuloEm(d, "LBLMDETALHE", "APLICAÇÃO / DETALHES", 120, 960);
    TXTDETALHE = criar<CaixaTexto>("TXTDETALHE", 120, 1245, 7560, 330, d);

    FRAAPLICACAO = criar<Moldura>("FRAAPLICACAO", 7800, 180, 3600, 1800, d);
    FRAAPLICACAO->setTitle("ETIQUETA DE PRODUTO");
    OPTETQ_NORMAL = criar<Opcao>("OPTETQ_NORMAL", 120, 300, 1500, 330, FRAAPLICACAO);
    OPTETQ_NORMAL->setText("NORMAL");
    OPTETQ_ESPECIAL = criar<Opcao>("OPTETQ_ESPECIAL", 1740, 300, 1700, 330, FRAAPLICACAO);
    OPTETQ_ESPECIAL->setText("ESPECIAL");
    CMBTIPOETIQUETA = criar<Combo>("CMBTIPOETIQUETA", 120, 760, 3300, 330, FRAAPLICACAO);
    LBLMQTDE_ETQ = rotuloEm(FRAAPLICACAO, "LBLMQTDE_ETQ", "QTDE.:", 120, 1240, 800);
    TXTQTDE_ETQ = criar<CaixaTexto>("TXTQTDE_ETQ", 960, 1200, 1500, 330, FRAAPLICACAO);
    TXTQTDE_ETQ->setMaxLength(10);
    // The normal label is the starting choice. It is set before ligarEventos attaches
    // OPTETQ_NORMAL_Click, so that handler cannot run while controls are still being created.
    OPTETQ_NORMAL->setChecked(true);

    // As with the service frame, the object name is accented while the member is not, and lookups
    // by name need the accented form.
    FRADEVOLUCAO = criar<Moldura>(QStringLiteral("FRADEVOLUÇÃO"), 120, 1740, 5400, 1200, d);
    FRADEVOLUCAO->setTitle("DEVOLUÇÃO MATERIAL");
    CMBDEVOLUCAOMATERIAL = criar<Combo>("CMBDEVOLUCAOMATERIAL", 120, 300, 2400, 330, FRADEVOLUCAO);
    LBLDM = criar<Rotulo>("LBLDM", 120, 720, 5100, 285, FRADEVOLUCAO);

    // ends before the label frame beside it
    CHKLIST = criar<Marcador>("CHKLIST", 5640, 1800, 2100, 330, d);
    CHKLIST->setText("CHECKLIST");
    // May be wider than the checkbox above: at a top of 2200 it lies below the label frame, which
    // ends at 180 + 1800 = 1980, so running past 7800 does not overlap it.
    CHKMASTER = criar<Marcador>("CHKMASTER", 5640, 2200, 2400, 330, d);
    CHKMASTER->setText("CODIGO MASTER");
    rotuloEm(d, "LBLMROHS", "ROHS", 8160, 2100, 800);
    CMBROHS = criar<Combo>("CMBROHS", 9000, 2060, 1200, 330, d);
    rotuloEm(d, "LBLMHRTEC", "TEMPO TECNICO", 5640, 2640, 1800);
    TXTHRTEC = criar<CaixaTexto>("TXTHRTEC", 7500, 2600, 1200, 330, d);

    FRAEMBALAGEM = criar<Moldura>("FRAEMBALAGEM", 120, 3060, 7560, 1920, d);
    FRAEMBALAGEM->setTitle("EMBALAGEM");
    QWidget* e = FRAEMBALAGEM;
    CMBCAIXA = criar<Combo>("CMBCAIXA", 120, 300, 3000, 330, e);
    LBLCODIGOCAIXA = criar<Rotulo>("LBLCODIGOCAIXA", 3240, 340, 600, 285, e);
    // The running left position is shared with the lambda by reference, so the boxes are laid out
    // in the order of the calls. It takes the values 120, 1580, 3040, 4500 and 5960; the last box
    // ends at 7260, inside the frame's 7560. A sixth would start at 7420 and no longer fit.
    int esquerda = 120;
    auto medida = [&](CaixaTexto*& caixa, const char* nome, const char* legenda) {
        // The caption's name is derived from the box's name by replacing the three-letter prefix:
        // TXTALTURA gives LBLMALTURA. The name must therefore have at least three characters. The
        // temporary byte array lives until the end of the statement, so the pointer taken from it
        // is valid during the call.
        rotuloEm(e, (QByteArray("LBLM") + (nome + 3)).constData(), legenda, esquerda, 780, 1400);
        caixa = criar<CaixaTexto>(nome, esquerda, 1065, 1300, 330, e);
        caixa->setMaxLength(10);
        esquerda += 1460;
    };
    medida(TXTPESOLIQUIDO, "TXTPESOLIQUIDO", "PESO LIQUIDO");
    medida(TXTPESOBRUTO, "TXTPESOBRUTO", "PESO BRUTO");
    medida(TXTALTURA, "TXTALTURA", "ALTURA");
    medida(TXTLARGURA, "TXTLARGURA", "LARGURA");
    medida(TXTCOMPRIMENTO, "TXTCOMPRIMENTO", "COMPRIMENTO");
    rotuloEm(d, "LBLMCOR", "COR", 7800, 3060, 800);
    CMBCOR = criar<Combo>("CMBCOR", 7800, 3345, 2400, 330, d);
    LBLCODCOR = criar<Rotulo>("LBLCODCOR", 10320, 3385, 600, 285, d);
    rotuloEm(d, "LBLMFOTO", "FOTO", 7800, 3780, 800);
    CMBFOTO = criar<Combo>("CMBFOTO", 7800, 4065, 1200, 330, d);
    TXTFOTO = criar<CaixaTexto>("TXTFOTO", 9120, 4065, 2200, 330, d);

    // Stands inside FRADETALHE but is shown separately: MOSTRAR_OBJETOS hides it in each state and
    // brings it back only in SEL, so user and dates are not displayed during an inclusion or a
    // change.
    FRADATAHORA = criar<Moldura>("FRADATAHORA", 120, 5100, 11280, 1140, d);
    QWidget* h = FRADATAHORA;
    rotuloEm(h, "LBLMUSUARIO", "USUARIO", 120, 240, 1200);
    LBLCUS = criar<Rotulo>("LBLCUS", 1320, 240, 800, 285, h);
    LBLUSUARIO = criar<Rotulo>("LBLUSUARIO", 2160, 240, 3600, 285, h);
    rotuloEm(h, "LBLMDATAEMISSAO", "DATA/HORA CADASTRO", 120, 640, 2200);
    LBLDATAEMISSAO = criar<Rotulo>("LBLDATAEMISSAO", 2400, 640, 1400, 285, h);
    LBLHORAEMISSAO = criar<Rotulo>("LBLHORAEMISSAO", 3840, 640, 1200, 285, h);
    rotuloEm(h, "LBLMDATAATUALIZACAO", "ATUALIZAÇÃO", 6000, 640, 1600);
    LBLDATAATUALIZACAO = criar<Rotulo>("LBLDATAATUALIZACAO", 7680, 640, 1400, 285, h);
}

void KORVANTE_FRMCADASTRO_PRODUTO::criarInformacao(QWidget* pagina)
{
    FRADADOS = criar<Moldura>("FRADADOS", 60, 60, 11520, 6360, pagina);
    const char* linhas[] = {"CADASTRO PRODUTOS-SERVIÇO",
                            "1-PERMITE CADASTRAR OS PRODUTOS UTILIZADOS NOS PROCESSO DE MANUTENÇÃO E REPARO -SERVIÇOS",
                            "2 -CONSULTAR-ALTERAR-EXCLUIR", "3-CADASTRO", "4-INFORMAÇOES FISCAIS"};
    int topo = 360;
    int i = 0;
    for (const char* linha : linhas) {
        // The counter makes the object names unique, LBLINFO0 to LBLINFO4, while topo moves each
        // line down by 480: 360, 840, 1320, 1800, 2280. A line added to the array gets its name
        // and place without further changes.
        Rotulo* r = criar<Rotulo>(QStringLiteral("LBLINFO%1").arg(i++), 240, topo, 11000, 285, FRADADOS);
        r->setText(QString::fromUtf8(linha));
        topo += 480;
    }
}

// Builds the search page: the option and sort order on the left, the criteria frames beside them
// and the result grid below. The four criteria frames occupy the same rectangle, so only one of
// them can usefully be visible at a time.
void KORVANTE_FRMCADASTRO_PRODUTO::criarPesquisa(QWidget* pagina)
{
    FRAPESQUISA_GERAL = criar<Moldura>("FRAPESQUISA_GERAL", 60, 60, 11520, 6360, pagina);
    QWidget* g = FRAPESQUISA_GERAL;
    auto rotuloEm = [&](QWidget* pai, const char* nome, const char* texto, int esquerda, int topo, int largura = 3000) {
        Rotulo* r = criar<Rotulo>(nome, esquerda, topo, largura, 285, pai);
        r->setText(QString::fromUtf8(texto));
        return r;
    };
    FRAPESQUISA_GRID = criar<Moldura>("FRAPESQUISA_GRID", 60, 60, 11400, 1800, g);
    QWidget* p = FRAPESQUISA_GRID;
    rotuloEm(p, "LBLMCSTESTOQUE", "Opção de Pesquisa", 120, 240, 2400);
    CMBCSTESTOQUE = criar<Combo>("CMBCSTESTOQUE", 120, 525, 2400, 330, p);
    LBLMORDENAR = rotuloEm(p, "LBLMORDENAR", "Ordenar Por.:", 120, 1020, 1300);
    // as wide as "PN Cliente" needs, up to the frames beside it
    CMBORDENAR = criar<Combo>("CMBORDENAR", 1440, 980, 1200, 330, p);

    // Shares its position and size, 2700, 120, 8580 by 1560, with FRAGRID, FRAPESQUISA and
    // FRAPNCLIENTE. A change to one of these rectangles has to be repeated in the others, or the
    // page jumps when the search option changes.
    FRACODIGOPECA = criar<Moldura>("FRACODIGOPECA", 2700, 120, 8580, 1560, p);
    FRACODIGOPECA->setTitle("INFORME O CODIGO DA PEÇA");
    LBLMCODIGO = rotuloEm(FRACODIGOPECA, "LBLMCODIGO", "CODIGO DO PRODUTO .:", 120, 420, 2400);
    TXTCODIGOESTOQUE = criar<CaixaTexto>("TXTCODIGOESTOQUE", 2640, 380, 2400, 330, FRACODIGOPECA);

    FRAGRID = criar<Moldura>("FRAGRID", 2700, 120, 8580, 1560, p);
    FRAGRID->setTitle("GRID DIRETO -DIGITE  DADOS -TECLE ENTER");
    LBLMNOMEPRODUTO = rotuloEm(FRAGRID, "LBLMNOMEPRODUTO", "NOME DO PRODUTO", 120, 360, 2000);
    TXTPESQUISA = criar<CaixaTexto>("TXTPESQUISA", 2160, 320, 4200, 330, FRAGRID);
    LBLLIMPARPESQUISA = rotuloEm(FRAGRID, "LBLLIMPARPESQUISA", "LIMPAR PESQUISA", 6480, 360, 1900);
    OPTQQPARTE = criar<Opcao>("OPTQQPARTE", 2160, 840, 1500, 330, FRAGRID);
    OPTQQPARTE->setText("Q.Q PARTE");
    OPTCOMECA = criar<Opcao>("OPTCOMECA", 3780, 840, 1500, 330, FRAGRID);
    OPTCOMECA->setText("COMEÇO");
    OPTFIM = criar<Opcao>("OPTFIM", 5400, 840, 1200, 330, FRAGRID);
    OPTFIM->setText("FIM");
    // Searching for any part of the name is the starting choice. The option handlers are attached
    // later, in ligarEventos, so this setting cannot trigger OPTQQPARTE_Click.
    OPTQQPARTE->setChecked(true);

    FRAPESQUISA = criar<Moldura>("FRAPESQUISA", 2700, 120, 8580, 1560, p);
    FRAPESQUISA->setTitle("SELECIONE A PESQUISA");
    LBLMPESQUISA = rotuloEm(FRAPESQUISA, "LBLMPESQUISA", "PESQUISA .:", 120, 420, 1800);
    CMBPESQUISA = criar<Combo>("CMBPESQUISA", 1980, 380, 4800, 330, FRAPESQUISA);
    LBLCODPESQUISA = criar<Rotulo>("LBLCODPESQUISA", 6900, 420, 1200, 285, FRAPESQUISA);

    FRAPNCLIENTE = criar<Moldura>("FRAPNCLIENTE", 2700, 120, 8580, 1560, p);
    FRAPNCLIENTE->setTitle("PARTNUMBER DO CLIENTE");
    CMBPNCLIENTE = criar<Combo>("CMBPNCLIENTE", 120, 380, 3000, 330, FRAPNCLIENTE);
    TXTPNCLIENTE = criar<CaixaTexto>("TXTPNCLIENTE", 3240, 380, 3600, 330, FRAPNCLIENTE);

    GRIDDADOS = criar<Grade>("GRIDDADOS", 60, 1920, 11400, 3960, g);
    GRIDDADOS->setFixedCols(1);
    LBLITENSELECIONADOS = rotuloEm(g, "LBLITENSELECIONADOS", "FORAM SELECIONADOS ITEMS", 60, 5940, 6000);
}

// Attaches the handlers by assigning lambdas to the controls' event members. An assignment
// replaces what the member held before, so a control has one handler per event and a second
// assignment would silence the first. The lambdas capture this and are valid only as long as the
// screen exists.
void KORVANTE_FRMCADASTRO_PRODUTO::ligarEventos()
{
    CMBSEL->Click = [this] { CMBSEL_Click(); };
    BTCancel->Click = [this] { BTCancel_Click(); };
    BtAlterar->Click = [this] { BtAlterar_Click(); };
    BtExcluir->Click = [this] { BtExcluir_Click(); };
    BTSAIR->Click = [this] { BTSAIR_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    BtSalvar->Click = [this] { BtSalvar_Click(); };
    BTCONSULTA->Click = [this] { BTCONSULTA_Click(); };
    BTCLASSEFISCAL->Click = [this] { BTCLASSEFISCAL_Click(); };

    CMBFABRICANTE->Click = [this] { CMBFABRICANTE_Click(); };
    CMBFABRICANTE->LostFocus = [this] { CMBFABRICANTE_LostFocus(); };
    CMBMARCA->Click = [this] { CMBMARCA_Click(); };
    CMBEQUIPAMENTO->Click = [this] { CMBEQUIPAMENTO_Click(); };
    CMBCLASSE->Click = [this] { CMBCLASSE_Click(); };
    CMBMODELO->Click = [this] { CMBMODELO_Click(); };
    CMBPARTN->Click = [this] { CMBPARTN_Click(); };
    CMBNOME_DEPTO->Click = [this] { CMBNOME_DEPTO_Click(); };
    CMBNOME_SETOR->Click = [this] { CMBNOME_SETOR_Click(); };
    CMBCOR->Click = [this] { CMBCOR_Click(); };
    CMBCAIXA->Click = [this] { CMBCAIXA_Click(); };
    CMBORIGEMPRODUTO->Click = [this] { CMBORIGEMPRODUTO_Click(); };
    CMBTIPOITEM->Click = [this] { CMBTIPOITEM_Click(); };
    CMBBENEFICIO_FISCAL->Click = [this] { CMBBENEFICIO_FISCAL_Click(); };
    CMBUNIDADE_TRIB->Click = [this] { CMBUNIDADE_TRIB_Click(); };
    CMBUNIDADE->Click = [this] { CMBUNIDADE_Click(); };
    CMBDEVOLUCAOMATERIAL->Click = [this] { CMBDEVOLUCAOMATERIAL_Click(); };

    CMBCSTESTOQUE->Click = [this] { CMBCSTESTOQUE_Click(); };
    CMBPESQUISA->Click = [this] { CMBPESQUISA_Click(); };
    // Key handlers receive the key code by reference, so they can replace or change the key and
    // not merely observe it. A lambda taking the int by value would lose that change.
    TXTPESQUISA->KeyPress = [this](int& k) { TXTPESQUISA_KeyPress(k); };
    TXTPESQUISA->Change = [this] { TXTPESQUISA_Change(); };
    OPTQQPARTE->Click = [this] { OPTQQPARTE_Click(); };
    OPTCOMECA->Click = [this] { OPTCOMECA_Click(); };
    OPTFIM->Click = [this] { OPTFIM_Click(); };
    // These two are captions that react to a click like buttons, which is why criarPesquisa keeps
    // their pointers in members.
    LBLMNOMEPRODUTO->Click = [this] { LBLMNOMEPRODUTO_Click(); };
    LBLLIMPARPESQUISA->Click = [this] { LBLLIMPARPESQUISA_Click(); };
    TXTCODIGOESTOQUE->KeyPress = [this](int& k) { TXTCODIGOESTOQUE_KeyPress(k); };
    CMBPNCLIENTE->Click = [this] { CMBPNCLIENTE_Click(); };
    TXTPNCLIENTE->KeyPress = [this](int& k) { TXTPNCLIENTE_KeyPress(k); };
    GRIDDADOS->Click = [this] { GRIDDADOS_Click(); };

    TXTDESCRICAO->LostFocus = [this] { TXTDESCRICAO_LostFocus(); };
    TXTNOMEPRODUTO->LostFocus = [this] { TXTNOMEPRODUTO_LostFocus(); };
    TXTNOMEPROD->LostFocus = [this] { TXTNOMEPROD_LostFocus(); };

    CMBCODPOSE->Click = [this] { CMBCODPOSE_Click(); };
    CMBESCALA->Click = [this] { CMBESCALA_Click(); };
    CMBRASTRO->Click = [this] { CMBRASTRO_Click(); };
    OPTETQ_NORMAL->Click = [this] { OPTETQ_NORMAL_Click(); };
    OPTETQ_ESPECIAL->Click = [this] { OPTETQ_ESPECIAL_Click(); };
    TXTvPRODUTO->KeyPress = [this](int& k) { TXTvPRODUTO_KeyPress(k); };
    TXTQTDE_ETQ->KeyPress = [this](int& k) { TXTQTDE_ETQ_KeyPress(k); };
    MSKCNPJFab->LostFocus = [this] { MSKCNPJFab_LostFocus(); };
}

// ---------------------------------------------------------------------------------------------
// Start-up and states

void KORVANTE_FRMCADASTRO_PRODUTO::Form_Load()
{
    trap("K-0075-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        // Must be set before the comparison with G_CONTEXTO_RECEBIDO below, which would otherwise
        // test the name of whichever screen was active before.
        G_FORM_ATUAL = NOME_LOGICO;
        G_OCIOSO = QStringLiteral("NÃO");
        // The context is kept for as long as the screen is open: MOSTRAR_OBJETOS chooses the
        // window title by it, and BTSAIR_Click writes it back to G_FORM_ATUAL.
        G_CONTEXTO_RECEBIDO = G_CONTEXTO;
        // The state has to be in place before INICIAR_TELA, since the display methods take it from
        // this label.
        LBLPROCESSO->setText("INICIAR");
        // Opened from another context, the screen remembers the process in progress there: with
        // DEREC received, the names differ and G_PROCESSO is saved. Opened in its own context, the
        // names are equal and INICIAR is saved instead.
        G_PROCESSO_SALVO = G_FORM_ATUAL != G_CONTEXTO_RECEBIDO ? G_PROCESSO : QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::Form_KeyPress(int& KeyAscii)
{
    // The code is written back through the reference, so the upper-case letter takes the place of
    // the typed one: a, code 97, goes on as A, code 65.
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

void KORVANTE_FRMCADASTRO_PRODUTO::INICIAR_TELA()
{
    // an inclusion starts from empty entries too
    trap("K-0075-00002", "INICIAR_TELA", [this] { prepararTela({"SEL"}, {"INCLUIR"}); });
}

void KORVANTE_FRMCADASTRO_PRODUTO::IDENTIFICAR_FORMULARIO()
{
    trap("K-0075-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(75); });
}

// Empties the labels, combos and text boxes listed below. The label quantity TXTQTDE_ETQ is left
// out on purpose of the states: SEL keeps it for a later change, and MOSTRAR_OBJETOS clears it
// itself on entering INCLUIR.
void KORVANTE_FRMCADASTRO_PRODUTO::LIMPAR_CAMPOS()
{
    trap("K-0075-00003", "LIMPAR_CAMPOS", [this] {
        for (Rotulo* r :
             {LBLCODPROD,      LBLCODIGO,  LBLcFABR,       LBLcMODE,       LBLEQP,       LBLCLPROD, LBLIDF,
              LBLCLASSEFISCAL, LBLGENERO,  LBLEXTIPI,      LBLCODPOSSE,    LBLTIPOITEM,  LBLIDCOM,  LBLIDTRIB,
              LBLuCOM,         LBLuTRIB,   LBLORIG,        LBLcSetor,      LBLDM,        LBLCODCOR, LBLCODIGOCAIXA,
              LBLCUS,          LBLUSUARIO, LBLDATAEMISSAO, LBLHORAEMISSAO, LBLcPNCLIENTE})
            r->clear();
        for (Combo* c : {CMBFABRICANTE, CMBEQUIPAMENTO, CMBCLASSE, CMBMODELO, CMBPARTN}) c->setTextValue({});
        for (CaixaTexto* t : {TXTCODBARRA, TXTCODBARRATRIB, TXTPARTNUMBER, TXTNOMEPROD, TXTNOMEPRODUTO, TXTDESCRICAO,
                              TXTDETALHE, TXTvPRODUTO, TXTHRTEC, TXTFOTO, TXTIE_POSSE, TXTUF_POSSE, TXTALTURA,
                              TXTLARGURA, TXTCOMPRIMENTO, TXTPESOLIQUIDO, TXTPESOBRUTO, TXTPESQUISA, TXTPNCLIENTE})
            t->clear();
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::CMBSEL_Click()
{
    // The inclusion option is paired with the state INCLUIR. INFORMAR is passed apart from the
    // table; it is the state in which MOSTRAR_OBJETOS opens the search page.
    trap("K-0075-00009", "CMBSEL_Click", [this] { escolherProcesso({{PSE_PRODUTO_INCLUIR, "INCLUIR"}}, "INFORMAR"); });
}

// Hides the five process buttons and then shows those the state allows, so nothing is left over
// from the previous state. AJUDA and SAIR stay available throughout. INFORMAR matches none of the
// branches and therefore shows only those two.
void KORVANTE_FRMCADASTRO_PRODUTO::MOSTRAR_BOTOES()
{
    trap("K-0075-00005", "MOSTRAR_BOTOES", [this] {
        BTAJUDA->show();
        BTSAIR->show();
        for (Botao* b : {BtAlterar, BTCancel, BtExcluir, BtSalvar, BTCONSULTA}) b->hide();
        const QString acao = LBLPROCESSO->text();
        if (acao == QLatin1String("INICIAR")) {
            BTCancel->show();
        } else if (acao == QLatin1String("INCLUIR") || acao == QLatin1String("ALTERAR")) {
            BtSalvar->show();
            BTCancel->show();
        } else if (acao == QLatin1String("SEL")) {
            BTCancel->show();
            // In SEL the buttons also depend on the option chosen in CMBSEL: maintenance offers
            // change and deletion, consultation only a new query. The combo's text must therefore
            // still be the one that led here, and MOSTRAR_OBJETOS disables its frame in this
            // state.
            if (CMBSEL->text() == MANUTENCAO) {
                BtAlterar->show();
                BtExcluir->show();
            } else if (CMBSEL->text() == CONSULTA) {
                BTCONSULTA->show();
            }
            TABGERAL->show();
        }
    });
}

// Rebuilds the display from scratch: title, buttons, then everything in the list hidden, then the
// parts of the current state shown again. Controls outside that list, such as those of the
// cascade, keep their visibility from one state to the next, so each branch has to set the ones it
// depends on.
void KORVANTE_FRMCADASTRO_PRODUTO::MOSTRAR_OBJETOS()
{
    trap("K-0075-00006", "MOSTRAR_OBJETOS", [this] {
        // the title by the context the screen was opened in
        if (G_CONTEXTO_RECEBIDO == G_FORM_ATUAL) setWindowTitle("CADASTRO EQUIPAMENTO");
        else if (G_CONTEXTO_RECEBIDO == QStringLiteral("TABELA SERVIÇO"))
            setWindowTitle(QStringLiteral("CADASTRO EQUIPAMENTO - TABELA SERVIÇO"));
        else if (G_CONTEXTO_RECEBIDO == QLatin1String("DEREC")) setWindowTitle("CADASTRO EQUIPAMENTO - DEREC");
        else if (G_CONTEXTO_RECEBIDO == QLatin1String("CRIAR OSNF"))
            setWindowTitle("CADASTRO EQUIPAMENTO - CRIAR OS NF");
        // Comes before the hiding below. MOSTRAR_BOTOES shows TABGERAL in SEL, the loop hides it
        // again, and oferecer finally shows it with the right tabs.
        MOSTRAR_BOTOES();
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, FRAFORMACODIGO, FRADATAHORA, TABGERAL, TABFISCAL,
                                                          FRAFISCAL, FRAFISCAL_servico, FRASPED, FRADETALHE, FRADADOS,
                                                          FRAPESQUISA_GERAL, FRAGRID, FRAPNCLIENTE, FRAPESQUISA})
            w->hide();
        // All tabs are withdrawn first, so a state only has to name the ones it wants and no page
        // of the previous state remains reachable.
        for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, false);

        // offers the tabs, shows the tab control and makes `atual` the current tab
        auto oferecer = [this](std::initializer_list<int> abas, int atual) {
            for (int a : abas) TABGERAL->setTabVisible(a, true);
            TABGERAL->show();
            // The current tab is chosen last, once its page is visible; hiding and showing tabs
            // can move the current index, so an earlier choice might not hold.
            TABGERAL->setTab(atual);
        };
        // the fiscal pages can be turned over in every state that shows them; their entries, as
        // the other pages', take input only where Salvar stores them
        auto mostrarFiscal = [this](bool habilitados) {
            TABFISCAL->show();
            for (int i = 0; i < TABFISCAL->Tabs(); ++i) TABFISCAL->setTabVisible(i, true);
            for (QWidget* w : std::initializer_list<QWidget*>{FRAFISCAL, FRAFISCAL_servico, FRASPED}) {
                w->show();
                w->setEnabled(habilitados);
            }
        };
        auto dadosDoProduto = [this, &mostrarFiscal](bool habilitados) {
            // FRAPRODUTO lies inside FRAFORMACODIGO but is listed on its own. In Qt a child
            // disabled explicitly stays disabled when its parent is enabled again, so after SEL
            // has locked both, ALTERAR must enable both.
            for (QWidget* w : std::initializer_list<QWidget*>{FRAFORMACODIGO, FRADADOS, FRAPRODUTO, FRADETALHE}) {
                w->show();
                w->setEnabled(habilitados);
            }
            mostrarFiscal(habilitados);
        };
        auto mostrar = [](std::initializer_list<QWidget*> ws) {
            for (QWidget* w : ws) w->show();
        };
        auto etiquetaOculta = [this] {
            for (QWidget* w : std::initializer_list<QWidget*>{CMBTIPOETIQUETA, TXTQTDE_ETQ, LBLMQTDE_ETQ}) w->hide();
        };

        const QString acao = LBLPROCESSO->text();
        if (acao == QLatin1String("INICIAR")) {
            FRAOPCAO->show();
            FRAOPCAO->setEnabled(true);
            LBLAJUDA->show();
            LBLAJUDA->setText("SELECIONE UMA DAS OPÇOES ,E SIGA A TELA DE AJUDA");
            FRADADOS->show();
            oferecer({INFORMACAO}, INFORMACAO);
            // Replaces the title set at the top of the method, in INICIAR only. With DEREC the
            // window first gets the title with the hyphen and ends up with the one set here.
            if (G_CONTEXTO_RECEBIDO == QLatin1String("DEREC")) setWindowTitle("CADASTRO DE EQUIPAMENTO DEREC");
            else if (G_CONTEXTO_RECEBIDO == QStringLiteral("MANUTENÇÃO"))
                setWindowTitle(QStringLiteral("CADASTRO DE EQUIPAMENTO MANUTENÇÃO"));
            else setWindowTitle("CADASTRO DE EQUIPAMENTO");
            CMBCSTESTOQUE->hide();
        } else if (acao == QLatin1String("INFORMAR")) {
            FRAOPCAO->show();
            LBLAJUDA->show();
            LBLAJUDA->setText("SELECIONE UMA DAS OPÇOES DE PESQUISA E SELECIONE O PRODUTO DESEJADO");
            FRAPESQUISA_GERAL->show();
            oferecer({PESQUISAR}, PESQUISAR);
            AJUSTAR_GRIDPRODUTO();
            // Runs the option's handler without a click. The loop above has hidden FRAGRID,
            // FRAPESQUISA and FRAPNCLIENTE, and no other statement in this branch concerns the
            // criteria frames.
            CMBCSTESTOQUE_Click();
            CMBCSTESTOQUE->show();
        } else if (acao == QLatin1String("INCLUIR") || acao == QLatin1String("ALTERAR")) {
            FRAOPCAO->show();
            LBLAJUDA->show();
            LBLAJUDA->setText(acao == QLatin1String("INCLUIR") ? "INFORME OS DADOS E TECLE SALVAR"
                                                               : "EDIT OS DADOS E TECLE SALVAR");
            dadosDoProduto(true);
            oferecer({DETALHES, FISCAL, OUTROS}, DETALHES);
            TABGERAL->setEnabled(true);
            if (acao == QLatin1String("INCLUIR")) {
                // An inclusion starts with the manufacturer as the only entry of the cascade. The
                // rest is hidden explicitly, because the general hiding covers only frames and tab
                // controls and a previous SEL has left most of these visible.
                mostrar({LBLMFABRICANTE, CMBFABRICANTE});
                for (QWidget* w : std::initializer_list<QWidget*>{LBLcFABR, LBLMMARCA, CMBMARCA, LBLcMAR, LBLMEQP,
                                                                  CMBEQUIPAMENTO, LBLEQP, LBLMCLASSE, CMBCLASSE,
                                                                  LBLCLPROD, LBLMMODELO, CMBMODELO, LBLcMODE})
                    w->hide();
                // A new product starts on the first fiscal page. ALTERAR does not reset it, so the
                // page the user was looking at in SEL stays current.
                TABFISCAL->setTab(0);
                etiquetaOculta();
                TXTQTDE_ETQ->clear();
            } else {
                GRIDDADOS->hide();
                // The brand controls are not in this list: they keep the visibility that SEL gave
                // them.
                mostrar({LBLCODIGO, LBLMFABRICANTE, CMBFABRICANTE, LBLcFABR, LBLMMODELO, CMBMODELO, LBLcMODE,
                         LBLMCLASSE, CMBCLASSE, LBLCLPROD});
                // a special label's type and quantity can be seen and changed
                if (OPTETQ_ESPECIAL->isChecked()) {
                    mostrar({CMBTIPOETIQUETA, TXTQTDE_ETQ, LBLMQTDE_ETQ});
                    CMBTIPOETIQUETA->setEnabled(false);
                } else {
                    etiquetaOculta();
                }
            }
        } else if (acao == QLatin1String("SEL")) {
            FRAOPCAO->show();
            // Locks the choice of option while a product is selected, as the buttons and the help
            // text depend on the text of CMBSEL. ALTERAR does not enable the frame again, so it
            // stays locked there too, until INICIAR releases it.
            FRAOPCAO->setEnabled(false);
            LBLAJUDA->show();
            LBLAJUDA->setText(CMBSEL->text() == CONSULTA
                                  ? "TECLE NOVA CONSULTA PARA PARA CONSULTAR OUTRO ITEM OU CANCELAR PARA CANCELAR O "
                                    "PROCESSO EM ANDAMENTO"
                                  : "TECLE ALTERAR PARA ALTERAR DADOS DO PRODUTO OU EXCLUIR PARA EXCLUIR O CADASTRO DO "
                                    "PRODUTO");
            CMBCSTESTOQUE->hide();
            // The same frames as for editing, but disabled, so the data can be read and the tabs
            // turned without changing anything.
            dadosDoProduto(false);
            FRADATAHORA->show();
            oferecer({DETALHES, FISCAL, OUTROS}, DETALHES);
            mostrar({LBLCODIGO, LBLMFABRICANTE, CMBFABRICANTE, LBLcFABR, LBLMMARCA, CMBMARCA, LBLcMAR, LBLMMODELO,
                     CMBMODELO, LBLcMODE, LBLMCLASSE, CMBCLASSE, LBLCLPROD});
            etiquetaOculta();  // the quantity shown stays for a change
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Buttons

void KORVANTE_FRMCADASTRO_PRODUTO::BTCancel_Click()
{
    trap("K-0075-00029", "BTCANCEL_Click", [this] { irPara("INICIAR"); });
}

void KORVANTE_FRMCADASTRO_PRODUTO::BtAlterar_Click()
{
    trap("K-0075-00028", "BtAlterar_Click", [this] { irPara("ALTERAR"); });
}

// Deletes the selected product after confirmation. The screen returns to INICIAR whatever the
// answer was, so a refusal also gives up the selection.
void KORVANTE_FRMCADASTRO_PRODUTO::BtExcluir_Click()
{
    trap("K-0075-00032", "btexcluir_Click", [this] {
        if (mensagem("Deseja Realmente Excluir esse Produto ?", SIM_NAO, QStringLiteral("ATENÇÃO !")) == RESP_SIM) {
            // The product is identified by the text of LBLCODPROD. If no integer can be read from
            // it, EXCLUIR_PRODUTO is not called and the method goes straight on to INICIAR.
            if (const auto codprod = texto::lerInteiro(LBLCODPROD->text())) EXCLUIR_PRODUTO(*codprod);
        }
        irPara("INICIAR");
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::BTSAIR_Click()
{
    trap("K-0075-00033", "BtSair_Click", [this] {
        // Put back before Unload, so whatever runs during unloading already finds the name of the
        // context that opened this screen.
        G_FORM_ATUAL = G_CONTEXTO_RECEBIDO;
        Unload();
    });
}

void KORVANTE_FRMCADASTRO_PRODUTO::BTAJUDA_Click()
{
    // the screen has no help of its own: the user is told so
    plataforma::ui::avisarNaoDisponivel();
}

void KORVANTE_FRMCADASTRO_PRODUTO::focar(QWidget* controle)
{
    SetFocus(controle);
}

}  // namespace registers
