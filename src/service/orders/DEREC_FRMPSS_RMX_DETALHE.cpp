// The shipment protocol inquiry: number entry, the gate, the header with its party, the position
// strip and the item grid.

#include "DEREC_FRMPSS_RMX_DETALHE.h"

#include "service/codigos.h"

#include "consulta_rmx.h"
#include "service/comum/legendado.h"

#include "core/consultas.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "services/documentos.h"
#include "services/portoes.h"
#include "services/protocolo_rmx.h"
#include "services/razao_social.h"
#include "services/status_fluxo.h"

#include <QFont>

#include <initializer_list>
#include <vector>

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

// The colour is packed with red in the lowest byte: 255 + 128 * 256 + 128 * 65536 = 8421631.
constexpr long long VERMELHO_CLARO = 8421631;  // 255, 128, 128

// Exact, case-sensitive comparison of a label's text. The screen keeps its current step as text in
// LBLPROCESSO, so this is how the methods below tell "INICIAR" from "SEL".
bool eh(const QLabel* r, const char* texto)
{
    return r->text() == QString::fromUtf8(texto);
}

// A whole number within 32 bits, or nothing.
std::optional<long long> numero32(const QString& texto)
{
    return services::portoes::inteiro32(texto);
}

}  // namespace

// Builds the controls first and attaches the handlers last, because the assignments go through the
// control pointers that criarEntrada and the lines after it fill in.
DEREC_FRMPSS_RMX_DETALHE::DEREC_FRMPSS_RMX_DETALHE() : TelaDeProcessos(QStringLiteral("DEREC_FRMPSS_RMX_DETALHE"))
{
    setWindowTitle(QStringLiteral("CONSULTAR PROTOCOLO - RMX"));
    setFixedSize(px(12000), px(9000));
    criarEntrada();
    criarExibicao();

    BTCANCELAR = legendado(criar<Botao>("BTCANCELAR", 5280, 0, 1000, 1000), "Cancelar");
    BTCANCELAR->setToolTip(QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));
    BTAJUDA = legendado(criar<Botao>("BTAJUDA", 9720, 0, 1000, 1000), "AJUDA");
    BTSAIR = legendado(criar<Botao>("BTSAIR", 10800, 0, 1000, 1000), "&Sair");

    CMBSEL->Click = [this] { CMBSEL_Click(); };
    TXTNUMERO->KeyPress = [this](int& k) { TXTNUMERO_KeyPress(k); };
    BTCANCELAR->Click = [this] { BTCANCELAR_Click(); };
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    BTSAIR->Click = [this] { BTSAIR_Click(); };
}

void DEREC_FRMPSS_RMX_DETALHE::criarEntrada()
{
    // This call comes first because the lines after it resize FRAOPCAO and CMBSEL and use FRAOPCAO
    // as the parent of the number frame. Their geometry is then replaced with this screen's own;
    // setGeometry takes converted values, hence px().
    criarQuadroProcessos("FRAOPCAO", "SELECIONE", 120, 1200);
    FRAOPCAO->setGeometry(px(120), px(1200), px(11655), px(1335));
    CMBSEL->setGeometry(px(120), px(600), px(6375), px(315));
    LBLSELECAO->hide();
    LBLAJUDA->hide();
    FRACONTROLE = legendado(criar<Moldura>("FRACONTROLE", 6720, 240, 4815, 975, FRAOPCAO),
                            "INFORME O PROTOCOLO RMX  E TECLE ENTER");
    legendado(criar<Rotulo>("LBLMSELECAO", 1680, 420, 1200, 400, FRACONTROLE), "RMX");
    TXTNUMERO = criar<CaixaTexto>("TXTNUMERO", 120, 255, 1455, 675, FRACONTROLE);
    QFont fonte = TXTNUMERO->font();
    fonte.setPointSize(24);
    fonte.setBold(true);
    TXTNUMERO->setFont(fonte);

    FRADADOS = criar<Moldura>("FRADADOS", 120, 2640, 11655, 5895);
    Rotulo* titulo = nullptr;
    criarLinhasInformacao(
        FRADADOS, titulo, QStringLiteral("CONSULTAR - DETALHAR - RMX"),
        {QStringLiteral("1-PERMITE CONSULTAR OS PROTOCOLOS RMX - EMITIDOS "),
         QStringLiteral("2-DETALHIA CADA ETAPA DO PROCESSO - DESDE O ENVIO ATE O TERMINO DO PROCESSO"),
         QStringLiteral("3-DISPONIBILIZA ESTATISTICA DE TEMPOS DOS PROCESSOS"),
         QStringLiteral("4-INFORME O NUMERO DO PROTOCOLO  E TECLE ENTER"),
         QStringLiteral("5-INFORMAÇOES DISPONIVEIS EM TEMPO REAL"),
         QStringLiteral("6-NAVEGUE PELAS ABAS DE CONSULTA ")});
}

