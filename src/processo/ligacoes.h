#pragma once
// A screen's events wired as data: for one event, a table of control → the screen's handler,
// each entry the same as writing `CONTROLE->Click = [this] { HANDLER(); };`.

#include "platform/eventos.h"

#include <functional>
#include <initializer_list>
#include <utility>

namespace processo {

// The `evento` (Click, DblClick, Change or LostFocus) of each control runs the handler paired with it.
template <class Tela>
void ligar(Tela* tela, std::function<void()> plataforma::ui::Eventos::*evento,
           std::initializer_list<std::pair<plataforma::ui::Eventos*, void (Tela::*)()>> defs)
{
    for (auto [controle, manipulador] : defs) controle->*evento = [tela, manipulador] { (tela->*manipulador)(); };
}

// The KeyPress of each control runs the handler paired with it on the typed character.
template <class Tela>
void ligarTeclas(Tela* tela, std::initializer_list<std::pair<plataforma::ui::Eventos*, void (Tela::*)(int&)>> defs)
{
    for (auto [controle, manipulador] : defs)
        controle->KeyPress = [tela, manipulador](int& KeyAscii) { (tela->*manipulador)(KeyAscii); };
}

}  // namespace processo
