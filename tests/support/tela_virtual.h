#pragma once
// A real window server for the tests that need one: a virtual X display (Xvfb) of the test's own,
// without a window manager, as the demo runs; the test executable runs one of its tests again
// under it (the screens then on Qt's X platform), and the window server's own input (the X test
// extension) moves the pointer as a user's mouse does.

#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

class QImage;
class QString;
class QWidget;

// A virtual display of the test's own, of the given size and colour depth ("640x480x24"), gone
// with the object. Nothing when the machine has no Xvfb.
class TelaVirtual {
public:
    explicit TelaVirtual(const char* tamanho = "640x480x24");
    ~TelaVirtual();
    TelaVirtual(const TelaVirtual&) = delete;
    TelaVirtual& operator=(const TelaVirtual&) = delete;
    // The display's name (":N"); empty when none started.
    const std::string& nome() const { return tela_; }

private:
    pid_t pid_ = -1;
    std::string tela_;
};

// How a run of one test under a display ended: its exit status and what it wrote on standard
// error (written out again in the test's own output when the run failed).
struct Rodada {
    int estado = -1;
    std::string erros;
};

// A window manager (openbox) on a display, as a light desktop or a remote session has one: it
// frames, places and raises the windows. Gone with the object. Nothing when the machine has none.
class GerenciadorJanelas {
public:
    explicit GerenciadorJanelas(const std::string& tela);
    ~GerenciadorJanelas();
    GerenciadorJanelas(const GerenciadorJanelas&) = delete;
    GerenciadorJanelas& operator=(const GerenciadorJanelas&) = delete;
    // Whether it manages the display (it has announced itself on the root window).
    bool ativo() const { return ativo_; }

private:
    pid_t pid_ = -1;
    bool ativo_ = false;
};

// This test executable, run again for one test (a gtest filter) under the display, with the
// screens' size in TALVEXO_TESTE_TAMANHO ("620x460"; empty: the test's own) and the other
// variables of its environment given.
Rodada rodarNaTela(const std::string& tela, const char* teste, const char* tamanho = "",
                   const std::vector<std::pair<std::string, std::string>>& ambiente = {});

// What the window server of DISPLAY shows of a window, read as a user's screenshot or
// remote-desktop tool reads it: the window alone, through `xwd -id` (which reads a display window
// by window, by their visuals and colormaps), the part of it on the screen. A null image when it
// cannot be read (no such window, not mapped, no xwd).
QImage lidaPeloServidor(unsigned long janela);

// How much of a window the display shows as the window draws itself: the share of its pixels,
// read through the window server as above, that match the window's own rendering (a window never
// drawn, or read through another, shows black). Waits until the share passes 0.97 or the time
// given (ms) runs out, the program's events served meanwhile; `tempo` takes the milliseconds it
// took (or the whole wait).
double desenhadaNoServidor(QWidget& janela, int prazo, int* tempo = nullptr);

// The watcher of the tests' windows (TALVEXO_TESTES_OLHAR names a file): every screen the tests'
// screen host shows and every box their script answers is shown on the display for real first
// (suporte.h, definirOlheiro), and one line is written to the file for it: the milliseconds it
// took to be drawn, the share drawn, its size and what it is.
void olharJanelasNoServidor(const QString& arquivo);

// The pointer moved to (x, y) of the screen by the window server of DISPLAY, through its test
// extension: the server sends the windows the motion a mouse would. False when there is no such
// server or extension.
bool moverPonteiroNoServidor(int x, int y);

// What the window server of DISPLAY says of a window (an X window's id, a widget's winId()):
// whether it is mapped and viewable.
bool vistaNoServidor(unsigned long janela);
// The window that holds the keyboard on the window server of DISPLAY (0: none; 1: the window
// under the pointer, the server's own default).
unsigned long focoNoServidor();
// A key pressed and let go on the window server of DISPLAY, through its test extension, as a
// user's keyboard does (an X key name: "Escape", "Return"). False when there is no such server,
// extension or key.
bool teclarNoServidor(const char* tecla);
// A click of the left mouse button at (x, y) of the screen, through the window server's test
// extension, as a user's mouse gives it. False when there is no such server or extension.
bool clicarNoServidor(int x, int y);

// How a window of the program is closed from the display of DISPLAY: its close box with no window
// manager (the window server hands the program the WM_DELETE_WINDOW message a close box sends),
// its close box under a window manager (asked of the manager, as `wmctrl -c` or a click on the
// frame's close box asks it), or the window destroyed by another program (a tool that closes a
// window by destroying it, `xdotool windowclose`).
enum class Fecho { CAIXA_SEM_GERENCIADOR, CAIXA_DO_GERENCIADOR, DESTRUIDA };
bool fecharNoServidor(unsigned long janela, Fecho como);
// Whether a window manager manages the display of DISPLAY (it announced itself on the root window).
bool gerenciadorNaTela();

// A window of another program on the display of DISPLAY, as a document viewer's comes up: a new
// top-level window over the whole screen, white, asking for the keyboard; mapped by `mostrar`
// (true once the window server has it viewable), gone with the object.
class JanelaDeOutroPrograma {
public:
    JanelaDeOutroPrograma();
    ~JanelaDeOutroPrograma();
    JanelaDeOutroPrograma(const JanelaDeOutroPrograma&) = delete;
    JanelaDeOutroPrograma& operator=(const JanelaDeOutroPrograma&) = delete;
    bool mostrar();

private:
    struct _XDisplay* servidor_ = nullptr;
    unsigned long janela_ = 0;
};

// The check of what a user meets on a display: the test cases the filter names (this test
// executable's own, road tests that walk the real screens from the menus) run again with the
// watcher above on each display a workstation may have: a virtual one of millions of colours with
// no window manager, the same under a window manager (openbox), and one of thousands of colours.
// Beside them on each display a plain Qt program (tests/controle) is the control: its box must be
// drawn for the display to be judged at all, and a dropped list of the program counts where the
// control's dropped list is drawn. Every window the runs meet must be drawn, within `prazo` ms.
// With `semMapaDeCores`, the runs put back the colours Qt gives the windows of its own (the
// fault the program mends) on the first display alone, and the check expects undrawn windows.
void verificarJanelasDesenhadas(const char* filtro, int prazo, bool semMapaDeCores = false);
// The time a window is given to be drawn: on a machine at rest every window of the roads is drawn
// within 150 ms, read included (the reading, a process of its own, is most of it); the CI machine
// runs every test at once, and a window never drawn stays undrawn however long it is given.
inline constexpr int PRAZO_DESENHO = 2000;
