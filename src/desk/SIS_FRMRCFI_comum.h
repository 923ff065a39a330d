#pragma once
// What the failure report screen's files share: its texts and the helper its keys are read by (the
// kinds of period are the search panels' date modes, services/modos_data.h).

#include "SIS_FRMRCFI.h"
#include "comum.h"

#include "services/modos_data.h"

namespace desk::frmrcfi {

using namespace plataforma;
using namespace plataforma::ui;

const char* const DATA_VAZIA = "__/__/____";
// The applied solution's column takes 255 characters.
inline constexpr int LIMITE_SOLUCAO = 255;

inline bool digito(int k)
{
    return k >= '0' && k <= '9';
}

}  // namespace desk::frmrcfi
