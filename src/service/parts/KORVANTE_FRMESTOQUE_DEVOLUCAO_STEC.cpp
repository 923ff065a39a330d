// The supervisor-technician's parts screen: frame and states, the service order, the stock search,
// the part's detail, the checks of the confirmation and the order's parts sales.

#include "KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC.h"

#include "service/codigos.h"

#include "PainelPesquisaEstoque.h"
#include "service/orders/busca_os.h"
#include "documentos_pecas.h"
#include "service/side/TelaChaveOs.h"
#include "pecas_stec.h"
#include "service/comum/linhas_grade.h"

#include "core/consultas.h"
#include "dialogs/autorizacao.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"
#include "services/combos.h"
#include "services/estoque.h"
#include "services/estoque_os.h"
#include "services/fluxo_processos.h"
#include "services/interno.h"
#include "services/portao_os.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

// Keyed by the name each method hands to armadilha: the first column must match that string, the
// second is the error code, the third the procedure name that goes with it. Entries can share a
// code: IDENTIFICAR_OUTROFORMULARIO uses the code and name of IDENTIFICAR_FORMULARIO, and
// MOSTRAR_VALOR those of TXTQTDE_Change. A new method that calls armadilha with a new name needs
// its own row here.
const TelaAcessoPecas::ErroProcedimento ERROS[] = {
    {"Form_Load", "K-0376-00000", "Form_Load"},
    {"IDENTIFICAR_FORMULARIO", "K-0376-00001", "IDENTIFICAR_FORMULARIO"},
    {"IDENTIFICAR_OUTROFORMULARIO", "K-0376-00001", "IDENTIFICAR_FORMULARIO"},
    {"INICIAR_TELA", "K-0376-00002", "INICIAR_TELA"},
    {"LIMPAR_CAMPOS", "K-0376-00003", "LIMPAR_CAMPOS"},
    {"CARREGAR_COMBO", "K-0376-00004", "CARREGAR_COMBO"},
    {"MOSTRAR_BOTOES", "K-0376-00005", "MOSTRAR_BOTOES"},
    {"MOSTRAR_OBJETOS", "K-0376-00006", "MOSTRAR_OBJETOS"},
    {"CONSISTE", "K-0376-00007", "CONSISTE"},
    {"BTVOLTAR_Click", "K-0376-00008", "BTVOLTAR_Click"},
    {"CMBSEL_Click", "K-0376-00009", "CMBSEL_Click"},
    {"CMBCSTESTOQUE_KeyPress", "K-0376-00009", "CMBCSTESTOQUE_KeyPress"},
    {"CMBORDEM_Click", "K-0376-00010", "CMBORDEM_Click"},
    {"CMBPARTN_Click", "K-0376-00011", "CMBPARTN_Click"},
    {"MOSTRAR_DADOS", "K-0376-00012", "MOSTRAR_ESTOQUE"},
    {"CARREGAR_CSTESTOQUE", "K-0376-00014", "CARREGAR_CSTESTOQUE"},
    {"CMBCSTESTOQUE_Click", "K-0376-00015", "CMBCSTESTOQUE_Click"},
    {"LBLMCODIGO_Click", "K-0376-00016", "LBLMCODIGO_Click"},
    {"BTCONFIRMAR_Click", "K-0376-00017", "BTCONFIRMAR_Click"},
    {"TXTCODIGOESTOQUE_KeyPress", "K-0376-00018", "TXTCODIGOESTOQUE_KeyPress"},
    {"AJUSTAR_GRIDESTOQUE", "K-0376-00019", "AJUSTAR_GRIDESTOQUE"},
    {"CARREGAR_GRIDESTOQUE", "K-0376-00020", "CARREGAR_GRIDESTOQUE"},
    {"GRIDESTOQUE_Click", "K-0376-00021", "GRIDESTOQUE_Click"},
    {"CmbProducao_Click", "K-0376-00022", "CmbProducao_Click"},
    {"LBLMNOME_Click", "K-0376-00023", "LBLMNOMEPRODUTO_Click"},
    {"OPTFIM_Click", "K-0376-00024", "OPTFIM_Click"},
    {"OPTQQPARTE_Click", "K-0376-00025", "OPTQQPARTE_Click"},
    {"OPTCOMECA_Click", "K-0376-00026", "OPTCOMECA_Click"},
    {"TXTPESQUISA_Change", "K-0376-00027", "TXTPESQUISA_Change"},
    {"TXTPESQUISA_KeyPress", "K-0376-00028", "TXTPESQUISA_KeyPress"},
    {"LBLLIMPARPESQUISA_Click", "K-0376-00029", "LBLLIMPARPESQUISA_Click"},
    {"TXTPNCLIENTE_KeyPress", "K-0376-00030", "TXTPNCLIENTE_KeyPress"},
    {"TXTQTDE_Change", "K-0376-00031", "TXTQTDE_Change"},
    {"MOSTRAR_VALOR", "K-0376-00031", "TXTQTDE_Change"},
    {"TXTQTDE_LostFocus", "K-0376-00032", "TXTQTDE_LostFocus"},
    {"TXTQTDE_KeyPress", "K-0376-00033", "TXTQTDE_KeyPress"},
    {"ATUALIZAR_STATUS_MERIDANO", "K-0376-00034", "ATUALIZAR_STATUS_MERIDANO"},
    {"BTPESQUISAR_Click", "K-0376-00036", "BTPESQUISAR_Click"},
    {"GRAVAR_OS_ORCA_RELPECA", "K-0376-00037", "GRAVAR_OS_ORCA_RELPECA"},
    {"GRAVAR_OSVDA_ARQPEDIDO", "K-0376-00038", "GRAVAR_OSVDA_ARQPEDIDO"},
    {"CALCULO_VALORESVENDA", "K-0376-00039", "CALCULO_VALORESVENDA"},
    {"AJUSTAR_GRIDPEDIDO", "K-0376-00040", "AJUSTAR_GRIDPEDIDO"},
    {"CARREGAR_GRIDOSVDA_PEDIDO", "K-0376-00041", "CARREGAR_GRIDOSVDA_PEDIDO"},
    {"AJUSTAR_GRIDFLUXO_TRABALHO", "K-0376-00044", "AJUSTAR_GRIDFLUXO_TRABALHO"},
    {"CARREGAR_GRIDFLUXO_TRABALHO", "K-0376-00045", "CARREGAR_GRIDFLUXO_TRABALHO"},
    {"OPTOS_Click", "K-0376-00046", "OPTOS_Click"},
    {"OPTCTRLI_Click", "K-0376-00047", "OPTCTRLI_Click"},
    {"OPTSERIE_Click", "K-0376-00048", "OPTSERIE_Click"},
    {"TXTNUMERO_KeyPress", "K-0376-00049", "TXTNUMERO_KeyPress"},
    {"OPTGERAL_Click", "K-0376-00050", "OPTGERAL_Click"},
    {"OPTATUAL_Click", "K-0376-00051", "OPTATUAL_Click"},
    {"BTAJUDA_Click", "K-0376-00100", "BTAJUDA_Click"},
    {"BTCANCELAR_Click", "K-0376-00101", "BTCANCELAR_Click"},
    {"BtSair_Click", "K-0376-00102", "BtSair_Click"},
};

