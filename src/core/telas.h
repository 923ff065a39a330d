#pragma once

namespace core {

// Registers the screens of this area by name, and a pending screen under the name of every
// screen the main window and the login open that this version does not have yet. Call it
// after the other areas have registered theirs.
void REGISTRAR_TELAS();

// Installs REGISTRAR_ERRO as the error report of the screens' error trap: the failing screen's
// LBLPSE and LBLPRC captions are passed where the screen has those labels.
void INSTALAR_RELATORIO_ERROS();

}  // namespace core
