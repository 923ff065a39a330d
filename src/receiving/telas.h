#pragma once

namespace receiving {

// Registers the receiving area's screens by name.
void REGISTRAR_TELAS();

}  // namespace receiving
