#pragma once
// The layout of the external-repair screens' grids: cleared to the header row, then each column's
// caption, width (twips) and alignment (4 centre, 1 left).

#include "services/grades.h"

#include "platform/controle_grade.h"

#include <initializer_list>
#include <span>

namespace external_repair {

using ColunaGrade = services::grade::Coluna;

inline void LEIAUTE_GRADE(plataforma::ui::Grade& grade, const ColunaGrade* colunas, int quantas)
{
    // the old rows dropped at once, then only the title row left to clear
    grade.setCols(1);
    grade.setRows(1);
    grade.Clear();
    grade.setCols(quantas);
    services::grade::escreverCabecalhos(grade, std::span(colunas, static_cast<size_t>(quantas)));
}

inline void LEIAUTE_GRADE(plataforma::ui::Grade& grade, std::initializer_list<ColunaGrade> colunas)
{
    LEIAUTE_GRADE(grade, colunas.begin(), static_cast<int>(colunas.size()));
}

}  // namespace external_repair
