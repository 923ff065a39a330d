// The protocol screens' shared row filler with an empty list: every list screen of the receiving,
// billing and report areas calls it with what its search found, also when that is nothing.

#include "receiving/TelaProtocolo.h"

#include "platform/controle_grade.h"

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

}  // namespace
