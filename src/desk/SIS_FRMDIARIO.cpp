/*
 * Builds a fixed-size screen with a button row, a selection frame, a grid and a hidden tab set,
 * and drives it with a single action word, "INICIAR". The constructor creates and connects the
 * controls; Form_Load then records the screen's name and enters "INICIAR" through irPara.
 * MOSTRAR_OBJETOS puts everything away, buttons first through MOSTRAR_BOTOES, and shows again what
 * the current action allows. Handler and override bodies mostly run inside trap, which is given a
 * code and a routine name.
 */
#include "SIS_FRMDIARIO.h"

#include "codigos.h"

#include "processo/ligacoes.h"

#include "platform/globais.h"

#include <QFrame>

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

namespace {
// Red sits in the lowest byte, green in the next, blue above: 128 + 65280 + 8388608 = 8454016,
// which is 0x80FF80.
constexpr long long VERDE_CLARO = 128 + 256 * 255 + 65536 * 128;  // (128, 255, 128)
// With no red term the sum is 65280 + 16711680 = 16776960, or 0xFFFF00; read in the usual RRGGBB
// order it would look like yellow.
constexpr long long CIANO = 255 * 256 + 255 * 65536;              // (0, 255, 255)
}  // namespace

SIS_FRMDIARIO::SIS_FRMDIARIO() : TelaProcesso(QStringLiteral("SIS_FRMDIARIO"))
{
    setWindowTitle(QStringLiteral("AGENDA DE COMPROMISSO"));
    // Form_Load passes the same pair, 12045 by 7455, to centralizar, so a change of size has to be
    // made in both places.
    setFixedSize(px(12045), px(7455));

    // Each row gives the address of the member to fill, the object name, left, top, width, height
    // and caption. Buttons are 1000 wide on a step of 1080, and the slot at 8760 between BtImp and
    // BTAJUDA is left free.
    tabela<Botao>(this, {{&BTANOTAR, "BTANOTAR", 120, 60, 1000, 1000, "ANOTAR"},
                         {&BtAlterar, "BtAlterar", 1200, 60, 1000, 1000, "ALTERAR"},
                         {&BTENVIAR, "BTENVIAR", 2280, 60, 1000, 1000, "SALVAR"},
                         {&BTCANCELAR, "BTCANCELAR", 3360, 60, 1000, 1000, "CANCELAR"},
                         {&BTARQUIVAR, "BTARQUIVAR", 4440, 60, 1000, 1000, "ARQUIVAR"},
                         {&BtExcluir, "BtExcluir", 5520, 60, 1000, 1000, "EXCLUIR"},
                         {&BTLER, "BTLER", 6600, 60, 1000, 1000, "VER"},
                         {&BtImp, "BtImp", 7680, 60, 1000, 1000, "Im&primir"},
                         {&BTAJUDA, "BTAJUDA", 9840, 60, 1000, 1000, "AJUDA"},
                         {&BTSAIR, "BTSAIR", 10920, 60, 1000, 1000, "&Sair"}});
    auto* regua = criar<QFrame>("Line1", 0, 1110, 12045, 30);
    regua->setFrameShape(QFrame::HLine);

    tabela<Moldura>(this, {{&FRAOPCAO, "FRAOPCAO", 120, 1200, 11655, 1335, "SELECIONE"}});
    // FRAOPCAO is the parent here, so the table that creates it has to run first; until then the
    // pointer is not usable.
    tabela<Rotulo>(FRAOPCAO,
                   {{&LBLSELECAO, "LBLSELECAO", 120, 240, 4695, 285}, {&LBLAJUDA, "LBLAJUDA", 4920, 240, 6615, 1005}});
    LBLSELECAO->setBackColor(VERDE_CLARO);
    LBLSELECAO->setFontBold(true);
    LBLSELECAO->setAlignment(Qt::AlignCenter);
    LBLAJUDA->setBackColor(CIANO);
    LBLAJUDA->setWordWrap(true);
    tabela<Combo>(FRAOPCAO, {{&CMBSEL, "CMBSEL", 120, 555, 4695, 315}, {&CMBOPCAO, "CMBOPCAO", 120, 930, 2295, 315}});
    CMBSEL->setEditable(false);
    CMBOPCAO->setEditable(false);
    // These labels carry state as text and are not meant to be seen. The last three are members of
    // this class, the others come from the base class.
    ocultos(FRAOPCAO, {{&LBLPROCESSO, "LBLPROCESSO"},
                       {&LBLPSE, "LBLPSE"},
                       {&LBLPRC, "LBLPRC"},
                       {&LBLCFS, "LBLCFS"},
                       {&LBLFORMULARIO, "LBLFORMULARIO"},
                       {&LBLVCOD_MS, "LBLVCOD_MS"},
                       {&LBLCODVDA, "LBLCODVDA"}});

    // Starts 105 below the selection frame, which ends at 1200 + 1335 = 2535, and ends at 2640 +
    // 4695 = 7335, leaving 120 to the form's lower edge.
    GRIDDADOS = criar<Grade>("GRIDDADOS", 120, 2640, 11655, 4695);
    // laid over the grid in the design and never shown: its pages hold nothing that is read
    TABGERAL = criar<Abas>("TABGERAL", 120, 2640, 11655, 4695);
    // The pages must exist before pagina(0) to pagina(2) are asked for below, and their order in
    // this list fixes those indexes.
    TABGERAL->criarAbas({"Agenda", "Cmpromisso", "Detalhe"});
    GRIDAGENDA = criar<Grade>("GRIDAGENDA", 60, 60, 11400, 4080, TABGERAL->pagina(0));
    criar<Moldura>("FRAANOTAR", 60, 60, 11400, 4080, TABGERAL->pagina(1))
        ->setTitle(QStringLiteral("ANOTAR COMPROMISSO "));
    criar<Moldura>("FRADETALHE", 60, 60, 11400, 4080, TABGERAL->pagina(2));
    TABGERAL->hide();

    using Tela = SIS_FRMDIARIO;
    // Runs after the buttons are created because the table takes the pointers' values at this
    // moment. The seven buttons not listed stay hidden in MOSTRAR_BOTOES.
    processo::ligar(
        this, &Eventos::Click,
        {{BTAJUDA, &Tela::BTAJUDA_Click}, {BTCANCELAR, &Tela::BTCANCELAR_Click}, {BTSAIR, &Tela::BTSAIR_Click}});
}

