// Screens on a real window server: a workstation's X display without a window manager, as the
// demo runs (a virtual one, Xvfb, of this test's own), where nothing raises or paints a window
// but the program itself.

#include "support/suporte.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QPixmap>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <memory>

#include "platform/aparencia.h"
#include "platform/controles.h"
#include "platform/pilha_janelas.h"
#include "platform/mensagem.h"
#include "platform/progresso.h"
#include "platform/sistema.h"
#include "support/abridor_falso.h"
#include "support/tela_virtual.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace {

// The screens' size a run was given (TALVEXO_TESTE_TAMANHO), or the one given here.
QSize tamanhoDasTelas(QSize proprio)
{
    const QStringList partes = qEnvironmentVariable("TALVEXO_TESTE_TAMANHO").split(QLatin1Char('x'));
    if (partes.size() != 2) return proprio;
    return {partes[0].toInt(), partes[1].toInt()};
}

class TelaColorida : public Form {
public:
    TelaColorida(const char* nome, Qt::GlobalColor cor) : Form(QString::fromLatin1(nome))
    {
        QPalette p = palette();
        p.setColor(QPalette::Window, cor);
        setPalette(p);
        setAutoFillBackground(true);
        setGeometry(0, 0, 300, 200);
    }
};

// The colour the display shows at a point, once it is that colour (the window server and the
// program take their turns), or the last one seen when it never comes.
QRgb corNaTela(QRgb esperada)
{
    QRgb vista = 0;
    for (QDeadlineTimer prazo(10000); !prazo.hasExpired(); QThread::msleep(20)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        vista = QGuiApplication::primaryScreen()->grabWindow(0, 150, 100, 1, 1).toImage().pixel(0, 0) & 0xFFFFFF;
        if (vista == (esperada & 0xFFFFFF)) break;
    }
    return vista;
}

// How much of what a window draws the display shows where the window stands: the share of its
// pixels on the screen that the display has as the window itself draws them (a window never
// drawn, or drawn under another, shows something else: the black of an empty screen, or the
// window over it). A window larger than the screen is compared where the screen holds it. Waits
// up to ten seconds for the display to catch up.
double desenhadaNaTela(QWidget& janela)
{
    double parte = 0;
    for (QDeadlineTimer prazo(10000); !prazo.hasExpired(); QThread::msleep(20)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QScreen* tela = QGuiApplication::primaryScreen();
        const QRect area = QRect(janela.mapToGlobal(QPoint(0, 0)), janela.size()) & tela->geometry();
        if (area.isEmpty()) continue;
        const QImage propria = janela.grab(QRect(janela.mapFromGlobal(area.topLeft()), area.size()))
                                   .toImage()
                                   .convertToFormat(QImage::Format_RGB32);
        const QImage vista = tela->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        if (vista.size() != propria.size() || propria.isNull()) continue;
        long long iguais = 0;
        for (int y = 0; y < propria.height(); ++y)
            for (int x = 0; x < propria.width(); ++x)
                if ((propria.pixel(x, y) & 0xFFFFFF) == (vista.pixel(x, y) & 0xFFFFFF)) ++iguais;
        parte = double(iguais) / (double(propria.width()) * propria.height());
        if (parte > 0.98) break;
    }
    return parte;
}

// A screen with a list of choices, standing at the top left corner as screens do.
class TelaComLista : public Form {
public:
    TelaComLista(const char* nome, QSize tamanho) : Form(QString::fromLatin1(nome))
    {
        setGeometry(QRect(QPoint(0, 0), tamanho));
        lista = new Combo(this, false);
        lista->setGeometry(10, 10, 280, 24);
        for (const char* item : {"SCPRA - MANUTENÇÃO DO PEDIDO", "SCPRA - POSIÇÃO DO SUPERVISOR", "STATUS"})
            lista->AddItem(QString::fromUtf8(item));
    }
    Combo* lista = nullptr;
};

using Janelas = suporte::Teste;

