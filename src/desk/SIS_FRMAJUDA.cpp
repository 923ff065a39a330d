/*
 * Builds and drives a help dialog with two faces: a help text with a fixed information page, and a
 * lookup of status codes. Form_Load takes over the received topic and enters "INICIAR"; choosing
 * the status process in CMBSEL switches to "SPS", and the action word then decides which list is
 * loaded and which buttons, tab and frames show. A lookup by list or by typed number puts the code
 * in LBLSPS, and MOSTRAR_DADOS reads it back from there to fetch the row. Hidden labels carry the
 * remaining state as text, so the methods depend on the order in which those labels are written
 * and read.
 */
#include "SIS_FRMAJUDA.h"

#include "codigos.h"
#include "comum.h"

#include "ajuda.h"

#include "services/combos.h"

#include "core/acesso.h"
#include "core/consultas.h"
#include "core/sessao.h"

#include "platform/cp1252.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "processo/ligacoes.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

namespace {

// One entry becomes one label on the information page. The second entry is two adjacent literals
// joined into one, so a comma between them would create a seventh label. At 600 per row, eight
// entries fit in the frame: the eighth would run from 5040 to 5490 of its 5640.
const char* const LINHAS_INFORMACAO[] = {
    "1-PERMITE CONSULTAR PENDENCIA FISCAL DO CLIENTE-MOSTRANDO OS ITEMS PENDENTE DE DEVOLUÇÃO FISCAL",
    "2-GERENCIA FISCAL - PERMITE CONSULTAR A SITUAÇÃO DO DOCUMENTO FISCAL ,DETALHANDO OS ITEMS ENVIADOS E OS ITEMS "
    "PENDENTE",
    "3-CONSULTA DETALHADA POR PERIODO DE TEMPO",
    "4-CONSULTA DETALHADA POR RAZAO SOCIAL",
    "5-PERMITE CONSULTA DETALAHAD POR PRODUTO",
    "6-PERMITE CONSULTA DETALHADA POR ITEMS ESPECIFICOS CCSP ,SIT_ITEM ,DOCUMENTO FISCAL E DEMAIS DETALHES DO PROCESSO",
};

// The legend of the code ranges, in two columns of seven areas.
const char* const LEGENDA[][2] = {
    {"01-RECEBIMENTO", "001-049"}, {"02-ORDEM PRODUÇÃO", "050-099"}, {"03-ESTOQUE", "100-140"},
    {"04-COMPRA", "141-174"},      {"05-COMERCIO", "175-199"},       {"06-SERVIÇO", "200-299"},
    {"07-CTRLP", "300-399"},       {"08-CTRLQ", "400-450"},          {"09-EMBALAGEM", "451-499"},
    {"10-EXPEDIÇÃO", "500-549"},   {"11-FISCAL", "550-699"},         {"12-FINANCEIRO", "700-799"},
    {"13-ADM", "800-898"},         {"14-SISTEMA", "900-998"},
};

const char* const AJUDA_SPS = "SELECIONE O TIPO DE STATUS O INFORME O STATUS E TECLE ENTER ";

// Character codes as KeyAscii delivers them, compared in TXTNUMERO_KeyPress.
constexpr int TECLA_ENTER = 13;
constexpr int TECLA_RETROCESSO = 8;

}  // namespace

// The controls must exist before ligarEventos runs, because its tables copy the member pointers,
// which are null until criarControles fills them.
SIS_FRMAJUDA::SIS_FRMAJUDA() : TelaProcesso(QStringLiteral("SIS_FRMAJUDA"))
{
    setWindowTitle(u("AJUDA SISTEMA MERIDANO 18.0"));
    setFixedSize(px(12000), px(9000));
    keyPreview = true;
    criarControles();
    ligarEventos();
}

