#pragma once
// A real window server for the tests that need one: a virtual X display (Xvfb) of the test's own,
// without a window manager, as the demo runs; the test executable runs one of its tests again
// under it (the screens then on Qt's X platform), and the window server's own input (the X test
// extension) moves the pointer as a user's mouse does.

#include <string>

#include <sys/types.h>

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

// This test executable, run again for one test under the display, with the screens' size in
// TALVEXO_TESTE_TAMANHO ("620x460"; empty: the test's own).
Rodada rodarNaTela(const std::string& tela, const char* teste, const char* tamanho = "");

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
