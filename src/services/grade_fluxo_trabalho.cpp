/*
 * Resets the workflow list to an empty grid and lays its ten captions, widths and alignments from
 * one constant table.
 */
#include "grade_fluxo_trabalho.h"

#include "grades.h"

#include "platform/grade.h"

#include <array>

namespace services {

namespace {

constexpr std::array<grade::Coluna, 10> COLUNAS_FLUXO{{
    {"NR OS", 900, grade::ESQUERDA},
    {"PN CLIENTE", 1800, grade::ESQUERDA},
    {"PRODUTO", 5000, grade::ESQUERDA},
    {"CTRLI", 850, grade::ESQUERDA},
    {"SERIE/MATRICULA", 1600, grade::CENTRO},
    {"TECNICO", 3500, grade::ESQUERDA},
    {"COMENTARIO", 5000, grade::ESQUERDA},
    {"RAZAO SOCIAL", 5000, grade::ESQUERDA},
    {"NOTA ENTRADA", 2000, grade::ESQUERDA},
    {"STATUS DO PROCESSO MERIDANO", 7000, grade::ESQUERDA},
}};

}  // namespace

void AJUSTAR_GRADE_FLUXO_TRABALHO(plataforma::ui::ModeloGrade& GRADE, bool TUDO_A_ESQUERDA)
{
    // cut down to one cell, which empties it, then the list's frame
    GRADE.setRows(1);
    GRADE.setCols(1);
    GRADE.setTextMatrix(0, 0, QString());
    GRADE.setCols(static_cast<int>(COLUNAS_FLUXO.size()));
    GRADE.setRows(1);
    GRADE.setRow(0);
    GRADE.setCol(0);
    // The alignment override works on a copy, so the centred column in the shared table is still
    // there for the next call.
    std::array<grade::Coluna, 10> colunas = COLUNAS_FLUXO;
    if (TUDO_A_ESQUERDA)
        for (grade::Coluna& c : colunas) c.alinhamento = grade::ESQUERDA;
    // With false the first caption goes into the current column, which is why column 0 is selected
    // beforehand; the cursor ends on column 9 and has to be brought back.
    grade::disporColunas(GRADE, colunas, false);
    GRADE.setCol(0);
}

}  // namespace services
