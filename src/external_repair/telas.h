#pragma once
// The screens of the external-repair area, registered by name.

namespace external_repair {

// Registers the external-repair screen and the pending screens it opens that no area has yet
// (remittance, reports, dispatch); called before the other areas' pending screens.
void REGISTRAR_TELAS();

}  // namespace external_repair
