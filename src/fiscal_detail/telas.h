#pragma once

namespace fiscal_detail {

// Registers the screens of this area by name: the fiscal document search and, until each is
// built, the detail screens it opens as pending screens (see telas.cpp).
void REGISTRAR_TELAS();

}  // namespace fiscal_detail
