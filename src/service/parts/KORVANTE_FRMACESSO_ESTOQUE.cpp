// The stock access window: frame and hand-over, the search and its result grids, the part's
// detail, the checks, the price and the pick into the caller's temporary order.

#include "KORVANTE_FRMACESSO_ESTOQUE.h"
#include "pecas_stec.h"
#include "acesso_estoque.h"

#include "totais_pedido.h"

#include "service/codigos.h"
#include "documentos_pecas.h"

#include "grades_pecas.h"
#include "manutencao_pedidos.h"

#include "core/consultas.h"
#include "core/sessao.h"
#include "dialogs/autorizacao.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"
#include "services/combos.h"
#include "services/conversoes.h"
#include "services/estoque.h"
#include "services/estoque_os.h"
#include "services/interno.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

const QString TITULO_ATENCAO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");
const QString NADA_SELECIONADO = QStringLiteral("NÃO FOI SELECIONADO NENHUM REGISTRO !");
// The largest quantity a pick takes.
const Decimal QTDE_MAXIMA(999999);

// The first text of a row must equal the name given to armadilha, letter case included: the
// production combo is "CmbProducao_Click" here while its companion name is in capitals. A guarded
// procedure added to the class needs its row too.
const TelaAcessoPecas::ErroProcedimento ERROS[] = {
    {"Form_Load", "K-0373-00000", "Form_Load"},
    {"IDENTIFICAR_FORMULARIO", "K-0373-00001", "IDENTIFICAR_FORMULARIO"},
    {"INICIAR_TELA", "K-0373-00002", "INICIAR_TELA"},
    {"LIMPAR_CAMPOS", "K-0373-00003", "LIMPAR_CAMPOS"},
    {"CARREGAR_COMBO", "K-0373-00004", "CARREGAR_COMBO"},
    {"MOSTRAR_BOTOES", "K-0373-00005", "MOSTRAR_BOTOES"},
    {"MOSTRAR_OBJETOS", "K-0373-00006", "MOSTRAR_OBJETOS"},
    {"CONSISTE", "K-0373-00007", "CONSISTE"},
    {"BTPESQUISAR_Click", "K-0373-00010", "BTPESQUISAR_Click"},
    {"MOSTRAR_DADOS", "K-0373-00011", "MOSTRAR_DADOS"},
    {"CMBORDEM_Click", "K-0373-00013", "CMBORDEM_Click"},
    {"TXTQTDE_Change", "K-0373-00015", "TXTQTDE_Change"},
    {"TXTQTDE_LostFocus", "K-0373-00016", "TXTQTDE_LostFocus"},
    {"TXTQTDE_KeyPress", "K-0373-00017", "TXTQTDE_KeyPress"},
    {"ATUALIZAR_STATUS_MERIDANO", "K-0373-00018", "ATUALIZAR_STATUS_MERIDANO"},
    {"MOSTRAR_VALOR", "K-0373-00019", "MOSTRAR_VALOR"},
    {"CALCULO_VALORESVENDA", "K-0373-00020", "CALCULO_VALORESVENDA"},
    {"CARREGAR_GRIDOPEDIDO_TEMP", "K-0373-00021", "CARREGAR_GRIDOSVDA_ARQPEDIDO"},
    {"AJUSTAR_GRIDOSVDA_TEMP", "K-0373-00022", "AJUSTAR_GRIDOSVDA_TEMP"},
    {"CMBCSTESTOQUE_Click", "K-0373-00023", "CMBCSTESTOQUE_Click"},
    {"LBLMNOME_Click", "K-0373-00024", "LBLMNOMEPRODUTO_Click"},
    {"OPTFIM_Click", "K-0373-00025", "OPTFIM_Click"},
    {"OPTQQPARTE_Click", "K-0373-00026", "OPTQQPARTE_Click"},
    {"OPTCOMECA_Click", "K-0373-00027", "OPTCOMECA_Click"},
    {"TXTPESQUISA_Change", "K-0373-00028", "TXTPESQUISA_Change"},
    {"TXTPESQUISA_KeyPress", "K-0373-00029", "TXTPESQUISA_KeyPress"},
    {"LBLLIMPARPESQUISA_Click", "K-0373-00030", "LBLLIMPARPESQUISA_Click"},
    {"TXTPNCLIENTE_KeyPress", "K-0373-00031", "TXTPNCLIENTE_KeyPress"},
    {"CMBPROCURAR_Click", "K-0373-00032", "CMBPROCURAR_Click"},
    {"CMBPROCURAR_KeyPress", "K-0373-00033", "CMBPROCURAR_Click"},
    {"LBLMCODIGO_Click", "K-0373-00034", "LBLMNOMEPRODUTO_Click"},
    {"TXTCODIGOESTOQUE_KeyPress", "K-0373-00035", "TXTCODIGOESTOQUE_KeyPress"},
    {"AJUSTAR_GRIDESTOQUE", "K-0373-00036", "AJUSTAR_GRIDESTOQUE"},
    {"CARREGAR_GRIDESTOQUE", "K-0373-00037", "CARREGAR_GRIDESTOQUE"},
    {"GRIDESTOQUE_Click", "K-0373-00038", "GRIDESTOQUE_Click"},
    {"OPTGERAL_Click", "K-0373-00039", "OPTGERAL_Click"},
    {"OPTATUAL_Click", "K-0373-00040", "OPTATUAL_Click"},
    {"CmbProducao_Click", "K-0373-00041", "CMBPRODUCAO_Click"},
    {"AJUSTAR_GRIDDADOS", "K-0373-00042", "AJUSTAR_GRIDDADOS"},
    {"CARREGAR_GRIDDBGRID", "K-0373-00043", "CARREGAR_GRIDDBGRID"},
    {"COLORIRGRID_PESQUISA", "K-0373-00044", "COLORIRGRID_PESQUISA"},
    {"CMBPARTN_Click", "K-0373-00045", "CMBPARTN_Click"},
    {"IDENTIFICAR_OUTROFORMULARIO", "K-0373-00046", "IDENTIFICAR_OUTROFORMULARIO"},
    {"CMBCSTESTOQUE_KeyPress", "K-0373-00047", "CMBCSTESTOQUE_Click"},
    {"GRAVAR_ZXTEMP_OSVDA_ARQPEDIDO", "K-0373-00048", "GRAVAR_ZXTEMP_OSVDA_ARQPEDIDO"},
    {"OBTER_INDICE", "K-0373-00049", "OBTER_INDICE"},
    {"BTAJUDA_Click", "K-0373-00100", "BTAJUDA_Click"},
    {"BTCANCELAR_Click", "K-0373-00101", "BtCancelar_Click"},
    {"BTCONFIRMAR_Click", "K-0373-00111", "BTCONFIRMAR_Click"},
    {"BTVOLTAR_Click", "K-0373-00168", "BTVOLTAR_Click"},
};

