// The parts order maintenance screen: frame, number search, order list and item grid, the change
// check, the order and item commands and the direct-sale writers.

#include "KORVANTE_FRMCMER_PECASERVICO.h"

#include "service/codigos.h"
#include "service/comum/linhas_grade.h"
#include "service/orders/busca_os.h"

#include "acesso_estoque.h"

#include "core/consultas.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"
#include "dialogs/autorizacao.h"
#include "platform/globais.h"
#include "platform/sistema.h"
#include "platform/texto.h"
#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "services/estoque.h"
#include "services/estoque_os.h"
#include "services/grades.h"
#include "services/pedidos_venda.h"
#include "services/portao_os.h"

#include <array>
#include <limits>
#include <stdexcept>

using namespace plataforma;
using namespace plataforma::ui;
namespace grade = services::grade;

namespace service {

namespace {

// One row per trapped procedure. Both variants of the screen share the code but report under
// different form numbers, so a row holds two codes and armadilha picks one by variante_.
struct CodigoErro {
    const char* procedimento;
    const char* supervisor;  // form 372
    const char* tecnico;     // form 300
    const char* nome;        // the name the report records
};

// Every name passed to armadilha needs a row here, or armadilha throws before running the body.
// Some codes occur in more than one row, such as K-0372-00007 for CONSISTE and
// BTENCERRARPEDIDO_Click, so the reported name is needed to tell them apart.
const CodigoErro ERROS[] = {
    {"Form_Load", "K-0372-00000", "K-0300-00000", "Form_Load"},
    {"IDENTIFICAR_FORMULARIO", "K-0372-00001", "K-0300-00001", "IDENTIFICAR_FORMULARIO"},
    {"INICIAR_TELA", "K-0372-00002", "K-0300-00002", "INICIAR_TELA"},
    {"LIMPAR_CAMPOS", "K-0372-00003", "K-0300-00003", "LIMPAR_CAMPOS"},
    {"CARREGAR_COMBO", "K-0372-00004", "K-0300-00004", "CARREGAR_COMBO"},
    {"MOSTRAR_BOTOES", "K-0372-00005", "K-0300-00005", "MOSTRAR_BOTOES"},
    {"MOSTRAR_OBJETOS", "K-0372-00006", "K-0300-00006", "MOSTRAR_OBJETOS"},
    {"CONSISTE", "K-0372-00007", "K-0300-00007", "CONSISTE"},
    {"CMBSEL_Click", "K-0372-00009", "K-0300-00009", "CMBSEL_Click"},
    {"BTPESQUISAR_Click", "K-0372-00020", "K-0300-00020", "BTPESQUISAR_Click"},
    {"GRIDDADOS_Click", "K-0372-00021", "K-0300-00021", "GRIDDADOS_Click"},
    {"MOSTRAR_DADOS", "K-0372-00023", "K-0300-00012", "MOSTRAR_DADOS"},
    {"AJUSTAR_GRIDPEDIDO", "K-0372-00024", "K-0300-00024", "AJUSTAR_GRIDPEDIDO"},
    {"CARREGAR_GRIDPEDIDO", "K-0372-00025", "K-0300-00025", "CARREGAR_GRIDPEDIDO"},
    {"AJUSTAR_GRIDSAIDA", "K-0372-00026", "K-0300-00026", "AJUSTAR_GRIDSAIDA"},
    {"CARREGAR_GRIDSAIDA", "K-0372-00027", "K-0300-00027", "CARREGAR_GRIDSAIDA"},
    {"GRAVAR_OSVDA", "K-0372-00030", "K-0300-00030", "GRAVAR_OSVDA"},
    {"MOSTRAR_ITENPEDIDO", "K-0372-00031", "K-0300-00031", "MOSTRAR_ITENPEDIDO"},
    {"TXTNUMERO_KeyPress", "K-0372-00035", "K-0300-00035", "TXTNUMERO_KeyPress"},
    {"BTCANCELAR_Click", "K-0372-00101", "K-0300-00101", "BTCANCELAR_Click"},
    {"BTSAIR_Click", "K-0372-00102", "K-0300-00102", "BtSair_Click"},
    {"BtAlterar_Click", "K-0372-00104", "K-0300-00104", "BTALTERAR_Click"},
    {"BtExcluir_Click", "K-0372-00105", "K-0300-00009", "BTEXCLUIR_Click"},
    {"BTENCERRARPEDIDO_Click", "K-0372-00007", "K-0300-00007", "BTENCERRARPEDIDO_Click"},
    {"BtAbortar_Click", "K-0372-00002", "K-0300-00036", "BtAbortar_Click"},
    {"GRIDPEDIDO_Click", "K-0372-00011", "K-0300-00011", "GRIDPEDIDO_Click"},
    {"BTALTERARITEM_Click", "K-0372-00003", "K-0300-00003", "BTALTERARITEM_Click"},
    {"BTEXLUIRITEM_Click", "K-0372-00010", "K-0300-00010", "BTEXLUIRITEM_Click"},
    {"BTCONFIRMAR_Click", "K-0372-00005", "K-0300-00005", "BTCONFIRMAR_Click"},
    {"BTANULAR_Click", "K-0372-00004", "K-0300-00004", "BTANULAR_Click"},
    {"BTESTOQUE_Click", "K-0372-00008", "K-0300-00008", "BTESTOQUE_Click"},
    {"LBLMESTOQUE_Click", "K-0372-00022", "K-0300-00022", "LBLMESTOQUE_Click"},
};

const QString TITULO_AVISO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
const QString& TITULO_SUPERVISOR = TITULO_LIBERACAO_SUPERVISOR;
const QString TITULO_ATENCAO = QStringLiteral("ATENÇÃO");
constexpr int DIREITA = 7;
constexpr int GERAL = 9;
// The list runs from 2640 for 5655 units and ends at 8295, just above the button row at 8340.
// Changing one of these numbers means checking that sum again.
constexpr int TOPO_LISTA = 2640, ALTURA_LISTA = 5655, TOPO_ITENS = 4800, ALTURA_ITENS = 3495;

// The column count of the grid is taken from the size of this array, so a column added here also
// needs its cell in the rows that fill the grid.
constexpr std::array<grade::Coluna, 6> COLUNAS_SAIDA{{
    {"ITEM", 550, grade::CENTRO},
    {"PEDIDO", 1000, grade::CENTRO},
    {"EMISSAO", 1200, grade::CENTRO},
    {"CLIENTE", 5000, grade::ESQUERDA},
    {"VENDEDOR", 3000, grade::ESQUERDA},
    {"STATUS", 5000, grade::ESQUERDA},
}};

// The position matters as well as the content: CARREGAR_GRIDPEDIDO addresses "STATUS DE SAIDA" as
// column 7, counted from 0. A column inserted before it moves that index.
constexpr std::array<grade::Coluna, 8> COLUNAS_PEDIDO{{
    {"ITEM", 550, grade::CENTRO},
    {"PEDIDO", 1000, grade::CENTRO},
    {"CÓDIGO", 750, grade::CENTRO},
    {"DESCRIÇÃO DA PEÇA", 5000, grade::ESQUERDA},
    {"QTDE", 900, grade::CENTRO},
    {"Vl.UNITÁRIO", 1200, DIREITA},
    {"Vl.TOTAL", 1200, DIREITA},
    {"STATUS DE SAIDA", 5000, grade::CENTRO},
}};

// The key kinds of the number search: the title, its colour, the kind, the instruction, whether
// the typed number is kept and whether the field takes the focus.
struct ChaveBusca {
    // Also the text that TXTNUMERO_KeyPress reads back from LBLMOSTRAOS to learn which kind of
    // number was typed, so it is more than a caption.
    const char* titulo;
    // Red plus 256 times green plus 65536 times blue.
    long long cor;
    // Copied to LBLCTRL, from where CONSISTE passes it to the service that validates the number.
    const char* ctrl;
    const char* instrucao;
    // False also makes escolherChave show the field when it empties it.
    bool manterNumero;
    // Has no effect at "INICIAR", when the frame that holds the field is hidden.
    bool foco;
};
// The colour is red 192, green 255, blue 255, a pale cyan. This key leaves a number already typed
// in place when it is chosen.
const ChaveBusca SERIE{"NUMERO DE SERIE",
                       192 + 256 * 255 + 65536 * 255,
                       "SERIE",
                       "INFORME O NUMERO DE SERIE DO PRODUTO E TECLE ENTER",
                       true,
                       true};
// The key MOSTRAR_OBJETOS selects at "INFORMAR". It does not take the focus itself; the tab index
// set there puts the number field first.
const ChaveBusca CTRLI{"CONTROLE INTERNO",
                       192 + 256 * 255 + 65536 * 192,
                       "CTRLI",
                       "INFORME O NUMERO DO CTRL INTERNO PXXXXXX , TECLE ENTER",
                       false,
                       false};
// Red 255, green 255, blue 192, a pale yellow. Its title is also the text LBLMOSTRAOS is created
// with.
const ChaveBusca OS{"ORDEM DE SERVIÇO",
                    255 + 256 * 255 + 65536 * 192,
                    "OS",
                    "INFORME O NUMERO DA ORDEM DE SERVIÇO E E TECLE ENTER",
                    false,
                    true};

}  // namespace

// One class serves two screens. The variant sets the object name here and later the error codes,
// the form identity, the process code lookup and whose orders are listed.
KORVANTE_FRMCMER_PECASERVICO::KORVANTE_FRMCMER_PECASERVICO(Variante variante)
    : TelaProcesso(variante == Variante::SUPERVISOR ? QStringLiteral("KORVANTE_FRMCMER_PECASERVICO_SUPERVISORTECNICO")
                                                    : QStringLiteral("KORVANTE_FRMCMER_PECASERVICO_TECNICO")),
      variante_(variante)
{
    setWindowTitle(QStringLiteral("CME-CENTRAL DE MANUTENÇÃO E ESTORNO -PEDIDOS ESTOQUE -SERVIÇO"));
    setFixedSize(px(12000), px(9000));
    // These labels are never laid out; they hold the screen's state as text. LBLPROCESSO has the
    // process word the methods branch on, LBLTIPOPEDIDO and LBLNUMEROPEDIDO identify the order,
    // and others keep the picked item's limits for CONSISTE.
    ocultos(this, {{&LBLPROCESSO, "LBLPROCESSO"},
                   {&LBLCFS, "LBLCFS"},
                   {&LBLSELECAO, "LBLSELECAO"},
                   {&LBLPRC, "LBLPRC"},
                   {&LBLPSE, "LBLPSE"},
                   {&LBLCTRL, "LBLCTRL"},
                   {&LBLOS, "LBLOS"},
                   {&LBLTIPOPEDIDO, "LBLTIPOPEDIDO"},
                   {&LBLNUMEROPEDIDO, "LBLNUMEROPEDIDO"},
                   {&LBLFORMULARIO, "LBLFORMULARIO"},
                   {&LBLITEMPED, "LBLITEMPED"},
                   {&LBLQTDE, "LBLQTDE"},
                   {&LBLCODESTQ, "LBLCODESTQ"},
                   {&LBLSALDO, "LBLSALDO"},
                   {&LBLBLOQUEIASTP, "LBLBLOQUEIASTP"},
                   {&LBLCPPN, "LBLCPPN"},
                   {&LBLQTDPERMITIDA, "LBLQTDPERMITIDA"},
                   {&LBLQTDSOLICITADA, "LBLQTDSOLICITADA"},
                   {&LBLCODPRODSERV, "LBLCODPRODSERV"},
                   {&LBLCODTEC, "LBLCODTEC"}});

    // the kind and the number search
    FRAOPCAO = criar<Moldura>("FRAOPCAO", 120, 60, 4200, 900);
    FRAOPCAO->setTitle(QStringLiteral("SELECIONE"));
    CMBSEL = criar<Combo>("CMBSEL", 120, 360, 3900, 315, FRAOPCAO);
    // CMBSEL_Click looks the text up as it stands, so only entries of the list may be chosen.
    CMBSEL->setEditable(false);
    LBLAJUDA = criar<Rotulo>("LBLAJUDA", 120, 1020, 11760, 480);
    LBLAJUDA->setWordWrap(true);
    FRAOS = criar<Moldura>("FRAOS", 4440, 60, 7440, 1500);
    FRAOS->setTitle(QStringLiteral("NR OS"));
    OPTSERIE = criar<Opcao>("OPTSERIE", 120, 300, 1200, 285, FRAOS);
    OPTSERIE->setText(QStringLiteral("SERIE"));
    OPTCTRLI = criar<Opcao>("OPTCTRLI", 1440, 300, 1200, 285, FRAOS);
    OPTCTRLI->setText(QStringLiteral("CTRLI"));
    OPTOS = criar<Opcao>("OPTOS", 2760, 300, 1200, 285, FRAOS);
    OPTOS->setText(QStringLiteral("OS"));
    LBLMOSTRAOS = criar<Rotulo>("LBLMOSTRAOS", 4080, 300, 3200, 285, FRAOS);
    // Read back by TXTNUMERO_KeyPress to tell the kind of number, so text written here has to be
    // one of the key titles.
    LBLMOSTRAOS->setText(OS.titulo);
    LBLMSGOS = criar<Rotulo>("LBLMSGOS", 120, 660, 7200, 285, FRAOS);
    TXTNUMERO = criar<CaixaTexto>("TXTNUMERO", 120, 1020, 3000, 315, FRAOS);
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, TOPO_LISTA, 11760, ALTURA_LISTA);
    GRIDDADOS->setFixedCols(1);

