// The purchase status query's reads at the procedure: the comparison items with the texts of
// their statuses, and the quotation header.

#include "support/suporte.h"

#include "purchasing/status_compra.h"

using namespace purchasing;

namespace {

// Both tests read the rows set up here. The base SetUp runs before the inserts, and each test adds
// only what it alone needs, such as the quotation rows of the second one.
class StatusCompraTeste : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        // One text per status table, matching the four codes of item 1 (C, A, L and R). Item 2
        // carries SIT_SCFOR 'X', which has no row here, so it shows what an unmatched code gives.
        suporte::executar("INSERT INTO ESTOQUEZTR_SITSCFOR (SIT_SCFOR, STATUS) VALUES ('C', 'COTADO')");
        suporte::executar("INSERT INTO ESTOQUEZTR_SITCCPRA (SIT_CCPRA, STATUS_CCPRA) VALUES ('A', 'EM ANALISE')");
        suporte::executar("INSERT INTO FINZTR_SITOCF (SIT_OCF, STATUS) VALUES ('L', 'LIBERADA')");
        suporte::executar("INSERT INTO ESTOQUEZTR_SITCPRA (SIT_CPRA, STATUS_CPRA) VALUES ('R', 'RECEBIDA')");
        // Item 2 is inserted before item 1, so reading item 1 first below cannot come from
        // insertion order. Item 3 is closed by SIT_REG 'X', and the last row belongs to comparison
        // 901.
        suporte::executar(
            "INSERT INTO ESTOQUE_CCPRA (SIT_REG, NR_CCPRA, ITEM, TIPO_CCPRA, NR_SCPRA, CODPROD, C_PECA, NOME_PECA, "
            "PARTNUMBER, QTD_COTADA, vCOTACAO, vTCOTACAO, MOEDA_ORIGINAL, CFMO, QTD_ATUAL, NR_CLTP, SIT_SCFOR, "
            "SIT_CCPRA, "
            "OCF, SIT_OCF, DT_GOC, HR_GOC, CF_GOC, nCPRA, SIT_CPRA) VALUES "
            "('E', 900, 2, 'NORMAL', NULL, NULL, 'PC-602', 'PLACA CONTROLADORA', NULL, 3, 1234.5, 3703.5, NULL, NULL, "
            "9, "
            "NULL, 'X', NULL, NULL, NULL, NULL, NULL, 32, NULL, NULL), "
            "('E', 900, 1, 'NORMAL', 5001, 601, 'PC-601', 'PLACA FONTE', 'PN-1', 2, 10, 20, 'USD', 52.75, 4, 77, 'C', "
            "'A', 'OCF-1', 'L', '2026-12-10', '09:30:00', 31, 4400, 'R'), "
            "('X', 900, 3, 'NORMAL', NULL, 601, 'PC-601', 'PLACA FONTE', NULL, 1, 1, 1, NULL, NULL, 0, NULL, NULL, "
            "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
            "('E', 901, 1, 'URGENTE', NULL, 601, 'PC-601', 'PLACA FONTE', NULL, 1, 1, 1, NULL, 8, 0, NULL, NULL, "
            "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
        // Employee 31 is active and 32 is not. Item 1 and item 2 point to them through CF_GOC, so
        // one name is found and the other is left empty.
        suporte::executar(
            "INSERT INTO SIS_FUNCIONARIO (CF, RAZAO_SOCIAL, STATUS) VALUES (31, 'BRUNO COMPRADOR', 'A'), "
            "(32, 'ANTIGO COMPRADOR', 'D')");
    }
};

