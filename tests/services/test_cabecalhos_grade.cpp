// The captions, widths and alignments a grid takes from a column table by the columns' places.

#include "services/grades.h"

#include "platform/grade.h"

#include <gtest/gtest.h>

namespace {

namespace grade = services::grade;
using plataforma::ui::ModeloGrade;

TEST(CabecalhosGrade, EachColumnByItsPlaceAndTheCursorStays)
{
    constexpr grade::Coluna colunas[] = {
        {"CLIENTE", 4500, grade::ESQUERDA},
        {"VL.TOT.COMIS", 1500, grade::SEM_ALINHAMENTO},
        {"POSIÇÃO", 1200, grade::CENTRO},
    };
    ModeloGrade g;
    g.setCols(4);
    g.setRows(3);
    g.setColAlignment(1, 7);  // a column without an alignment of its own keeps the grid's
    g.setRow(2);
    g.setCol(3);

    grade::escreverCabecalhos(g, colunas);

    struct Esperado {
        QString titulo;
        int largura, alinhamento;
    };
    const Esperado esperados[] = {{"CLIENTE", 4500, grade::ESQUERDA},
                                  {"VL.TOT.COMIS", 1500, 7},
                                  {QStringLiteral("POSIÇÃO"), 1200, grade::CENTRO}};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(g.TextMatrix(0, c), esperados[c].titulo);
        EXPECT_EQ(g.ColWidth(c), esperados[c].largura);
        EXPECT_EQ(g.ColAlignment(c), esperados[c].alinhamento);
        EXPECT_EQ(g.TextMatrix(1, c), QString());
    }
    EXPECT_EQ(g.TextMatrix(0, 3), QString());
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 3);
}

}  // namespace
