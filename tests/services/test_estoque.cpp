// Stock counters of a product: the rebuild from the books and the open items, the covered
// quantity, the sufficiency check, and the stock movement by operation.

#include "support/suporte.h"

#include "core/conexao.h"
#include "services/estoque.h"

#include "support/outra_estacao.h"

using namespace services;
using plataforma::Decimal;
namespace db = plataforma::db;

namespace {

// Reads a quantity written with a decimal point. The counters are compared as text with a decimal
// comma, so the same amount appears as "2.5" going in and "2,5" coming out.
Decimal d(const char* ponto)
{
    return Decimal::dePonto(QString::fromLatin1(ponto));
}

// Gives the tests short ways to create units and counter rows, run a movement and read the result
// back. Product 10 is the default throughout.
class Estoque : public suporte::Teste {
protected:
    // The product's counter row, column by column ("" for an empty column).
    QString contador(const char* coluna, long long codprod = 10)
    {
        // The column name is put into the statement text because an identifier cannot be a bound
        // parameter; the product code is bound.
        const auto rs = suporte::consultar(
            QStringLiteral("SELECT %1 FROM SIS_PRODUTO_ESTOQUE_QTDE WHERE CODPROD = ?").arg(coluna), {codprod});
        // A missing row gives a marker text, so it cannot be mistaken for a row whose column is
        // empty.
        return rs.eof() ? QStringLiteral("<sem linha>") : rs.campo(0).texto();
    }
    // Inserts one book row per unit, since this book holds units and not quantities. SPS is the
    // unit's status and nrStp the parts request that holds it, with 0 for none.
    void unidadesServico(int quantas, int sps, long long nrStp = 0, long long codprod = 10)
    {
        for (int i = 0; i < quantas; ++i)
            suporte::executar(
                "INSERT INTO FISCAL_LFRELESTQSERV (CODPROD, SPS, SIT_REG, NR_STP, CTRLS, NR_CTRLS) "
                "VALUES (?, ?, 'E', ?, '', 0)",
                {codprod, sps, nrStp});
    }
    // Counts over all products, so a test that puts units of several products in this book must
    // name CODPROD in its condition.
    long long unidades(const QString& condicao) { return suporte::contar("FISCAL_LFRELESTQSERV", condicao); }
    // Fixes the arguments most tests do not vary: unit id 99, "S/N" for both identifications and
    // "CTRL" as document type. The last parameter, which names one withdrawal, is left to its
    // default; tests that need it or another document type call the service directly.
    bool mover(const char* operacao, const char* tipo, const Decimal& q, long long codigo, long long documento = 0,
               long long origem = 0, long long codprod = 10)
    {
        return MOVIMENTAR_ESTOQUE_PRODUTO(QString::fromLatin1(operacao), tipo, codprod, q, codigo, 99, "S/N", "S/N",
                                          documento, "CTRL", origem);
    }
    // A counter row with every counter set (the rebuild's form), then some columns changed.
    void contadorCom(const QString& ajuste = {}, long long codprod = 10)
    {
        // The starting row is consistent: balance 10 = on hand 10 - ordered 0 - reserved 0.
        suporte::executar(
            "INSERT INTO SIS_PRODUTO_ESTOQUE_QTDE (CODPROD, QTD_EV, QTD_EC, QTD_ER, QTD_EA, QTD_EP, QTD_ATUAL, QPEV, "
            "QPEC, QPER, QPEA, QPEP, QTD_PEDIDO, QTD_PEDIDO_ER, QTD_RSVA, QTD_STP, QTD_SALDO, SIT_REG) VALUES "
            "(?, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 'E')",
            {codprod});
        // ajuste is the SET part of an UPDATE. Changing a counter this way does not recompute
        // QTD_SALDO, so the stored balance may be out of step until the code under test rewrites
        // it.
        if (!ajuste.isEmpty())
            suporte::executar("UPDATE SIS_PRODUTO_ESTOQUE_QTDE SET " + ajuste + " WHERE CODPROD = ?", {codprod});
    }
};

TEST_F(Estoque, ServiceProductIsRebuiltFromItsBookAndOpenItems)
{
    // Only the ER flag is 'S', so the repair stock is the one kind this product is counted in.
    suporte::executar(
        "INSERT INTO SIS_PRODUTO_ESTOQUE (CODPROD, EV, EC, ER, EA, EP, SIT_REG) VALUES "
        "(10, 'N', 'N', 'S', 'N', 'N', 'E')");
    unidadesServico(3, 105);
    unidadesServico(2, 112, 7);
    // Two units that must not count: one no longer active ('F') and one with no status.
    suporte::executar(
        "INSERT INTO FISCAL_LFRELESTQSERV (CODPROD, SPS, SIT_REG) VALUES (10, 105, 'F'), (10, NULL, 'E')");
    // Only the first item counts: the second is at another status and the third is inactive. Its 4
    // and the 1 from the next insert make the 5 expected in QPER and QTD_PEDIDO.
    suporte::executar(
        "INSERT INTO OSVDA_ARQPEDIDO (OSVDA, CODPROD, QTDE, SPS, SIT_REG) VALUES "
        "(1, 10, 4, 120, 'E'), (1, 10, 9, 131, 'E'), (2, 10, 9, 120, 'X')");
    suporte::executar("INSERT INTO ESTOQUE_OSPE_ARQPEDIDO (CODPROD, QTDE, SPS, SIT_REG) VALUES (10, 1, 120, 'E')");
    // units of a kind the product is not stocked in do not count
    suporte::executar("INSERT INTO FISCAL_LFRELESTQVDA (CODPROD, SPS, SIT_REG) VALUES (10, 105, 'E')");
    // counted again from the units reserved to requests (QTD_STP), or kept as the movements wrote
    // it (QTD_PEDIDO_ER)
    contadorCom("QTD_STP = 4, QTD_PEDIDO_ER = 6");

    // The rebuild works on the connection its caller has opened, and must leave it open for the
    // caller's next step.
    core::ConexaoDoEscopo conexao("MERIDANO");
    RECALCULAR_SALDO_ESTOQUE("10");
    EXPECT_TRUE(G_CONEXAO.aberta());
    // The balance follows from the other figures: on hand 3 - ordered 5 - reserved 0 = -2. It may
    // go below zero. QTD_STP changes from the stored 4 to the 2 units at 112, while QTD_PEDIDO_ER
    // keeps its 6.
    const struct {
        const char* coluna;
        const char* valor;
    } esperados[] = {{"QTD_ER", "3"}, {"QTD_EV", "0"},     {"QTD_ATUAL", "3"},     {"QPER", "5"},
                     {"QPEV", "0"},   {"QTD_PEDIDO", "5"}, {"QTD_SALDO", "-2"},    {"QTD_STP", "2"},
                     {"QPEC", "0"},   {"QTD_RSVA", "0"},   {"QTD_PEDIDO_ER", "6"}, {"SIT_REG", "E"}};
    for (const auto& e : esperados) {
        SCOPED_TRACE(e.coluna);
        EXPECT_EQ(contador(e.coluna), e.valor);
    }
    // The existing row was rewritten and no second one added.
    EXPECT_EQ(suporte::contar("SIS_PRODUTO_ESTOQUE_QTDE"), 1);
}

// What technicians' parts requests hold is counted as the pick, the central stock's delivery, the
// withdrawal and the return move it: a concluded request waiting for the central stock (items at
// 120) is on order and with the technician; once delivered, the units reserved to it (112) are.
TEST_F(Estoque, TechniciansRequestsCountWhatTheyWaitForAndTheUnitsReservedToThem)
{
    // Product 11 has units and a request item below, but its ER flag is 'N', so its counters must
    // stay at 0.
    suporte::executar(
        "INSERT INTO SIS_PRODUTO_ESTOQUE (CODPROD, EV, ER, SIT_REG) VALUES (10, 'N', 'S', 'E'), (11, 'N', 'N', 'E')");
    unidadesServico(2, 105);
    unidadesServico(2, 112, 7);  // request 7 delivered
    // A unit already withdrawn (639) has left the request's reservation and is not counted in
    // QTD_STP.
    unidadesServico(1, 639, 7);  // withdrawn from it for a unit
    unidadesServico(1, 112, 0);  // held by no request
    suporte::executar("INSERT INTO FISCAL_LFRELESTQSERV (CODPROD, SPS, SIT_REG, NR_STP) VALUES (10, 112, 'F', 7)");
    unidadesServico(3, 112, 7, 11);  // a part not in the repair stock
    // Request 8 waits for 3 + 0.5 = 3.5 of product 10. The inactive item of request 9 and the item
    // at 121 of request 10 add nothing, and the item of request 7 is already delivered, so its
    // units count instead.
    suporte::executar(
        "INSERT INTO OSVDA_STP_ARQPEDIDO (NR_STP, ITEM, CODPROD, QTDE, SPS, SIT_REG) VALUES "
        "(7, 1, 10, 3, 112, 'E'), (8, 1, 10, 3, 120, 'E'), (8, 2, 10, 0.5, 120, 'E'), (9, 1, 10, 5, 120, 'X'), "
        "(10, 1, 10, 4, 121, 'E'), (8, 3, 11, 4, 120, 'E')");
    suporte::executar("INSERT INTO OSVDA_ARQPEDIDO (OSVDA, CODPROD, QTDE, SPS, SIT_REG) VALUES (1, 10, 1, 120, 'E')");

    core::ConexaoDoEscopo conexao("MERIDANO");
    RECALCULAR_SALDO_ESTOQUE("10");
    RECALCULAR_SALDO_ESTOQUE("11");
    // Request 8's 3.5 appears in both QTD_STP and QPER, but QTD_STP is not taken off the balance
    // again: 2 on hand - 4.5 ordered = -2.5.
    const struct {
        const char* coluna;
        const char* valor;
        long long codprod;
    } esperados[] = {
        {"QTD_STP", "5,5", 10},  // the 2 units of request 7 and the 3,5 request 8 waits for
        {"QPER", "4,5", 10},     // the parts sale's 1 and request 8's 3,5
        {"QTD_PEDIDO", "4,5", 10}, {"QTD_ER", "2", 10},  {"QTD_ATUAL", "2", 10},
        {"QTD_SALDO", "-2,5", 10}, {"QTD_STP", "0", 11}, {"QPER", "0", 11},
    };
    for (const auto& e : esperados) {
        SCOPED_TRACE(std::string(e.coluna) + " of " + std::to_string(e.codprod));
        EXPECT_EQ(contador(e.coluna, e.codprod), QString::fromLatin1(e.valor));
    }
}

TEST_F(Estoque, ReservationItemsEachGetWhatTheWholeFreeStockCovers)
{
    suporte::executar("INSERT INTO SIS_PRODUTO_ESTOQUE (CODPROD, EV, SIT_REG) VALUES (10, 'S', 'E')");
    // Three free units; the fourth has left the stock and must not raise the count.
    suporte::executar(
        "INSERT INTO FISCAL_LFRELESTQVDA (CODPROD, SPS, SIT_REG) VALUES "
        "(10, 105, 'E'), (10, 105, 'E'), (10, 105, 'E'), (10, 999, 'F')");
    // Items 1 and 2 are pending at 195 and reserve 5 + 2 = 7. Item 3 is at 196, so it adds nothing
    // and its coverage stays NULL.
    suporte::executar(
        "INSERT INTO VENDA_RSVDA_ARQPEDIDO (nRSVDA, CODPROD, QTDE, QTDE_PDTE, SPS, SIT_REG) VALUES "
        "(1, 10, 5, 5, 195, 'E'), (2, 10, 2, 2, 195, 'E'), (3, 10, 4, 4, 196, 'E')");
    core::ConexaoDoEscopo conexao("MERIDANO");
    RECALCULAR_SALDO_ESTOQUE("10");
    EXPECT_EQ(contador("QTD_EV"), "3");
    EXPECT_EQ(contador("QTD_RSVA"), "7");
    EXPECT_EQ(contador("QTD_SALDO"), "-4");
    const auto rs = suporte::consultar("SELECT QTDE_DISP, QTDE_FAT FROM VENDA_RSVDA_ARQPEDIDO ORDER BY nRSVDA");
    // The query result is const and moving to the next row changes it, so the rows are walked on a
    // copy. Each item is measured against all 3 free units: item 1 gets 3 of its 5 and item 2 gets
    // its full 2. Together they show 5, because the stock is not shared out between them.
    auto linha = rs;
    EXPECT_EQ(linha.campo("QTDE_DISP").texto(), "3");
    EXPECT_EQ(linha.campo("QTDE_FAT").texto(), "3");
    linha.moveNext();
    EXPECT_EQ(linha.campo("QTDE_DISP").texto(), "2");
    EXPECT_EQ(linha.campo("QTDE_FAT").texto(), "2");
    linha.moveNext();
    EXPECT_TRUE(linha.campo("QTDE_DISP").ehNulo()) << "an item not pending is not judged";
}

TEST_F(Estoque, OtherKindsCountEveryActiveUnitWithAStatus)
{
    // Product 11 carries a lower-case 's', a NULL, an 'X' and an empty flag, none of which may
    // switch a kind on.
    suporte::executar(
        "INSERT INTO SIS_PRODUTO_ESTOQUE (CODPROD, EV, EC, ER, EA, EP, SIT_REG) VALUES "
        "(10, 'N', 'S', 'N', 'S', 'S', 'E'), (11, 'N', 's', NULL, 'X', '', 'E')");
    // For these kinds the status value does not matter: the active unit at 999 counts, and only
    // the 'F' one drops out.
    suporte::executar(
        "INSERT INTO FISCAL_LFRELESTQCONSUMO (CODPROD, SPS, SIT_REG) VALUES (10, 999, 'E'), (10, 1, 'F'), (11, 105, "
        "'E')");
    suporte::executar(
        "INSERT INTO FISCAL_LFRELESTQATIVO (CODPROD, SPS, SIT_REG) VALUES (10, 105, 'E'), (10, 640, 'E')");
    // A unit with status 7 counts, but one with a NULL status does not, so QTD_EP is 1. The total
    // on hand is then 1 + 2 + 1 = 4.
    suporte::executar(
        "INSERT INTO FISCAL_LFRELESTQMPRIMA (CODPROD, SPS, SIT_REG) VALUES (10, 7, 'E'), (10, NULL, 'E')");
    // This one order line shows up in both QPEP and QPEA, yet leaves QTD_PEDIDO at 0.
    suporte::executar("INSERT INTO ESTOQUE_VDA_ATIVO_PEDIDO (CODPROD, QTDE, SPS, SIT_REG) VALUES (10, 1, 118, 'E')");
    core::ConexaoDoEscopo conexao("MERIDANO");
    RECALCULAR_SALDO_ESTOQUE("10");
    RECALCULAR_SALDO_ESTOQUE("11");
    EXPECT_EQ(contador("QTD_EC"), "1");
    EXPECT_EQ(contador("QTD_EA"), "2");
    EXPECT_EQ(contador("QTD_EP"), "1");
    EXPECT_EQ(contador("QPEP"), "1");
    EXPECT_EQ(contador("QPEA"), "1");
    EXPECT_EQ(contador("QTD_ATUAL"), "4");
    EXPECT_EQ(contador("QTD_PEDIDO"), "0") << "asset orders are not part of the ordered total";
    // flags other than exactly "S": a row of zeros
    EXPECT_EQ(contador("QTD_EC", 11), "0");
    EXPECT_EQ(contador("QTD_ATUAL", 11), "0");
}

TEST_F(Estoque, ACodeThatIsNoNumberMatchesNothing)
{
    // Product 0 exists on purpose: a text code that fell back to 0 on conversion would find this
    // row and change or report it.
    suporte::executar("INSERT INTO SIS_PRODUTO_ESTOQUE (CODPROD, ER, SIT_REG) VALUES (0, 'S', 'E')");
    contadorCom({}, 0);
    core::ConexaoDoEscopo conexao("MERIDANO");
    for (const char* codigo : {"", "abc", "10 OR 1=1", "1,5"}) {
        SCOPED_TRACE(codigo);
        RECALCULAR_SALDO_ESTOQUE(codigo);
        EXPECT_EQ(BUSCAR_QTDE_ESTOQUE(codigo, 3), Decimal());
    }
    EXPECT_EQ(contador("QTD_ATUAL", 0), "10") << "nothing was written";
    // Refused even though nothing is asked for, because a code that is no number matches no
    // counter row.
    EXPECT_FALSE(VERIFICAR_SALDO_ESTOQUE_SUFICIENTE(3, "abc", 0));
}

TEST_F(Estoque, CoveredQuantityIsWhatTheFreeStockServes)
{
    core::ConexaoDoEscopo conexao("MERIDANO");
    EXPECT_EQ(BUSCAR_QTDE_ESTOQUE("10", 4), Decimal()) << "no counter row";
    // The 9 reserved units do not reduce the covered quantity: with 10 on hand and none ordered, a
    // request for 4 is covered in full.
    contadorCom("QTD_ATUAL = 10, QTD_PEDIDO = 0, QTD_RSVA = 9");
    // The covered quantity is the smaller of the amount asked for and on hand - ordered, never
    // below 0. With 10 on hand and 7 ordered, 3 of 4 are covered; with 12 ordered the difference
    // is -2 and the answer is 0.
    const struct {
        const char *atual, *pedido;
        int pedida;
        const char* coberta;
    } casos[] = {
        {"10", "0", 4, "4"}, {"10", "7", 4, "3"}, {"10", "10", 4, "0"}, {"10", "12", 4, "0"}, {"2.5", "0", 4, "2.5"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        // No WHERE is needed, as the test has a single counter row.
        suporte::executar("UPDATE SIS_PRODUTO_ESTOQUE_QTDE SET QTD_ATUAL = ?, QTD_PEDIDO = ?",
                          {d(c.atual), d(c.pedido)});
        EXPECT_EQ(BUSCAR_QTDE_ESTOQUE("10", c.pedida), d(c.coberta));
    }
    suporte::executar("UPDATE SIS_PRODUTO_ESTOQUE_QTDE SET QTD_ATUAL = 5, QTD_PEDIDO = NULL");
    EXPECT_EQ(BUSCAR_QTDE_ESTOQUE("10", 4), Decimal(4)) << "an empty column counts as 0";
}

TEST_F(Estoque, SufficiencyComparesWithTheFreshRebuild)
{
    suporte::executar("INSERT INTO SIS_PRODUTO_ESTOQUE (CODPROD, EV, ER, SIT_REG) VALUES (10, 'S', 'S', 'E')");
    unidadesServico(2, 105);
    // The stored 50 would satisfy every request below. The answers for 2 and 3 come out right only
    // if the counters are rebuilt from the two units before comparing.
    contadorCom("QTD_ER = 50, QTD_EV = 50");  // stale figures
    // The first argument selects the kind of stock: 3 looks at the two repair units, 1 at the
    // sales stock, which is empty after the rebuild.
    EXPECT_TRUE(VERIFICAR_SALDO_ESTOQUE_SUFICIENTE(3, "10", 2));
    EXPECT_FALSE(VERIFICAR_SALDO_ESTOQUE_SUFICIENTE(3, "10", 3));
    EXPECT_FALSE(VERIFICAR_SALDO_ESTOQUE_SUFICIENTE(1, "10", 1));
    // Asking for nothing succeeds on an empty stock as long as the counter row exists; product 11
    // below, without a row, is refused for the same quantity.
    EXPECT_TRUE(VERIFICAR_SALDO_ESTOQUE_SUFICIENTE(2, "10", 0));
    EXPECT_FALSE(VERIFICAR_SALDO_ESTOQUE_SUFICIENTE(4, "10", 1));
    EXPECT_FALSE(VERIFICAR_SALDO_ESTOQUE_SUFICIENTE(3, "11", 0)) << "no counter row";
    EXPECT_TRUE(G_CONEXAO.nada());
}

// ---------------------------------------------------------------------------------------------
// Movements

TEST_F(Estoque, OrderOperationsChangeTheirCountersFromTheStoredValues)
{
    // The adjusted row still stores a balance of 10. The movement raises the ordered total to 8
    // and recomputes the balance as 10 - 8 - 1 = 1.
    contadorCom("QPEV = 2, QTD_PEDIDO = 5, QTD_ATUAL = 10, QTD_RSVA = 1");
    EXPECT_TRUE(mover("INCLUIR", "1", 3, 1, 999999, 1));
    EXPECT_EQ(contador("QPEV"), "5");
    EXPECT_EQ(contador("QTD_PEDIDO"), "8");
    EXPECT_EQ(contador("QTD_SALDO"), "1");
    EXPECT_TRUE(G_CONEXAO.nada());

    // Each case lists only the counters of interest. The code matters as well as the type: INCLUIR
    // of type 3 raises QTD_STP with code 10 but not with 50, and RSVDA reserves with code 2 but
    // not with 5. A NULL counter is read as 0, and taking 2 from it gives 0, not -2. An operation
    // the service does not know moves no counter, yet sets SIT_REG back to 'E' and recomputes the
    // balance as 10 - 1 = 9.
    const struct {
        const char* ajuste;
        const char* operacao;
        const char* tipo;
        long long codigo;
        const char* quantidade;
        std::vector<std::pair<const char*, const char*>> depois;
    } casos[] = {
        {"QPER = 1, QTD_STP = 1, QTD_PEDIDO = 1",
         "INCLUIR",
         "3",
         10,
         "2",
         {{"QPER", "3"}, {"QTD_STP", "3"}, {"QTD_PEDIDO", "3"}}},
        {"QPER = 1, QTD_STP = 1, QTD_PEDIDO = 1", "INCLUIR", "3", 50, "2", {{"QPER", "3"}, {"QTD_STP", "1"}}},
        {"QPEV = NULL, QTD_PEDIDO = NULL", "PEDIDO", "1", 1, "2", {{"QPEV", "2"}, {"QTD_PEDIDO", "2"}}},
        {"QTD_RSVA = 4", "RSVDA", "1", 5, "2", {{"QTD_RSVA", "4"}, {"QTD_SALDO", "6"}}},
        {"QTD_RSVA = 4", "RSVDA", "1", 2, "2", {{"QTD_RSVA", "6"}, {"QTD_SALDO", "4"}}},
        {"QTD_RSVA = NULL", "ESTORNAR_RSVDA", "1", 2, "2", {{"QTD_RSVA", "0"}}},
        {"QTD_RSVA = 4", "ESTORNAR_PEDRSVDA", "1", 2, "1", {{"QTD_RSVA", "3"}}},
        {"QPER = 5, QTD_PEDIDO_ER = 4, QTD_PEDIDO = 5",
         "ESTORNAR_PEDIDO",
         "3",
         50,
         "2",
         {{"QPER", "3"}, {"QTD_PEDIDO_ER", "2"}, {"QTD_PEDIDO", "3"}}},
        {"QPER = 5, QTD_STP = NULL, QTD_PEDIDO = NULL",
         "RETIRAR",
         "3",
         51,
         "2",
         {{"QPER", "3"}, {"QTD_STP", "0"}, {"QTD_PEDIDO", "0"}}},
        {"QPEC = 2, QTD_PEDIDO = 2", "EXCLUIR_ITEM_PEDIDOVDA", "7", 1, "2", {{"QPEC", "2"}, {"QTD_PEDIDO", "0"}}},
        {"QTD_PEDIDO = 1", "DEMO", "1", 1, "2", {{"QTD_PEDIDO", "3"}, {"QTD_SALDO", "7"}}},
        {"QTD_PEDIDO = 1", "VDA", "1", 1, "2", {{"QTD_PEDIDO", "3"}}},
        {"QTD_PEDIDO = NULL", "ESTORNAR_VDA", "1", 1, "2", {{"QTD_PEDIDO", "0"}}},
        {"QTD_PEDIDO = 1, QTD_RSVA = 5", "FATRSVDA", "1", 2, "2", {{"QTD_PEDIDO", "3"}, {"QTD_RSVA", "3"}}},
        {"QTD_PEDIDO = 1, SIT_REG = 'X', QTD_SALDO = 0",
         "OUTRA COISA",
         "1",
         1,
         "2",
         {{"QTD_PEDIDO", "1"}, {"SIT_REG", "E"}, {"QTD_SALDO", "9"}}},
        {"QPEV = 1, QTD_PEDIDO = 1", "INCLUIR", "1", 1, "2.5", {{"QPEV", "3,5"}, {"QTD_PEDIDO", "3,5"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.operacao) + " " + c.tipo + " " + std::to_string(c.codigo));
        // The row is made anew for each case, so no figure carries over. The delete must come
        // first because the table refuses a second row for one product.
        suporte::executar("DELETE FROM SIS_PRODUTO_ESTOQUE_QTDE");
        contadorCom(QString::fromLatin1(c.ajuste));
        EXPECT_TRUE(mover(c.operacao, c.tipo, d(c.quantidade), c.codigo));
        for (const auto& [coluna, valor] : c.depois) {
            SCOPED_TRACE(coluna);
            EXPECT_EQ(contador(coluna), valor);
        }
    }
}

TEST_F(Estoque, PartsRequestUnitsGoToTheOrderAndComeBack)
{
    contadorCom("QTD_STP = 5");
    unidadesServico(2, 112, 7);
    // A unit of another request, there to show that a movement for request 7 leaves it alone.
    unidadesServico(1, 112, 8);
    // The withdrawal turns two units from 112 to 639, marks them with document 900 and keeps their
    // link to request 7. QTD_STP falls from 5 to 3.
    EXPECT_TRUE(mover("BAIXAR_STP", "3", 2, 10, 900, 7));
    EXPECT_EQ(contador("QTD_STP"), "3");
    EXPECT_EQ(unidades("SPS = 639 AND NR_CTRLS = 900 AND NR_STP = 7"), 2);
    EXPECT_EQ(unidades("SPS = 112 AND NR_STP = 8"), 1);

    // The reversal returns the units to 112, still held by request 7, clears their document and
    // brings QTD_STP back to 5.
    EXPECT_TRUE(mover("ESTORNAR_BXSTP", "3", 2, 9, 7, 7));
    EXPECT_EQ(contador("QTD_STP"), "5");
    EXPECT_EQ(unidades("SPS = 112 AND NR_STP = 7 AND NR_CTRLS = 0 AND CTRLS = ''"), 2);

    // Withdrawn once more, because the next operation hands on units at 639 and the reversal has
    // just emptied that status.
    EXPECT_TRUE(mover("BAIXAR_STP", "3", 2, 10, 900, 7));
    EXPECT_TRUE(mover("BAIXAR_OSVDASTP", "3", 2, 10, 900, 7));
    EXPECT_EQ(unidades("SPS = 640 AND CTRLS = 'OSVDA' AND NR_CTRLS = 900 AND SIT_REG = 'E'"), 2);
}

// Two benches withdrew units of request 7 into their temporary orders 901 (first in the book) and
// 900: the abort and the close of 900 take its own units, whatever order the book keeps them in.
TEST_F(Estoque, AWithdrawalsUnitsAreGivenBackOrHandedOnByThatWithdrawalAlone)
{
    // feito is the expected answer. On a refusal the three counts must be those from before the
    // call: 2, 1 and 0.
    struct Caso {
        const char* operacao;
        int quantidade;
        bool feito;
        long long de900, de901, outros;  // units of 900 and 901 left at 639; units given back or handed on
        const char* outrosOnde;
    } const casos[] = {
        {"ESTORNAR_BXSTP", 1, true, 1, 1, 1, "SPS = 112 AND NR_CTRLS = 0"},
        {"ESTORNAR_BXSTP", 2, true, 0, 1, 2, "SPS = 112 AND NR_CTRLS = 0"},
        {"ESTORNAR_BXSTP", 3, false, 2, 1, 0, "SPS = 112"},
        {"BAIXAR_OSVDASTP", 2, true, 0, 1, 2, "SPS = 640 AND CTRLS = 'OSVDA' AND NR_CTRLS = 555"},
        {"BAIXAR_OSVDASTP", 3, false, 2, 1, 0, "SPS = 640"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.operacao) + " " + std::to_string(c.quantidade));
        // Units and counter row are both rebuilt, since an earlier case has moved some of them.
        suporte::executar("DELETE FROM FISCAL_LFRELESTQSERV");
        suporte::executar("DELETE FROM SIS_PRODUTO_ESTOQUE_QTDE");
        contadorCom("QTD_STP = 5");
        // The unit of 901 goes in first, so code that simply took the first units of request 7
        // would pick the wrong one.
        for (long long retirada : {901, 900, 900})
            suporte::executar(
                "INSERT INTO FISCAL_LFRELESTQSERV (CODPROD, SPS, SIT_REG, NR_STP, CTRLS, NR_CTRLS) "
                "VALUES (10, 639, 'E', 7, '', ?)",
                {retirada});
        // The last argument, 900, limits the movement to that withdrawal. Request 7 has three
        // units at 639, but only two belong to 900, so a quantity of 3 is refused as a whole and
        // nothing moves.
        EXPECT_EQ(MOVIMENTAR_ESTOQUE_PRODUTO(QString::fromLatin1(c.operacao), "3", 10, Decimal(c.quantidade), 10, 1,
                                             "S/N", "S/N", 555, "STP", 7, 900),
                  c.feito);
        EXPECT_EQ(unidades("SPS = 639 AND NR_CTRLS = 900"), c.de900);
        EXPECT_EQ(unidades("SPS = 639 AND NR_CTRLS = 901"), c.de901) << "the other withdrawal keeps its unit";
        EXPECT_EQ(unidades(QString::fromLatin1(c.outrosOnde)), c.outros);
    }
}

TEST_F(Estoque, TooFewUnitsLeaveEveryCounterAndUnitAsTheyWere)
{
    // The stored balance of 3 is deliberately out of step with the other counters, which would
    // give 10. Even a harmless-looking recalculation on a refusal would therefore show up in the
    // comparison.
    contadorCom("QTD_STP = 5, QTD_SALDO = 3");
    unidadesServico(1, 112, 7);
    const auto antes = suporte::consultar("SELECT * FROM SIS_PRODUTO_ESTOQUE_QTDE");
    // All or nothing: the one unit that does exist must not be taken when two are asked for.
    EXPECT_FALSE(mover("BAIXAR_STP", "3", 2, 10, 900, 7)) << "one unit for two";
    EXPECT_FALSE(mover("BAIXAR_STP", "3", 1, 10, 900, 8)) << "no unit";
    EXPECT_FALSE(mover("ESTORNAR_BXSTP", "3", 1, 9, 7, 7));
    EXPECT_FALSE(mover("DEVOLVER", "3", 1, 10, 55, 8));
    // A direct write-off looks for units at 105, and the only unit here is at 112.
    EXPECT_FALSE(mover("BAIXAR", "3", 1, 50, 900));
    const auto depois = suporte::consultar("SELECT * FROM SIS_PRODUTO_ESTOQUE_QTDE");
    // Compares each column the table has, so a counter added later is covered without a change
    // here.
    for (const QString& coluna : antes.colunas()) {
        SCOPED_TRACE(coluna.toStdString());
        EXPECT_EQ(depois.campo(coluna), antes.campo(coluna));
    }
    EXPECT_EQ(unidades("SPS = 112 AND NR_STP = 7 AND NR_CTRLS = 0"), 1);
    EXPECT_TRUE(G_CONEXAO.nada());
}

TEST_F(Estoque, WriteOffsByKindAndCode)
{
    contadorCom("QPER = 3, QPEP = 1, QTD_PEDIDO = 4");
    // Creates a free unit with the same identification that mover passes, 99 and "S/N" twice,
    // since a write-off selects its units by it. A unit that differs in one of these would not be
    // found.
    const auto unidade = [](const char* livro, const char* extra = "") {
        suporte::executar(QStringLiteral("INSERT INTO %1 (CODPROD, SPS, SIT_REG, CTRL_INTERNO, SERIE_PECA, IDLESTQ%2) "
                                         "VALUES (10, 105, 'E', 'S/N', 'S/N', 99%3)")
                              .arg(livro, *extra ? ", CTRLS" : "", *extra ? QStringLiteral(", '%1'").arg(extra) : ""));
    };
    // Three repair units, one for each of the three codes written off below.
    unidade("FISCAL_LFRELESTQSERV");
    unidade("FISCAL_LFRELESTQSERV");
    unidade("FISCAL_LFRELESTQSERV");
    unidade("FISCAL_LFRELESTQMPRIMA");
    unidade("FISCAL_LFRELESTQCONSUMO");
    // a unit of another serial number is not taken
    suporte::executar(
        "INSERT INTO FISCAL_LFRELESTQSERV (CODPROD, SPS, SIT_REG, CTRL_INTERNO, SERIE_PECA, IDLESTQ) "
        "VALUES (10, 105, 'E', 'S/N', 'X1', 99)");

    // For the repair stock the code decides where the unit goes: 50 puts it at 640 under an
    // 'OSVDA' document, 51 hands it to a parts request at 112, and 99 puts it at 640 under 'OSPE'.
    EXPECT_TRUE(mover("BAIXAR", "3", 1, 50, 300));
    EXPECT_EQ(unidades("SPS = 640 AND CTRLS = 'OSVDA' AND NR_CTRLS = 300 AND SIT_REG = 'E'"), 1);
    EXPECT_TRUE(mover("BAIXAR", "3", 1, 51, 301));
    EXPECT_EQ(unidades("SPS = 112 AND NR_STP = 301 AND SIT_REG = 'E'"), 1);
    EXPECT_TRUE(mover("BAIXAR", "3", 1, 99, 302));
    EXPECT_EQ(unidades("SPS = 640 AND CTRLS = 'OSPE' AND NR_CTRLS = 302"), 1);
    // It is the same product and was free as well, but its serial number differs.
    EXPECT_EQ(unidades("SERIE_PECA = 'X1' AND SPS = 105"), 1);
    // Three write-offs of 1 take QPER from 3 to 0 and QTD_PEDIDO from 4 to 1.
    EXPECT_EQ(contador("QPER"), "0");
    EXPECT_EQ(contador("QTD_PEDIDO"), "1");

    // For the other kinds the type picks the book: 5 takes the unit from FISCAL_LFRELESTQMPRIMA
    // and 2 from FISCAL_LFRELESTQCONSUMO. Both leave it at 999, each with its own document type.
    EXPECT_TRUE(mover("BAIXAR", "5", 1, 1, 303));
    EXPECT_EQ(
        suporte::contar("FISCAL_LFRELESTQMPRIMA", "CTRLS = 'VDA' AND NR_CTRLS = 303 AND SPS = 999 AND SIT_REG = 'F'"),
        1);
    EXPECT_TRUE(mover("BAIXAR", "2", 1, 1, 304));
    EXPECT_EQ(suporte::contar("FISCAL_LFRELESTQCONSUMO", "CTRLS = 'CSMO' AND NR_CTRLS = 304 AND SPS = 999"), 1);
}

TEST_F(Estoque, AFractionMovesTheWholeUnitsAndTheCountersByTheQuantity)
{
    contadorCom("QTD_STP = 5");
    unidadesServico(3, 112, 7);
    // The units are cut down to whole ones, 2 of the 3, while the counter falls by the exact
    // amount: 5 - 2.5 = 2.5. Rounding up would have moved the third unit too.
    EXPECT_TRUE(mover("BAIXAR_STP", "3", d("2.5"), 10, 900, 7));
    EXPECT_EQ(unidades("SPS = 639"), 2);
    EXPECT_EQ(contador("QTD_STP"), "2,5");
}

TEST_F(Estoque, ReturnBringsTheRequestsUnitsBackToTheShelfWithALink)
{
    contadorCom("QTD_ATUAL = 4, QTD_ER = 4, QTD_STP = 2");
    unidadesServico(2, 112, 7);
    // Here 55 is the number of the return and 7 the request that held the units. On hand rises
    // from 4 to 6 and QTD_STP falls from 2 to 0.
    EXPECT_TRUE(mover("DEVOLVER", "3", 2, 10, 55, 7));
    EXPECT_EQ(unidades("SPS = 105 AND NR_STP = 0 AND NR_CTRLS = 0 AND SIT_REG = 'E'"), 2);
    EXPECT_EQ(contador("QTD_ATUAL"), "6");
    EXPECT_EQ(contador("QTD_ER"), "6");
    EXPECT_EQ(contador("QTD_STP"), "0");
    // One link row is written per returned unit, not one per return.
    EXPECT_EQ(suporte::contar("ESTOQUE_DEV_RELESTQ", "NR_DEV = 55 AND SPS = 999 AND SIT_REG = 'E'"), 2);

    // A unit already used by a document and held by no request, so the next return has to find it
    // through CTRLS and NR_CTRLS.
    suporte::executar(
        "INSERT INTO FISCAL_LFRELESTQSERV (CODPROD, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES "
        "(10, 999, 'F', 'OSVDA', 70)");
    // mover passes "CTRL" as document type, which does not match the unit's 'OSVDA', so nothing is
    // found and the return is refused.
    EXPECT_TRUE(mover("DEVOLVER", "3", 1, 9, 56, 70) == false) << "the return looks for the CTRLS document";
    EXPECT_TRUE(MOVIMENTAR_ESTOQUE_PRODUTO("DEVOLVER", "3", 10, 1, 9, 99, "S/N", "S/N", 56, "OSVDA", 70));
    // The two units from the first return and this one make 3 on the shelf, with the document type
    // cleared.
    EXPECT_EQ(unidades("SPS = 105 AND CTRLS = '' AND SIT_REG = 'E'"), 3);
}

TEST_F(Estoque, WriteOffReversalWorksOnThePieceSituation)
{
    // A sold unit: inactive, at 999 and tied to sale 40.
    suporte::executar(
        "INSERT INTO FISCAL_LFRELESTQVDA (CODPROD, SPS, SIT_REG, SIT_PECA, nVDA, CTRLS, NR_CTRLS, DT_CTRLS) "
        "VALUES (10, 999, 'F', 'F', 40, 'VDA', 40, '2026-01-01')");
    // Unlike the other operations on units, this one answers true when it finds nothing to move.
    EXPECT_TRUE(mover("ESTORNAR BAIXA", "1", 1, 1, 41)) << "no unit of that sale: nothing moves";
    EXPECT_TRUE(mover("ESTORNAR BAIXA", "1", 1, 1, 40)) << "no counter row";
    // The reversal changes the piece's situation to 'S' and the record to 'R' and clears the
    // document with its date, but leaves SPS at 999.
    EXPECT_EQ(suporte::contar("FISCAL_LFRELESTQVDA",
                              "SIT_PECA = 'S' AND SIT_REG = 'R' AND CTRLS = '' AND NR_CTRLS = 0 AND DT_CTRLS IS NULL "
                              "AND SPS = 999"),
              1);
}

TEST_F(Estoque, UndefinedStepsAreRuntimeErrorsThatChangeNothing)
{
    contadorCom("QPER = 3, QPEV = 3, QTD_PEDIDO = 3");
    unidadesServico(1, 105);
    // Gives the unit the identification that mover passes, so a write-off would find it. The
    // errors below then come from the undefined code or type and not from a lack of stock.
    suporte::executar("UPDATE FISCAL_LFRELESTQSERV SET CTRL_INTERNO = 'S/N', SERIE_PECA = 'S/N', IDLESTQ = 99");
    // Code 7 has no write-off step for type 3. The calls that follow use a type that is not
    // defined for the operation, including an empty one.
    EXPECT_THROW(mover("BAIXAR", "3", 1, 7, 300), plataforma::ErroExecucao);
    EXPECT_THROW(mover("BAIXAR", "9", 1, 1, 300), plataforma::ErroExecucao);
    EXPECT_THROW(mover("DEVOLVER", "1", 1, 10, 300, 7), plataforma::ErroExecucao);
    EXPECT_THROW(mover("ESTORNAR BAIXA", "0", 1, 1, 300), plataforma::ErroExecucao);
    EXPECT_THROW(mover("INCLUIR", "x", 1, 1), plataforma::ErroExecucao);
    EXPECT_THROW(mover("INCLUIR", "", 1, 1), plataforma::ErroExecucao);
    EXPECT_EQ(contador("QPER"), "3");
    EXPECT_EQ(contador("QTD_PEDIDO"), "3");
    EXPECT_EQ(unidades("SPS = 105"), 1);
    // The error must also leave no unit of work open, or the next movement would run inside it.
    EXPECT_FALSE(db::UnidadeTrabalho::aberta());
    EXPECT_TRUE(G_CONEXAO.nada());
}

TEST_F(Estoque, AMovementInsideTheCallersUnitIsUndoneWithIt)
{
    contadorCom("QTD_STP = 5");
    unidadesServico(2, 112, 7);
    try {
        // Declared inside the try block, so the exception destroys it before the catch runs. It
        // was never committed, and so its changes are undone.
        db::UnidadeTrabalho unidade;
        EXPECT_TRUE(mover("BAIXAR_STP", "3", 2, 10, 900, 7));
        // Request 8 holds no units. The refusal is an ordinary false and must not end or spoil the
        // unit of work the caller has open.
        EXPECT_FALSE(mover("BAIXAR_STP", "3", 1, 10, 900, 8)) << "a refusal leaves the caller's unit usable";
        throw std::runtime_error("the caller's next step fails");
    } catch (const std::runtime_error&) {
    }
    // The first movement had already taken QTD_STP down to 3 and two units to 639; both are back
    // where they started.
    EXPECT_EQ(contador("QTD_STP"), "5");
    EXPECT_EQ(unidades("SPS = 112"), 2);
}

// Two workstations move one product: the second waits for the first's unit of work, then
// applies its change on top (no change lost) and never takes a unit the first took.
TEST_F(Estoque, TwoWorkstationsMovingOneProductLoseNothing)
{
    // Two units and a QTD_STP of 4 let the withdrawal of 2 succeed once, leaving nothing for a
    // second one.
    contadorCom("QPEV = 0, QTD_PEDIDO = 0, QTD_STP = 4");
    unidadesServico(2, 112, 7);
    {
        // The inner block ends the other workstation's object before the results are read.
        suporte::OutraEstacao outra([&] {
            EXPECT_TRUE(mover("INCLUIR", "1", 2, 1));
            EXPECT_TRUE(mover("BAIXAR_STP", "3", 2, 10, 900, 7));
        });
        // Adds 3 to the 2 that the other workstation ordered. Working from a QPEV read before that
        // change would end at 3, not 5.
        EXPECT_TRUE(mover("INCLUIR", "1", 3, 1));
        EXPECT_FALSE(mover("BAIXAR_STP", "3", 1, 10, 901, 7)) << "both units were taken by the other workstation";
    }
    EXPECT_EQ(contador("QPEV"), "5");
    EXPECT_EQ(contador("QTD_PEDIDO"), "5");
    // Only the successful withdrawal counts: 4 - 2 = 2. The refused one for 901 took nothing off.
    EXPECT_EQ(contador("QTD_STP"), "2");
    EXPECT_EQ(unidades("SPS = 639 AND NR_CTRLS = 900"), 2);
}

// A rebuild beside a movement of another workstation: the rebuild takes the counter row first
// and counts the books once the movement has committed, so the movement is neither lost nor
// counted twice.
TEST_F(Estoque, ARebuildBesideAReturnOnAnotherWorkstationKeepsTheReturn)
{
    suporte::executar("INSERT INTO SIS_PRODUTO_ESTOQUE (CODPROD, ER, SIT_REG) VALUES (10, 'S', 'E')");
    // The counter row starts in step with the books created next: 4 units on the shelf and 2 held
    // by request 7.
    contadorCom("QTD_ATUAL = 4, QTD_ER = 4, QTD_STP = 2");
    unidadesServico(4, 105);
    unidadesServico(2, 112, 7);
    {
        suporte::OutraEstacao outra([&] { EXPECT_TRUE(mover("DEVOLVER", "3", 2, 10, 55, 7)); });
        core::ConexaoDoEscopo conexao("MERIDANO");
        RECALCULAR_SALDO_ESTOQUE("10");
    }
    EXPECT_EQ(unidades("SPS = 105"), 6);
    // Four units plus the 2 returned. A lost return would leave 4, and one counted in the books
    // and then added again would give 8.
    EXPECT_EQ(contador("QTD_ER"), "6");
    EXPECT_EQ(contador("QTD_ATUAL"), "6");
}

// Two workstations rebuilding a product that has no counter row yet make one row between them
// (the second waits for the first's new row and rebuilds it); a second row for one product is
// refused by the table itself, whoever writes it.
TEST_F(Estoque, TwoWorkstationsRebuildingANewProductMakeOneCounterRow)
{
    // No counter row is made for product 12, so both rebuilds start without a row to lock or
    // update.
    suporte::executar("INSERT INTO SIS_PRODUTO_ESTOQUE (CODPROD, ER, SIT_REG) VALUES (12, 'S', 'E')");
    unidadesServico(3, 105, 0, 12);
    {
        suporte::OutraEstacao outra([&] {
            core::ConexaoDoEscopo conexao("MERIDANO");
            RECALCULAR_SALDO_ESTOQUE("12");
        });
        core::ConexaoDoEscopo conexao("MERIDANO");
        RECALCULAR_SALDO_ESTOQUE("12");
    }
    EXPECT_EQ(suporte::contar("SIS_PRODUTO_ESTOQUE_QTDE", "CODPROD = 12"), 1);
    // The row holds the 3 units once, although two rebuilds counted them.
    EXPECT_EQ(contador("QTD_ER", 12), "3");
    EXPECT_EQ(contador("SIT_REG", 12), "E");
    // A direct insert that does not go through the service, to show that the one-row rule is kept
    // by the database and surfaces as a database error.
    EXPECT_THROW(
        suporte::executar("INSERT INTO SIS_PRODUTO_ESTOQUE_QTDE (CODPROD, QTD_ER, SIT_REG) VALUES (12, 1, 'E')"),
        plataforma::ErroBanco);
    EXPECT_EQ(suporte::contar("SIS_PRODUTO_ESTOQUE_QTDE", "CODPROD = 12"), 1);
}

}  // namespace
