#pragma once
// The note's item grid (GRIDRELNOTA) of the NF-e detail screens: the shared item layout loaded
// for the fiscal number, at the layout's own widths (a heading wider than its column widens it on
// the screen by itself). Returns the rows the load counted.

#include "services/grades_nota.h"

#include "platform/controle_grade.h"

namespace fiscal_detail {

inline long long carregarItensNota(plataforma::ui::Grade& grade, long long nrFiscal)
{
    return services::CARREGAR_GRADE_ITENS_NOTA(grade, nrFiscal);
}

}  // namespace fiscal_detail