    // the order: header, items and the picked item
    TABGERAL = criar<Abas>("TABGERAL", 120, 1560, 11760, 6600);
    // The tabs are addressed by position through ABA_PEDIDO, ABA_PRODUTOS and ABA_ITEM, so the
    // order in which they are added must agree with those constants.
    QWidget* abaPedido = TABGERAL->acrescentarAba(QStringLiteral("Pedido"));
    QWidget* abaProdutos = TABGERAL->acrescentarAba(QStringLiteral("Produto(s)"));
    QWidget* abaItem = TABGERAL->acrescentarAba(QStringLiteral("Item Selecionado"));
    FRAPEDIDO = criar<Moldura>("FRAPEDIDO", 60, 60, 11520, 6000, abaPedido);
    FRAPEDIDO->setTitle(QStringLiteral("PEDIDO "));
    // Places a caption and its value label on one row. The rows are 360 apart: 300, 660, 1020 and
    // so on to 3900.
    auto campo = [this](const char* nome, const char* legenda, int topo) {
        legendaDe(nome, legenda, 120, topo, 2400, 285, FRAPEDIDO);
        return criar<Rotulo>(QString::fromLatin1(nome), 2640, topo, 8000, 285, FRAPEDIDO);
    };
    LBLPEDIDO = campo("LBLPEDIDO", "PEDIDO", 300);
    LBLEMITENTE = campo("LBLEMITENTE", "EMITENTE", 660);
    LBLDATA = campo("LBLDATA", "DATA", 1020);
    LBLHORA = campo("LBLHORA", "HORA", 1380);
    LBLTIPOESTOQUE = campo("LBLTIPOESTOQUE", "TIPO DE ESTOQUE", 1740);
    LBLTIPOVENDA = campo("LBLTIPOVENDA", "TIPO DE VENDA", 2100);
    LBLRAZAOSOCIAL = campo("LBLRAZAOSOCIAL", "RAZÃO SOCIAL", 2460);
    LBLORDEMSERVICO = campo("LBLORDEMSERVICO", "ORDEM DE SERVIÇO", 2820);
    LBLSERIEPECA = campo("LBLSERIEPECA", "SERIE PEÇA", 3180);
    LBLCTRLINTERNO = campo("LBLCTRLINTERNO", "CTRL INTERNO", 3540);
    LBLTECNICO = campo("LBLTECNICO", "TECNICO-COMPRADOR", 3900);

    FRAPRODUTOS = criar<Moldura>("FRAPRODUTOS", 60, 60, 11520, 6000, abaProdutos);
    GRIDPEDIDO = criar<Grade>("GRIDPEDIDO", 120, 300, 11280, ALTURA_ITENS, FRAPRODUTOS);
    GRIDPEDIDO->setFixedCols(1);

    FRAMANUTENCAO = criar<Moldura>("FRAMANUTENCAO", 60, 60, 11520, 2160, abaItem);
    FRAMANUTENCAO->setTitle(QStringLiteral("MANUTENÇÃO DO PEDIDO"));
    LBLCODIGOPECA = criar<Rotulo>("LBLCODIGOPECA", 120, 300, 2400, 450, FRAMANUTENCAO);
    LBLCODIGOPECA->setFontBold(true);
    LBLDESCRPECA = criar<Rotulo>("LBLDESCRPECA", 2640, 300, 8500, 450, FRAMANUTENCAO);
    FRAALTERAR = criar<Moldura>("FRAALTERAR", 120, 900, 4000, 1000, FRAMANUTENCAO);
    FRAALTERAR->setTitle(QStringLiteral("QTDE"));
    TXTQTDE = criar<CaixaTexto>("TXTQTDE", 120, 360, 1500, 315, FRAALTERAR);
    // the stock label and its detail stand below the item panel, which stays disabled until the
    // item is changed: the label answers all the same
    LBLMESTOQUE = criar<Rotulo>("LBLMESTOQUE", 180, 2340, 1200, 285, abaItem);
    LBLMESTOQUE->setText(QStringLiteral("ESTOQUE"));
    LBLMESTOQUE->setToolTip(QStringLiteral("DE UM DUPLO  CLICK NO LABEL PARA MOSTRAR DETALHADAMENTE O ESTOQUE"));
    LBLMESTOQUE->hide();
    // the stock detail the label shows: the picked part's counters
    FRAESTOQUE = criar<Moldura>("FRAESTOQUE", 180, 2700, 8040, 1000, abaItem);
    FRAESTOQUE->setTitle(QStringLiteral("ESTOQUE DA PEÇA"));
    {
        int esquerda = 120;
        // Creates a caption above a counter and stores the counter through the reference. The
        // caption's name puts LBLM in place of LBL, so LBLESTOQUETOTAL gets LBLMESTOQUETOTAL.
        auto contador = [&](Rotulo*& membro, const char* nome, const char* legenda) {
            criar<Rotulo>(QStringLiteral("LBLM") + QString::fromLatin1(nome).mid(3), esquerda, 300, 1500, 285, FRAESTOQUE)
                ->setText(QString::fromUtf8(legenda));
            membro = criar<Rotulo>(QString::fromLatin1(nome), esquerda, 600, 1500, 285, FRAESTOQUE);
            membro->setFontBold(true);
            // Steps 1560 for a width of 1500, leaving a gap of 60. The five counters start at 120,
            // 1680, 3240, 4800 and 6360, and the last ends at 7860, inside the frame's 8040.
            esquerda += 1560;
        };
        contador(LBLESTOQUETOTAL, "LBLESTOQUETOTAL", "ESTOQUE TOTAL");
        contador(LBLESTOQUEREPARO, "LBLESTOQUEREPARO", "REPARO");
        contador(LBLESTOQUEPEDIDO, "LBLESTOQUEPEDIDO", "PEDIDO");
        contador(LBLESTOQUESTP, "LBLESTOQUESTP", "STP");
        contador(LBLESTOQUESALDO, "LBLESTOQUESALDO", "SALDO");
    }
    FRAESTOQUE->hide();

