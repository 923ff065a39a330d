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
