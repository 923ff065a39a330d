#pragma once
// The stage strip of a service order that the technician bench and the goods-in ticket show:
// eighteen cells, one per stage of the flow from receipt to exit control, each painted by its
// letter ("E" ahead red, "A" passed green, "L" current orange), and the caption of the current step
// below them beside the status text.

#include "platform/controles.h"

#include <vector>

namespace service {

// The names of the eighteen stage cells, in the order of the stages.
extern const char* const ESTAGIOS_FLUXO[18];

// Paints the cells for the status SPS (a letter other than E, A, L leaves its cell as it was),
// puts the caption (40 characters at most) into PARADO and sizes the two texts' fonts: the status
// text 10 points below 55 characters, else 8; the caption 8 points once it is longer than 20.
void PINTAR_FAIXA_STATUS(const std::vector<plataforma::ui::Rotulo*>& ESTAGIOS, plataforma::ui::Rotulo& PARADO,
                         plataforma::ui::Rotulo& STATUS_MERIDANO, long long SPS);

}  // namespace service