// What each caller's identity sets: the back button's caption, the document kind, the caption
// before the order number (none: no number is shown) and what stands for the number. The parts
// request takes its number only when the request screen concludes it: until then the caption
// "NR STP >>" reads "NOVO", as the request screen's own number does, not the temporary order's
// number the picks are filed under. "S.TECNICO", the other stock exits, reads as "OUTRAS SAIDA".
// The parts order maintenance keeps the kind of the order it hands over (a parts sale or a parts
// request), whose own number shows.
const QString MANUTENCAO_PEDIDO = QStringLiteral("MANUTENÇÃO PEDIDO");
// Kept apart from 0 because the two act differently: 0 empties the document kind, while this value
// leaves the one received from the caller untouched.
constexpr long long DO_CHAMADOR = -1;  // the document kind the caller wrote
// Two null pointers steer what is shown. A null mPedido hides both the caption and the number, and
// a non-null numero replaces the order's own number by a fixed word.
struct Identidade {
    const char* entrform;
    const char* voltar;
    long long cVDA;  // 0: none
    const char* mPedido;
    const char* numero;  // nullptr: the order's own number
};
// Searched from the top for the exact text of LBLENTRFORM. The rows with kind 0 leave LBLcVDA
// empty, and that is what makes podeConfirmar refuse a pick for them.
const Identidade IDENTIDADES[] = {
    {"OUTRAS SAIDA", "TÉCNICO", TIPO_VENDA_OS.valor(), "NR PedServ >>", nullptr},
    {"S.TECNICO", "TÉCNICO", TIPO_VENDA_OS.valor(), "NR PedServ >>", nullptr},
    {"TECNICO", "TÉCNICO", TIPO_VENDA_OS.valor(), "NR PedServ >>", nullptr},
    {"STP SOLICITA PECA", "TÉCNICO", TIPO_PEDIDO_STP.valor(), "NR STP >>", "NOVO"},
    {"CONTROLE TECNICO", "Ctrl.Téc", 0, nullptr, nullptr},
    {"MANUTENÇÃO PEDIDO", "VOLTAR", DO_CHAMADOR, "NR PEDIDO >>", nullptr},
    // the consultations of the purchase request's position page and of the supervisor desk: the
    // repair stock, no order, back as designed ("VOLTAR")
    {"CST-SOLCPRA", "VOLTAR", 0, nullptr, nullptr},
    {"SERVIÇO", "VOLTAR", 0, nullptr, nullptr},
};

// Text that is empty or not an integer gives 0, so a lookup made without a chosen part or order
// runs with the key 0 instead of failing here.
long long numeroDe(const QLabel* rotulo)
{
    return plataforma::regras::inteiro(rotulo->text()).value_or(0);
}

// A label's caption read as a number (a caption that holds none counts as 0).
Decimal numeroDoRotulo(const QLabel* rotulo)
{
    // Through this default an empty LblSaldoTOTAL reads as no balance in CONSISTE, and an empty
    // LBLQTD_PERMITIDA as nothing left to request.
    return texto::lerNumero(rotulo->text()).value_or(Decimal());
}

}  // namespace

// Adds this window's own controls to those the base class built. A frame has to be created before
// the controls placed in it, because it is passed to them as their parent.
KORVANTE_FRMACESSO_ESTOQUE::KORVANTE_FRMACESSO_ESTOQUE()
    : TelaAcessoPecas(
          QStringLiteral("KORVANTE_FRMACESSO_ESTOQUE"),
          {QStringLiteral("Pesquisar Produto do Estoque"), QStringLiteral("Pedido"), QStringLiteral("Produto(s)")},
          CFS_ACESSO_ESTOQUE.valor(), PSE_ACESSO_ESTOQUE.valor())
{
    setWindowTitle(QStringLiteral("ESTOQUE DE PRODUTOS"));
    // These labels are never meant to be seen; they hold the window's working values as text.
    // prepararAbertura fills LBLIBM and LBLOPERACAO, MOSTRAR_DADOS fills the part's attributes,
    // and CONSISTE reads several of them as its conditions.
    ocultos(this, {{&LBLOPERACAO, "LBLOPERACAO"},
                   {&LBLIBM, "LBLIBM"},
                   {&LBLCODPROCURA, "LBLCODPROCURA"},
                   {&LBLcMAR, "LBLcMAR"},
                   {&LBLcCATEG, "LBLcCATEG"},
                   {&LBLBLOQUEIASTP, "LBLBLOQUEIASTP"},
                   {&LBLCPPN, "LBLCPPN"},
                   {&LBLCEM, "LBLCEM"},
                   {&LBLATP, "LBLATP"},
                   {&LBLLPO, "LBLLPO"},
                   {&LBLQES, "LBLQES"},
                   {&LBLCLSTP, "LBLCLSTP"},
                   {&LBLQTD_LSTP, "LBLQTD_LSTP"},
                   {&LBLQTDMIN, "LBLQTDMIN"},
                   {&LBLQTDMAX, "LBLQTDMAX"},
                   {&LBLSPS, "LBLSPS"},
                   {&LBLcMO, "LBLcMO"}});

    // a parts request's number, in the place of the order's number
    tabela<Rotulo>(FRAOPCAO, {{&LBLNR_STP, "LBLNR_STP", 2220, 240, 1080, 285}});
    // Stays hidden until IDENTIFICAR_OUTROFORMULARIO meets a caller whose number is replaced by a
    // word.
    LBLNR_STP->hide();

    // the search: balance options, production kind, register list, part numbers
    FRAESTOQUE = criar<Moldura>("FRAESTOQUE", 3000, 60, 2400, 600, FRAPESQUISAR);
    FRAESTOQUE->setTitle(QStringLiteral("ESTOQUE"));
    OPTATUAL = criar<Opcao>("OPTATUAL", 120, 260, 1000, 285, FRAESTOQUE);
    OPTATUAL->setText(QStringLiteral("Atual"));
    OPTGERAL = criar<Opcao>("OPTGERAL", 1200, 260, 1000, 285, FRAESTOQUE);
    OPTGERAL->setText(QStringLiteral("Geral"));
    criar<Rotulo>("LBLMPRODUCAO", 5520, 60, 1400, 255, FRAPESQUISAR)->setText(QStringLiteral("PRODUÇÃO"));
    CmbProducao = criar<Combo>("CmbProducao", 5520, 300, 2880, 315, FRAPESQUISAR);
    FRAPROCURA = criar<Moldura>("FRAPROCURA", 120, 720, 11280, 1100, FRAPESQUISAR);
    CMBPROCURAR = criar<Combo>("CMBPROCURAR", 120, 400, 6000, 315, FRAPROCURA);
    // Occupies exactly the same rectangle as FRAPROCURA, so only one of the two frames can
    // usefully be visible at a time.
    FRAPNCLIENTE = criar<Moldura>("FRAPNCLIENTE", 120, 720, 11280, 1100, FRAPESQUISAR);
    FRAPNCLIENTE->setTitle(QStringLiteral("PARTNUMBER"));
    CMBPARTN = criar<Combo>("CMBPARTN", 120, 500, 3000, 315, FRAPNCLIENTE);
    TXTPNCLIENTE = criar<CaixaTexto>("TXTPNCLIENTE", 3240, 500, 3000, 315, FRAPNCLIENTE);
    LBLPARTN = criarOculto<Rotulo>("LBLPARTN", FRAPNCLIENTE);
    LBLcPARTN = criarOculto<Rotulo>("LBLcPARTN", FRAPNCLIENTE);
    // The search inputs start hidden; the search kind picked in CMBCSTESTOQUE decides which one is
    // brought up.
    for (QWidget* w : std::initializer_list<QWidget*>{FRACODIGOPECA, FRAGRID, FRAPROCURA, FRAPNCLIENTE}) w->hide();

    // the part's counters, currency and the quantity permitted to the service order
    LblEstoqueTOTAL = criarCampo(FRAPOSICAOESTOQUE, "LblEstoqueTOTAL", "ESTOQUE TOTAL", 120, 1620, 800);
    LBLQTDESTOQSERV = criarCampo(FRAPOSICAOESTOQUE, "LBLQTDESTOQSERV", "REPARO", 2760, 1620, 800);
    LBLPEDIDOTOTAL = criarCampo(FRAPOSICAOESTOQUE, "LBLPEDIDOTOTAL", "PEDIDO", 5400, 1620, 800);
    LBLQTDSTP = criarCampo(FRAPOSICAOESTOQUE, "LBLQTDSTP", "STP", 8040, 1620, 800);
    LblSaldoTOTAL = criarCampo(FRAPOSICAOESTOQUE, "LblSaldoTOTAL", "SALDO:", 120, 1980, 800);
    LBLMOEDA = criarCampo(FRAPOSICAOESTOQUE, "LBLMOEDA", "MOEDA .:", 120, 2340, 1500);
    LBLCOTMOEDA = criar<Rotulo>("LBLCOTMOEDA", 3480, 2340, 800, 285, FRAPOSICAOESTOQUE);
    LBLQTD_SOLICITADA =
        criarCampo(FRAPOSICAOESTOQUE, "LBLQTD_SOLICITADA", "QTDE JA SOLICITADA .:", 6600, 2700, 800, 1900);
    // Holds what is left to request, that is the permitted quantity minus the one already
    // requested. The permitted quantity itself is kept in LBLQTDDISPOQES.
    LBLQTD_PERMITIDA =
        criarCampo(FRAPOSICAOESTOQUE, "LBLQTD_PERMITIDA", "DISPONIVEL PARA SOLICITAR .:", 3480, 3060, 800, 2700);
    LBLFCDTHR_EMISSAO = criarCampo(FRAPEDIDO, "LBLFCDTHR_EMISSAO", "EMITENTE", 5400, 3780, 4000);
    FRASTP = criar<Moldura>("FRASTP", 120, 4140, 11280, 1800, FRAPEDIDO);
    FRASTP->setTitle(QStringLiteral("SOLICITAÇÃO TECNICA DE PEÇAS - STP"));
    criar<Rotulo>("LBLMSTP", 120, 300, 11000, 285, FRASTP)
        ->setText(QStringLiteral("AS PEÇAS SELECIONADAS SERÃO SOLICITADAS AO ESTOQUE PARA O TECNICO"));
    FRAREPARO = criar<Moldura>("FRAREPARO", 6000, 120, 5400, 420, FRAPRODUTOS);
    FRAREPARO->setTitle(QStringLiteral("MANUTENÇÃO DO PEDIDO"));

    // the warranty kind is a value the checks read (only "FABRICACAO" is picked), not a field
    for (const char* nome : {"LBLGARANTIA", "LBLMGARANTIA"}) controle(QString::fromLatin1(nome))->hide();

    BTPESQUISAR->Click = [this] { BTPESQUISAR_Click(); };
    BTCONFIRMAR->Click = [this] { BTCONFIRMAR_Click(); };
    CMBORDEM->Click = [this] { CMBORDEM_Click(); };

    // Comes last because the panel receives the window itself, and by now the search controls it
    // works on exist.
    painel_.ligar(*this, MODO_PESQUISA_ESTOQUE);
}

