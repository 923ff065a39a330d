#pragma once

namespace purchasing {

// Registers the screens of this area by name: the purchase request screen, its stock lookup and
// the purchase status query.
void REGISTRAR_TELAS();

}  // namespace purchasing