    // the buttons
    filaDeBotoes(nullptr, {120, 8340, 900, 450, 900},
                 {{&BTSAIR, "BTSAIR", "&Sair"},
                  {&BTCANCELAR, "BTCANCELAR", "&Cancelar"},
                  {&BTPESQUISAR, "BTPESQUISAR", "&Pesquisar"},
                  {&BtAlterar, "BtAlterar", "ALTERAR"},
                  {&BtExcluir, "BtExcluir", "EXCLUIR"},
                  {&BTESTOQUE, "BTESTOQUE", "Es&toque"},
                  {&BTENCERRARPEDIDO, "BTENCERRARPEDIDO", "&Encerrar Pedido"},
                  {&BtAbortar, "BtAbortar", "A&bortar"},
                  {&BTCONFIRMAR, "BTCONFIRMAR", "Confirmar"},
                  {&BTANULAR, "BTANULAR", "ANULAR"},
                  {&BTALTERARITEM, "BTALTERARITEM", "Alterar Item"},
                  {&BTEXLUIRITEM, "BTEXLUIRITEM", "Excluir Item Pedido"},
                  {&BTAJUDA, "BTAJUDA", "AJUDA"},
                  {&BtImp, "BtImp", "Im&primir"},
                  {&BTDESCARTE, "BTDESCARTE", "DESCARTE"},
                  {&BTSTP, "BTSTP", "STP"}});

    // The handlers are attached once the widgets above exist, because they reach controls all over
    // the screen.
    CMBSEL->Click = [this] { CMBSEL_Click(); };
    OPTSERIE->Click = [this] { OPTSERIE_Click(); };
    OPTCTRLI->Click = [this] { OPTCTRLI_Click(); };
    OPTOS->Click = [this] { OPTOS_Click(); };
    TXTNUMERO->KeyPress = [this](int& k) { TXTNUMERO_KeyPress(k); };
    GRIDDADOS->Click = [this] { GRIDDADOS_Click(); };
    GRIDPEDIDO->Click = [this] { GRIDPEDIDO_Click(); };
    BTPESQUISAR->Click = [this] { BTPESQUISAR_Click(); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BTSAIR->Click = [this] { BTSAIR_Click(); };
    BtAlterar->Click = [this] { BtAlterar_Click(); };
    BtExcluir->Click = [this] { BtExcluir_Click(); };
    BTENCERRARPEDIDO->Click = [this] { BTENCERRARPEDIDO_Click(); };
    BtAbortar->Click = [this] { BtAbortar_Click(); };
    BTALTERARITEM->Click = [this] { BTALTERARITEM_Click(); };
    BTCONFIRMAR->Click = [this] { BTCONFIRMAR_Click(); };
    BTEXLUIRITEM->Click = [this] { BTEXLUIRITEM_Click(); };
    BTANULAR->Click = [this] { BTANULAR_Click(); };
    BTESTOQUE->Click = [this] { BTESTOQUE_Click(); };
    LBLMESTOQUE->Click = [this] { LBLMESTOQUE_Click(); };
}

// Runs the body under the error trap with the code of the current variant. For "BTESTOQUE_Click"
// the supervisor's screen reports K-0372-00008 and the technician's K-0300-00008.
void KORVANTE_FRMCMER_PECASERVICO::armadilha(const char* procedimento, const std::function<void()>& corpo)
{
    for (const CodigoErro& e : ERROS) {
        // The comparison is exact, capitals included: the key is "BtAlterar_Click" although the
        // name reported for it is "BTALTERAR_Click".
        if (qstrcmp(e.procedimento, procedimento) != 0) continue;
        trap(variante_ == Variante::SUPERVISOR ? e.supervisor : e.tecnico, e.nome, corpo);
        return;
    }
    // Raised outside the trap and without running the body, so a procedure without a row shows up
    // at its first call.
    throw std::logic_error(std::string("no error code for the procedure ") + procedimento);
}

// The kind is looked up from LBLTIPOPEDIDO at each call, so the label is the only place that holds
// the choice. The result can be null, and callers test it before use.
const TipoPedidoServico* KORVANTE_FRMCMER_PECASERVICO::tipo() const
{
    return TIPO_PEDIDO_SERVICO(texto::numeroInicial(LBLTIPOPEDIDO->text()).paraInteiro(Arredondamento::Truncar));
}

// Without a known kind the answer is no, which keeps the stock button hidden.
bool KORVANTE_FRMCMER_PECASERVICO::comEstoque() const
{
    const TipoPedidoServico* t = tipo();
    return t && t->comEstoque;
}

// Reads the number mostrarPedido wrote in LBLNUMEROPEDIDO. Code that moves to another order has to
// change that label first.
long long KORVANTE_FRMCMER_PECASERVICO::numeroPedido() const
{
    return texto::numeroInicial(LBLNUMEROPEDIDO->text()).paraInteiro(Arredondamento::Truncar);
}

// ---------------------------------------------------------------------------------------------
// Frame

void KORVANTE_FRMCMER_PECASERVICO::Form_Load()
{
    armadilha("Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        G_FORM_ATUAL = variante_ == Variante::SUPERVISOR ? QStringLiteral("CMER PECA SERVIÇO S.TECNICO")
                                                         : QStringLiteral("CMER PECA SERVIÇO TECNICO");
        // Kept apart because BTESTOQUE_Click later overwrites G_CONTEXTO with its own word.
        G_CONTEXTO_RECEBIDO = G_CONTEXTO;
        LBLFORMULARIO->setText(G_CONTEXTO);
        irPara("INICIAR");
    });
}

void KORVANTE_FRMCMER_PECASERVICO::INICIAR_TELA()
{
    armadilha("INICIAR_TELA", [this] { prepararTela(); });
}

void KORVANTE_FRMCMER_PECASERVICO::IDENTIFICAR_FORMULARIO()
{
    armadilha("IDENTIFICAR_FORMULARIO", [this] {
        identificarPorFormulario(
            (variante_ == Variante::SUPERVISOR ? CFS_PEDIDO_PECAS_SUPERVISOR : CFS_PEDIDO_PECAS).valor());
    });
}

// The start forgets the order of the last search: its item and the check's inputs.
void KORVANTE_FRMCMER_PECASERVICO::LIMPAR_CAMPOS()
{
    armadilha("LIMPAR_CAMPOS", [this] {
        // Emptying the rows and setting linhaItem_ to 0 both make itemEscolhido answer that
        // nothing is picked. LBLTIPOPEDIDO, LBLNUMEROPEDIDO and LBLOS are not among the labels
        // emptied here.
        itens_.clear();
        linhaItem_ = 0;
        for (Rotulo* r : {LBLITEMPED, LBLQTDE, LBLCODIGOPECA, LBLDESCRPECA, LBLCODESTQ, LBLSALDO, LBLBLOQUEIASTP,
                          LBLCPPN, LBLQTDPERMITIDA, LBLQTDSOLICITADA, LBLCODPRODSERV, LBLCODTEC})
            r->clear();
        // nor the header of the order shown before
        for (Rotulo* r : {LBLPEDIDO, LBLEMITENTE, LBLDATA, LBLHORA, LBLTIPOESTOQUE, LBLTIPOVENDA, LBLRAZAOSOCIAL,
                          LBLORDEMSERVICO, LBLSERIEPECA, LBLCTRLINTERNO, LBLTECNICO})
            r->clear();
        TXTQTDE->clear();
    });
}

void KORVANTE_FRMCMER_PECASERVICO::CARREGAR_COMBO()
{
    armadilha("CARREGAR_COMBO", [] {});
}

void KORVANTE_FRMCMER_PECASERVICO::MOSTRAR_DADOS()
{
    armadilha("MOSTRAR_DADOS", [this] { LBLORDEMSERVICO->setText(LBLOS->text()); });
}

void KORVANTE_FRMCMER_PECASERVICO::MOSTRAR_BOTOES()
{
    armadilha("MOSTRAR_BOTOES", [this] {
        // Starts from none of these buttons visible, so each branch below names only what its
        // process offers. BTAJUDA is not in the list and keeps its state.
        for (Botao* b : {BTSAIR, BTCANCELAR, BTPESQUISAR, BtAlterar, BtExcluir, BTESTOQUE, BTENCERRARPEDIDO, BtAbortar,
                         BTCONFIRMAR, BTANULAR, BTALTERARITEM, BTEXLUIRITEM, BtImp, BTDESCARTE, BTSTP})
            b->hide();
        if (em("INICIAR")) {
            BTSAIR->show();
        } else if (em("INFORMAR") || em("SEL")) {
            BTSAIR->show();
            BTCANCELAR->show();
            // the open orders of the chosen kind are listed on request
            BTPESQUISAR->setVisible(em("INFORMAR"));
        } else if (em("MOSTRAR")) {
            // The order is only on view here: it can be changed or deleted as a whole, but the
            // item buttons wait for "ALTERAR".
            for (Botao* b : {BTSAIR, BtAlterar, BtExcluir, BTCANCELAR}) b->show();
        } else if (em("ALTERAR")) {
            // parts are added from the stock to a parts sale or a request
            BTESTOQUE->setVisible(comEstoque());
            // Sair and Cancelar stay hidden during a change, so of these buttons only Encerrar
            // Pedido and Abortar end it. The item buttons are brought in by GRIDPEDIDO_Click.
            BTENCERRARPEDIDO->show();
            BtAbortar->show();
        }
    });
}