std::span<const TelaAcessoPecas::ErroProcedimento> KORVANTE_FRMACESSO_ESTOQUE::erros() const
{
    return ERROS;
}

// Gives a notice with the standard title and a single OK button. Messages sent straight through
// mensagem do not carry this title.
void KORVANTE_FRMACESSO_ESTOQUE::avisar(const QString& texto)
{
    mensagem(texto, OK_SOMENTE | INFORMACAO, TITULO_ATENCAO);
}

// ---------------------------------------------------------------------------------------------
// Frame and hand-over

void KORVANTE_FRMACESSO_ESTOQUE::Form_Load()
{
    armadilha("Form_Load", [this] { carregar(QStringLiteral("ACESSO ESTOQUE SERVICO")); });
}

// Has to be called before the window is shown to a new caller. The window instance is reused, so
// the labels are emptied first, then the hand-over is copied in, and only then does the step
// change run, since the later steps read those labels.
void KORVANTE_FRMACESSO_ESTOQUE::prepararAbertura(const EntregaAcessoEstoque& e)
{
    // nothing of an earlier caller's order, service order or part stays
    for (Rotulo* r : {LBLOS,
                      LBLIBM,
                      LBLNRPEDIDO,
                      LBLcVDA,
                      LBLOPERACAO,
                      LBLENTRFORM,
                      LBLCODPRODSERV,
                      LBLcPROD,
                      LBLPNCLIENTE,
                      LBLPRODUTO,
                      LBLCTRLINTERNO,
                      LBLSERIE,
                      LBLCLIENTE,
                      LBLCODTEC,
                      LBLPARTN,
                      LBLVENDA,
                      LBLFCDTHR_EMISSAO,
                      LBLQTDDISPOQES,
                      LBLQTD_SOLICITADA,
                      LBLQTD_PERMITIDA,
                      LBLCODPROD,
                      LBLvPECA})
        r->clear();
    LBLNRPEDIDO->setText(e.NRPEDIDO);
    LBLOS->setText(e.OS);
    LBLcVDA->setText(e.cVDA);
    LBLIBM->setText(e.IBM);
    LBLOPERACAO->setText(e.OPERACAO);
    LBLENTRFORM->setText(e.ENTRFORM);
    // May be empty; CONSISTE then checks the pending requests of the logged-in user instead.
    tecnico_ = e.CFTEC;
    chamador_ = e.chamador;
    // The same caller seen as a Form, null when there is none or when it is not a Form.
    // BTVOLTAR_Click calls back only if both this and chamador_ are set.
    telaChamadora_ = dynamic_cast<Form*>(e.chamador);
    irPara("INICIAR");
}

// Opens the window just for looking. Only the caller's identity is handed over, with no order
// number or document kind, so BTCONFIRMAR_Click has nothing to file a pick under and returns at
// once. The context is set before the window is prepared and shown.
void KORVANTE_FRMACESSO_ESTOQUE::abrirConsulta(const QString& contexto)
{
    G_CONTEXTO = contexto;
    EntregaAcessoEstoque entrega;
    entrega.ENTRFORM = contexto;
    Registro::tela<KORVANTE_FRMACESSO_ESTOQUE>().prepararAbertura(entrega);
    Registro::telaPorNome(QStringLiteral("KORVANTE_FRMACESSO_ESTOQUE")).Show(true);
}