// Runs the test case `caso` again in a program of its own on each display named (an X server of
// that size and depth), with no window manager and under openbox: the case is the window
// server's, so it runs where one is.
void emCadaTelaComESemGerenciador(const char* caso, std::initializer_list<const char*> telas)
{
    for (const char* cores : telas)
        for (const bool comGerenciador : {false, true}) {
            SCOPED_TRACE(std::string(cores) + (comGerenciador ? " under openbox" : " with no window manager"));
            TelaVirtual tela(cores);
            if (tela.nome().empty()) GTEST_SKIP() << "no virtual display (Xvfb) on this machine";
            std::unique_ptr<GerenciadorJanelas> gerenciador;
            if (comGerenciador) {
                gerenciador = std::make_unique<GerenciadorJanelas>(tela.nome());
                ASSERT_TRUE(gerenciador->ativo()) << "openbox did not start on the display";
            }
            EXPECT_EQ(rodarNaTela(tela.nome(), caso).estado, 0);
        }
}

// A screen shown again (it stays loaded, and keeps its window) stands over the windows opened
// since, drawn: it was mapped back under them, out of sight and black to a capture of its window,
// until the window over it moved.
TEST_F(Janelas, AScreenShownAgainStandsOverTheWindowsOpenedSince)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        TelaVirtual tela;
        if (tela.nome().empty()) GTEST_SKIP() << "no virtual display (Xvfb) on this machine";
        EXPECT_EQ(rodarNaTela(tela.nome(), "Janelas.AScreenShownAgainStandsOverTheWindowsOpenedSince").estado, 0);
        return;
    }
    definirAnfitriao(nullptr);  // the real screen host
    TelaColorida estoque("ESTOQUE_FRMTESTE", Qt::red);
    TelaColorida solicitacao("COMPRA_FRMTESTE", Qt::blue);
    estoque.Show(false);
    ASSERT_EQ(corNaTela(qRgb(255, 0, 0)), qRgb(255, 0, 0) & 0xFFFFFF);
    estoque.Hide();
    solicitacao.Show(false);  // opened after it, over it
    ASSERT_EQ(corNaTela(qRgb(0, 0, 255)), qRgb(0, 0, 255) & 0xFFFFFF);
    estoque.Show(false);
    EXPECT_EQ(corNaTela(qRgb(255, 0, 0)), qRgb(255, 0, 0) & 0xFFFFFF) << "the screen shown again is under the other";
}

// Over a screen that opens others (a screen at the top left corner, a second one opened modal
// over it at the same corner), what the user meets is drawn on the display as it draws itself:
// the second screen, its list of choices dropped down, a message box over it, and a box over
// the first screen once the second is gone. On the displays a workstation or a tester starts:
// millions, thousands and 32 thousand colours, and screens larger than the display (a
// purchase-request window of 800 by 756 on 640 by 480).
TEST_F(Janelas, BoxesAndListsOverAScreenThatOpensOthersAreDrawn)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        struct Caso {
            const char* tela;
            const char* telas;  // the screens' size; empty: within the display
        };
        const Caso casos[] = {{"640x480x24", ""}, {"640x480x16", ""}, {"1024x768x15", ""}, {"640x480x24", "800x756"}};
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.tela) + " " + c.telas);
            TelaVirtual tela(c.tela);
            if (tela.nome().empty()) GTEST_SKIP() << "no virtual display (Xvfb) on this machine";
            EXPECT_EQ(
                rodarNaTela(tela.nome(), "Janelas.BoxesAndListsOverAScreenThatOpensOthersAreDrawn", c.telas).estado, 0);
        }
        return;
    }
    definirAnfitriao(nullptr);          // the real screen host
    definirProvedorMensagens(nullptr);  // the real message boxes
    TelaComLista pedido("COMPRA_FRMPEDIDO", tamanhoDasTelas({620, 460}));
    TelaComLista status("COMPRA_FRMSTATUS", tamanhoDasTelas({600, 440}));
    pedido.Show(false);
    EXPECT_GT(desenhadaNaTela(pedido), 0.98) << "the first screen";

    // what the box shows, read where it stands, then answered
    auto caixaVista = [](const char* qual) {
        QTimer::singleShot(0, [qual] {
            auto* caixa = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(caixa && caixa->inherits("QMessageBox")) << qual;
            EXPECT_GT(desenhadaNaTela(*caixa), 0.98) << qual;
            caixa->accept();
        });
    };
    QTimer::singleShot(0, [&] {
        EXPECT_GT(desenhadaNaTela(status), 0.98) << "the screen opened over the first";
        status.lista->showPopup();
        QWidget* lista = status.lista->view()->window();
        EXPECT_GT(desenhadaNaTela(*lista), 0.98) << "the list dropped down";
        status.lista->hidePopup();
        caixaVista("a box over the second screen");
        mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"));
        status.Hide();
    });
    status.Show(true);
    caixaVista("a box over the first screen, the second one gone");
    mensagem(QStringLiteral("DOCUMENTO REIMPRESSO COM SUCESSO!!!"), OK_SOMENTE | INFORMACAO);
    pedido.Hide();
}