void KORVANTE_FRMCMER_PECASERVICO::MOSTRAR_OBJETOS()
{
    armadilha("MOSTRAR_OBJETOS", [this] {
        // Everything is hidden first and then shown again by process, so nothing of the previous
        // step is left on the screen.
        MOSTRAR_BOTOES();
        // The element type is spelled out because the pointers have different widget types and a
        // bare braced list could not deduce a common one.
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, LBLAJUDA, FRAOS, FRAMANUTENCAO, GRIDDADOS,
                                                          GRIDPEDIDO, TABGERAL, FRAPRODUTOS})
            w->hide();
        for (int aba : {ABA_PEDIDO, ABA_PRODUTOS, ABA_ITEM}) TABGERAL->setTabVisible(aba, false);
        // Shown again on each pass because exibirPedido hides this frame for a direct sale.
        FRAPEDIDO->show();
        // Ends by laying the grid out anew, which also empties pedidos_. Entering "INICIAR" or
        // "INFORMAR" therefore drops the orders listed before.
        auto mostrarLista = [this] {
            GRIDDADOS->move(GRIDDADOS->x(), px(TOPO_LISTA));
            GRIDDADOS->resize(GRIDDADOS->width(), px(ALTURA_LISTA));
            GRIDDADOS->show();
            AJUSTAR_GRIDSAIDA();
        };
        auto exibirPedido = [this] {
            TABGERAL->show();
            TABGERAL->setTabVisible(ABA_PEDIDO, true);
            TABGERAL->setTabVisible(ABA_PRODUTOS, true);
            FRAPRODUTOS->show();
            GRIDPEDIDO->show();
            GRIDPEDIDO->move(GRIDPEDIDO->x(), px(300));
            GRIDPEDIDO->resize(GRIDPEDIDO->width(), px(ALTURA_ITENS));
            // a direct sale has no header of its own to show
            const TipoPedidoServico* t = tipo();
            // Without a known kind the header is hidden as well.
            FRAPEDIDO->setVisible(t && t->codigo != TIPO_VENDA_DIRETA);
            TABGERAL->setTab(ABA_PRODUTOS);
        };
        if (em("INICIAR")) {
            FRAOPCAO->show();
            // The kind can be chosen only at the start; the later steps lock the combo so that it
            // cannot differ from the order being worked on.
            CMBSEL->setEnabled(true);
            LBLAJUDA->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DE SELEÇÃO"));
            mostrarLista();
        } else if (em("INFORMAR")) {
            FRAOPCAO->show();
            CMBSEL->setEnabled(false);
            mostrarLista();
            FRAOS->show();
            OPTCTRLI->setChecked(true);
            // Called outright, so the caption, the search key and the emptied field are set
            // whether or not checking the option raises a click.
            OPTCTRLI_Click();
            setTabIndex(TXTNUMERO, 0);
        } else if (em("SEL")) {
            FRAOPCAO->show();
            CMBSEL->setEnabled(false);
            TABGERAL->show();
            TABGERAL->setTabVisible(ABA_PEDIDO, true);
            TABGERAL->setTabVisible(ABA_PRODUTOS, true);
            FRAPEDIDO->show();
            FRAPEDIDO->setEnabled(false);
            FRAPRODUTOS->show();
            TABGERAL->setTab(ABA_PEDIDO);
        } else if (em("MOSTRAR")) {
            LBLAJUDA->show();
            LBLAJUDA->setText(QStringLiteral(
                "TECLE ALTERAR PARA ALTERAR O PEDIDO -INCLUIR OU RETIRAR PEÇAS ,DO ITEM ,OU EXCLUIR O ITEM,OU TECLE "
                "EXCLUIR PARA EXCLUIR TODO O PEDIDO"));
            // The items are read when the order is first shown. Entering "ALTERAR" reuses the
            // filled grid and only enables it.
            CARREGAR_GRIDPEDIDO();
            exibirPedido();
            // Disabled so that an item cannot be opened before Alterar is pressed.
            GRIDPEDIDO->setEnabled(false);
        } else if (em("ALTERAR")) {
            LBLAJUDA->show();
            LBLAJUDA->setText(ajudaAlterar());
            exibirPedido();
            GRIDPEDIDO->setEnabled(true);
        }
    });
}

// Shared by MOSTRAR_OBJETOS and BTANULAR_Click, so the help is the same on entering the change and
// on coming back from an item.
QString KORVANTE_FRMCMER_PECASERVICO::ajudaAlterar() const
{
    // an order that takes no parts from the stock is not told to press Estoque
    const QString estoque = QStringLiteral("TECLE ESTOQUE PARA INSERIR ITEMS AO PEDIDO, ");
    return (comEstoque() ? estoque : QString()) +
           QStringLiteral("DE UM DUPLO CLICK NO ITEM DA GRID PARA ALTERAR O ITEM ESPECIFICO,TECLE ENCERRAR PARA "
                          "FINALIZAR O PEDIDO ,OU TECLE ABORTAR PARA EXLUIR O PEDIDO E ABORTAR DO SISTEMA");
}

void KORVANTE_FRMCMER_PECASERVICO::CMBSEL_Click()
{
    armadilha("CMBSEL_Click", [this] {
        const QString selecao = CMBSEL->text();
        // Without a selection there is no kind to look up, so the screen stays where it is.
        if (selecao.isEmpty()) return;
        // The supervisor's process code is looked up in a table by its text, the technician's
        // through a service. CONSISTE hands the result to the number validation.
        const long long pse = variante_ == Variante::SUPERVISOR
                                  ? core::BUSCAR_CODIGO_POR_TEXTO(selecao, QStringLiteral("meridano_doc_pse_processo"),
                                                                  QStringLiteral("SEL"), QStringLiteral("PSE"))
                                  : services::BUSCAR_PSE_POR_SELECAO(selecao);
        LBLPSE->setText(QString::number(pse));
        const TipoPedidoServico* t = TIPO_PEDIDO_POR_SELECAO(selecao);
        // A selection without a matching kind empties the label, so the kind of an earlier choice
        // does not remain.
        LBLTIPOPEDIDO->setText(t ? t->codigo.texto() : QString());
        irPara("INFORMAR");
    });
}

namespace {

// The body shared by the three option handlers. It changes both what the user sees and the two
// labels the search depends on, LBLMOSTRAOS and LBLCTRL.
void escolherChave(KORVANTE_FRMCMER_PECASERVICO& tela, const ChaveBusca& chave, bool iniciar)
{
    tela.LBLMOSTRAOS->setText(QString::fromUtf8(chave.titulo));
    tela.LBLMOSTRAOS->setBackColor(chave.cor);
    tela.LBLCTRL->setText(QString::fromLatin1(chave.ctrl));
    tela.LBLMSGOS->setText(QString::fromUtf8(chave.instrucao));
    // A key that keeps the number leaves the field untouched, so a serial already typed survives
    // choosing that option.
    if (!chave.manterNumero) {
        tela.TXTNUMERO->show();
        tela.TXTNUMERO->clear();
    }
    // At "INICIAR" the frame around the field is hidden, so focus is not sent there.
    if (chave.foco && !iniciar) tela.SetFocus(tela.TXTNUMERO);
}

}  // namespace

// The option handlers report an error under the code and name the globals hold.
void KORVANTE_FRMCMER_PECASERVICO::OPTSERIE_Click()
{
    ui::trap(this, G_COD_ERRO, G_PROCEDIMENTO, [this] { escolherChave(*this, SERIE, em("INICIAR")); });
}

void KORVANTE_FRMCMER_PECASERVICO::OPTCTRLI_Click()
{
    ui::trap(this, G_COD_ERRO, G_PROCEDIMENTO, [this] { escolherChave(*this, CTRLI, em("INICIAR")); });
}

void KORVANTE_FRMCMER_PECASERVICO::OPTOS_Click()
{
    ui::trap(this, G_COD_ERRO, G_PROCEDIMENTO, [this] { escolherChave(*this, OS, em("INICIAR")); });
}

void KORVANTE_FRMCMER_PECASERVICO::TXTNUMERO_KeyPress(int& KeyAscii)
{
    armadilha("TXTNUMERO_KeyPress", [&] {
        if (KeyAscii == 13) {
            // Zero swallows the key, so Enter is not handled as a character of the field.
            KeyAscii = 0;
            // Tested before LBLPROCESSO is written, so a rejected entry leaves the process word
            // unchanged.
            if (!NUMERO_INFORMADO(TXTNUMERO->text(), MODO_DA_LEGENDA(LBLMOSTRAOS->text()))) return;
            // Selects the "SEL" branch of CONSISTE. Written straight to the label rather than
            // through irPara, so the search layout stays while the number is checked.
            LBLPROCESSO->setText(QStringLiteral("SEL"));
            CONSISTE();
            // CONSISTE has put the service order's number in LBLOS by now, and the listing starts
            // from it.
            if (G_VER != QLatin1String("VER")) mostrarPedidosDaOs();
            return;
        }
        // Backspace and the digits pass for all three keys; what follows adds the characters
        // particular to a serial or an internal control number.
        if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
        // a serial is typed as the unit carries it, letters and signs ("SN-5101"), a comma or a
        // full stop aside; an internal control number takes the letter P
        if (OPTSERIE->isChecked() && KeyAscii != 44 && KeyAscii != 46) return;
        // Only the capital letter passes this test.
        if (KeyAscii == 'P' && OPTCTRLI->isChecked()) return;
        // Whatever reached this point is not allowed for the chosen key and is dropped.
        KeyAscii = 0;
    });
}

void KORVANTE_FRMCMER_PECASERVICO::BTPESQUISAR_Click()
{
    armadilha("BTPESQUISAR_Click", [this] { CARREGAR_GRIDSAIDA(); });
}

void KORVANTE_FRMCMER_PECASERVICO::GRIDDADOS_Click()
{
    armadilha("GRIDDADOS_Click", [this] {
        // a click on the caption row leaves Row where it was: it chooses nothing
        if (GRIDDADOS->MouseRow() < 1) return;
        // The pointer refers to an element of pedidos_ and is null when the row has no order
        // behind it.
        const LinhaPedidoAberto* l = linhas::daLinha(pedidos_, GRIDDADOS->Row());
        if (!l || l->numero().isEmpty()) return;
        mostrarPedido(*l);
    });
}

void KORVANTE_FRMCMER_PECASERVICO::mostrarPedido(const LinhaPedidoAberto& l)
{
    // Must come before the header is read: numeroPedido takes the number from this label, and an
    // older one would fetch another order's header.
    LBLNUMEROPEDIDO->setText(l.numero());
    LBLPEDIDO->setText(l.numero());
    LBLDATA->setText(l.pedido.DT_EM);
    LBLRAZAOSOCIAL->setText(l.pedido.CLIENTE);
    LBLEMITENTE->setText(l.pedido.VENDEDOR);
    // the rest of the header: its time, stock and sale, the unit and the technician
    if (const TipoPedidoServico* t = tipo()) {
        const CabecalhoPedidoServico c = CABECALHO_PEDIDO_SERVICO(*t, numeroPedido());
        LBLHORA->setText(c.HR_EM);
        // A direct sale has no repair stock to name, so the field is left blank for it.
        LBLTIPOESTOQUE->setText(t->codigo == TIPO_VENDA_DIRETA ? QString() : TelaAcessoPecas::ESTOQUE_REPARO);
        LBLTIPOVENDA->setText(c.TIPO_VENDA);
        // A number of 0 means the order has no service order and shows as blank, not as "0".
        LBLORDEMSERVICO->setText(c.NR_OS ? QString::number(c.NR_OS) : QString());
        LBLSERIEPECA->setText(c.SERIE_PECA);
        LBLCTRLINTERNO->setText(c.CTRL_INTERNO);
        LBLTECNICO->setText(c.TECNICO);
    }
    // Comes last because both callers pass a row of pedidos_ by reference; all of it has been read
    // before the screen changes.
    irPara("MOSTRAR");
}

