#pragma once
// The screens of the external-repair area, registered by name.

namespace external_repair {

// Registers the external-repair screens and the pending screen they open that no area has yet
// (the freight sub-form); called before the other areas' pending screens.
void REGISTRAR_TELAS();

}  // namespace external_repair
