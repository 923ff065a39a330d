#pragma once
// The look every window of the program shares: the Fusion style, the forms' font (fontes.h) as
// the application's font, and Qt's own dialogs (the printer dialog, the standard buttons) in the
// program's language, Portuguese (Brazil). Call once, after the QApplication is created.

namespace plataforma::ui {

void prepararAparencia();

// Whether Qt's Portuguese (Brazil) translations were found and loaded.
bool traducoesCarregadas();

}  // namespace plataforma::ui