void KORVANTE_FRMCMER_PECASERVICO::mostrarPedidosDaOs()
{
    const TipoPedidoServico* t = tipo();
    if (!t) return;
    // A copy, so the messages below keep the number after the screen has moved to another step.
    const QString os = LBLOS->text();
    // the orders of this kind keep no service order: the number cannot lead to them
    if (!t->ordemServico) {
        mensagem(QStringLiteral("OS PEDIDOS %1 NÃO SÃO LIGADOS A UMA ORDEM DE SERVIÇO - TECLE Pesquisar PARA LISTAR "
                                "OS PEDIDOS EM ABERTO")
                     .arg(QString::fromUtf8(t->selecao)),
                 INFORMACAO, TITULO_AVISO);
        irPara("INFORMAR");
        return;
    }
    const std::vector<PedidoAberto> pedidos = pedidosAbertos(texto::numeroInicial(os).paraInteiro(Arredondamento::Truncar));
    if (pedidos.empty()) {
        mensagem(QStringLiteral("NÃO HA PEDIDO %1 EM ABERTO PARA A ORDEM DE SERVIÇO %2").arg(QString::fromUtf8(t->selecao), os),
                 INFORMACAO, TITULO_AVISO);
        irPara("INFORMAR");
        return;
    }
    // Must run before listarPedidos: entering "INFORMAR" lays the grid out and empties pedidos_,
    // which would wipe a list filled earlier.
    irPara("INFORMAR");
    listarPedidos(pedidos);
    // A single open order needs no choice and is opened at once; with several, the list stays up
    // and the message asks for a click.
    if (pedidos_.size() == 1) {
        mostrarPedido(pedidos_.front());
        return;
    }
    mensagem(QStringLiteral("A ORDEM DE SERVIÇO %1 TEM %2 PEDIDOS %3 EM ABERTO - DE UM CLICK NO PEDIDO DESEJADO NA LISTA")
                 .arg(os)
                 .arg(pedidos_.size())
                 .arg(QString::fromUtf8(t->selecao)),
             INFORMACAO, TITULO_AVISO);
}

// ---------------------------------------------------------------------------------------------
// The order list and the item grid

void KORVANTE_FRMCMER_PECASERVICO::AJUSTAR_GRIDSAIDA()
{
    armadilha("AJUSTAR_GRIDSAIDA", [this] {
        grade::iniciarLayout(*GRIDDADOS, 2, false);
        GRIDDADOS->show();
        GRIDDADOS->setCols(static_cast<int>(COLUNAS_SAIDA.size()));
        grade::disporColunas(*GRIDDADOS, COLUNAS_SAIDA, false);
        G_QTDE_LINHAS = 0;
        // Emptied together with the grid, so a row number cannot lead to an order of the previous
        // list.
        pedidos_.clear();
    });
}

void KORVANTE_FRMCMER_PECASERVICO::CARREGAR_GRIDSAIDA()
{
    armadilha("CARREGAR_GRIDSAIDA", [this] {
        AJUSTAR_GRIDSAIDA();
        // Without a service order number the search covers the open orders of the chosen kind.
        const std::vector<PedidoAberto> pedidos = pedidosAbertos(std::nullopt);
        if (pedidos.empty()) {
            mensagem(QStringLiteral("NÃO FOI SELECIONADO NENHUM REGISTRO !"), INFORMACAO, TITULO_AVISO);
            BtImp->hide();
            return;
        }
        listarPedidos(pedidos);
        // The query may return one order more than the list holds. With a limit of N, N + 1 orders
        // fill N rows and the difference brings up this message; exactly N orders bring none.
        if (pedidos.size() > pedidos_.size())
            mensagem(
                QStringLiteral("LIMITE DE PESQUISA POR USUARIO 2000 ITEMS ,EXISTEM MAIS ITEMS PENDENTES ,UTILIZE "
                               "OUTRAS FORMAS DE CONSULTA PARA ESTES ITEM"));
    });
}

std::vector<PedidoAberto> KORVANTE_FRMCMER_PECASERVICO::pedidosAbertos(std::optional<long long> NR_OS) const
{
    const TipoPedidoServico* t = tipo();
    // With no kind chosen the answer is an empty list, which the callers report as nothing found.
    if (!t) return {};
    // the supervisor maintains every technician's orders, a technician his own; one more than the
    // list holds tells whether more orders are waiting
    return PEDIDOS_ABERTOS(*t, variante_ == Variante::SUPERVISOR ? std::nullopt : std::optional(core::SESSAO().cus()),
                           LIMITE_LISTA + 1, NR_OS);
}

// Clears the grid, copies the orders up to the limit and fills the rows. Both the general list and
// the search by service order end here.
void KORVANTE_FRMCMER_PECASERVICO::listarPedidos(const std::vector<PedidoAberto>& pedidos)
{
    AJUSTAR_GRIDSAIDA();
    for (const PedidoAberto& p : pedidos) {
        if (static_cast<long long>(pedidos_.size()) == LIMITE_LISTA) break;
        // The row number starts at 1 and so equals the grid row below the caption, as
        // GRIDDADOS_Click relies on.
        pedidos_.push_back({static_cast<long long>(pedidos_.size()) + 1, p});
    }
    linhas::preencher(*GRIDDADOS, pedidos_);
    G_QTDE_LINHAS = static_cast<long long>(pedidos_.size());
}

void KORVANTE_FRMCMER_PECASERVICO::AJUSTAR_GRIDPEDIDO()
{
    armadilha("AJUSTAR_GRIDPEDIDO", [this] {
        grade::iniciarLayout(*GRIDPEDIDO, 2, false);
        GRIDPEDIDO->setCols(static_cast<int>(COLUNAS_PEDIDO.size()));
        grade::disporColunas(*GRIDPEDIDO, COLUNAS_PEDIDO, false);
        // From here until the items are loaded again itemEscolhido finds no row, since linhaItem_
        // is checked against this size.
        itens_.clear();
    });
}

void KORVANTE_FRMCMER_PECASERVICO::CARREGAR_GRIDPEDIDO()
{
    armadilha("CARREGAR_GRIDPEDIDO", [this] {
        AJUSTAR_GRIDPEDIDO();
        const TipoPedidoServico* t = tipo();
        // The grid is already laid out at this point, so an unknown kind shows it empty rather
        // than with old items.
        if (!t) return;
        // The flag stored beside each item says whether this kind of order has a value column to
        // show.
        for (const ItemPedidoServico& i : ITENS_PEDIDO_SERVICO(*t, numeroPedido()))
            itens_.push_back({i, t->valor != nullptr});
        linhas::preencher(*GRIDPEDIDO, itens_);
        // the status cells show numbers to the right and texts to the left
        for (int l = 1; l < GRIDPEDIDO->Rows(); ++l) {
            GRIDPEDIDO->setRow(l);
            // Column 7 is "STATUS DE SAIDA" in COLUNAS_PEDIDO.
            GRIDPEDIDO->setCol(7);
            GRIDPEDIDO->setCellAlignment(GERAL);
        }
        GRIDPEDIDO->show();
    });
}

// ---------------------------------------------------------------------------------------------
// The change check

void KORVANTE_FRMCMER_PECASERVICO::recusar(const QString& texto, bool aviso, bool focoQuantidade)
{
    // An empty text refuses without a message, for the cases where the user has just answered a
    // question or a called check has said no.
    if (!texto.isEmpty()) {
        if (aviso) mensagem(texto, OK_SOMENTE | INFORMACAO, TITULO_AVISO);
        else mensagem(texto);
    }
    if (focoQuantidade) {
        // Enabled first because a disabled field cannot take the focus.
        TXTQTDE->setEnabled(true);
        SetFocus(TXTQTDE);
    }
    // Set on every path, so calling this method always stops the command that ran the check.
    G_VER = QStringLiteral("VER");
}

// Accepts whole numbers from 1 to the largest int. 2 gives 2; 2.5, 0, a negative number and text
// that is no number give nothing.
std::optional<long long> KORVANTE_FRMCMER_PECASERVICO::quantidadeDigitada() const
{
    const std::optional<Decimal> n = texto::lerNumero(TXTQTDE->text());
    // A number equals its truncated self only when it has no fraction: 2.5 becomes 2 and is turned
    // away.
    if (!n || *n != n->arredondado(0, Arredondamento::Truncar)) return std::nullopt;
    // The range is tested on the decimal, before the conversion, so a number too large is refused
    // and not cut.
    if (*n < Decimal(1) || *n > Decimal(std::numeric_limits<int>::max())) return std::nullopt;
    return n->paraInteiro(Arredondamento::Truncar);
}