// Builds what the "SEL" step shows. The position strip has the same rectangle as FRAOPCAO, and the
// tabs cover almost the same area as FRADADOS, so the entry controls and these must not be visible
// together; MOSTRAR_OBJETOS sees to that.
void DEREC_FRMPSS_RMX_DETALHE::criarExibicao()
{
    // --- the position strip
    FRASTATUS_MERIDANO = criar<Moldura>("FRASTATUS_MERIDANO", 120, 1200, 11655, 1335);
    legendado(
        criar<Rotulo>("LBLMLEGENDA1", 120, 180, 11400, 240, FRASTATUS_MERIDANO),
        "PROTOCO RMX                               EMBALAGEM                              EXPEDIÇÃO               "
        "NOTA FISCAL         CTRL DE SAIDA");
    legendado(criar<Rotulo>("LBLMLEGENDA2", 120, 420, 11400, 240, FRASTATUS_MERIDANO),
              "      EMISSAO                RECEBER     EMBALAR   ENVIAR EXP       RECEBER      SEPARAR   EMITIR    "
              "REGISTRAR");
    struct Caixa {
        const char* nome;
        int esquerda, largura;
    };
    // The order of this table matters, not just the positions: row i becomes CAIXAS[i], and
    // MOSTRAR_STATUS assigns flow stages by that index. Swapping two rows would make a box show
    // another stage's state.
    static constexpr Caixa caixas[9] = {
        {"LBLMS_EMBALAGEM_RME", 120, 1455},        {"LBLMS_EMBALAGEM_EMBALAR", 1560, 1695},
        {"LBLMS_EMBALAGEM_ENVIARRME", 3120, 1335}, {"LBLMS_EXPEDICAO", 4440, 1455},
        {"LBLMS_NF_EMISSAO", 5880, 1215},          {"LBLMS_NF_REGISTRO", 7080, 1215},
        {"LBLMS_NF_LIBERAR", 8280, 975},           {"LBLMS_CTRLSAIDA_COL_ENTREGA", 9240, 1095},
        {"LBLMS_NF_CTRLSAIDA", 10320, 735},
    };
    for (size_t i = 0; i < 9; ++i) {
        CAIXAS[i] = criar<Rotulo>(QString::fromLatin1(caixas[i].nome), caixas[i].esquerda, 660, caixas[i].largura, 285,
                                  FRASTATUS_MERIDANO);
        CAIXAS[i]->setBackColor(VERMELHO_CLARO);
    }
    // This box is not stored in CAIXAS, so MOSTRAR_STATUS does not pass it on and it keeps the
    // colour given here.
    criar<Rotulo>("LBLMS_FIM", 11040, 660, 495, 285, FRASTATUS_MERIDANO)->setBackColor(VERMELHO_CLARO);
    legendado(criar<Rotulo>("LBLMSPS", 120, 990, 600, 285, FRASTATUS_MERIDANO), "SPS");
    LBLSTATUS = criar<Rotulo>("LBLSTATUS", 720, 990, 5400, 285, FRASTATUS_MERIDANO);
    LBLSTATUS->setBackColor(65535);
    LBLSTATUSPARADO = criar<Rotulo>("LBLSTATUSPARADO", 6240, 990, 4200, 285, FRASTATUS_MERIDANO);
    LBLSTATUSPARADO->setBackColor(33023);
    LBLSPS = criar<Rotulo>("LBLSPS", 10560, 990, 975, 285, FRASTATUS_MERIDANO);

    // --- the tabs
    TABGERAL = criar<Abas>("TABGERAL", 120, 2760, 11685, 5775);
    // The pages are addressed by number below, from pagina(0) to pagina(8), so a tab inserted or
    // moved here means changing those numbers too.
    TABGERAL->criarAbas({QStringLiteral("RMX"), QStringLiteral("Produto(s)"), QStringLiteral("Envio"),
                         QStringLiteral("Estoque"), QStringLiteral("Ctrlp"), QStringLiteral("Ctrlq"),
                         QStringLiteral("Embalagem"), QStringLiteral("Expedição"), QStringLiteral("Estatistica")});
    // Creates a frame and records it in molduras_, the list MOSTRAR_OBJETOS walks to hide and show
    // frames. A top-level frame of a page made without this helper would be left out of that; a
    // frame nested in another, such as FRAMOSTRARRS, follows its parent.
    const auto moldura = [this](const char* nome, QWidget* pagina, int largura = 11160, int altura = 4920) {
        Moldura* m = criar<Moldura>(QString::fromUtf8(nome), 60, 60, largura, altura, pagina);
        molduras_.push_back(m);
        return m;
    };
    // Makes a value label with its caption above it and returns the value label. The caption's
    // name is "LBLM" plus the value's name, and the value sits 260 units lower: LBLRMX, asked for
    // at 240, has its caption at 240 and its own top at 500. An empty caption creates no caption
    // label.
    const auto campo = [this](const char* legenda, const char* nome, int esquerda, int topo, int largura,
                              QWidget* pai) {
        if (*legenda)
            legendado(
                criar<Rotulo>(QStringLiteral("LBLM") + QString::fromLatin1(nome), esquerda, topo, largura, 240, pai),
                legenda);
        return criar<Rotulo>(QString::fromLatin1(nome), esquerda, topo + 260, largura, 285, pai);
    };

    TABRMX = criar<Abas>("TABRMX", 120, 360, 11415, 5295, TABGERAL->pagina(0));
    TABRMX->criarAbas({QStringLiteral("PROTOCOLO"), QStringLiteral("PRENOTA"), QStringLiteral("TRANSPORTE")});
    // One row of captioned fields across the top of a frame: caption, name, left, width.
    struct Campo {
        const char* legenda;
        const char* nome;
        int esquerda, largura;
    };
    // Returns the value labels in the order of the list, so callers pick them by index. Putting a
    // field in front of another shifts those indexes.
    const auto linha = [&](Moldura* m, std::initializer_list<Campo> campos) {
        std::vector<Rotulo*> rotulos;
        for (const Campo& c : campos) rotulos.push_back(campo(c.legenda, c.nome, c.esquerda, 240, c.largura, m));
        return rotulos;
    };
    Moldura* f = moldura("FRAPROTOCOLO", TABRMX->pagina(0));
    // Entries 0 to 2 are kept in members just below because MOSTRAR_DADOS writes to them; their
    // positions in this list must match those indexes.
    const auto protocolo = linha(f, {{"RMX", "LBLRMX", 120, 1500},
                                     {"TIPO DE RMX", "LBLTIPO_RMX", 1740, 4000},
                                     {"", "LBLIDtRMX", 5860, 600},
                                     {"RECEBIDO POR  -DATA E HORA", "LBLFCDTHR_RMX", 6580, 4400}});
    LBLRMX = protocolo[0];
    LBLTIPO_RMX = protocolo[1];
    LBLIDtRMX = protocolo[2];
    Moldura* rs = legendado(criar<Moldura>("FRAMOSTRARRS", 120, 1200, 10900, 900, f), "RAZAO SOCIAL ");
    LBLTIPORS = criar<Rotulo>("LBLTIPORS", 120, 360, 1800, 285, rs);
    LBLRAZAOSOCIAL = criar<Rotulo>("LBLRAZAOSOCIAL", 2040, 360, 5400, 285, rs);
    LBLIDtRS = criar<Rotulo>("LBLIDtRS", 7560, 360, 600, 285, rs);
    LBLCRS = criar<Rotulo>("LBLCRS", 8280, 360, 900, 285, rs);
    LBLCMZ = criar<Rotulo>("LBLCMZ", 9300, 360, 600, 285, rs);
    LBLIBM = criar<Rotulo>("LBLIBM", 10020, 360, 600, 285, rs);
    // The trailing [0] keeps the first field of the row, the fiscal number, which MOSTRAR_DADOS
    // fills.
    LBLNR_FISCAL = linha(moldura("FRAPRENOTA", TABRMX->pagina(1)),
                         {{"NR FISCAL", "LBLNR_FISCAL", 120, 1500},
                          {"TIPO DE PRENOTA FISCAL", "LBLTIPO_PRENOTA", 1740, 4000},
                          {"NATUREZA DE OPERAÇÃO FISCAL", "LBLNATUREZA", 5860, 5000}})[0];
    linha(moldura("FRATRANSPORTE", TABRMX->pagina(2)),
          {{"MODALIDADE DE FRETE", "LBLMODALIDADE", 120, 4000}, {"TRANSPORTADORA.:", "LBLTRANSPORTADORA", 4240, 6000}});

    f = moldura("FRAPRODUTO_CSTA", TABGERAL->pagina(1), 11400, 5400);
    campo("TOTAL DE ITEMS", "LBLTOTALITEMS", 120, 0, 1800, f);
    campo("QTDE ITEMS", "LBLQTDEITEMS", 2040, 0, 1800, f);
    GRIDPEDIDO = criar<Grade>("GRIDPEDIDO", 120, 600, 10935, 4455, f);

    // A step's page: its frame and who received the order at that step, when.
    const auto recebido = [&](const char* nomeMoldura, const QByteArray& nomeCampo, QWidget* pagina) {
        campo("RECEBIDO POR  -DATA E HORA", nomeCampo.constData(), 120, 240, 6000, moldura(nomeMoldura, pagina));
    };
    recebido("FRAENVIO", "LBLFCDTHR_ENVIO", TABGERAL->pagina(2));
    TABESTOQUE = criar<Abas>("TABESTOQUE", 120, 360, 11415, 5295, TABGERAL->pagina(3));
    TABESTOQUE->criarAbas(
        {QStringLiteral("SEPARAR PEDIDO"), QStringLiteral("EMISSÃO NF"), QStringLiteral(" LIBERAÇÃO DO RMX")});
    recebido("FRASEPARAR", "LBLFCDTHR_SEPARAR", TABESTOQUE->pagina(0));
    recebido("FRAEMISSAONF", "LBLFCDTHR_EMISSAONF", TABESTOQUE->pagina(1));
    recebido("FRALIBERARRMX", "LBLFCDTHR_LIBERARRMX", TABESTOQUE->pagina(2));
    // The first entry spells out std::pair so that the bare braces after it take the same type.
    // The field name is built from the whole frame name: "FRACTRLP" on page 4 gets the label
    // LBLFCDTHR_FRACTRLP.
    for (auto [nome, aba] : {std::pair{"FRACTRLP", 4}, {"FRACTRLQ", 5}, {"FRAEMBALAGEM", 6}})
        recebido(nome, QByteArray("LBLFCDTHR_") + nome, TABGERAL->pagina(aba));
    LBLNOTAFISCAL = linha(moldura("FRAEXPEDIÇÃO", TABGERAL->pagina(7)), {{"NOTA FISCAL", "LBLNOTAFISCAL", 120, 3000},
                                                                         {"CTRLS", "LBLCTRLS", 3240, 1800},
                                                                         {"ERM", "LBLERM", 5160, 1800}})[0];
    linha(moldura("FRAESTATISTICA", TABGERAL->pagina(8)), {{"TEMPO DO PROCESSO .:", "LBLTEMPO", 120, 6000}});
}

