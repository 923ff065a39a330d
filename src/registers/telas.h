#pragma once
// The screens of the registers area, registered by name.

namespace registers {

void REGISTRAR_TELAS();

}  // namespace registers
