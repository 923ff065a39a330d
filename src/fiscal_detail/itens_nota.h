#pragma once
// The note's item grid (GRIDRELNOTA) of the NF-e detail screens: the shared item layout loaded
// for the fiscal number, with the three headings that need a little more room at these
// screens' font widened. Returns the rows the load counted.

#include "services/grades_nota.h"

#include "platform/controle_grade.h"

#include <utility>

namespace fiscal_detail {

inline long long carregarItensNota(plataforma::ui::Grade& grade, long long nrFiscal)
{
    const long long linhas = services::CARREGAR_GRADE_ITENS_NOTA(grade, nrFiscal);
    for (auto [coluna, largura] : {std::pair{37, 900}, {118, 1000}, {119, 1000}})
        if (coluna < grade.Cols() && grade.ColWidth(coluna) < largura) grade.setColWidth(coluna, largura);
    return linhas;
}

}  // namespace fiscal_detail