// Places the window and names the current form, then asks for the "INICIAR" step, the one in which
// a protocol number can be typed.
void DEREC_FRMPSS_RMX_DETALHE::Form_Load()
{
    trap("D-0556-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        G_FORM_ATUAL = QStringLiteral("CSTAR RMX");
        irPara("INICIAR");
    });
}

void DEREC_FRMPSS_RMX_DETALHE::INICIAR_TELA()
{
    trap("D-0556-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

// Empties the typed number and the customer flag. The other inquiry labels are not touched here;
// they sit in the strip and the tabs, which are hidden during "INICIAR", and MOSTRAR_DADOS writes
// them.
void DEREC_FRMPSS_RMX_DETALHE::LIMPAR_CAMPOS()
{
    trap("D-0556-00003", "LIMPAR_CAMPOS", [this] {
        LBLIBM->clear();
        TXTNUMERO->clear();
    });
}

void DEREC_FRMPSS_RMX_DETALHE::IDENTIFICAR_FORMULARIO()
{
    trap("D-0556-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(CFS_RMX_DETALHE.valor()); });
}

// There is no list to load: MOSTRAR_OBJETOS gives the combo its one text from the process code.
void DEREC_FRMPSS_RMX_DETALHE::CARREGAR_COMBO()
{
    trap("D-0556-00004", "CARREGAR_COMBO", [] {});
}

void DEREC_FRMPSS_RMX_DETALHE::MOSTRAR_BOTOES()
{
    trap("D-0556-00005", "MOSTRAR_BOTOES", [this] {
        BTAJUDA->show();
        BTSAIR->show();
        // "INICIAR" is the step that cancelling returns to, so the button is hidden there.
        BTCANCELAR->setVisible(!eh(LBLPROCESSO, "INICIAR"));
    });
}

// Hides everything first and then shows what the step in LBLPROCESSO needs, so nothing from the
// previous step remains over or under the new controls. With a step other than "INICIAR" or "SEL",
// just the buttons are set and the rest stays hidden.
void DEREC_FRMPSS_RMX_DETALHE::MOSTRAR_OBJETOS()
{
    trap("D-0556-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        for (QWidget* w : std::initializer_list<QWidget*>{FRASTATUS_MERIDANO, FRAOPCAO, FRACONTROLE, FRADADOS, TABGERAL,
                                                          TABRMX, TABESTOQUE})
            w->hide();
        // The tabs are hidden one by one as well as their containers, so the "SEL" branch has to
        // show both again.
        for (Abas* abas : {TABGERAL, TABRMX, TABESTOQUE})
            for (int k = 0; k < abas->Tabs(); ++k) abas->setTabVisible(k, false);
        for (QWidget* m : molduras_) m->hide();

        if (eh(LBLPROCESSO, "INICIAR")) {
            FRAOPCAO->show();
            FRACONTROLE->show();
            FRADADOS->show();
            // The code label and the combo text come from the same process code, so the two agree.
            // The combo is then disabled, since this screen serves that single selection.
            LBLPSE->setText(PSE_CONSULTA_RMX.texto());
            CMBSEL->setTextValue(core::BUSCAR_SELECAO_POR_PSE(PSE_CONSULTA_RMX.valor()));
            CMBSEL->setEnabled(false);
            // Puts the number box first in the tab order, as it is the one entry field of this
            // step.
            setTabIndex(TXTNUMERO, 0);
        } else if (eh(LBLPROCESSO, "SEL")) {
            FRASTATUS_MERIDANO->show();
            for (Abas* abas : {TABGERAL, TABRMX, TABESTOQUE}) {
                abas->show();
                for (int k = 0; k < abas->Tabs(); ++k) abas->setTabVisible(k, true);
            }
            for (QWidget* m : molduras_) m->show();
            // Runs after the tabs have been made visible again, so that an inquiry opens on the
            // protocol page whatever page was last looked at.
            TABGERAL->setTab(0);
        }
    });
}