// The mean brightness of a region of an image (0 black, 255 white).
double brilho(const QImage& imagem, const QRect& regiao)
{
    double soma = 0;
    long long n = 0;
    for (int y = regiao.top(); y <= regiao.bottom(); ++y)
        for (int x = regiao.left(); x <= regiao.right(); ++x) {
            soma += qGray(imagem.pixel(x, y));
            ++n;
        }
    return n ? soma / double(n) : -1;
}

// Where a list's scroll bar shows its handle, read through the window server as the user's eyes
// read it: the brightness of the handle's place on the bar against the rest of the groove.
struct AlcaLida {
    double alca = -1, resto = -1;
};
AlcaLida alcaNoServidor(QComboBox& lista)
{
    QWidget* janela = lista.view()->window();
    EXPECT_GT(desenhadaNoServidor(*janela, PRAZO_DESENHO), 0.97) << "the list was not drawn";
    const QImage vista = lidaPeloServidor(janela->winId());
    QScrollBar* barra = lista.view()->verticalScrollBar();
    if (vista.isNull() || !barra->isVisible()) return {};
    QStyleOptionSlider opcao;
    opcao.initFrom(barra);
    opcao.subControls = QStyle::SC_All;
    opcao.orientation = barra->orientation();
    opcao.minimum = barra->minimum();
    opcao.maximum = barra->maximum();
    opcao.sliderPosition = barra->sliderPosition();
    opcao.sliderValue = barra->value();
    opcao.singleStep = barra->singleStep();
    opcao.pageStep = barra->pageStep();
    opcao.upsideDown = barra->invertedAppearance();
    if (barra->orientation() == Qt::Horizontal) opcao.state |= QStyle::State_Horizontal;
    const auto naJanela = [&](QRect r) { return QRect(barra->mapTo(janela, r.topLeft()), r.size()); };
    const QRect sulco =
        naJanela(barra->style()->subControlRect(QStyle::CC_ScrollBar, &opcao, QStyle::SC_ScrollBarGroove, barra));
    const QRect alca =
        naJanela(barra->style()->subControlRect(QStyle::CC_ScrollBar, &opcao, QStyle::SC_ScrollBarSlider, barra));
    // the middle of the bar, its borders aside: the handle's place, and the groove above and below it
    const int x0 = sulco.left() + sulco.width() / 3, x1 = sulco.right() - sulco.width() / 3;
    const QRect dentro(QPoint(x0, alca.top() + 3), QPoint(x1, alca.bottom() - 3));
    const QRect acima(QPoint(x0, sulco.top() + 1), QPoint(x1, alca.top() - 2));
    const QRect abaixo(QPoint(x0, alca.bottom() + 2), QPoint(x1, sulco.bottom() - 1));
    const QRect resto = acima.height() > abaixo.height() ? acima : abaixo;
    return {brilho(vista, dentro), brilho(vista, resto)};
}

