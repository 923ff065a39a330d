#pragma once
// The layout of the external-repair screens' grids: cleared to the header row, then each column's
// caption, width (twips) and alignment (4 centre, 1 left).

#include "platform/controle_grade.h"

#include <QString>

#include <initializer_list>

namespace external_repair {

struct ColunaGrade {
    const char* titulo;
    int largura;
    int alinhamento;
};

inline void LEIAUTE_GRADE(plataforma::ui::Grade& grade, const ColunaGrade* colunas, int quantas)
{
    // the old rows dropped at once, then only the title row left to clear
    grade.setCols(1);
    grade.setRows(1);
    grade.Clear();
    grade.setCols(quantas);
    for (int c = 0; c < quantas; ++c) {
        grade.setTextMatrix(0, c, QString::fromUtf8(colunas[c].titulo));
        grade.setColWidth(c, colunas[c].largura);
        grade.setColAlignment(c, colunas[c].alinhamento);
    }
}

inline void LEIAUTE_GRADE(plataforma::ui::Grade& grade, std::initializer_list<ColunaGrade> colunas)
{
    LEIAUTE_GRADE(grade, colunas.begin(), static_cast<int>(colunas.size()));
}

}  // namespace external_repair