void SIS_FRMDIARIO::Form_Load()
{
    trap("S-0220-00000", "Form_Load", [this] {
        centralizar(12045, 7455);
        // Set before irPara, so the steps it starts already find this screen's name in the global.
        G_FORM_ATUAL = QStringLiteral("DIARIO");
        irPara("INICIAR");
    });
}

void SIS_FRMDIARIO::INICIAR_TELA()
{
    trap("S-0220-00002", "INICIAR_TELA", [this] { prepararTela(); });
}

void SIS_FRMDIARIO::IDENTIFICAR_FORMULARIO()
{
    trap("S-0220-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarPorFormulario(CFS_DIARIO.valor()); });
}

// Reads the action word only: the diary offers no list of its own.
void SIS_FRMDIARIO::CARREGAR_COMBO()
{
    trap("S-0220-00004", "CARREGAR_COMBO", [] {});
}

// Hides the whole row except help, then adds what the action allows; in an action other than
// "INICIAR" only BTAJUDA would remain.
void SIS_FRMDIARIO::MOSTRAR_BOTOES()
{
    trap("S-0220-00005", "MOSTRAR_BOTOES ", [this] {
        BTAJUDA->show();
        for (Botao* b : {BtAlterar, BTANOTAR, BTARQUIVAR, BTCANCELAR, BTENVIAR, BtExcluir, BtImp, BTLER, BTSAIR})
            b->hide();
        if (emAcao("INICIAR")) BTSAIR->show();
    });
}

void SIS_FRMDIARIO::MOSTRAR_OBJETOS()
{
    trap("S-0220-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();
        // The list type is spelled out because the members have different pointer types, from
        // which a plain braced list could not deduce a common one.
        for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, LBLAJUDA, GRIDDADOS, TABGERAL}) w->hide();
        if (emAcao("INICIAR")) {
            FRAOPCAO->show();
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGLA A TELA DE AJUDA"));
            LBLAJUDA->show();
            GRIDDADOS->show();
        }
    });
}

void SIS_FRMDIARIO::BTAJUDA_Click()
{
    // the diary has no help of its own: the user is told so
    plataforma::ui::avisarNaoDisponivel();
}

void SIS_FRMDIARIO::BTCANCELAR_Click()
{
    trap("S-0220-00101", "BTCancelar_Click", [this] { irPara("INICIAR"); });
}

void SIS_FRMDIARIO::BTSAIR_Click()
{
    trap("S-0220-00102", "BtSair_Click ", [this] { Unload(); });
}

}  // namespace desk
