// A code read from the text a row or a label holds: it holds the code only when the text reads as
// that whole number, so a label holding no number holds no code (where reading it as a number would
// have made it 0).

#include "platform/codigo.h"
#include "platform/sonda.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

using plataforma::Codigo;

constexpr Codigo ZERO{0};
constexpr Codigo SEIS{6};
constexpr Codigo DUZENTOS{221};

// A procedure that takes a code as a number (and something else after it).
long long numeroEntregue(long long n, const QString& outro)
{
    return outro == QLatin1String("X") ? n : -1;
}

TEST(Codigo, ALabelIsTheCodeOnlyWhenItReadsAsItsNumber)
{
    struct Caso {
        const char* texto;
        Codigo codigo;
        bool igual;
    };
    const Caso casos[] = {
        {"221", DUZENTOS, true}, {" 221 ", DUZENTOS, true}, {"0221", DUZENTOS, true},
        {"222", DUZENTOS, false}, {"221,0", DUZENTOS, false}, {"221X", DUZENTOS, false},
        {"6", SEIS, true},       {"06", SEIS, true},        {"", ZERO, false},
        {"X", ZERO, false},      {"0", ZERO, true},         {"-0", ZERO, true},
        {"", SEIS, false},
    };
    for (const Caso& c : casos) {
        const auto lido = Codigo::lido(QString::fromUtf8(c.texto));
        EXPECT_EQ(lido == c.codigo, c.igual) << '"' << c.texto << "\" and " << c.codigo.valor();
        EXPECT_EQ(plataforma::umDe(lido, {SEIS, c.codigo}), c.igual || QString(c.texto).trimmed() == "6") << c.texto;
        // a text that holds no number holds no code, and shows as nothing
        EXPECT_EQ(lido.vazio(), !plataforma::detalhe::numeroDoTexto(QString::fromUtf8(c.texto))) << c.texto;
        const auto numero = plataforma::detalhe::numeroDoTexto(QString::fromUtf8(c.texto));
        EXPECT_EQ(QString(lido.texto()), numero ? QString::number(*numero) : QString()) << c.texto;
        // a procedure that takes the code as a number is handed it, 0 for none
        EXPECT_EQ(lido.entregarA(numeroEntregue, QStringLiteral("X")), numero.value_or(0)) << c.texto;
    }
}

TEST(Codigo, ItsTextAndItsNumber)
{
    EXPECT_EQ(DUZENTOS.texto(), "221");
    static_assert(DUZENTOS.valor() == 221);
    static_assert(DUZENTOS == Codigo{221});
    EXPECT_EQ(SEIS.valor(), 6);
}

// The kinds are types apart: none turns into another, nor into a number, nor a number into one,
// and a code read compares with codes of its kind only, never with a text (the build refusing
// their comparisons is the probe guarda_codigos_por_tipo).
TEST(Codigo, EachKindIsATypeOfItsOwn)
{
    using namespace plataforma;
    static_assert(!std::is_convertible_v<Status, Processo>);
    static_assert(!std::is_convertible_v<Processo, Procedimento>);
    static_assert(!std::is_convertible_v<Formulario, Codigo>);
    static_assert(!std::is_convertible_v<Conta, Servico>);
    static_assert(!std::is_convertible_v<Servico, SituacaoServico>);
    static_assert(!std::is_convertible_v<Status, long long>);
    static_assert(!std::is_convertible_v<long long, Status>);
    static_assert(!std::is_convertible_v<QString, CodigoLido<Status>>);
    static_assert(!std::is_convertible_v<CodigoLido<Status>, CodigoLido<Processo>>);
    static_assert(!std::equality_comparable_with<QString, Status>);
    static_assert(!std::equality_comparable_with<QString, CodigoLido<Status>>);
    static_assert(!std::equality_comparable_with<CodigoLido<Status>, Processo>);
    // its text is written (a label, a message, a row's field), and compares with no text
    static_assert(std::is_convertible_v<TextoDoCodigo, QString>);
    static_assert(!std::is_convertible_v<TextoDoCodigo, long long>);
    static_assert(!std::equality_comparable_with<TextoDoCodigo, QString>);
    static_assert(!std::equality_comparable_with<TextoDoCodigo, TextoDoCodigo>);
    static_assert(Status{221} == Status{221} && !(Status{221} == Status{222}));
    EXPECT_TRUE(Status::lido(QStringLiteral("221")) == Status{221});
    EXPECT_TRUE(umDe(Processo::lido(QStringLiteral("176")), {Processo{175}, Processo{176}}));
}

// A field keeps its name through what it is given, and a comparison of it is one a sweep sees.
TEST(Codigo, AFieldsComparisonIsKeptUnderItsName)
{
    using namespace plataforma;
    struct Entrada {
        CodigoLido<Status> SPS{"SPS"};
        CodigoLido<Conta> CCSP{"CCSP"};
    } e;
    e.SPS = Status::lido(QStringLiteral("221"));
    e.CCSP = Conta{19};
    EXPECT_STREQ(e.SPS.campo(), "SPS");
    const CodigoLido<Status> copia = e.SPS;
    EXPECT_STREQ(copia.campo(), "SPS");
    sonda::Coleta coleta;
    EXPECT_TRUE(copia == Status{221});
    EXPECT_FALSE(umDe(e.CCSP, {Conta{11}, Conta{20}}));
    EXPECT_FALSE(Status::lido(QStringLiteral("7")) == Status{8});  // a label read where it is compared: no field
    const std::vector<sonda::Comparacao> esperadas{{"SPS", "221"}, {"CCSP", "11"}, {"CCSP", "20"}};
    EXPECT_EQ(coleta.comparacoes(), esperadas);
}

}  // namespace