// Each frame is created in a table before the one for its children, since the children's table
// takes the frame pointer as parent.
void SIS_FRMAJUDA::criarControles()
{
    tabela<Moldura>(this, {{&FRAOPCAO, "FRAOPCAO", 120, 120, 11760, 1095, "SELECIONE"}});
    tabela<Rotulo>(FRAOPCAO,
                   {{&LBLSELECAO, "LBLSELECAO", 120, 300, 5400, 285}, {&LBLAJUDA, "LBLAJUDA", 5640, 240, 6000, 735}});
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 660, 5400, 315}});
    LBLSELECAO->setBackColor(0xC0FFC0);
    LBLAJUDA->setWordWrap(true);
    LBLAJUDA->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // These labels hold state, not display. LBLSHNA keeps the access level that MOSTRAR_BOTOES
    // reads, and LBLIDsps the id of the chosen type, which filters the status list.
    ocultos(this, {{&LBLPROCESSO, "LBLPROCESSO"},
                   {&LBLCFS, "LBLCFS"},
                   {&LBLPRC, "LBLPRC"},
                   {&LBLPSE, "LBLPSE"},
                   {&LBLSHNA, "LBLSHNA"},
                   {&LBLIDsps, "LBLIDsps"}});

    criarAbas();

    tabela<Botao>(this, {{&BTMANUALCONSULTARAPIDA, "BTMANUALCONSULTARAPIDA", 120, 7860, 1500, 600, "Consulta Rapida"},
                         {&BTMANUALOPERACAO, "BTMANUALOPERACAO", 1740, 7860, 1500, 600, "Manual Operaçâo"},
                         {&BTSUPORTETECNICO, "BTSUPORTETECNICO", 3360, 7860, 1500, 600, "Suporte Técnico"},
                         {&BTDSIC, "BTDSIC", 4980, 7860, 1500, 600, "DSIC"},
                         {&BTFALECONOSCO, "BTFALECONOSCO", 6600, 7860, 1500, 600, "Fale Conosco"},
                         {&BTCANCELAR, "BTCANCELAR", 8760, 7860, 1500, 600, "CANCELAR"},
                         {&BTSAIR, "BTSAIR", 10380, 7860, 1500, 600, "SAIR"}});
}