// A dropped list a few entries longer than it shows (the supervisor desk's queues): its scroll
// bar shows the handle where the entries shown stand, at the top with the first ones and at the
// bottom with the last, and not the rest of the groove standing out as a handle at the other
// end. On displays of millions and thousands of colours, with no window manager and under one.
TEST_F(Janelas, ADroppedListsScrollBarShowsItsHandleWhereTheEntriesShownStand)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        emCadaTelaComESemGerenciador("Janelas.ADroppedListsScrollBarShowsItsHandleWhereTheEntriesShownStand",
                                     {"640x480x24", "640x480x16"});
        return;
    }
    definirAnfitriao(nullptr);  // the real screen host
    Form mesa(QStringLiteral("KORVANTE_FRMTESTE"));
    mesa.setGeometry(0, 0, 600, 400);
    auto* filas = new Combo(&mesa);
    filas->setGeometry(10, 10, 360, 20);
    for (const char* fila :
         {"STEC CTRLEPF ORCA REPROVADO", "STEC CTRLEPF POSICAO 5", "STEC CTRLEPF POSICAO 9",
          "STEC CTRLEPF SEM CONSERTO", "STEC CTRLEPF TESTES REPROVADO", "STEC GARANTIA", "STEC GARANTIA CONTRATO",
          "STEC LIBERAR LAUDO", "STEC ORÇAMENTO TECNICO", "STEC RMA", "STEC SUPORTE TECNICO", "STEC TERCERIZAR"})
        filas->AddItem(QString::fromUtf8(fila));
    mesa.Show(false);
    ASSERT_GT(desenhadaNoServidor(mesa, PRAZO_DESENHO), 0.97);
    filas->showPopup();
    QScrollBar* barra = filas->view()->verticalScrollBar();
    ASSERT_TRUE(suporte::esperarAte([&] { return barra->isVisible(); })) << "the list shows all its entries";
    ASSERT_GT(barra->maximum(), 0);
    for (const bool fim : {false, true}) {
        SCOPED_TRACE(fim ? "the last entries shown" : "the first entries shown");
        barra->setValue(fim ? barra->maximum() : barra->minimum());
        const AlcaLida lida = alcaNoServidor(*filas);
        ASSERT_GE(lida.alca, 0) << "the list's bar was not read";
        ASSERT_GE(lida.resto, 0);
        EXPECT_LT(lida.alca + 24, lida.resto)
            << "the handle (brightness " << lida.alca << ") does not stand out of the groove beside it (" << lida.resto
            << "): the groove reads as the handle, at the other end";
    }
    filas->hidePopup();
    mesa.Hide();
}

// A display of 256 colours (a virtual display's "-screen 0 640x480x8") gets nothing drawn: every
// window of the program, the login's first, would stay black while it took the keyboard. The
// program says so and does not start on it; the same run on thousands of colours draws.
TEST_F(Janelas, OnADisplayItCannotDrawOnTheProgramSaysSoAndDoesNotStart)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) GTEST_SKIP() << "run from the test's own displays";
    {
        TelaVirtual tela("640x480x8");
        if (tela.nome().empty()) GTEST_SKIP() << "no virtual display (Xvfb) on this machine";
        const Rodada r = rodarNaTela(tela.nome(), "Janelas.BoxesAndListsOverAScreenThatOpensOthersAreDrawn");
        EXPECT_EQ(r.estado, SAIDA_TELA_SEM_DESENHO);
        EXPECT_NE(r.erros.find("this display has 8 bits of colour"), std::string::npos) << r.erros;
    }
    TelaVirtual tela("640x480x16");
    const Rodada r = rodarNaTela(tela.nome(), "Janelas.AScreenShownAgainStandsOverTheWindowsOpenedSince");
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.erros.find("bits of colour"), std::string::npos) << r.erros;
}

}  // namespace

