// The desk calculator's adding-machine arithmetic as key sequences: what the tape, the subtotal
// and the total show, the keys while a total is shown, the clearing keys and the error state.

#include "desk/calculadora.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace desk;
using T = TeclaCalculadora;

namespace {

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[' << l.join(", ").toStdString() << ']';
}

const QString REGUA = QStringLiteral("------------------");

// Keys by their captions, separated by blanks; a run of digits is one key per digit.
// "-" is the "---" key; answers how many notices for a new calculation were due.
int teclar(Calculadora& c, const QString& sequencia)
{
    int avisos = 0;
    for (const QString& t : sequencia.split(' ', Qt::SkipEmptyParts)) {
        if (t[0].isDigit()) {
            for (QChar d : t) avisos += c.teclar(static_cast<T>(static_cast<int>(T::D0) + d.digitValue()));
            continue;
        }
        static const std::pair<const char*, T> TECLAS[] = {
            {"+", T::Somar}, {"-", T::Subtrair}, {"X", T::Multiplicar}, {"/", T::Dividir},  {"%", T::Porcentagem},
            {"=", T::Igual}, {".", T::Ponto},    {"CE", T::Ce},         {"LIMPA", T::Limpa}};
        bool achou = false;
        for (auto [rotulo, tecla] : TECLAS)
            if (t == QLatin1String(rotulo)) {
                avisos += c.teclar(tecla);
                achou = true;
            }
        if (!achou) ADD_FAILURE() << "unknown key " << t.toStdString();
    }
    return avisos;
}

QStringList bloco(const char* subtotal)
{
    return {QStringLiteral("SUBTOTAL "), subtotal, REGUA, QString(), subtotal};
}

// A key sequence from a fresh machine and what it shows after it: the tape, the subtotal and
// total displays, the result panel; no error and an empty entry.
struct Caso {
    const char* teclas;
    QStringList fita;
    const char* subtotal;
    const char* total;
    bool resultado;
};
Calculadora conferir(const Caso& c)
{
    Calculadora m;
    m.iniciar();
    teclar(m, QString::fromLatin1(c.teclas));
    EXPECT_EQ(m.fita, c.fita);
    EXPECT_EQ(m.subtotal, QString::fromLatin1(c.subtotal));
    EXPECT_EQ(m.total, QString::fromLatin1(c.total));
    EXPECT_EQ(m.resultado, c.resultado);
    EXPECT_FALSE(m.erro);
    EXPECT_EQ(m.entrada, "");
    return m;
}