// The process word in LBLPROCESSO selects the check: "SEL" validates the number, "EXCLUIR" the
// deletion, "ALTERAR" the new quantity. Any other word passes with G_VER empty, so callers set the
// word first.
void KORVANTE_FRMCMER_PECASERVICO::CONSISTE()
{
    armadilha("CONSISTE", [this] {
        G_VER.clear();
        if (em("SEL")) {
            // Emptied before the validation, so the order of an earlier search does not remain if
            // this one does not complete.
            LBLOS->clear();
            // The validation works on a local copy; the text in the field stays as the user typed
            // it.
            QString numero = TXTNUMERO->text();
            const long long os = services::VALIDAR_OS_PROCESSO(
                texto::numeroInicial(LBLPSE->text()).paraInteiro(Arredondamento::Truncar), LBLCTRL->text(), numero);
            LBLOS->setText(QString::number(os));
            return;
        }
        // a technician's request is not deleted while parts it delivered are with him
        if (em("EXCLUIR")) {
            const TipoPedidoServico* t = tipo();
            if (t && t->codigo == TIPO_PEDIDO_STP) {
                // An empty answer means the request may go; otherwise the text is the refusal
                // shown to the user.
                const QString recusa = RECUSA_EXCLUSAO_STP(numeroPedido());
                if (!recusa.isEmpty()) return recusar(recusa, false, false);
            }
            return;
        }
        // the supervisor's payment rules of a direct sale's close read fields this screen does not have
        if (!em("ALTERAR")) return;

        const std::optional<long long> nova = quantidadeDigitada();
        if (!nova) return recusar(QStringLiteral("FAVOR INFORMAR A QUANTIDADE !"), true, true);
        // Both are asked for: the panel must show a part and a grid row must still be picked.
        if (LBLCODIGOPECA->text().isEmpty() || !itemEscolhido())
            return recusar(QStringLiteral("NÃO FOI SELECIONADO UM ITEM !"), true, false);
        const TipoPedidoServico* t = tipo();
        const ItemMostrado item = *itemEscolhido();
        const Decimal novaQtde(*nova);
        // The quantity the panel showed when the item was opened, kept in LBLQTDE while TXTQTDE is
        // being edited.
        const Decimal anterior = texto::numeroInicial(LBLQTDE->text());
        const bool aumento = novaQtde > anterior;
        // The size of the change without its sign: from 3 to 5 and from 5 to 3 both give 2. The
        // direction is kept in aumento.
        const Decimal diferenca = aumento ? novaQtde - anterior : anterior - novaQtde;

        // Only a rise takes more units off the shelf, so a lower quantity skips this query.
        if (aumento) {
            // the shelf of the order's stock kind (none without a counter row): the refusal names
            // the quantity typed, the rise and the balance, as the writer's own under its lock
            const Decimal saldo =
                services::SALDO_ESTOQUE_RECALCULADO(
                    texto::numeroInicial(LBLCODESTQ->text()).paraInteiro(Arredondamento::Truncar),
                    QString::number(item.CODPROD))
                    .value_or(Decimal());
            // The rise is compared, not the whole quantity. From 3 to 5 with a balance of 1 the
            // rise of 2 is refused; with a balance of 2 it passes.
            if (diferenca > saldo) return recusar(MSG_AUMENTO_SEM_SALDO(novaQtde, diferenca, saldo), false, false);
        }
        // The remaining kinds, the direct sale among them, are done after the shelf check. The
        // limits below apply only to a service order's parts sale and to a technician's request.
        if (!t || (t->codigo != TIPO_VENDA_OS && t->codigo != TIPO_PEDIDO_STP)) return;

        if (texto::numeroInicial(LBLSALDO->text()) < diferenca)
            return recusar(QStringLiteral("A QTDE INFORMADA >> ") + TXTQTDE->text() +
                               QStringLiteral(" E MAIOR QUE O SALDO DISPONIVEL >>") + LBLSALDO->text() +
                               QStringLiteral(" POR FAVOR SOLICITE A QTDE CORRETA !!!!"),
                           false, true);
        if (LBLBLOQUEIASTP->text() == QLatin1String("NAO") &&
            !services::VERIFICAR_STP_PENDENTE(
                QString::number(item.CODPROD),
                texto::numeroInicial(LBLCODTEC->text()).paraInteiro(Arredondamento::Truncar)))
            return recusar({}, false, false);

        if (t->codigo == TIPO_PEDIDO_STP) {
            // A blocked part needs two things in turn, a yes to the question and then the
            // supervisor's authorisation. The dialog is not opened after a no.
            if (LBLBLOQUEIASTP->text() == QLatin1String("SIM")) {
                if (mensagem(QStringLiteral("A PEÇA SOLICITADA NÃO TEM PERMISSAO PARA SOLICITAR STP ,DESEJA MESMO "
                                            "SOLICITAR ESTA PEÇA,SOLICITE A PERMISSAO DE SEU SUPERVISOR ?"),
                             SIM_NAO, TITULO_SUPERVISOR) != RESP_SIM ||
                    !autorizar(QStringLiteral("SUPERVISOR")))
                    return recusar({}, false, false);
            }
            // A request ends here; the access list and the allowance below are for the parts sale
            // only.
            return;
        }

        // kind 9: the part-access list and the quantities a technician may take
        if (LBLCPPN->text() == QLatin1String("S") &&
            !PECA_AUTORIZADA_CPPN(item.CODPROD,
                                  texto::numeroInicial(LBLCODPRODSERV->text()).paraInteiro(Arredondamento::Truncar)))
            return recusar(QStringLiteral("ESTE PRODUTO ,NÃO ESTA AUTORIZADO A RETIRAR ESTA PEÇA DO ESTOQUE, POR FAVOR "
                                          "VERIFIQUE COM O SEU SUPERVISOR A POSSIBILIDADE DE INCLUIR ESTE PRODUTO NA "
                                          "LISTA DE PRODUTOS PERMITIDOS PARA ESTA PEÇA,POIS A MESMA POSSUI CONTROLE DE "
                                          "ACESSO A PEÇA - CPPM"),
                           false, false);
        const Decimal permitida = texto::numeroInicial(LBLQTDPERMITIDA->text());
        const Decimal solicitada = texto::numeroInicial(LBLQTDSOLICITADA->text());
        // What the service order still has free of its allowance: 4 permitted and 3 requested
        // leave 1.
        const Decimal disponivel = permitida - solicitada;
        const QString tDisponivel = texto::textoNumero(disponivel);
        QString pergunta;
        // The whole new quantity is compared, not the rise. Going from 2 to 3 with 1 free asks,
        // since 1 is below 3. Lowering from 5 to 3 does not ask.
        if (novaQtde > Decimal(1) && aumento && disponivel < novaQtde) {
            pergunta = PERGUNTA_QTDE_ACIMA_QES(TXTQTDE->text(), tDisponivel, LBLQTDPERMITIDA->text(),
                                               LBLQTDSOLICITADA->text());
        } else if (novaQtde == Decimal(1) && disponivel < Decimal(1)) {
            // A quantity of 1 is asked about whenever less than one unit is free, whichever way
            // the quantity moved. The text names what is free, what was typed and what other
            // orders hold.
            pergunta = QStringLiteral("ESTA PEÇA JA FOI SOLICITADA NESTA ORDEM DE SERVIÇO VOCE TEM >>(") + tDisponivel +
                       QStringLiteral(")PCS  DISPONIVEL PARA RETIRAR ,VOCE  SOLICITOU >>(") + TXTQTDE->text() +
                       QStringLiteral(" )PCS ,MAIS VOCE JA TEM SOLICITADO EM OUTROS PEDIDO >> (") +
                       LBLQTDSOLICITADA->text() + QStringLiteral(" )PCS ,E A ") +
                       QTDE_PERMITIDA_QES_TEXTO(LBLQTDPERMITIDA->text()) +
                       QStringLiteral(" PCS PARA ESTA PEÇA,DESEJA MESMO SOLICITAR ESTA QTDE DE PEÇA ?");
        }
        // Nothing to ask means the quantity is accepted: G_VER is still empty.
        if (pergunta.isEmpty()) return;
        // Going over the allowance takes both a yes and the supervisor's authorisation; failing
        // either one refuses without a further message.
        if (mensagem(pergunta, SIM_NAO, TITULO_SUPERVISOR) != RESP_SIM || !autorizar(QStringLiteral("SUPERVISOR")))
            return recusar({}, false, false);
    });
}

// The one way to the authorisation dialog in this class, used by CONSISTE and by excluirPedido.
// The level is passed on unchanged.
bool KORVANTE_FRMCMER_PECASERVICO::autorizar(const QString& nivel)
{
    return dialogs::PEDIR_AUTORIZACAO(nivel);
}

// ---------------------------------------------------------------------------------------------
// The direct sale's item and close

void KORVANTE_FRMCMER_PECASERVICO::MOSTRAR_ITENPEDIDO()
{
    // GRIDPEDIDO_Click calls this for a direct sale after filling the panel from the grid row; the
    // values stored in the sale then replace those.
    armadilha("MOSTRAR_ITENPEDIDO", [this] {
        const std::optional<ItemMostrado> item = itemEscolhido();
        if (!item) return;
        const std::optional<ItemVendaDireta> venda = ITEM_VENDA_DIRETA(numeroPedido(), item->CODPROD, item->ITEM);
        // If the stored item is not found, the panel keeps what the grid row gave it.
        if (!venda) return;
        LBLITEMPED->setText(venda->ITEM);
        LBLCODIGOPECA->setText(venda->C_PECA);
        LBLDESCRPECA->setText(venda->NOME_PECA);
        TXTQTDE->setText(venda->QTDE);
        // The quantity before the change, which CONSISTE compares with what is typed later.
        LBLQTDE->setText(TXTQTDE->text());
        // the panel shows the stored item: its change compares that quantity
        itemMostrado_.QTDE = venda->vQTDE;
    });
}

void KORVANTE_FRMCMER_PECASERVICO::GRAVAR_OSVDA()
{
    armadilha("GRAVAR_OSVDA", [this] {
        // Taken once, so the date and the time in both texts belong to the same moment even around
        // midnight.
        const QDateTime agora = sistema::agora();
        // Passes the date twice, as year-month-day by itself and as day/month/year joined by a
        // dash to the time.
        GRAVAR_ENCERRAMENTO_VENDA(numeroPedido(), core::SESSAO().cus(),
                                  agora.date().toString(QStringLiteral("yyyy-MM-dd")),
                                  agora.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("-") +
                                      agora.time().toString(QStringLiteral("HH:mm:ss")));
    });
}

// ---------------------------------------------------------------------------------------------
// Order commands

