// A code compared with the text a label holds: equal only when the text reads as that whole
// number, so a label holding no number matches no code (where reading it as a number would have
// made it 0).

#include "platform/codigo.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

using plataforma::Codigo;

constexpr Codigo ZERO{0};
constexpr Codigo SEIS{6};
constexpr Codigo DUZENTOS{221};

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
        EXPECT_EQ(QString::fromUtf8(c.texto) == c.codigo, c.igual) << '"' << c.texto << "\" and " << c.codigo.valor();
        EXPECT_EQ(plataforma::umDe(QString::fromUtf8(c.texto), {SEIS, c.codigo}), c.igual || QString(c.texto).trimmed() == "6")
            << c.texto;
    }
}

TEST(Codigo, ItsTextAndItsNumber)
{
    EXPECT_EQ(DUZENTOS.texto(), "221");
    static_assert(DUZENTOS.valor() == 221);
    static_assert(DUZENTOS == Codigo{221});
    EXPECT_EQ(SEIS.valor(), 6);
}

// The kinds are types apart: none turns into another, nor into a number, nor a number into one
// (the build refusing their comparisons is the probe guarda_codigos_por_tipo).
TEST(Codigo, EachKindIsATypeOfItsOwn)
{
    using namespace plataforma;
    static_assert(!std::is_convertible_v<Status, Processo>);
    static_assert(!std::is_convertible_v<Processo, Procedimento>);
    static_assert(!std::is_convertible_v<Formulario, Codigo>);
    static_assert(!std::is_convertible_v<Conta, Servico>);
    static_assert(!std::is_convertible_v<Status, long long>);
    static_assert(!std::is_convertible_v<long long, Status>);
    static_assert(Status{221} == Status{221} && !(Status{221} == Status{222}));
    EXPECT_TRUE(QStringLiteral("221") == Status{221});
    EXPECT_TRUE(umDe(QStringLiteral("176"), {Processo{175}, Processo{176}}));
}

}  // namespace
