#pragma once
// The screens the supervisor desk opens that this version does not have yet, registered under
// their names as pending screens.

#include "core/TelaPendente.h"

namespace service {

// The screens the supervisor desk opens that this version does not have yet.
void REGISTRAR_TELAS_PENDENTES_MESA();

}  // namespace service
