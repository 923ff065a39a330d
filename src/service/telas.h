#pragma once
// The screens of the service area, registered by name.

namespace service {

void REGISTRAR_TELAS();

}  // namespace service
