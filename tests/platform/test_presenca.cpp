// The user's presence: the input watch the idle exit counts from, the screens holding typed,
// unsaved text, and the warning with its countdown before the program leaves.

#include "support/suporte.h"

#include "platform/controles.h"
#include "platform/presenca.h"
#include "platform/sistema.h"
#include "support/tela_virtual.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QThread>
#include <QWindow>

#include <functional>
#include <optional>

using namespace plataforma;
using namespace plataforma::ui;

namespace {

class TelaEscrita : public Form {
public:
    TelaEscrita() : Form("SIS_FRMESCRITA")
    {
        TXTASSUNTO = criar<CaixaTexto>("TXTASSUNTO");
        TXTTEXTO = criar<CaixaTextoMultilinha>("TXTTEXTO");
        MSKDATA = criar<MascaraEdicao>("MSKDATA");
        MSKDATA->setMaskValue("##/##/####");
        CMBPARA = criar<Combo>("CMBPARA");
        CMBPARA->AddItem("JOAO");
        CMBPARA->AddItem("MARIA");
        LBLNR = criar<Rotulo>("LBLNR");
    }
    CaixaTexto* TXTASSUNTO;
    CaixaTextoMultilinha* TXTTEXTO;
    MascaraEdicao* MSKDATA;
    Combo* CMBPARA;
    Rotulo* LBLNR;
};

class Presenca : public suporte::Teste {
protected:
    void TearDown() override
    {
        registrarEntrada();  // a warning a failed test left open goes
        suporte::Teste::TearDown();
    }
};

// Typed, unsaved: what the user typed or pasted into a box and code has not set since. Code that
// loads, saves or empties the box ends it; an empty box (an empty mask) holds nothing to lose;
// an entry chosen from a combo's list is no typing.
TEST_F(Presenca, ABoxHoldsTypedInputUntilCodeSetsItsText)
{
    struct Caso {
        const char* nome;
        std::function<void(TelaEscrita&)> acao;
        bool pendente;
    };
    const Caso casos[] = {
        {"nothing done", [](TelaEscrita&) {}, false},
        {"text set by code", [](TelaEscrita& t) { t.TXTASSUNTO->setTextValue("CARREGADO"); }, false},
        {"a subject typed", [](TelaEscrita& t) { suporte::digitar(t, "TXTASSUNTO", "PECAS"); }, true},
        {"a subject pasted", [](TelaEscrita& t) { suporte::colar(t, "TXTASSUNTO", "PECAS"); }, true},
        {"typed, then saved (the screen empties it)",
         [](TelaEscrita& t) {
             suporte::digitar(t, "TXTASSUNTO", "PECAS");
             t.TXTASSUNTO->setTextValue(QString());
         },
         false},
        {"typed, then shown again as stored",
         [](TelaEscrita& t) {
             suporte::digitar(t, "TXTASSUNTO", "pecas");
             t.TXTASSUNTO->setTextValue("PECAS");
         },
         false},
        {"typed and erased again",
         [](TelaEscrita& t) {
             suporte::digitar(t, "TXTASSUNTO", "P");
             suporte::teclar(t, "TXTASSUNTO", 8);
         },
         false},
        {"a mail's text typed", [](TelaEscrita& t) { suporte::digitar(t, "TXTTEXTO", "BOM DIA"); }, true},
        {"a mail's text loaded", [](TelaEscrita& t) { t.TXTTEXTO->setTextValue("LIDO DO BANCO"); }, false},
        {"a mail's text typed, then loaded",
         [](TelaEscrita& t) {
             suporte::digitar(t, "TXTTEXTO", "BOM DIA");
             t.TXTTEXTO->setTextValue("OUTRO");
         },
         false},
        {"a date typed in part", [](TelaEscrita& t) { suporte::digitar(t, "MSKDATA", "25"); }, true},
        {"a date set by code", [](TelaEscrita& t) { t.MSKDATA->setTextValue("25/12/2026"); }, false},
        {"a name typed into the combo", [](TelaEscrita& t) { suporte::digitar(t, "CMBPARA", "JO"); }, true},
        {"an entry chosen", [](TelaEscrita& t) { suporte::escolher(t, "CMBPARA", 1); }, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TelaEscrita& t = tela<TelaEscrita>();
        c.acao(t);
        EXPECT_EQ(t.digitacaoPendente(), c.pendente);
        EXPECT_EQ(telasComDigitacao(), c.pendente ? QStringList{"SIS_FRMESCRITA"} : QStringList{});
        Registro::descarregarTudo();
    }
    // a screen unloaded holds nothing any more
    suporte::digitar(tela<TelaEscrita>(), "TXTTEXTO", "RASCUNHO");
    tela<TelaEscrita>().Unload();
    EXPECT_TRUE(telasComDigitacao().isEmpty());
}

// The idle time counts from the user's latest key, button, wheel or move of the mouse in any
// window; a move Qt makes up (not the user's) does not count.
TEST_F(Presenca, TheIdleTimeCountsFromTheUsersLatestInputInAnyWindow)
{
    vigiarEntradas();
    TelaEscrita& t = tela<TelaEscrita>();
    QWidget outra;  // a window that is no screen of the registry (a message box, a dialog of Qt's)
    registrarEntrada();
    struct Caso {
        const char* nome;
        std::function<void()> entrada;
        bool conta;
    };
    const Caso casos[] = {
        {"a key in a screen's box",
         [&] {
             QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
             QCoreApplication::sendEvent(t.TXTASSUNTO, &tecla);
         },
         true},
        {"a click in another window",
         [&] {
             QMouseEvent clique(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                                Qt::NoModifier);
             QCoreApplication::sendEvent(&outra, &clique);
         },
         true},
        {"a move made up by Qt",
         [&] {
             QMouseEvent movimento(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton,
                                   Qt::NoModifier);
             QCoreApplication::sendEvent(&outra, &movimento);
         },
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        registrarEntrada();
        sistema::avancarRelogio(240);
        ASSERT_EQ(segundosSemEntrada(), 240);
        c.entrada();
        EXPECT_EQ(segundosSemEntrada(), c.conta ? 0 : 240);
    }
}

// The events the program is given within about a second (the window server and the program take
// their turns), or until `basta` holds.
void esperarEventos(const std::function<bool()>& basta = [] { return false; })
{
    for (QDeadlineTimer prazo(1000); !prazo.hasExpired() && !basta(); QThread::msleep(20))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// A screen of the test standing at the top left corner, shown on the display and drawn there.
class TelaParada : public Form {
public:
    explicit TelaParada(const char* nome) : Form(QString::fromLatin1(nome)) { setGeometry(0, 0, 300, 200); }
    void mostrar()
    {
        Show(false);
        esperarEventos([this] { return windowHandle() && windowHandle()->isExposed(); });
    }
};

// On a real window server: the pointer moved by the server, as the user's mouse moves it, counts
// as the user's input, in a screen and over a window that is no screen; a screen that appears
// under the pointer (the moves and crossings Qt makes of it) does not.
TEST_F(Presenca, APointerMovedOnTheWindowServerCountsAndAWindowAppearingUnderItDoesNot)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        TelaVirtual tela;
        if (tela.nome().empty()) GTEST_SKIP() << "no virtual display (Xvfb) on this machine";
        EXPECT_EQ(rodarNaTela(tela.nome(), "Presenca.APointerMovedOnTheWindowServerCountsAndAWindowAppearingUnderItDoesNot")
                      .estado,
                  0);
        return;
    }
    definirAnfitriao(nullptr);  // the real screen host
    vigiarEntradas();
    TelaParada pedido("COMPRA_FRMPEDIDO");
    pedido.mostrar();
    ASSERT_TRUE(pedido.windowHandle() && pedido.windowHandle()->isExposed()) << "the screen never showed";
    QWidget outra;  // a window that is no screen of the registry, beside the screen
    outra.setGeometry(340, 0, 200, 200);
    outra.show();
    esperarEventos([&] { return outra.windowHandle() && outra.windowHandle()->isExposed(); });
    ASSERT_TRUE(moverPonteiroNoServidor(150, 100)) << "no test extension on the window server";
    esperarEventos();

    // nothing the user does: the count goes on, whatever the program is given meanwhile
    registrarEntrada();
    sistema::avancarRelogio(240);
    esperarEventos();
    ASSERT_EQ(segundosSemEntrada(), 240);

    struct Caso {
        const char* nome;
        std::function<void()> acao;
        bool conta;
    };
    std::optional<TelaParada> status;
    const Caso casos[] = {
        {"the pointer moved within the screen", [] { ASSERT_TRUE(moverPonteiroNoServidor(160, 110)); }, true},
        {"the pointer moved over the other window", [] { ASSERT_TRUE(moverPonteiroNoServidor(420, 80)); }, true},
        {"the pointer moved back onto the screen", [] { ASSERT_TRUE(moverPonteiroNoServidor(150, 100)); }, true},
        {"a screen appearing under the still pointer",
         [&] {
             status.emplace("COMPRA_FRMSTATUS");
             status->mostrar();
         },
         false},
        {"that screen gone from under the pointer", [&] { status->Hide(); }, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        registrarEntrada();
        sistema::avancarRelogio(240);
        c.acao();
        esperarEventos([&] { return c.conta && segundosSemEntrada() == 0; });
        EXPECT_EQ(segundosSemEntrada(), c.conta ? 0 : 240);
    }
}

// The warning counts down on the program's clock and then runs what leaves; any input before the
// end closes it and nothing runs.
TEST_F(Presenca, TheWarningCountsDownAndAnyInputCancelsIt)
{
    vigiarEntradas();
    int saidas = 0;
    avisarSaida(60, [&] { ++saidas; });
    ASSERT_TRUE(avisoSaidaAberto());
    QWidget* aviso = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "AVISO_SAIDA" && w->isVisible()) aviso = w;
    ASSERT_NE(aviso, nullptr);
    EXPECT_EQ(aviso->findChild<QLabel*>("LBLAVISO")->text(), textoAvisoSaida(60));
    sistema::avancarRelogio(45);
    tickAvisoSaida();
    EXPECT_EQ(aviso->findChild<QLabel*>("LBLAVISO")->text(), textoAvisoSaida(15));
    avisarSaida(60, [&] { saidas += 100; });  // one warning at a time
    sistema::avancarRelogio(15);
    tickAvisoSaida();
    EXPECT_FALSE(avisoSaidaAberto());
    EXPECT_EQ(saidas, 1);

    avisarSaida(60, [&] { ++saidas; });
    sistema::avancarRelogio(30);
    tickAvisoSaida();
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    QCoreApplication::sendEvent(QApplication::topLevelWidgets().first(), &tecla);
    EXPECT_FALSE(avisoSaidaAberto());
    sistema::avancarRelogio(60);
    tickAvisoSaida();
    EXPECT_EQ(saidas, 1);
}

// The warning closed by its close box (the window manager's close, or its window destroyed by
// another program): the user is back, as with any input. Closed and left counting, its timer ran
// on out of sight and the program ended a minute later, with the user at the keyboard.
TEST_F(Presenca, TheWarningClosedByItsCloseBoxCancelsTheExit)
{
    int saidas = 0;
    avisarSaida(60, [&] { ++saidas; });
    QPointer<QWidget> aviso;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "AVISO_SAIDA" && w->isVisible()) aviso = w;
    ASSERT_TRUE(aviso);
    auto* relogio = aviso->findChild<Temporizador*>();
    ASSERT_TRUE(relogio && relogio->enabled());
    aviso->close();  // as the window server's close reaches a window
    EXPECT_FALSE(avisoSaidaAberto());
    // the minute the warning counted goes by: no exit
    sistema::avancarRelogio(60);
    if (aviso) {
        EXPECT_FALSE(relogio->enabled()) << "the closed warning still counts down";
        relogio->tick();
    }
    EXPECT_EQ(saidas, 0);
}

}  // namespace