void KORVANTE_FRMACESSO_ESTOQUE::IDENTIFICAR_OUTROFORMULARIO()
{
    armadilha("IDENTIFICAR_OUTROFORMULARIO", [this] {
        // Applies the first row that matches and leaves. A caller that is not in the table changes
        // nothing, neither the captions nor the document kind.
        for (const Identidade& i : IDENTIDADES) {
            if (LBLENTRFORM->text() != QString::fromUtf8(i.entrform)) continue;
            BTVOLTAR->setText(QString::fromUtf8(i.voltar));
            // Three cases: a real kind is written, 0 empties the label, and DO_CHAMADOR skips the
            // line so that the kind put there by prepararAbertura survives.
            if (i.cVDA != DO_CHAMADOR) LBLcVDA->setText(i.cVDA ? QString::number(i.cVDA) : QString());
            LBLTE->setText(QString::number(services::ESTOQUE_SERVICO));
            LBLESTOQUE->setText(ESTOQUE_REPARO);
            LBLMPEDIDO->setVisible(i.mPedido != nullptr);
            // For "STP SOLICITA PECA" the order number is hidden and LBLNR_STP shows "NOVO" in its
            // place; LBLNRPEDIDO still holds the number, which the pick is filed under.
            LBLNRPEDIDO->setVisible(i.mPedido != nullptr && i.numero == nullptr);
            LBLNR_STP->setVisible(i.numero != nullptr);
            // Emptied for the other callers, because GRAVAR_ZXTEMP_OSVDA_ARQPEDIDO takes an empty
            // LBLNR_STP as the sign that the order number may be named in its message.
            LBLNR_STP->setText(i.numero ? QString::fromUtf8(i.numero) : QString());
            if (i.mPedido) LBLMPEDIDO->setText(QString::fromUtf8(i.mPedido));
            return;
        }
    });
}

void KORVANTE_FRMACESSO_ESTOQUE::CARREGAR_COMBO()
{
    armadilha("CARREGAR_COMBO", [this] {
        // The lists are loaded at the opening step only; later steps keep the choices the user has
        // made.
        if (!em("INICIAR")) return;
        // The panel gets three actions to run while it loads its lists: apply the production kind,
        // put the configured search kind into CMBCSTESTOQUE, and react to that search kind as if
        // it had been clicked.
        painel_.carregarListas(
            [this] { CmbProducao_Click(); },
            [this] {
                CMBCSTESTOQUE->setTextValue(core::BUSCAR_CONFIGURACAO_TEXTO(
                    QStringLiteral("confmrd_vendas"), QStringLiteral("SELVDAAUTO"), core::SESSAO().crss()));
            },
            [this] { CMBCSTESTOQUE_Click(); });
    });
}

// Tells an existing order being edited from a temporary one being put together. The answer selects
// the document read in MOSTRAR_DADOS, the function that writes the pick and the source of the
// order grid, and these three must agree.
bool KORVANTE_FRMACESSO_ESTOQUE::emManutencao() const
{
    return LBLENTRFORM->text() == MANUTENCAO_PEDIDO;
}

// Both values are needed to write a pick: the number says which order it goes to, the kind is
// stored with it and drives the checks.
bool KORVANTE_FRMACESSO_ESTOQUE::podeConfirmar() const
{
    // a consultation (no order or no kind) picks nothing
    return !LBLNRPEDIDO->text().isEmpty() && !LBLcVDA->text().isEmpty();
}

// Draws the window for the current step. It first returns to a common starting state, then shows
// only what INICIAR, SEL or ADICIONAR needs, so nothing shown by the previous step remains by
// accident.
void KORVANTE_FRMACESSO_ESTOQUE::MOSTRAR_OBJETOS()
{
    armadilha("MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        abasDoComeco();
        for (QWidget* w : std::initializer_list<QWidget*>{FRAORDEMSERVICO, FRASTP, FRAREPARO}) w->hide();
        if (em("INICIAR")) {
            TABGERAL->setTabVisible(ABA_PESQUISA, true);
            FRAOPCAO->show();
            LBLAJUDA->show();
            LBLAJUDA->setText(
                QStringLiteral("ACESSO AO ESTOQUE -SELECIONE AS OPÇOES DE PESQUISA E SIGA A TELA DE AJUDA"));
            GRIDESTOQUE->show();
            TABGERAL->show();
            TABGERAL->setTab(ABA_PESQUISA);
        } else if (em("SEL")) {
            TABGERAL->show();
            TABGERAL->setTabVisible(ABA_PEDIDO, true);
            FRAPEDIDO->show();
            // The kind decides which block appears beside the part: the service order for a parts
            // sale, the request note for a technical parts request, neither for another kind.
            FRAORDEMSERVICO->setVisible(plataforma::Codigo::lido(LBLcVDA->text()) == TIPO_VENDA_OS);
            FRASTP->setVisible(plataforma::Codigo::lido(LBLcVDA->text()) == TIPO_PEDIDO_STP);
            TABGERAL->setTab(ABA_PEDIDO);
        } else if (em("ADICIONAR")) {
            TABGERAL->setTabVisible(ABA_PESQUISA, true);
            TABGERAL->setTabVisible(ABA_PRODUTOS, true);
            // Applies the chosen search kind again, so the user can look for the next part
            // straight after a pick.
            CMBCSTESTOQUE_Click();
            GRIDESTOQUE->show();
            GRIDESTOQUE->setEnabled(true);
            FRAPRODUTOS->show();
            TABGERAL->show();
            CARREGAR_GRIDOPEDIDO_TEMP();
            // Selected after the order grid is loaded, because that load itself hides and shows
            // tabs.
            TABGERAL->setTab(ABA_PESQUISA);
        }
    });
}

// Goes back from the part's detail to the search. The confirm button is hidden along with the
// others, so nothing can be confirmed until another part is chosen.
void KORVANTE_FRMACESSO_ESTOQUE::BTPESQUISAR_Click()
{
    armadilha("BTPESQUISAR_Click", [this] {
        TABGERAL->setTabVisible(ABA_PESQUISA, true);
        TABGERAL->setTabVisible(ABA_PEDIDO, false);
        TABGERAL->setTabVisible(ABA_PRODUTOS, false);
        for (Botao* b : {BTCONFIRMAR, BTPESQUISAR, BTCANCELAR}) b->hide();
    });
}

void KORVANTE_FRMACESSO_ESTOQUE::BTVOLTAR_Click()
{
    armadilha("BTVOLTAR_Click", [this] {
        // the caller that opened the window reloads its order (a consultation has none)
        if (chamador_ && telaChamadora_) chamador_->CARREGAR_GRIDOPEDIDO_TEMP();
        // Forgets the caller once it has been told to reload, so that a later consultation does
        // not call back a window it was not opened from.
        chamador_ = nullptr;
        telaChamadora_.clear();
        BTCANCELAR_Click();
        // The window is hidden, not destroyed; prepararAbertura clears what is left in it at the
        // next opening.
        Hide();
    });
}

void KORVANTE_FRMACESSO_ESTOQUE::CMBORDEM_Click()
{
    // the order chosen applies at the next product list
    armadilha("CMBORDEM_Click", [] {});
}

void KORVANTE_FRMACESSO_ESTOQUE::CMBCSTESTOQUE_KeyPress(int& KeyAscii)
{
    // Setting the key to 0 discards it, so the search kind cannot be typed over. Its text has to
    // remain one of the listed captions, since pesquisarNome compares it literally.
    armadilha("CMBCSTESTOQUE_KeyPress", [&] { KeyAscii = 0; });
}

// ---------------------------------------------------------------------------------------------
// The search