namespace {

// The bar of long work (an export, a printout) on a display without a window manager, as the
// window server itself has it: mapped once the work has lasted a moment, with its count and
// Cancelar, holding the keyboard so that Esc there stops the work; the box that follows the work
// mapped with the keyboard, so that Enter answers it.
TEST_F(Janelas, TheBarOfLongWorkAndTheBoxAfterItAreMappedWithTheKeyboard)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        TelaVirtual tela("1024x768x24");
        if (tela.nome().empty()) GTEST_SKIP() << "no virtual display (Xvfb) on this machine";
        EXPECT_EQ(rodarNaTela(tela.nome(), "Janelas.TheBarOfLongWorkAndTheBoxAfterItAreMappedWithTheKeyboard").estado,
                  0);
        return;
    }
    definirAnfitriao(nullptr);             // the real screen host
    definirProvedorMensagens(nullptr);     // the real message boxes
    progresso::definirMostrador(nullptr);  // the real bar
    TelaColorida relatorios("DEREC_FRMRELATORIOS", Qt::white);
    relatorios.Show(false);
    ASSERT_GT(desenhadaNaTela(relatorios), 0.98);

    QElapsedTimer relogio;
    relogio.start();
    qint64 mapeada = -1, esc = -1, parada = -1;
    bool comTeclado = false, comBotao = false;
    int contagem = -1;
    try {
        progresso::Trabalho trabalho(QStringLiteral("GRAVANDO A PLANILHA"), 1000);
        for (long long feitos = 0; relogio.elapsed() < 15000; ++feitos) {
            trabalho.avancar(std::min(999LL, feitos / 20));
            QThread::usleep(200);
            if (esc >= 0) continue;
            QWidget* barra = QApplication::activeModalWidget();
            if (!barra || barra->objectName() != QLatin1String("FRAPROGRESSO") || !vistaNoServidor(barra->winId()))
                continue;
            if (mapeada < 0) mapeada = relogio.elapsed();
            // the keyboard comes to it as the window server maps it
            if (focoNoServidor() != barra->winId() && relogio.elapsed() - mapeada < 2000) continue;
            comTeclado = focoNoServidor() == barra->winId();
            contagem = barra->property("value").toInt();
            const auto* botao = barra->findChild<QPushButton*>();
            comBotao = botao && botao->isVisible() && botao->text() == QLatin1String("Cancelar");
            ASSERT_TRUE(teclarNoServidor("Escape"));
            esc = relogio.elapsed();
        }
    } catch (const progresso::Cancelado&) {
        parada = relogio.elapsed();
    }
    ASSERT_GE(mapeada, 0) << "the bar never stood mapped on the window server";
    EXPECT_LT(mapeada, 1500) << "the bar comes up once the work has lasted 300 ms";
    EXPECT_TRUE(comTeclado) << "the bar does not hold the keyboard";
    EXPECT_GT(contagem, 0) << "the bar shows no count";
    EXPECT_TRUE(comBotao);
    ASSERT_GE(parada, 0) << "Esc did not stop the work";
    EXPECT_LT(parada - esc, 1000);

    // the box after it
    bool caixaMapeada = false, caixaComTeclado = false, respondida = false;
    QTimer::singleShot(0, [&] {
        QWidget* caixa = QApplication::activeModalWidget();
        if (caixa && !caixa->inherits("QMessageBox")) caixa = nullptr;
        for (QDeadlineTimer prazo(5000); caixa && !prazo.hasExpired(); QThread::msleep(10)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            caixaMapeada = vistaNoServidor(caixa->winId());
            caixaComTeclado = focoNoServidor() == caixa->winId();
            if (caixaMapeada && caixaComTeclado) break;
        }
        if (!caixa) return;
        QPointer<QWidget> aberta(caixa);
        if (caixaMapeada && caixaComTeclado && teclarNoServidor("Return"))
            for (QDeadlineTimer prazo(5000); aberta && aberta->isVisible() && !prazo.hasExpired(); QThread::msleep(10))
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        respondida = !aberta || !aberta->isVisible();
        if (aberta && aberta->isVisible()) QMetaObject::invokeMethod(aberta, "accept");
    });
    mensagem(QStringLiteral("NÃO FOI POSSÍVEL EXPORTAR A GRADE PARA A PLANILHA"), EXCLAMACAO,
             QStringLiteral("ATENÇÃO"));
    EXPECT_TRUE(caixaMapeada) << "the box never stood mapped on the window server";
    EXPECT_TRUE(caixaComTeclado) << "the box does not hold the keyboard";
    EXPECT_TRUE(respondida) << "Enter did not answer the box";
    relatorios.Hide();
}

