// Number, money and text conversions, durations and month texts.

#include "support/suporte.h"

#include "services/conversoes.h"

#include <string>

using namespace services;
using plataforma::Decimal;

namespace {

// Feeds typed or stored texts to the conversions and compares the results exactly, with expected
// decimals built from point notation so that no binary fraction is involved. No database rows are
// needed, but several functions answer through more than their return value. The money functions
// change the key or the text they are given, and others leave results in the globals G_AUX_INTEIRO
// and G_DIA. Those tests therefore work on copies, or set or read the globals around the calls.
Decimal d(const char* ponto)
{
    return Decimal::dePonto(QString::fromLatin1(ponto));
}

TEST(Conversoes, TextToNumberTurnsCommasIntoPoints)
{
    // Only commas are replaced and reading stops at the second point, so "1.234,56" becomes
    // 1.234.56 and is read as 1.234. Blanks are skipped, and text without a leading number gives
    // 0.
    struct Caso {
        const char* texto;
        const char* valor;
    } casos[] = {
        {"", "0"},    {"0,5", "0.5"},  {"1234,56", "1234.56"}, {"1.234,56", "1.234"},    {"12.5", "12.5"},
        {"abc", "0"}, {" 1 0 ", "10"}, {"-3,25", "-3.25"},     {"99999,99", "99999.99"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(CONVERTER_TEXTO_NUMERO(QString::fromUtf8(c.texto)), d(c.valor));
    }
}

TEST(Conversoes, NoCommaYet)
{
    EXPECT_FALSE(VERIFICAR_SEM_VIRGULA("12,5"));
    EXPECT_TRUE(VERIFICAR_SEM_VIRGULA("125"));
    EXPECT_TRUE(VERIFICAR_SEM_VIRGULA(""));
}

TEST(Conversoes, MoneyBoxKeepsDigitsBackspaceAndOneComma)
{
    struct Caso {
        int tecla;
        const char* atual;
        // The key left after the call, where 0 means that it was dropped. Enter (13) is dropped as
        // well, while backspace (8) passes.
        int fica;
    } casos[] = {
        {'0', "", '0'}, {'9', "12,5", '9'}, {8, "12,5", 8},  {',', "12", ','},
        {',', "12,", 0}, {'.', "12", 0},     {'a', "", 0},    {13, "12", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.tecla)) + " after " + c.atual);
        int tecla = c.tecla;
        teclaDinheiro(tecla, QString::fromLatin1(c.atual));
        EXPECT_EQ(tecla, c.fica);
    }
}

TEST(Conversoes, MoneyTextIsRewrittenWithTheMoneyMaskAndRead)
{
    // The value is rounded to the two places of the mask, with a half going up: "0,005" gives 0.01
    // and is rewritten as "0,01".
    struct Caso {
        const char* texto;
        const char* valor;
        const char* reescrito;
    } casos[] = {
        {"1.234,56", "1234.56", "1.234,56"},
        {"1234,5", "1234.50", "1.234,50"},
        {"1.234,5", "1234.5", "1.234,50"},
        {"10", "10.00", "10,00"},
        {"7", "7.00", "7,00"},
        {"0,005", "0.01", "0,01"},
        {"-12,5", "-12.5", "-12,50"},
        {"12345678,9", "12345678.9", "12.345.678,90"},
        {"abc", "0", "abc"},  // not a number: left as typed
        {"", "0", ""},
        {"1234a", "12.34", "1234a"},  // four characters: divided by 100
        {"12a", "12", "12a"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // A fresh copy that can be changed, since the conversion rewrites the text in place and
        // the next check reads it.
        QString t = QString::fromUtf8(c.texto);
        EXPECT_EQ(CONVERTER_MOEDA_NUMERO(t), d(c.valor));
        EXPECT_EQ(t, QString::fromUtf8(c.reescrito));
    }
}

TEST(Conversoes, DecimalPointForStatements)
{
    EXPECT_EQ(CONVERTER_DECIMAL_PONTO("9.876,5"), "9876.5");
    // The global is left one past the length of the text: "9.876,5" has seven characters, which
    // leaves 8, and the empty text below leaves 1.
    EXPECT_EQ(G_AUX_INTEIRO, 8);
    EXPECT_EQ(CONVERTER_DECIMAL_PONTO("15"), "15");
    EXPECT_EQ(CONVERTER_DECIMAL_PONTO("1.234.567,89"), "1234567.89");
    EXPECT_EQ(CONVERTER_DECIMAL_PONTO(""), "");
    EXPECT_EQ(G_AUX_INTEIRO, 1);
}

TEST(Conversoes, PunctuationRemoved)
{
    EXPECT_EQ(REMOVER_PONTUACAO("____-____"), "");
    EXPECT_EQ(REMOVER_PONTUACAO("12:30-1"), "12301");
    EXPECT_EQ(REMOVER_PONTUACAO("1.2,3/4-5:6"), "123456");
    EXPECT_EQ(REMOVER_PONTUACAO("AB _1"), "AB _1");
    // Only the marks are removed, leaving 14 underscores, whereas the shorter blank mask
    // "____-____" comes back empty. A non-empty answer therefore does not prove that something was
    // typed.
    EXPECT_EQ(REMOVER_PONTUACAO("__.___.___/____-__"), "______________");
}

TEST(Conversoes, MinutesBetweenCountMinuteBoundaries)
{
    // Seconds are ignored, so 10:00:59 to 10:01:00 counts 1 and 10:00:00 to 10:00:59 counts 0.
    // Times without a date fall on the same day, which makes 23:59:59 to 00:00:00 go back 1439
    // minutes. Dates with slashes are read day first: 1 January to 1 March 2026 is 59 days.
    struct Caso {
        const char* inicio;
        const char* fim;
        long long minutos;
    } casos[] = {
        {"10:00:59", "10:01:00", 1},
        {"10:00:00", "09:30:00", -30},
        {"10:00:00", "10:00:59", 0},
        {"09:00", "10:30:30", 90},
        {"23:59:59", "00:00:00", -1439},
        {"16/12/2026 23:50:00", "17/12/2026 00:10:00", 20},
        {"2026-12-16 08:00:00", "2026-12-17 08:00:00", 1440},
        {"01/01/2026 00:00:00", "01/03/2026 00:00:00", 59 * 1440},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.inicio) + " " + c.fim);
        EXPECT_EQ(CALCULAR_MINUTOS_ENTRE(c.inicio, c.fim), c.minutos);
    }
    try {
        CALCULAR_MINUTOS_ENTRE("ab", "10:00:00");
        FAIL() << "no error";
    } catch (const plataforma::ErroExecucao& e) {
        EXPECT_EQ(e.numero(), 13);
    }
}