void KORVANTE_FRMACESSO_ESTOQUE::CMBCSTESTOQUE_Click()
{
    armadilha("CMBCSTESTOQUE_Click", [this] {
        // The layout callback lets the panel reset the result grid when the search kind changes.
        // No mode, or the REGISTRO mode, leaves nothing more to do here; the remaining modes still
        // need their input frame.
        const ModoPesquisa* modo = painel_.escolherModo([this] { AJUSTAR_GRIDESTOQUE(); });
        if (!modo || modo->entrada == EntradaPesquisa::REGISTRO) return;
        if (modo->entrada == EntradaPesquisa::PART_NUMBER) {
            FRAPNCLIENTE->show();
            services::CARREGAR_COMBO_FILTRO_TEXTO(*CMBPARTN, QStringLiteral("SIS_PRODUTO_PARTN"),
                                                  QStringLiteral("PARTN"), QStringLiteral("IDtRS"),
                                                  QString::number(modo->idtrs));
            // Starts from the value MOSTRAR_DADOS read from the service order, once a part has
            // been shown for it; before that the label is empty and the list keeps its own
            // selection.
            if (!LBLPARTN->text().isEmpty()) CMBPARTN->setTextValue(LBLPARTN->text());
            // Called directly, so the rule of the entry now selected is applied without waiting
            // for a click by the user.
            CMBPARTN_Click();
        } else {
            mostrarEntrada(*modo, CMBCSTESTOQUE->text());
        }
    });
}

void KORVANTE_FRMACESSO_ESTOQUE::CMBPROCURAR_Click()
{
    armadilha("CMBPROCURAR_Click", [this] {
        // The products are listed only when the panel accepts the entry chosen in the register
        // list.
        if (painel_.escolherValor()) CARREGAR_GRIDESTOQUE();
    });
}

void KORVANTE_FRMACESSO_ESTOQUE::CMBPROCURAR_KeyPress(int& KeyAscii)
{
    armadilha("CMBPROCURAR_KeyPress", [&] {
        // Only Enter (13) counts as choosing the entry. It is then set to 0 so that it is not
        // handled a second time as a typed character.
        if (KeyAscii != 13) return;
        KeyAscii = 0;
        CMBPROCURAR_Click();
    });
}

void KORVANTE_FRMACESSO_ESTOQUE::TXTCODIGOESTOQUE_KeyPress(int& KeyAscii)
{
    armadilha("TXTCODIGOESTOQUE_KeyPress", [&] {
        // The panel judges the key and the code typed, and calls back one of two actions: a notice
        // followed by an emptied product layout, or the product list.
        painel_.responderCodigo(
            KeyAscii,
            [this] {
                avisar(NADA_SELECIONADO);
                AJUSTAR_GRIDESTOQUE();
            },
            [this] { CARREGAR_GRIDESTOQUE(); });
    });
}

void KORVANTE_FRMACESSO_ESTOQUE::pesquisarNome()
{
    // "DIRETO GRID" lists the matching products at once. The other search kinds first fill the
    // same grid with options, and the products follow from a click on one of them.
    if (CMBCSTESTOQUE->text() == QLatin1String("DIRETO GRID")) CARREGAR_GRIDESTOQUE();
    else CARREGAR_GRIDDBGRID();
}

void KORVANTE_FRMACESSO_ESTOQUE::CMBPARTN_Click()
{
    armadilha("CMBPARTN_Click", [this] {
        // Once a rule is in force for the chosen entry, the part number box becomes the first stop
        // of the tab order.
        if (painel_.escolherRegra()) setTabIndex(TXTPNCLIENTE, 0);
    });
}

void KORVANTE_FRMACESSO_ESTOQUE::TXTPNCLIENTE_KeyPress(int& KeyAscii)
{
    armadilha("TXTPNCLIENTE_KeyPress", [&] {
        // Unlike the code search, a failed part number search only gives the notice and leaves the
        // result grid as it is.
        painel_.responderPartNumber(
            KeyAscii, [this] { avisar(NADA_SELECIONADO); }, [this] { CARREGAR_GRIDESTOQUE(); });
    });
}

void KORVANTE_FRMACESSO_ESTOQUE::CmbProducao_Click()
{
    armadilha("CmbProducao_Click", [this] {
        // A change of production kind runs the register choice again, because the products listed
        // depend on both.
        if (painel_.escolherProducao()) CMBPROCURAR_Click();
    });
}

void KORVANTE_FRMACESSO_ESTOQUE::OPTGERAL_Click()
{
    armadilha("OPTGERAL_Click", [this] {
        // Set explicitly, so the option is also marked when the method is called from code. The
        // list is then repeated only if the panel says a search is pending; otherwise the choice
        // waits for the next one.
        OPTGERAL->setChecked(true);
        if (painel_.pendente()) CARREGAR_GRIDESTOQUE();
    });
}

void KORVANTE_FRMACESSO_ESTOQUE::OPTATUAL_Click()
{
    armadilha("OPTATUAL_Click", [this] {
        // The counterpart of OPTGERAL_Click: it marks the other balance option and repeats a
        // pending search under it.
        OPTATUAL->setChecked(true);
        if (painel_.pendente()) CARREGAR_GRIDESTOQUE();
    });
}

// ---------------------------------------------------------------------------------------------
// Result grids

void KORVANTE_FRMACESSO_ESTOQUE::AJUSTAR_GRIDESTOQUE()
{
    // GRIDESTOQUE serves two lists with different columns, products here and search options in
    // AJUSTAR_GRIDDADOS. The layout must match the list about to be shown, since clicks are read
    // from the same grid.
    armadilha("AJUSTAR_GRIDESTOQUE", [this] { AJUSTAR_GRADE_ESTOQUE_SERVICO(*GRIDESTOQUE); });
}

void KORVANTE_FRMACESSO_ESTOQUE::CARREGAR_GRIDESTOQUE()
{
    armadilha("CARREGAR_GRIDESTOQUE", [this] {
        // The count of rows decides. With none, the user gets a notice and the method stops before
        // touching the buttons or the quantity.
        if (painel_.mostrarProdutos() == 0) {
            avisar(NADA_SELECIONADO);
            return;
        }
        // A fresh list means that no part is chosen yet, so confirming is withdrawn and the
        // quantity typed for an earlier part is dropped.
        BTCONFIRMAR->hide();
        GRIDESTOQUE->setEnabled(true);
        GRIDESTOQUE->show();
        TXTQTDE->clear();
    });
}

void KORVANTE_FRMACESSO_ESTOQUE::AJUSTAR_GRIDDADOS()
{
    armadilha("AJUSTAR_GRIDDADOS", [this] { AJUSTAR_GRADE_OPCOES_ESTOQUE(*GRIDESTOQUE); });
}

void KORVANTE_FRMACESSO_ESTOQUE::CARREGAR_GRIDDBGRID()
{
    armadilha("CARREGAR_GRIDDBGRID", [this] {
        if (painel_.mostrarOpcoes() == 0) {
            avisar(NADA_SELECIONADO);
            return;
        }
        // Runs after the rows are in place, because the colouring works on the filled grid and
        // depends on the search kind.
        COLORIRGRID_PESQUISA();
        GRIDESTOQUE->setEnabled(true);
    });
}

void KORVANTE_FRMACESSO_ESTOQUE::COLORIRGRID_PESQUISA()
{
    armadilha("COLORIRGRID_PESQUISA", [this] { COLORIR_GRADE_OPCOES(*GRIDESTOQUE, CMBCSTESTOQUE->text()); });
}

void KORVANTE_FRMACESSO_ESTOQUE::GRIDESTOQUE_Click()
{
    // The panel works out what the click meant and runs one of two actions: list products, or go
    // on to the SEL step with the part's detail.
    armadilha("GRIDESTOQUE_Click",
              [this] { painel_.responderClique([this] { CARREGAR_GRIDESTOQUE(); }, [this] { irPara("SEL"); }); });
}

// ---------------------------------------------------------------------------------------------
// The part's detail

