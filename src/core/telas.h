#pragma once

namespace core {

// Registers the screens of this area by name, and a pending screen under the name of every
// screen the main window and the login open that this version does not have yet. Call it
// after the other areas have registered theirs.
void REGISTRAR_TELAS();

}  // namespace core
