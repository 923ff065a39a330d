#pragma once
// The filters of the external-repair lists as a screen's controls hold them, read by the
// controls' names (the query screen and the report screen name them alike); a control the screen
// does not have is no filter.

#include "consulta_ctrlepf.h"

#include "platform/controles.h"
#include "platform/ui.h"

namespace external_repair {

FiltroConsultaCtrlepf FILTRO_DA_TELA_CTRLEPF(const plataforma::ui::Form& tela);

// The filter combos the query screen and the report screen both offer, each loaded with its
// choices: supplier, customer, unit situation, service account, record type, supplier account
// and repair position.
struct CombosFiltroCtrlepf {
    plataforma::ui::Combo *FORNECEDOR, *CLIENTE, *SIT_ITEM, *NOME_CCSP, *TIPO_CTRLEPF, *CONTA_SERFOR, *POSICAO_REPARO;
};
void CARREGAR_COMBOS_FILTRO_CTRLEPF(const CombosFiltroCtrlepf& combos);

}  // namespace external_repair