// The key is taken by reference down to teclaNumero, so a change made to it there reaches the
// caller. CONSISTE is handed over as a callback rather than called here.
void DEREC_FRMPSS_RMX_DETALHE::TXTNUMERO_KeyPress(int& KeyAscii)
{
    trap("D-0556-00005", "TXTNUMERO_KeyPress",
         [this, &KeyAscii] { teclaNumero(KeyAscii, TXTNUMERO, [this] { CONSISTE(); }); });
}

// Checks the typed protocol and leaves the outcome in the shared G_VER: empty when accepted, "VER"
// when refused. An accepted number is copied to LBLRMX, where MOSTRAR_DADOS and
// CARREGAR_GRIDPRODUTO read it, so this check has to come before them.
void DEREC_FRMPSS_RMX_DETALHE::CONSISTE()
{
    trap("D-0556-00007", "CONSISTE", [this] {
        G_VER.clear();
        // Outside the "SEL" step nothing is checked, and G_VER stays empty as it does for an
        // accepted number.
        if (!eh(LBLPROCESSO, "SEL")) return;
        if (TXTNUMERO->text().isEmpty()) {
            mensagem(QStringLiteral("POR FAVOR INFORME O NUMERO DO PROTOCOLO RMX"), OK_SOMENTE);
            G_VER = QStringLiteral("VER");
            return;
        }
        // a pasted text that is no 32-bit whole number cannot be a protocol: refused as the gate
        // refuses an unknown one, without asking the database
        const auto rmx = numero32(TXTNUMERO->text());
        // The comma expression shows the notice and then yields false, so text that is no number
        // ends in the same refusal branch as a number the gate rejects. The value of rmx is read
        // only on the side where it exists.
        const bool aceito =
            rmx ? services::VALIDAR_RMX_PROCESSO(PSE_CONSULTA_RMX.valor(), *rmx)
                : (mensagem(services::portoes::naoLocalizado(QStringLiteral("RMX")), INFORMACAO), false);
        if (aceito) {
            LBLRMX->setText(QString::number(*rmx));
        } else {
            // Empties the box so that the refused number is not left in front of the next one
            // typed.
            TXTNUMERO->clear();
            G_VER = QStringLiteral("VER");
        }
    });
}

