#pragma once
// The screens of the report centre area, registered by name.

namespace reports {

// Registers the real screens of this area; called before the service area's and core's pending
// screens are registered.
void REGISTRAR_TELAS();

}  // namespace reports
