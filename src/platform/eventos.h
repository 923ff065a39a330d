#pragma once
// The events of the controls and the boundary where Qt calls a handler.

#include <functional>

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
// Whether the handler the last boundary ran was stopped by the platform after telling the user
// why (AcaoInterrompida: a printout whose file could not be written whole).
bool ultimaAcaoInterrompida();
void relancarPendente();
bool temPendente();

}  // namespace plataforma::ui