// A document handed to the user comes up in another program's window some moments after the
// opener starts, over whatever the program shows then: the box the user meets meanwhile (the next
// action's, or the reprint's "ETIQUETAS REIMPRESSO COM SUCESSO") stays over it and whole, with no
// window manager (where the later window stood over the box, and the program waited for an OK no
// one saw) and under openbox (which gives the viewer the front).
TEST_F(Janelas, ABoxShownAsADocumentsViewerComesUpStaysOverIt)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        emCadaTelaComESemGerenciador("Janelas.ABoxShownAsADocumentsViewerComesUpStaysOverIt", {"1024x768x24"});
        return;
    }
    definirAnfitriao(nullptr);          // the real screen host
    definirProvedorMensagens(nullptr);  // the real message boxes
    TelaColorida faturamento("FATLOG_FRMTESTE", Qt::white);
    faturamento.Show(false);
    ASSERT_GT(desenhadaNaTela(faturamento), 0.98);

    QTemporaryDir marcas;
    const QString aberto = marcas.filePath(QStringLiteral("aberto"));
    suporte::AbridorFalso abridor("echo \"$1\" > '" + aberto.toUtf8() + "'\n");
    QFile etiquetas(abridor.arquivo(QStringLiteral("ETIQUETAS.pdf")));
    ASSERT_TRUE(etiquetas.open(QIODevice::WriteOnly));
    etiquetas.write("%PDF-1.4\n");
    etiquetas.close();
    ASSERT_TRUE(sistema::abrirDocumento(etiquetas.fileName()));
    ASSERT_TRUE(suporte::esperarAte([&] { return QFile::exists(aberto); })) << "the opener never ran";

    JanelaDeOutroPrograma visor;
    double antes = 0, depois = 0;
    bool visorMapeado = false;
    QTimer::singleShot(0, [&] {
        QPointer<QWidget> caixa = QApplication::activeModalWidget();
        if (!caixa || !caixa->inherits("QMessageBox")) return;
        antes = desenhadaNoServidor(*caixa, PRAZO_DESENHO);
        visorMapeado = visor.mostrar();  // the viewer's window comes up over the screen
        if (caixa) depois = desenhadaNoServidor(*caixa, PRAZO_DESENHO);
        if (caixa) QMetaObject::invokeMethod(caixa, "accept");
    });
    mensagem(QStringLiteral("ETIQUETAS REIMPRESSO COM SUCESSO"));
    EXPECT_GT(antes, 0.97) << "the box was not drawn";
    ASSERT_TRUE(visorMapeado) << "the other program's window never came up";
    EXPECT_GT(depois, 0.97) << "the viewer's window stands over the box";
    faturamento.Hide();
}

// A screen as the screens are: its exit, "Sair", which hides it (it stays loaded), and a button
// that counts the clicks it takes.
class TelaComSaida : public Form {
public:
    TelaComSaida(const char* nome, QRect lugar) : Form(QString::fromLatin1(nome))
    {
        setGeometry(lugar);
        BTCONTAR = criar<Botao>("BTCONTAR");
        BTCONTAR->setText(QStringLiteral("Contar"));
        BTCONTAR->setGeometry(20, 20, 120, 40);
        BTCONTAR->Click = [this] { ++cliques; };
        BTSAIR = criar<Botao>("BTSAIR");
        BTSAIR->setText(QStringLiteral("&Sair"));
        BTSAIR->setGeometry(20, 80, 120, 40);
        BTSAIR->Click = [this] { Hide(); };
    }
    Botao* BTCONTAR;
    Botao* BTSAIR;
    int cliques = 0;
};

// Until the condition holds, the program's events served meanwhile (false when it never does).
bool ateQueNaTela(const std::function<bool()>& condicao, int ms = 5000)
{
    for (QDeadlineTimer prazo(ms); !prazo.hasExpired(); QThread::msleep(10)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (condicao()) return true;
    }
    return condicao();
}

