/*
 * Searches products by name, code, classification or part number and hands the chosen one to the
 * form that opened the screen. The screen works in two steps, INICIAR for the search tab and SEL
 * for the product tab, and labels carry the state between them: LBLCODPROD the product,
 * LBLCODPROCURA the classification, LBLTE the stock kind. A search fills GRIDESTOQUE and
 * linhasEstoque_ together, and a click on the grid is answered from linhasEstoque_, not from the
 * text of the cells. The opener's labels are written when BTCONFIRMAR_Click runs; Sair and Voltar
 * close without delivering anything.
 */
#include "SIS_FRMACESSO_CSTPRODUTO.h"
#include "codigos.h"

#include "abridores.h"
#include "consulta_produto.h"

#include "core/consultas.h"
#include "services/combos.h"
#include "services/grades.h"

#include "platform/cp1252.h"
#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace dialogs {

namespace {

const QString TITULO_ATENCAO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
// Text of the fixed first column in classification rows. It is for the user to read:
// GRIDESTOQUE_Click recognises such a row by linhasEstoque_, so changing these words does not
// change what a click does.
const QString MARCADOR_CLASSIFICACAO = QStringLiteral("DUPLO GRIDCK-SELECIONA PRODUTOS");

constexpr int ESQUERDA = 1;  // left, centred vertically
constexpr int CENTRO = 4;    // centred

using services::grade::Coluna;

// A list written into its laid-out grid from row 1 on, the current row on the last one loaded.
void escreverLista(ModeloGrade& grade, std::vector<QStringList> linhas)
{
    // Counted before the move below, which may leave the vector empty.
    const int n = static_cast<int>(linhas.size());
    grade.escreverLinhas(1, std::move(linhas));
    // Three lines fill rows 1 to 3 and leave row 3 current. The callers return before this on an
    // empty list, because 0 would make the header row current.
    grade.setRow(n);
}

// The order must match the cells celulasDasLinhas makes of a LinhaProduto, since rows are written
// cell by cell with no column names.
const Coluna COLUNAS_PRODUTO[] = {
    {"CODPROD", 1000, CENTRO},      {"CODIGO", 1000, CENTRO},
    {"PN CLIENTE", 2000, ESQUERDA}, {"DESCRIÇÃO DO PRODUTO", 6000, ESQUERDA},
    {"CATEGORIA", 3000, ESQUERDA},  {"FABRICANTE", 4000, ESQUERDA},
    {"MARCA", 4000, ESQUERDA},
};
// CARREGAR_GRIDDBGRID builds its cells in this order: marker, word of the list, code, name. A
// column added or moved here has to be moved there too.
const Coluna COLUNAS_CLASSIFICACAO[] = {
    {"PESQUISAR", 3500, ESQUERDA},
    {"OPCAO", 1500, CENTRO},
    {"CODIGO", 1000, CENTRO},
    {"DESCRIÇÃO", 5000, ESQUERDA},
};
const Coluna COLUNAS_PNCLIENTE[] = {
    {"cPNCLIENTE", 1200, CENTRO},        {"PARTN", 2000, ESQUERDA}, {"PN CLIENTE", 2000, ESQUERDA},
    {"NOME PN CLIENTE", 4000, ESQUERDA}, {"CODIGO", 900, ESQUERDA}, {"NOME DO PRODUTO", 5000, ESQUERDA},
};

// The input area and prompt of each consultation kind.
enum class Area { Procura, Codigo, Grid, PartNumber };
// Ties the text of a consultation kind to one of the four input frames. largura is read for
// Area::Codigo alone, so the other rows leave it at 0.
struct AreaConsulta {
    const char* consulta;
    Area area;
    const char* legenda;  // the frame's caption (classification, code) or the name prompt
    int largura = 0;      // width of the code box
};
// The first field is compared letter by letter with the text of CMBCSTESTOQUE, which is loaded
// from a database table. Accents and blanks therefore have to agree with that table.
const AreaConsulta AREAS[] = {
    {"GRUPO", Area::Procura, "INFORME O GRUPO"},
    {"CATEGORIA", Area::Procura, "INFORME A CATEGORIA"},
    {"FABRICANTE", Area::Procura, "INFORME O FABRICANTE"},
    {"MARCA", Area::Procura, "INFORME A MARCA"},
    {"MODELO", Area::Procura, "INFORME O MODELO"},
    {"TITULO", Area::Procura, "INFORME O TITULO"},
    {"TABELA", Area::Procura, "INFORME A TABELA"},
    {"PROMOÇÃO", Area::Procura, "INFORME A PROMOÇÃO"},
    {"PARTNUMBER", Area::Codigo, "INFORME O PARTNUMBER E TECLE ENTER", 3375},
    {"CODPROD", Area::Codigo, "INFORME O CODIGO E TECLE ENTER ", 1215},
    {"CODIGO", Area::Codigo, "INFORME O CODIGO E TECLE ENTER ", 1215},
    {"DIRETO GRID", Area::Grid, "NOME DO PRODUTO"},
    {"DG-MODELO", Area::Grid, "NOME DO MODELO"},
    {"DG-TITULO", Area::Grid, "NOME DO TITULO"},
    {"DG-GRUPO", Area::Grid, "NOME DO GRUPO"},
    {"DG-FABRICANTE", Area::Grid, "NOME DO FABRICANTE"},
    {"DG-MARCA", Area::Grid, "NOME DA MARCA"},
    {"PN CLIENTE", Area::PartNumber, ""},
    {"PN FORNECEDOR", Area::PartNumber, ""},
};

// Gives the row of a kind, or nullptr when the table in the database offers a kind with no row
// here. The pointer is into AREAS, so the caller does not own it.
const AreaConsulta* areaDe(const QString& consulta)
{
    for (const AreaConsulta& a : AREAS)
        if (consulta == QString::fromUtf8(a.consulta)) return &a;
    return nullptr;
}

// Consultation kinds whose stock options reload the list, by what must be filled in.
const char* const RECARGA_CLASSIFICACAO[] = {"GRUPO", "DESCRIÇÃO", "TITULO", "FABRICANTE", "TABELA", "MODELO"};
// With these kinds the pending search is the typed code, where the list above goes by the
// classification code in LBLCODPROCURA.
const char* const RECARGA_CODIGO[] = {"CODIGO", "SERIE", "PART NUMBER"};

// N is deduced from the array, so a list can grow without a count to keep in step. The texts are
// read as UTF-8 because some hold accented letters, such as "DESCRIÇÃO".
template <size_t N>
bool entre(const QString& texto, const char* const (&lista)[N])
{
    for (const char* t : lista)
        if (texto == QString::fromUtf8(t)) return true;
    return false;
}

}  // namespace

