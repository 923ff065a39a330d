// The value rules every area stores typed and shown values through, with the edge cases a
// screen meets: nothing typed, blanks around a number, letters after digits, a negative zero,
// a number wider than 32 bits, a Null read from a column.

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/sistema.h"
#include "platform/texto.h"

#include <gtest/gtest.h>

#include <optional>

namespace regras = plataforma::regras;
using plataforma::Decimal;
using plataforma::Valor;

namespace {

// What a rule gave: Null, a whole number, a decimal, or refused.
struct Resultado {
    enum { Nulo, Numero, Recusado } tipo;
    // Counts only with Numero: the expected value with a dot before its decimals, which verificar
    // turns into a Decimal.
    const char* numero = "";
};
constexpr Resultado NULO{Resultado::Nulo};
constexpr Resultado RECUSADO{Resultado::Recusado};
// The short name keeps the table of cases readable, one row to a typed text.
constexpr Resultado N(const char* n)
{
    return {Resultado::Numero, n};
}

// Runs one rule on one text and compares its outcome with the expected one. A refusal is an
// outcome like the others, so f must either return something that converts to Valor or throw
// ValorRecusado; another exception passes through and fails the test.
template <typename F>
void verificar(const char* regra, const QString& texto, Resultado esperado, F f)
{
    // The same checks serve every rule and text, so a failure must name both.
    SCOPED_TRACE(std::string(regra) + " \"" + texto.toStdString() + "\"");
    try {
        const Valor v = f(texto);
        // A failed ASSERT returns from verificar alone, so the other rules are still tried on the
        // same text.
        ASSERT_NE(esperado.tipo, Resultado::Recusado) << "accepted as " << v.textoBruto().toStdString();
        if (esperado.tipo == Resultado::Nulo) {
            EXPECT_TRUE(v.ehNulo()) << v.textoBruto().toStdString();
        } else {
            // Stops before decimal() is asked of a Null.
            ASSERT_FALSE(v.ehNulo());
            EXPECT_EQ(v.decimal(), Decimal::dePonto(esperado.numero));
        }
    } catch (const regras::ValorRecusado& e) {
        EXPECT_EQ(esperado.tipo, Resultado::Recusado) << "refused";
        // A refusal carries the number 13 whichever rule gave it.
        EXPECT_EQ(e.numero(), 13);
    }
}

TEST(RegrasValor, EachRuleDecidesTheEdgeCasesOnce)
{
    struct Caso {
        const char* texto;
        // One expected outcome for each rule, in the order the loop below calls them.
        Resultado codigo, chave, numero, dinheiro, inteiroOuZero;
        // a typed amount in a DECIMAL(15,4) column (a margin) and a count of a DECIMAL(19,4) one
        Resultado valor, contagem;
    };
    // Read a row across: "1.234,50" is refused as a code, gives Null as a search key, is 1234.5 as
    // a number, as money and as an amount, and is refused as a whole number and as a count. In
    // this table the search key never refuses: what is no whole number becomes Null. An empty text
    // is 0 for money and whole-or-zero, Null for the rest.
    const Caso casos[] = {
        // typed            code-or-Null  search key  number-or-Null  money        whole-or-zero  amount  count
        {"", NULO, NULO, NULO, N("0"), N("0"), NULO, NULO},
        {"   ", NULO, NULO, NULO, N("0"), N("0"), NULO, NULO},
        {" 12 ", N("12"), N("12"), N("12"), N("12"), N("12"), N("12"), N("12")},
        {"00123", N("123"), N("123"), N("123"), N("123"), N("123"), N("123"), N("123")},
        {"12a", RECUSADO, NULO, RECUSADO, RECUSADO, RECUSADO, RECUSADO, RECUSADO},
        {"P59301", RECUSADO, NULO, RECUSADO, RECUSADO, RECUSADO, RECUSADO, RECUSADO},
        {"-0", N("0"), N("0"), N("0"), N("0"), N("0"), RECUSADO, RECUSADO},
        // a typed amount carries no sign: a pasted "-5" is no margin
        {"-7", N("-7"), N("-7"), N("-7"), N("-7"), N("-7"), RECUSADO, RECUSADO},
        {"+5", N("5"), N("5"), N("5"), N("5"), N("5"), RECUSADO, RECUSADO},
        {"99999999999", N("99999999999"), N("99999999999"), N("99999999999"), N("99999999999"), N("99999999999"),
         N("99999999999"), N("99999999999")},
        {"1.234,50", RECUSADO, NULO, N("1234.5"), N("1234.5"), RECUSADO, N("1234.5"), RECUSADO},
        {"1.234.567", RECUSADO, NULO, N("1234567"), N("1234567"), RECUSADO, N("1234567"), N("1234567")},
        {"12,5", RECUSADO, NULO, N("12.5"), N("12.5"), RECUSADO, N("12.5"), RECUSADO},
        {",5", RECUSADO, NULO, N("0.5"), N("0.5"), RECUSADO, N("0.5"), RECUSADO},
        // pasted texts of another shape are no amount: never read by their digits
        {"1.2.3,4,5", RECUSADO, NULO, RECUSADO, RECUSADO, RECUSADO, RECUSADO, RECUSADO},
        {"1.2.3,4", RECUSADO, NULO, RECUSADO, RECUSADO, RECUSADO, RECUSADO, RECUSADO},
        {"1.2.3", RECUSADO, NULO, RECUSADO, RECUSADO, RECUSADO, RECUSADO, RECUSADO},
        {"10.5", RECUSADO, NULO, RECUSADO, RECUSADO, RECUSADO, RECUSADO, RECUSADO},
        {"12.5", RECUSADO, NULO, RECUSADO, RECUSADO, RECUSADO, RECUSADO, RECUSADO},
        {"1.5", RECUSADO, NULO, RECUSADO, RECUSADO, RECUSADO, RECUSADO, RECUSADO},
        {"1,234.50", RECUSADO, NULO, RECUSADO, RECUSADO, RECUSADO, RECUSADO, RECUSADO},
        {"1,5,0", RECUSADO, NULO, RECUSADO, RECUSADO, RECUSADO, RECUSADO, RECUSADO},
        // an exponent is no number typed in a box
        {"1e3", RECUSADO, NULO, RECUSADO, RECUSADO, RECUSADO, RECUSADO, RECUSADO},
        {"2E2", RECUSADO, NULO, RECUSADO, RECUSADO, RECUSADO, RECUSADO, RECUSADO},
        {"1,5e2", RECUSADO, NULO, RECUSADO, RECUSADO, RECUSADO, RECUSADO, RECUSADO},
        {"1e1", RECUSADO, NULO, RECUSADO, RECUSADO, RECUSADO, RECUSADO, RECUSADO},
        // what the column holds: its whole digits and its places (trailing zeros aside)
        {"12,34567", RECUSADO, NULO, N("12.34567"), N("12.34567"), RECUSADO, RECUSADO, RECUSADO},
        {"12,50000", RECUSADO, NULO, N("12.5"), N("12.5"), RECUSADO, N("12.5"), RECUSADO},
        {"3,000", RECUSADO, NULO, N("3"), N("3"), RECUSADO, N("3"), N("3")},
        {"99999999999,9999", RECUSADO, NULO, N("99999999999.9999"), N("99999999999.9999"), RECUSADO,
         N("99999999999.9999"), RECUSADO},
        {"100000000000", N("100000000000"), N("100000000000"), N("100000000000"), N("100000000000"), N("100000000000"),
         RECUSADO, N("100000000000")},
        {"99.999.999.999.999.999.999,00", RECUSADO, NULO, N("99999999999999999999"), N("99999999999999999999"),
         RECUSADO, RECUSADO, RECUSADO},
    };
    // Fifteen digits with four after the comma leave eleven before it: 99999999999,9999 fits,
    // while 100000000000 and the five places of "12,34567" are refused.
    const regras::Coluna margem = regras::colunaDecimal(15, 4);
    // DECIMAL(19,4) has fifteen whole digits, and a count has no places, hence 15 and 0. So
    // "3,000" passes as 3 and "12,5" is refused.
    const regras::Coluna contagem = regras::colunaDecimal(15, 0);
    for (const Caso& c : casos) {
        const QString t = QString::fromUtf8(c.texto);
        verificar("codigoOuNulo", t, c.codigo, regras::codigoOuNulo);
        verificar("chaveDeBusca", t, c.chave, regras::chaveDeBusca);
        verificar("numeroOuNulo", t, c.numero, regras::numeroOuNulo);
        // dinheiro and inteiroOuZero give a plain number, never Null; the wrapping in Valor lets
        // verificar treat them like the other rules.
        verificar("dinheiro", t, c.dinheiro, [](const QString& s) { return Valor(regras::dinheiro(s)); });
        verificar("inteiroOuZero", t, c.inteiroOuZero,
                  [](const QString& s) { return Valor(regras::inteiroOuZero(s)); });
        verificar("valorOuNulo", t, c.valor, [&](const QString& s) { return regras::valorOuNulo(s, margem); });
        verificar("valorOuNulo (count)", t, c.contagem,
                  [&](const QString& s) { return regras::valorOuNulo(s, contagem); });
        // a box's check lets through exactly what its stored rule takes
        EXPECT_EQ(regras::vazioOuNumero(t), c.dinheiro.tipo != Resultado::Recusado) << c.texto;
        // A Null outcome counts as let through: an empty box passes the check and is stored as
        // Null.
        EXPECT_EQ(regras::vazioOuValor(t, margem), c.valor.tipo != Resultado::Recusado) << c.texto;
    }
}

TEST(RegrasValor, AColumnHoldsWhatItsTypeHolds)
{
    namespace r = regras;
    // Nineteen digits, four of them places, leave fifteen nines before the point.
    EXPECT_EQ(r::colunaDecimal(19, 4).maximo, Decimal::dePonto("999999999999999.9999"));
    EXPECT_EQ(r::colunaDecimal(19, 4).casas, 4);
    // With as many places as digits nothing is left before the point, so the greatest value is
    // 0.9999 and a typed "1" does not fit.
    EXPECT_EQ(r::colunaDecimal(4, 4).maximo, Decimal::dePonto("0.9999"));
    EXPECT_EQ(r::colunaInteira().maximo, Decimal(2147483647LL));
    // The greatest signed 32-bit number, typed with its thousands dots, is the last one accepted;
    // one more is refused.
    EXPECT_TRUE(r::valorDigitado("2.147.483.647", r::colunaInteira()));
    EXPECT_FALSE(r::valorDigitado("2147483648", r::colunaInteira()));
    EXPECT_FALSE(r::valorDigitado("1", r::colunaDecimal(4, 4)));
    // a total worked out from typed amounts fits the column as far below zero as above it
    const r::Coluna dinheiro = r::colunaDecimal(19, 4);
    EXPECT_TRUE(r::cabe(Decimal::dePonto("999999999999999.9999"), dinheiro));
    EXPECT_TRUE(r::cabe(Decimal::dePonto("-999999999999999.9999"), dinheiro));
    // One followed by fifteen zeros has sixteen whole digits, the first whole number past the
    // limit.
    EXPECT_FALSE(r::cabe(Decimal::dePonto("1000000000000000"), dinheiro));
    // Twice the greatest value, below zero: the limit must apply to the size of the number,
    // whatever its sign.
    EXPECT_FALSE(r::cabe(Decimal::dePonto("-1999999999999999.9998"), dinheiro));
}

TEST(RegrasValor, TextOrNullKeepsWhatWasTyped)
{
    EXPECT_TRUE(regras::textoOuNulo("").ehNulo());
    // The blanks around the text stay, whereas the number rules read " 12 " as 12. Likewise "12a"
    // is kept here and refused there.
    EXPECT_EQ(regras::textoOuNulo(" 12 "), Valor(" 12 "));
    EXPECT_EQ(regras::textoOuNulo("12a"), Valor("12a"));
}

TEST(RegrasValor, AMaskedBoxWithNothingTypedIsNull)
{
    // A mask shows an underscore for each place not typed; underscores with only the mask's own
    // dots, dashes or slashes between them hold no data.
    for (const char* vazio : {"", "____.____", "_____-___", "__/__/____", "  "}) {
        SCOPED_TRACE(vazio);
        EXPECT_TRUE(regras::mascaraOuNulo(QString::fromLatin1(vazio)).ehNulo());
    }
    // One typed character is enough to make it data: "12__.____" is kept as it stands, underscores
    // included.
    for (const char* dado : {"3101.2020", "12__.____", "13025-100", "25/12/2004"})
        EXPECT_EQ(regras::mascaraOuNulo(QString::fromLatin1(dado)), Valor(QString::fromLatin1(dado)));
}

TEST(RegrasValor, WholeOrZeroOfAColumnValue)
{
    struct Caso {
        Valor valor;
        // No value here means that the rule must throw.
        std::optional<long long> esperado;
    };
    // A column's value is treated more loosely than typed text: the decimal 2.5 gives 2, while a
    // typed "12,5" is refused by the rule of the same name. Null, empty and blank are 0, but
    // letters after digits still fail.
    const Caso casos[] = {
        {Valor(), 0},
        {Valor(""), 0},
        {Valor("  "), 0},
        {Valor(" 12 "), 12},
        {Valor(-0LL), 0},
        {Valor(99999999999LL), 99999999999LL},
        {Valor(Decimal::dePonto("2.5")), 2},
        {Valor("12a"), std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor.textoBruto().toStdString());
        if (c.esperado) {
            EXPECT_EQ(regras::inteiroOuZero(c.valor), *c.esperado);
        } else {
            EXPECT_THROW(regras::inteiroOuZero(c.valor), plataforma::ErroExecucao);
        }
    }
    // a column of a read's current row: no row is 0, the row's value goes by the same rule
    using plataforma::db::Recordset;
    // No values means no current row, which counts as 0 and not as an error.
    EXPECT_EQ(regras::inteiroOuZero(Recordset({"N"}, std::vector<Valor>{}), "N"), 0);
    // The column is called "N" and asked for as "n": the case of the name does not matter. Its
    // Null gives 0.
    EXPECT_EQ(regras::inteiroOuZero(Recordset({"N"}, std::vector<Valor>{Valor()}), "n"), 0);
    EXPECT_EQ(regras::inteiroOuZero(Recordset({"N"}, std::vector<Valor>{Valor(77LL)}), "N"), 77);
    EXPECT_THROW(regras::inteiroOuZero(Recordset({"N"}, std::vector<Valor>{Valor("12a")}), "N"),
                 plataforma::ErroExecucao);
}

TEST(RegrasValor, TodayIsTheMainWindowsDateAndNowIsToTheSecond)
{
    // Both dates are globals that other tests may read, so they are kept here and put back at the
    // end. The checks between are all EXPECT, which go on after a failure and so reach that point.
    const QString antes = G_DATA_HOJE, antesIso = G_DATA_HOJE_ISO;
    G_DATA_HOJE = QStringLiteral("17/12/2026");
    // With the ISO date empty, only G_DATA_HOJE can give the answer; the three functions must
    // agree on it in their own forms.
    G_DATA_HOJE_ISO.clear();
    EXPECT_EQ(regras::hoje(), QDate(2026, 12, 17));
    EXPECT_EQ(regras::hojeIso(), QStringLiteral("2026-12-17"));
    EXPECT_EQ(regras::hojeTexto(), QStringLiteral("17/12/2026"));
    // Now the other way round: only the ISO date is set, and the shown text must be worked out
    // from it.
    G_DATA_HOJE.clear();
    G_DATA_HOJE_ISO = QStringLiteral("2025-01-31");
    EXPECT_EQ(regras::hojeTexto(), QStringLiteral("31/01/2025"));
    // With both empty, the day comes from the system clock of the platform.
    G_DATA_HOJE_ISO.clear();
    EXPECT_EQ(regras::hoje(), plataforma::sistema::hoje());
    // The milliseconds are dropped, so a time stored and read back to the second compares equal.
    EXPECT_EQ(regras::agora().msec(), 0);
    EXPECT_EQ(regras::agoraTexto().size(), 8);
    G_DATA_HOJE = antes;
    G_DATA_HOJE_ISO = antesIso;
}

TEST(RegrasValor, ATextIsOneOfAListOnlyWhenItIsOneOfItsTextsToTheLetter)
{
    using plataforma::texto::umDe;
    // The false cases are near misses: "1" is only the start of "12", "4 " has a blank too many,
    // and SERVICO lacks the cedilla. None may pass by a partial, trimmed or accent-blind
    // comparison.
    struct Caso {
        const char* texto;
        bool um;
    } casos[] = {{"4", true},
                 {"12", true},
                 {"1", false},
                 {"4 ", false},
                 {"", false},
                 {"ORDEM DE SERVIÇO", true},
                 {"ORDEM DE SERVICO", false}};
    for (const Caso& c : casos)
        EXPECT_EQ(umDe(QString::fromUtf8(c.texto), {"4", "12", "ORDEM DE SERVIÇO"}), c.um) << c.texto;
    // An empty list holds no text, so nothing is one of it.
    EXPECT_FALSE(umDe(QStringLiteral("4"), {}));
}

}  // namespace
