// Undo and deletion of sales and parts orders.

#include "support/suporte.h"

#include "services/pedidos_venda.h"

using namespace services;
using plataforma::Decimal;

namespace {

// Each test seeds rows by direct SQL, calls one service function and reads the tables back. The
// helpers default to sale 7, so a test that names no number works on that sale throughout. Many
// checks count a whole table, so they hold only if the table contains nothing but what the test
// inserted.
class PedidosVenda : public suporte::Teste {
protected:
    // Sale 7 (kind 1 or 15): one item of product 10 for QTDE units, its detail row, `ligadas`
    // units of the stock-for-sale book linked to it, and optionally its check list 4.
    void venda(int qtde, int ligadas, bool comLista, long long nVDA = 7)
    {
        // The starting codes differ from those a reset writes: sale 150, detail row 116, linked
        // units 999 with 'F'. A later count by SPS can therefore tell a reset row from an
        // untouched one.
        suporte::executar("INSERT INTO VENDA (nVDA, SPS, SIT_REG) VALUES (?, 150, 'E')", {nVDA});
        suporte::executar(
            "INSERT INTO VENDA_ARQPEDIDO (IDpVDA, nVDA, CODPROD, QTDE, SPS, SIT_REG) VALUES (?, ?, 10, ?, 115, 'E')",
            {nVDA * 100, nVDA, qtde});
        // The detail row carries no sale number. It is tied to the item only by IDpVDA, which is
        // the sale number times 100, so sale 7 gets 700 and sale 8 gets 800 without a clash.
        suporte::executar(
            "INSERT INTO venda_arqpedido_reldetalhe (IDpVDA, QTDE, SERIE_PECA, CTRL_INTERNO, LOTE, SPS, SIT_REG) "
            "VALUES (?, ?, 'SN1', 'CI1', '12', 116, 'E')",
            {nVDA * 100, qtde});
        // The book holds one row per unit, not a quantity. `ligadas` is separate from `qtde` so
        // that a test can link fewer units than were sold, or none.
        for (int i = 0; i < ligadas; ++i)
            suporte::executar(
                "INSERT INTO FISCAL_LFRELESTQVDA (CODPROD, CTRLS, nVDA, SPS, SIT_REG) VALUES (10, 'VDA', ?, 999, 'F')",
                {nVDA});
        if (comLista) {
            suporte::executar("INSERT INTO CHKLIST (CHKLIST, nVDA) VALUES ('4', ?)", {nVDA});
            // The 'OS' line shares both the number and check list 4 with the two 'VDA' lines. Only
            // CTRL separates them, so a deletion that matched on the number alone would take it
            // too.
            suporte::executar(
                "INSERT INTO CHKLIST_DETALHE (CTRL, NR_CTRL, CHKLIST, ITEM, SIT_REG) VALUES ('VDA', ?, 4, 1, 'E'), "
                "('VDA', ?, 4, 2, 'E'), ('OS', ?, 4, 1, 'E')",
                {nVDA, nVDA, nVDA});
        }
    }
    // Reads only the first row of the result, which suits tests with a single row for the sale.
    // The status test at the end keeps two rows for sale 7 and counts by SIT_REG instead.
    long long status(long long nVDA = 7)
    {
        return suporte::consultar("SELECT SPS FROM VENDA WHERE nVDA = ?", {nVDA}).campo(0).inteiro();
    }
};

TEST_F(PedidosVenda, TakingBackASaleFreesItsUnitsResetsItsDetailsAndDropsItsCheckList)
{
    venda(3, 2, true);
    // This unit has the same product and CTRLS but belongs to sale 8. Freeing by product alone
    // would release it as well.
    suporte::executar(
        "INSERT INTO FISCAL_LFRELESTQVDA (CODPROD, CTRLS, nVDA, SPS, SIT_REG) VALUES (10, 'VDA', 8, 999, 'F')");
    ESTORNAR_ITENS_VENDA(7);
    // A freed unit changes in four columns at once: CTRLS becomes null, nVDA 0, SPS goes from 999
    // to 105 and SIT_REG from 'F' to 'E'.
    EXPECT_EQ(suporte::contar("FISCAL_LFRELESTQVDA", "CTRLS IS NULL AND nVDA = 0 AND SPS = 105 AND SIT_REG = 'E'"), 2)
        << "the units linked (two for three) are freed, without an error";
    EXPECT_EQ(suporte::contar("FISCAL_LFRELESTQVDA", "nVDA = 8 AND SPS = 999"), 1);
    // The detail row is kept and emptied rather than deleted: serial and control number become
    // null, LOTE becomes the text '0' and the status returns from 116 to 115.
    EXPECT_EQ(
        suporte::contar("venda_arqpedido_reldetalhe",
                        "SERIE_PECA IS NULL AND CTRL_INTERNO IS NULL AND LOTE = '0' AND SPS = 115 AND SIT_REG = 'E'"),
        1);
    EXPECT_EQ(suporte::contar("CHKLIST"), 0);
    EXPECT_EQ(suporte::contar("CHKLIST_DETALHE"), 1) << "only the sale's lines go";
    // The sale goes from 150 to 115 here because it has a check list. The next test runs the same
    // undo without one and expects 150 to stay.
    EXPECT_EQ(status(), 115);
    EXPECT_TRUE(G_CONEXAO.nada());
}

TEST_F(PedidosVenda, ASaleWithoutACheckListKeepsItsStatus)
{
    // The unit is still freed in this case, so a missing check list holds back the sale's status
    // and not the release of stock.
    venda(1, 1, false);
    ESTORNAR_ITENS_VENDA(7);
    EXPECT_EQ(suporte::contar("FISCAL_LFRELESTQVDA", "SPS = 105"), 1);
    EXPECT_EQ(status(), 150);
}

TEST_F(PedidosVenda, DeletingASaleDrawnFromAReservationGivesTheReservationBackWhatItServed)
{
    venda(3, 3, true);
    // This link is what names reservation 20 as the source of sale 7. Reservation 21 below holds
    // the same product and figures without a link, so it must come through unchanged.
    suporte::executar("INSERT INTO VENDA_RSVDA_RELVENDA (nVDA, nRSVDA) VALUES (7, 20)");
    suporte::executar("INSERT INTO VENDA_RSVDA_ARQPEDIDO_DETALHE (nVDA) VALUES (7)");
    suporte::executar(
        "INSERT INTO VENDA_RSVDA_ARQPEDIDO (nRSVDA, CODPROD, QTDE, QTDE_ATDE, QTDE_PDTE, SPS, SIT_REG) VALUES "
        "(20, 10, 5, 5, 0, 196, 'E'), (21, 10, 5, 5, 0, 196, 'E')");
    EXCLUIR_PEDIDO_VENDA(15, 7);
    const auto item =
        suporte::consultar("SELECT QTDE_ATDE, QTDE_PDTE, SPS FROM VENDA_RSVDA_ARQPEDIDO WHERE nRSVDA = 20");
    // The sale's 3 units move from served to pending: 5 - 3 = 2 and 0 + 3 = 3. With units pending
    // again, the item's status goes from 196 back to 195.
    EXPECT_EQ(item.campo("QTDE_ATDE").texto(), "2");
    EXPECT_EQ(item.campo("QTDE_PDTE").texto(), "3");
    EXPECT_EQ(item.campo("SPS").inteiro(), 195);
    EXPECT_EQ(suporte::contar("VENDA_RSVDA_ARQPEDIDO", "nRSVDA = 21 AND QTDE_ATDE = 5"), 1);
    for (const char* tabela :
         {"VENDA", "VENDA_ARQPEDIDO", "VENDA_RSVDA_ARQPEDIDO_DETALHE", "VENDA_RSVDA_RELVENDA", "CHKLIST"}) {
        SCOPED_TRACE(tabela);
        EXPECT_EQ(suporte::contar(tabela), 0);
    }
    // Deleting the sale releases its stock with the same values as taking it back does, so the
    // three units can be used again although the sale row is gone.
    EXPECT_EQ(suporte::contar("FISCAL_LFRELESTQVDA", "SPS = 105 AND nVDA = 0"), 3);
    EXPECT_EQ(suporte::contar("venda_arqpedido_reldetalhe", "SPS = 115"), 1) << "the detail rows stay, reset";
}

TEST_F(PedidosVenda, DeletingAQuotationLeavesTheSaleOfTheSameNumberAlone)
{
    venda(2, 2, true);
    // Quotation 7 and sale 7 share a number on purpose. In VENDA_PEDIDO the quotation's line has
    // NR_CVDA 7 and nVDA 0, and the sale's line has the reverse, so the kind passed must decide
    // which column is matched.
    suporte::executar("INSERT INTO VENDA_COTVDA (NR_CVDA) VALUES (7)");
    suporte::executar(
        "INSERT INTO VENDA_PEDIDO (nVDA, ITEM, NR_CVDA, CODPROD, QTDE) VALUES (0, 1, 7, 10, 2), (7, 1, 0, 10, 2)");
    EXCLUIR_PEDIDO_VENDA(5, 7);
    EXPECT_EQ(suporte::contar("VENDA_COTVDA"), 0);
    EXPECT_EQ(suporte::contar("VENDA_PEDIDO"), 1);
    // The links, detail row, check list and status of sale 7 keep their seeded values, which shows
    // that kind 5 does not run the undo of a sale.
    EXPECT_EQ(suporte::contar("FISCAL_LFRELESTQVDA", "nVDA = 7 AND SPS = 999"), 2);
    EXPECT_EQ(suporte::contar("venda_arqpedido_reldetalhe", "SPS = 116"), 1);
    EXPECT_EQ(suporte::contar("CHKLIST"), 1);
    EXPECT_EQ(status(), 150);
}

// A direct sale deleted takes its items as its order lists them (VENDA_PEDIDO), another sale's
// stay; its part's counters are counted again without it: the sale stock's order (QPEV,
// QTD_PEDIDO) keeps only the other sale's item, the free balance the rest of the shelf.
TEST_F(PedidosVenda, ADirectSaleDeletedTakesItsListedItemsAndItsPartsOrder)
{
    venda(3, 0, false);
    venda(2, 0, false, 8);
    suporte::executar(
        "INSERT INTO VENDA_PEDIDO (nVDA, ITEM, CODPROD, QTDE, SPS) VALUES (7, 1, 10, 3, 115), (8, 1, 10, 2, 115)");
    suporte::executar("INSERT INTO SIS_PRODUTO_ESTOQUE (CODPROD, EV, SIT_REG) VALUES (10, 'S', 'E')");
    // These six free rows are the shelf that the seeded counters describe, matching QTD_ATUAL 6
    // and QTD_EV 6.
    for (int i = 0; i < 6; ++i)
        suporte::executar(
            "INSERT INTO FISCAL_LFRELESTQVDA (CODPROD, CTRLS, nVDA, SPS, SIT_REG) VALUES (10, NULL, 0, '105', 'E')");
    // The counters start as they stand with both sales listed: 3 + 2 = 5 ordered and 6 - 5 = 1
    // free. Once sale 7 is gone, 2 are ordered and 6 - 2 = 4 are free, so none of the three values
    // checked can pass without a recount.
    suporte::executar(
        "INSERT INTO SIS_PRODUTO_ESTOQUE_QTDE (CODPROD, QTD_ATUAL, QTD_EV, QPEV, QTD_PEDIDO, QTD_SALDO, SIT_REG) "
        "VALUES (10, 6, 6, 5, 5, 1, 'E')");
    EXCLUIR_PEDIDO_VENDA(1, 7);
    EXPECT_EQ(suporte::contar("VENDA", "nVDA = 7") + suporte::contar("VENDA_ARQPEDIDO", "nVDA = 7"), 0);
    EXPECT_EQ(suporte::contar("VENDA_PEDIDO", "nVDA = 7"), 0);
    EXPECT_EQ(suporte::contar("VENDA_PEDIDO", "nVDA = 8"), 1);
    const auto c = suporte::consultar("SELECT QPEV, QTD_PEDIDO, QTD_SALDO FROM SIS_PRODUTO_ESTOQUE_QTDE WHERE CODPROD = 10");
    EXPECT_EQ(c["QPEV"].texto(), "2");
    EXPECT_EQ(c["QTD_PEDIDO"].texto(), "2");
    EXPECT_EQ(c["QTD_SALDO"].texto(), "4");
}

TEST_F(PedidosVenda, EachKindDeletesItsOwnRowsAndOthersNothing)
{
    // Number 5 is used in every family of tables, so only the kind decides what is deleted. Order
    // 6 is a neighbour that must survive the deletion of order 5.
    suporte::executar("INSERT INTO OSVDA (OSVDA, NR_OS, SIT_REG) VALUES (5, 1, 'E'), (6, 1, 'E')");
    suporte::executar("INSERT INTO OSVDA_ARQPEDIDO (OSVDA, ITEM, SIT_REG) VALUES (5, 1, 'E'), (6, 1, 'E')");
    suporte::executar("INSERT INTO OSVDA_ARQPEDIDO_RELDADOS (OSVDA, ITEM) VALUES (5, 1)");
    suporte::executar("INSERT INTO OSVDA_STP (NR_STP, SIT_REG) VALUES (5, 'E')");
    suporte::executar("INSERT INTO OSVDA_STP_ARQPEDIDO (NR_STP, ITEM, SIT_REG) VALUES (5, 1, 'E')");
    suporte::executar("INSERT INTO ESTOQUE_OSPE (NR_OSPE, SIT_REG) VALUES (5, 'E')");
    suporte::executar("INSERT INTO ESTOQUE_OSPE_PEDIDO (NR_OSPE, ITEM, SIT_REG) VALUES (5, 1, 'E')");
    suporte::executar("INSERT INTO ESTOQUE_OSPE_PEDIDO_RELDADOS (NR_OSPE, ITEM, SIT_REG) VALUES (5, 1, 'E')");
    venda(1, 0, false, 5);
    // For these kinds the call must leave both sale 5 and the OSVDA orders in place, and it must
    // do so without throwing.
    for (long long tipo : {2, 3, 4, 50, 98, 77}) EXCLUIR_PEDIDO_VENDA(tipo, 5);
    EXPECT_EQ(suporte::contar("VENDA"), 1);
    EXPECT_EQ(suporte::contar("OSVDA"), 2);

    EXCLUIR_PEDIDO_VENDA(9, 5);
    EXPECT_EQ(suporte::contar("OSVDA"), 1);
    EXPECT_EQ(suporte::contar("OSVDA_ARQPEDIDO"), 1);
    EXPECT_EQ(suporte::contar("OSVDA_ARQPEDIDO_RELDADOS"), 0);
    EXCLUIR_PEDIDO_VENDA(10, 5);
    // Counts cannot be negative, so a sum of 0 proves that each table in it is empty.
    EXPECT_EQ(suporte::contar("OSVDA_STP") + suporte::contar("OSVDA_STP_ARQPEDIDO"), 0);
    EXCLUIR_PEDIDO_VENDA(99, 5);
    EXPECT_EQ(suporte::contar("ESTOQUE_OSPE") + suporte::contar("ESTOQUE_OSPE_PEDIDO") +
                  suporte::contar("ESTOQUE_OSPE_PEDIDO_RELDADOS"),
              0);
    EXPECT_EQ(suporte::contar("VENDA"), 1);
}

TEST_F(PedidosVenda, AFailureHalfwayThroughADeletionChangesNothing)
{
    venda(3, 3, true);
    suporte::executar("INSERT INTO VENDA_RSVDA_RELVENDA (nVDA, nRSVDA) VALUES (7, 20)");
    suporte::executar(
        "INSERT INTO VENDA_RSVDA_ARQPEDIDO (nRSVDA, CODPROD, QTDE, QTDE_ATDE, QTDE_PDTE, SPS, SIT_REG) VALUES "
        "(20, 10, 5, 5, 0, 196, 'E')");
    // the last table of the deletion refuses
    suporte::executar(
        "CREATE TRIGGER tst_recusa BEFORE DELETE ON VENDA_RSVDA_RELVENDA FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'recusado'");
    // The trigger's SIGNAL must reach the caller as an exception. By then the earlier steps have
    // already changed other tables, so the checks below pass only if all of that work is rolled
    // back.
    EXPECT_THROW(EXCLUIR_PEDIDO_VENDA(15, 7), plataforma::ErroExecucao);
    // EXPECT_THROW lets the test go on after a failure, so this drop is reached either way and the
    // trigger does not block the deletions of later tests.
    suporte::executar("DROP TRIGGER tst_recusa");
    EXPECT_EQ(suporte::contar("VENDA"), 1);
    EXPECT_EQ(suporte::contar("VENDA_ARQPEDIDO"), 1);
    EXPECT_EQ(suporte::contar("VENDA_RSVDA_ARQPEDIDO", "QTDE_ATDE = 5 AND SPS = 196"), 1);
    EXPECT_EQ(suporte::contar("FISCAL_LFRELESTQVDA", "nVDA = 7 AND SPS = 999"), 3);
    EXPECT_EQ(suporte::contar("venda_arqpedido_reldetalhe", "SPS = 116"), 1);
    EXPECT_EQ(suporte::contar("CHKLIST"), 1);
    EXPECT_EQ(status(), 150);
    // The unit of work must also be closed when the exception leaves the function, not only when
    // the deletion succeeds.
    EXPECT_FALSE(plataforma::db::UnidadeTrabalho::aberta());
}

TEST_F(PedidosVenda, RemovingAProductFromAnOrderBeingEdited)
{
    // Items 1 to 4 get the products 11, 12, 13 and 14. The insert below adds product 12 again as
    // item 9 of order 30, and once in order 31, which must not be touched.
    for (int i = 1; i <= 4; ++i)
        suporte::executar("INSERT INTO zxtemp_vda_pedido (idVDA, Item, CODPROD, SIT_REG) VALUES (30, ?, ?, 'E')",
                          {i, i == 2 ? 12 : 10 + i});
    suporte::executar(
        "INSERT INTO zxtemp_vda_pedido (idVDA, Item, CODPROD, SIT_REG) VALUES (30, 9, 12, 'E'), (31, 1, 12, 'E')");
    EXCLUIR_ITEM_PEDIDO_TEMP(1, 30, "12", 2);
    // Rows are read in key order, not by Item, so the list shows that the numbers were closed up
    // in the order of insertion: old items 3 and 4 become 2 and 3.
    const auto rs =
        suporte::consultar("SELECT CODPROD, Item FROM zxtemp_vda_pedido WHERE idVDA = 30 ORDER BY IDpZXVDA");
    QStringList itens;
    for (auto r = rs; !r.eof(); r.moveNext()) itens << r.campo(0).texto() + ":" + r.campo(1).texto();
    EXPECT_EQ(itens, QStringList({"11:1", "13:2", "14:3"})) << "both rows of the product go, the rest move up";
    EXPECT_EQ(suporte::contar("zxtemp_vda_pedido", "idVDA = 31"), 1);

    for (int i : {1, 2, 3, 4})
        suporte::executar("INSERT INTO OSVDA_ARQPEDIDO (OSVDA, ITEM, CODPROD, SIT_REG) VALUES (40, ?, ?, 'E')",
                          {i, i == 2 ? 12 : 20 + i});
    suporte::executar("INSERT INTO OSVDA_ARQPEDIDO_RELDADOS (OSVDA, ITEM, CODPROD) VALUES (40, 2, 12), (40, 3, 23)");
    // Kind 9 works on OSVDA_ARQPEDIDO and does not renumber: removing item 2 leaves 1, 3 and 4.
    // The RELDADOS row of item 2 goes with it, and the one of item 3 stays.
    EXCLUIR_ITEM_PEDIDO_TEMP(9, 40, "12", 2);
    QStringList parte;
    for (auto r = suporte::consultar("SELECT ITEM FROM OSVDA_ARQPEDIDO WHERE OSVDA = 40 ORDER BY ITEM"); !r.eof();
         r.moveNext())
        parte << r.campo(0).texto();
    EXPECT_EQ(parte, QStringList({"1", "3", "4"}));
    EXPECT_EQ(suporte::contar("OSVDA_ARQPEDIDO_RELDADOS"), 1);

    EXCLUIR_ITEM_PEDIDO_TEMP(9, 40, "abc", 1);
    EXPECT_EQ(suporte::contar("OSVDA_ARQPEDIDO", "OSVDA = 40"), 3) << "a code that is no number matches nothing";
}

TEST_F(PedidosVenda, RaisingAReservationItemCarriesIntoStockAndThePurchaseRequest)
{
    suporte::executar(
        "INSERT INTO VENDA_RSVDA (nRSVDA, NR_SCPRA, TIPO_PEDCLIENTE, PEDIDO_CLIENTE) VALUES (20, 60, 'PEDIDO', 'P-1')");
    suporte::executar(
        "INSERT INTO VENDA_RSVDA_PEDIDO (nRSVDA, ITEM, CODPROD, CODIGO, QTDE, QTDE_ATDE, QTDE_PDTE, QTDE_DISP) "
        "VALUES (20, 1, 10, '10', 5, 4, 1, 1)");
    suporte::executar(
        "INSERT INTO SIS_PRODUTO_ESTOQUE_QTDE (CODPROD, QTD_ATUAL, QTD_PEDIDO, SIT_REG) VALUES (10, 4, 0, 'E')");
    suporte::executar(
        "INSERT INTO COMPRA_SCPRA_PEDIDO (NR_SCPRA, QTD_CPRA, QTD_PDTE, QTD_CAT, QTD_DEV) VALUES (60, 10, 10, 10, 2)");
    // The arguments after the item number are the new quantity and then the old one, so this
    // raises the item from 5 to 10.
    ESTORNAR_ITEM_PEDIDO(2, 20, 1, 10, 5, "10");
    const auto item = suporte::consultar("SELECT QTDE, QTDE_PDTE, QTDE_DISP FROM VENDA_RSVDA_PEDIDO");
    EXPECT_EQ(item.campo("QTDE").texto(), "10");
    // Pending is the new quantity less what was served, 10 - 4 = 6. Available is replaced by the
    // stock counters' figure, 4 on hand less 0 ordered, instead of the seeded 1.
    EXPECT_EQ(item.campo("QTDE_PDTE").texto(), "6");
    EXPECT_EQ(item.campo("QTDE_DISP").texto(), "4");
    const auto pedido = suporte::consultar("SELECT QTD_CPRA, QTD_PDTE, QTD_CAT FROM COMPRA_SCPRA_PEDIDO");
    // The extra need not covered by stock is 1, so the request goes from 10 to 11 both bought and
    // pending. QTD_CAT follows as 11 less the 2 in QTD_DEV, which is 9.
    EXPECT_EQ(pedido.campo("QTD_CPRA").texto(), "11") << "(10 - 5) - 4";
    EXPECT_EQ(pedido.campo("QTD_PDTE").texto(), "11");
    EXPECT_EQ(pedido.campo("QTD_CAT").texto(), "9");
    // The reservation's TIPO_PEDCLIENTE is 'PEDIDO', so no customer order rows are written. The
    // next test uses 'ORDEM DE COMPRA' and gets them.
    EXPECT_EQ(suporte::contar("fin_occ_arqpedido_detalhe"), 0);
    EXPECT_TRUE(G_CONEXAO.nada());
}

TEST_F(PedidosVenda, AReservationOrderedByPurchaseOrderGetsOneCustomerOrderRowPerUnit)
{
    suporte::executar(
        "INSERT INTO VENDA_RSVDA (nRSVDA, NR_SCPRA, TIPO_PEDCLIENTE, PEDIDO_CLIENTE) VALUES "
        "(20, NULL, 'ORDEM DE COMPRA', 'OC-77')");
    suporte::executar(
        "INSERT INTO VENDA_RSVDA_PEDIDO (nRSVDA, ITEM, CODPROD, CODIGO, QTDE, QTDE_ATDE, vVDA, PARTNUMBER) "
        "VALUES (20, 2, 10, '10', 5, 0, 12.3456, 'PN-10')");
    ESTORNAR_ITEM_PEDIDO(2, 20, 2, 2, 5, "10");
    // No stock row was seeded for product 10, and the available quantity comes out as 0 rather
    // than null.
    EXPECT_EQ(suporte::contar("VENDA_RSVDA_PEDIDO", "QTDE = 2 AND QTDE_PDTE = 2 AND QTDE_DISP = 0"), 1);
    const auto rs = suporte::consultar("SELECT * FROM fin_occ_arqpedido_detalhe ORDER BY SUBITEM");
    // An ASSERT is needed because the loop below reads exactly three rows and must not start with
    // fewer.
    ASSERT_EQ(rs.recordCount(), 3);
    auto r = rs;
    for (int subitem = 1; subitem <= 3; ++subitem, r.moveNext()) {
        SCOPED_TRACE(subitem);
        EXPECT_EQ(r.campo("SUBITEM").texto(), QString::number(subitem));
        EXPECT_EQ(r.campo("OC").texto(), "OC-77");
        EXPECT_EQ(r.campo("NR_OCN").texto(), "OC-77");
        EXPECT_TRUE(r.campo("NR_OCC").ehNulo());
        // ITEM is 1 in each row, while the reservation's own item number 2 is carried in IT_OC.
        // SUBITEM is what tells the rows apart.
        EXPECT_EQ(r.campo("ITEM").inteiro(), 1);
        EXPECT_EQ(r.campo("IT_OC").texto(), "2");
        // Comparing as Decimal with all four places would expose a price rounded to cents on its
        // way from the reservation.
        EXPECT_EQ(r.campo("vOC").decimal(), Decimal::dePonto("12.3456"));
        EXPECT_EQ(r.campo("vSERV").decimal(), Decimal());
        EXPECT_EQ(r.campo("CODIGO").texto(), "10");
        EXPECT_EQ(r.campo("PARTNUMBER").texto(), "PN-10");
        EXPECT_EQ(r.campo("QTDE").inteiro(), 1);
        EXPECT_EQ(r.campo("SPS").inteiro(), 730);
        EXPECT_EQ(r.campo("REGISTRO").texto(), "CMER CENTRAL VENDA");
        // An exact time can be expected only because the tests run against a fixed clock.
        EXPECT_EQ(r.campo("DIR").texto(), "17/12/2026/10:00:00");
    }
}

TEST_F(PedidosVenda, ChangingASaleDrawnFromAReservationMovesServedAndPending)
{
    suporte::executar("INSERT INTO VENDA_PEDIDO (nVDA, ITEM, CODPROD, QTDE) VALUES (7, 1, 10, 5)");
    suporte::executar("INSERT INTO VENDA_RSVDA_PEDIDO_DETALHE (nVDA, nRSVDA) VALUES (7, 20)");
    suporte::executar(
        "INSERT INTO VENDA_RSVDA_PEDIDO (nRSVDA, ITEM, CODPROD, CODIGO, QTDE, QTDE_ATDE, QTDE_PDTE) VALUES "
        "(20, 1, 10, '10', 10, 5, 5)");
    // Lowering the sale from 5 to 3 gives 2 units back: served 5 - 2 = 3, pending 5 + 2 = 7. The
    // two still add up to the 10 reserved.
    ESTORNAR_ITEM_PEDIDO(15, 7, 1, 3, 5, "10");
    EXPECT_EQ(suporte::contar("VENDA_PEDIDO", "QTDE = 3"), 1);
    EXPECT_EQ(suporte::contar("VENDA_RSVDA_PEDIDO", "QTDE_ATDE = 3 AND QTDE_PDTE = 7"), 1);
    // The opposite change must restore 5 and 5 exactly, so the adjustment follows the difference
    // between the two quantities in both directions.
    ESTORNAR_ITEM_PEDIDO(15, 7, 1, 5, 3, "10");
    EXPECT_EQ(suporte::contar("VENDA_RSVDA_PEDIDO", "QTDE_ATDE = 5 AND QTDE_PDTE = 5"), 1);

    // a parts kind matches product and item number
    suporte::executar("INSERT INTO OSVDA_STP_PEDIDO (NR_STP, ITEM, CODPROD, QTDE) VALUES (8, 1, 10, 1), (8, 2, 10, 1)");
    // Both rows of number 8 hold product 10, so the item number alone picks the row to change.
    ESTORNAR_ITEM_PEDIDO(10, 8, 2, 4, 1, "10");
    EXPECT_EQ(suporte::contar("OSVDA_STP_PEDIDO", "ITEM = 2 AND QTDE = 4"), 1);
    EXPECT_EQ(suporte::contar("OSVDA_STP_PEDIDO", "ITEM = 1 AND QTDE = 1"), 1);
}

TEST_F(PedidosVenda, SaleStatusOfTheLiveSale)
{
    // Two rows share sale number 7 and status 150 and differ only in SIT_REG. The update must
    // reach the 'E' row and leave the 'X' row at 150.
    suporte::executar("INSERT INTO VENDA (nVDA, SPS, SIT_REG) VALUES (7, 150, 'E'), (7, 150, 'X')");
    ATUALIZAR_STATUS_VENDA(7, 115);
    EXPECT_EQ(suporte::contar("VENDA", "SPS = 115 AND SIT_REG = 'E'"), 1);
    EXPECT_EQ(suporte::contar("VENDA", "SPS = 150 AND SIT_REG = 'X'"), 1);
}

}  // namespace
