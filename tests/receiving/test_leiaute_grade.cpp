// A grid laid out again over a previous search's rows (the old rows dropped first, then what
// stays cleared) is cell for cell the grid a first layout makes: no text, colour or alignment of
// the old rows is left, and the rows filled in afterwards are the same.

#include "receiving/TelaProtocolo.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using plataforma::ui::Grade;
using Coluna = receiving::TelaProtocolo::ColunaGrade;

const std::vector<Coluna> TRES = {{"RMR", 1000, 4}, {"DESCRIÇÃO", 3000, 1}, {"QTDE", 800, 7}};
const std::vector<Coluna> CINCO = {{"A", 500, 1}, {"B", 600, 4}, {"C", 700, 1}, {"D", 800, 1}, {"E", 900, 4}};

// Every cell's text, alignment and colours, the columns' widths and alignments, the cursor.
std::vector<QString> retrato(Grade& g)
{
    std::vector<QString> r{QStringLiteral("%1x%2 fixed %3 at %4,%5")
                               .arg(g.Rows())
                               .arg(g.Cols())
                               .arg(g.FixedRows())
                               .arg(g.Row())
                               .arg(g.Col())};
    for (int c = 0; c < g.Cols(); ++c)
        r.push_back(QStringLiteral("col %1 %2 %3").arg(c).arg(g.ColWidth(c)).arg(g.ColAlignment(c)));
    for (int l = 0; l < g.Rows(); ++l)
        for (int c = 0; c < g.Cols(); ++c)
            r.push_back(QStringLiteral("%1,%2 '%3' %4 %5 %6")
                            .arg(l)
                            .arg(c)
                            .arg(g.TextMatrix(l, c))
                            .arg(g.alinhamentoEfetivo(l, c))
                            .arg(g.fundoEfetivo(l, c))
                            .arg(g.frenteEfetiva(l, c)));
    return r;
}

void preencher(Grade& g, int linhas, const QString& prefixo)
{
    std::vector<QStringList> rows;
    for (int l = 0; l < linhas; ++l) {
        QStringList celulas;
        for (int c = 0; c < g.Cols(); ++c) celulas << QStringLiteral("%1 %2.%3").arg(prefixo).arg(l).arg(c);
        rows.push_back(celulas);
    }
    long long contador = 0;
    receiving::TelaProtocolo::preencherLinhas(g, rows, contador);
}

TEST(LeiauteGrade, ALayoutOverAPreviousSearchsRowsIsTheFirstLayoutCellForCell)
{
    Grade nova;
    receiving::TelaProtocolo::ajustarColunas(nova, TRES);

    // a grid that showed a search of five columns, with cells of their own colours and alignments
    Grade usada;
    receiving::TelaProtocolo::ajustarColunas(usada, CINCO);
    preencher(usada, 40, QStringLiteral("VELHA"));
    for (int l : {0, 1, 17, 40}) {
        usada.setRow(l);
        usada.setCol(2);
        usada.setCellBackColor(0xFF);
        usada.setCellForeColor(0xFF00);
        usada.setCellAlignment(8);
    }
    usada.setRow(33);
    receiving::TelaProtocolo::ajustarColunas(usada, TRES);
    EXPECT_EQ(retrato(usada), retrato(nova));

    // and the next search's rows fill both alike
    preencher(nova, 25, QStringLiteral("NOVA"));
    preencher(usada, 25, QStringLiteral("NOVA"));
    EXPECT_EQ(retrato(usada), retrato(nova));
}

}  // namespace
