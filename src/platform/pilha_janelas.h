#pragma once
// The program's windows in the display's stack of windows.

class QWidget;

namespace plataforma::ui {

// The window raised over every window of the display, another program's too, at once: on X the
// request goes out now, not when the program next waits for an event (a box raised from within a
// wait of its own, such as a read that serves the program's events, stayed under the other
// window). Elsewhere as QWidget::raise.
void elevarAcimaDeTodas(QWidget& janela);

}  // namespace plataforma::ui

namespace plataforma::ui {

// Watches the display for a window of the program that another program destroyed (a tool or a
// remote desktop that closes a window by destroying it, where no window manager is there to ask
// the program): the program takes it as closed by its close box (a screen's close does what its
// exit does, a message box answers as its Cancelar or Não does), and a window that still stands
// after that is hidden and gets a window of its own again for its next showing. Without the watch
// Qt kept such a window as shown: a modal screen gone from the display held every other window
// of the program without input. Once per program; nothing where the display is not X's.
void vigiarJanelasDestruidas();
// What the watch does with such a window (tests call it for a window they destroyed).
void janelaDestruidaDeFora(QWidget& janela);

}  // namespace plataforma::ui
