// The protocol screens' shared row filler: every list screen of the receiving, billing and report
// areas calls it with what its search found, also when that is nothing, and a long list reaches
// the grid's view in one block.

#include "receiving/TelaProtocolo.h"

#include "platform/controle_grade.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using receiving::TelaProtocolo;

namespace {

TEST(PreencherLinhas, AnEmptyListLeavesTheTitleRowAndCountsNothing)
{
    plataforma::ui::Grade g;
    TelaProtocolo::ajustarColunas(g, {{"NR OS", 800, 1}, {"STATUS", 2000, 1}});
    long long contador = 0;
    EXPECT_NO_THROW(TelaProtocolo::preencherLinhas(g, {}, contador));
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.Row(), 0);
    EXPECT_EQ(contador, 0);
    EXPECT_EQ(g.TextMatrix(0, 1), "STATUS");
}

TEST(PreencherLinhas, RowsAreCountedOnAndTheFirstIsCurrent)
{
    plataforma::ui::Grade g;
    TelaProtocolo::ajustarColunas(g, {{"NR OS", 800, 1}, {"STATUS", 2000, 1}});
    long long contador = 0;
    TelaProtocolo::preencherLinhas(g, {{"5101", "ENVIADO"}, {"5102", "ENVIADO", "extra"}}, contador);
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(contador, 2);
    EXPECT_EQ(g.TextMatrix(2, 0), "5102");
    // an empty search afterwards, on the grid laid out again
    TelaProtocolo::ajustarColunas(g, {{"NR OS", 800, 1}, {"STATUS", 2000, 1}});
    contador = 0;
    EXPECT_NO_THROW(TelaProtocolo::preencherLinhas(g, {}, contador));
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(contador, 0);
}

// A search of many rows tells the view once that its rows came (not once per cell).
TEST(PreencherLinhas, TheViewIsToldOnceOfTheRowsAndTheirCells)
{
    plataforma::ui::Grade g;
    TelaProtocolo::ajustarColunas(g, {{"NR OS", 800, 1}, {"STATUS", 2000, 1}, {"SERIE", 2000, 1}});
    std::vector<QStringList> linhas;
    for (int i = 0; i < 300; ++i)
        linhas.push_back({QString::number(5100 + i), QStringLiteral("ENVIADO"), QStringLiteral("SN-%1").arg(i)});
    QSignalSpy inseridas(g.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy mudadas(g.model(), &QAbstractItemModel::dataChanged);
    long long contador = 0;
    TelaProtocolo::preencherLinhas(g, linhas, contador);
    EXPECT_EQ(inseridas.count(), 1);
    EXPECT_LE(mudadas.count(), 1);
    EXPECT_EQ(g.model()->rowCount(), 301);
    EXPECT_EQ(g.model()->index(300, 2).data().toString(), "SN-299");
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(contador, 300);
}

}  // namespace
