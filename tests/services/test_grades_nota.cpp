// The item grid loaders on the workshop's notes and shipment protocol: one row per item in the
// order of its number, each cell in its form (masked with a point, masked with the comma, as
// read), the results, and the shared connection left closed.

#include "grades_teste.h"

#include "services/grades_nota.h"

#include "platform/globais.h"
#include "platform/grade.h"

using namespace services;
using plataforma::Decimal;
using plataforma::ui::ModeloGrade;

namespace {

// Adds one table-driven check to the shared grid fixture. The tests fill a local grid and compare
// the cells they name, so a change in a column that no list mentions shows up only through the row
// and column counts.
class GradesNota : public GradesTeste {
protected:
    // One expected cell. Row 0 holds the titles, so items start at row 1. The text is UTF-8, and
    // an empty string means that the cell must be blank, not that it goes unchecked.
    struct Celula {
        int linha;
        int coluna;
        const char* texto;
    };
    // Uses EXPECT rather than ASSERT, so the remaining cells are still compared after a mismatch.
    // The row and column go into the message because all entries fail on the same source line.
    static void conferir(const ModeloGrade& g, const std::vector<Celula>& celulas)
    {
        for (const Celula& c : celulas)
            EXPECT_EQ(g.TextMatrix(c.linha, c.coluna), QString::fromUtf8(c.texto))
                << "row " << c.linha << " column " << c.coluna;
    }
};

TEST_F(GradesNota, NfeItemsInNumberOrderOnceEach)
{
    // item 2's ICMS code has no row in its table: the code cell is empty, the key is shown
    suporte::executar("UPDATE fiscal_arqlf_relnota SET IDcstICMS = '7' WHERE NR_FISCAL = 5101 AND Item = '2'");
    ModeloGrade g;
    // Putting an empty connection in the shared variable first makes the nada() check below speak
    // of this loader alone, whatever ran before it.
    G_CONEXAO = plataforma::db::Conexao();
    EXPECT_EQ(CARREGAR_GRADE_ITENS_NOTA(g, oficina::NFE_ONZE_ITENS), 11);
    EXPECT_TRUE(G_CONEXAO.nada());
    EXPECT_EQ(g.Cols(), 139);
    // Eleven items plus the title row.
    EXPECT_EQ(g.Rows(), 12);
    EXPECT_EQ(g.TextMatrix(0, 90), "pBC_IPI");
    // Row number and item number must agree all the way down. This catches an item repeated by a
    // join, and also a sort of the numbers as text, which would put 10 and 11 ahead of 2.
    for (int r = 1; r <= 11; ++r) EXPECT_EQ(g.TextMatrix(r, 0), QString::number(r));

    // Column 5 keeps a decimal comma, while columns 10 and 11 use a point, with four and two
    // decimals and no thousands separator (1234.50). Zero and missing are different results:
    // column 12 is 0.00 in row 1 and blank in row 2.
    conferir(g, {
                    // identification, quantities and values
                    {1, 2, "PN-G120"},
                    {1, 3, "PLACA G120"},
                    {1, 4, "PN-ITEM"},
                    {1, 5, "2,5"},
                    {2, 5, "1"},
                    {1, 10, "1.2346"},
                    {2, 10, "10.0000"},
                    {1, 11, "1234.50"},
                    {1, 12, "0.00"},
                    {2, 12, ""},
                    {1, 16, "3.2000"},
                    {2, 16, ""},
                    // item data: the item's own columns, the product's SPED item type
                    {1, 21, "120"},
                    {1, 22, "X-ITEM"},
                    {1, 23, "C-ITEM"},
                    {1, 24, "G-ITEM"},
                    {1, 25, "04"},
                    {1, 26, "0"},
                    {1, 30, "SEM GTIN"},
                    {2, 30, "7890000000000"},
                    // ICMS
                    {1, 38, "00"},
                    {1, 39, "1"},
                    {2, 38, ""},
                    {2, 39, "7"},
                    {1, 40, "3"},
                    {1, 42, "1234.57"},
                    {1, 43, "7.04"},
                    {1, 44, "-12.30"},
                    {1, 55, "SP"},
                    {2, 42, ""},
                    // IPI, PIS, totals, import, status
                    {1, 87, "50"},
                    {1, 88, "1"},
                    {1, 90, "5.00"},
                    {1, 91, "3.20"},
                    {1, 98, "2.13"},
                    {1, 109, "1,2345"},
                    {1, 104, "01"},
                    {1, 118, "01"},
                    {1, 131, "1000.50"},
                    {1, 134, "500.00"},
                    {1, 135, "25.50"},
                    {1, 136, "0.00"},
                    {1, 137, ""},
                    {2, 134, ""},
                    {1, 138, "ENCERRADA"},
                });
}

TEST_F(GradesNota, NfeWithoutItemsKeepsTheLayout)
{
    ModeloGrade g;
    // A note number without items is no error: the answer is 0, and the 139 columns and their
    // titles are laid out just as for a full note.
    EXPECT_EQ(CARREGAR_GRADE_ITENS_NOTA(g, 999999), 0);
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.Cols(), 139);
    EXPECT_TRUE(G_CONEXAO.nada());
}