// The refusal mark for G_VER. CONSISTE empties G_VER, puts this word in it when a check refuses,
// and BTCONFIRMAR_Click compares against it, so an empty G_VER means the confirmation may go on.
const QString VER = QStringLiteral("VER");
const QString TITULO_ATENCAO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
const QString TITULO_SUPERVISOR = QStringLiteral("ATENÇÃO - SOLICITE O SUPERVISOR TECNICO PARA LIBERAR O PEDIDO");

// Labels hold the screen's keys as text, and this reads them back. A blank or non-numeric label
// gives 0, the same as a label showing 0, so callers that must tell "none" from a number test the
// text for emptiness first, as GRAVAR_OSVDA_ARQPEDIDO does for the part.
long long numeroDe(const QLabel* rotulo)
{
    return plataforma::regras::inteiro(rotulo->text()).value_or(0);
}

// A value with the money mask, "0,00" for a Null; the price factor is 1.
QString dinheiro(const std::optional<Decimal>& v)
{
    return texto::formatar(v.value_or(Decimal()), QStringLiteral("##,###,##0.00"));
}

}  // namespace

// The base constructor runs first and makes the shared controls; this body moves, resizes or
// reparents those, creates the ones particular to this screen, and attaches the handlers last,
// when every control they are attached to exists.
KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC()
    : TelaAcessoPecas(
          QStringLiteral("KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC"),
          {QStringLiteral("Pesquisar Produto do Estoque"), QStringLiteral("Pedido"), QStringLiteral("Produto(s)")},
          CFS_DEVOLUCAO_STEC.valor(), 0)
{
    setWindowTitle(QStringLiteral("DEVOLUÇÃO DE PECAS-ESTOQUE SERVIÇO - SUPERVISOR TECNICO"));
    GRIDESTOQUE->setFixedCols(1);
    // These hidden labels carry values between handlers. LBLCODESTQ is the stock whose balance
    // CONSISTE checks, LBLBSTP and LBLCPPN switch two of its checks on, and LBLSPS is read when a
    // sale item is written. Clearing or renaming one changes a rule, not just the display.
    ocultos(this, {{&LBLCODESTQ, "LBLCODESTQ"},
                   {&LBLSPS, "LBLSPS"},
                   {&LBLBSTP, "LBLBSTP"},
                   {&LBLCPPN, "LBLCPPN"},
                   {&LBLPARTN, "LBLPARTN"},
                   {&LBLCEM, "LBLCEM"}});

    // the process frame: the process, the service order, the parts sale and the stock
    FRAOPCAO->setGeometry(px(120), px(60), px(11760), px(1500));
    CMBSEL = criar<Combo>("CMBSEL", 120, 240, 3600, 315, FRAOPCAO);
    CMBOPCAO = criarOculto<Combo>("CMBOPCAO", FRAOPCAO);
    LBLAJUDA->setGeometry(px(120), px(600), px(3600), px(480));
    LBLAJUDA->setWordWrap(true);
    // The assignment goes through a reference to the QuadroChaveOs base, so it fills that part of
    // this object and leaves the rest alone. The unnamed T* parameter is not read: it lets the
    // call deduce which control type the lambda must create.
    static_cast<QuadroChaveOs&>(*this) = QuadroChaveOs::montar(
        [this]<class T>(T*, const char* nome, int esquerda, int topo, int largura, int altura, QWidget* dentro) {
            return criar<T>(QString::fromLatin1(nome), esquerda, topo, largura, altura, dentro);
        },
        FRAOPCAO, 3840, 240);  // under the frame's line, which runs below its caption
    LBLMPEDIDO->setGeometry(px(120), px(1140), px(1800), px(285));
    LBLMPEDIDO->setText(QStringLiteral("NR OSVDA >>"));
    LBLNRPEDIDO->hide();
    // Holds the number of the order's live parts sale and stays blank when the order has none.
    // MOSTRAR_DADOS, the sales grid and GRAVAR_OSVDA_ARQPEDIDO take the sale from here.
    LBLPEDIDO = criar<Rotulo>("LBLPEDIDO", 1980, 1140, 1200, 285, FRAOPCAO);
    controle(QStringLiteral("LBLMESTOQUE"))->move(px(3360), px(1140));
    LBLESTOQUE->move(px(4380), px(1140));
    TABGERAL->setGeometry(px(120), px(1620), px(11760), px(6540));
    // the tab strip is shorter here: its pages' frames (and the products grid) end inside it
    FRAPEDIDO->resize(FRAPEDIDO->width(), px(6000));
    FRAPRODUTOS->resize(FRAPRODUTOS->width(), px(6000));
    GRIDPEDIDO->resize(GRIDPEDIDO->width(), px(5280));
    // Covers nearly the same area as the tabs, which run from 1620 to 8160. MOSTRAR_OBJETOS
    // therefore hides this grid on each pass and shows it again only in INICIAR.
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 2640, 11760, 5655);

    // the search: production, balance options and the customer part number
    OPTATUAL = criar<Opcao>("OPTATUAL", 3060, 300, 1000, 285, FRAPESQUISAR);
    OPTATUAL->setText(QStringLiteral("ATUAL"));
    // The default balance option. It needs no click to take effect, because CARREGAR_GRIDESTOQUE
    // reads the button's state at the moment of the search.
    OPTATUAL->setChecked(true);
    OPTGERAL = criar<Opcao>("OPTGERAL", 4140, 300, 1000, 285, FRAPESQUISAR);
    OPTGERAL->setText(QStringLiteral("GERAL"));
    criar<Rotulo>("LBLMPRODUCAO", 5400, 60, 1400, 255, FRAPESQUISAR)->setText(QStringLiteral("PRODUÇÃO"));
    CmbProducao = criar<Combo>("CmbProducao", 5400, 300, 2880, 315, FRAPESQUISAR);
    FRAPNCLIENTE = criar<Moldura>("FRAPNCLIENTE", 120, 720, 11280, 1100, FRAPESQUISAR);
    FRAPNCLIENTE->setTitle(QStringLiteral("PARTNUMBER DO CLIENTE"));
    CMBPARTN = criar<Combo>("CMBPARTN", 120, 600, 3000, 315, FRAPNCLIENTE);
    TXTPNCLIENTE = criar<CaixaTexto>("TXTPNCLIENTE", 3240, 600, 4000, 315, FRAPNCLIENTE);
    // a customer part number and a product code as long as their columns hold (255)
    TXTPNCLIENTE->setLimiteDigitacao(255);
    TXTPNCLIENTE->setAlignment(Qt::AlignCenter);
    TXTCODIGOESTOQUE->setLimiteDigitacao(255);
    // The search entries start hidden; CMBCSTESTOQUE_Click hides them again on each change of mode
    // and then shows what the chosen mode needs.
    for (QWidget* w : std::initializer_list<QWidget*>{FRACODIGOPECA, FRAPNCLIENTE, FRAGRID}) w->hide();
    LBLCPE->setParent(FRAPESQUISAR);

    // the part: counters, prices and currency
    LblEstoqueTOTAL = criarCampo(FRAPOSICAOESTOQUE, "LblEstoqueTOTAL", "ESTOQUE TOTAL", 120, 1620, 700);
    LBLQTDESTOQSERV = criarCampo(FRAPOSICAOESTOQUE, "LBLQTDESTOQSERV", "REPARO", 2640, 1620, 700);
    LBLPEDIDOTOTAL = criarCampo(FRAPOSICAOESTOQUE, "LBLPEDIDOTOTAL", "PEDIDO", 5160, 1620, 700);
    LBLQTDSTP = criarCampo(FRAPOSICAOESTOQUE, "LBLQTDSTP", "STP", 7680, 1620, 700);
    LblSaldoTOTAL = criarCampo(FRAPOSICAOESTOQUE, "LblSaldoTOTAL", "SALDO:", 120, 1980, 700);
    LBLQTDMIN = criarCampo(FRAPOSICAOESTOQUE, "LBLQTDMIN", "QTDE MIN", 2640, 1980, 700);
    LBLQTDMAX = criarCampo(FRAPOSICAOESTOQUE, "LBLQTDMAX", "QTDE MAX", 5160, 1980, 700);
    LBLvAQCPRA = criarCampo(FRAPOSICAOESTOQUE, "LBLvAQCPRA", "VALOR AQUISIÇÃO", 7680, 1980, 1400);
    // the currency ends where the quotation's heading starts
    LBLMOEDA = criarCampo(FRAPOSICAOESTOQUE, "LBLMOEDA", "MOEDA .:", 120, 2340, 740);
    LBLCOTMOEDA = criarCampo(FRAPOSICAOESTOQUE, "LBLCOTMOEDA", "COTAÇÃO", 2640, 2340, 700);
    // Qt hides a widget when its parent changes, so this label needs the explicit show() that
    // follows its new geometry. LBLCPE, moved to the search frame above, gets no such call here
    // and works as a holder for the production code.
    LBLvPECAMO->setParent(FRAPOSICAOESTOQUE);
    criar<Rotulo>("LBLMvPECAMO", 5160, 2340, 1700, 285, FRAPOSICAOESTOQUE)->setText(QStringLiteral("PREÇO VENDA"));
    LBLvPECAMO->setGeometry(px(6900), px(2340), px(1400), px(285));
    LBLvPECAMO->show();
    LBLEMITENTE = criarCampo(FRAPEDIDO, "LBLEMITENTE", "EMITENTE", 5400, 3780, 2400);
    LBLDT_EMISSAO = criar<Rotulo>("LBLDT_EMISSAO", 9600, 3780, 1000, 285, FRAPEDIDO);
    LBLHR_EMISSAO = criar<Rotulo>("LBLHR_EMISSAO", 10620, 3780, 800, 285, FRAPEDIDO);

    // A screen-specific button beside the inherited BTVOLTAR: this one unloads the window, while
    // BTVOLTAR cancels the work and hides it. The ampersand in its caption makes Alt+S its
    // shortcut.
    BtSair = criar<Botao>("BtSair", 4620, 8280, 1300, 500);
    BtSair->setText(QStringLiteral("&Sair"));
    BtSair->setToolTip(QStringLiteral("PERMITI SAIR DA TELA"));
    BTCANCELAR->setToolTip(QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));

    // The controls call these members through stored functions that capture this object. The
    // KeyPress handlers receive the key by reference, so a handler can change it as well as read
    // it, for instance set it to 0.
    CMBSEL->Click = [this] { CMBSEL_Click(); };
    OPTOS->Click = [this] { OPTOS_Click(); };
    OPTCTRLI->Click = [this] { OPTCTRLI_Click(); };
    OPTSERIE->Click = [this] { OPTSERIE_Click(); };
    TXTNUMERO->KeyPress = [this](int& k) { TXTNUMERO_KeyPress(k); };
    CMBCSTESTOQUE->Click = [this] { CMBCSTESTOQUE_Click(); };
    CMBCSTESTOQUE->KeyPress = [this](int& k) { CMBCSTESTOQUE_KeyPress(k); };
    CmbProducao->Click = [this] { CmbProducao_Click(); };
    CMBORDEM->Click = [this] { CMBORDEM_Click(); };
    CMBPARTN->Click = [this] { CMBPARTN_Click(); };
    OPTGERAL->Click = [this] { OPTGERAL_Click(); };
    OPTATUAL->Click = [this] { OPTATUAL_Click(); };
    TXTCODIGOESTOQUE->KeyPress = [this](int& k) { TXTCODIGOESTOQUE_KeyPress(k); };
    TXTPNCLIENTE->KeyPress = [this](int& k) { TXTPNCLIENTE_KeyPress(k); };
    GRIDESTOQUE->Click = [this] { GRIDESTOQUE_Click(); };
    BTCONFIRMAR->Click = [this] { BTCONFIRMAR_Click(); };
    BTPESQUISAR->Click = [this] { BTPESQUISAR_Click(); };
    BtSair->Click = [this] { BtSair_Click(); };
}

