#pragma once
// The events of the controls and the boundary where Qt calls a handler.

#include <functional>

class QEvent;
class QObject;

namespace plataforma::ui {

struct Eventos {
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> Change;
    std::function<void()> LostFocus;
    std::function<void(int& KeyAscii)> KeyPress;
    // A box whose typing limit is reached takes no further typed character (code or paste may
    // still give it a longer text).
    virtual bool limiteAtingido() const { return false; }
    virtual ~Eventos() = default;
};

// Runs a handler where Qt called it (a signal, an event). Nothing may cross that boundary: a
// runtime error a handler let escape goes to the error report (as a trapped one does); what
// must travel further (the program's end as tests see it, a test's failure) is kept and
// re-raised by relancarPendente() once control is back in the test. False when the handler
// did not run to its end.
bool fronteira(const std::function<void()>& corpo);
// Installs on the application, once, an event filter that sees every event of every window:
// `fazer` makes it the first time `filtro` holds none, and it is the application's child, ending
// with it. Without an application, nothing.
void filtrarAplicacao(QObject*& filtro, const std::function<QObject*()>& fazer);
// Whether the handler the last boundary ran was stopped by the platform after telling the user
// why (AcaoInterrompida: a printout whose file could not be written whole).
bool ultimaAcaoInterrompida();
void relancarPendente();
bool temPendente();

// What a screen's long search does with the user's input while its rows come: the controls ask
// it before they run a handler the user set off, a screen before it takes a key and before it
// closes. The long search (pesquisa_tela.h) installs it when it first runs; the frame knows it
// only by this hook, so the screens do not depend on the search's strip. With none installed
// nothing waits.
class RetencaoLeitura {
public:
    virtual ~RetencaoLeitura() = default;
    // Whether the handler the user set off on `controle` waits for the rows (it runs once they are in).
    virtual bool segurar(QObject* controle, const std::function<void()>& manipulador) = 0;
    // The same for a key or another input event of the user's to `alvo`.
    virtual bool segurarEvento(QObject* alvo, QEvent* evento) = 0;
    // The screen `tela` is being closed: its search is stopped; true when it had one (the close then
    // comes once the search has ended).
    virtual bool pararAoFechar(QObject* tela) = 0;
};
void definirRetencaoLeitura(RetencaoLeitura* retencao);
// The installed hook's answers (false without one).
bool segurarDuranteLeitura(QObject* controle, const std::function<void()>& manipulador);
bool segurarEventoDuranteLeitura(QObject* alvo, QEvent* evento);
bool pararLeituraAoFechar(QObject* tela);

}  // namespace plataforma::ui