TEST(Conversoes, MinutesShownAsHoursAndMinutes)
{
    // Hours do not wrap at a day, so 1500 minutes show as 25:00. The fraction of "135,5" is
    // dropped, and -30 keeps its sign even though its hour is 0.
    struct Caso {
        const char* minutos;
        const char* texto;
    } casos[] = {
        {"135", "2:15"}, {"0", "0:00"},    {"5", "0:05"},         {"60", "1:00"},    {"1500", "25:00"},
        {"", "0:00"},    {"-30", "-0:30"}, {"100000", "1666:40"}, {"135,5", "2:15"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.minutos);
        EXPECT_EQ(FORMATAR_MINUTOS_HORAS(QString::fromUtf8(c.minutos)), QString::fromUtf8(c.texto));
    }
}

TEST(Conversoes, FirstDayOfTheMonth)
{
    EXPECT_EQ(DESCREVER_MES("2024/12"), "01 DEZEMBRO 2024");
    EXPECT_EQ(DESCREVER_MES("2025/03"), "01 MARÇO 2025");
    EXPECT_EQ(DESCREVER_MES("2025/01"), "01 JANEIRO 2025");
    // A month number without a name stays in the text as a number.
    EXPECT_EQ(DESCREVER_MES("2025/13"), "01 13 2025");
}

TEST(Conversoes, LastDayOfATerm)
{
    // A term of 8 counts the starting month, so 2025/03 ends in October, seven months later. Terms
    // of 12 and 24 end in the same month one or two years later.
    struct Caso {
        const char* anoMes;
        long long prazo;
        const char* texto;
    } casos[] = {
        {"2025/03", 8, "31 OUTUBRO 2025"},
        {"2025/06", 8, "31 JANEIRO 2026"},
        {"2025/05", 8, "31 DEZEMBRO 2025"},
        {"2024/05", 8, "31 DEZEMBRO 2024"},
        {"2025/12", 8, "31 JULHO 2026"},
        {"2024/02", 12, "28 FEVEREIRO 2025"},
        {"2024/11", 24, "30 NOVEMBRO 2026"},
        // leap years
        {"2023/07", 8, "29 FEVEREIRO 2024"},
        {"2023/02", 12, "29 FEVEREIRO 2024"},
        {"2022/02", 24, "29 FEVEREIRO 2024"},
        {"1999/02", 12, "29 FEVEREIRO 2000"},
        {"2099/02", 12, "28 FEVEREIRO 2100"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.anoMes) + " " + std::to_string(c.prazo));
        // Cleared on each pass so that a day left by the previous case cannot satisfy the G_DIA
        // check.
        G_DIA.clear();
        const QString texto = DESCREVER_MES_ULTIMO_DIA(c.anoMes, c.prazo);
        EXPECT_EQ(texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(G_DIA, texto.left(2));
    }
    // another term: the month itself, G_DIA untouched
    G_DIA = "XX";
    EXPECT_EQ(DESCREVER_MES_ULTIMO_DIA("2025/04", 6), "30 ABRIL 2025");
    EXPECT_EQ(DESCREVER_MES_ULTIMO_DIA("2024/02", 40000), "29 FEVEREIRO 2024");
    EXPECT_EQ(G_DIA, "XX");
}

}  // namespace
