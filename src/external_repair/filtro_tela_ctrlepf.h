#pragma once
// The filters of the external-repair lists as a screen's controls hold them, read by the
// controls' names (the query screen and the report screen name them alike); a control the screen
// does not have is no filter.

#include "consulta_ctrlepf.h"

#include "platform/ui.h"

namespace external_repair {

FiltroConsultaCtrlepf FILTRO_DA_TELA_CTRLEPF(const plataforma::ui::Form& tela);

}  // namespace external_repair
