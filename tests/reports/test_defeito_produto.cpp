// The defect-at-entry report and the product report of the open purchase orders at the
// procedure, over the workshop's report rows (support: oficina_relatorios.h).

#include "support/oficina.h"
#include "support/suporte.h"

#include "oficina_relatorios.h"

#include "reports/production/defeito.h"
#include "reports/production/ordem_compra.h"

using namespace plataforma;
using namespace reports;
using namespace suporte;
using plataforma::db::Recordset;

namespace {

// GoogleTest builds a new fixture object and runs SetUp for each test, so both tests start with
// the workshop's set-up done and the service report rows loaded.
class DefeitoProduto : public oficina::Teste {
protected:
    void SetUp() override
    {
        oficina::Teste::SetUp();
        relatorios::carregarRelatoriosServico();
    }
    static FiltroDefeito clientes()
    {
        FiltroDefeito f;
        f.TIPO_RS = QStringLiteral("CLIENTE");
        return f;
    }
    // the lines as "ITEM:PARTNUMBER=QTDE"
    static QStringList linhas()
    {
        // Sorted by ITEM, the line number the report gave, so an expected string checks the
        // numbering along with the contents and does not hang on the order in which the database
        // returns rows.
        QStringList r;
        for (Recordset rs = consultar("SELECT ITEM, PARTNUMBER, QTDE FROM RELATORIO_SERVICO ORDER BY ITEM"); !rs.eof();
             rs.moveNext())
            r << QStringLiteral("%1:%2=%3").arg(rs["ITEM"].texto(), rs["PARTNUMBER"].texto(), rs["QTDE"].texto());
        return r;
    }
};

TEST_F(DefeitoProduto, TheDefectReportWritesOneLinePerPartNumberWithTheCustomer)
{
    // Starts at 4 rather than 0 to show that the counter is read as well as written: the first
    // line takes 5, the second 6, and 6 is what the caller gets back.
    std::int64_t item = 4;
    FiltroDefeito f = clientes();
    f.CRS = QString::number(relatorios::CLIENTE_ALFA);
    EXPECT_EQ(RELATORIO_DEFEITO(f, QDate(2026, 3, 16), item), 2);
    EXPECT_EQ(linhas(), (QStringList{"5:PN-A=3", "6:PN-B=1"}))
        << "numbered on from the item counter, \"pn-a\" with PN-A";
    EXPECT_EQ(item, 6);
    const auto r = consultar("SELECT * FROM RELATORIO_SERVICO WHERE ITEM = 5");
    EXPECT_EQ(r["RAZAO_SOCIAL"].texto(), "CLIENTE ALFA");
    EXPECT_EQ(r["CMZ"].inteiro(), relatorios::MATRIZ_ALFA);
    EXPECT_EQ(r["DIA"].inteiro(), 2) << "the first record's values";
    EXPECT_EQ(r["C_PROD"].texto(), "P7150");
    EXPECT_EQ(r["CCSP"].inteiro(), 19);
    EXPECT_EQ(r["SIT_REG"].texto(), "E");

    // One row per filter: filtro changes a fresh customer filter, and esperado is the output of
    // linhas() joined by spaces, so an empty string means that no line was written.
    struct Caso {
        const char* nome;
        std::function<void(FiltroDefeito&)> filtro;
        const char* esperado;
    };
    const Caso casos[] = {
        {"every customer: a party not in the customer table has no name", [](FiltroDefeito&) {},
         "1:PN-A=3 2:PN-B=1 3:PN-C=1"},
        {"the own company's records", [](FiltroDefeito& g) { g.TIPO_RS = QStringLiteral("EMPRESA"); }, "1:PN-A=1"},
        {"a headquarters without its code: no party condition",
         [](FiltroDefeito& g) {
             // With this party kind the report does not fall back on CRS: the code set on the next
             // line narrows nothing, and the three lines are those of the first case.
             g.TIPOCST_RS = QStringLiteral("MATRIZ");
             g.CRS = QStringLiteral("7199");
         },
         "1:PN-A=3 2:PN-B=1 3:PN-C=1"},
        {"the part number", [](FiltroDefeito& g) { g.PARTNUMBER = QStringLiteral("PN-B"); }, "1:PN-B=1"},
        {"the account", [](FiltroDefeito& g) { g.CCSP = QStringLiteral("21"); }, "1:PN-B=1"},
        {"an account that is no number", [](FiltroDefeito& g) { g.CCSP = QStringLiteral("2X"); }, ""},
        {"this month's invoices (a date column)", [](FiltroDefeito& g) { g.tipoData = QStringLiteral("MES ATUAL"); },
         "1:PN-A=2 2:PN-B=1 3:PN-C=1"},
        {"one day",
         [](FiltroDefeito& g) {
             g.tipoData = QStringLiteral("DIA");
             g.data = QStringLiteral("03/03/2026");
         },
         "1:PN-A=1 2:PN-B=1"},
        {"the year",
         [](FiltroDefeito& g) {
             g.tipoData = QStringLiteral("ANO");
             g.data = QStringLiteral("2025");
         },
         ""},
        {"this month's production", [](FiltroDefeito& g) { g.tipoData = QStringLiteral("MES/ANO"); },
         "1:PN-A=2 2:PN-B=1 3:PN-C=1"},
        {"a kind with no condition", [](FiltroDefeito& g) { g.tipoData = QStringLiteral("PERIODO"); },
         "1:PN-A=3 2:PN-B=1 3:PN-C=1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FiltroDefeito g = clientes();
        c.filtro(g);
        // Reset for each case, so the lines are numbered from 1 again. The table needs no clearing
        // between cases, because the report empties it on each run.
        std::int64_t n = 0;
        RELATORIO_DEFEITO(g, QDate(2026, 3, 16), n);
        EXPECT_EQ(linhas().join(' '), QString::fromLatin1(c.esperado));
    }
    // This reads the rows left by the last case of the table above, whose filter lets PN-C
    // through. A case added after it that leaves PN-C out would break this check.
    EXPECT_TRUE(
        consultar("SELECT RAZAO_SOCIAL FROM RELATORIO_SERVICO WHERE PARTNUMBER = 'PN-C'")["RAZAO_SOCIAL"].ehNulo())
        << "a party the customer table lacks: no name";

    // nothing matching: the table emptied, no line
    FiltroDefeito nada = clientes();
    // The table still holds the three lines of the last case here, so the count of 0 below shows
    // that the emptying happens even when nothing is selected.
    nada.PARTNUMBER = QStringLiteral("PN-Z");
    std::int64_t n = 0;
    EXPECT_EQ(RELATORIO_DEFEITO(nada, QDate(2026, 3, 16), n), 0);
    EXPECT_EQ(contar(QStringLiteral("RELATORIO_SERVICO")), 0);
}

TEST_F(DefeitoProduto, TheProductReportCountsThePartNumbersOfEachOpenOrder)
{
    executar("INSERT INTO os_produto (C_PROD, NOME_PRODUTO) VALUES ('P7150', 'PLACA ALFA')");
    // Order 10 has three open rows with different values, 100.50, 999 and 7, so the check on
    // vFATURA tells the first row's value from a sum, which would be 1106.50. Order 11 names a
    // product with no os_produto row, and the last row is billed.
    executar(
        "INSERT INTO sis_ordemcompra_reldados (SIT_FAT, PARTNUMBER, OC, vFATURA, vSERV, vVDA, C_PROD, TIPO_RS, CRS, "
        "RAZAO_SOCIAL, CMZ) VALUES "
        "('E', 'P', '10', 100.50, 20, 5, 'P7150', 'CLIENTE', 7190, 'CLIENTE ALFA', NULL), "
        "('E', 'P', '10', 999, 999, 999, 'P7150', 'CLIENTE', 7190, 'CLIENTE ALFA', NULL), "
        "('E', 'P', '11', 1, 2, 3, 'P9999', 'CLIENTE', 7190, 'CLIENTE ALFA', NULL), "
        "('E', 'P', '10', 7, 7, 7, 'P7150', 'CLIENTE', 7190, 'CLIENTE ALFA', NULL), "
        "('F', 'P', '10', 8, 8, 8, 'P7150', 'CLIENTE', 7190, 'CLIENTE ALFA', NULL)");
    executar("INSERT INTO impr_reloccpra (OC, PARTNUMBER, QTDE) VALUES ('OLD', 'OLD', 9)");
    EXPECT_EQ(GERAR_RELATORIO_PRODUTO(), 2);
    auto r = consultar("SELECT * FROM impr_reloccpra ORDER BY OC");
    ASSERT_EQ(r.recordCount(), 2) << "the table emptied first";
    EXPECT_EQ(r["OC"].texto(), "10");
    EXPECT_EQ(r["QTDE"].inteiro(), 3) << "the billed row left out";
    EXPECT_EQ(r["vFATURA"].decimal(), Decimal::dePonto("100.50")) << "the first row's values";
    EXPECT_EQ(r["NOME_PRODUTO"].texto(), "PLACA ALFA");
    EXPECT_EQ(r["RAZAO_SOCIAL"].texto(), "CLIENTE ALFA");
    r.moveNext();
    EXPECT_EQ(r["QTDE"].inteiro(), 1);
    EXPECT_TRUE(r["NOME_PRODUTO"].ehNulo()) << "a product without its row: no name";

    // With the source empty, the two rows of the run before must still go.
    executar("DELETE FROM sis_ordemcompra_reldados");
    EXPECT_EQ(GERAR_RELATORIO_PRODUTO(), 0);
    EXPECT_EQ(contar(QStringLiteral("impr_reloccpra")), 0);
}

}  // namespace