void KORVANTE_FRMACESSO_ESTOQUE::MOSTRAR_DADOS()
{
    // Fills the detail in a fixed order: the part, its sale index and currency, the service order,
    // the caller's document and finally the quantity limits. Later parts read labels written by
    // earlier ones, and CONSISTE decides from the labels left here.
    armadilha("MOSTRAR_DADOS", [this] {
        const std::optional<PecaEstoque> p = PECA_ESTOQUE(numeroDe(LBLCODPROD));
        if (!p) {
            // a part no longer there is no choice: confirming refuses it
            LBLCODPROD->clear();
        } else {
            mostrarPeca(*p);
            using P = PecaEstoque;
            // Pairs each label with a pointer to the field it shows, so one loop can copy them. A
            // Null field becomes an empty text, which CONSISTE treats as not set.
            const std::pair<Rotulo*, std::optional<QString> P::*> textos[] = {
                {LBLcMAR, &P::cMAR}, {LBLcCATEG, &P::cCATEG}, {LBLQMS, &P::QMS},          {LBLBLOQUEIASTP, &P::BSTP},
                {LBLCPPN, &P::CPPN}, {LBLCEM, &P::CEM},       {LBLATP, &P::ATP},          {LBLLPO, &P::LPO},
                {LBLQES, &P::QES},   {LBLCLSTP, &P::CLSTP},   {LBLQTD_LSTP, &P::QTD_LSTP}};
            for (auto [rotulo, campo] : textos) rotulo->setText(((*p).*campo).value_or(QString()));
            // The counters are matched to these labels by position, so the order of the list
            // matters; LblSaldoTOTAL is the one CONSISTE tests for zero.
            mostrarContadores(
                *p, {LblEstoqueTOTAL, LBLQTDESTOQSERV, LBLPEDIDOTOTAL, LBLQTDSTP, LblSaldoTOTAL, LBLQTDMIN, LBLQTDMAX});
            // Here a missing sale price is shown as zero, unlike the cost in LBLvPECA, which stays
            // blank without a price.
            LBLvPECAMO->setText(texto::formatar(p->PRECO_VDA.value_or(Decimal()), QStringLiteral("##,###,##0.00")));
        }
        // Must follow the copying above, as it looks up the index with the texts of LBLcCATEG and
        // LBLcMAR.
        OBTER_INDICE();
        LBLMOEDA->setText(G_MOEDA_PADRAO);
        LBLcMO->setText(MOEDA_PADRAO.texto());
        // The prices are in the standard currency, so the rate is one. It is written with a
        // decimal comma, and MOSTRAR_VALOR turns it into COTACAO_MOEDA.
        LBLCOTMOEDA->setText(QStringLiteral("1,00"));
        LBLTE->setText(QString::number(services::ESTOQUE_SERVICO));
        LBLESTOQUE->setText(ESTOQUE_REPARO);

        if (!LBLOS->text().isEmpty()) {
            const std::optional<OsPecas> os = mostrarOrdemServico();
            // With a service order named but not found, the rest of the panel, including the
            // quantity limits, is left unfilled.
            if (!os) return;
            LBLPARTN->setText(os->PARTN.value_or(QString()));
        }
        // the caller's document: its temporary order, or the order under maintenance
        if (!LBLcVDA->text().isEmpty() && !LBLNRPEDIDO->text().isEmpty()) {
            // Outside maintenance the number belongs to a temporary order. Under maintenance the
            // same label holds the number of a real document, a parts request or a parts sale
            // according to its kind.
            const DocumentoDasPecas documento =
                !emManutencao() ? DocumentoDasPecas::PEDIDO_TEMP
                : plataforma::Codigo::lido(LBLcVDA->text()) == TIPO_PEDIDO_STP ? DocumentoDasPecas::PEDIDO_STP
                                                                                 : DocumentoDasPecas::VENDA_OS;
            if (const std::optional<CabecalhoPecas> d = DOCUMENTO_PECAS(documento, numeroDe(LBLNRPEDIDO))) {
                // The document's own type code takes precedence over the one handed over, and the
                // test for TIPO_VENDA_OS further down already sees it.
                if (d->IDtVDA) LBLcVDA->setText(*d->IDtVDA);
                LBLVENDA->setText(d->TIPO_VDA);
                LBLFCDTHR_EMISSAO->setText(d->EMITENTE);
            }
        }
        // The limits per product concern only the parts sale of a service order; for other kinds
        // their labels are not written.
        if (plataforma::Codigo::lido(LBLcVDA->text()) != TIPO_VENDA_OS) return;
        const long long codprod = numeroDe(LBLCODPROD);
        const Decimal permitida = QTDE_PERMITIDA_QES(codprod, numeroDe(LBLCODPRODSERV));
        const Decimal solicitada = services::BUSCAR_QTDE_PEDIDO_OS(numeroDe(LBLOS), codprod);
        LBLQTDDISPOQES->setText(texto::textoNumero(permitida));
        LBLQTD_SOLICITADA->setText(texto::textoNumero(solicitada));
        // With 4 permitted and 1 requested this shows 3. It goes negative when more was requested
        // than permitted, for example 4 and 6 give -2, and CONSISTE treats that as nothing left.
        LBLQTD_PERMITIDA->setText(texto::textoNumero(permitida - solicitada));
    });
}

void KORVANTE_FRMACESSO_ESTOQUE::OBTER_INDICE()
{
    // Kept in INDICE_VENDA until the pick is priced, so it belongs to the part last shown.
    armadilha("OBTER_INDICE",
              [this] { INDICE_VENDA = INDICE_VENDA_PECA(core::SESSAO().crss(), LBLcCATEG->text(), LBLcMAR->text()); });
}

// ---------------------------------------------------------------------------------------------
// Checks, price and the pick

