/*
 * Builds the calculator's keypad and panels, passes the keys pressed to a Calculadora object and
 * copies its state back to the screen. A mouse click or a typed character ends in the same
 * button's Click; for arithmetic keys that calls teclar, which feeds maquina_ and then has
 * mostrarMaquina repaint. The labels and the tape list are only a picture of maquina_, so a change
 * goes to the machine first and the repaint follows. VOZ and SOM stay outside this path and keep
 * their on or off state as the button's colour.
 */
#include "SIS_FRMCALCULADORA.h"

#include "codigos.h"

#include "platform/cobertura.h"
#include "platform/cores.h"
#include "platform/fontes.h"
#include "platform/globais.h"
#include "processo/ligacoes.h"

#include <QFrame>
#include <QStyle>

#include <algorithm>

using namespace plataforma;
using namespace plataforma::ui;

namespace desk {

namespace {

// Windows colour order, with red in the low byte: rgb(0, 0, 255) is 255 * 65536 = 16711680, which
// is blue, and rgb(255, 128, 0) is 255 + 128 * 256 = 33023. The LL factors keep the sum in long
// long, the type colorir takes.
constexpr long long rgb(int r, int g, int b)
{
    return r + 256LL * g + 65536LL * b;
}

const char* const AVISO_NOVO_CALCULO = "PARA INICIAR UM NOVO CALCULO TECLE LIMPAR";
const char* const AVISO_EM_BREVE = "EM BREVE EM DESENVOLVIMENTO AGUARDE NAS PROXIMAS VERSOES !!!!!";
const char* const AVISO_EM_CONSTRUCAO = "EM CONSTRUCAO ,NA PROXIMA VERSAO";

QFont negrito(const char* familia, double pontos)
{
    return fontes::fonte(QString::fromLatin1(familia), pontos, true);
}

}  // namespace

// Each table row creates a control and stores its pointer in the member whose address it gets.
// Panels therefore come before the labels placed in them, and all controls before the fonts,
// colours and Click handlers that use them.
SIS_FRMCALCULADORA::SIS_FRMCALCULADORA() : TelaProcesso(QStringLiteral("SIS_FRMCALCULADORA"))
{
    setWindowTitle(QStringLiteral("CALCULADORA"));
    setFixedSize(px(12000), px(9000));

    tabela<Botao>(this, {{&BTCIENTIFICA, "BTCIENTIFICA", 120, 60, 1000, 1000, "Cientifica"},
                         {&BTFINANCEIRA, "BTFINANCEIRA", 1200, 60, 1000, 1000, "Financeira"},
                         {&BtImp, "BtImp", 8640, 60, 1000, 1000, "Im&primir"},
                         {&BTAJUDA, "BTAJUDA", 9720, 60, 1000, 1000, "A&JUDA"},
                         {&BTSAIR, "BTSAIR", 10800, 60, 1000, 1000, "Sair"}});
    criar<QFrame>("Line1", 0, 1110, 12000, 30)->setFrameShape(QFrame::HLine);

    // the entry and subtotal panels, and the result panel laid over both
    tabela<Moldura>(this, {{&FRA1, "FRA1", 120, 1200, 7935, 1455},
                           {&FRASUBTOTAL, "FRASUBTOTAL", 8160, 1200, 3615, 1455},
                           {&FRATOTAL, "FRATOTAL", 120, 1200, 11655, 1455, "TOTAL"}});
    // FRA1 is passed by value as the parent, so it must already be filled by the table above. The
    // label coordinates count from the panel's corner, not from the window's.
    tabela<Rotulo>(FRA1, {{&LBLT, "LBLT", 120, 240, 7695, 1095}});
    tabela<Rotulo>(FRASUBTOTAL, {{&LBLOPERACAO, "LBLOPERACAO", 120, 150, 3375, 255},
                                 {&LBLMSUB, "LBLMSUB", 120, 420, 3375, 255, "SUBTOTAL"},
                                 {&LBLSUBTOTAL, "LBLSUBTOTAL", 120, 690, 3375, 690}});
    tabela<Rotulo>(FRATOTAL,
                   {{&LBLT1, "LBLT1", 120, 240, 3600, 1140, "TOTAL"}, {&LBLTOTAL, "LBLTOTAL", 3840, 240, 7695, 1140}});
    for (Rotulo* r : {LBLT, LBLOPERACAO, LBLMSUB, LBLSUBTOTAL, LBLT1, LBLTOTAL}) {
        r->setFrameShape(QFrame::Box);
        r->setBackColor(rgb(255, 255, 255));
    }
    LBLT->setFont(negrito("Arial", 36));
    LBLT->setAlignment(Qt::AlignCenter);
    LBLOPERACAO->setFontBold(true);
    LBLOPERACAO->setForeColor(rgb(0, 0, 255));
    LBLOPERACAO->setAlignment(Qt::AlignCenter);
    LBLMSUB->setAlignment(Qt::AlignCenter);
    LBLSUBTOTAL->setFont(negrito("MS Sans Serif", 27));
    LBLSUBTOTAL->setForeColor(rgb(0, 0, 128));
    LBLSUBTOTAL->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LBLT1->setFont(negrito("MS Sans Serif", 48));
    LBLT1->setBackColor(rgb(192, 255, 255));
    LBLT1->setForeColor(rgb(0, 0, 255));
    LBLT1->setAlignment(Qt::AlignCenter);
    LBLTOTAL->setFont(negrito("MS Sans Serif", 48));
    LBLTOTAL->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // mostrarMaquina switches FRATOTAL and FRA1 but never touches FRASUBTOTAL, so this pairing is
    // what ties the subtotal panel to the result panel.
    esconderSob(FRASUBTOTAL, FRATOTAL);

    // the function column and the keypad
    filaDeBotoes(nullptr, {120, 2760, 1455, 855, 0, 960},
                 {{&BTVOZ, "BTVOZ", "VOZ"},
                  {&BTSOM, "BTSOM", "SOM"},
                  {&BTMUDAR, "BTMUDAR", "+/_"},
                  {&BTPORCENTAGEM, "BTPORCENTAGEM", "%"},
                  {&BTLIMPA, "BTLIMPA", "LIMPA"},
                  {&BTCE, "BTCE", "CE"}});
    // Grid origins of the keypad: column 3 holds the operations, row 0 is the top row. The tecla
    // helper takes the row before the column.
    const int colunas[] = {1920, 3600, 5280, 7080}, linhas[] = {2760, 4200, 5640, 7080};
    auto tecla = [&](Botao** membro, const QString& nome, const QString& legenda, int linha, int coluna) {
        *membro = criar<Botao>(nome, colunas[coluna], linhas[linha], 1455, 1335);
        (*membro)->setText(legenda);
        (*membro)->setFont(negrito("MS Sans Serif", 24));
    };
    // Digits run upwards as on a numeric pad. For 1 the row is 2 - 0 / 3 = 2 and the column 0; for
    // 5 they are 1 and 1; for 9 the row is 2 - 8 / 3 = 0 and the column 2. Zero does not fit the
    // formula and gets its own call.
    for (int d = 1; d <= 9; ++d)
        tecla(&BT[d], "BT" + QString::number(d), QString::number(d), 2 - (d - 1) / 3, (d - 1) % 3);
    tecla(&BT[0], QStringLiteral("BT0"), QStringLiteral("0"), 3, 0);
    tecla(&BTPONTO, QStringLiteral("BTPONTO"), QStringLiteral("."), 3, 1);
    tecla(&BTIGUAL, QStringLiteral("BTIGUAL"), QStringLiteral("="), 3, 2);
    tecla(&BTDIVIDIR, QStringLiteral("BTDIVIDIR"), QStringLiteral("/"), 0, 3);
    tecla(&BTMULTIPLICAR, QStringLiteral("BTMULTIPLICAR"), QStringLiteral("X"), 1, 3);
    tecla(&BTSUBTRAIR, QStringLiteral("BTSUBTRAIR"), QStringLiteral("---"), 2, 3);
    tecla(&BTSOMAR, QStringLiteral("BTSOMAR"), QStringLiteral("+"), 3, 3);
    BTPORCENTAGEM->setFont(negrito("MS Sans Serif", 24));
    BTLIMPA->setFont(negrito("MS Sans Serif", 13.5));
    for (Botao* b : BT) colorir(b, rgb(192, 255, 255));
    colorir(BTPONTO, rgb(192, 255, 255));
    colorir(BTDIVIDIR, rgb(255, 224, 192));
    colorir(BTMULTIPLICAR, rgb(255, 255, 128));
    colorir(BTSUBTRAIR, rgb(255, 0, 0));
    colorir(BTSOMAR, rgb(0, 255, 0));
    colorir(BTIGUAL, rgb(255, 128, 0));
    colorir(BTPORCENTAGEM, rgb(192, 192, 255));
    colorir(BTMUDAR, rgb(255, 192, 255));
    colorir(BTLIMPA, rgb(192, 255, 192));
    colorir(BTCE, rgb(224, 224, 224));
    // The two toggles start in the off colour because their handlers work out the next state from
    // the colour recorded here.
    colorir(BTVOZ, COR_TECLA_DESLIGADA);
    colorir(BTSOM, COR_TECLA_DESLIGADA);

    LSTBOX1 = criar<Lista>("LSTBOX1", 8640, 2760, 3135, 5610);
    // The font has to be in place before the ruler line is measured below, since horizontalAdvance
    // uses the list's current font.
    LSTBOX1->setFont(negrito("MS Sans Serif", 24));
    // The rule stays whole beside the scroll bar a long tape shows: the forms' font draws it wider
    // than the design's width holds there, so the tape widens, within the window, to hold it.
    const int margem = 2 * (LSTBOX1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, LSTBOX1) + 1);
    const int regua = LSTBOX1->fontMetrics().horizontalAdvance(Calculadora::REGUA) + margem +
                      LSTBOX1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, LSTBOX1) +
                      2 * LSTBOX1->frameWidth();
    // The lower bound is the design width, so the list never shrinks; the upper one stops 60 units
    // short of the window's right edge. By design the list ends at 8640 + 3135 = 11775, below
    // 11940, which keeps the bounds in the order std::clamp requires. Moving the list to the right
    // must preserve that.
    LSTBOX1->resize(std::clamp(regua, LSTBOX1->width(), px(12000 - 60) - LSTBOX1->x()), LSTBOX1->height());

    ocultos(this, {{&LBLPROCESSO, "LBLPROCESSO"},
                   {&LBLCFS, "LBLCFS"},
                   {&LBLSELECAO, "LBLSELECAO"},
                   {&LBLPRC, "LBLPRC"},
                   {&LBLPSE, "LBLPSE"}});

    // the digits: "BT0_Click " keeps its blank; 1 to 7 in digit order, 8 and 9 after the totals
    const char* const codigos[] = {"S-0097-00009", "S-0097-00010", "S-0097-00011", "S-0097-00012", "S-0097-00013",
                                   "S-0097-00014", "S-0097-00015", "S-0097-00016", "S-0097-00019", "S-0097-00020"};
    const char* const nomes[] = {"BT0_Click ", "BT1_Click", "BT2_Click", "BT3_Click", "BT4_Click",
                                 "BT5_Click",  "BT6_Click", "BT7_Click", "BT8_Click", "BT9_Click"};
    for (int d = 0; d <= 9; ++d) {
        // Adding d to D0 relies on the enumerators for the ten digits being consecutive and in
        // ascending order.
        const auto t = static_cast<TeclaCalculadora>(static_cast<int>(TeclaCalculadora::D0) + d);
        // The key, code and name are captured by value because the loop variables are gone when
        // the click comes. The copied pointers stay valid, as they point to string literals.
        BT[d]->Click = [this, t, c = codigos[d], n = nomes[d]] { teclar(c, n, t); };
    }
    // "+" reports under the name of the "---" key
    // no action in this version: said so, rather than nothing
    BTAJUDA->Click = [] { avisarNaoDisponivel(); };
    BtImp->Click = [] { avisarNaoDisponivel(); };
    BTSOMAR->Click = [this] { teclar("S-0097-00029", "BTSUBTRAIR_Click", TeclaCalculadora::Somar); };
    BTSUBTRAIR->Click = [this] { teclar("S-0097-00030", "BTSUBTRAIR_Click", TeclaCalculadora::Subtrair); };
    BTMULTIPLICAR->Click = [this] { teclar("S-0097-00026", "BTMULTIPLICAR_Click", TeclaCalculadora::Multiplicar); };
    BTDIVIDIR->Click = [this] { teclar("S-0097-00022", "BTDIVIDIR_Click", TeclaCalculadora::Dividir); };
    BTPORCENTAGEM->Click = [this] { teclar("S-0097-00027", "BTPORCENTAGEM_Click", TeclaCalculadora::Porcentagem); };
    BTIGUAL->Click = [this] { teclar("S-0097-00023", "BTIGUAL_Click", TeclaCalculadora::Igual); };
    BTPONTO->Click = [this] { teclar("S-0097-00004", "BTPONTO_Click", TeclaCalculadora::Ponto); };
    BTCE->Click = [this] { teclar("S-0097-00021", "BTCE_Click", TeclaCalculadora::Ce); };
    BTLIMPA->Click = [this] { teclar("S-0097-00024", "BTLIMPA_Click", TeclaCalculadora::Limpa); };
    using Tela = SIS_FRMCALCULADORA;
    // These buttons have handlers of their own because they do not feed the arithmetic: they show
    // a notice, switch a colour or close the form.
    processo::ligar(this, &Eventos::Click,
                    {{BTCIENTIFICA, &Tela::BTCIENTIFICA_Click},
                     {BTFINANCEIRA, &Tela::BTFINANCEIRA_Click},
                     {BTMUDAR, &Tela::BTMUDAR_Click},
                     {BTSOM, &Tela::BTSOM_Click},
                     {BTVOZ, &Tela::BTVOZ_Click},
                     {BTSAIR, &Tela::BTSAIR_Click}});
    // "A&JUDA" and "Im&primir" have no action
    keyPreview = true;
    // the subtotal and the total report a failure under their own codes
    maquina_.protecao = [this](const char* codigo, const char* nome, const std::function<void()>& corpo) {
        trap(codigo, nome, corpo);
    };
}

