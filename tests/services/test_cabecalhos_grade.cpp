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

// A grid in use (rows of data, more columns than the table, the cursor away from the captions)
// laid out afresh from a table whose records carry more than the three members.
TEST(CabecalhosGrade, AGridInUseIsLaidAfreshFromTheTable)
{
    struct ColunaComCampo {
        const char* titulo;
        int largura;
        int alinhamento;
        const char* campo;
    };
    const ColunaComCampo colunas[] = {
        {"ITEM", 900, grade::CENTRO, nullptr},
        {"RAZAO SOCIAL", 5000, grade::ESQUERDA, "RAZAO_SOCIAL"},
    };
    ModeloGrade g;
    g.setCols(5);
    g.setRows(4);
    g.setFixedRows(1);
    for (int l = 0; l < 4; ++l)
        for (int c = 0; c < 5; ++c) g.setTextMatrix(l, c, QStringLiteral("velho"));
    g.setRow(3);
    g.setCol(4);

    grade::refazerCabecalhos(g, colunas);

    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.Row(), 0);
    EXPECT_EQ(g.Col(), 0);
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("ITEM"));
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("RAZAO SOCIAL"));
    EXPECT_EQ(g.ColWidth(1), 5000);
    EXPECT_EQ(g.ColAlignment(0), grade::CENTRO);
    EXPECT_EQ(g.ColAlignment(1), grade::ESQUERDA);

    // widened again: the columns beyond the table come back empty
    g.setCols(3);
    EXPECT_EQ(g.TextMatrix(0, 2), QString());
}

}  // namespace