void SIS_FRMAJUDA::criarAbas()
{
    TABGERAL = criar<Abas>("TABGERAL", 120, 1320, 11760, 6360);
    // The order fixes the page numbers: MOSTRAR_OBJETOS shows tab 0 for "INICIAR" and tab 1 for
    // "SPS".
    TABGERAL->criarAbas({u("Informação"), QStringLiteral("Status")});

    // the information page
    tabela<Moldura>(TABGERAL->pagina(0), {{&FRADADOS, "FRADADOS", 60, 60, 11520, 5640, ""}});
    tabela<Rotulo>(FRADADOS, {{&LBLMDADOS, "LBLMDADOS", 240, 300, 11040, 285, "AJUDA SISTEMA-MERIDANO"}});
    LBLMDADOS->setFontBold(true);
    int topo = 840;
    int n = 0;
    // Each label is 450 high on a step of 600, which leaves room for wrapped text and a gap of
    // 150. The index n numbers the control names from 0.
    for (const char* linha : LINHAS_INFORMACAO) {
        auto* r = criar<Rotulo>(nomeDaMatriz(QStringLiteral("LBLINFORMACAO"), n++), 240, topo, 11040, 450, FRADADOS);
        r->setText(u(linha));
        r->setWordWrap(true);
        r->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        topo += 600;
    }

    // the status lookup
    tabela<Moldura>(TABGERAL->pagina(1),
                    {{&FRASTATUS, "FRASTATUS", 60, 60, 11520, 5640, "SPS-STATUS DO PROCESSO MERIDANO"}});
    tabela<Rotulo>(FRASTATUS, {{nullptr, "LBLMTIPODESPS", 240, 420, 1560, 285, "TIPO DE STATUS"},
                               {nullptr, "LBLMNUMERO", 6300, 420, 1200, 285, "STATUS-SPS"}});
    tabela<Combo>(FRASTATUS, {{&CMBTIPODESPS, "CMBTIPODESPS", 1860, 390, 4200, 315},
                              {&CMBSTATUS, "CMBSTATUS", 1860, 840, 4200, 315}});
    tabela<CaixaTexto>(FRASTATUS, {{&TXTNUMERO, "TXTNUMERO", 7560, 390, 1200, 315}});
    // Both frames take the same rectangle, so only one may be visible at a time. The handlers swap
    // them: the legend while no status is shown, the detail once one is.
    tabela<Moldura>(FRASTATUS,
                    {{&FRASPS, "FRASPS", 240, 1320, 11040, 4080, "SPS-STATUS DO PROCESSO MERIDANO"},
                     {&FRAMOSTRAR, "FRAMOSTRAR", 240, 1320, 11040, 4080, "SPS-STATUS DO PROCESSO MERIDANO"}});
    tabela<Rotulo>(FRASPS, {{&LBLSPS, "LBLSPS", 240, 420, 900, 285},
                            {&LBLSTATUS, "LBLSTATUS", 1260, 420, 9540, 285},
                            {&LBLDETALHE, "LBLDETALHE", 240, 840, 10560, 2040},
                            {nullptr, "LBLMOUTPSE", 240, 3060, 1100, 285, "OUT PSE->"},
                            {&LBLOUTPSE, "LBLOUTPSE", 1380, 3060, 900, 285},
                            {&LBLPROCESSOPSE, "LBLPROCESSOPSE", 2400, 3060, 8400, 285}});
    LBLDETALHE->setWordWrap(true);
    LBLDETALHE->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (Rotulo* r : {LBLSPS, LBLSTATUS, LBLOUTPSE, LBLPROCESSOPSE}) r->setBackColor(0xFFFFC0);
    n = 0;
    // The index gives the place: seven rows to a column. Entry 8, "09-EMBALAGEM", has column 1 and
    // row 1, so its name is at 5760, 750 and its range at 8640. A fifteenth entry would start a
    // third column at 11280, outside the frame's width of 11040.
    for (const auto& [area, faixa] : LEGENDA) {
        const int coluna = n / 7;
        const int linha = n % 7;
        const int esquerda = 240 + coluna * 5520;
        const int alto = 360 + linha * 390;
        criar<Rotulo>(nomeDaMatriz(QStringLiteral("LBLAREA"), n), esquerda, alto, 2760, 285, FRAMOSTRAR)
            ->setText(u(area));
        criar<Rotulo>(nomeDaMatriz(QStringLiteral("LBLFAIXA"), n), esquerda + 2880, alto, 1200, 285, FRAMOSTRAR)
            ->setText(u(faixa));
        ++n;
    }
    // These two codes lie just past the ranges ending at 898 and 998, so they are listed apart.
    // The last legend row ends at 2985, above this line at 3240.
    tabela<Rotulo>(FRAMOSTRAR, {{nullptr, "LBLESTORNADO", 240, 3240, 4800, 285, "899-PROCESSO ESTORNADO"},
                                {nullptr, "LBLENCERRADO", 5760, 3240, 4800, 285, "999-PROCESSO ENCERRADO"}});
}

void SIS_FRMAJUDA::ligarEventos()
{
    using Tela = SIS_FRMAJUDA;
    processo::ligar(this, &Eventos::Click,
                    {{CMBSEL, &Tela::CMBSEL_Click},
                     {CMBTIPODESPS, &Tela::CMBTIPODESPS_Click},
                     {CMBSTATUS, &Tela::CMBSTATUS_Click},
                     {BTMANUALCONSULTARAPIDA, &Tela::BTMANUALCONSULTARAPIDA_Click},
                     {BTMANUALOPERACAO, &Tela::BTMANUALOPERACAO_Click},
                     {BTSUPORTETECNICO, &Tela::BTSUPORTETECNICO_Click},
                     {BTDSIC, &Tela::BTDSIC_Click},
                     {BTCANCELAR, &Tela::BTCANCELAR_Click},
                     {BTSAIR, &Tela::BTSAIR_Click}});
    processo::ligarTeclas(this, {{TXTNUMERO, &Tela::TXTNUMERO_KeyPress}});
    // "Fale Conosco" has no action
}