TEST(Calculadora, KeySequences)
{
    const QString T8 = QStringLiteral("TOTAL >> ");
    const Caso casos[] = {
        {"5 + 3 =", {"+5", "+3", "=8", T8, "8"}, "8", "8", true},
        {"5 + 3 + 2 =", QStringList{"+5", "+3"} + bloco("8") + QStringList{"+2", "=10", T8, "10"}, "10", "10", true},
        // each operation key applies its own operation: 10 - 3 is recorded as 10, then 10 + 3
        {"10 - 3 + 2 =", QStringList{"-10", "+3"} + bloco("13") + QStringList{"+2", "=15", T8, "15"}, "15", "15", true},
        {"10 / 4 /", QStringList{"/10", "/4"} + bloco("2,5"), "2,5", "", false},
        {"10 / 4 / 2 =", QStringList{"/10", "/4"} + bloco("2,5") + QStringList{"/2", "=1,25", T8, "1,25"}, "1,25",
         "1,25", true},
        {"5 X 3 X =", QStringList{"*5", "*3"} + bloco("15") + QStringList{"*", "=15", T8, "15"}, "15", "15", true},
        // a zero running value counts as none: the next key starts from the first operand again
        {"5 X 0 X 3 X", QStringList{"*5", "*0", "*3"} + bloco("15"), "15", "", false},
        {"/", {}, "", "", false},
        {"+", {"+"}, "", "", false},
        {"007 + 3 =", {"+007", "+3", "=10", T8, "10"}, "10", "10", true},
        // the point starts the decimal part once
        {"1 . 5 + 1 =", {"+1,5", "+1", "=2,5", T8, "2,5"}, "2,5", "2,5", true},
        {"12 . 5 X 4 =", {"*12,5", "*4", "=50", T8, "50"}, "50", "50", true},
        {"1 . 2 . 3 + 1 =", {"+1,23", "+1", "=2,23", T8, "2,23"}, "2,23", "2,23", true},
        {". 5 + 1 =", {"+0,5", "+1", "=1,5", T8, "1,5"}, "1,5", "1,5", true},
        {"0 . 25 + 0 . 5 + 1 =", QStringList{"+0,25", "+0,5"} + bloco("0,75") + QStringList{"+1", "=1,75", T8, "1,75"},
         "1,75", "1,75", true},
        // keys while a total is shown
        {"5 + 3 = 2 =", {"+5", "+3", "=8", T8, "8", "+2", "=10", T8, "10"}, "10", "10", true},
        {"5 + 3 = / 2 =", {"+5", "+3", "=8", T8, "8", "/2", "=4", T8, "4"}, "4", "4", true},
        // an operation key carries the total on as the running value
        {"5 + 3 = +", {"+5", "+3", "=8", T8, "8"}, "8", "", false},
        {"5 + 3 = + 3 =", {"+5", "+3", "=8", T8, "8", "+3", "=11", T8, "11"}, "11", "11", true},
        {"5 + 3 = - 2 =", {"+5", "+3", "=8", T8, "8", "-2", "=6", T8, "6"}, "6", "6", true},
        {"5 + 3 = X 4 =", {"+5", "+3", "=8", T8, "8", "*4", "=32", T8, "32"}, "32", "32", true},
        {"5 + 3 = 2 + 1 =",
         QStringList{"+5", "+3", "=8", T8, "8", "+2"} + bloco("10") + QStringList{"+1", "=11", T8, "11"}, "11", "11",
         true},
        {"5 + 3 = %", {"+5", "+3", "=8", T8, "8"}, "", "", false},
        {"5 + 3 = LIMPA", {}, "", "", false},
        {"5 + 3 = CE", {}, "", "", false},
        // CE keeps the operation chosen
        {"4 + CE 6 =", {"+6", "=6", T8, "6"}, "6", "6", true},
        // "=" with no operation shows the stored total
        {"LIMPA =", {"=0", T8, "0"}, "0", "0", true},
        {"5 + 3 = % =", {"+5", "+3", "=8", T8, "8", "=0", T8, "0"}, "0", "0", true},
        // the percentage: a hundred times the running value (here the first operand) over the entry
        {"50 + 200 %", QStringList{"+50", "%200"} + bloco("25"), "25", "", false},
        {"50 + 200 % =", QStringList{"+50", "%200"} + bloco("25") + QStringList{"=25", T8, "25"}, "25", "25", true},
        {"50 + 0 %", {"+50", "%0"}, "", "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.teclas);
        conferir(c);
    }
}

// A division by a typed zero is refused with its notice: nothing is computed or written, the tape
// stays, and the next divisor typed goes on with the division still chosen.
TEST(Calculadora, ADivisionByATypedZeroIsRefusedWithItsNoticeAndTheTapeKept)
{
    const QString T8 = QStringLiteral("TOTAL >> ");
    const Caso casos[] = {
        {"5 / 0 =", {"/5"}, "", "", false},
        {"6 / 0 /", {"/6"}, "", "", false},
        {"6 / 00 =", {"/6"}, "", "", false},
        {"6 / 0 . 0 =", {"/6"}, "", "", false},
        // a running value stays as it was
        {"10 + 5 + 0 /", QStringList{"+10", "+5"} + bloco("15"), "15", "", false},
        // after a total the division chosen refuses the zero too; the total stays the running value
        {"5 + 3 = / 0 =", {"+5", "+3", "=8", T8, "8"}, "8", "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.teclas);
        const Calculadora m = conferir(c);  // the entry emptied for another divisor
        EXPECT_TRUE(m.divisaoPorZero);
        EXPECT_EQ(m.operacao, "DIVIDINDO VALORES");
    }

    // the next divisor goes on with the division; the notice was that key's only
    Calculadora m;
    m.iniciar();
    teclar(m, "6 / 0 =");
    EXPECT_FALSE(m.imprimir) << "no total was shown";
    teclar(m, "3");
    EXPECT_FALSE(m.divisaoPorZero);
    teclar(m, "=");
    EXPECT_EQ(m.fita, (QStringList{"/6", "/3", "=2", T8, "2"}));
    EXPECT_EQ(m.total, "2");
    EXPECT_TRUE(m.imprimir);

    // a zero with nothing to divide is a first operand of zero, as before
    Calculadora z;
    z.iniciar();
    teclar(z, "0 /");
    EXPECT_FALSE(z.divisaoPorZero);
    EXPECT_EQ(z.fita, QStringList{"/0"});
}

TEST(Calculadora, TheDisplaysTheOperationAndTheNoticeOfANewCalculation)
{
    Calculadora m;
    m.iniciar();
    EXPECT_EQ(teclar(m, "12"), 0);
    EXPECT_EQ(m.entrada, "12");
    teclar(m, "-");
    EXPECT_EQ(m.legendaEntrada, "SUBTRAIR");
    EXPECT_EQ(m.operacao, "SUBTRAINDO VALORES");
    EXPECT_FALSE(m.imprimir);
    teclar(m, "2 =");
    EXPECT_EQ(m.total, "10");
    EXPECT_TRUE(m.imprimir);
    // after a total, 1 to 7 ask for the notice and still take the digit; 0, 8 and 9 do not ask
    EXPECT_EQ(teclar(m, "7"), 1);
    EXPECT_EQ(teclar(m, "089"), 0);
    EXPECT_EQ(m.entrada, "7089");
    EXPECT_TRUE(m.resultado);
    teclar(m, "LIMPA");
    EXPECT_EQ(m.operacao, "");
    EXPECT_EQ(m.legendaEntrada, "SUBTRAIR") << "the entry panel keeps its caption";
    EXPECT_TRUE(m.imprimir) << "shown from the first total on";

    EXPECT_EQ(ALTERNAR_COR_TECLA(COR_TECLA_DESLIGADA), COR_TECLA_LIGADA);
    EXPECT_EQ(ALTERNAR_COR_TECLA(COR_TECLA_LIGADA), COR_TECLA_DESLIGADA);
    EXPECT_EQ(ALTERNAR_COR_TECLA(0), COR_TECLA_LIGADA);
}

TEST(Calculadora, AnEntryOrResultThatDoesNotFitShowsErroUntilLimpaOrCe)
{
    for (const char* limpar : {"LIMPA", "CE"}) {
        SCOPED_TRACE(limpar);
        Calculadora m;
        m.iniciar();
        teclar(m, "12345678901234567890 +");
        EXPECT_TRUE(m.erro);
        EXPECT_FALSE(m.resultado);
        const QStringList fita = m.fita;
        teclar(m, "5 + 3 = X 7 / %");
        EXPECT_TRUE(m.erro) << "every other key is ignored";
        EXPECT_EQ(m.fita, fita);
        EXPECT_EQ(m.total, "");
        teclar(m, limpar);
        EXPECT_FALSE(m.erro);
        EXPECT_EQ(m.entrada, "");
        teclar(m, "5 + 3 =");
        EXPECT_EQ(m.total, "8");
    }

    // the largest entry of the first operand's range fits; one more digit does not
    Calculadora m;
    m.iniciar();
    teclar(m, "922337203685477 + 1 =");
    EXPECT_FALSE(m.erro);
    EXPECT_EQ(m.total, "922337203685478");
    teclar(m, "LIMPA 922337203685478 +");
    EXPECT_TRUE(m.erro);

    // a running value past a double's range
    Calculadora g;
    g.iniciar();
    QString produto = QStringLiteral("900000000000000 X");
    for (int i = 0; i < 21; ++i) produto += QStringLiteral(" 900000000000000 X");
    teclar(g, produto);
    EXPECT_TRUE(g.erro);
    EXPECT_TRUE(g.subtotal.endsWith(QStringLiteral("E+299")))
        << "the last value that fitted stays: " << g.subtotal.toStdString();
    teclar(g, "LIMPA 2 + 2 =");
    EXPECT_EQ(g.total, "4");
}

}  // namespace

TEST(Calculadora, TheSubtotalAndTheTotalRunInTheirOwnTrapsUnderTheirOwnCodes)
{
    struct Caso {
        const char* teclas;
        QStringList protegidos;  // "code|name" of each trapped computation, in order
    } const casos[] = {
        // the first "+" only records the operand, the second works the subtotal out, "=" the total
        {"5 + 3 + 2 =",
         {"S-0097-00017|CALCULAR_SUBTOTAL ", "S-0097-00017|CALCULAR_SUBTOTAL ", "S-0097-00018|CALCULAR_TOTAL "}},
        {"6 / 2 =", {"S-0097-00017|CALCULAR_SUBTOTAL ", "S-0097-00018|CALCULAR_TOTAL "}},
        // digits and the clearing keys compute nothing
        {"12 CE 3 LIMPA", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.teclas);
        Calculadora m;
        m.iniciar();
        QStringList protegidos;
        m.protecao = [&](const char* codigo, const char* nome, const std::function<void()>& corpo) {
            protegidos << QString::fromLatin1(codigo) + '|' + QString::fromLatin1(nome);
            corpo();
        };
        teclar(m, QString::fromLatin1(c.teclas));
        EXPECT_EQ(protegidos, c.protegidos);
    }
    // the computation is what the trap runs: a trap that ends the program before it leaves no
    // total, and the final entry (which the total writes to the tape) is not on the tape
    Calculadora m;
    m.iniciar();
    m.protecao = [](const char*, const char*, const std::function<void()>&) {};
    teclar(m, QStringLiteral("5 + 3 ="));
    EXPECT_EQ(m.total, "");
    EXPECT_EQ(m.fita, QStringList({"+5"}));
}