// Fills the labels from the protocol's record and then uses those labels as the input of the next
// steps: the party lookups read LBLCRS and LBLIDtRS, MOSTRAR_STATUS reads LBLSPS and
// CARREGAR_GRIDPRODUTO reads LBLRMX. The calls must therefore stay after the labels are written.
void DEREC_FRMPSS_RMX_DETALHE::MOSTRAR_DADOS()
{
    trap("D-0556-00012", "MOSTRAR_DADOS", [this] {
        const auto rmx = numero32(LBLRMX->text());
        if (!rmx) return;
        if (const std::optional<consulta::RmxConsulta> r = consulta::CARREGAR_RMX_CONSULTA(*rmx)) {
            LBLRMX->setText(r->RMX);
            LBLNR_FISCAL->setText(r->NR_FISCAL);
            LBLIDtRMX->setText(r->IDtRMX);
            LBLTIPO_RMX->setText(r->TIPO_RMX);
            LBLIDtRS->setText(r->IDtRS);
            LBLTIPORS->setText(r->TIPO_RS);
            LBLCRS->setText(r->CRS);
            LBLCMZ->setText(r->cMZ);
            LBLNOTAFISCAL->setText(r->NOTA_FISCAL);
            LBLSPS->setText(r->SPS);
            LBLSTATUS->setText(r->STATUS);
        }
        // a protocol without fiscal document has no party to look up
        const auto crs = numero32(LBLCRS->text());
        const auto idtrs = numero32(LBLIDtRS->text());
        // Without a customer code the flag is set to "N" and no lookup is made.
        LBLIBM->setText(crs ? services::BUSCAR_FLAG_CLIENTE_ESPECIFICO(*crs) : QStringLiteral("N"));
        // The name lookup needs both the party type and the code; when either label holds no
        // number the name is emptied, so an earlier party's name does not remain.
        LBLRAZAOSOCIAL->setText(crs && idtrs ? services::BUSCAR_RAZAO_SOCIAL(*idtrs, *crs) : QString());
        MOSTRAR_STATUS();
        CARREGAR_GRIDPRODUTO();
    });
}