// Translates the character to a button and runs that button's Click, so typing gives the same
// error codes, notices and repaint as the mouse. A character without a button returns early with
// KeyAscii unchanged.
void SIS_FRMCALCULADORA::Form_KeyPress(int& KeyAscii)
{
    // a key typed on the keyboard presses the button it names
    Botao* botao = nullptr;
    // The character's distance from '0' is the index in BT: '7' - '0' gives BT[7].
    if (KeyAscii >= '0' && KeyAscii <= '9') botao = BT[KeyAscii - '0'];
    switch (KeyAscii) {
        case '.':
        // The comma counts as the decimal point too, so either separator can be typed.
        case ',':
            botao = BTPONTO;
            break;
        case '+':
            botao = BTSOMAR;
            break;
        case '-':
            botao = BTSUBTRAIR;
            break;
        case '*':
        case 'x':
        case 'X':
            botao = BTMULTIPLICAR;
            break;
        case '/':
            botao = BTDIVIDIR;
            break;
        case '%':
            botao = BTPORCENTAGEM;
            break;
        case '=':
        // 13 is the Enter character, and 27 below is Esc.
        case 13:
            botao = BTIGUAL;
            break;
        case 27:
            botao = BTLIMPA;
            break;
        default:
            break;
    }
    if (!botao) return;
    // KeyAscii is a reference, so the caller sees zero for a character that was used here. It is
    // set before Click, which may put up a message box.
    KeyAscii = 0;
    botao->Click();
}

