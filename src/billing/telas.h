#pragma once

namespace billing {

// Registers the screens of this area by name: the shipment billing screen.
void REGISTRAR_TELAS();

}  // namespace billing