// ---------------------------------------------------------------------------------------------
// The frame

void SIS_FRMAJUDA::Form_Load()
{
    trap("S-0012-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        // the topic is the one the screen loaded last kept; nothing is put back at the end
        G_CONTEXTO = G_CONTEXTO_RECEBIDO;
        G_FORM_ATUAL = QStringLiteral("AJUDA MERIDANO");
        irPara("INICIAR");
    });
}

void SIS_FRMAJUDA::Form_KeyPress(int& KeyAscii)
{
    // The key is changed in place through the reference, so a typed "a" (97) goes on as "A" (65).
    KeyAscii = cp1252::maiuscula(KeyAscii);
}

// Passes an empty list to prepararTela and does nothing more itself. BTCANCELAR_Click calls it
// again to return to the starting view of the current state.
void SIS_FRMAJUDA::INICIAR_TELA()
{
    trap("S-0012-00002", "INICIAR_TELA", [this] { prepararTela({}); });
}

// Only the code is emptied, since MOSTRAR_DADOS takes it as its key. The other labels keep their
// old text until the next lookup rewrites or clears them.
void SIS_FRMAJUDA::LIMPAR_CAMPOS()
{
    trap("S-0012-00003", "LIMPAR_CAMPOS", [this] { LBLSPS->clear(); });
}

void SIS_FRMAJUDA::IDENTIFICAR_FORMULARIO()
{
    trap("S-0012-00001", "IDENTIFICAR_FORMULARIO", [this] {
        identificarPorFormulario(CFS_AJUDA.valor());
        // The level of the session's user is stored as text here and must be in place before
        // MOSTRAR_BOTOES decides on BTDSIC.
        LBLSHNA->setText(QString::number(core::BUSCAR_NIVEL_ACESSO(core::SESSAO().cus())));
    });
}

void SIS_FRMAJUDA::CARREGAR_COMBO()
{
    trap("S-0012-00004", "CARREGAR_COMBO", [this] {
        // Only the type list is filled, and only for the lookup. The status list waits for a type,
        // whose id it needs as filter.
        if (emAcao("SPS")) services::CARREGAR_COMBO_TABELA(*CMBTIPODESPS, "ztr_status_IDTIPO", "NOME_TIPO");
    });
}

// The first loop must name each button of the dialog: one left out would stay visible in states
// that do not ask for it.
void SIS_FRMAJUDA::mostrarSo(std::initializer_list<Botao*> botoes)
{
    for (Botao* b :
         {BTMANUALCONSULTARAPIDA, BTMANUALOPERACAO, BTSUPORTETECNICO, BTDSIC, BTFALECONOSCO, BTCANCELAR, BTSAIR})
        b->hide();
    for (Botao* b : botoes) b->show();
}

void SIS_FRMAJUDA::MOSTRAR_BOTOES()
{
    trap("S-0012-00005", "MOSTRAR_BOTOES", [this] {
        if (emAcao("INICIAR")) {
            mostrarSo({BTFALECONOSCO, BTMANUALCONSULTARAPIDA, BTMANUALOPERACAO, BTSAIR, BTSUPORTETECNICO});
            // This has to follow mostrarSo, which hides BTDSIC along with the rest; set earlier,
            // its visibility would be lost.
            BTDSIC->setVisible(plataforma::Codigo::lido(LBLSHNA->text()) == NIVEL_SUPORTE);
        } else if (emAcao("SPS")) {
            mostrarSo({BTCANCELAR, BTSAIR});
        } else {
            // Any other action word leaves the dialog without buttons.
            mostrarSo({});
        }
    });
}