bool KORVANTE_FRMCMER_PECASERVICO::comPedidoAberto(const std::function<void()>& escritores)
{
    const TipoPedidoServico* t = tipo();
    if (!t) return false;
    // The status requirement and the writers share one guarded step, with the requirement first,
    // so the writers run only after the order was looked at in the status its kind is maintained
    // in.
    return core::PASSO_GUARDADO([&] {
        core::EXIGIR_STATUS(QString::fromLatin1(t->tabela), QString::fromLatin1(t->chave), Valor(numeroPedido()),
                            QStringLiteral("SPS"), Valor(t->sps));
        escritores();
    });
}

bool KORVANTE_FRMCMER_PECASERVICO::excluirPedido()
{
    const bool autorizado = autorizar({});
    // Emptied whatever the answer was, so nothing the dialog may have left in G_VER reaches the
    // next check.
    G_VER.clear();
    if (!autorizado) return false;
    const TipoPedidoServico* t = tipo();
    QString recusa;
    // A null kind is harmless here: comPedidoAberto tests the kind itself and returns false
    // without running the lambda, so t is not dereferenced. The refusal text comes back through
    // the captured reference.
    const bool gravado = comPedidoAberto([&] { recusa = EXCLUIR_PEDIDO_SERVICO(*t, numeroPedido()); });
    if (!recusa.isEmpty()) {
        // delivered meanwhile: nothing was deleted
        mensagem(recusa);
        return false;
    }
    // The step did not complete and there is no refusal text to show; the order stays on the
    // screen.
    if (!gravado) return false;
    // Back to the start, which changes the process word. The true returned afterwards tells
    // BtAbortar_Click not to put the old word back.
    BTCANCELAR_Click();
    return true;
}

void KORVANTE_FRMCMER_PECASERVICO::BTCANCELAR_Click()
{
    armadilha("BTCANCELAR_Click", [this] { irPara("INICIAR"); });
}

void KORVANTE_FRMCMER_PECASERVICO::BTSAIR_Click()
{
    armadilha("BTSAIR_Click", [this] { Unload(); });
}

void KORVANTE_FRMCMER_PECASERVICO::BtAlterar_Click()
{
    armadilha("BtAlterar_Click", [this] {
        irPara("ALTERAR");
        const TipoPedidoServico* t = tipo();
        // A picture of the items as the change begins. BTENCERRARPEDIDO_Click compares it with the
        // stored items to say whether anything was altered.
        itensAoAlterar_ = t ? ITENS_PEDIDO_SERVICO(*t, numeroPedido()) : std::vector<ItemPedidoServico>{};
    });
}

