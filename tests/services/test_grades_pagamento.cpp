// The payment grid on the workshop's receivable: one payment per active invoice, two rows apart,
// counted in G_QTDE_LINHAS; receivable 0 only lays the grid out.

#include "grades_teste.h"

#include "services/grades_pagamento.h"

#include "platform/globais.h"
#include "platform/grade.h"

using namespace services;
using plataforma::ui::ModeloGrade;

namespace {

using GradesPagamento = GradesTeste;

TEST_F(GradesPagamento, ThreeInvoicesTwoRowsApart)
{
    ModeloGrade g;
    CARREGAR_GRADE_PAGAMENTO(g, oficina::RECEITA_TRES_FATURAS);
    EXPECT_TRUE(G_CONEXAO.nada());
    EXPECT_EQ(G_CONSULTA.recordCount(), 0);
    EXPECT_EQ(G_QTDE_LINHAS, 3);
    ASSERT_EQ(g.Rows(), 6);
    EXPECT_EQ(linha(g, 0),
              QStringList({"MEIO DE PAGAMENTO", "VALOR DO PAGAMENTO", "FORMA DO PAGAMENTO", "VALOR DO TROCO"}));
    // invoice 9001 has two card receipts and is one payment
    EXPECT_EQ(linha(g, 1), QStringList({"03", "1.234,50", "0", ""}));
    // 9002's operation and form have no rows: the amounts are still shown
    EXPECT_EQ(linha(g, 3), QStringList({"", "100,00", "", "2,50"}));
    EXPECT_EQ(linha(g, 5), QStringList({"01", "50,00", "1", "0,00"}));
    for (const int vazia : {2, 4}) EXPECT_EQ(linha(g, vazia), QStringList({"", "", "", ""}));
}

TEST_F(GradesPagamento, ReceivableZeroOnlyLaysOut)
{
    G_QTDE_LINHAS = 42;
    ModeloGrade g;
    g.setRows(5);
    g.setTextMatrix(4, 1, "VELHO");
    g.setVisible(false);
    CARREGAR_GRADE_PAGAMENTO(g, 0);
    EXPECT_EQ(G_QTDE_LINHAS, 42);
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.Cols(), 4);
    EXPECT_EQ(g.Col(), 3);
    EXPECT_EQ(g.TextMatrix(0, 3), "VALOR DO TROCO");
    EXPECT_FALSE(g.Visible());  // the payment grid leaves the grid's visibility alone
}

TEST_F(GradesPagamento, ReceivableWithoutActiveInvoices)
{
    suporte::executar("UPDATE fin_receita_fatura SET SIT_REG = 'X' WHERE NR_RECEITA = 7001");
    G_QTDE_LINHAS = 42;
    ModeloGrade g;
    CARREGAR_GRADE_PAGAMENTO(g, oficina::RECEITA_TRES_FATURAS);
    EXPECT_EQ(G_QTDE_LINHAS, 0);
    EXPECT_EQ(g.Rows(), 1);
}

}  // namespace
