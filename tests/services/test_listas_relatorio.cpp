// The pieces the report lists of the report centre, receiving and external repair build alike:
// the date cell and one more bound condition of the statement in G_SQL.

#include "support/suporte.h"

#include "services/listas_relatorio.h"

#include "platform/globais.h"
#include "services/portoes.h"

#include <QDateTime>

using plataforma::Valor;

namespace {

TEST(ListasRelatorio, DateCellIsDayMonthYearOrEmpty)
{
    struct Caso {
        Valor valor;
        const char* celula;
    } casos[] = {
        {Valor(), ""},
        {Valor(QDate(2026, 3, 5)), "05/03/2026"},
        {Valor(QDate(2024, 12, 31)), "31/12/2024"},
        // a date and time shows its day only
        {Valor(QDateTime(QDate(2025, 1, 9), QTime(23, 59, 58))), "09/01/2025"},
        // a year of fewer digits as the calendar writes it, four digits still
        {Valor(QDate(999, 7, 1)), "01/07/0999"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(services::portoes::textoData(c.valor), QString::fromUtf8(c.celula)) << c.celula;
}

TEST(ListasRelatorio, ConditionAppendsItsTextAndBindsItsValueInOrder)
{
    G_SQL = QStringLiteral("SELECT 1 FROM T WHERE A.SIT_REG = 'E'");
    G_SQL_VALORES = {Valor(7)};
    services::CONDICAO(" AND A.CRS = ?", Valor(42));
    // a text written in the source as it is (its accents too)
    services::CONDICAO(" AND A.SITUAÇÃO = ?", Valor(QStringLiteral("ABERTO")));
    EXPECT_EQ(G_SQL, QString::fromUtf8("SELECT 1 FROM T WHERE A.SIT_REG = 'E' AND A.CRS = ? AND A.SITUAÇÃO = ?"));
    ASSERT_EQ(G_SQL_VALORES.size(), 3);
    EXPECT_EQ(G_SQL_VALORES[0].inteiro(), 7);
    EXPECT_EQ(G_SQL_VALORES[1].inteiro(), 42);
    EXPECT_EQ(G_SQL_VALORES[2].texto(), QStringLiteral("ABERTO"));
}

}  // namespace
