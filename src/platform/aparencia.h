#pragma once
// The look every window of the program shares: the Fusion style, the forms' font (fontes.h) as
// the application's font, and Qt's own dialogs (the printer dialog, the standard buttons) in the
// program's language, Portuguese (Brazil). Call once, after the QApplication is created.

#include <QString>

namespace plataforma::ui {

// On a display it cannot draw on (telaSemDesenho) it says why on standard error and ends the
// program with SAIDA_TELA_SEM_DESENHO, before any window.
void prepararAparencia();

// Qt draws into windows of 15 bits of colour and more; on a display of 256 colours (8 bits, as
// a virtual display started with "-screen 0 640x480x8") it paints nothing at all. Why the
// primary screen cannot be drawn on, or nothing when it can.
inline constexpr int PROFUNDIDADE_MINIMA = 15;
inline constexpr int SAIDA_TELA_SEM_DESENHO = 3;
QString telaSemDesenho();

// Whether Qt's Portuguese (Brazil) translations were found and loaded.
bool traducoesCarregadas();

}  // namespace plataforma::ui