// Builds the controls first and connects their events last. The options preset on the way
// (OPTGERAL, OPTQQPARTE, OPTTIPO_COMERCIO) therefore run no click handler, which would otherwise
// reach for controls that do not exist yet.
SIS_FRMACESSO_CSTPRODUTO::SIS_FRMACESSO_CSTPRODUTO() : TelaProcesso("SIS_FRMACESSO_CSTPRODUTO")
{
    setWindowTitle("CONSULTA DE PRODUTOS");
    // Goes with Form_KeyPress, which turns typed letters into capitals for the whole form rather
    // than box by box.
    keyPreview = true;

    // the guidance runs over two lines: one line of the window's width cannot hold it
    LBLAJUDA = criar<Rotulo>("LBLAJUDA", 120, 30, 11760, 405);
    LBLAJUDA->setWordWrap(true);
    LBLAJUDA->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* mEstoque = criar<Rotulo>("LBLMESTOQUE", 120, 465, 1200, 285);
    mEstoque->setText("ESTOQUE .:");
    LBLESTOQUE = criar<Rotulo>("LBLESTOQUE", 1320, 465, 6000, 285);

    FRAPESQUISA = criar<Moldura>("FRAPESQUISA", 7440, 300, 4440, 400);
    FRAPESQUISA->setTitle("ACESSO AO ESTOQUE DE PRODUTOS");
    FRAPESQUISA->hide();
    // State kept in labels rather than members, because forms exchange values by control name:
    // BTCONFIRMAR_Click reads labels of this form through legenda(name). Renaming one breaks that
    // exchange without a compile error.
    ocultos(FRAPESQUISA, {{&LBLPROCESSO, "LBLPROCESSO"},
                          {&LBLOPERACAO, "LBLOPERACAO"},
                          {&LBLFORMULARIO, "LBLFORMULARIO"},
                          {&LBLCFS, "LBLCFS"},
                          {&LBLSELECAO, "LBLSELECAO"},
                          {&LBLPRC, "LBLPRC"},
                          {&LBLPSE, "LBLPSE"},
                          {&LBLSEL, "LBLSEL"},
                          {&LBLTE, "LBLTE"},
                          {&LBLCODPROD, "LBLCODPROD"},
                          {&LBLCODPROCURA, "LBLCODPROCURA"},
                          {&LBLCPE, "LBLCPE"}});

    TABGERAL = criar<Abas>("TABGERAL", 120, 780, 11760, 7260);
    // The order of these three calls fixes the tab numbers that MOSTRAR_OBJETOS uses: 0 search, 1
    // product, 2 photo.
    QWidget* abaPesquisa = TABGERAL->acrescentarAba("Pesquisar");
    QWidget* abaProduto = TABGERAL->acrescentarAba("Produto(s)");
    QWidget* abaFoto = TABGERAL->acrescentarAba("Foto");

    // the search tab
    FRAPESQUISAR = criar<Moldura>("FRAPESQUISAR", 60, 60, 11520, 6700, abaPesquisa);
    FRAPESQUISAR->setTitle("CONSULTA");
    criar<Rotulo>("LBLMCSTESTOQUE", 120, 300, 3000, 255, FRAPESQUISAR)->setText("TIPO DE CONSULTA");
    CMBCSTESTOQUE = criar<Combo>("CMBCSTESTOQUE", 120, 560, 3000, 315, FRAPESQUISAR);
    FRAESTOQUE = criar<Moldura>("FRAESTOQUE", 3240, 240, 2400, 660, FRAPESQUISAR);
    FRAESTOQUE->setTitle("ESTOQUE");
    OPTATUAL = criar<Opcao>("OPTATUAL", 120, 300, 1000, 285, FRAESTOQUE);
    OPTATUAL->setText("Atual");
    OPTGERAL = criar<Opcao>("OPTGERAL", 1200, 300, 1000, 285, FRAESTOQUE);
    OPTGERAL->setText("Geral");
    OPTGERAL->setChecked(true);
    criar<Rotulo>("LBLMPRODUCAO", 5760, 300, 2700, 255, FRAPESQUISAR)->setText("LINHA DE PRODUÇÃO");
    CmbProducao = criar<Combo>("CmbProducao", 5760, 560, 2700, 315, FRAPESQUISAR);
    criar<Rotulo>("LBLMORDEM", 8580, 300, 2700, 255, FRAPESQUISAR)->setText("ORDEM");
    CMBORDEM = criar<Combo>("CMBORDEM", 8580, 560, 2700, 315, FRAPESQUISAR);

    // FRAGRID, FRAPROCURA, FRACODIGOPECA and FRAPNCLIENTE share the same place and size.
    // CMBCSTESTOQUE_Click hides all four and shows the one for the chosen kind, so a fifth frame
    // here must join that list.
    FRAGRID = criar<Moldura>("FRAGRID", 120, 1020, 11280, 1200, FRAPESQUISAR);
    // The title is also the search mode: TXTPESQUISA_Change compares it with
    // BUSCA_GRADE_DETALHADA, and a click on LBLMNOME switches it. Starting with the Enter title
    // means typing alone does not search.
    FRAGRID->setTitle(BUSCA_GRADE_ENTER);
    LBLMNOME = criar<Rotulo>("LBLMNOME", 120, 300, 3000, 255, FRAGRID);
    LBLMNOME->setText("NOME DO PRODUTO");
    TXTPESQUISA = criar<CaixaTexto>("TXTPESQUISA", 120, 600, 6000, 315, FRAGRID);
    OPTQQPARTE = criar<Opcao>("OPTQQPARTE", 6240, 600, 1400, 285, FRAGRID);
    OPTQQPARTE->setText("Q.Q PARTE");
    OPTQQPARTE->setChecked(true);
    OPTCOMECA = criar<Opcao>("OPTCOMECA", 7700, 600, 1200, 285, FRAGRID);
    OPTCOMECA->setText("COMEÇO");
    OPTFIM = criar<Opcao>("OPTFIM", 9000, 600, 720, 285, FRAGRID);
    OPTFIM->setText("FIM");
    LBLLIMPARPESQUISA = criar<Rotulo>("LBLLIMPARPESQUISA", 9780, 600, 1485, 285, FRAGRID);  // widened for its caption
    LBLLIMPARPESQUISA->setText("LIMPAR PESQUISA");

    FRAPROCURA = criar<Moldura>("FRAPROCURA", 120, 1020, 11280, 1200, FRAPESQUISAR);
    CMBPROCURAR = criar<Combo>("CMBPROCURAR", 120, 400, 6000, 315, FRAPROCURA);

    FRACODIGOPECA = criar<Moldura>("FRACODIGOPECA", 120, 1020, 11280, 1200, FRAPESQUISAR);
    FRACODIGOPECA->setTitle("INFORME O CODIGO DA PEÇA");
    LBLMCODIGO = criar<Rotulo>("LBLMCODIGO", 120, 300, 4000, 255, FRACODIGOPECA);
    LBLMCODIGO->setText("INFORME O CODIGO E TECLE ENTER");
    // The width is a starting value; CMBCSTESTOQUE_Click resizes the box for each kind that uses
    // it.
    TXTCODIGOESTOQUE = criar<CaixaTexto>("TXTCODIGOESTOQUE", 120, 600, 1215, 315, FRACODIGOPECA);

    FRAPNCLIENTE = criar<Moldura>("FRAPNCLIENTE", 120, 1020, 11280, 1200, FRAPESQUISAR);
    FRAPNCLIENTE->setTitle("PARTNUMBER DO CLIENTE");
    CMBPARTN = criar<Combo>("CMBPARTN", 120, 500, 3000, 315, FRAPNCLIENTE);
    TXTPNCLIENTE = criar<CaixaTexto>("TXTPNCLIENTE", 3240, 500, 3000, 315, FRAPNCLIENTE);
    LBLcPARTN = criarOculto<Rotulo>("LBLcPARTN", FRAPNCLIENTE);

    GRIDESTOQUE = criar<Grade>("GRIDESTOQUE", 120, 2400, 11280, 4140, FRAPESQUISAR);
    // Column 0 is fixed: CODPROD in a product list, the marker text in a classification list.
    GRIDESTOQUE->setFixedCols(1);

    // the product tab
    FRAPRODUTO = criar<Moldura>("FRAPRODUTO", 60, 60, 11520, 6700, abaProduto);
    FRAPRODUTO->setTitle("DADOS DO ITEM SELECIONADO");
    // Top of the current row of fields. The rows land at 300, 660, 1200, 1560 and 1920, and the
    // last ends at 2205, clear of GRIDPNCLIENTE at 2400. A further row needs that grid moved down.
    int topo = 300;
    // Makes a prompt and its value label side by side and returns the value label. The prompt
    // takes its name from the value: "LBLCODIGO" loses three letters and becomes "LBLTCODIGO".
    // With esquerda 120 the prompt spans 120 to 1520 and the value starts at 1560. topo is
    // captured by reference, so each call uses the row reached so far.
    auto campo = [&](const char* nome, const char* legenda, int esquerda, int largura) {
        criar<Rotulo>(QStringLiteral("LBLT") + QString::fromUtf8(nome).mid(3), esquerda, topo, 1400, 285, FRAPRODUTO)
            ->setText(QString::fromUtf8(legenda));
        return criar<Rotulo>(nome, esquerda + 1440, topo, largura, 285, FRAPRODUTO);
    };
    LBLCODIGO = campo("LBLCODIGO", "CODIGO", 120, 2000);
    LBLQTD_ATUAL = campo("LBLQTD_ATUAL", "QTDE ATUAL", 3720, 1200);
    topo += 360;
    LBLPRODUTO = criar<Rotulo>("LBLPRODUTO", 120, topo, 8000, 480, FRAPRODUTO);
    topo += 540;
    LBLPNCLIENTE = campo("LBLPNCLIENTE", "PN CLIENTE", 120, 2000);
    LBLCLASSEFISCAL = campo("LBLCLASSEFISCAL", "CLASSE FISCAL", 3720, 1600);
    topo += 360;
    LBLNCM = campo("LBLNCM", "NCM", 120, 2000);
    LBLuCOM = campo("LBLuCOM", "UN COMERCIAL", 3720, 1000);
    LBLuTRIB = campo("LBLuTRIB", "UN TRIBUTAVEL", 6360, 1000);
    topo += 360;
    LBLFABRICANTE = campo("LBLFABRICANTE", "FABRICANTE", 120, 2000);
    LBLMARCA = campo("LBLMARCA", "MARCA", 3720, 2000);
    FRACOMSERV = criar<Moldura>("FRACOMSERV", 8400, 240, 3000, 660, FRAPRODUTO);
    OPTTIPO_COMERCIO = criar<Opcao>("OPTTIPO_COMERCIO", 120, 300, 1400, 285, FRACOMSERV);
    OPTTIPO_COMERCIO->setText("COMERCIO");
    OPTTIPO_COMERCIO->setChecked(true);
    OPTTIPO_SERVICO = criar<Opcao>("OPTTIPO_SERVICO", 1560, 300, 1400, 285, FRACOMSERV);
    OPTTIPO_SERVICO->setText("SERVIÇO");
    FRASPE = criar<Moldura>("FRASPE", 8400, 1020, 3000, 900, FRAPRODUTO);
    FRASPE->setTitle("STATUS DO PRODUTO  ");
    LBLSPE = criar<Rotulo>("LBLSPE", 120, 300, 600, 285, FRASPE);
    LBLSTATUS_SITPECA = criar<Rotulo>("LBLSTATUS_SITPECA", 780, 300, 2100, 285, FRASPE);
    GRIDPNCLIENTE = criar<Grade>("GRIDPNCLIENTE", 120, 2400, 11280, 3300, FRAPRODUTO);
    GRIDPNCLIENTE->setFixedCols(1);
    LBLMSG = criar<Rotulo>("LBLMSG", 120, 5820, 11280, 600, FRAPRODUTO);
    LBLMSG->setWordWrap(true);
    LBLMSG->setText(
        "TECLE CONFIRMAR PARA SELECIONAR O ITEM , OU TECLE PESQUISAR PARA EFETUAR UMA NOVA PESQUISA, "
        "OU TECLE VOLTAR PARA RETORNAR AO FORMULARIO DE ORIGEM");

    FRAFOTO = criar<Moldura>("FRAFOTO", 60, 60, 11520, 6700, abaFoto);

    BTAJUDA = criar<Botao>("BTAJUDA", 120, 8160, 1200, 500);
    BTAJUDA->setText("AJUDA");
    BTPESQUISAR = criar<Botao>("BTPESQUISAR", 6480, 8160, 1200, 500);
    BTPESQUISAR->setText("&Pesquisar");
    BTCONFIRMAR = criar<Botao>("BTCONFIRMAR", 7800, 8160, 1200, 500);
    BTCONFIRMAR->setText("Confirmar");
    BTVOLTAR = criar<Botao>("BTVOLTAR", 9120, 8160, 1200, 500);
    BTVOLTAR->setText("Voltar");
    BtSair = criar<Botao>("BtSair", 10440, 8160, 1200, 500);
    BtSair->setText("&Sair");

    // Connected once everything is built. The handlers go through the virtual names of this class
    // and its members, so none may be reached with a control still unset.
    BtSair->Click = [this] { BtSair_Click(); };
    BTVOLTAR->Click = [this] { BTVOLTAR_Click(); };
    BTPESQUISAR->Click = [this] { BTPESQUISAR_Click(); };
    BTCONFIRMAR->Click = [this] { BTCONFIRMAR_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    TXTPESQUISA->Change = [this] { TXTPESQUISA_Change(); };
    TXTPESQUISA->KeyPress = [this](int& k) { TXTPESQUISA_KeyPress(k); };
    LBLMNOME->Click = [this] { LBLMNOME_Click(); };
    LBLMCODIGO->Click = [this] { LBLMCODIGO_Click(); };
    LBLLIMPARPESQUISA->Click = [this] { LBLLIMPARPESQUISA_Click(); };
    OPTCOMECA->Click = [this] { OPTCOMECA_Click(); };
    OPTQQPARTE->Click = [this] { OPTQQPARTE_Click(); };
    OPTFIM->Click = [this] { OPTFIM_Click(); };
    TXTCODIGOESTOQUE->KeyPress = [this](int& k) { TXTCODIGOESTOQUE_KeyPress(k); };
    OPTGERAL->Click = [this] { OPTGERAL_Click(); };
    OPTATUAL->Click = [this] { OPTATUAL_Click(); };
    OPTTIPO_COMERCIO->Click = [this] { OPTTIPO_COMERCIO_Click(); };
    OPTTIPO_SERVICO->Click = [this] { OPTTIPO_SERVICO_Click(); };
    CMBCSTESTOQUE->Click = [this] { CMBCSTESTOQUE_Click(); };
    CMBCSTESTOQUE->KeyPress = [this](int& k) { CMBCSTESTOQUE_KeyPress(k); };
    CMBPROCURAR->Click = [this] { CMBPROCURAR_Click(); };
    CMBPROCURAR->KeyPress = [this](int& k) { CMBPROCURAR_KeyPress(k); };
    CmbProducao->Click = [this] { CmbProducao_Click(); };
    CMBPARTN->Click = [this] { CMBPARTN_Click(); };
    TXTPNCLIENTE->KeyPress = [this](int& k) { TXTPNCLIENTE_KeyPress(k); };
    GRIDESTOQUE->Click = [this] { GRIDESTOQUE_Click(); };
}

bool SIS_FRMACESSO_CSTPRODUTO::em(const char* processo) const
{
    return emAcao(processo);
}

// Says whether part numbers are looked up for suppliers or customers. Any kind other than "PN
// FORNECEDOR" counts as customer, which is harmless to the other kinds because the result is read
// only for the part-number frame.
plataforma::Codigo SIS_FRMACESSO_CSTPRODUTO::tipoPartn() const
{
    return CMBCSTESTOQUE->text() == QLatin1String("PN FORNECEDOR") ? services::IDTRS_FORNECEDOR
                                                                   : services::IDTRS_CLIENTE;
}

// ---------------------------------------------------------------------------------------------
// Frame and life cycle

void SIS_FRMACESSO_CSTPRODUTO::Form_Load()
{
    trap("S-0228-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        LBLFORMULARIO->setText("CST PRODUTO");
        G_OCIOSO = "NÃO";
        // Starts with the search step. The tab, buttons and combos depend on the step, as em tests
        // it in MOSTRAR_OBJETOS, MOSTRAR_BOTOES and CARREGAR_COMBO.
        irPara("INICIAR");
    });
}