// The returned span points into the constant table at the top, which lives as long as the program,
// so the caller may keep it.
std::span<const TelaAcessoPecas::ErroProcedimento> KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::erros() const
{
    return ERROS;
}

// ---------------------------------------------------------------------------------------------
// Frame

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::Form_Load()
{
    armadilha("Form_Load", [this] {
        escolherChaveOs();
        // This is where the order, production and search-mode lists get their entries, because
        // CARREGAR_COMBO does nothing on this screen. The lists are in place before carregar
        // starts the screen.
        CARREGAR_CSTESTOQUE();
        carregar(QStringLiteral("DEVOLUÇÃO PEÇA -STECNICO"));
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::Form_Unload(int& Cancel)
{
    // "&Sair" unloads the screen; the close box goes back as "VOLTAR" does
    if (saindo_) {
        // The mark serves one unload. Without this reset, a later close by the close box would
        // also skip the base handling and so would not go back as BTVOLTAR does.
        saindo_ = false;
        return;
    }
    TelaAcessoPecas::Form_Unload(Cancel);
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::IDENTIFICAR_FORMULARIO()
{
    armadilha("IDENTIFICAR_FORMULARIO", [this] {
        // The stock and the sale type are put in their labels before the form is identified by its
        // number.
        IDENTIFICAR_OUTROFORMULARIO();
        identificarPorFormulario(CFS_DEVOLUCAO_STEC.valor());
    });
}

// The screen works on the repair stock for service-order parts sales.
void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::IDENTIFICAR_OUTROFORMULARIO()
{
    armadilha("IDENTIFICAR_OUTROFORMULARIO", [this] {
        LBLcVDA->setText(TIPO_VENDA_OS.texto());
        // LBLTE feeds the stock search filter and LBLCODESTQ the balance check in CONSISTE. Both
        // must name the same stock, or a part could be listed from one stock and have its quantity
        // checked against another.
        LBLTE->setText(QString::number(services::ESTOQUE_SERVICO));
        LBLCODESTQ->setText(QString::number(services::ESTOQUE_SERVICO));
        LBLESTOQUE->setText(ESTOQUE_REPARO);
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::LIMPAR_CAMPOS()
{
    armadilha("LIMPAR_CAMPOS", [this] {
        // What is forgotten depends on the action word. INICIAR drops the order, the sale and the
        // part; INCLUIR drops the quantity and the part's description but keeps the order. In SEL,
        // ALTERAR and CONSULTAR nothing is cleared, which lets the part just picked survive the
        // move to SEL.
        if (em("INICIAR")) {
            TXTQTDE->clear();
            // the start forgets the order and the part of the last work
            for (Rotulo* r :
                 {LBLOS, LBLPEDIDO, LBLCODPROD, LBLCODPRODSERV, LBLCODTEC, LBLEMITENTE, LBLDT_EMISSAO, LBLHR_EMISSAO})
                r->clear();
            TXTNUMERO->clear();
            GRIDPEDIDO->setRows(1);
        } else if (em("INCLUIR")) {
            TXTQTDE->clear();
            LBLDESCRPECA->clear();
        }
    });
}

// The lists are filled when the screen is loaded (CARREGAR_CSTESTOQUE).
void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::CARREGAR_COMBO()
{
    armadilha("CARREGAR_COMBO", [] {});
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::MOSTRAR_BOTOES_STEC()
{
    armadilha("MOSTRAR_BOTOES", [this] {
        // The five buttons are hidden first, so each state only has to name those it wants. An
        // action word outside the five tested below leaves them all hidden. BTPESQUISAR appears
        // only in INCLUIR, and BTCONFIRMAR in INCLUIR and SEL.
        for (Botao* b : {BTCANCELAR, BTCONFIRMAR, BTVOLTAR, BtSair, BTPESQUISAR}) b->hide();
        std::vector<Botao*> mostrar;
        if (em("INICIAR")) mostrar = {BtSair};
        else if (em("INCLUIR")) mostrar = {BTCONFIRMAR, BTCANCELAR, BTVOLTAR, BTPESQUISAR};
        else if (em("ALTERAR") || em("CONSULTAR")) mostrar = {BTCANCELAR, BtSair};  // not only the close box
        else if (em("SEL")) mostrar = {BTVOLTAR, BTCONFIRMAR, BTCANCELAR};
        for (Botao* b : mostrar) b->show();
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::MOSTRAR_OBJETOS()
{
    armadilha("MOSTRAR_OBJETOS", [this] {
        // Each pass hides the optional controls and then shows those of the current state, so
        // nothing is left over from the state before. ALTERAR and CONSULTAR match neither branch
        // below and get just their buttons.
        MOSTRAR_BOTOES_STEC();
        FRAOPCAO->hide();
        CMBOPCAO->hide();
        FRACONTROLE->hide();
        LBLAJUDA->hide();
        GRIDDADOS->hide();
        abasDoComeco();
        if (em("INICIAR")) {
            FRAOPCAO->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
            LBLAJUDA->show();
            GRIDDADOS->show();
            GRIDDADOS->setGeometry(GRIDDADOS->x(), px(2640), GRIDDADOS->width(), px(5655));
            AJUSTAR_GRIDFLUXO_TRABALHO();
        } else if (em("INCLUIR") || em("SEL")) {
            FRAOPCAO->show();
            FRACONTROLE->show();
            TABGERAL->show();
            // BTPESQUISAR_Click hides these two tabs while the user searches. Showing them here
            // brings the order and product pages back once a part is picked and the screen moves
            // to SEL.
            TABGERAL->setTabVisible(ABA_PEDIDO, true);
            TABGERAL->setTabVisible(ABA_PRODUTOS, true);
            FRAPEDIDO->show();
            FRAPRODUTOS->show();
            TABGERAL->setTab(ABA_PEDIDO);
        }
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::AJUSTAR_GRIDFLUXO_TRABALHO()
{
    armadilha("AJUSTAR_GRIDFLUXO_TRABALHO", [this] { services::AJUSTAR_GRADE_FLUXO_PROCESSOS(*GRIDDADOS); });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::CARREGAR_GRIDFLUXO_TRABALHO()
{
    armadilha("CARREGAR_GRIDFLUXO_TRABALHO",
              [this] { services::CARREGAR_GRADE_FLUXO_PROCESSOS(*GRIDDADOS, 176, 179); });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::CMBSEL_Click()
{
    armadilha("CMBSEL_Click", [this] {
        // A blank text is not a choice, and without this return the lookup would run for an empty
        // name.
        if (CMBSEL->text().isEmpty()) return;
        const long long pse = core::BUSCAR_CODIGO_POR_TEXTO(CMBSEL, QStringLiteral("meridano_doc_pse_processo"),
                                                            QStringLiteral("SEL"), QStringLiteral("PSE"));
        // The process code is stored before the state changes, because TXTNUMERO_KeyPress later
        // passes it to the check that decides whether the service order may be used in this
        // process. A code other than the three below restarts the screen.
        LBLPSE->setText(QString::number(pse));
        // another process keeps the action word it found
        if (pse == PSE_DEVOLUCAO_STEC_INCLUIR.valor()) irPara("INCLUIR");
        else if (pse == PSE_DEVOLUCAO_STEC_ALTERAR.valor()) irPara("ALTERAR");
        else if (pse == PSE_DEVOLUCAO_STEC_CONSULTAR.valor()) irPara("CONSULTAR");
        else INICIAR_TELA();
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::BTPESQUISAR_Click()
{
    armadilha("BTPESQUISAR_Click", [this] {
        // Searching swaps the tabs without changing the action word. Confirm, search and cancel
        // are hidden meanwhile; picking a row in GRIDESTOQUE moves to SEL, which sets the tabs and
        // buttons again.
        TABGERAL->setTabVisible(ABA_PESQUISA, true);
        TABGERAL->setTabVisible(ABA_PEDIDO, false);
        TABGERAL->setTabVisible(ABA_PRODUTOS, false);
        TABGERAL->setTab(ABA_PESQUISA);
        for (Botao* b : {BTCONFIRMAR, BTPESQUISAR, BTCANCELAR}) b->hide();
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::BTVOLTAR_Click()
{
    armadilha("BTVOLTAR_Click", [this] {
        // The work is cancelled before the window is hidden. Hide keeps the window loaded, so
        // whatever was not cancelled would still be there when it is shown again.
        BTCANCELAR_Click();
        Hide();
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::BtSair_Click()
{
    armadilha("BtSair_Click", [this] {
        // Must be set before Unload, since Form_Unload reads it to tell this button from the close
        // box.
        saindo_ = true;
        Unload();
    });
}

// ---------------------------------------------------------------------------------------------
// The service order: the exits screen's block with the screen's process at the gate

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::escolherChaveOs()
{
    // The search key is read from the option buttons rather than passed in by each click handler,
    // which lets Form_Load use the same method for the initial choice. When neither OPTOS nor
    // OPTSERIE is checked, the key is CTRLI.
    escolherChave(OPTOS->isChecked() ? ModoNumero::OS : OPTSERIE->isChecked() ? ModoNumero::SERIE : ModoNumero::CTRLI);
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::OPTOS_Click()
{
    armadilha("OPTOS_Click", [this] { escolherChaveOs(); });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::OPTCTRLI_Click()
{
    armadilha("OPTCTRLI_Click", [this] { escolherChaveOs(); });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::OPTSERIE_Click()
{
    armadilha("OPTSERIE_Click", [this] { escolherChaveOs(); });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::TXTNUMERO_KeyPress(int& KeyAscii)
{
    armadilha("TXTNUMERO_KeyPress", [&] {
        // The key goes through the shared filter first, and the search runs only when the filter
        // returns true.
        if (!filtrarTeclaNumero(KeyAscii)) return;
        QString numero = TXTNUMERO->text();
        const long long nr = services::VALIDAR_OS_PROCESSO(numeroDe(LBLPSE), LBLCTRL->text(), numero);
        // The text is written back because the validation works on this local copy and may have
        // altered it.
        TXTNUMERO->setText(numero);
        // Both labels are cleared before the result is tested, so a failed search cannot leave the
        // previous order on screen. Other methods treat a blank LBLOS as "no order": MOSTRAR_DADOS
        // stops after the part and CONSISTE skips the rules that depend on the order.
        LBLOS->clear();
        LBLPEDIDO->clear();
        if (nr <= 0) return;
        LBLOS->setText(QString::number(nr));
        // An order without a live sale leaves LBLPEDIDO blank, and MOSTRAR_DADOS then shows no
        // issue data.
        if (const std::optional<long long> venda = VENDA_VIVA_OS(nr)) LBLPEDIDO->setText(QString::number(*venda));
        mostrarOrdemServico();
    });
}

// ---------------------------------------------------------------------------------------------
// The stock search

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::avisarNadaSelecionado()
{
    mensagem(QStringLiteral("NÃO FOI SELECIONADO NENHUM REGISTRO !"), OK_SOMENTE | INFORMACAO, TITULO_ATENCAO);
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::CARREGAR_CSTESTOQUE()
{
    armadilha("CARREGAR_CSTESTOQUE", [this] {
        // Each list is emptied before it is filled, so loading again does not duplicate its
        // entries.
        CMBORDEM->Clear();
        // The names contain accented letters, so they are converted as UTF-8. The same holds for
        // the text CARREGAR_GRIDESTOQUE later passes as the sort order, which must match the entry
        // exactly.
        for (const char* o : {"CODIGO", "DESCRIÇÃO", "FABRICANTE", "PREÇO"}) CMBORDEM->AddItem(QString::fromUtf8(o));
        CMBORDEM->setTextValue(QString());
        services::CARREGAR_COMBO_TODOS(*CmbProducao, QStringLiteral("sis_produto_estoqueztr_producao"),
                                       QStringLiteral("NOME_PRODUCAO"));
        CmbProducao->setTextValue(QString());
        CmbProducao_Click();
        CMBCSTESTOQUE->Clear();
        for (const char* m : {"DIRETO GRID", "PN CLIENTE", "CODIGO"}) CMBCSTESTOQUE->AddItem(QString::fromUtf8(m));
        CMBCSTESTOQUE->setTextValue(QStringLiteral("DIRETO GRID"));
        CMBCSTESTOQUE_Click();
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::CMBCSTESTOQUE_Click()
{
    armadilha("CMBCSTESTOQUE_Click", [this] {
        const QString nome = CMBCSTESTOQUE->text();
        // With no mode chosen, the grid and the entries stay as they are.
        if (nome.isEmpty()) return;
        AJUSTAR_GRIDESTOQUE();
        // All three entry frames go first, then the branch for the mode shows its own. A name the
        // lookup does not know gives a null mode and leaves the three hidden. BTCONFIRMAR_Click
        // also calls this method to reset the search after a confirmation.
        for (Moldura* m : {FRACODIGOPECA, FRAPNCLIENTE, FRAGRID}) m->hide();
        TXTPESQUISA->clear();
        if (nome == QLatin1String("PN CLIENTE")) {
            FRAPNCLIENTE->show();
            services::CARREGAR_COMBO_TABELA(*CMBPARTN, QStringLiteral("sis_produto_partn"), QStringLiteral("PARTN"));
            CMBPARTN->setTextValue(QStringLiteral("PADRAO"));
            // The explicit call applies the preset rule as a user's pick would: it empties the
            // part number box and puts it first in the tab order.
            CMBPARTN_Click();
        } else if (const ModoPesquisa* modo = MODO_PESQUISA_CONTROLE_PECAS(nome)) {
            mostrarEntrada(*modo, nome);
            // this screen's code prompt ends in a blank
            if (modo->entrada == EntradaPesquisa::CODIGO)
                LBLMCODIGO->setText(QStringLiteral("INFORME O CODIGO E TECLE ENTER "));
        }
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::CMBCSTESTOQUE_KeyPress(int& KeyAscii)
{
    // Typing is discarded, so the mode can only be picked from the list. Its text is compared with
    // fixed names such as "PN CLIENTE" and "CODIGO", and a typed variation would match none of
    // them.
    armadilha("CMBCSTESTOQUE_KeyPress", [&] { KeyAscii = 0; });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::CmbProducao_Click()
{
    armadilha("CmbProducao_Click", [this] {
        if (CmbProducao->text().isEmpty()) return;
        // CARREGAR_GRIDESTOQUE takes the production filter from this label, not from the list. A
        // blank list returns above and keeps the last code.
        LBLCPE->setText(QString::number(
            core::BUSCAR_CODIGO_POR_TEXTO(CmbProducao, QStringLiteral("sis_produto_estoqueztr_producao"),
                                          QStringLiteral("NOME_PRODUCAO"), QStringLiteral("CPE"))));
    });
}

// The order and the balance options are read when the grid is loaded.
void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::CMBORDEM_Click()
{
    armadilha("CMBORDEM_Click", [] {});
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::OPTGERAL_Click()
{
    armadilha("OPTGERAL_Click", [] {});
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::OPTATUAL_Click()
{
    armadilha("OPTATUAL_Click", [] {});
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::CMBPARTN_Click()
{
    armadilha("CMBPARTN_Click", [this] {
        if (CMBPARTN->text().isEmpty()) return;
        TXTPNCLIENTE->clear();
        setTabIndex(TXTPNCLIENTE, 0);
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::pesquisarNome()
{
    // The name is not passed along: CARREGAR_GRIDESTOQUE reads TXTPESQUISA and the match options
    // itself.
    CARREGAR_GRIDESTOQUE();
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::TXTCODIGOESTOQUE_KeyPress(int& KeyAscii)
{
    armadilha("TXTCODIGOESTOQUE_KeyPress", [&] {
        // Key 13 is Enter; any other key just goes into the box.
        if (KeyAscii != 13) return;
        // In CODIGO mode the code must belong to a product before the stock is read. An unknown
        // code gives the message and a freshly set up grid, so the search ends here without
        // loading.
        if (CMBCSTESTOQUE->text() == QLatin1String("CODIGO") &&
            !dialogs::BUSCAR_CODPROD_POR_CODIGO(TXTCODIGOESTOQUE->text())) {
            avisarNadaSelecionado();
            AJUSTAR_GRIDESTOQUE();
            return;
        }
        CARREGAR_GRIDESTOQUE();
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::TXTPNCLIENTE_KeyPress(int& KeyAscii)
{
    armadilha("TXTPNCLIENTE_KeyPress", [&] {
        // Keys 44 and 46 are the comma and the period, which are replaced by 0 and so kept out of
        // the part number.
        if (KeyAscii == 44 || KeyAscii == 46) KeyAscii = 0;
        if (KeyAscii != 13) return;
        // The search needs both a part number and a rule. When both are blank, the message asks
        // for the part number, which is tested first.
        if (TXTPNCLIENTE->text().isEmpty() || CMBPARTN->text().isEmpty()) {
            mensagem(PEDIDO_BUSCA_PN(TXTPNCLIENTE->text().isEmpty() ? PainelPesquisaEstoque::Busca::PEDIR_PN
                                                                    : PainelPesquisaEstoque::Busca::PEDIR_REGRA));
            return;
        }
        const std::optional<long long> produto = BUSCAR_PRODUTO_ESTOQUE_PARTN(TXTPNCLIENTE->text(), CMBPARTN->text());
        if (!produto) {
            avisarNadaSelecionado();
            AJUSTAR_GRIDESTOQUE();
            return;
        }
        // The product found becomes the key of the search. CARREGAR_GRIDESTOQUE copies PRODUTO_PN
        // into the filter, so it has to be set before that call.
        PRODUTO_PN = QString::number(*produto);
        CARREGAR_GRIDESTOQUE();
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::AJUSTAR_GRIDESTOQUE()
{
    armadilha("AJUSTAR_GRIDESTOQUE", [this] { AJUSTAR_GRADE_ESTOQUE_SERVICO(*GRIDESTOQUE); });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::CARREGAR_GRIDESTOQUE()
{
    armadilha("CARREGAR_GRIDESTOQUE", [this] {
        // All criteria are read from the controls here, whatever the mode, and the filter carries
        // the mode name along with them. That is why the handlers for the sort order and the
        // balance options can be empty: a change there takes effect at the next search.
        FiltroEstoque f;
        f.TE = LBLTE->text();
        f.CPE = LBLCPE->text();
        f.producaoTodas = CmbProducao->text() == QLatin1String("TODOS");
        f.atual = OPTATUAL->isChecked();
        f.modo = CMBCSTESTOQUE->text();
        f.chave = PRODUTO_PN;
        f.codigo = TXTCODIGOESTOQUE->text();
        f.nome = TXTPESQUISA->text();
        // When neither "begins with" nor "ends with" is checked, the name may match anywhere.
        f.casamento = OPTCOMECA->isChecked() ? dialogs::Casamento::Comeco
                      : OPTFIM->isChecked()  ? dialogs::Casamento::Fim
                                             : dialogs::Casamento::QualquerParte;
        f.ordem = CMBORDEM->text();
        AJUSTAR_GRADE_ESTOQUE_SERVICO(*GRIDESTOQUE);
        // estoque_ has to hold the same rows, in the same order, as the grid written from it,
        // because GRIDESTOQUE_Click turns the clicked row back into an entry of this list. Sorting
        // or filtering the grid alone would pick the wrong part.
        estoque_ = LER_ESTOQUE_SERVICO(f);
        if (ESCREVER_GRADE_ESTOQUE(*GRIDESTOQUE, estoque_) == 0) {
            avisarNadaSelecionado();
            return;
        }
        // A new list means no part of it has been picked yet, so confirming is hidden until the
        // move to SEL shows the button again. The quantity is cleared below for the same reason:
        // it was typed for an earlier part.
        BTCONFIRMAR->hide();
        GRIDESTOQUE->setEnabled(true);
        GRIDESTOQUE->show();
        TXTQTDE->clear();
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::GRIDESTOQUE_Click()
{
    armadilha("GRIDESTOQUE_Click", [this] {
        const LinhaEstoque* linha = linhas::daLinha(estoque_, GRIDESTOQUE->Row());
        // A row without an entry in the list is ignored. The mouse row is tested as well, because
        // a click on the heading can leave the current row on a part that the user did not click.
        if (!linha || GRIDESTOQUE->MouseRow() == 0) return;
        // MOSTRAR_DADOS finds the part through this label, so it is filled before the screen moves
        // to SEL.
        LBLCODPROD->setText(linha->chave);
        irPara("SEL");
    });
}

// ---------------------------------------------------------------------------------------------
// The part's detail

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::MOSTRAR_DADOS()
{
    armadilha("MOSTRAR_DADOS", [this] {
        // a part no longer live leaves what was shown
        if (const std::optional<PecaEstoque> p = PECA_ESTOQUE(numeroDe(LBLCODPROD))) {
            mostrarPeca(*p);
            // A Null is shown as blank text here and in the fields below, so a value of the part
            // shown before does not remain beside the new one.
            LBLCEM->setText(p->CEM.value_or(QString()));
            // The labels are matched by position: total, repair, order, STP, balance, minimum,
            // maximum. Changing the order here would show a counter under the wrong caption, and
            // LblSaldoTOTAL is also read by CONSISTE as the balance.
            mostrarContadores(
                *p, {LblEstoqueTOTAL, LBLQTDESTOQSERV, LBLPEDIDOTOTAL, LBLQTDSTP, LblSaldoTOTAL, LBLQTDMIN, LBLQTDMAX});
            LBLvPECAMO->setText(dinheiro(p->PRECO_VDA));
            LBLvAQCPRA->setText(dinheiro(p->vAQCPRA));
            LBLQMS->setText(p->QTDE_QMS ? texto::textoNumero(*p->QTDE_QMS) : QString());
            LBLBSTP->setText(p->BSTP.value_or(QString()));
            LBLCPPN->setText(p->CPPN.value_or(QString()));
            const MoedaPeca moeda = MOEDA_VENDA_PECA(numeroDe(LBLCODPROD));
            // A part without a sale currency is shown in the system's default one. The quotation
            // set next is the part's own; when an order is on screen it is replaced further down
            // by the index of this currency.
            LBLMOEDA->setText(moeda.MOEDA_VDA.ehNulo() ? G_MOEDA_PADRAO : moeda.MOEDA_VDA.texto());
            LBLCOTMOEDA->setText(moeda.CFMVDA.texto());
        }
        LBLCODESTQ->setText(QString::number(services::ESTOQUE_SERVICO));
        LBLESTOQUE->setText(ESTOQUE_REPARO);
        LBLVENDA->setText(core::BUSCAR_TEXTO_POR_CODIGO(LBLcVDA, QStringLiteral("vendaztr_idtipo"),
                                                        QStringLiteral("CVDA"), QStringLiteral("TIPO_VDA")));
        // without an order the order, its sale and the authorised quantity are not shown
        if (LBLOS->text().isEmpty()) return;
        // When the order cannot be shown, the index, the sale's issue data and the permitted
        // quantity are left untouched.
        if (!mostrarOrdemServico()) return;
        INDICE_MOEDA_PECA = INDICE_MOEDA(LBLMOEDA->text());
        LBLCOTMOEDA->setText(texto::formatar(INDICE_MOEDA_PECA, QStringLiteral("##0.00")));
        if (!LBLPEDIDO->text().isEmpty()) {
            if (const std::optional<CabecalhoPecas> venda =
                    DOCUMENTO_PECAS(DocumentoDasPecas::VENDA_OS, numeroDe(LBLPEDIDO)))
                mostrarEmissao(*venda, LBLEMITENTE, LBLDT_EMISSAO, LBLHR_EMISSAO);
        }
        // Depends on the order's product as well as on the part, which is why it comes after the
        // order is shown. liberarQuantidade reads the figure back from this label.
        LBLQTDDISPOQES->setText(texto::textoNumero(QTDE_PERMITIDA_QES(numeroDe(LBLCODPROD), numeroDe(LBLCODPRODSERV))));
    });
}

// The quantity shows no value of its own: the price is shown with the part.
void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::MOSTRAR_VALOR()
{
    armadilha("MOSTRAR_VALOR", [] {});
}

// ---------------------------------------------------------------------------------------------
// The checks of the confirmation

bool KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::liberarQuantidade(long long qtde)
{
    const QString qes = LBLQTDDISPOQES->text();
    const QString permitida = LBLQMS->text();
    const QString solicitada =
        texto::textoNumero(services::BUSCAR_QTDE_PEDIDO_OS(numeroDe(LBLOS), numeroDe(LBLCODPROD)));
    // A blank or unreadable permitted quantity counts as 0, so it leads to the question rather
    // than letting the request through.
    const Decimal disponivel = texto::lerNumero(qes).value_or(Decimal());
    QString pergunta;
    // With 3 permitted, a request for 3 passes and a request for 5 asks this question. A request
    // for 1 with 0 permitted gets the other text, which says the part was already requested.
    // CONSISTE has already ensured at least 1, so the two branches cover every request above the
    // permitted quantity.
    if (qtde > 1 && disponivel < Decimal(qtde))
        pergunta = QStringLiteral("A QTDE SOLICITADA >> ") + QString::number(qtde) +
                   QStringLiteral("  E MAIOR QUE A ") + QTDE_PERMITIDA_QES_TEXTO(qes) + QStringLiteral(" SENDO QUE ") +
                   MAXIMO_CONTROLE_QMS_TEXTO(permitida) +
                   QStringLiteral(" E A JA SOLICITADA E >> ") + solicitada +
                   QStringLiteral(" ,DESEJA MESMO SOLICITAR ESTA QTDE DE PEÇA ?");
    else if (qtde == 1 && disponivel < Decimal(1))
        pergunta = QStringLiteral("ESTA PEÇA JA FOI SOLICITADA NESTA ORDEM DE SERVIÇO, A ") + QTDE_PERMITIDA_QES_TEXTO(qes) +
                   QStringLiteral(" PCS ,VOCE  SOLICITOU >>(") + QString::number(qtde) +
                   QStringLiteral(" )PCS ,MAIS VOCE JA TEM SOLICITADO EM OUTROS PEDIDO >> (") + solicitada +
                   QStringLiteral(" )PCS ,E ") + MAXIMO_CONTROLE_QMS_TEXTO(permitida) +
                   QStringLiteral(" )PCS,DESEJA MESMO SOLICITAR ESTA QTDE DE PEÇA ?");
    // No question means the quantity is within the limit. Otherwise both a "yes" and a
    // supervisor's authorisation are needed; a "no" ends it before the authorisation dialog opens.
    if (pergunta.isEmpty()) return true;
    if (mensagem(pergunta, SIM_NAO, TITULO_SUPERVISOR) != RESP_SIM) return false;
    return dialogs::PEDIR_AUTORIZACAO(QStringLiteral("SUPERVISOR"));
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::CONSISTE()
{
    armadilha("CONSISTE", [this] {
        // The result is left in G_VER, so it is emptied before the checks; otherwise a refusal
        // from an earlier attempt would block this one. The checks run in order and the first
        // refusal ends them.
        G_VER.clear();
        // Shared ending of a refusal. An empty text refuses without a message from here, as after
        // liberarQuantidade, which has already spoken to the user. The second argument is true
        // when the quantity is at fault: the box is then emptied and takes the focus.
        auto recusar = [this](const QString& texto, bool limpar) {
            if (!texto.isEmpty()) mensagem(texto, OK_SOMENTE | INFORMACAO, TITULO_ATENCAO);
            if (limpar) {
                TXTQTDE->clear();
                SetFocus(TXTQTDE);
            }
            G_VER = VER;
        };
        if (LBLCODPROD->text().isEmpty()) return recusar(QStringLiteral("NÃO FOI SELECIONADO UM ITEM !"), false);
        if (LBLCLASSEFISCAL->text().isEmpty())
            return recusar(QStringLiteral("FAVOR CADASTRAR A CLASSE FISCAL DO PRODUTO, OPÇÃO CADASTRO DE PEÇAS"),
                           false);
        // one reading of the quantity for every step: a whole number of at least 1
        const std::optional<long long> qtde = QTDE_INTEIRA(TXTQTDE->text());
        if (!qtde) return recusar(MSG_QTDE_PECA(TXTQTDE->text()), true);
        // Compares the balance shown on screen with exactly zero, and a blank one counts as zero.
        // Whether the balance covers the quantity is decided by the next check, which asks the
        // stock service.
        if (texto::lerNumero(LblSaldoTOTAL->text()).value_or(Decimal()) == Decimal()) {
            mensagem(QStringLiteral("NÃO HA SALDO DISPONIVEL PARA ESTA PEÇA"));
            G_VER = VER;
            return;
        }
        if (!services::VERIFICAR_SALDO_ESTOQUE_SUFICIENTE(numeroDe(LBLCODESTQ), LBLCODPROD->text(), Decimal(*qtde)))
            return recusar(QStringLiteral("NÃO HA SALDO SUFICIENTE EM ESTOQUE PARA PODER ATENDER O SEU PEDIDO , A QTDE "
                                          "INFORMADA >> ") +
                               TXTQTDE->text() + QStringLiteral(" E MAIOR QUE O SALDO DISPONIVEL >>") +
                               LblSaldoTOTAL->text() + QStringLiteral(" POR FAVOR SOLICITE A QTDE CORRETA !!!!"),
                           true);
        if (LBLGARANTIA->text() != QLatin1String("FABRICACAO"))
            return recusar(
                QStringLiteral("ESTA OPERAÇÃO NÃO ESTA HABILITADA PARA ESTE TIPO DE PROCEDIMENTOS- POR FAVOR "
                               "VERIFIQUE A PEÇA SOLICITADA - ACESSO NEGADO"),
                false);
        // the rules of the order's parts need the order
        if (LBLOS->text().isEmpty()) return;
        // The pending STP check applies only to parts whose flag reads "NAO", and it needs the
        // order's technician, hence its place after the test for an order.
        if (LBLBSTP->text() == QLatin1String("NAO") &&
            !services::VERIFICAR_STP_PENDENTE(LBLCODPROD->text(), numeroDe(LBLCODTEC)))
            return recusar({}, false);
        // Only parts marked "S" are restricted to a list of products. The check compares the part
        // with the product of the service order, not with the order itself.
        if (LBLCPPN->text() == QLatin1String("S") &&
            !PECA_AUTORIZADA_CPPN(numeroDe(LBLCODPROD), numeroDe(LBLCODPRODSERV)))
            return recusar(QStringLiteral("ESTE PRODUTO ,NÃO ESTA AUTORIZADO A RETIRAR ESTA PEÇA DO ESTOQUE, POR FAVOR "
                                          "VERIFIQUE COM O SEU SUPERVISOR A POSSIBILIDADE DE INCLUIR ESTE PRODUTO NA "
                                          "LISTA DE PRODUTOS PERMITIDOS PARA ESTA PEÇA,POIS A MESMA POSSUI CONTROLE DE "
                                          "ACESSO A PEÇA - CPPM"),
                           false);
        // Kept last because it can open a question and the supervisor's dialog, which should not
        // be asked for when another rule refuses anyway.
        if (!liberarQuantidade(*qtde)) recusar({}, false);
    });
}

// ---------------------------------------------------------------------------------------------
// Confirmation, values and the order's parts sales

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::BTCONFIRMAR_Click()
{
    armadilha("BTCONFIRMAR_Click", [this] {
        CONSISTE();
        if (G_VER == VER) return;
        CALCULO_VALORESVENDA();
        GRIDESTOQUE->show();
        BTCONFIRMAR->hide();
        // The action word is still SEL when a picked part is confirmed, so this lists every live
        // sale of the order, not just the one in LBLPEDIDO.
        CARREGAR_GRIDOSVDA_PEDIDO();
        CMBCSTESTOQUE_Click();
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::CALCULO_VALORESVENDA()
{
    armadilha("CALCULO_VALORESVENDA", [this] {
        // a part without a price keeps the value read before
        const std::optional<PecaEstoque> p = PECA_ESTOQUE(numeroDe(LBLCODPROD));
        // Read by GRAVAR_OS_ORCA_RELPECA as the item's value, so this has to run before that
        // writer.
        if (p && p->vAQCPRA) VALOR_AQUISICAO = Valor(*p->vAQCPRA);
    });
}

// No status is computed for the items of this screen.
void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::ATUALIZAR_STATUS_MERIDANO()
{
    armadilha("ATUALIZAR_STATUS_MERIDANO", [] {});
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::GRAVAR_OS_ORCA_RELPECA()
{
    armadilha("GRAVAR_OS_ORCA_RELPECA", [this] {
        // The service:: prefix is needed: inside the class the bare name finds this member, which
        // hides the free function that does the writing. GRAVAR_OSVDA_ARQPEDIDO below calls its
        // own namesake the same way.
        service::GRAVAR_OS_ORCA_RELPECA(
            {ITEM_ORCAMENTO, numeroDe(LBLOS), LBLCODIGO->text(), TXTQTDE->text(), VALOR_AQUISICAO});
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::GRAVAR_OSVDA_ARQPEDIDO()
{
    armadilha("GRAVAR_OSVDA_ARQPEDIDO", [this] {
        ATUALIZAR_STATUS_MERIDANO();
        // Text that is not a number becomes a Null rather than 0, so a missing price is not stored
        // as a price of zero.
        auto decimal = [](const QString& t) {
            const std::optional<Decimal> d = texto::lerNumero(t);
            return d ? Valor(*d) : Valor();
        };
        ItemVendaOs item;
        item.OSVDA = numeroDe(LBLPEDIDO);
        // Tested for blank first because numeroDe would turn it into 0, a number that would look
        // like a real key. SPS below is handled alike.
        item.CODPROD = LBLCODPROD->text().isEmpty() ? Valor() : Valor(numeroDe(LBLCODPROD));
        item.QTDE = plataforma::regras::numeroOuNulo(TXTQTDE->text());
        item.vCPECA = decimal(LBLvPECA->text());
        item.SPS = LBLSPS->text().isEmpty() ? Valor() : Valor(numeroDe(LBLSPS));
        service::GRAVAR_OSVDA_ARQPEDIDO(item);
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::AJUSTAR_GRIDPEDIDO()
{
    armadilha("AJUSTAR_GRIDPEDIDO", [this] {
        // The products tab stays hidden while the grid is empty; CARREGAR_GRIDOSVDA_PEDIDO shows
        // it again after rows have been loaded.
        TABGERAL->setTabVisible(ABA_PRODUTOS, false);
        GRIDPEDIDO->setVisible(true);
        AJUSTAR_GRADE_VENDAS_STEC(*GRIDPEDIDO);
    });
}

void KORVANTE_FRMESTOQUE_DEVOLUCAO_STEC::CARREGAR_GRIDOSVDA_PEDIDO()
{
    armadilha("CARREGAR_GRIDOSVDA_PEDIDO", [this] {
        AJUSTAR_GRIDPEDIDO();
        if (LBLOS->text().isEmpty()) return;
        // with a part chosen every live sale of the order, else only the order's own sale
        std::optional<long long> venda;
        // Left unset in SEL, which means no filter by sale. In other states a blank LBLPEDIDO
        // gives 0 here, which is still a filter and not "all sales".
        if (!em("SEL")) venda = numeroDe(LBLPEDIDO);
        // With no rows the method ends with the products tab hidden, as AJUSTAR_GRIDPEDIDO left
        // it.
        if (CARREGAR_GRADE_VENDAS_STEC(*GRIDPEDIDO, numeroDe(LBLOS), venda) == 0) return;
        TABGERAL->setTabVisible(ABA_PRODUTOS, true);
        FRAPRODUTOS->show();
        GRIDPEDIDO->setVisible(true);
    });
}

}  // namespace service