TEST_F(StatusCompraTeste, TheLiveItemsOfAComparisonWithTheirStatusTexts)
{
    const StatusCompra s = BUSCAR_STATUS_COMPRA(900, {});
    // Of the four rows, 900/3 is closed and 901/1 is another comparison's, which leaves two. The
    // check is an ASSERT because the lines below index into the list.
    ASSERT_EQ(s.linhas.size(), 2u) << "the closed item is left out";
    const QStringList& a = s.linhas[0].campos;
    ASSERT_EQ(a.size(), 41);
    EXPECT_EQ(a[0], "PENDENTE");
    EXPECT_EQ(a[1], "5001") << "the request behind the item";
    EXPECT_EQ(a[4], "1");
    EXPECT_EQ(a[5], "PC-601");
    EXPECT_EQ(a[7], "PN-1");
    EXPECT_EQ(a[9], "10,00");
    EXPECT_EQ(a[10], "20,00");
    EXPECT_EQ(a[11], "USD");
    EXPECT_EQ(a[12], "52,75");
    EXPECT_EQ(a[19], "77");
    EXPECT_EQ(a[23], "COTADO");
    EXPECT_EQ(a[28], "EM ANALISE");
    EXPECT_EQ(a[29], "OCF-1");
    EXPECT_EQ(a[30], "LIBERADA");
    // DT_GOC and HR_GOC are joined into one text, the date turned from 2026-12-10 to
    // day/month/year.
    EXPECT_EQ(a[31], "10/12/2026-09:30:00");
    EXPECT_EQ(a[32], "BRUNO COMPRADOR") << "the order's generation, by its employee";
    EXPECT_EQ(a[39], "4400");
    EXPECT_EQ(a[40], "RECEBIDA");
    // the list shows 33 of them: the comparison before the request, then every value the screen's
    // texts head
    EXPECT_EQ(s.linhas[0].celulas(),
              (QStringList{"PENDENTE", "900", "5001", "NORMAL", "1", "PC-601", "PLACA FONTE", "PN-1", "2", "10,00",
                           "20,00", "USD", "", "", "4", "", "", "COTADO", "", "", "EM ANALISE", "OCF-1", "LIBERADA",
                           "10/12/2026-09:30:00", "BRUNO COMPRADOR", "", "", "", "", "", "", "4400", "RECEBIDA"}));
    const QStringList& b = s.linhas[1].campos;
    // The same field held request 5001 for item 1. With NR_SCPRA NULL it falls back to the item
    // number, here 2.
    EXPECT_EQ(b[1], "2") << "no request: the item";
    EXPECT_EQ(b[5], QString()) << "no product: no part code";
    EXPECT_EQ(b[9], "1.234,50");
    // The row must survive a status without a text: only this field is empty, the item itself
    // stays in the list.
    EXPECT_EQ(b[23], QString()) << "a code without its text";
    EXPECT_EQ(b[31], QString());
    EXPECT_EQ(b[32], QString()) << "an employee no longer active is not named";
    // Item 1's CFMO alone makes this figure: item 2 has none, and the 8 belongs to comparison 901.
    EXPECT_EQ(s.VALOR_AQUISICAO, plataforma::Decimal::dePonto("52.75"));

    // Without a comparison number the part code searches across comparisons: 900/1 and 901/1
    // match, and the closed 900/3 stays out.
    EXPECT_EQ(BUSCAR_STATUS_COMPRA(std::nullopt, QStringLiteral("PC-601")).linhas.size(), 2u);
    // The two filters narrow each other. Comparison 901 exists and so does PC-602, but no row has
    // both.
    EXPECT_EQ(BUSCAR_STATUS_COMPRA(901, QStringLiteral("PC-602")).linhas.size(), 0u);
    // The quotes belong to the code searched for, which no item has. Were the text pasted into the
    // SQL, the OR would match rows and the count would not be 0.
    EXPECT_EQ(BUSCAR_STATUS_COMPRA(std::nullopt, QStringLiteral("PC-601' OR '1'='1")).linhas.size(), 0u);
}

TEST_F(StatusCompraTeste, TheQuotationHeaderWithItsEmployee)
{
    suporte::executar(
        "INSERT INTO ESTOQUE_CLTP (NR_CLTP, DT_CLTP, DT_VAL, HR_CLTP, QTFORCOT, CF_CLTP, TIPO_CLTP) VALUES "
        "(77, '2026-12-01', '2026-12-31', '14:05:00', 3, 31, 'TOMADA DE PREÇO'), "
        "(78, '2026-12-02', '2026-12-20', NULL, 1, 32, NULL)");
    EXPECT_EQ(BUSCAR_COTACAO(77), (CotacaoCompra{"01/12/2026", "31/12/2026", "14:05:00", "3", "BRUNO COMPRADOR",
                                                 QString::fromUtf8("TOMADA DE PREÇO")}));
    // The NULL time and type come back as empty texts, so a partly filled quotation still yields a
    // header.
    EXPECT_EQ(BUSCAR_COTACAO(78), (CotacaoCompra{"02/12/2026", "20/12/2026", "", "1", "", ""}))
        << "an employee no longer active is not named";
    // An unknown number gives no value at all, which a caller can tell apart from a header with
    // empty fields.
    EXPECT_FALSE(BUSCAR_COTACAO(79).has_value());
}

}  // namespace