void SIS_FRMCALCULADORA::Form_Load()
{
    trap("S-0097-00000", "Form_Load", [this] {
        posicionar(0, 0, 12000, 9000);
        G_FORM_ATUAL = QStringLiteral("CALCULADORA");
        irPara("INICIAR");
    });
}

// Clearing and identifying belong to the INICIAR action alone; under another action only the
// visible objects are refreshed and the calculation in progress is kept.
void SIS_FRMCALCULADORA::INICIAR_TELA()
{
    trap("S-0097-00002", "INICIAR_TELA", [this] {
        if (emAcao("INICIAR")) {
            LIMPAR_CAMPOS();
            IDENTIFICAR_FORMULARIO();
        }
        MOSTRAR_OBJETOS();
    });
}

void SIS_FRMCALCULADORA::IDENTIFICAR_FORMULARIO()
{
    trap("S-0097-00001", "IDENTIFICAR_FORMULARIO", [this] { identificarFormulario(CFS_CALCULADORA.valor()); });
}

void SIS_FRMCALCULADORA::LIMPAR_CAMPOS()
{
    trap("S-0097-00003", "LIMPAR_CAMPOS", [this] {
        // The machine is reset before the repaint; in the other order the old figures would stay
        // on the panels.
        maquina_.LIMPAR_CAMPOS();
        mostrarMaquina();
    });
}