// Hides all that depends on the state first, then shows what the current action needs, so nothing
// of the previous state remains. In "SPS" the status list, the legend and the detail frame stay
// hidden until a type is chosen or a number entered.
void SIS_FRMAJUDA::MOSTRAR_OBJETOS()
{
    trap("S-0012-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        FRAOPCAO->hide();
        LBLAJUDA->hide();
        TABGERAL->show();
        for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, false);
        for (QWidget* w : std::initializer_list<QWidget*>{FRASTATUS, CMBSTATUS, LBLSPS, FRASPS, FRAMOSTRAR, FRADADOS})
            w->hide();
        if (emAcao("INICIAR")) {
            FRAOPCAO->show();
            LBLAJUDA->show();
            // The topic is read from G_CONTEXTO_RECEBIDO each time, so returning to "INICIAR"
            // shows the same help text again.
            LBLAJUDA->setText(TEXTO_AJUDA(G_CONTEXTO_RECEBIDO));
            TABGERAL->setTabVisible(0, true);
            FRADADOS->show();
            TABGERAL->setTab(0);
        } else if (emAcao("SPS")) {
            FRAOPCAO->show();
            LBLAJUDA->show();
            LBLAJUDA->setText(u(AJUDA_SPS));
            TABGERAL->setTabVisible(1, true);
            FRASTATUS->show();
            TABGERAL->setTab(1);
        }
    });
}

// The single pair ties the status process to "SPS", the word that CARREGAR_COMBO, MOSTRAR_BOTOES
// and MOSTRAR_OBJETOS test for.
void SIS_FRMAJUDA::CMBSEL_Click()
{
    // any other process restarts the state the dialog is in
    trap("S-0012-00009", "CMBSEL_Click", [this] { escolherProcesso({{PSE_STATUS_SISTEMA, "SPS"}}); });
}

// ---------------------------------------------------------------------------------------------
// The status lookup

void SIS_FRMAJUDA::CMBTIPODESPS_Click()
{
    trap("S-0012-00013", "CMBTIPODESPS_Click", [this] {
        // With no type chosen there is no id to filter by, so the panel is left untouched.
        if (CMBTIPODESPS->text().isEmpty()) return;
        CMBSTATUS->show();
        // The result of an earlier lookup is withdrawn: code and typed number are emptied and the
        // legend takes the detail frame's place.
        LBLSPS->hide();
        LBLSPS->clear();
        TXTNUMERO->clear();
        FRAMOSTRAR->show();
        FRASPS->hide();
        // The id must be written before the next call, which receives LBLIDsps itself as the
        // filter for the statuses of this type.
        LBLIDsps->setText(QString::number(
            core::BUSCAR_CODIGO_POR_TEXTO(CMBTIPODESPS->text(), "ztr_status_IDTIPO", "NOME_TIPO", "IDsps")));
        services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBSTATUS, "ztr_status", "STATUS", "IDsps", *LBLIDsps);
    });
}

void SIS_FRMAJUDA::CMBSTATUS_Click()
{
    trap("S-0012-00014", "CMBSTATUS_Click", [this] {
        // a status chosen by its text: the first row of that text gives the code
        LBLSPS->setText(
            QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBSTATUS->text(), "ztr_status", "STATUS", "SPS")));
        LBLSTATUS->setText(CMBSTATUS->text());
        mostrarStatus();
    });
}

// Callers must set LBLSPS and LBLSTATUS first: the code is the search key, and the text remains as
// they left it when no row is found.
void SIS_FRMAJUDA::mostrarStatus()
{
    FRAMOSTRAR->hide();
    FRASPS->show();
    // CMBTIPODESPS_Click hides this label by itself, and showing its frame does not bring back a
    // child hidden that way.
    LBLSPS->show();
    MOSTRAR_DADOS();
}