TEST_F(GradesNota, ShipmentNoteItemsAndTheirExactQuantityTotal)
{
    ModeloGrade g;
    // This loader answers the sum of the quantities in column 5, not the number of rows: 2,5 + 1,5
    // = 4 over two items. Comparing Decimals keeps the check exact, with no floating-point
    // tolerance.
    EXPECT_EQ(CARREGAR_GRADE_ITENS_NOTA_RMX(g, oficina::NFE_REMESSA), Decimal::dePonto("4"));
    EXPECT_TRUE(G_CONEXAO.nada());
    EXPECT_EQ(g.Cols(), 37);
    EXPECT_EQ(g.Rows(), 3);
    // Amounts here use the comma for decimals and the point for thousands, unlike the 139-column
    // grid. Row 2 can be followed by hand: 1,5 in column 5 times 1.234,5000 in column 10 gives
    // 1.851,75 in column 11.
    conferir(g, {
                    {1, 0, "1"},
                    {2, 0, "2"},
                    {1, 5, "2,5"},
                    {2, 5, "1,5"},
                    {1, 2, "PN-G120"},
                    {1, 3, "PLACA G120"},
                    // each item's own customer part number, the one it was billed under, not the
                    // product's first (PN-G120-A)
                    {1, 4, "PN-ITEM"},
                    {2, 4, "PN-G120-B"},
                    {1, 10, "0,0000"},
                    {2, 10, "1.234,5000"},
                    {2, 11, "1.851,75"},
                    {1, 12, "0,00"},
                    {2, 12, ""},
                    {1, 21, "TRIB-1"},
                    {2, 21, "TRIB-2"},
                    {1, 25, "04"},
                    {1, 30, ""},
                    {2, 30, ""},  // a Null GTIN is an empty cell here
                });

    ModeloGrade vazia;
    // With no rows to add up, the total equals a default Decimal and only the title row remains.
    EXPECT_EQ(CARREGAR_GRADE_ITENS_NOTA_RMX(vazia, 999999), Decimal());
    EXPECT_EQ(vazia.Rows(), 1);
}

TEST_F(GradesNota, DispatchItemsOncePerItemRow)
{
    ModeloGrade g;
    // Here the answer is the row count, so the grid has 3 + 1 rows. Columns 0 and 1 together give
    // the order: 1/1, 1/2, then 2/1.
    EXPECT_EQ(CARREGAR_GRADE_ITENS_RMX(g, oficina::RMX_ITENS), 3);
    EXPECT_TRUE(G_CONEXAO.nada());
    EXPECT_EQ(g.Cols(), 19);
    EXPECT_EQ(g.Rows(), 4);
    conferir(g, {
                    {1, 0, "1"},
                    {1, 1, "1"},
                    {2, 0, "1"},
                    {2, 1, "2"},
                    {3, 0, "2"},
                    {3, 1, "1"},
                    {1, 2, "PN-G120"},
                    {1, 3, "PLACA G120"},
                    {1, 5, "120"},
                    {1, 6, "11"},
                    {1, 7, "1001"},
                    {1, 8, "SN-A1"},
                    {1, 9, "P004711"},
                    {1, 10, "SC-1001"},
                    {1, 11, "1002"},
                    {1, 12, "P004712"},
                    {1, 14, "77"},
                    {1, 15, "15/03/2023"},
                    {1, 16, "1.234,50"},
                    {1, 17, "19"},
                    {1, 18, "ENCERRADA"},
                    {2, 12, ""},
                    {2, 16, "0,00"},
                    // no order, no note date or value, a status without text
                    {3, 8, ""},
                    {3, 9, ""},
                    {3, 10, ""},
                    {3, 17, ""},
                    {3, 15, ""},
                    {3, 16, ""},
                    {3, 18, ""},
                });
}

TEST_F(GradesNota, DispatchItemWithoutNumbersIsEmptyCells)
{
    // Adds a fourth row whose item and subitem are both Null. It sorts ahead of the numbered rows,
    // so it is expected in row 1 and the former first row, item 1, moves down to row 2. Its
    // product must still be resolved in column 2.
    suporte::executar(
        "INSERT INTO derec_rmx_reldados (RMX, ITEM, SUBITEM, CODPROD, SIT_REG) VALUES (3101, NULL, NULL, 10, 'E')");
    ModeloGrade g;
    EXPECT_EQ(CARREGAR_GRADE_ITENS_RMX(g, oficina::RMX_ITENS), 4);
    EXPECT_EQ(g.TextMatrix(1, 0), "");
    EXPECT_EQ(g.TextMatrix(1, 1), "");
    EXPECT_EQ(g.TextMatrix(1, 2), "PN-T1");
    EXPECT_EQ(g.TextMatrix(2, 0), "1");
}

TEST_F(GradesNota, EmptyDispatchProtocolIsToldOnce)
{
    // The message is announced before the load because the loader shows it while it runs. The size
    // check afterwards proves that it was shown once and not repeated.
    mensagens.esperar(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
    ModeloGrade g;
    EXPECT_EQ(CARREGAR_GRADE_ITENS_RMX(g, 999999), 0);
    EXPECT_EQ(mensagens.mostradas().size(), 1u);
    EXPECT_EQ(g.Rows(), 1);
    // The current column ends on the last of the 19 columns even when there are no items.
    EXPECT_EQ(g.Col(), 18);
    EXPECT_TRUE(G_CONEXAO.nada());
}

}  // namespace