void KORVANTE_FRMCMER_PECASERVICO::BtExcluir_Click()
{
    armadilha("BtExcluir_Click", [this] {
        // Written to the label without irPara, so the order stays in view while the check and the
        // question run.
        LBLPROCESSO->setText(QStringLiteral("EXCLUIR"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        if (mensagem(QStringLiteral("CONFIRMA A EXCLUSÃO DESSE PEDIDO ?"), SIM_NAO, TITULO_ATENCAO) != RESP_SIM) return;
        excluirPedido();
    });
}

void KORVANTE_FRMCMER_PECASERVICO::BTENCERRARPEDIDO_Click()
{
    armadilha("BTENCERRARPEDIDO_Click", [this] {
        // CONSISTE has no branch for this word, so it only empties G_VER and lets the close go on.
        LBLPROCESSO->setText(QStringLiteral("ENCERRAR"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        const TipoPedidoServico* t = tipo();
        const bool vendaDireta = t && t->codigo == TIPO_VENDA_DIRETA;
        // Only the direct sale has something to write at the close.
        if (vendaDireta) GRAVAR_OSVDA();
        // Read before the screen returns to the start, because the closing message still needs it.
        const long long numero = numeroPedido();
        // every other kind's changes were written as they were made: whether there were any is
        // read from the items against those the change opened on (a refused or annulled change
        // wrote none)
        const bool alterado = !vendaDireta && t && ITENS_ALTERADOS(itensAoAlterar_, ITENS_PEDIDO_SERVICO(*t, numero));
        // Has to come before the help text is set: entering "INICIAR" writes its own text in
        // LBLAJUDA and would replace the result of the close.
        BTCANCELAR_Click();
        // what the close did, on the help line of the list the screen starts again from: a direct
        // sale's close is stamped
        LBLAJUDA->setText(vendaDireta ? QStringLiteral("VENDA DIRETA NR >> %1 ENCERRADA - O ENCERRAMENTO FOI GRAVADO "
                                                       "NA VENDA")
                                            .arg(numero)
                                      : MSG_MANUTENCAO_ENCERRADA(numero, alterado));
    });
}

void KORVANTE_FRMCMER_PECASERVICO::BtAbortar_Click()
{
    armadilha("BtAbortar_Click", [this] {
        if (mensagem(QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO"), OK_CANCELAR, TITULO_ATENCAO) !=
            RESP_OK)
            return;
        // the abort is the order's deletion: the same check and authorisation; a refusal leaves
        // the order being changed
        const QString acao = LBLPROCESSO->text();
        // Selects the deletion branch of CONSISTE; the word it replaces is kept in acao.
        LBLPROCESSO->setText(QStringLiteral("EXCLUIR"));
        CONSISTE();
        // When the deletion does not happen the earlier word returns, so CONSISTE goes on checking
        // the item commands as a change. After a successful deletion the screen is already at
        // "INICIAR" and the word must not be put back.
        if (G_VER == QLatin1String("VER") || !excluirPedido()) LBLPROCESSO->setText(acao);
    });
}

// ---------------------------------------------------------------------------------------------
// Item commands

std::optional<ItemMostrado> KORVANTE_FRMCMER_PECASERVICO::itemEscolhido() const
{
    // linhaItem_ counts from 1, with 0 for nothing picked. The upper test covers a list that has
    // become shorter since the click.
    if (linhaItem_ < 1 || linhaItem_ > static_cast<int>(itens_.size())) return std::nullopt;
    // Returns the kept copy and not the element of itens_, because for a direct sale
    // MOSTRAR_ITENPEDIDO puts the stored quantity in that copy.
    return itemMostrado_;
}

// Loads the limits of the picked item into the hidden labels CONSISTE reads: stock kind, balance,
// flags, allowance, unit product and technician. It runs at the click, so the check works with
// figures from that moment.
void KORVANTE_FRMCMER_PECASERVICO::carregarDadosItem(const ItemMostrado& item)
{
    const TipoPedidoServico* t = tipo();
    if (!t) return;
    const DadosAlteracaoItem d = DADOS_ALTERACAO_ITEM(*t, numeroPedido(), item.CODPROD);
    LBLCODESTQ->setText(QString::number(d.TE));
    // A missing balance becomes "0", so it reads as no units available instead of an empty text.
    LBLSALDO->setText(d.saldo ? texto::textoNumero(*d.saldo) : QStringLiteral("0"));
    LBLBLOQUEIASTP->setText(d.BSTP);
    LBLCPPN->setText(d.CPPN);
    LBLQTDPERMITIDA->setText(texto::textoNumero(d.permitida));
    LBLQTDSOLICITADA->setText(texto::textoNumero(d.solicitada));
    // A product number of 0 stands for none and leaves the label empty; the technician below is
    // treated the same way.
    LBLCODPRODSERV->setText(d.produtoUnidade ? QString::number(d.produtoUnidade) : QString());
    LBLCODTEC->setText(d.tecnico ? QString::number(d.tecnico) : QString());
}

void KORVANTE_FRMCMER_PECASERVICO::GRIDPEDIDO_Click()
{
    armadilha("GRIDPEDIDO_Click", [this] {
        // A click on the caption row picks nothing.
        if (GRIDPEDIDO->MouseRow() < 1) return;
        const int linha = GRIDPEDIDO->Row();
        // Guards the indexing below: row 1 is element 0, and a row beyond the items has no
        // element.
        if (linha < 1 || linha > static_cast<int>(itens_.size())) return;
        linhaItem_ = linha;
        // The item as it was shown. The change and delete writers receive this copy, which lets
        // them notice that the stored item has been altered since.
        itemMostrado_ = itens_[static_cast<size_t>(linha - 1)].item.mostrado;
        const TipoPedidoServico* t = tipo();
        TABGERAL->setTabVisible(ABA_ITEM, true);
        TABGERAL->setTab(ABA_ITEM);
        FRAMANUTENCAO->show();
        // The panel can be read but not edited until BTALTERARITEM_Click enables it.
        FRAMANUTENCAO->setEnabled(false);
        const ItemPedidoServico item = itens_[static_cast<size_t>(linha - 1)].item;
        LBLITEMPED->setText(item.ITEM);
        LBLCODIGOPECA->setText(item.CODIGO);
        LBLDESCRPECA->setText(item.NOME);
        TXTQTDE->setText(item.QTDE);
        BTANULAR->show();
        BTALTERARITEM->show();
        // the only item of an order is not deleted; a direct sale's items are not deleted here
        if (GRIDPEDIDO->Rows() > 2 && t && t->codigo != TIPO_VENDA_DIRETA) {
            BTEXLUIRITEM->show();
            LBLAJUDA->setText(
                QStringLiteral("TECLE EXCLUIR ITEM PARA EXCLUIR O ITEM ,TECLE ALTERAR ITEM PARA ALTERAR O ITEM"));
        } else {
            BTEXLUIRITEM->hide();
            LBLAJUDA->setText(QStringLiteral("TECLE ALTERAR ITEM PARA ALTERAR O ITEM"));
        }
        LBLQTDE->setText(TXTQTDE->text());
        // The order commands go while an item is open. BTANULAR_Click brings back those that
        // belong to the change.
        for (Botao* b : {BTCANCELAR, BTSAIR, BTESTOQUE, BTENCERRARPEDIDO, BTCONFIRMAR}) b->hide();
        GRIDPEDIDO->hide();
        // the item's stock detail on request
        LBLMESTOQUE->setText(QStringLiteral("ESTOQUE"));
        LBLMESTOQUE->show();
        FRAESTOQUE->hide();
        // A direct sale shows the stored item with its quantity at once; for the other kinds the
        // quantity frame stays hidden until Alterar Item is pressed.
        if (t && t->codigo == TIPO_VENDA_DIRETA) MOSTRAR_ITENPEDIDO();
        else FRAALTERAR->hide();
        carregarDadosItem(itemMostrado_);
    });
}

void KORVANTE_FRMCMER_PECASERVICO::BTALTERARITEM_Click()
{
    armadilha("BTALTERARITEM_Click", [this] {
        FRAALTERAR->show();
        FRAALTERAR->setEnabled(true);
        // The quantity frame sits inside this panel, and a control inside a disabled parent stays
        // disabled, so enabling the inner frame alone would not be enough.
        FRAMANUTENCAO->setEnabled(true);
        const QString selecao = CMBSEL->text();
        if (selecao == QLatin1String("M09-VENDA REPARO") || selecao == QLatin1String("M10-VENDA STP"))
            LBLAJUDA->setText(
                QStringLiteral("AS ALTERAÇOES POSIVEIS SAO DE INCLUIR NOVOS ITEMS AO PEDIDO , OU ALTERAR A "
                               "QTDE DE ITEMS EXISTENTES"));
        else
            // the item's help named Alterar Item and Excluir Item, both gone with this step
            LBLAJUDA->setText(QStringLiteral("INFORME A NOVA QTDE DO ITEM E TECLE CONFIRMAR ,OU TECLE ANULAR PARA "
                                             "VOLTAR AOS ITEMS DO PEDIDO"));
        for (Botao* b : {BTCONFIRMAR, BTANULAR, BtAbortar}) b->show();
        // Leaves Confirmar, Anular and Abortar as the ways out of the edit.
        for (Botao* b : {BTENCERRARPEDIDO, BTALTERARITEM, BTEXLUIRITEM, BTCANCELAR}) b->hide();
        // Comes after the frames are shown and enabled, since the field could not take the focus
        // before that.
        SetFocus(TXTQTDE);
    });
}

void KORVANTE_FRMCMER_PECASERVICO::BTCONFIRMAR_Click()
{
    armadilha("BTCONFIRMAR_Click", [this] {
        // Relies on LBLPROCESSO still being "ALTERAR"; under another word the quantity would not
        // be checked.
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        const std::optional<ItemMostrado> item = itemEscolhido();
        const std::optional<long long> qtde = quantidadeDigitada();
        const TipoPedidoServico* t = tipo();
        // The row, the quantity and the kind are read again after the check, and nothing is
        // written unless all three are there.
        if (!item || !qtde || !t) return;
        QString recusa;
        comPedidoAberto([&] { recusa = ALTERAR_QTDE_ITEM_PEDIDO(*t, numeroPedido(), *item, Decimal(*qtde)); });
        // another workstation wrote the item, or took the balance, since the item was read
        if (!recusa.isEmpty()) mensagem(recusa, OK_SOMENTE | INFORMACAO, TITULO_ATENCAO);
        // Reloaded whether or not the change was written, so the grid shows the stored quantities.
        CARREGAR_GRIDPEDIDO();
        // The same way back as Anular, which also drops the pick that belonged to the rows just
        // replaced.
        BTANULAR_Click();
    });
}

void KORVANTE_FRMCMER_PECASERVICO::BTEXLUIRITEM_Click()
{
    armadilha("BTEXLUIRITEM_Click", [this] {
        if (GRIDPEDIDO->Rows() <= 1) return;
        const std::optional<ItemMostrado> item = itemEscolhido();
        const TipoPedidoServico* t = tipo();
        const bool stp = t && t->codigo == TIPO_PEDIDO_STP;
        // For a request the item is checked on its own before the question, so the user is not
        // asked to confirm a deletion that would be refused.
        QString recusa = stp && item ? RECUSA_EXCLUSAO_STP(numeroPedido(), item->ITEM) : QString();
        // The order of the tests matters: no question after a refusal and no write without a yes.
        // The writer then reuses recusa for its own answer.
        if (recusa.isEmpty() &&
            mensagem(QStringLiteral("Confirma a Exclusão do item do Pedido?"), SIM_NAO, TITULO_ATENCAO) == RESP_SIM &&
            item && t)
            comPedidoAberto([&] { recusa = EXCLUIR_ITEM_PEDIDO_SERVICO(*t, numeroPedido(), *item); });
        if (!recusa.isEmpty()) mensagem(recusa);
        // Also runs after a no or a refusal, so the grid is read again in each case.
        CARREGAR_GRIDPEDIDO();
        BTANULAR_Click();
    });
}

void KORVANTE_FRMCMER_PECASERVICO::BTANULAR_Click()
{
    armadilha("BTANULAR_Click", [this] {
        // Returns from the item to the order's items. BTCONFIRMAR_Click and BTEXLUIRITEM_Click end
        // here too, so whatever the item step shows or hides has to be undone in this method.
        BTEXLUIRITEM->hide();
        BTALTERARITEM->hide();
        BTENCERRARPEDIDO->show();
        BTESTOQUE->setVisible(comEstoque());
        BtAbortar->show();
        FRAMANUTENCAO->hide();
        BTCONFIRMAR->hide();
        GRIDPEDIDO->show();
        BTANULAR->hide();
        GRIDPEDIDO->move(GRIDPEDIDO->x(), px(300));
        GRIDPEDIDO->resize(GRIDPEDIDO->width(), px(ALTURA_ITENS));
        TABGERAL->setTabVisible(ABA_ITEM, false);
        TABGERAL->setTab(ABA_PRODUTOS);
        // With no row picked, itemEscolhido answers nothing and a later command cannot act on the
        // item just left.
        linhaItem_ = 0;
        // back on the items: the help of the item step named buttons gone with it
        LBLAJUDA->setText(ajudaAlterar());
    });
}

// ---------------------------------------------------------------------------------------------
// Parts from the stock and the stock detail

void KORVANTE_FRMCMER_PECASERVICO::BTESTOQUE_Click()
{
    armadilha("BTESTOQUE_Click", [this] {
        const TipoPedidoServico* t = tipo();
        // The button is hidden for kinds that take nothing from the stock; this guards the command
        // itself.
        if (!t || !t->comEstoque) return;
        for (Botao* b : {BTSAIR, BTCANCELAR, BTSTP, BTDESCARTE}) b->hide();
        BTENCERRARPEDIDO->show();
        BtAbortar->show();
        // The order stays being changed: its item commands keep their check ("ALTERAR"), which
        // an order left at "INICIAR" would skip.
        G_PROCESSO = LBLPROCESSO->text();
        // Both the global and the hand-over carry this word, by which the stock window knows its
        // caller as the order maintenance.
        G_CONTEXTO = QStringLiteral("MANUTENÇÃO PEDIDO");
        const CabecalhoPedidoServico cabecalho = CABECALHO_PEDIDO_SERVICO(*t, numeroPedido());
        EntregaAcessoEstoque entrega;
        entrega.ENTRFORM = entrega.OPERACAO = G_CONTEXTO;
        // The kind's code as text tells the stock window which sort of document the picks go into.
        entrega.cVDA = t->codigo.texto();
        entrega.NRPEDIDO = QString::number(numeroPedido());
        // A number of 0 means none and leaves the field empty. For the technician below, empty
        // makes the stock window use the session's user.
        if (cabecalho.NR_OS != 0) entrega.OS = QString::number(cabecalho.NR_OS);
        if (cabecalho.tecnico != 0) entrega.CFTEC = QString::number(cabecalho.tecnico);
        // The stock window calls back through this pointer when it is left, which reaches
        // CARREGAR_GRIDOPEDIDO_TEMP below.
        entrega.chamador = this;
        auto& estoque = Registro::tela<KORVANTE_FRMACESSO_ESTOQUE>();
        // Must come before Show, because it clears what an earlier caller handed over and starts
        // the window with this order.
        estoque.prepararAbertura(entrega);
        estoque.Show(true);
    });
}

// The callback of the stock window. The picks went into the order under maintenance and not into a
// temporary one, so the ordinary item grid is the one to reload.
void KORVANTE_FRMCMER_PECASERVICO::CARREGAR_GRIDOPEDIDO_TEMP()
{
    CARREGAR_GRIDPEDIDO();
}

void KORVANTE_FRMCMER_PECASERVICO::LBLMESTOQUE_Click()
{
    armadilha("LBLMESTOQUE_Click", [this] {
        // The label's own text is the switch: "ESTOQUE" while the detail is closed, "ESTQ.DET"
        // while it is open. Changing either text means changing both tests and GRIDPEDIDO_Click,
        // which resets it.
        if (LBLMESTOQUE->text() == QLatin1String("ESTQ.DET")) {
            LBLMESTOQUE->setText(QStringLiteral("ESTOQUE"));
            FRAESTOQUE->hide();
            return;
        }
        if (LBLMESTOQUE->text() != QLatin1String("ESTOQUE")) return;
        const std::optional<ItemMostrado> item = itemEscolhido();
        // Read at each opening, so closing and reopening the detail fetches the counters again.
        const std::optional<PecaEstoque> p = item ? PECA_ESTOQUE(item->CODPROD) : std::nullopt;
        using P = PecaEstoque;
        // Pairs each counter label with the member of PecaEstoque it shows, so one loop fills all
        // five.
        const std::pair<Rotulo*, std::optional<QString> P::*> contadores[] = {{LBLESTOQUETOTAL, &P::QTD_ATUAL},
                                                                              {LBLESTOQUEREPARO, &P::QTD_ER},
                                                                              {LBLESTOQUEPEDIDO, &P::QTD_PEDIDO},
                                                                              {LBLESTOQUESTP, &P::QTD_STP},
                                                                              {LBLESTOQUESALDO, &P::QTD_SALDO}};
        for (auto [rotulo, campo] : contadores)
            rotulo->setText(p ? ((*p).*campo).value_or(QStringLiteral("0")) : QString());
        // Without a part the counters are blank; with a part, a counter that has no value shows
        // "0". The frame opens in both cases.
        FRAESTOQUE->show();
        LBLMESTOQUE->setText(QStringLiteral("ESTQ.DET"));
    });
}

}  // namespace service