// Enter looks up the typed number; any other key is filtered so that only digits and backspace get
// through. Enter on an empty box does nothing.
void SIS_FRMAJUDA::TXTNUMERO_KeyPress(int& KeyAscii)
{
    trap("S-0012-00015", "TXTNUMERO_KeyPress", [this, &KeyAscii] {
        if (KeyAscii == TECLA_ENTER) {
            if (TXTNUMERO->text().isEmpty()) return;
            const std::optional<long long> numero = regras::inteiro(TXTNUMERO->text());
            // The missing value is tested first, so the number is read only when there is one.
            // Both 0 and SPS_MAXIMO are accepted.
            if (!numero || *numero > SPS_MAXIMO || *numero < 0) {
                // the lookup stops: the panel stays as it was
                mensagem(QStringLiteral("O NUMERO INFORMADO E INVALIDO"));
                return;
            }
            // a typed code shows its own row, also when another status shares its text
            const QString status =
                core::BUSCAR_TEXTO_POR_CODIGO(QString::number(*numero), "ztr_status", "SPS", "STATUS");
            CMBSTATUS->setTextValue(status);
            // If no row has the code, LBLSPS gets "0", which MOSTRAR_DADOS then looks up, and
            // LBLSTATUS shows the "not obtained" text that the search returned.
            LBLSPS->setText(status == core::NAO_OBTIDO_STR ? QStringLiteral("0") : QString::number(*numero));
            LBLSTATUS->setText(status);
            mostrarStatus();
            return;
        }
        const bool digito = KeyAscii >= '0' && KeyAscii <= '9';
        // Setting the code to 0 discards the key: "7" (55) passes, while "A" (65) becomes 0.
        if (!digito && KeyAscii != TECLA_RETROCESSO) KeyAscii = 0;
    });
}

// Takes its key from LBLSPS, not from a parameter. Text that is not an integer skips the search
// and is treated like a code without a row.
void SIS_FRMAJUDA::MOSTRAR_DADOS()
{
    trap("S-0012-00012", "MOSTRAR_DADOS", [this] {
        const std::optional<long long> codigo = regras::inteiro(LBLSPS->text());
        const std::optional<StatusSps> s = codigo ? BUSCAR_STATUS_SPS(*codigo) : std::nullopt;
        if (!s) {
            // no status of that code: nothing of a status shown before stays beside it
            for (Rotulo* r : {LBLDETALHE, LBLOUTPSE, LBLPROCESSOPSE}) r->clear();
            return;
        }
        // On success all five labels come from the same row, replacing the code and text the
        // caller had put there.
        LBLSPS->setText(s->SPS);
        LBLSTATUS->setText(s->STATUS);
        LBLDETALHE->setText(s->DETALHE);
        LBLOUTPSE->setText(s->OUT_PSE);
        LBLPROCESSOPSE->setText(s->PROCESSO);
    });
}

// ---------------------------------------------------------------------------------------------
// The buttons

void SIS_FRMAJUDA::mostrar(const char* codigo, const char* procedimento, const char* tela)
{
    // The screen is found by its registered name at the moment of the click, so the name passed
    // must match the registration exactly. The lambda copies only the pointer, which is enough for
    // the literals the callers pass.
    trap(codigo, procedimento, [tela] { Registro::telaPorNome(QString::fromLatin1(tela)).Show(true); });
}

void SIS_FRMAJUDA::BTMANUALCONSULTARAPIDA_Click()
{
    mostrar("S-0012-00002", "BTMANUALCONSULTARAPIDA_Click", "SIS_FRMAJUDA_CSTA_PSEPRC");
}

void SIS_FRMAJUDA::BTMANUALOPERACAO_Click()
{
    mostrar("S-0012-00003", "BTMANUALOPERACAO_Click", "SIS_FRMAJUDA_MANUAL_PROCESSO");
}

void SIS_FRMAJUDA::BTSUPORTETECNICO_Click()
{
    mostrar("S-0012-00015", "TXTNUMERO_KeyPress", "SIS_FRMRCFI");
}

void SIS_FRMAJUDA::BTDSIC_Click()
{
    mostrar("S-0012-00015", "TXTNUMERO_KeyPress", "SIS_FRMDSIC");
}

void SIS_FRMAJUDA::BTCANCELAR_Click()
{
    // back to the lookup's first view: the type list and the number box
    trap("S-0012-00016", "BTCANCELAR_Click", [this] {
        // LIMPAR_CAMPOS does not empty this box, so it is done here. The action word is not
        // changed by this handler.
        TXTNUMERO->clear();
        INICIAR_TELA();
    });
}

void SIS_FRMAJUDA::BTSAIR_Click()
{
    trap("S-0012-00004", "BtSair_Click", [this] { Unload(); });
}

}  // namespace desk
