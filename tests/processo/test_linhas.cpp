// A list's typed rows written into its grid under the caption row, the row of a clicked grid row
// found in the rows the screen kept (none for the caption row or a row past the list), and a row
// coloured across its columns.

#include "processo/linhas.h"

#include <gtest/gtest.h>

namespace {

using plataforma::ui::ModeloGrade;

// A row that offers its cells, and one that holds them.
struct Oferece {
    long long chave;
    QStringList celulas() const { return {QString::number(chave), QStringLiteral("A")}; }
};
struct Guarda {
    long long chave;
    QStringList celulas;
};

TEST(Linhas, TheRowsGoUnderTheCaptionsWhetherTheyOfferOrHoldTheirCells)
{
    ModeloGrade g;
    g.setCols(3);
    g.setRows(1);
    g.setTextMatrix(0, 0, QStringLiteral("CHAVE"));
    processo::escreverLinhas(g, std::vector<Oferece>{{7}, {9}});
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(0, 0), "CHAVE");
    EXPECT_EQ((QStringList{g.TextMatrix(1, 0), g.TextMatrix(1, 1), g.TextMatrix(2, 0), g.TextMatrix(2, 2)}),
              (QStringList{"7", "A", "9", ""}));

    processo::escreverLinhas(g, std::vector<Guarda>{{5, {"5", "B", "C", "past the last column"}}});
    EXPECT_EQ(g.Rows(), 3) << "the grid never shrinks";
    EXPECT_EQ((QStringList{g.TextMatrix(1, 0), g.TextMatrix(1, 2), g.TextMatrix(2, 0)}), (QStringList{"5", "C", "9"}));
}

TEST(Linhas, AClickedRowIsTheKeptRowUnderTheCaptions)
{
    const std::vector<Guarda> linhas{{10, {}}, {20, {}}};
    struct Caso {
        int linhaDaGrade;
        long long chave;  // 0: none
    };
    for (const Caso& c : {Caso{0, 0}, Caso{1, 10}, Caso{2, 20}, Caso{3, 0}, Caso{-1, 0}}) {
        const Guarda* l = processo::linhaDaGrade(linhas, c.linhaDaGrade);
        EXPECT_EQ(l ? l->chave : 0, c.chave) << c.linhaDaGrade;
    }
    EXPECT_EQ(processo::linhaDaGrade(linhas, 2, 2)->chave, 10) << "a list that starts lower";
    EXPECT_EQ(processo::linhaDaGrade(std::vector<Guarda>{}, 1), nullptr);
}

TEST(Linhas, ARowIsColouredAcrossItsColumns)
{
    ModeloGrade g;
    g.setCols(3);
    g.setRows(3);
    processo::colorirLinha(g, 2, 255);
    processo::colorirLinha(g, 1, 65280, &ModeloGrade::setCellForeColor);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 2) << "the current cell is left on the row's last column";
    for (int c = 0; c < 3; ++c) {
        g.setRow(2);
        g.setCol(c);
        EXPECT_EQ(g.CellBackColor(), 255) << c;
        EXPECT_EQ(g.CellForeColor(), ModeloGrade::COR_PADRAO) << c;
        g.setRow(1);
        EXPECT_EQ(g.CellForeColor(), 65280) << c;
        EXPECT_EQ(g.CellBackColor(), ModeloGrade::COR_PADRAO) << c;
    }
}

}  // namespace