// Colours the position strip from the status code in LBLSPS and passes on the two status labels as
// well.
void DEREC_FRMPSS_RMX_DETALHE::MOSTRAR_STATUS()
{
    trap("D-0556-00015", "MOSTRAR_STATUS", [this] {
        // stages 11 to 18 of the flow; box 1 keeps its colour. An empty status is an unknown one.
        std::array<Rotulo*, 18> estagios{};
        // Stage n is held at index n - 1. CAIXAS[1], the packing box, goes to index 10 as stage
        // 11, and CAIXAS[8], the exit control box, to index 17 as stage 18. The loop starts at 1
        // to leave out the first box.
        for (size_t i = 1; i < 9; ++i) estagios[9 + i] = CAIXAS[i];
        const auto sps = numero32(LBLSPS->text());
        services::MOSTRAR_FAIXA_STATUS(estagios, LBLSTATUSPARADO, *LBLSTATUS, sps.value_or(0));
    });
}

void DEREC_FRMPSS_RMX_DETALHE::CARREGAR_GRIDPRODUTO()
{
    // The grid is loaded by the number in LBLRMX, not by the text in the entry box. A label that
    // holds no number asks for protocol 0; MOSTRAR_DADOS has already returned in that case, so
    // this matters for calls from elsewhere.
    trap("D-0556-00013", "CARREGAR_GRIDPRODUTO",
         [this] { consulta::CARREGAR_GRIDPRODUTO_RMX(*GRIDPEDIDO, numero32(LBLRMX->text()).value_or(0)); });
}

void DEREC_FRMPSS_RMX_DETALHE::BTCANCELAR_Click()
{
    // Goes back to the entry step instead of closing the window; leaving the screen is the work of
    // BTSAIR_Click.
    trap("D-0556-00101", "BTCancelar_Click", [this] { irPara("INICIAR"); });
}

void DEREC_FRMPSS_RMX_DETALHE::BTAJUDA_Click()
{
    trap("D-0556-00100", "BTAJUDA_Click ", [] { plataforma::ui::avisarNaoDisponivel(); });
}

void DEREC_FRMPSS_RMX_DETALHE::BTSAIR_Click()
{
    trap("D-0556-00102", "BTSAIR_Click", [this] { Unload(); });
}

// A click has nothing to do, because the selection is fixed and MOSTRAR_OBJETOS disables the
// combo.
void DEREC_FRMPSS_RMX_DETALHE::CMBSEL_Click()
{
    trap("D-0556-00009", "CMBSEL_Click", [] {});
}

}  // namespace service
