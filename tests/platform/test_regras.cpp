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
    const char* numero = "";
};
constexpr Resultado NULO{Resultado::Nulo};
constexpr Resultado RECUSADO{Resultado::Recusado};
constexpr Resultado N(const char* n)
{
    return {Resultado::Numero, n};
}

template <typename F>
void verificar(const char* regra, const QString& texto, Resultado esperado, F f)
{
    SCOPED_TRACE(std::string(regra) + " \"" + texto.toStdString() + "\"");
    try {
        const Valor v = f(texto);
        ASSERT_NE(esperado.tipo, Resultado::Recusado) << "accepted as " << v.textoBruto().toStdString();
        if (esperado.tipo == Resultado::Nulo) {
            EXPECT_TRUE(v.ehNulo()) << v.textoBruto().toStdString();
        } else {
            ASSERT_FALSE(v.ehNulo());
            EXPECT_EQ(v.decimal(), Decimal::dePonto(esperado.numero));
        }
    } catch (const regras::ValorRecusado& e) {
        EXPECT_EQ(esperado.tipo, Resultado::Recusado) << "refused";
        EXPECT_EQ(e.numero(), 13);
    }
}

TEST(RegrasValor, EachRuleDecidesTheEdgeCasesOnce)
{
    struct Caso {
        const char* texto;
        Resultado codigo, chave, numero, dinheiro, inteiroOuZero;
    };
    const Caso casos[] = {
        // typed            code-or-Null  search key  number-or-Null  money        whole-or-zero
        {"", NULO, NULO, NULO, N("0"), N("0")},
        {"   ", NULO, NULO, NULO, N("0"), N("0")},
        {" 12 ", N("12"), N("12"), N("12"), N("12"), N("12")},
        {"00123", N("123"), N("123"), N("123"), N("123"), N("123")},
        {"12a", RECUSADO, NULO, RECUSADO, RECUSADO, RECUSADO},
        {"P59301", RECUSADO, NULO, RECUSADO, RECUSADO, RECUSADO},
        {"-0", N("0"), N("0"), N("0"), N("0"), N("0")},
        {"-7", N("-7"), N("-7"), N("-7"), N("-7"), N("-7")},
        {"99999999999", N("99999999999"), N("99999999999"), N("99999999999"), N("99999999999"), N("99999999999")},
        {"1.234,50", RECUSADO, NULO, N("1234.5"), N("1234.5"), RECUSADO},
        {"1.234.567", RECUSADO, NULO, N("1234567"), N("1234567"), RECUSADO},
        // pasted texts of another shape are no amount: never read by their digits
        {"1.2.3,4,5", RECUSADO, NULO, RECUSADO, RECUSADO, RECUSADO},
        {"1.2.3,4", RECUSADO, NULO, RECUSADO, RECUSADO, RECUSADO},
        {"10.5", RECUSADO, NULO, RECUSADO, RECUSADO, RECUSADO},
        {"1,234.50", RECUSADO, NULO, RECUSADO, RECUSADO, RECUSADO},
        {"1,5,0", RECUSADO, NULO, RECUSADO, RECUSADO, RECUSADO},
    };
    for (const Caso& c : casos) {
        const QString t = QString::fromUtf8(c.texto);
        verificar("codigoOuNulo", t, c.codigo, regras::codigoOuNulo);
        verificar("chaveDeBusca", t, c.chave, regras::chaveDeBusca);
        verificar("numeroOuNulo", t, c.numero, regras::numeroOuNulo);
        verificar("dinheiro", t, c.dinheiro, [](const QString& s) { return Valor(regras::dinheiro(s)); });
        verificar("inteiroOuZero", t, c.inteiroOuZero,
                  [](const QString& s) { return Valor(regras::inteiroOuZero(s)); });
        // a money box's check lets through exactly what the money rule takes
        EXPECT_EQ(regras::vazioOuNumero(t), c.dinheiro.tipo != Resultado::Recusado) << c.texto;
    }
}

TEST(RegrasValor, TextOrNullKeepsWhatWasTyped)
{
    EXPECT_TRUE(regras::textoOuNulo("").ehNulo());
    EXPECT_EQ(regras::textoOuNulo(" 12 "), Valor(" 12 "));
    EXPECT_EQ(regras::textoOuNulo("12a"), Valor("12a"));
}

TEST(RegrasValor, AMaskedBoxWithNothingTypedIsNull)
{
    for (const char* vazio : {"", "____.____", "_____-___", "__/__/____", "  "}) {
        SCOPED_TRACE(vazio);
        EXPECT_TRUE(regras::mascaraOuNulo(QString::fromLatin1(vazio)).ehNulo());
    }
    for (const char* dado : {"3101.2020", "12__.____", "13025-100", "25/12/2004"})
        EXPECT_EQ(regras::mascaraOuNulo(QString::fromLatin1(dado)), Valor(QString::fromLatin1(dado)));
}

TEST(RegrasValor, WholeOrZeroOfAColumnValue)
{
    struct Caso {
        Valor valor;
        std::optional<long long> esperado;
    };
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
    EXPECT_EQ(regras::inteiroOuZero(Recordset({"N"}, std::vector<Valor>{}), "N"), 0);
    EXPECT_EQ(regras::inteiroOuZero(Recordset({"N"}, std::vector<Valor>{Valor()}), "n"), 0);
    EXPECT_EQ(regras::inteiroOuZero(Recordset({"N"}, std::vector<Valor>{Valor(77LL)}), "N"), 77);
    EXPECT_THROW(regras::inteiroOuZero(Recordset({"N"}, std::vector<Valor>{Valor("12a")}), "N"),
                 plataforma::ErroExecucao);
}

TEST(RegrasValor, TodayIsTheMainWindowsDateAndNowIsToTheSecond)
{
    const QString antes = G_DATA_HOJE, antesIso = G_DATA_HOJE_ISO;
    G_DATA_HOJE = QStringLiteral("17/12/2026");
    G_DATA_HOJE_ISO.clear();
    EXPECT_EQ(regras::hoje(), QDate(2026, 12, 17));
    EXPECT_EQ(regras::hojeIso(), QStringLiteral("2026-12-17"));
    EXPECT_EQ(regras::hojeTexto(), QStringLiteral("17/12/2026"));
    G_DATA_HOJE.clear();
    G_DATA_HOJE_ISO = QStringLiteral("2025-01-31");
    EXPECT_EQ(regras::hojeTexto(), QStringLiteral("31/01/2025"));
    G_DATA_HOJE_ISO.clear();
    EXPECT_EQ(regras::hoje(), plataforma::sistema::hoje());
    EXPECT_EQ(regras::agora().msec(), 0);
    EXPECT_EQ(regras::agoraTexto().size(), 8);
    G_DATA_HOJE = antes;
    G_DATA_HOJE_ISO = antesIso;
}

TEST(RegrasValor, ATextIsOneOfAListOnlyWhenItIsOneOfItsTextsToTheLetter)
{
    using plataforma::texto::umDe;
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
    EXPECT_FALSE(umDe(QStringLiteral("4"), {}));
}

}  // namespace
