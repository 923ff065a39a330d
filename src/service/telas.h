#pragma once
// The screens of the service area, registered by name.

namespace service {

// Registers the real screens of this area (and the pending screens the technician bench opens
// that no area has yet); called before core's pending screens are registered.
void REGISTRAR_TELAS();

}  // namespace service
