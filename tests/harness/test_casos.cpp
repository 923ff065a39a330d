// What the harness gives a test's failures: each case of a table runs and fails apart, and a colour
// compared prints as the colour it is.

#include "support/suporte.h"

#include "platform/mensagem.h"

#include <gtest/gtest-spi.h>

#include <string>
#include <vector>

namespace {

class Casos : public suporte::Teste {};

// A case that stops on a box the script did not expect fails under its own name; the case after it
// still runs, from an empty script of boxes.
TEST_F(Casos, ACaseThatStopsFailsUnderItsNameAndTheNextStillRuns)
{
    std::vector<std::string> rodados;
    ::testing::TestPartResultArray falhas;
    {
        const ::testing::ScopedFakeTestPartResultReporter relator(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &falhas);
        mensagens.esperar(QStringLiteral("A CAIXA DO PRIMEIRO"));
        caso("o primeiro", [&] {
            rodados.push_back("o primeiro");
            plataforma::ui::mensagem(QStringLiteral("UMA CAIXA QUE O ROTEIRO NÃO TEM"));
            rodados.push_back("o primeiro, depois da caixa");
        });
        caso("o segundo", [&] {
            rodados.push_back("o segundo");
            EXPECT_TRUE(mensagens.mostradas().empty()) << "the script of the case before is left over";
        });
    }
    EXPECT_EQ(rodados, (std::vector<std::string>{"o primeiro", "o segundo"}));
    bool nomeado = false;
    for (int i = 0; i < falhas.size(); ++i)
        nomeado = nomeado || std::string(falhas.GetTestPartResult(i).message()).find("\"o primeiro\" stopped") !=
                                 std::string::npos;
    EXPECT_TRUE(nomeado) << "the failure does not name its case";
    for (int i = 0; i < falhas.size(); ++i)
        EXPECT_EQ(std::string(falhas.GetTestPartResult(i).message()).find("o segundo"), std::string::npos)
            << falhas.GetTestPartResult(i).message();
}

// A failing comparison of colours (a pixel read from a screen) prints them as colours, not as the
// bytes of the object that holds them.
TEST(Cores, AColourPrintsAsTheColourItIs)
{
    struct Caso {
        QColor cor;
        const char* impresso;
    };
    for (const Caso& c : {Caso{QColor(255, 0, 0), "#ff0000"}, Caso{QColor(0, 0, 128), "#000080"},
                          Caso{QColor(192, 192, 192, 128), "#80c0c0c0"}})
        EXPECT_EQ(::testing::PrintToString(c.cor), c.impresso);
}

}  // namespace