void SIS_FRMCALCULADORA::MOSTRAR_BOTOES()
{
    trap("S-0097-00005", "MOSTRAR_BOTOES ", [this] {
        // Hides all three first, so an action not tested below leaves them hidden. BtImp is not
        // shown again here: mostrarMaquina does that once the machine sets its imprimir flag.
        for (Botao* b : {BTCIENTIFICA, BTFINANCEIRA, BtImp}) b->hide();
        if (emAcao("INICIAR")) {
            BTCIENTIFICA->show();
            BTFINANCEIRA->show();
        }
    });
}

void SIS_FRMCALCULADORA::MOSTRAR_OBJETOS()
{
    trap("S-0097-00006", "MOSTRAR_OBJETOS", [this] {
        // The buttons come before mostrarMaquina, because MOSTRAR_BOTOES hides BtImp and would
        // undo a print button the repaint had just shown.
        MOSTRAR_BOTOES();
        if (emAcao("INICIAR")) {
            maquina_.iniciar();
            mostrarMaquina();
        }
    });
}

// Common path of the arithmetic keys. A true result from the machine brings up the new calculation
// notice before the repaint. The division message waits until after it, so the panels already show
// the machine's new state behind the message box.
void SIS_FRMCALCULADORA::teclar(const char* codigo, const char* nome, TeclaCalculadora tecla)
{
    trap(codigo, nome, [this, tecla] {
        if (maquina_.teclar(tecla)) mensagem(QString::fromLatin1(AVISO_NOVO_CALCULO));
        mostrarMaquina();
        if (maquina_.divisaoPorZero) mensagem(QString::fromUtf8(AVISO_DIVISAO_POR_ZERO));
    });
}