void KORVANTE_FRMACESSO_ESTOQUE::CONSISTE()
{
    // Goes through the conditions in turn and stops at the first one that fails, so the user gets
    // one reason at a time. The result is left in G_VER: empty means the pick may go on, "VER"
    // makes BTCONFIRMAR_Click stop.
    armadilha("CONSISTE", [this] {
        G_VER.clear();
        // Common end of a refusal. titulo chooses the notice with the standard title, limpar
        // empties the quantity and returns the focus to it, and an empty text adds no message of
        // its own, for cases where the user has already been asked or told.
        auto recusar = [this](const QString& texto, bool titulo, bool limpar) {
            if (!texto.isEmpty()) {
                if (titulo) avisar(texto);
                else mensagem(texto);
            }
            if (limpar) {
                TXTQTDE->clear();
                SetFocus(TXTQTDE);
            }
            G_VER = QStringLiteral("VER");
        };
        // Also catches a part that has disappeared since it was listed, because MOSTRAR_DADOS then
        // empties LBLCODPROD.
        if (LBLCODPROD->text().isEmpty()) return recusar(QStringLiteral("NÃO FOI SELECIONADO UM ITEM !"), true, false);
        if (LBLCLASSEFISCAL->text().isEmpty())
            return recusar(QStringLiteral("FAVOR CADASTRAR A CLASSE FISCAL DO PRODUTO, OPÇÃO CADASTRO DE PEÇAS"), true,
                           false);
        const std::optional<Decimal> qtde = quantidade();
        // Covers text that is no number as well as zero and negative quantities. It has to precede
        // the comparisons below, which dereference the value.
        if (!qtde || *qtde <= Decimal()) return recusar(recusaQuantidade(true), true, true);
        if (*qtde > QTDE_MAXIMA)
            return recusar(QStringLiteral("A QTDE INFORMADA E MAIOR QUE O LIMITE DE 999999 PEÇAS POR PEDIDO ,POR FAVOR "
                                          "INFORME A QTDE CORRETA"),
                           true, true);
        // Ends the check early when the balance shown is exactly zero, without clearing the
        // quantity. Whether a balance covers the quantity typed is left to the stock check that
        // follows.
        if (numeroDoRotulo(LblSaldoTOTAL).zero())
            return recusar(QStringLiteral("NÃO HA SALDO DISPONIVEL PARA ESTA PEÇA"), false, false);
        // the shelf as the panel read it; the pick compares the quantity with the free balance
        // again, under the part's lock
        if (!services::VERIFICAR_SALDO_ESTOQUE_SUFICIENTE(numeroDe(LBLTE), LBLCODPROD->text(), *qtde))
            return recusar(QStringLiteral("NÃO HA SALDO SUFICIENTE EM ESTOQUE PARA PODER ATENDER O SEU PEDIDO , A QTDE "
                                          "INFORMADA >> ") +
                               TXTQTDE->text() + QStringLiteral(" E MAIOR QUE O SALDO DISPONIVEL >>") +
                               LblSaldoTOTAL->text() + QStringLiteral(" POR FAVOR SOLICITE A QTDE CORRETA !!!!"),
                           true, true);
        // An empty warranty kind passes like "FABRICACAO"; anything else blocks the part.
        const QString garantia = LBLGARANTIA->text();
        if (!garantia.isEmpty() && garantia != QLatin1String("FABRICACAO"))
            return recusar(
                QStringLiteral("ESTA OPERAÇÃO NÃO ESTA HABILITADA PARA ESTE TIPO DE PROCEDIMENTOS- POR FAVOR "
                               "VERIFIQUE A PEÇA SOLICITADA - ACESSO NEGADO"),
                true, false);
        // A part marked "NAO" is open to requests, and the pending requests of the technician are
        // checked. Any other mark, an empty one included, refuses the part only if the document is
        // itself a parts request.
        if (LBLBLOQUEIASTP->text() == QLatin1String("NAO")) {
            // the requests of the technician whose parts the picks are
            const long long tecnico =
                tecnico_.isEmpty() ? core::SESSAO().cus() : plataforma::regras::inteiro(tecnico_).value_or(0);
            if (!services::VERIFICAR_STP_PENDENTE(LBLCODPROD->text(), tecnico)) return recusar({}, false, false);
        } else if (plataforma::Codigo::lido(LBLcVDA->text()) == TIPO_PEDIDO_STP) {
            return recusar(QStringLiteral("ACESSO AO ESTOQUE VIA STP DESTE PRODUTO ESTA BLOQUEADO,UTILIZE A OPÇÃO "
                                          "OSVDA,MAIORES DETALHES COM O SUPERVISOR DO SUSTEMA"),
                           false, false);
        }
        // a controlled part only for the products listed for it
        if (LBLCPPN->text() == QLatin1String("S") &&
            (LBLCODPRODSERV->text().isEmpty() || !PECA_AUTORIZADA_CPPN(numeroDe(LBLCODPROD), numeroDe(LBLCODPRODSERV))))
            return recusar(QStringLiteral("ESTE PRODUTO ,NÃO ESTA AUTORIZADO A RETIRAR ESTA PEÇA DO ESTOQUE, POR FAVOR "
                                          "VERIFIQUE COM O SEU SUPERVISOR A POSSIBILIDADE DE INCLUIR ESTE PRODUTO NA "
                                          "LISTA DE PRODUTOS PERMITIDOS PARA ESTA PEÇA,POIS A MESMA POSSUI CONTROLE DE "
                                          "ACESSO A PEÇA - CPPM"),
                           true, false);
        // Parts requests and other kinds are done at this point. The quantity limits and the
        // repair sheet check below concern only a parts sale for a service order.
        if (plataforma::Codigo::lido(LBLcVDA->text()) != TIPO_VENDA_OS) return;
        // With nothing left, more than one piece is refused outright, with no supervisor question.
        // A single piece is let through: with 4 permitted and 4 requested, 2 is refused and 1 goes
        // on.
        if (numeroDoRotulo(LBLQTD_PERMITIDA) <= Decimal() && *qtde > Decimal(1)) {
            mensagem(QStringLiteral("NÃO HA SALDO DISPONIVEL PARA BAIXA DE PEÇAS NESTA OS ,JA FORAM BAIXADAS ") +
                         LBLQTD_SOLICITADA->text() + QStringLiteral("  ") +
                         QTDE_PERMITIDA_QES_TEXTO(LBLQTDDISPOQES->text()) + QStringLiteral(" SENDO QUE ") +
                         MAXIMO_CONTROLE_QMS_TEXTO(LBLQMS->text()) +
                         QStringLiteral(" E A JA SOLICITADA E >> ") + LBLQTD_SOLICITADA->text() +
                         QStringLiteral(" ,SALDO DE PEÇA INSUFICIENTE JA FOI SOLICITADA A QTDE PERMITIDA ?"),
                     OK_SOMENTE | INFORMACAO, QStringLiteral("Erro de Validação "));
            return recusar({}, false, false);
        }
        // above what the order may still take, though not nothing (refused just above): the item
        // change's question, and only the supervisor's release lets the pick go on
        if (*qtde > Decimal(1) && numeroDoRotulo(LBLQTD_PERMITIDA) < *qtde) {
            const QString pergunta = PERGUNTA_QTDE_ACIMA_QES(TXTQTDE->text(), LBLQTD_PERMITIDA->text(),
                                                             LBLQTDDISPOQES->text(), LBLQTD_SOLICITADA->text());
            // The dialog for the release opens only after Sim, since || stops at the first true
            // operand. Without both the answer and the release the pick is refused.
            if (mensagem(pergunta, SIM_NAO, TITULO_LIBERACAO_SUPERVISOR) != RESP_SIM ||
                !dialogs::PEDIR_AUTORIZACAO(QStringLiteral("SUPERVISOR")))
                return recusar({}, false, false);
        }
        // Applies only if the caller handed over "S" in LBLIBM. The service's refusal is passed on
        // without further text.
        if (LBLIBM->text() == QLatin1String("S") &&
            !services::VERIFICAR_FICHA_REPARO(numeroDe(LBLCODPROD), numeroDe(LBLCODPRODSERV)))
            return recusar({}, false, false);
    });
}

void KORVANTE_FRMACESSO_ESTOQUE::MOSTRAR_VALOR()
{
    // CALCULO_VALORESVENDA uses COTACAO_MOEDA and does not look at the label, so this has to have
    // run for the rate shown before a pick is priced. "1,00" gives 1, kept to four places.
    armadilha("MOSTRAR_VALOR", [this] {
        QString cotacao = LBLCOTMOEDA->text();
        COTACAO_MOEDA = services::CONVERTER_MOEDA_NUMERO(cotacao).arredondado(4);
    });
}

void KORVANTE_FRMACESSO_ESTOQUE::CALCULO_VALORESVENDA()
{
    armadilha("CALCULO_VALORESVENDA", [this] {
        // every pick is priced anew: without a price the values are Null
        VALORES_ITEM = CALCULAR_VALORES_PECA(numeroDe(LBLCODPROD), COTACAO_MOEDA, G_MOEDA_PADRAO, INDICE_VENDA);
        LBLvPECA->setText(VALORES_ITEM.custo.ehNulo()
                              ? QString()
                              : texto::formatar(VALORES_ITEM.custo.decimal(), QStringLiteral("##,###,##0.00")));
    });
}

