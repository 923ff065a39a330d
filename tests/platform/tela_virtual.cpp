#include "tela_virtual.h"

#include <cstdlib>
#include <cstring>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

// The X headers last, and alone: their macros (None, Bool, Status …) clash with other headers.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

TelaVirtual::TelaVirtual()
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

TelaVirtual::~TelaVirtual()
{
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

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

bool moverPonteiroNoServidor(int x, int y)
{
    Display* servidor = XOpenDisplay(nullptr);
    if (!servidor) return false;
    int evento = 0, erro = 0, maior = 0, menor = 0;
    const bool movido = XTestQueryExtension(servidor, &evento, &erro, &maior, &menor) &&
                        XTestFakeMotionEvent(servidor, -1, x, y, CurrentTime);
    XSync(servidor, False);
    XCloseDisplay(servidor);
    return movido;
}
