// Exact decimals and field values.

#include "platform/decimal.h"
#include "platform/erro.h"
#include "platform/valor.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using plataforma::Arredondamento;
using plataforma::Decimal;
using plataforma::ErroExecucao;
using plataforma::Valor;

namespace {

// The text needs a point, not a comma: dePonto throws ErroExecucao on "1,5", so a mistyped literal
// ends the test instead of comparing a wrong amount.
Decimal D(const char* t)
{
    return Decimal::dePonto(t);
}

TEST(Decimal, ParsesPlainNumbersAndRefusesTheRest)
{
    struct Caso {
        const char* texto;
        const char* esperado;
    };
    // Compared as text because == ignores trailing zeros and would not notice "-1.50" becoming
    // "-1.5". The scale written is kept, a plus sign and outer blanks are dropped, and an exponent
    // is expanded: 2.5E-2 gives 0.025.
    for (const Caso& c : {Caso{"0", "0"},
                          {"-1.50", "-1.50"},
                          {"+0.5", "0.5"},
                          {" 12 ", "12"},
                          {"1e3", "1000"},
                          {"2.5E-2", "0.025"},
                          {".5", "0.5"},
                          {"123456789012345.6789", "123456789012345.6789"}}) {
        auto d = Decimal::lerPonto(c.texto);
        ASSERT_TRUE(d.has_value()) << c.texto;
        EXPECT_EQ(d->textoPonto(), c.esperado) << c.texto;
    }
    for (const char* ruim : {"", "abc", "1,5", "1.2.3", "--1", "1e", "12a"})
        EXPECT_FALSE(Decimal::lerPonto(ruim).has_value()) << ruim;
    // The same refusal in its other form: lerPonto returns an empty optional, dePonto throws.
    EXPECT_THROW(Decimal::dePonto("1,5"), ErroExecucao);
}

TEST(Decimal, ArithmeticIsExact)
{
    // In binary doubles this sum is 0.30000000000000004 and the comparison would fail.
    EXPECT_EQ(D("0.1") + D("0.2"), D("0.3"));
    EXPECT_EQ(D("1.10") - D("0.1"), D("1"));
    EXPECT_EQ(D("19.99") * D("3"), D("59.97"));
    // Four places times four places needs eight; read as text so that a product cut to fewer
    // places shows.
    EXPECT_EQ((D("0.0001") * D("0.0001")).textoPonto(), "0.00000001");
    EXPECT_EQ(D("10").dividido(D("3"), 4).textoPonto(), "3.3333");
    EXPECT_EQ(D("-10").dividido(D("4"), 0).textoPonto(), "-2");  // -2.5 half to even
    EXPECT_THROW(D("1").dividido(D("0"), 2), ErroExecucao);
    EXPECT_TRUE(D("2.50") == D("2.5"));
    EXPECT_TRUE(D("-0.01") < D("0"));
}

TEST(Decimal, RoundsWithTheNamedMode)
{
    struct Caso {
        const char* v;
        int casas;
        Arredondamento modo;
        const char* r;
    };
    // MetadePar sends a tie to the even neighbour (2.5 to 2, 3.5 to 4), MetadeAcima away from zero
    // (-2.5 to -3). 1.23456 is past the half, so it goes up to 1.2346, while 1.23445 is a true tie
    // and stays at the even 1.2344.
    const Caso casos[] = {
        {"2.5", 0, Arredondamento::MetadePar, "2"},          {"3.5", 0, Arredondamento::MetadePar, "4"},
        {"-2.5", 0, Arredondamento::MetadePar, "-2"},        {"2.5", 0, Arredondamento::MetadeAcima, "3"},
        {"-2.5", 0, Arredondamento::MetadeAcima, "-3"},      {"1.23456", 4, Arredondamento::MetadePar, "1.2346"},
        {"1.23445", 4, Arredondamento::MetadePar, "1.2344"}, {"1.999", 2, Arredondamento::Truncar, "1.99"},
    };
    for (const Caso& c : casos) EXPECT_EQ(D(c.v).arredondado(c.casas, c.modo).textoPonto(), c.r) << c.v;
    EXPECT_EQ(D("1234.5").textoPonto(2), "1234.50");
    // With a number of places textoPonto pads or rounds, and this tie goes away from zero: half to
    // even would give 0.00.
    EXPECT_EQ(D("0.005").textoPonto(2), "0.01");
}

TEST(Decimal, OverflowIsARuntimeErrorNotAWrongNumber)
{
    Decimal grande = D("999999999999999999999999999999");
    // The product needs 60 digits; it must throw rather than wrap or lose digits.
    EXPECT_THROW(grande * grande, ErroExecucao);
    // Twenty nines are a valid Decimal but lie beyond a 64-bit integer, so only the conversion
    // fails.
    EXPECT_THROW(D("99999999999999999999").paraInteiro(), ErroExecucao);
}

// A failing comparison of two amounts shows their numbers, as the program writes them with a point.
TEST(Decimal, AFailingComparisonShowsItsNumbers)
{
    EXPECT_EQ(::testing::PrintToString(D("-1234.50")), "-1234.50");
    EXPECT_EQ(::testing::PrintToString(Decimal(3)), "3");
    EXPECT_EQ(::testing::PrintToString(D("0.001")), "0.001");
    // Passes only if the inner EXPECT_EQ fails once and its message holds this text, trailing zero
    // included.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(D("2"), D("1.50")), "Which is: 1.50");
}

TEST(Valor, NullIsDistinctAndConversionsFollowTheProgramsRules)
{
    Valor nulo;
    EXPECT_TRUE(nulo.ehNulo());
    EXPECT_EQ(nulo.texto(), "");
    EXPECT_EQ(nulo.inteiro(), 0);
    // QString() is a null string to Qt, yet as a Valor it is an empty text, neither null nor equal
    // to null.
    EXPECT_FALSE(nulo == Valor(QString()));
    EXPECT_FALSE(Valor(QString()).ehNulo());
    // texto() writes a decimal comma and drops trailing zeros, unlike textoPonto().
    EXPECT_EQ(Valor(D("2.5000")).texto(), "2,5");
    EXPECT_EQ(Valor(QString(" 42 ")).inteiro(), 42);
    EXPECT_EQ(Valor(QString("2.5")).inteiro(), 2);  // half to even
    EXPECT_THROW(Valor(QString("abc")).inteiro(), ErroExecucao);
    EXPECT_EQ(Valor(QDate(2026, 1, 5)).texto(), "05/01/2026");
    EXPECT_EQ(Valor(QString("2026-01-05")).data(), QDate(2026, 1, 5));
    EXPECT_EQ(Valor(QString("10:01:00")).hora(), QTime(10, 1, 0));
}

TEST(Valor, EachKindKeepsItsValueThroughCopiesAndReassignment)
{
    // one value of each kind, what it reads as, and a neighbour that must not compare equal
    struct Caso {
        Valor valor;
        Valor vizinho;
        // texto is the form with day first and decimal comma; bruto has ISO dates, a decimal point
        // and the decimal's own scale (-12,5 against -12.50).
        QString texto, bruto;
        // An invalid date or time here means the case does not check that reading.
        QDate data;
        QTime hora;
    };
    // Both texts stop at the seconds, so the 250 ms are checked through hora(), dataHora() and a
    // neighbour one millisecond later.
    const QDateTime momento(QDate(2026, 12, 17), QTime(8, 5, 0, 250));
    const std::vector<Caso> casos{
        {Valor(QDate(2024, 2, 29)), Valor(QDate(2024, 3, 1)), "29/02/2024", "2024-02-29", QDate(2024, 2, 29), QTime()},
        {Valor(QTime(23, 59, 58)), Valor(QTime(23, 59, 59)), "23:59:58", "23:59:58", QDate(), QTime(23, 59, 58)},
        {Valor(momento), Valor(momento.addMSecs(1)), "17/12/2026 08:05:00", "2026-12-17 08:05:00", QDate(2026, 12, 17),
         QTime(8, 5, 0, 250)},
        {Valor(QDate(1, 1, 1)), Valor(QDate(1, 1, 2)), "01/01/0001", "0001-01-01", QDate(1, 1, 1), QTime()},
        {Valor(D("-12.50")), Valor(D("-12.51")), "-12,5", "-12.50", QDate(), QTime()},
        {Valor(123456789012LL), Valor(123456789013LL), "123456789012", "123456789012", QDate(), QTime()},
        {Valor(0.25), Valor(0.5), "0,25", "0.25", QDate(), QTime()},
        {Valor(QString("2026-01-05")), Valor(QString("2026-01-06")), "2026-01-05", "2026-01-05", QDate(2026, 1, 5),
         QTime()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        Valor copia = Valor(QDate(1999, 1, 1));  // a value of another kind replaced by this one
        copia = c.valor;
        // The 7.77 on either side must survive the assignment and the reallocation; both are read
        // again below.
        std::vector<Valor> linha(3, Valor(D("7.77")));
        linha[1] = copia;
        linha.reserve(100);  // moved along with the row
        // Pointers, so that these very objects are checked and not fresh copies. &linha[1] is
        // taken after reserve(), which would have left an earlier pointer dangling.
        for (const Valor* v : std::initializer_list<const Valor*>{&c.valor, &copia, &linha[1]}) {
            EXPECT_EQ(v->tipo(), c.valor.tipo());
            EXPECT_EQ(v->texto(), c.texto);
            EXPECT_EQ(v->textoBruto(), c.bruto);
            EXPECT_TRUE(*v == c.valor);
            EXPECT_FALSE(*v == c.vizinho);
            if (c.data.isValid()) {
                EXPECT_EQ(v->data(), c.data);
            }
            if (c.hora.isValid()) {
                EXPECT_EQ(v->hora(), c.hora);
            }
        }
        EXPECT_EQ(linha[0].decimal(), D("7.77"));
        EXPECT_EQ(linha[2].decimal(), D("7.77"));
    }
    EXPECT_EQ(Valor(momento).dataHora(), momento);
    // A time alone is given the day 30/12/1899, and a date alone gets midnight.
    EXPECT_EQ(Valor(QTime(10, 1, 0)).dataHora(), QDateTime(QDate(1899, 12, 30), QTime(10, 1, 0)));
    EXPECT_EQ(Valor(QDate(2026, 1, 5)).dataHora(), QDateTime(QDate(2026, 1, 5), QTime(0, 0)));
    EXPECT_EQ(Valor(QDate(2026, 1, 5)).paraVariant().toString(), "2026-01-05");
    EXPECT_EQ(Valor(momento).paraVariant().toString(), "2026-12-17 08:05:00");
    // An invalid date or moment becomes null, where an empty string does not.
    EXPECT_TRUE(Valor(QDate()).ehNulo());
    EXPECT_TRUE(Valor(QDateTime()).ehNulo());
}

}  // namespace