// Copies the whole state rather than what changed, so it may be called at any time. The texts are
// set before the font sizes, which depend on the length of the text shown. It has to run after
// each key, as nothing else in the form updates the panels or the tape.
void SIS_FRMCALCULADORA::mostrarMaquina()
{
    const Calculadora& m = maquina_;
    // In the error state the word replaces the entry on screen only; m.entrada itself is not
    // changed.
    LBLT->setText(m.erro ? QStringLiteral("ERRO") : m.entrada);
    LBLSUBTOTAL->setText(m.subtotal);
    LBLTOTAL->setText(m.total);
    LBLOPERACAO->setText(m.operacao);
    // long numbers take a smaller size rather than run past their display
    LBLT->setFontSizePorLegenda({{15, 36}, {20, 27}}, 20);
    LBLSUBTOTAL->setFontSizePorLegenda({{10, 27}, {15, 18}}, 13);
    LBLTOTAL->setFontSizePorLegenda({{12, 48}, {17, 36}}, 27);
    FRA1->setTitle(m.legendaEntrada);
    // Both panels start at the same corner (120, 1200), so their visibility is kept opposite and
    // exactly one of them is switched on.
    FRATOTAL->setVisible(m.resultado);
    FRA1->setVisible(!m.resultado);
    // Only ever shows the button; a cleared flag does not hide it, MOSTRAR_BOTOES does.
    if (m.imprimir) BtImp->show();
    // the tape only grows line by line or is emptied whole
    if (m.fita.size() < LSTBOX1->ListCount()) LSTBOX1->Clear();
    // Appends just the lines the list lacks: with 5 shown and 7 on the tape, it adds indexes 5 and
    // 6. After a Clear the count is 0, and the same loop writes the tape from its start.
    for (qsizetype i = LSTBOX1->ListCount(); i < m.fita.size(); ++i) LSTBOX1->AddItem(m.fita[i]);
}

