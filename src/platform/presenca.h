#pragma once
// The user's presence at the workstation, for the program's idle exit: the moment of the user's
// last keyboard or mouse input in any window of the program, the screens holding text the user
// typed and has not saved, and the warning with a countdown before the program leaves for lack
// of use.

#include <QString>
#include <QStringList>

#include <functional>

namespace plataforma::ui {

// Watches the user's input in every window of the program (an event filter on the application):
// a key pressed, a mouse button pressed, the wheel turned, the mouse moved. Once is enough; later
// calls do nothing. The main window installs it when it starts.
void vigiarEntradas();
// The user's latest input is now (the filter's notice; the start of a session counts as one).
void registrarEntrada();
// Whole seconds since the user's latest input, on the program's clock (sistema::agora()).
long long segundosSemEntrada();

// The loaded screens that hold typed, unsaved input: a text box (one line or several, masked, an
// editable combo's text) the user changed by typing or pasting since code last set its text (a
// screen sets or empties its boxes when it loads a record, saves it or starts again), and that
// is not empty. Their names, in the order they were loaded.
QStringList telasComDigitacao();

// The warning before the program leaves for lack of use: a window over all others, "O SISTEMA
// SERÁ ENCERRADO POR FALTA DE USO EM n SEGUNDOS. …", counting down once a second on the program's
// clock from `segundos`. Any input of the user closes it and nothing happens; once the count is
// over without input, `aoEsgotar` runs (the main window's exit). One at a time: a second call
// while one is shown does nothing.
void avisarSaida(int segundos, std::function<void()> aoEsgotar);
bool avisoSaidaAberto();
// The warning's text with that many seconds left.
QString textoAvisoSaida(int segundos);
// Tests: the warning's once-a-second tick, as its timer runs it.
void tickAvisoSaida();

}  // namespace plataforma::ui
