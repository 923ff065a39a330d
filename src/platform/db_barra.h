#pragma once
// The program's bar for a statement that waits for the database server (db::MostradorEspera; the
// wait itself is src/platform/db_espera.h). While the window's thread serves the windows during a
// wait, no window of the program takes the user's input nor closes: a key, a click, the wheel, a
// menu's shortcut, the close box go nowhere (what was typed in the wait's first moment, before the
// windows are served, reaches its box as before). Half a second into the wait a strip stands on
// the window that asked (FRAESPERA): the words of what the wait waits on (db::textoEspera: the
// server silent, a row another workstation holds, the server at work, no connection yet) with the
// seconds, a running bar and, when giving up leaves nothing written, the button "Cancelar"
// (BTCANCELARESPERA; Esc does the same), which alone takes the mouse; where there is no Cancelar,
// the words that say why (db::textoSemCancelar). The pointer is the busy arrow over the windows.
// The strip goes when the wait ends.
//
// The strip covers no control: it takes one size for the window, wide enough for the longest of
// its words on the lines it has (so it never grows as its words or its seconds change), and stands
// at the first place of the window, from its foot up and from its right, that crosses no visible
// control nor the edge of a frame; a window with no such place has it just outside, under it (or
// over it, at the foot of the screen).
//
// A save the server may still carry out, given up on within an action (db::MostradorEspera::
// aguardarDestino), holds the screen that asked: its controls take no input and it does not close
// while the strip on it says the save awaits the server's answer, with the words of why there is no
// Cancelar; the other windows go on.

#include <QRect>
#include <QStringList>

class QWidget;

namespace plataforma::db {
class MostradorEspera;
}

namespace plataforma::ui {

// The program's bar (ui::mostrarEsperaNasLeituras installs it with the busy cursor).
db::MostradorEspera& barraEspera();

// Where the strip stands on `janela` as the window is now: its place in the window's coordinates,
// inside it (`dentro`) or just outside it (a window with no free place), and the room its words
// have (`texto`, in the strip's coordinates).
struct LugarBarra {
    QRect area;
    bool dentro = true;
    QRect texto;
};
LugarBarra lugarDaBarraEspera(const QWidget& janela);
// Every text the strip may show, at the most seconds it counts (the layout check measures them in
// the room lugarDaBarraEspera gives).
QStringList textosDaBarraEspera();

}  // namespace plataforma::ui