void KORVANTE_FRMACESSO_ESTOQUE::ATUALIZAR_STATUS_MERIDANO()
{
    // Puts the status into a hidden label, from which the write step reads it a moment later.
    armadilha("ATUALIZAR_STATUS_MERIDANO", [this] { LBLSPS->setText(SPS_PEDIDO_GRAVADO.texto()); });
}

void KORVANTE_FRMACESSO_ESTOQUE::BTCONFIRMAR_Click()
{
    armadilha("BTCONFIRMAR_Click", [this] {
        // Returns without a message: a consultation has no order to add to, so there is nothing to
        // check or explain.
        if (!podeConfirmar()) return;
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        // Prices the part only after the checks have passed and right before the write, which
        // takes its values from VALORES_ITEM.
        CALCULO_VALORESVENDA();
        GRAVAR_ZXTEMP_OSVDA_ARQPEDIDO();
    });
}

void KORVANTE_FRMACESSO_ESTOQUE::GRAVAR_ZXTEMP_OSVDA_ARQPEDIDO()
{
    // Collects the pick from the labels, has it written and reacts to the outcome. The status is
    // set first because it is read back from LBLSPS below. Only a written pick moves the window
    // on; the other outcomes leave the part's detail open.
    armadilha("GRAVAR_ZXTEMP_OSVDA_ARQPEDIDO", [this] {
        ATUALIZAR_STATUS_MERIDANO();
        EscolhaPeca e;
        e.PedServ = numeroDe(LBLNRPEDIDO);
        e.CODPROD = numeroDe(LBLCODPROD);
        e.QTDE = quantidadeGravada();
        // the cost as shown (two places), the sale value as computed
        if (!VALORES_ITEM.custo.ehNulo())
            e.vCPECA = VALORES_ITEM.custo.decimal().arredondado(2, Arredondamento::MetadeAcima);
        // Passed on without rounding and possibly Null, unlike the cost.
        e.vUnCom = VALORES_ITEM.venda;
        e.SPS = numeroDe(LBLSPS);
        e.TE = LBLTE->text();
        e.cVDA = numeroDe(LBLcVDA);
        Decimal saldo;
        // Both functions take the same pick and report the balance through the pointer, so the
        // cases below serve either. The maintenance variant writes into the existing order, the
        // other into the temporary one.
        switch (emManutencao() ? GRAVAR_ESCOLHA_PEDIDO_SERVICO(e, &saldo) : GRAVAR_ESCOLHA_PEDIDO_TEMP(e, &saldo)) {
            // For order 77 the line reads "PEÇA ... INCLUIDA NO PEDIDO NR >> 77 ,QTDE >> 2 ,SALDO
            // >> 5"; a request still shown as "NOVO" leaves the number out.
            case ResultadoEscolha::GRAVADA: {
                // what was written, and what the part has left for the next pick, on the help line
                // the next search starts from
                const QString escrita =
                    QStringLiteral("PEÇA ") + LBLCODIGO->text() + QStringLiteral(" INCLUIDA NO PEDIDO") +
                    (LBLNR_STP->text().isEmpty() ? QStringLiteral(" NR >> ") + LBLNRPEDIDO->text() : QString()) +
                    QStringLiteral(" ,QTDE >> ") + texto::textoNumero(e.QTDE) + QStringLiteral(" ,SALDO >> ") +
                    texto::textoNumero(saldo);
                // The message is composed before this step change, while the labels still describe
                // the pick, and put on the help line after it, so that the new step does not write
                // over it.
                irPara("ADICIONAR");
                LBLAJUDA->setText(escrita);
                break;
            }
            case ResultadoEscolha::SALDO_INSUFICIENTE:
                // another workstation took the balance since this one read it: the panel shows it again
                avisar(services::MSG_SALDO_INSUFICIENTE(e.QTDE, saldo));
                // Reads the part again so the panel shows the present balance, and only then is
                // the quantity cleared for a new entry.
                MOSTRAR_DADOS();
                TXTQTDE->clear();
                SetFocus(TXTQTDE);
                break;
            // The order was closed in the meantime. The part stays on screen, but a new attempt on
            // this order ends the same way while it remains closed.
            case ResultadoEscolha::PEDIDO_FECHADO:
                mensagem(QStringLiteral("O PEDIDO NR >> ") + LBLNRPEDIDO->text() +
                         QStringLiteral(" NÃO ESTA MAIS EM ABERTO ,NÃO E POSSIVEL INCLUIR PEÇAS NELE"));
                break;
            case ResultadoEscolha::ESTOQUE_RECUSADO:
                mensagem(QStringLiteral("HOUVE FALHA NA ATUALIZAÇÃO DO ESTOQUE DO ITEM ,INFORME AO SEU SUPERVISOR "));
                break;
        }
    });
}

// ---------------------------------------------------------------------------------------------
// The order grid

void KORVANTE_FRMACESSO_ESTOQUE::AJUSTAR_GRIDOSVDA_TEMP()
{
    // Prepares GRIDPEDIDO for the picks and hides the order tab, because the list belongs on the
    // product tab that CARREGAR_GRIDOPEDIDO_TEMP shows afterwards.
    armadilha("AJUSTAR_GRIDOSVDA_TEMP", [this] {
        TABGERAL->setTabVisible(ABA_PEDIDO, false);
        GRIDPEDIDO->show();
        AJUSTAR_GRADE_OSVDA_TEMP(*GRIDPEDIDO, false);
    });
}

void KORVANTE_FRMACESSO_ESTOQUE::CARREGAR_GRIDOPEDIDO_TEMP()
{
    armadilha("CARREGAR_GRIDOPEDIDO_TEMP", [this] {
        AJUSTAR_GRIDOSVDA_TEMP();
        // the order under maintenance lists its own items: a parts sale's, or a request's; every
        // column of the picks' grid keeps its own alignment
        const TotaisPedidoOs totais =
            !emManutencao() ? CARREGAR_GRADE_OSVDA_TEMP(*GRIDPEDIDO, numeroDe(LBLNRPEDIDO), false, false)
            : plataforma::Codigo::lido(LBLcVDA->text()) == TIPO_PEDIDO_STP
                ? CARREGAR_GRADE_ITENS_STP(*GRIDPEDIDO, numeroDe(LBLNRPEDIDO))
                : CARREGAR_GRADE_OSVDA_PEDIDO_VENDA(*GRIDPEDIDO, LBLNRPEDIDO->text());
        // A false result ends the method, and the product tab is not brought up from here.
        if (!mostrarTotaisPedido(totais, *TABGERAL, ABA_PRODUTOS, *LBLQTDEITEM, *LBLITEM, *GRIDPEDIDO)) return;
        TABGERAL->setTabVisible(ABA_PRODUTOS, true);
        FRAPRODUTOS->show();
        // The label now shows the value of the whole order; during a pick CALCULO_VALORESVENDA
        // uses the same label for the unit cost of one part. It should therefore not be read back
        // as a price.
        LBLvPECA->setText(texto::formatar(totais.valor, QStringLiteral("##,###,##0.00")));
    });
}

}  // namespace service
