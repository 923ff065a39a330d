// Every shared grid loader with nothing to list: the layout stays, with its title row alone and
// the cursor on it, and nothing is left open.

#include "grades_teste.h"

#include "services/grades_nota.h"
#include "services/grades_os.h"
#include "services/grades_pagamento.h"

#include "platform/globais.h"
#include "platform/grade.h"

#include <functional>

using namespace services;
using plataforma::ui::ModeloGrade;

namespace {

using GradesVazias = GradesTeste;

TEST_F(GradesVazias, EachLoaderLeavesTheTitleRowAlone)
{
    // The function type returns nothing, so loaders that answer a count, a Decimal or something
    // else fit in the same table; their answers are dropped here.
    struct Caso {
        const char* nome;
        std::function<void(ModeloGrade&)> carregar;
        bool avisa;  // the loader tells the user that there is nothing
    };
    const std::vector<Caso> casos{
        {"ITENS_NOTA", [](ModeloGrade& g) { CARREGAR_GRADE_ITENS_NOTA(g, 999999); }, false},
        {"ITENS_NOTA_RMX", [](ModeloGrade& g) { CARREGAR_GRADE_ITENS_NOTA_RMX(g, 999999); }, false},
        {"ITENS_RMX", [](ModeloGrade& g) { CARREGAR_GRADE_ITENS_RMX(g, 999999); }, true},
        {"HISTORICO_OS", [](ModeloGrade& g) { CARREGAR_GRADE_HISTORICO_OS(g, 999999); }, false},
        {"HISTORICO_OS orcamento",
         [](ModeloGrade& g) { CARREGAR_GRADE_HISTORICO_OS(g, 999999, FormaGradeOs::ORCAMENTO); }, false},
        {"TEMPO_TECNICO", [](ModeloGrade& g) { CARREGAR_GRADE_TEMPO_TECNICO(g, 999999); }, false},
        {"TEMPO_TECNICO orcamento",
         [](ModeloGrade& g) { CARREGAR_GRADE_TEMPO_TECNICO(g, 999999, FormaGradeOs::ORCAMENTO); }, false},
        {"PAGAMENTO", [](ModeloGrade& g) { CARREGAR_GRADE_PAGAMENTO(g, 999999); }, false},
        {"PAGAMENTO_DESPESA", [](ModeloGrade& g) { CARREGAR_GRADE_PAGAMENTO_DESPESA(g, QStringLiteral("999999")); },
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Announced only for the loader that warns. The consumido() check at the end then fails if
        // the announced message never came.
        if (c.avisa) mensagens.esperar(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
        ModeloGrade g;
        // Starts with four rows and the cursor on the last one, so a loader that shrinks the grid
        // without moving the cursor would leave it pointing past the end.
        g.setRows(4);
        g.setRow(3);
        EXPECT_NO_THROW(c.carregar(g));
        // One row under the titles is tolerated, provided that its cells are all blank; the loop
        // below checks that and does nothing when only the title row is left.
        EXPECT_LE(g.Rows(), 2);
        for (int r = 1; r < g.Rows(); ++r)
            for (int col = 0; col < g.Cols(); ++col) EXPECT_EQ(g.TextMatrix(r, col), "") << r << "," << col;
        // With a single row left, the cursor has to be back on row 0.
        EXPECT_LT(g.Row(), g.Rows());
        EXPECT_TRUE(mensagens.consumido());
        EXPECT_TRUE(G_CONEXAO.nada());
    }
}

}  // namespace