void SIS_FRMACESSO_CSTPRODUTO::Form_KeyPress(int& KeyAscii)
{
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

void SIS_FRMACESSO_CSTPRODUTO::aoAbrir()
{
    irPara("INICIAR");
}

void SIS_FRMACESSO_CSTPRODUTO::INICIAR_TELA()
{
    trap("S-0228-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void SIS_FRMACESSO_CSTPRODUTO::IDENTIFICAR_FORMULARIO()
{
    // LBLPSE and LBLSEL come from fixed codes of this screen, while IDENTIFICAR_OPERACAO adds what
    // depends on the opener.
    trap("S-0228-00001", "IDENTIFICAR_FORMULARIO", [this] {
        identificarFormulario(CFS_CONSULTA_PRODUTO.valor());
        LBLPSE->setText(PSE_CONSULTA_PRODUTO.texto());
        LBLSEL->setText(core::BUSCAR_SELECAO_POR_PSE(PSE_CONSULTA_PRODUTO.valor()));
        IDENTIFICAR_OPERACAO();
    });
}

void SIS_FRMACESSO_CSTPRODUTO::IDENTIFICAR_OPERACAO()
{
    trap("S-0228-00041", "IDENTIFICAR_OPERACAO", [this] {
        // The sale stock is the starting value and the opener's context may replace it below. It
        // has to come first, since the caption at the end is chosen from LBLTE.
        LBLTE->setText(services::TE_VENDA.texto());
        // The row for the context the opener left in G_CONTEXTO. Without a row the sale stock
        // stands, and LBLOPERACAO and the product type stay as they are.
        const PreparoConsultaProduto* preparo = PREPARO_CONSULTA_PRODUTO(G_CONTEXTO);
        // May be null, so each use below checks it. Without an opener, a row that takes the stock
        // from the opener leaves the sale stock in place.
        Form* abridor = entrega().abridor;
        if (preparo) {
            LBLOPERACAO->setText(preparo->operacao);
            // Two ways to replace the stock kind: a value fixed in the row, or the one shown in
            // the opener's own LBLTE. The second may be empty, which the caption below allows for.
            if (preparo->estoque == EstoqueDoAbridor::Fixo) LBLTE->setText(preparo->te);
            if (preparo->estoque == EstoqueDoAbridor::DoAbridor && abridor) LBLTE->setText(abridor->legenda("LBLTE"));
            if (preparo->tipoDoAbridor && abridor) {
                // selecting an option from code runs its click; one already selected is clicked here
                // (an opener with the service option only is of the service type)
                if (abridor->temControle("OPTTIPO_COMERCIO") && abridor->marcado("OPTTIPO_COMERCIO")) {
                    if (OPTTIPO_COMERCIO->isChecked()) OPTTIPO_COMERCIO_Click();
                    else OPTTIPO_COMERCIO->setChecked(true);
                } else {
                    if (OPTTIPO_SERVICO->isChecked()) OPTTIPO_SERVICO_Click();
                    else OPTTIPO_SERVICO->setChecked(true);
                }
            }
            // Keeps the type just set, so that the user cannot switch between goods and service
            // for an operation that admits one of them.
            if (preparo->travarTipo) FRACOMSERV->setEnabled(false);
        }
        // The order of the cases matters: a service search is named first, whatever LBLTE holds,
        // and "TP" and an empty kind are settled before the last branch, which looks the name up
        // in the database by the code in LBLTE.
        if (!OPTTIPO_COMERCIO->isChecked()) LBLESTOQUE->setText("PRODUTOS DE SERVIÇO");
        else if (LBLTE->text() == QLatin1String("TP")) LBLESTOQUE->setText("TODAS AS PEÇAS DO ESTOQUE");
        // an opener whose own stock kind is still empty leaves the stock unnamed
        else if (LBLTE->text().isEmpty()) LBLESTOQUE->clear();
        else LBLESTOQUE->setText(core::BUSCAR_TEXTO_POR_CODIGO(LBLTE, "estoqueztr_tipo", "TE", "NOME_ESTOQUE"));
    });
}

void SIS_FRMACESSO_CSTPRODUTO::LIMPAR_CAMPOS()
{
    // Emptying LBLCODPROD withdraws the choice, so CONSISTE refuses a confirmation until a product
    // is picked again. Emptying LBLCPE drops the production line from the next search.
    trap("S-0228-00003", "LIMPAR_CAMPOS", [this] {
        for (Rotulo* r : {LBLCODPROD, LBLCODPROCURA, LBLCODIGO, LBLPNCLIENTE, LBLPRODUTO, LBLCLASSEFISCAL, LBLCPE})
            r->clear();
    });
}

void SIS_FRMACESSO_CSTPRODUTO::CARREGAR_COMBO()
{
    trap("S-0228-00004", "CARREGAR_COMBO", [this] {
        // Only the search step reloads the combos. Doing it in SEL would set the kind back to
        // "DIRETO GRID" and empty the grid behind the chosen product.
        if (!em("INICIAR")) return;
        services::CARREGAR_COMBO_TODOS(*CmbProducao, "sis_produto_estoqueztr_producao", "NOME_PRODUCAO");
        // With a blank text the click handler returns at once, so no line is chosen and no search
        // starts.
        CmbProducao->setTextValue("");
        CmbProducao_Click();
        services::CARREGAR_COMBO_FILTRO_TEXTO(*CMBCSTESTOQUE, "ESTOQUEZTR_CONSULTA", "NOME_CONSULTA", "P_SIS", "S");
        CMBCSTESTOQUE->setTextValue("DIRETO GRID");
        // Called for its effects: it lays out the empty product grid, shows the name frame and
        // puts the cursor in TXTPESQUISA, unless the combo itself has the focus.
        CMBCSTESTOQUE_Click();
        CMBORDEM->Clear();
        for (const char* ordem : {"CODIGO", "DESCRIÇÃO", "PREÇO"}) CMBORDEM->AddItem(QString::fromUtf8(ordem));
        CMBORDEM->setTextValue("DESCRIÇÃO");
    });
}

void SIS_FRMACESSO_CSTPRODUTO::MOSTRAR_BOTOES()
{
    trap("S-0228-00005", "MOSTRAR_BOTOES", [this] {
        // Both buttons need a chosen product on display: one confirms it, the other gives it up
        // and returns to the search.
        const bool sel = em("SEL");
        BTPESQUISAR->setVisible(sel);
        BTCONFIRMAR->setVisible(sel);
        BtSair->show();
        BTVOLTAR->show();
        BTAJUDA->show();
    });
}

void SIS_FRMACESSO_CSTPRODUTO::MOSTRAR_OBJETOS()
{
    trap("S-0228-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        TABGERAL->hide();
        // All tabs are hidden first, then the tab of the current step is shown. Going from INICIAR
        // to SEL thus removes tab 0, and the user returns to it through Pesquisar.
        for (int aba = 0; aba < 3; ++aba) TABGERAL->setTabVisible(aba, false);
        if (em("INICIAR")) {
            TABGERAL->show();
            TABGERAL->setTabVisible(0, true);
            LBLAJUDA->setText(
                "DIGITE O NOME DO PRODUTO E TECLE ENTER,SE DESEJAR SELECIONE OUTRO TIPO DE PESQUISA,OU "
                "TECLE SAIR OU VOLTAR PARA SAIR DO FORMULARIO E VOLTAR AO FORMULARIO ANTERIOR");
            TABGERAL->setTab(0);
        }
        if (em("SEL")) {
            TABGERAL->show();
            TABGERAL->setTabVisible(1, true);
            TABGERAL->setTab(1);
        }
    });
}

void SIS_FRMACESSO_CSTPRODUTO::CONSISTE()
{
    // The answer goes out through the global G_VER: empty means go on, "VER" means refused and
    // already reported to the user. As it is shared, the caller should read it directly after the
    // call.
    trap("S-0228-00007", "CONSISTE", [this] {
        G_VER = "";
        if (LBLCODPROD->text().isEmpty()) {
            mensagem("NÃO FOI SELECIONADO UM ITEM !", INFORMACAO, TITULO_ATENCAO);
            G_VER = "VER";
        }
    });
}

void SIS_FRMACESSO_CSTPRODUTO::BtSair_Click()
{
    trap("S-0228-00012", "BtSair_Click", [this] { Unload(); });
}

void SIS_FRMACESSO_CSTPRODUTO::BTVOLTAR_Click()
{
    // The same exit as Sair: the form closes and the opener's fields stay as they were.
    trap("S-0228-00008", "BTVOLTAR_Click", [this] { BtSair_Click(); });
}

void SIS_FRMACESSO_CSTPRODUTO::BTAJUDA_Click()
{
    trap("S-0228-00100", "BTAJUDA_Click", [] { plataforma::ui::avisarNaoDisponivel(); });
}

void SIS_FRMACESSO_CSTPRODUTO::BTPESQUISAR_Click()
{
    trap("S-0228-00013", "BTPESQUISAR_Click", [this] { irPara("INICIAR"); });
}

// Hands the chosen product to the opener, as the row of its operation key says, and closes.
void SIS_FRMACESSO_CSTPRODUTO::BTCONFIRMAR_Click()
{
    trap("S-0228-00006", "BTCONFIRMAR_Click", [this] {
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        // Null when the operation in LBLOPERACAO has no row. The form then still closes, with
        // nothing written to the opener.
        const EscritaProduto* escrita = ESCRITA_CONSULTA_PRODUTO(LBLOPERACAO->text());
        if (Form* abridor = entrega().abridor; escrita && abridor) {
            // Each name is used on both sides: the text of this form's label goes into the control
            // of the same name in the opener.
            for (const QString& rotulo : escrita->rotulos) abridor->definirLegenda(rotulo, legenda(rotulo));
            for (const auto& [controle, visivel] : escrita->visibilidade) abridor->definirVisivel(controle, visivel);
            // Runs last, so the opener's method finds the new values and visibility in place.
            if (!escrita->metodo.isEmpty()) abridor->chamar(escrita->metodo);
        }
        BtSair_Click();
    });
}

// ---------------------------------------------------------------------------------------------
// Search by name and code

void SIS_FRMACESSO_CSTPRODUTO::AJUSTAR_GRIDPRODUTO()
{
    // Empties the list and lays out the product headings. Grid, linhasEstoque_ and
    // gradeDeProdutos_ have to change together: rows left in linhasEstoque_ would answer clicks
    // for a list no longer shown.
    trap("S-0228-00030", "AJUSTAR_GRIDPRODUTO", [this] {
        GRIDESTOQUE->show();
        qtdeLinhas_ = 0;
        linhasEstoque_.clear();
        services::grade::refazerCabecalhos(*GRIDESTOQUE, COLUNAS_PRODUTO);
        gradeDeProdutos_ = true;
    });
}

void SIS_FRMACESSO_CSTPRODUTO::CARREGAR_GRIDPRODUTO()
{
    trap("S-0228-00029", "CARREGAR_GRIDPRODUTO", [this] {
        // Rebuilds the grid when it holds rows or still has the classification headings. A product
        // grid with the header alone is ready and is used as it is.
        if (GRIDESTOQUE->Rows() > 1 || !gradeDeProdutos_) AJUSTAR_GRIDPRODUTO();
        // All inputs are passed, whichever frame is visible, and consulta travels with them to
        // tell the kind of search.
        FiltroProdutos f;
        f.comercio = OPTTIPO_COMERCIO->isChecked();
        f.te = LBLTE->text();
        f.cpe = LBLCPE->text();
        f.producaoTodos = CmbProducao->text() == QLatin1String("TODOS");
        f.atual = OPTATUAL->isChecked();
        f.consulta = CMBCSTESTOQUE->text();
        f.codProcura = LBLCODPROCURA->text();
        f.codigo = TXTCODIGOESTOQUE->text();
        f.pesquisa = TXTPESQUISA->text();
        // The three options exclude each other, so Fim is what remains when neither of the others
        // is selected. CARREGAR_GRIDDBGRID makes the same choice.
        f.casamento = OPTQQPARTE->isChecked()  ? Casamento::QualquerParte
                      : OPTCOMECA->isChecked() ? Casamento::Comeco
                                               : Casamento::Fim;
        f.codProd = LBLCODPROD->text();
        f.ordem = CMBORDEM->text();
        const std::vector<LinhaProduto> linhas = PESQUISAR_PRODUTOS(f);
        // The grid was emptied before the search, so after this message it shows headings only and
        // has no row to choose.
        if (linhas.empty()) {
            mensagem("NÃO FOI LOCALIZADO NENHUM ITEM DA PESQUISA ");
            return;
        }
        qtdeLinhas_ += static_cast<long long>(linhas.size());
        // Entry i belongs to grid row i + 1, so the entries are added in the order the rows are
        // written. nullopt marks a product row, as against a classification row.
        for (const LinhaProduto& l : linhas) linhasEstoque_.push_back({l.CODPROD, std::nullopt});
        escreverLista(*GRIDESTOQUE, services::grade::celulasDasLinhas(linhas));
        GRIDESTOQUE->show();
    });
}

// The typed name searches products ("DIRETO GRID") or the pick list of the kind.
namespace {
void pesquisarNome(SIS_FRMACESSO_CSTPRODUTO& d)
{
    if (d.CMBCSTESTOQUE->text() == QLatin1String("DIRETO GRID")) d.CARREGAR_GRIDPRODUTO();
    else d.CARREGAR_GRIDDBGRID();
}
}  // namespace

void SIS_FRMACESSO_CSTPRODUTO::TXTPESQUISA_Change()
{
    trap("S-0228-00021", "TXTPESQUISA_Change", [this] {
        // Searches at each change, but only in the detailed mode. The test for an empty text keeps
        // a cleared box, as after LIMPAR PESQUISA or a change of kind, from starting a search.
        if (FRAGRID->title() == BUSCA_GRADE_DETALHADA && !TXTPESQUISA->text().isEmpty()) pesquisarNome(*this);
    });
}

void SIS_FRMACESSO_CSTPRODUTO::TXTPESQUISA_KeyPress(int& KeyAscii)
{
    trap("S-0228-00022", "TXTPESQUISA_KeyPress", [&] {
        // Enter (13) searches in either mode; an empty box is ignored without a message.
        if (KeyAscii == 13 && !TXTPESQUISA->text().isEmpty()) pesquisarNome(*this);
        // Drops the comma (44): a key set to 0 does not reach the text.
        if (KeyAscii == 44) KeyAscii = 0;
    });
}

void SIS_FRMACESSO_CSTPRODUTO::LBLMNOME_Click()
{
    trap("S-0228-00017", "LBLMNOME_Click", [this] { FRAGRID->setTitle(ALTERNAR_BUSCA_GRADE(FRAGRID->title())); });
}

void SIS_FRMACESSO_CSTPRODUTO::LBLMCODIGO_Click()
{
    trap("S-0228-000110", "LBLMCODIGO_Click", [this] { FRAGRID->setTitle(ALTERNAR_BUSCA_GRADE(FRAGRID->title())); });
}

void SIS_FRMACESSO_CSTPRODUTO::LBLLIMPARPESQUISA_Click()
{
    trap("S-0228-00023", "LBLLIMPARPESQUISA_Click", [this] { TXTPESQUISA->clear(); });
}

void SIS_FRMACESSO_CSTPRODUTO::OPTCOMECA_Click()
{
    // The three match options start no search themselves; the choice is read when the next search
    // runs.
    trap("S-0228-00020", "OPTCOMECA_Click", [] {});
}

void SIS_FRMACESSO_CSTPRODUTO::OPTQQPARTE_Click()
{
    trap("S-0228-00019", "OPTQQPARTE_Click", [] {});
}

void SIS_FRMACESSO_CSTPRODUTO::OPTFIM_Click()
{
    trap("S-0228-00018", "OPTFIM_Click", [] {});
}

void SIS_FRMACESSO_CSTPRODUTO::TXTCODIGOESTOQUE_KeyPress(int& KeyAscii)
{
    trap("S-0228-00027", "TXTCODIGOESTOQUE_KeyPress", [&] {
        // The kind decides which keys are accepted and whether the code is checked before the
        // search.
        const QString consulta = CMBCSTESTOQUE->text();
        // a product key is digits only
        if (consulta == QLatin1String("CODPROD") && KeyAscii != 13 && KeyAscii != 8 &&
            (KeyAscii < '0' || KeyAscii > '9'))
            KeyAscii = 0;
        // Only Enter goes on from here. A letter typed for "CODPROD", say 'A' (65), has already
        // been set to 0 above, while a digit passes through to the box.
        if (KeyAscii != 13) return;
        if (consulta != QLatin1String("CODIGO")) {
            CARREGAR_GRIDPRODUTO();
            return;
        }
        // For "CODIGO" the code is checked first. An unknown one clears the old list, so that no
        // row of an earlier search can be taken for its result.
        if (!EXISTE_CODIGO_PRODUTO(TXTCODIGOESTOQUE->text())) {
            mensagem("NÃO FOI SELECIONADO NENHUM REGISTRO !", INFORMACAO, TITULO_ATENCAO);
            AJUSTAR_GRIDPRODUTO();
            return;
        }
        CARREGAR_GRIDPRODUTO();
    });
}

namespace {
// The stock options reload the list when a search is pending.
bool pesquisaPendente(const SIS_FRMACESSO_CSTPRODUTO& d)
{
    // Each group of kinds keeps its search key in a different control, and an empty key means that
    // nothing has been searched yet. For a kind in none of the groups the stock option waits for
    // the next search.
    const QString consulta = d.CMBCSTESTOQUE->text();
    if (entre(consulta, RECARGA_CLASSIFICACAO)) return !d.LBLCODPROCURA->text().isEmpty();
    if (entre(consulta, RECARGA_CODIGO)) return !d.TXTCODIGOESTOQUE->text().isEmpty();
    if (consulta == QLatin1String("DIRETO GRID")) return !d.TXTPESQUISA->text().isEmpty();
    return false;
}
}  // namespace

void SIS_FRMACESSO_CSTPRODUTO::OPTGERAL_Click()
{
    trap("S-0228-00031", "OPTGERAL_Click", [this] {
        // Makes the method work when called directly too. On an option already selected this runs
        // no second click, so it does not loop.
        OPTGERAL->setChecked(true);
        if (pesquisaPendente(*this)) CARREGAR_GRIDPRODUTO();
    });
}

void SIS_FRMACESSO_CSTPRODUTO::OPTATUAL_Click()
{
    trap("S-0228-00032", "OPTATUAL_Click", [this] {
        OPTATUAL->setChecked(true);
        if (pesquisaPendente(*this)) CARREGAR_GRIDPRODUTO();
    });
}

void SIS_FRMACESSO_CSTPRODUTO::OPTTIPO_COMERCIO_Click()
{
    trap("S-0228-00039", "OPTTIPO_COMERCIO_Click", [this] {
        // Changing the type does not reload the list: searches read the option when they run, as
        // does MOSTRAR_DADOS when it fetches the product.
        OPTTIPO_COMERCIO->setChecked(true);
        FRAPRODUTO->setTitle("ESTOQUE");
    });
}

void SIS_FRMACESSO_CSTPRODUTO::OPTTIPO_SERVICO_Click()
{
    trap("S-0228-00040", "OPTTIPO_SERVICO_Click", [this] {
        OPTTIPO_SERVICO->setChecked(true);
        FRAPRODUTO->setTitle("PRODUTO");
    });
}

// ---------------------------------------------------------------------------------------------
// Classified search

// The kind's box becomes the first stop of the Tab key. The cursor goes there only when the kind
// was not chosen in its combo (the opening, Pesquisar): a user going through the kinds with the
// arrow keys stays in the combo, as every arrow chooses a kind.
void SIS_FRMACESSO_CSTPRODUTO::primeiraParada(QWidget* caixa)
{
    setTabIndex(caixa, 0);
    if (controleComFoco() != CMBCSTESTOQUE) SetFocus(caixa);
}

void SIS_FRMACESSO_CSTPRODUTO::CMBCSTESTOQUE_Click()
{
    trap("S-0228-00016", "CMBCSTESTOQUE_Click", [this] {
        const QString consulta = CMBCSTESTOQUE->text();
        if (consulta.isEmpty()) return;
        // The old rows go first, because a click on one of them would now be searched under the
        // new kind.
        AJUSTAR_GRIDPRODUTO();
        for (Moldura* m : {FRACODIGOPECA, FRAPROCURA, FRAPNCLIENTE, FRAGRID}) m->hide();
        // A classification code belongs to the kind it was picked under. Left here, it would make
        // pesquisaPendente report a search and send the wrong code with it.
        LBLCODPROCURA->clear();
        TXTPESQUISA->clear();
        TXTPNCLIENTE->clear();
        const AreaConsulta* area = areaDe(consulta);
        // A kind without a row in AREAS leaves all four frames hidden and the grid empty.
        if (!area) return;
        const QString legenda = QString::fromUtf8(area->legenda);
        switch (area->area) {
            case Area::Procura: {
                const RegistroClassificacao* r = REGISTRO_CLASSIFICACAO(consulta);
                FRAPROCURA->show();
                // The names of the former kind are removed before those of the new one are loaded
                // from its own table.
                CMBPROCURAR->Clear();
                FRAPROCURA->setTitle(legenda);
                services::CARREGAR_COMBO_TABELA(*CMBPROCURAR, r->tabela, r->nome);
                break;
            }
            case Area::Codigo:
                FRACODIGOPECA->show();
                LBLMCODIGO->setText(consulta);
                TXTCODIGOESTOQUE->clear();
                primeiraParada(TXTCODIGOESTOQUE);
                FRACODIGOPECA->setTitle(legenda);
                // a product code or part number as long as its column holds (255)
                TXTCODIGOESTOQUE->setLimiteDigitacao(255);
                // Only the width follows the kind: 3375 for "PARTNUMBER" against 1215 for
                // "CODPROD" and "CODIGO", converted to pixels. The height stays.
                TXTCODIGOESTOQUE->resize(px(area->largura), TXTCODIGOESTOQUE->height());
                break;
            case Area::Grid:
                FRAGRID->show();
                LBLMNOME->setText(legenda);
                primeiraParada(TXTPESQUISA);
                break;
            case Area::PartNumber:
                FRAPNCLIENTE->show();
                // Filtered by tipoPartn, so the same frame lists customers' or suppliers' entries
                // according to the kind.
                services::CARREGAR_COMBO_FILTRO_TEXTO(*CMBPARTN, "SIS_PRODUTO_PARTN", "PARTN", "IDtRS",
                                                      tipoPartn().texto());
                break;
        }
    });
}

void SIS_FRMACESSO_CSTPRODUTO::CMBCSTESTOQUE_KeyPress(int& KeyAscii)
{
    // Every key is dropped, so a kind can be chosen from the list but not typed.
    trap("S-0228-00037", "CMBCSTESTOQUE_KeyPress", [&] { KeyAscii = 0; });
}

void SIS_FRMACESSO_CSTPRODUTO::CMBPROCURAR_Click()
{
    trap("S-0228-00025", "CMBPROCURAR_Click", [this] {
        if (CMBPROCURAR->text().isEmpty()) return;
        // The search filter carries the code, not the name picked, so the name is translated
        // before the list is loaded.
        if (auto codigo = BUSCAR_CODIGO_CLASSIFICACAO(CMBCSTESTOQUE->text(), CMBPROCURAR->text()))
            LBLCODPROCURA->setText(*codigo);
        CARREGAR_GRIDPRODUTO();
    });
}

void SIS_FRMACESSO_CSTPRODUTO::CMBPROCURAR_KeyPress(int& KeyAscii)
{
    trap("S-0228-00026", "CMBPROCURAR_KeyPress", [&] {
        if (KeyAscii != 13) return;
        // Enter is consumed here and then acts as a click on the name shown.
        KeyAscii = 0;
        CMBPROCURAR_Click();
    });
}

void SIS_FRMACESSO_CSTPRODUTO::AJUSTAR_GRIDDADOS()
{
    trap("S-0228-00034", "AJUSTAR_GRIDDADOS", [this] {
        linhasEstoque_.clear();
        services::grade::refazerCabecalhos(*GRIDESTOQUE, COLUNAS_CLASSIFICACAO);
        // Forces the next CARREGAR_GRIDPRODUTO to lay out the product headings, even if this
        // search finds nothing and leaves only the header row.
        gradeDeProdutos_ = false;
    });
}

void SIS_FRMACESSO_CSTPRODUTO::CARREGAR_GRIDDBGRID()
{
    trap("S-0228-00035", "CARREGAR_GRIDDBGRID", [this] {
        // First half of a two-step search: this lists groups, brands and the like by name, and a
        // click on one of them loads its products. The grid is cleared before the search, so a
        // failed one leaves no old rows.
        AJUSTAR_GRIDDADOS();
        const QString consulta = CMBCSTESTOQUE->text();
        const Casamento casamento = OPTQQPARTE->isChecked()  ? Casamento::QualquerParte
                                    : OPTCOMECA->isChecked() ? Casamento::Comeco
                                                             : Casamento::Fim;
        const std::vector<LinhaClassificacao> linhas =
            PESQUISAR_CLASSIFICACOES(consulta, TXTPESQUISA->text(), casamento);
        if (linhas.empty()) {
            mensagem("NÃO FOI SELECIONADO NENHUM REGISTRO !", INFORMACAO, TITULO_ATENCAO);
            return;
        }
        const ListaClassificada* lista = LISTA_CLASSIFICADA(consulta);
        GRIDESTOQUE->hide();
        std::vector<QStringList> celulas;
        for (const LinhaClassificacao& l : linhas) {
            // The code goes into the classification field and the product key stays empty. That is
            // what makes GRIDESTOQUE_Click search again instead of opening a product.
            linhasEstoque_.push_back({QString(), l.codigo});
            celulas.push_back({MARCADOR_CLASSIFICACAO, lista->palavra, l.codigo, l.nome});
        }
        escreverLista(*GRIDESTOQUE, std::move(celulas));
        GRIDESTOQUE->show();
        // Runs after the rows are written, since it colours as many rows as the grid then has.
        COLORIRGRID_PESQUISA();
        GRIDESTOQUE->setEnabled(true);
    });
}

void SIS_FRMACESSO_CSTPRODUTO::COLORIRGRID_PESQUISA()
{
    trap("S-0228-00036", "COLORIRGRID_PESQUISA", [this] {
        const ListaClassificada* lista = LISTA_CLASSIFICADA(CMBCSTESTOQUE->text());
        // A negative colour means that the list keeps the grid's normal background.
        if (!lista || lista->cor < 0) return;
        // Row 0 holds the headings and is left out. Colour applies to the current cell, so row and
        // column are set before each call. With three rows and four columns, 12 cells are coloured
        // and the current row ends on 3, where escreverLista had put it.
        for (int linha = 1; linha < GRIDESTOQUE->Rows(); ++linha)
            for (int coluna = 0; coluna < GRIDESTOQUE->Cols(); ++coluna) {
                GRIDESTOQUE->setRow(linha);
                GRIDESTOQUE->setCol(coluna);
                GRIDESTOQUE->setCellBackColor(lista->cor);
            }
    });
}

void SIS_FRMACESSO_CSTPRODUTO::CmbProducao_Click()
{
    trap("S-0228-00033", "CMBPRODUCAO_Click", [this] {
        if (CmbProducao->text().isEmpty()) return;
        // The code is stored as text, ready for the filter's cpe field.
        LBLCPE->setText(QString::number(
            core::BUSCAR_CODIGO_POR_TEXTO(CmbProducao, "SIS_PRODUTO_ESTOQUEZTR_PRODUCAO", "NOME_PRODUCAO", "CPE")));
        // Repeats the classification search for the new line when a name has already been picked.
        if (!CMBPROCURAR->text().isEmpty()) CMBPROCURAR_Click();
    });
}

// ---------------------------------------------------------------------------------------------
// Part-number search

void SIS_FRMACESSO_CSTPRODUTO::CMBPARTN_Click()
{
    trap("S-0228-00038", "CMBPARTN_Click", [this] {
        if (CMBPARTN->text().isEmpty()) return;
        // Stores an empty text when no code is found, so the code of an earlier choice does not
        // linger. The typed part number is cleared as well, since it belonged to that choice.
        LBLcPARTN->setText(BUSCAR_CODIGO_PARTN(CMBPARTN->text(), tipoPartn().valor()).value_or(QString()));
        TXTPNCLIENTE->clear();
        setTabIndex(TXTPNCLIENTE, 0);
    });
}

void SIS_FRMACESSO_CSTPRODUTO::TXTPNCLIENTE_KeyPress(int& KeyAscii)
{
    trap("S-0228-00024", "TXTPNCLIENTE_KeyPress", [&] {
        // Comma (44) and point (46) are kept out of the part number.
        if (KeyAscii == 44 || KeyAscii == 46) KeyAscii = 0;
        if (KeyAscii != 13) return;
        if (TXTPNCLIENTE->text().isEmpty()) {
            mensagem("POR FAVOR INFORME O PARTNUMBER QUE DESEJA CONSULTAR");
            return;
        }
        if (CMBPARTN->text().isEmpty()) {
            mensagem("POR FAVOR INFORME O PARTN QUE DESEJA CONSULTAR");
            return;
        }
        // Reached with both the number and the PARTN filled in. The kind tells whose numbers are
        // searched, and the goods or service option narrows the result.
        const auto produto = BUSCAR_PRODUTO_PARTNUMBER(CMBCSTESTOQUE->text(), TXTPNCLIENTE->text(),
                                                       OPTTIPO_COMERCIO->isChecked(), LBLcPARTN->text());
        if (!produto) {
            mensagem("NÃO FOI SELECIONADO NENHUM REGISTRO !", INFORMACAO, TITULO_ATENCAO);
            AJUSTAR_GRIDPRODUTO();
            return;
        }
        // The product goes into LBLCODPROD because the list search takes it from there. The user
        // still picks it in the grid to reach the product tab.
        LBLCODPROD->setText(*produto);
        CARREGAR_GRIDPRODUTO();
    });
}

void SIS_FRMACESSO_CSTPRODUTO::AJUSTAR_GRIDPNCLIENTE()
{
    trap("S-0228-00014", "AJUSTAR_GRIDPNCLIENTE",
         [this] { services::grade::refazerCabecalhos(*GRIDPNCLIENTE, COLUNAS_PNCLIENTE); });
}

void SIS_FRMACESSO_CSTPRODUTO::CARREGAR_GRIDPNCLIENTE()
{
    trap("S-0228-00015", "CARREGAR_GRIDPNCLIENTE", [this] {
        // The headings are rebuilt before the read, so a product without part numbers does not
        // show those of the product before it.
        AJUSTAR_GRIDPNCLIENTE();
        const std::vector<LinhaPnCliente> linhas = LISTAR_PNCLIENTE_PRODUTO(LBLCODPROD->text());
        if (linhas.empty()) return;
        escreverLista(*GRIDPNCLIENTE, services::grade::celulasDasLinhas(linhas));
        GRIDPNCLIENTE->show();
    });
}

// ---------------------------------------------------------------------------------------------
// The chosen product

void SIS_FRMACESSO_CSTPRODUTO::GRIDESTOQUE_Click()
{
    trap("S-0228-00028", "GRIDESTOQUE_Click", [this] {
        // a click on the header row leaves the current row where it was: it chooses nothing
        const int linha = GRIDESTOQUE->Row();
        if (linha == 0 || GRIDESTOQUE->MouseRow() == 0) return;
        // Covers a grid that has a current row but no loaded entry behind it, and keeps the index
        // below in range.
        if (linha > static_cast<int>(linhasEstoque_.size())) return;
        // Grid row 1 is entry 0, so a click on row 3 reads entry 2. This is a reference into
        // linhasEstoque_, valid only until that list is cleared.
        const LinhaEstoque& escolhida = linhasEstoque_[static_cast<size_t>(linha - 1)];
        if (escolhida.classificacao) {
            LBLCODPROCURA->setText(*escolhida.classificacao);
            // Replaces the classifications with their products and clears linhasEstoque_ on the
            // way. The code is copied to the label before this call, and escolhida must not be
            // used after it.
            CARREGAR_GRIDPRODUTO();
            return;
        }
        // Set before the step changes, because the product tab reads its data by this label.
        LBLCODPROD->setText(escolhida.CODPROD);
        irPara("SEL");
    });
}

void SIS_FRMACESSO_CSTPRODUTO::MOSTRAR_DADOS()
{
    trap("S-0228-00012", "MOSTRAR_DADOS", [this] {
        // Read again by key and type, as the grid entry keeps nothing but the key. The NCM found
        // fills two labels, LBLCLASSEFISCAL and LBLNCM.
        const auto dados = BUSCAR_DADOS_PRODUTO(LBLCODPROD->text(), OPTTIPO_COMERCIO->isChecked());
        if (dados) {
            LBLCODIGO->setText(dados->CODIGO);
            LBLPRODUTO->setText(dados->NOME_PRODUTO);
            LBLPNCLIENTE->setText(dados->PN_CLIENTE);
            LBLCLASSEFISCAL->setText(dados->NCM);
            LBLFABRICANTE->setText(dados->FABRICANTE);
            LBLMARCA->setText(dados->MARCA);
            LBLuCOM->setText(dados->uCOM);
            LBLuTRIB->setText(dados->uTRIB);
            LBLNCM->setText(dados->NCM);
            LBLQTD_ATUAL->setText(dados->QTD_ATUAL);
            LBLSPE->setText(dados->SPE);
            LBLSTATUS_SITPECA->setText(dados->SITUACAO);
        } else {
            // a product no longer found is no choice: confirming refuses it
            LBLCODPROD->clear();
        }
        // Done after the name is in place, since the size depends on its length and on the font
        // size the label has at that moment.
        LBLPRODUTO->setFontSize(
            TAMANHO_FONTE_NOME(static_cast<int>(LBLPRODUTO->text().size()), LBLPRODUTO->FontSize()));
        CARREGAR_GRIDPNCLIENTE();
    });
}

}  // namespace dialogs
