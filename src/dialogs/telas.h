#pragma once

namespace dialogs {

// Registers the screens of this area by name.
void REGISTRAR_TELAS();

}  // namespace dialogs