// The number is stored as a property beside the palette colour, so corTecla gets back exactly the
// value given here instead of converting from a QColor. Recolour keys through this method, or the
// two drift apart.
void SIS_FRMCALCULADORA::colorir(Botao* tecla, long long valor)
{
    tecla->setProperty("corTecla", valor);
    QPalette p = tecla->palette();
    p.setColor(QPalette::Button, cor(valor));
    tecla->setPalette(p);
    tecla->setAutoFillBackground(true);
}

long long SIS_FRMCALCULADORA::corTecla(const Botao* tecla) const
{
    // A button that never went through colorir has no such property, and the empty QVariant reads
    // as 0.
    return tecla->property("corTecla").toLongLong();
}

void SIS_FRMCALCULADORA::BTCIENTIFICA_Click()
{
    trap("S-0097-00002", "BTCIENTIFICA_Click", [] { mensagem(QString::fromLatin1(AVISO_EM_BREVE)); });
}

void SIS_FRMCALCULADORA::BTFINANCEIRA_Click()
{
    trap("S-0097-00003", "BTFINANCEIRA_Click", [] { mensagem(QString::fromLatin1(AVISO_EM_BREVE)); });
}

void SIS_FRMCALCULADORA::BTMUDAR_Click()
{
    trap("S-0097-00025", "BTMUDAR_Click", [] { mensagem(QString::fromLatin1(AVISO_EM_CONSTRUCAO)); });
}

void SIS_FRMCALCULADORA::BTSOM_Click()
{
    // The colour is the switch itself: the current value is read, exchanged for its counterpart
    // and stored again. No separate flag has to be kept in step.
    trap("S-0097-00007", "BTSOM_Click ", [this] { colorir(BTSOM, ALTERNAR_COR_TECLA(corTecla(BTSOM))); });
}

void SIS_FRMCALCULADORA::BTVOZ_Click()
{
    trap("S-0097-00008", "BTVOZ_Click", [this] { colorir(BTVOZ, ALTERNAR_COR_TECLA(corTecla(BTVOZ))); });
}

void SIS_FRMCALCULADORA::BTSAIR_Click()
{
    trap("S-0097-00102", "BTSAIR_Click", [this] { Unload(); });
}

}  // namespace desk
