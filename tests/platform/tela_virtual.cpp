/*
 * Starts a virtual X server, runs the test executable again under it, and asks that server for
 * input and window state through short Xlib connections. The name a TelaVirtual reads from its
 * server goes to rodarNaTela, which hands it to the child run as DISPLAY. The four server
 * functions at the end open the display named by the DISPLAY of the process they run in. They keep
 * no connection between calls, so each one opens its own and closes it.
 */
#include "tela_virtual.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

// The X headers last, and alone: their macros (None, Bool, Status …) clash with other headers.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

TelaVirtual::TelaVirtual(const char* tamanho)
{
    int canal[2];
    if (pipe(canal) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        close(canal[0]);
        // The write end of the pipe stays open across exec, so Xvfb can be given its number: it
        // picks a free display and writes that display's number there, ended by a newline.
        const std::string fd = std::to_string(canal[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", tamanho, "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // With the parent's own write end still open, a failed exec would never show as end of file
    // and the read below would wait forever.
    close(canal[1]);
    char numero[32] = {};
    ssize_t lidos = 0;
    // The number may come in pieces, so reading goes on until the newline; the last byte of the
    // buffer stays zero to end the string. "99" and a newline give ":99".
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
    // After a failed pipe or fork pid_ is -1, and kill(-1) would signal every process this user
    // may signal.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

Rodada rodarNaTela(const std::string& tela, const char* teste, const char* tamanho)
{
    int canal[2];
    if (pipe(canal) != 0) return {};
    const pid_t filho = fork();
    if (filho == 0) {
        close(canal[0]);
        dup2(canal[1], STDERR_FILENO);
        close(canal[1]);
        setenv("DISPLAY", tela.c_str(), 1);
        setenv("TALVEXO_TESTES_TELA", "xcb", 1);
        setenv("TALVEXO_TESTE_TAMANHO", tamanho, 1);
        // Shard settings inherited from the outer run could make the child skip the one test it is
        // started for.
        unsetenv("GTEST_TOTAL_SHARDS");
        unsetenv("GTEST_SHARD_INDEX");
        const std::string filtro = std::string("--gtest_filter=") + teste;
        execl("/proc/self/exe", "test_platform", filtro.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(canal[1]);
    Rodada r;
    char bloco[4096];
    // Read to the end before waiting: a child blocked on a full pipe would never exit.
    for (ssize_t n; (n = read(canal[0], bloco, sizeof bloco)) > 0;) r.erros.append(bloco, static_cast<size_t>(n));
    close(canal[0]);
    int estado = 0;
    waitpid(filho, &estado, 0);
    // An exit status is kept as it is (127 when exec failed); a run ended by a signal gives -1.
    r.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    // what the run said stays readable in this test's own output
    if (r.estado != 0) std::fprintf(stderr, "%s", r.erros.c_str());
    return r;
}

bool moverPonteiroNoServidor(int x, int y)
{
    Display* servidor = XOpenDisplay(nullptr);
    if (!servidor) return false;
    int evento = 0, erro = 0, maior = 0, menor = 0;
    const bool movido = XTestQueryExtension(servidor, &evento, &erro, &maior, &menor) &&
                        XTestFakeMotionEvent(servidor, -1, x, y, CurrentTime);
    // Requests are buffered, so the motion is flushed and processed by the server before the
    // connection closes.
    XSync(servidor, False);
    XCloseDisplay(servidor);
    return movido;
}

bool vistaNoServidor(unsigned long janela)
{
    Display* servidor = XOpenDisplay(nullptr);
    if (!servidor) return false;
    XWindowAttributes atributos{};
    const bool vista = XGetWindowAttributes(servidor, janela, &atributos) && atributos.map_state == IsViewable;
    XCloseDisplay(servidor);
    return vista;
}

unsigned long focoNoServidor()
{
    Display* servidor = XOpenDisplay(nullptr);
    if (!servidor) return 0;
    Window foco = 0;
    int volta = 0;
    XGetInputFocus(servidor, &foco, &volta);
    XCloseDisplay(servidor);
    return foco;
}

bool teclarNoServidor(const char* tecla)
{
    Display* servidor = XOpenDisplay(nullptr);
    if (!servidor) return false;
    int evento = 0, erro = 0, maior = 0, menor = 0;
    // Zero means that no key of the server's keyboard gives this symbol, and nothing is sent.
    const KeyCode codigo = XKeysymToKeycode(servidor, XStringToKeysym(tecla));
    const bool teclado = codigo != 0 && XTestQueryExtension(servidor, &evento, &erro, &maior, &menor) &&
                         XTestFakeKeyEvent(servidor, codigo, True, CurrentTime) &&
                         XTestFakeKeyEvent(servidor, codigo, False, CurrentTime);
    XSync(servidor, False);
    XCloseDisplay(servidor);
    return teclado;
}
