// Screens on a real window server: a workstation's X display without a window manager, as the
// demo runs (a virtual one, Xvfb, of this test's own), where nothing raises or paints a window
// but the program itself.

#include "support/suporte.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cstdlib>
#include <cstring>
#include <string>

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace plataforma;
using namespace plataforma::ui;

namespace {

// A virtual display of the test's own, gone with the object. Nothing when the machine has no Xvfb.
class TelaVirtual {
public:
    TelaVirtual()
    {
        int canal[2];
        if (pipe(canal) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(canal[0]);
            const std::string fd = std::to_string(canal[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(canal[1]);
        char numero[32] = {};
        ssize_t lidos = 0;
        while (pid_ > 0 && lidos < static_cast<ssize_t>(sizeof numero) - 1) {
            const ssize_t n = read(canal[0], numero + lidos, sizeof numero - 1 - static_cast<size_t>(lidos));
            if (n <= 0) break;
            lidos += n;
            if (std::strchr(numero, '\n')) break;
        }
        close(canal[0]);
        if (lidos > 0) tela_ = ':' + std::string(numero, std::strcspn(numero, "\n"));
    }
    ~TelaVirtual()
    {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    // The display's name (":N"); empty when none started.
    const std::string& nome() const { return tela_; }

private:
    pid_t pid_ = -1;
    std::string tela_;
};

// This test executable, run again for one test under the display.
int rodarNaTela(const std::string& tela, const char* teste)
{
    const pid_t filho = fork();
    if (filho == 0) {
        setenv("DISPLAY", tela.c_str(), 1);
        setenv("TALVEXO_TESTES_TELA", "xcb", 1);
        unsetenv("GTEST_TOTAL_SHARDS");
        unsetenv("GTEST_SHARD_INDEX");
        const std::string filtro = std::string("--gtest_filter=") + teste;
        execl("/proc/self/exe", "test_platform", filtro.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int estado = 0;
    waitpid(filho, &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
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

using Janelas = suporte::Teste;

// A screen shown again (it stays loaded, and keeps its window) stands over the windows opened
// since, drawn: it was mapped back under them, out of sight and black to a capture of its window,
// until the window over it moved.
TEST_F(Janelas, AScreenShownAgainStandsOverTheWindowsOpenedSince)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        TelaVirtual tela;
        if (tela.nome().empty()) GTEST_SKIP() << "no virtual display (Xvfb) on this machine";
        EXPECT_EQ(rodarNaTela(tela.nome(), "Janelas.AScreenShownAgainStandsOverTheWindowsOpenedSince"), 0);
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

}  // namespace
