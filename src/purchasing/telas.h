#pragma once

namespace purchasing {

// Registers the screens of this area by name: the purchase request screen, its stock lookup, the
// purchase status query and the direct purchase order screen.
void REGISTRAR_TELAS();

}  // namespace purchasing
