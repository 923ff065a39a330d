// Exact decimals and field values.

#include "platform/decimal.h"
#include "platform/erro.h"
#include "platform/valor.h"

#include <gtest/gtest.h>

using plataforma::Arredondamento;
using plataforma::Decimal;
using plataforma::ErroExecucao;
using plataforma::Valor;

namespace {

Decimal D(const char* t) { return Decimal::dePonto(t); }

TEST(Decimal, ParsesPlainNumbersAndRefusesTheRest)
{
    struct Caso { const char* texto; const char* esperado; };
    for (const Caso& c : {Caso{"0", "0"}, {"-1.50", "-1.50"}, {"+0.5", "0.5"}, {" 12 ", "12"}, {"1e3", "1000"},
                          {"2.5E-2", "0.025"}, {".5", "0.5"}, {"123456789012345.6789", "123456789012345.6789"}}) {
        auto d = Decimal::lerPonto(c.texto);
        ASSERT_TRUE(d.has_value()) << c.texto;
        EXPECT_EQ(d->textoPonto(), c.esperado) << c.texto;
    }
    for (const char* ruim : {"", "abc", "1,5", "1.2.3", "--1", "1e", "12a"})
        EXPECT_FALSE(Decimal::lerPonto(ruim).has_value()) << ruim;
    EXPECT_THROW(Decimal::dePonto("1,5"), ErroExecucao);
}

TEST(Decimal, ArithmeticIsExact)
{
    EXPECT_EQ(D("0.1") + D("0.2"), D("0.3"));
    EXPECT_EQ(D("1.10") - D("0.1"), D("1"));
    EXPECT_EQ(D("19.99") * D("3"), D("59.97"));
    EXPECT_EQ((D("0.0001") * D("0.0001")).textoPonto(), "0.00000001");
    EXPECT_EQ(D("10").dividido(D("3"), 4).textoPonto(), "3.3333");
    EXPECT_EQ(D("-10").dividido(D("4"), 0).textoPonto(), "-2");     // -2.5 half to even
    EXPECT_THROW(D("1").dividido(D("0"), 2), ErroExecucao);
    EXPECT_TRUE(D("2.50") == D("2.5"));
    EXPECT_TRUE(D("-0.01") < D("0"));
}

TEST(Decimal, RoundsWithTheNamedMode)
{
    struct Caso { const char* v; int casas; Arredondamento modo; const char* r; };
    const Caso casos[] = {
        {"2.5", 0, Arredondamento::MetadePar, "2"},     {"3.5", 0, Arredondamento::MetadePar, "4"},
        {"-2.5", 0, Arredondamento::MetadePar, "-2"},   {"2.5", 0, Arredondamento::MetadeAcima, "3"},
        {"-2.5", 0, Arredondamento::MetadeAcima, "-3"}, {"1.23456", 4, Arredondamento::MetadePar, "1.2346"},
        {"1.23445", 4, Arredondamento::MetadePar, "1.2344"}, {"1.999", 2, Arredondamento::Truncar, "1.99"},
    };
    for (const Caso& c : casos) EXPECT_EQ(D(c.v).arredondado(c.casas, c.modo).textoPonto(), c.r) << c.v;
    EXPECT_EQ(D("1234.5").textoPonto(2), "1234.50");
    EXPECT_EQ(D("0.005").textoPonto(2), "0.01");
}

TEST(Decimal, OverflowIsARuntimeErrorNotAWrongNumber)
{
    Decimal grande = D("999999999999999999999999999999");
    EXPECT_THROW(grande * grande, ErroExecucao);
    EXPECT_THROW(D("99999999999999999999").paraInteiro(), ErroExecucao);
}

TEST(Valor, NullIsDistinctAndConversionsFollowTheProgramsRules)
{
    Valor nulo;
    EXPECT_TRUE(nulo.ehNulo());
    EXPECT_EQ(nulo.texto(), "");
    EXPECT_EQ(nulo.inteiro(), 0);
    EXPECT_FALSE(nulo == Valor(QString()));
    EXPECT_FALSE(Valor(QString()).ehNulo());
    EXPECT_EQ(Valor(D("2.5000")).texto(), "2,5");
    EXPECT_EQ(Valor(QString(" 42 ")).inteiro(), 42);
    EXPECT_EQ(Valor(QString("2.5")).inteiro(), 2);  // half to even
    EXPECT_THROW(Valor(QString("abc")).inteiro(), ErroExecucao);
    EXPECT_EQ(Valor(QDate(2026, 1, 5)).texto(), "05/01/2026");
    EXPECT_EQ(Valor(QString("2026-01-05")).data(), QDate(2026, 1, 5));
    EXPECT_EQ(Valor(QString("10:01:00")).hora(), QTime(10, 1, 0));
}

}  // namespace
