#pragma once
// The program's bar for a statement that waits for the database server (db::MostradorEspera; the
// wait itself is src/platform/db_espera.h). While the window's thread serves the windows during a
// wait, no window of the program takes the user's input nor closes: a key, a click, the wheel, a
// menu's shortcut, the close box go nowhere (what was typed in the wait's first moment, before the
// windows are served, reaches its box as before). Half a second into the wait a strip stands over
// the foot of the window that asked (FRAESPERA): a running bar, "O SERVIDOR DE BANCO DE DADOS AINDA
// NÃO RESPONDEU: n s" (db::textoEspera) and, when giving up leaves nothing written, the button
// "Cancelar" (BTCANCELARESPERA; Esc does the same), which alone takes the mouse; the pointer is the
// busy arrow over the windows. The strip goes when the wait ends.

namespace plataforma::db {
class MostradorEspera;
}

namespace plataforma::ui {

// The program's bar (ui::mostrarEsperaNasLeituras installs it with the busy cursor).
db::MostradorEspera& barraEspera();

}  // namespace plataforma::ui
