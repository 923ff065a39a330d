// The three readings of a text as a number and the numeric masks, fixed to the Brazilian
// convention whatever the workstation's locale.

#include "support/suporte.h"

#include "platform/texto.h"
#include "platform/valor.h"

#include <cmath>
#include <limits>
#include <optional>

using plataforma::Decimal;
using plataforma::ErroExecucao;
namespace texto = plataforma::texto;

namespace {

// Expected values are written with a decimal point and built by Decimal::dePonto, so the tables do
// not lean on the comma and leading-number readings they check.
Decimal d(const char* ponto)
{
    return Decimal::dePonto(QString::fromLatin1(ponto));
}

// Blanks are passed over even between digits, so "1 e 2" reads as 1e2 = 100. A comma or a second
// dot ends the number, and an exponent counts only once it has a digit: "1e+" gives 1, "2.5E-2x"
// gives 0.025. Text with no number at its start gives 0 and not an error.
TEST(Texto, LeadingNumberReadsUpToTheFirstCharacterThatCannotContinueIt)
{
    struct Caso {
        const char* texto;
        const char* valor;
    } casos[] = {
        {"", "0"},          {"abc", "0"},         {"1,5", "1"},    {"1.234,56", "1.234"}, {"12.5.3", "12.5"},
        {"  1 2 3", "123"}, {"- 4", "-4"},        {"-.5", "-0.5"}, {"+7", "7"},           {"5.", "5"},
        {"1e3", "1000"},    {"2.5E-2x", "0.025"}, {"1e", "1"},     {"1e+", "1"},          {"1 e 2", "100"},
        {"--1", "0"},       {"12abc", "12"},      {"0007", "7"},   {"1e-80", "0"},        {"40000", "40000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(texto::numeroInicial(QString::fromUtf8(c.texto)), d(c.valor));
    }
    // The two ends of the range differ: 1e-80 in the table sinks to 0, while 1e99 raises the
    // error.
    EXPECT_THROW(texto::numeroInicial("1e99"), ErroExecucao);
}

TEST(Texto, CommaReadingTakesTheWholeTextWithDecimalCommaAndDotGrouping)
{
    // Dots before the comma are dropped without checking groups of three, so "1.2.3" is 123. The
    // comma may lack digits on one side (",5", "1,"), but a leading dot, a second comma or any
    // trailing letter refuses the whole text.
    struct Caso {
        const char* texto;
        const char* valor;  // nullptr: not a number
    } casos[] = {
        {"1.234,5", "1234.5"}, {"-0,25", "-0.25"}, {" 7 ", "7"},      {",5", "0.5"},
        {"1,", "1"},           {"1.2.3", "123"},   {"1e3", "1000"},   {"1,5E-1", "0.15"},
        {"1,2,3", nullptr},    {"abc", nullptr},   {"", nullptr},     {"12a", nullptr},
        {".5", nullptr},       {"1e", nullptr},    {"R$ 5", nullptr}, {"-", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const auto n = texto::lerNumero(QString::fromUtf8(c.texto));
        if (c.valor) {
            // ASSERT leaves the test here, since the next line dereferences the optional and must
            // not do so when it is empty.
            ASSERT_TRUE(n.has_value());
            EXPECT_EQ(*n, d(c.valor));
        } else {
            EXPECT_FALSE(n.has_value());
        }
    }
    // The same refusal that lerNumero reports as an empty optional is an exception in numero.
    EXPECT_THROW(texto::numero("abc"), ErroExecucao);
}

TEST(Texto, WholeNumberRoundsHalfToEvenAndIsWiderThanSixteenBits)
{
    // Exact halves go to the even neighbour: 2,5 gives 2 and 3,5 gives 4, but 2,51 is past the
    // half and gives 3.
    struct Caso {
        const char* texto;
        std::optional<long long> valor;
    } casos[] = {
        {"2,5", 2},         {"3,5", 4},         {"-2,5", -2},           {"2,51", 3},
        {"40000", 40000},   {"-32769", -32769}, {"1.000.000", 1000000}, {"x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(texto::lerInteiro(QString::fromUtf8(c.texto)), c.valor);
    }
    // Caught by hand instead of with EXPECT_THROW because the error's number is checked too.
    try {
        texto::inteiro("x");
        FAIL() << "no error";
    } catch (const ErroExecucao& e) {
        EXPECT_EQ(e.numero(), 13);
    }
}

TEST(Texto, MasksShowNumbersTheBrazilianWay)
{
    // The mask itself uses comma for grouping and dot for decimals; the result swaps them. Each 0
    // is a digit always shown and # one shown only if present, so 0.5 is "0,50" under 0.00 but
    // ",50" under #.00. Digits beyond the mask are kept (P1234567). Halves here round up, 2.5 to
    // 003, unlike the whole-number reading, and a negative that rounds to zero loses its sign.
    struct Caso {
        const char* valor;
        const char* mascara;
        const char* texto;
    } casos[] = {
        {"1234.5", "##,###,##0.00", "1.234,50"},
        {"0", "##,###,##0.00", "0,00"},
        {"0.5", "##,###,##0.00", "0,50"},
        {"-1234.567", "##,###,##0.00", "-1.234,57"},
        {"12345678.9", "##,###,##0.00", "12.345.678,90"},
        {"1234567890", "##,###,##0.00", "1.234.567.890,00"},
        {"999.995", "###,###,##0.00", "1.000,00"},
        {"1234.56789", "##,###,##0.0000", "1.234,5679"},
        {"5", "###,###,#00.00", "05,00"},
        {"123", "P000000", "P000123"},
        {"1234567", "P000000", "P1234567"},
        {"42", "000000000", "000000042"},
        {"0.125", "##0.00", "0,13"},
        {"2.5", "000", "003"},
        {"-0.001", "0.00", "0,00"},
        {"1.5", "0.0#", "1,5"},
        {"1.25", "0.0#", "1,25"},
        {"0.5", "#.00", ",50"},
        {"7", "\"R$ \"#,##0.00", "R$ 7,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.valor) + " " + c.mascara);
        EXPECT_EQ(texto::formatar(d(c.valor), QString::fromUtf8(c.mascara)), QString::fromUtf8(c.texto));
    }
    EXPECT_EQ(texto::formatarTexto("1234,5", "##,###,##0.00"), "1.234,50");
    // Text that does not read as a number comes back unchanged, without the mask's prefix.
    EXPECT_EQ(texto::formatarTexto("12A", "P000000"), "12A");
    EXPECT_EQ(texto::textoNumero(d("2.50")), "2,5");
    EXPECT_EQ(texto::textoNumero(d("-3")), "-3");
}

// Dates as the lists show them: every day of four centuries as QDate writes it, the years of
// other widths as QDate writes them too, an invalid date empty.
TEST(Texto, DatesAreShownDayMonthYear)
{
    // The range is a full Gregorian cycle of 146097 days; ASSERT stops at the first wrong day
    // instead of reporting each one. The loop's date hides the helper d inside this test.
    for (QDate d(1850, 1, 1); d.year() < 2250; d = d.addDays(1))
        ASSERT_EQ(plataforma::texto::data(d), d.toString(QStringLiteral("dd/MM/yyyy"))) << d.toJulianDay();
    for (const QDate d : {QDate(1, 1, 1), QDate(999, 12, 31), QDate(1000, 1, 1), QDate(9999, 12, 31),
                          QDate(10000, 1, 1), QDate(-44, 3, 15)})
        EXPECT_EQ(plataforma::texto::data(d), d.toString(QStringLiteral("dd/MM/yyyy"))) << d.toJulianDay();
    EXPECT_EQ(plataforma::texto::data(QDate(2026, 1, 5)), "05/01/2026");
    EXPECT_EQ(plataforma::texto::data(QDate()), "");
}

// Times shown as QTime writes them; a date or time field read from its stored text gives what
// the calendar's parser gives for the same text, for the shapes the fast reading takes and for
// the ones it hands on (a date with its time after it, a blank around a time, one digit, a day
// that does not exist).
TEST(Texto, TimesAndStoredDatesAndTimesReadAsTheParserReadsThem)
{
    // 37 shares no factor with 60, so the steps pass through every seconds value without trying
    // all 86400 times.
    for (int s = 0; s < 24 * 3600; s += 37) {
        const QTime t = QTime::fromMSecsSinceStartOfDay(s * 1000);
        ASSERT_EQ(texto::hora(t), t.toString(QStringLiteral("HH:mm:ss"))) << s;
    }
    EXPECT_EQ(texto::hora(QTime()), "");
    const char* datas[] = {"2026-01-05", "2024-02-29", "2026-02-29", "2026-13-01", "0000-01-01", "2026-1-05",
                           "2026-01-05 10:01:00", "2026/01/05", "05/01/2026", "31/02/2026", "2026-01-0x", "",
                           "   ", "9999-12-31", "20260105"};
    for (const char* t : datas) {
        SCOPED_TRACE(t);
        const QString s = QString::fromLatin1(t);
        // Year-first is tried before day-first, on the first ten characters only, which drops a
        // time after the date. When both fail the expected date is invalid, and the reading must
        // be invalid as well.
        QDate esperada = QDate::fromString(s.left(10), "yyyy-MM-dd");
        if (!esperada.isValid()) esperada = QDate::fromString(s.left(10), "dd/MM/yyyy");
        EXPECT_EQ(plataforma::Valor(s).data(), esperada);
    }
    const char* horas[] = {"10:01:00", "00:00:00", "23:59:59", "24:00:00", "12:60:00", " 10:01:00 ", "9:01:00",
                           "10:01", "10:01:00.5", "aa:bb:cc", "", "1001:00"};
    for (const char* t : horas) {
        SCOPED_TRACE(t);
        const QString s = QString::fromLatin1(t);
        // Refused texts such as "24:00:00" are compared too: both sides are then the invalid
        // QTime.
        EXPECT_EQ(plataforma::Valor(s).hora(), QTime::fromString(s.trimmed(), "HH:mm:ss"));
    }
    EXPECT_EQ(plataforma::Valor(QTime(7, 5, 3)).texto(), "07:05:03");
}

// The general number format of a double, fixed to the Brazilian convention, and its reading back.
TEST(Texto, TheGeneralNumberFormatBothWays)
{
    struct Caso {
        double valor;
        const char* texto;
    };
    const Caso casos[] = {
        {0, "0"},
        {8, "8"},
        {-3, "-3"},
        {2.5, "2,5"},
        {1.25, "1,25"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},  // 15 significant digits, rounded
        {123456789012345.0, "123456789012345"},
        {999999999999999.4, "999999999999999"},
        {999999999999999.6, "1E+15"},  // rounded to 15 digits it reaches the exponent form
        {1.5e20, "1,5E+20"},
        {-2.5e300, "-2,5E+300"},
        {0.0001, "0,0001"},
        {0.00001, "1E-05"},
        {-2.5e-7, "-2,5E-07"},
        {100, "100"},
        {1e14, "100000000000000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(texto::textoGeral(c.valor), c.texto);
        const auto lido = texto::lerGeral(QString::fromLatin1(c.texto));
        ASSERT_TRUE(lido);
        // The texts are compared, not the doubles: fifteen digits of 1/3 do not read back to the
        // same double, yet they must print the same.
        EXPECT_EQ(texto::textoGeral(*lido), c.texto) << "read back it gives the same text";
    }
    EXPECT_EQ(texto::textoGeral(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(texto::textoGeral(std::nan("")), "");
    // The fallback 0 makes an empty reading fail the comparison.
    EXPECT_DOUBLE_EQ(texto::lerGeral("2,5").value_or(0), 2.5);
    EXPECT_DOUBLE_EQ(texto::lerGeral("-1,5E-05").value_or(0), -1.5e-5);
    // This reading is stricter than lerNumero, which takes "1.234,5", ",5" and "1,". An exponent
    // needs a capital E, a sign and digits, and 1E+999 is refused because it exceeds a double.
    for (const char* nao : {"", "2.5", "1,", ",5", "1.234,5", "abc", "1E5", "1E+", "1e+05", " 2", "1E+999"})
        EXPECT_FALSE(texto::lerGeral(QString::fromLatin1(nao))) << nao;
}

}  // namespace
