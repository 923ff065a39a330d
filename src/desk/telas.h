#pragma once

namespace desk {

// Registers the screens of this area by name.
void REGISTRAR_TELAS();

}  // namespace desk