// A screen opened modal over another, and a question over that one, each closed from the display
// in every way a workstation closes a window: its close box with no window manager, its close box
// under a window manager (openbox), and the window destroyed by another program (as `xdotool
// windowclose` does; Qt kept such a window as shown, and the modal screen gone from the display
// held every other window of the program without input until the program was killed). Each time
// the screen's exit runs as its Sair does, the question is answered as its Não, the program's
// wait for the screen ends, and the window under it takes the user's next click.
TEST_F(Janelas, AWindowClosedFromTheDisplayEndsAsItsExitAndLeavesTheWindowUnderItTakingInput)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        emCadaTelaComESemGerenciador(
            "Janelas.AWindowClosedFromTheDisplayEndsAsItsExitAndLeavesTheWindowUnderItTakingInput", {"1024x768x24"});
        return;
    }
    definirAnfitriao(nullptr);          // the real screen host
    definirProvedorMensagens(nullptr);  // the real message boxes
    vigiarJanelasDestruidas();          // as the program watches its windows
    TelaComSaida debaixo("SIS_FRMDEBAIXO", QRect(0, 0, 420, 320));
    debaixo.Show(false);
    ASSERT_GT(desenhadaNaTela(debaixo), 0.98);
    const bool comGerenciador = gerenciadorNaTela();
    struct Caso {
        const char* como;
        Fecho fecho;
    };
    const Caso casos[] = {
        comGerenciador ? Caso{"its close box under the window manager", Fecho::CAIXA_DO_GERENCIADOR}
                       : Caso{"its close box with no window manager", Fecho::CAIXA_SEM_GERENCIADOR},
        {"destroyed by another program", Fecho::DESTRUIDA},
    };
    // the window under the closed one takes a click of the user's mouse
    const auto clicarDebaixo = [&] {
        const int antes = debaixo.cliques;
        const QPoint p = debaixo.BTCONTAR->mapToGlobal(debaixo.BTCONTAR->rect().center());
        if (!clicarNoServidor(p.x(), p.y())) return false;
        return ateQueNaTela([&] { return debaixo.cliques > antes; });
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        // the screen over it
        {
            // (made as the registry makes a screen: a close that unloads it deletes it)
            QPointer<TelaComSaida> porCima = new TelaComSaida("SIS_FRMPORCIMA", QRect(120, 60, 420, 320));
            const auto apagar = qScopeGuard([&porCima] { delete porCima.data(); });
            int saidas = 0;
            porCima->BTSAIR->Click = [&saidas, tela = porCima.data()] {
                ++saidas;
                tela->Hide();
            };
            bool fechada = false, ficou = false;
            QTimer::singleShot(0, porCima, [&] {
                if (!ateQueNaTela([&] { return porCima && vistaNoServidor(porCima->winId()); })) return;
                fechada = fecharNoServidor(porCima->winId(), c.fecho);
                // a screen the program still keeps as shown holds its wait for good: ended here
                QTimer::singleShot(5000, porCima, [&] {
                    if (!porCima || !porCima->isVisible()) return;
                    ficou = true;
                    porCima->hide();
                });
            });
            porCima->Show(true);
            ASSERT_TRUE(fechada) << "the screen was never closed from the display";
            EXPECT_FALSE(ficou) << "the program kept the screen as shown once the display had closed it";
            EXPECT_EQ(saidas, 1) << "the close did not do what its Sair does";
            EXPECT_TRUE(clicarDebaixo()) << "the window under the closed screen took no click";
        }
        // a question over it
        {
            bool fechada = false, ficou = false;
            QTimer::singleShot(0, [&] {
                QPointer<QWidget> caixa;
                if (!ateQueNaTela([&] {
                        caixa = QApplication::activeModalWidget();
                        return caixa && caixa->inherits("QMessageBox") && vistaNoServidor(caixa->winId());
                    }))
                    return;
                fechada = fecharNoServidor(caixa->winId(), c.fecho);
                QTimer::singleShot(5000, caixa, [&ficou, caixa] {
                    if (!caixa || !caixa->isVisible()) return;
                    ficou = true;
                    caixa->hide();
                });
            });
            const int resposta = mensagem(QStringLiteral("DESEJA CONTINUAR?"), SIM_NAO | EXCLAMACAO);
            ASSERT_TRUE(fechada) << "the question was never closed from the display";
            EXPECT_FALSE(ficou) << "the program kept the question as shown once the display had closed it";
            EXPECT_EQ(resposta, RESP_NAO) << "a question closed is answered as its Não";
            EXPECT_TRUE(clicarDebaixo()) << "the window under the closed question took no click";
        }
    }
    debaixo.Hide();
}

}  // namespace
