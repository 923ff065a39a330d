/*
 * Drives real X servers for tests: it starts Xvfb and openbox as child processes, runs the test
 * executable again inside such a display, and sends input or asks for window state over short Xlib
 * connections of its own. Pictures of windows come from a forked xwd whose dump is decoded here
 * and compared pixel by pixel with the widget's own rendering. The final check joins these: it
 * opens a display, measures a control program on it, runs the filtered tests there with a watcher
 * that appends one line per window to a file, then judges those lines. The free functions without
 * a display argument use the process's DISPLAY, so it must name the right server before they are
 * called.
 */
#include "support/tela_virtual.h"

#include "support/suporte.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QString>
#include <QThread>
#include <QWidget>

#include <bit>
#include <memory>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

// The X headers last, and alone: their macros (None, Bool, Status …) clash with other headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

// Xvfb picks a free display number itself and writes it to the pipe end given with -displayfd once
// it accepts connections, so the blocking read below also serves as the wait for readiness. If the
// program cannot be executed, the child's exit closes the pipe, the read returns 0 and the name
// stays empty.
TelaVirtual::TelaVirtual(const char* tamanho)
{
    int canal[2];
    if (pipe(canal) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        close(canal[0]);
        const std::string fd = std::to_string(canal[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", tamanho, "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent's copy of the write end has to go before the read: while it is open, a child that
    // died without writing would never show up as end of file and the constructor would hang.
    close(canal[1]);
    char numero[32] = {};
    ssize_t lidos = 0;
    // The number may come in pieces, so reading goes on until a newline. One byte of the zeroed
    // array is kept back, which leaves strchr and strcspn a terminator even after 31 bytes.
    while (pid_ > 0 && lidos < static_cast<ssize_t>(sizeof numero) - 1) {
        const ssize_t n = read(canal[0], numero + lidos, sizeof numero - 1 - static_cast<size_t>(lidos));
        if (n <= 0) break;
        lidos += n;
        if (std::strchr(numero, '\n')) break;
    }
    close(canal[0]);
    // The newline is cut off here: "99\n" from the server becomes ":99".
    if (lidos > 0) tela_ = ':' + std::string(numero, std::strcspn(numero, "\n"));
}

TelaVirtual::~TelaVirtual()
{
    // A pid of -1 must not get to kill, where it means every process the user may signal.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // Waiting reaps the child and holds the destructor until the server has really ended.
    waitpid(pid_, nullptr, 0);
}

// Starts openbox on the given display and waits up to ten seconds, looking every 50 ms, for its
// mark on the root window. The object may exist with no manager running, so callers have to ask
// ativo().
GerenciadorJanelas::GerenciadorJanelas(const std::string& tela)
{
    pid_ = fork();
    if (pid_ == 0) {
        // Set after the fork, so it is the child's environment alone that names the display and
        // the test's own DISPLAY stays as it was.
        setenv("DISPLAY", tela.c_str(), 1);
        const int nada = ::open("/dev/null", O_WRONLY);
        if (nada >= 0) dup2(nada, STDERR_FILENO), dup2(nada, STDOUT_FILENO);
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid_ <= 0) return;
    // up once it has announced itself on the root window (the window manager's own check window)
    Display* servidor = XOpenDisplay(tela.c_str());
    if (!servidor) return;
    const Atom marca = XInternAtom(servidor, "_NET_SUPPORTING_WM_CHECK", False);
    for (QDeadlineTimer prazo(10000); !ativo_ && !prazo.hasExpired(); QThread::msleep(50)) {
        Atom tipo = 0;
        int formato = 0;
        unsigned long itens = 0, resto = 0;
        unsigned char* valor = nullptr;
        // A missing property is also reported as Success, with a null value, so both the status
        // and the pointer are tested before the mark counts as present.
        if (XGetWindowProperty(servidor, DefaultRootWindow(servidor), marca, 0, 1, False, AnyPropertyType, &tipo,
                               &formato, &itens, &resto, &valor) == Success && valor) {
            ativo_ = itens > 0;
            XFree(valor);
        }
        // With WNOHANG this returns the pid only once the child has ended, for example with 127
        // when openbox is not installed. It is reaped at that moment, so the pid is forgotten; the
        // destructor would otherwise signal a number the system may have given to another process.
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            break;
        }
    }
    XCloseDisplay(servidor);
}

GerenciadorJanelas::~GerenciadorJanelas()
{
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

// The child replaces itself with the same executable, filtered to the wanted tests, and its
// standard error comes back through a pipe while standard output stays shared with this process.
// Where the pipe cannot be made, the result keeps its default status of -1.
Rodada rodarNaTela(const std::string& tela, const char* teste, const char* tamanho,
                   const std::vector<std::pair<std::string, std::string>>& ambiente)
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
        // A sharded outer run would pass its shard on, and the one chosen test could then belong
        // to another shard: the child would run nothing and still exit with 0.
        unsetenv("GTEST_TOTAL_SHARDS");
        unsetenv("GTEST_SHARD_INDEX");
        unsetenv("GTEST_FILTER");
        // Applied last, so a variable given by the caller wins over those set above.
        for (const auto& [nome, valor] : ambiente) setenv(nome.c_str(), valor.c_str(), 1);
        const std::string filtro = std::string("--gtest_filter=") + teste;
        // The link names the running binary, so the rerun depends neither on the working directory
        // nor on how the test was started.
        execl("/proc/self/exe", "test_platform", filtro.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(canal[1]);
    Rodada r;
    char bloco[4096];
    // The pipe is drained to its end before waitpid. In the other order, a child that wrote more
    // than the pipe holds would block on the write while this process blocked on the wait.
    for (ssize_t n; (n = read(canal[0], bloco, sizeof bloco)) > 0;) r.erros.append(bloco, static_cast<size_t>(n));
    close(canal[0]);
    int estado = 0;
    waitpid(filho, &estado, 0);
    // A normal exit gives its own code, 127 if the exec failed; a run ended by a signal, as by
    // abort(), gives -1.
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
    // Screen -1 means the screen the pointer is on already. The extension is queried first, and
    // the && keeps the motion from being sent where the server lacks it.
    const bool movido = XTestQueryExtension(servidor, &evento, &erro, &maior, &menor) &&
                        XTestFakeMotionEvent(servidor, -1, x, y, CurrentTime);
    // The round trip makes the server take in the motion before the function returns, so a caller
    // can go straight on to wait for its effect.
    XSync(servidor, False);
    XCloseDisplay(servidor);
    return movido;
}

bool vistaNoServidor(unsigned long janela)
{
    Display* servidor = XOpenDisplay(nullptr);
    if (!servidor) return false;
    XWindowAttributes atributos{};
    // IsViewable asks more than being mapped: the ancestors must be mapped too, so a window inside
    // a frame that is still hidden does not count.
    const bool vista = XGetWindowAttributes(servidor, janela, &atributos) && atributos.map_state == IsViewable;
    XCloseDisplay(servidor);
    return vista;
}

// The window is made on a connection of its own, which to the server is a separate client from
// Qt's. It covers the root from (0, 0) without a border and stays unmapped until mostrar().
JanelaDeOutroPrograma::JanelaDeOutroPrograma() : servidor_(XOpenDisplay(nullptr))
{
    if (!servidor_) return;
    const int tela = DefaultScreen(servidor_);
    janela_ = XCreateSimpleWindow(servidor_, RootWindow(servidor_, tela), 0, 0,
                                  static_cast<unsigned>(DisplayWidth(servidor_, tela)),
                                  static_cast<unsigned>(DisplayHeight(servidor_, tela)), 0,
                                  BlackPixel(servidor_, tela), WhitePixel(servidor_, tela));
    XStoreName(servidor_, janela_, "VISOR DE DOCUMENTOS");
    XWMHints dicas{};
    // The flag says which member of the hints is valid; without it the True set in the next step
    // would be ignored.
    dicas.flags = InputHint;
    dicas.input = True;
    XSetWMHints(servidor_, janela_, &dicas);
}

JanelaDeOutroPrograma::~JanelaDeOutroPrograma()
{
    if (!servidor_) return;
    // The window id belongs to this connection, so it is destroyed before the connection is
    // closed.
    if (janela_) XDestroyWindow(servidor_, janela_);
    XCloseDisplay(servidor_);
}

// Mapping is only a request, and under a window manager it is redirected to the manager first. So
// the window's state is asked for every 10 ms, for up to five seconds, until the server has it
// viewable.
bool JanelaDeOutroPrograma::mostrar()
{
    if (!servidor_ || !janela_) return false;
    XMapRaised(servidor_, janela_);
    XFlush(servidor_);
    for (QDeadlineTimer prazo(5000); !prazo.hasExpired(); QThread::msleep(10)) {
        XWindowAttributes atributos{};
        if (XGetWindowAttributes(servidor_, janela_, &atributos) && atributos.map_state == IsViewable) return true;
    }
    return false;
}

unsigned long focoNoServidor()
{
    Display* servidor = XOpenDisplay(nullptr);
    if (!servidor) return 0;
    Window foco = 0;
    int volta = 0;
    // The answer is 0 when the server cannot be reached as well as when no window has the focus;
    // callers cannot tell the two apart.
    XGetInputFocus(servidor, &foco, &volta);
    XCloseDisplay(servidor);
    return foco;
}

bool teclarNoServidor(const char* tecla)
{
    Display* servidor = XOpenDisplay(nullptr);
    if (!servidor) return false;
    int evento = 0, erro = 0, maior = 0, menor = 0;
    // The name goes to a keysym and then to the key that carries it in the server's layout. An
    // unknown name, or a symbol no key has, ends as code 0 and nothing is sent. No modifier is
    // pressed along with the key.
    const KeyCode codigo = XKeysymToKeycode(servidor, XStringToKeysym(tecla));
    const bool teclado = codigo != 0 && XTestQueryExtension(servidor, &evento, &erro, &maior, &menor) &&
                         XTestFakeKeyEvent(servidor, codigo, True, CurrentTime) &&
                         XTestFakeKeyEvent(servidor, codigo, False, CurrentTime);
    XSync(servidor, False);
    XCloseDisplay(servidor);
    return teclado;
}

bool clicarNoServidor(int x, int y)
{
    Display* servidor = XOpenDisplay(nullptr);
    if (!servidor) return false;
    int evento = 0, erro = 0, maior = 0, menor = 0;
    // A button event carries no position and happens wherever the pointer is, so the motion has to
    // come first. The press and the release then form one click of button 1.
    const bool clicado = XTestQueryExtension(servidor, &evento, &erro, &maior, &menor) &&
                         XTestFakeMotionEvent(servidor, -1, x, y, CurrentTime) &&
                         XTestFakeButtonEvent(servidor, 1, True, CurrentTime) &&
                         XTestFakeButtonEvent(servidor, 1, False, CurrentTime);
    XSync(servidor, False);
    XCloseDisplay(servidor);
    return clicado;
}

// For both close-box ways, true means the message was sent, not that the window has closed: the
// program may take its time or refuse, so the caller has to watch for the effect. For DESTRUIDA
// the result is true once the server was reached.
bool fecharNoServidor(unsigned long janela, Fecho como)
{
    Display* servidor = XOpenDisplay(nullptr);
    if (!servidor) return false;
    bool feito = true;
    if (como == Fecho::DESTRUIDA) {
        XDestroyWindow(servidor, janela);
    } else {
        XEvent e{};
        e.xclient.type = ClientMessage;
        // Format 32 makes Xlib read the data as an array of C long, whatever the width of long,
        // which is why the atom is cast to long below.
        e.xclient.format = 32;
        if (como == Fecho::CAIXA_SEM_GERENCIADOR) {
            e.xclient.window = janela;
            e.xclient.message_type = XInternAtom(servidor, "WM_PROTOCOLS", False);
            e.xclient.data.l[0] = static_cast<long>(XInternAtom(servidor, "WM_DELETE_WINDOW", False));
            e.xclient.data.l[1] = CurrentTime;
            // With no event mask the message goes to the client that created the window, whatever
            // events it selected.
            feito = XSendEvent(servidor, janela, False, NoEventMask, &e) != 0;
        } else {
            // the manager's close (EWMH): it sends the window its WM_DELETE_WINDOW in turn
            e.xclient.window = janela;
            e.xclient.message_type = XInternAtom(servidor, "_NET_CLOSE_WINDOW", False);
            e.xclient.data.l[0] = CurrentTime;
            e.xclient.data.l[1] = 2;  // asked by a pager or a tool, as wmctrl asks
            // Sent to the root with the substructure masks because that is where a window manager
            // listens. With no manager on the display nobody acts on it, though the sending itself
            // still succeeds.
            feito = XSendEvent(servidor, DefaultRootWindow(servidor), False,
                               SubstructureRedirectMask | SubstructureNotifyMask, &e) != 0;
        }
    }
    XSync(servidor, False);
    XCloseDisplay(servidor);
    return feito;
}

// Looks for the same mark GerenciadorJanelas waits for, but once and without waiting, so a manager
// still starting up reads as absent.
bool gerenciadorNaTela()
{
    Display* servidor = XOpenDisplay(nullptr);
    if (!servidor) return false;
    const Atom marca = XInternAtom(servidor, "_NET_SUPPORTING_WM_CHECK", False);
    Atom tipo = 0;
    int formato = 0;
    unsigned long itens = 0, resto = 0;
    unsigned char* valor = nullptr;
    bool ativo = false;
    if (XGetWindowProperty(servidor, DefaultRootWindow(servidor), marca, 0, 1, False, AnyPropertyType, &tipo, &formato,
                           &itens, &resto, &valor) == Success && valor) {
        ativo = itens > 0;
        XFree(valor);
    }
    XCloseDisplay(servidor);
    return ativo;
}

namespace {

// A big-endian 32-bit word of an XWD header.
quint32 palavra(const QByteArray& dados, int i)
{
    // The index counts words, not bytes: word 4 is bytes 16 to 19. Putting the bytes together by
    // hand makes the result independent of the machine's byte order and of alignment. The caller
    // must have checked that the data reaches that far.
    const auto* b = reinterpret_cast<const unsigned char*>(dados.constData()) + 4 * i;
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | b[3];
}

// A colour channel of a true-colour pixel, scaled to 0..255.
int canal(quint32 pixel, quint32 mascara)
{
    // A zero mask would give a shift by 32 and a division by zero below.
    if (!mascara) return 0;
    const int desvio = std::countr_zero(mascara);
    const int bits = std::popcount(mascara);
    // With the 5-bit mask 0xF800 the shift is 11 and the highest value 31, so a channel of 16
    // becomes 16 * 255 / 31 = 131, and 31 becomes 255.
    return int(((pixel & mascara) >> desvio) * 255 / ((1u << bits) - 1));
}

// The share of a window's own picture that the display's reading of it matches, the reading
// starting `desvio` into the picture (cut at the screen's edge). A display of thousands of colours
// keeps the high bits of each channel.
double parteIgual(const QImage& vista, const QImage& propria, QPoint desvio)
{
    // Only the overlap is compared: a picture 300 wide entered at 40 leaves 260 columns. A null
    // image has width 0 and so scores 0, which lets a caller pass on a failed reading as it is.
    const int w = std::min(vista.width(), propria.width() - desvio.x());
    const int h = std::min(vista.height(), propria.height() - desvio.y());
    if (w <= 0 || h <= 0) return 0;
    long long iguais = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb a = vista.pixel(x, y), b = propria.pixel(x + desvio.x(), y + desvio.y());
            // The margin of 12 covers what a 5-bit channel loses: 135 is kept as 16 of 31 and
            // reads back as 131. Keeping the top five bits moves a value by 7 at most.
            if (std::abs(qRed(a) - qRed(b)) <= 12 && std::abs(qGreen(a) - qGreen(b)) <= 12 &&
                std::abs(qBlue(a) - qBlue(b)) <= 12)
                ++iguais;
        }
    return double(iguais) / (double(w) * h);
}

}  // namespace

// Runs xwd as a child with its dump on a pipe, then turns the raw pixels into an RGB image, using
// the dump's own masks, byte order and row length. A failure at any step gives a null image.
QImage lidaPeloServidor(unsigned long janela)
{
    int canal_[2];
    if (pipe(canal_) != 0) return {};
    const pid_t filho = fork();
    if (filho == 0) {
        close(canal_[0]);
        dup2(canal_[1], STDOUT_FILENO);
        close(canal_[1]);
        const int nada = ::open("/dev/null", O_WRONLY);
        // Complaints of xwd are dropped, because a window that cannot be read is an ordinary
        // outcome while polling.
        if (nada >= 0) dup2(nada, STDERR_FILENO);
        const std::string id = std::to_string(janela);
        execlp("xwd", "xwd", "-silent", "-id", id.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(canal_[1]);
    QByteArray dados;
    char bloco[65536];
    for (ssize_t n; (n = read(canal_[0], bloco, sizeof bloco)) > 0;) dados.append(bloco, n);
    close(canal_[0]);
    int estado = 0;
    waitpid(filho, &estado, 0);
    // 100 bytes are the 25 header words, which covers the highest word read below, number 19.
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0 || dados.size() < 100) return {};
    // the XWD header: 25 words, the window's name after them, then its colours, then the pixels
    const quint32 cabecalho = palavra(dados, 0), largura = palavra(dados, 4), altura = palavra(dados, 5);
    const quint32 ordem = palavra(dados, 7), bitsPixel = palavra(dados, 11), porLinha = palavra(dados, 12);
    const quint32 vermelho = palavra(dados, 14), verde = palavra(dados, 15), azul = palavra(dados, 16);
    const quint32 cores = palavra(dados, 19);
    // Each colour entry takes 12 bytes: a header of 110 bytes with 256 colours puts the first
    // pixel at 110 + 3072 = 3182.
    const qsizetype inicio = qsizetype(cabecalho) + qsizetype(cores) * 12;
    // Palette depths such as 8 bits are turned away, since the masks cannot decode them, and so is
    // a dump shorter than its header promises.
    if ((bitsPixel != 16 && bitsPixel != 24 && bitsPixel != 32) || largura == 0 || altura == 0 ||
        inicio + qsizetype(porLinha) * altura > dados.size())
        return {};
    QImage imagem(int(largura), int(altura), QImage::Format_RGB32);
    const auto* pixels = reinterpret_cast<const unsigned char*>(dados.constData()) + inicio;
    const int bytes = int(bitsPixel / 8);
    for (quint32 y = 0; y < altura; ++y) {
        auto* linha = reinterpret_cast<QRgb*>(imagem.scanLine(int(y)));
        for (quint32 x = 0; x < largura; ++x) {
            // Rows are stepped by the dump's own row length, which may include padding after the
            // last pixel.
            const unsigned char* p = pixels + y * porLinha + x * bytes;
            quint32 v = 0;
            // Order 0 is lowest byte first: 33 22 11 00 becomes 0x00112233. Otherwise the bytes
            // are taken from the far end.
            for (int b = 0; b < bytes; ++b) v |= quint32(p[ordem == 0 ? b : bytes - 1 - b]) << (8 * b);
            linha[x] = qRgb(canal(v, vermelho), canal(v, verde), canal(v, azul));
        }
    }
    return imagem;
}

double desenhadaNoServidor(QWidget& janela, int prazo, int* tempo)
{
    QElapsedTimer relogio;
    relogio.start();
    double parte = 0;
    for (QDeadlineTimer fim(prazo);; QThread::msleep(10)) {
        // The window lives in this very process and can paint only while its events are served, so
        // this comes before each reading.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (janela.isVisible() && vistaNoServidor(janela.winId())) {
            const QImage vista = lidaPeloServidor(janela.winId());
            // the part of the window on the screen, as xwd gives it: cut at the screen's edges
            const QPoint canto = janela.mapToGlobal(QPoint(0, 0));
            // A window with its corner at (-40, 10) gives (40, 0): xwd returns it without the 40
            // columns off the screen, so the comparison starts 40 columns into the window's own
            // picture.
            const QPoint desvio(std::max(0, -canto.x()), std::max(0, -canto.y()));
            // grab() renders the widget afresh, independent of what the display holds, which makes
            // it the reference.
            const QImage propria = janela.grab().toImage().convertToFormat(QImage::Format_RGB32);
            if (!vista.isNull() && !propria.isNull()) {
                parte = parteIgual(vista, propria, desvio);
                if (parte > 0.97) break;
            }
        }
        // Tested at the end, so even a deadline of 0 gets one reading, and a slow last reading can
        // push the reported time past the deadline.
        if (fim.hasExpired()) break;
    }
    if (tempo) *tempo = int(relogio.elapsed());
    return parte;
}

void olharJanelasNoServidor(const QString& arquivo)
{
    // how long a window is waited for (a run that expects undrawn windows waits less)
    const int prazo = qEnvironmentVariableIntValue("TALVEXO_TESTES_OLHAR_PRAZO") > 0
                          ? qEnvironmentVariableIntValue("TALVEXO_TESTES_OLHAR_PRAZO")
                          : 3000;
    auto anotar = [arquivo, prazo](QWidget& janela, const QString& que) {
        int tempo = 0;
        const double parte = desenhadaNoServidor(janela, prazo, &tempo);
        // Opened anew for each window, so the lines already written are in the file even if a
        // later window brings the run down.
        QFile saida(arquivo);
        if (!saida.open(QIODevice::Append | QIODevice::Text)) return;
        // The free text is filled in last, because each arg() searches the whole string again and
        // a "%1" inside a title would otherwise be replaced. Its newlines become spaces because
        // the reader takes one window per line.
        const QString linha = QStringLiteral("%1\t%2\t%3x%4\t%5\n")
                                  .arg(tempo)
                                  .arg(parte, 0, 'f', 3)
                                  .arg(janela.width())
                                  .arg(janela.height())
                                  .arg(QString(que).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        saida.write(linha.toUtf8());
    };
    // Shared by pointer, so copies of the callback keep one common set and the non-mutable lambda
    // can still add to it.
    auto listasVistas = std::make_shared<QSet<QString>>();
    suporte::definirOlheiro([anotar, listasVistas](QWidget& janela, const QString& que) {
        // the main window under every other, as the user has it from the login on
        plataforma::ui::Form* principal = plataforma::ui::Registro::porNome(QStringLiteral("ABERTURA"));
        if (principal && principal != &janela && !principal->isVisible()) {
            principal->move(0, 0);
            principal->show();
            principal->lower();
            janela.raise();
        }
        anotar(janela, que);
        // a screen's first list of choices dropped down, once a run: read as the user sees it
        if (!dynamic_cast<plataforma::ui::Form*>(&janela) || listasVistas->contains(janela.objectName())) return;
        for (QComboBox* lista : janela.findChildren<QComboBox*>()) {
            if (!lista->isVisible() || !lista->isEnabled() || lista->count() == 0) continue;
            // Noted only once a usable list has been found: a screen whose lists are still empty
            // or disabled is tried again the next time it appears.
            listasVistas->insert(janela.objectName());
            lista->showPopup();
            // A dropped list is a top-level window of its own, so that window is measured, not the
            // box. The leading "lista" is what verificarJanelasDesenhadas recognises these lines
            // by.
            anotar(*lista->view()->window(), QStringLiteral("lista %1 de %2").arg(lista->objectName(), que));
            lista->hidePopup();
            break;
        }
    });
}

namespace {

// One measured window, filled both from the control and from the watcher's file. It is initialised
// by position, so the order of the fields matters.
struct Vista {
    std::string que;
    int tempo = 0;
    double parte = 0;
    std::string tamanho;
};

// The control on the display: each of its windows read through the window server beside the
// picture it drew of itself.
std::vector<Vista> lerControle(const std::string& tela, const std::string& pasta)
{
    std::vector<Vista> vistas;
    int entrada[2], saida[2];
    if (pipe(entrada) != 0 || pipe(saida) != 0) return vistas;
    const pid_t filho = fork();
    if (filho == 0) {
        dup2(entrada[0], STDIN_FILENO);
        dup2(saida[1], STDOUT_FILENO);
        // The child gives up the parent's ends. If it kept the writing end of its own input, it
        // would never see that input end.
        close(entrada[1]);
        close(saida[0]);
        setenv("DISPLAY", tela.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(CONTROLE_JANELAS, "controle_janelas", pasta.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(entrada[0]);
    close(saida[1]);
    FILE* linhas = fdopen(saida[0], "r");
    char linha[4096];
    while (linhas && std::fgets(linha, sizeof linha, linhas)) {
        char que[64] = {}, arquivo[4000] = {};
        unsigned long janela = 0;
        // The widths leave room for the terminator in arrays of 64 and 4000. A line without the
        // three fields ends the reading.
        if (std::sscanf(linha, "%63s %lu %3999s", que, &janela, arquivo) != 3) break;
        const QImage propria = QImage(QString::fromLocal8Bit(arquivo)).convertToFormat(QImage::Format_RGB32);
        Vista v{que};
        QElapsedTimer relogio;
        relogio.start();
        for (QDeadlineTimer prazo(3000); !prazo.hasExpired(); QThread::msleep(20)) {
            v.parte = parteIgual(lidaPeloServidor(janela), propria, {});
            if (v.parte > 0.97) break;
        }
        v.tempo = int(relogio.elapsed());
        vistas.push_back(v);
        if (write(entrada[1], "\n", 1) != 1) break;
    }
    if (linhas) std::fclose(linhas);
    // Closed before the wait, so a control still waiting for an answer sees end of input; with the
    // pipe left open both sides could wait for each other.
    close(entrada[1]);
    waitpid(filho, nullptr, 0);
    return vistas;
}

}  // namespace

// Each case gets a fresh display, the control's verdict on it, one run of the filtered tests and a
// judgement of the file they wrote. The fatal assertions and the skip return from this function
// alone, so a caller goes on after it.
void verificarJanelasDesenhadas(const char* filtro, int prazo, bool semMapaDeCores)
{
    struct Caso {
        const char* tela;
        bool gerenciador;
    };
    // The order counts: with semMapaDeCores the function returns after the first entry.
    const Caso casos[] = {{"1600x1000x24", false}, {"1600x1000x24", true}, {"1600x1000x16", false}};
    for (const Caso& c : casos) {
        const std::string nome = std::string(c.tela) + (c.gerenciador ? " under openbox" : " with no window manager");
        SCOPED_TRACE(nome);
        TelaVirtual tela(c.tela);
        if (tela.nome().empty()) GTEST_SKIP() << "no virtual display (Xvfb) on this machine";
        // Declared after the display, so it is destroyed before it and openbox is ended while its
        // server still runs.
        std::unique_ptr<GerenciadorJanelas> gerenciador;
        if (c.gerenciador) {
            gerenciador = std::make_unique<GerenciadorJanelas>(tela.nome());
            ASSERT_TRUE(gerenciador->ativo()) << "openbox did not start on the display";
        }
        // mkdtemp writes the final name into this array and returns a pointer to it, so the array
        // has to be writable and outlive `pasta`.
        char modelo[] = "/tmp/talvexo-janelas-XXXXXX";
        const char* pasta = mkdtemp(modelo);
        ASSERT_TRUE(pasta);
        bool listaDoControle = false;
        setenv("DISPLAY", tela.nome().c_str(), 1);  // where the control's windows are read
        const std::vector<Vista> controle = lerControle(tela.nome(), pasta);
        unsetenv("DISPLAY");
        for (const Vista& v : controle) {
            std::fprintf(stderr, "[%s] control: %s drawn %.3f in %d ms\n", nome.c_str(), v.que.c_str(), v.parte, v.tempo);
            // An undrawn control list is no failure; it only takes the program's own lists out of
            // the count. The control's box, in contrast, ends the check.
            if (v.que == "lista") listaDoControle = v.parte > 0.97;
            if (v.que == "caixa") ASSERT_GT(v.parte, 0.97) << "the plain program's box is not drawn: the display is not fit to judge";
        }
        const std::string arquivo = std::string(pasta) + "/vistas.tsv";
        std::vector<std::pair<std::string, std::string>> ambiente{{"TALVEXO_TESTES_OLHAR", arquivo}};
        if (semMapaDeCores) {
            ambiente.push_back({"TALVEXO_TESTES_SEM_MAPA_CORES", "1"});
            // An undrawn window uses up its whole wait, so the shorter one keeps a run full of
            // them from taking 3 s each.
            ambiente.push_back({"TALVEXO_TESTES_OLHAR_PRAZO", "800"});
        }
        EXPECT_EQ(rodarNaTela(tela.nome(), filtro, "", ambiente).estado, 0);
        QFile vistas(QString::fromStdString(arquivo));
        // The watcher creates the file with its first line, so a file that cannot be opened means
        // no window was recorded.
        ASSERT_TRUE(vistas.open(QIODevice::ReadOnly | QIODevice::Text)) << "the runs read no window";
        int janelas = 0, naoDesenhadas = 0, maisLenta = 0;
        for (const QByteArray& linha : vistas.readAll().split('\n')) {
            const QList<QByteArray> campos = linha.split('\t');
            // The piece after the last newline has a single field and drops out here. A full line
            // reads like "112", "0.998", "620x460" and the description.
            if (campos.size() < 4) continue;
            const Vista v{campos[3].toStdString(), campos[0].toInt(), campos[1].toDouble(), campos[2].toStdString()};
            const bool lista = v.que.rfind("lista", 0) == 0;
            if (lista && !listaDoControle) continue;
            ++janelas;
            // The watcher may wait longer than `prazo`, so a late window arrives with a good share
            // and its true time: 0.990 after 2400 ms fails a limit of 2000.
            const bool desenhada = v.parte > 0.97 && v.tempo <= prazo;
            if (!desenhada) ++naoDesenhadas;
            maisLenta = std::max(maisLenta, v.tempo);
            if (!semMapaDeCores)
                EXPECT_TRUE(desenhada) << v.que << " (" << v.tamanho << "): " << v.parte << " of it drawn after " << v.tempo << " ms";
        }
        std::fprintf(stderr, "[%s] %d windows read, %d not drawn, the slowest drawn in %d ms\n", nome.c_str(), janelas,
                     naoDesenhadas, maisLenta);
        // Without this, a run that recorded nothing to judge would pass.
        EXPECT_GT(janelas, 0);
        if (semMapaDeCores) {
            EXPECT_GT(naoDesenhadas, 0) << "with the colours Qt gives its windows, every window still read drawn";
            return;
        }
    }
}
