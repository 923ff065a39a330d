#pragma once

namespace core {

// Registers the screens of this area by name, and a pending screen under the name of every
// screen the main window and the login open that this version does not have yet. Call it
// after the other areas have registered theirs.
void REGISTRAR_TELAS();

// Installs REGISTRAR_ERRO as the error report of the screens' error trap: the failing screen's
// LBLPSE and LBLPRC captions are passed where the screen has those labels.
void INSTALAR_RELATORIO_ERROS();

// Opens the login window, the program's first window, and runs the session inside its modal call.
// A start the database server could not serve (its open or its first reads found no server, and the
// user was told so in one box) asks whether to try again (MSG_TENTAR_ABRIR_DE_NOVO, yes or no): yes
// opens the login window again, no ends the program.
void ABRIR_ACESSO();
inline constexpr const char* MSG_TENTAR_ABRIR_DE_NOVO =
    "A TELA DE ACESSO DO SISTEMA MERIDANO NÃO PÔDE SER ABERTA SEM O SERVIDOR DE BANCO DE DADOS. DESEJA TENTAR DE "
    "NOVO?";

}  // namespace core
