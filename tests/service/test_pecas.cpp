// The parts of a service order and the technicians' parts requests: the bench's withdrawal with its
// temporary order and grid, the close of a parts order into a sale on the stock path and on the
// request path (with the settlement of the requests), the close of the sale on a finish, the
// parts-sale grid, the purchase request for awaited parts, and the parts request screen.

#include "bancada_teste.h"

#include "service/codigos.h"
#include "service/parts/KORVANTE_FRMSTPECA.h"
#include "service/parts/acesso_estoque.h"
#include "service/parts/documentos_pecas.h"
#include "service/parts/grades_pecas.h"
#include "services/estoque.h"
#include "services/estoque_os.h"
#include "support/outra_estacao.h"

#include "core/sessao.h"
#include "platform/db.h"
#include "platform/globais.h"
#include "platform/grade.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;
using service::KORVANTE_FRMSTPECA;
using service::KORVANTE_FRMTECNICO;

namespace {

// Fixture shared by the bench tests and the request screen tests. The stock windows are played by
// handlers registered with telas.aoAbrir, so filar and the two helpers below stand in for a user
// picking parts. A handler runs inside the click that opens its window, which is why it has to be
// registered before that click and why it must end by clicking BTVOLTAR.
class Pecas : public bancada::Teste {
protected:
    // What the stock access screen does for each part picked: the item under the order, and the
    // part's pending-order counters raised.
    static void filar(long long pedServ, int item, long long codprod, const char* qtde, const Valor& valor,
                      long long codigoMovimento, const Valor& nrStp = {}, const Valor& idpStp = {})
    {
        // One price fills both vCPECA and vUnCom, and the row starts live: SPS 129, SIT_REG 'E'.
        // NR_STP and IDpSTP stay Null for a pick from the stock and carry the request and its item
        // for a pick from a request.
        executar(
            "INSERT INTO ZXTEMP_OSVDA_ARQPEDIDO (PedServ, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, "
            "QTD_SALDO, vCPECA, vUnCom, NR_STP, IDpSTP, SPS, SIT_REG) VALUES (?, ?, ?, ?, 0, 0, 0, 0, ?, ?, ?, ?, "
            "129, 'E')",
            {pedServ, item, codprod, Decimal::dePonto(qtde), valor, valor, nrStp, idpStp});
        // A Null request number selects the stock path, where the pick raises the part's counters.
        // A pick from a request leaves those counters alone and instead marks that many unit rows
        // in status 639 as held by this temporary order. Rows already carrying an NR_CTRLS are
        // passed over, so two orders cannot claim the same unit. LIMIT needs a whole number, hence
        // the truncation: 2 marks two rows, 1.5 would mark one.
        if (nrStp.ehNulo()) {
            // A fatal assertion returns from filar alone. The calling handler goes on to click
            // BTVOLTAR, so a refused movement shows up as a failure here, followed by whatever the
            // test checks next.
            ASSERT_TRUE(services::MOVIMENTAR_ESTOQUE_PRODUTO("INCLUIR", "3", codprod, Decimal::dePonto(qtde),
                                                             codigoMovimento, 99, "99", "99", 999999, "CTRL", pedServ));
        } else {
            // the request's units the withdrawal took, held by this temporary order as its window leaves them
            executar(
                "UPDATE fiscal_lfrelestqserv SET NR_CTRLS = ? WHERE CODPROD = ? AND NR_STP = ? AND SPS = 639 "
                "AND COALESCE(NR_CTRLS, 0) = 0 LIMIT ?",
                {pedServ, codprod, nrStp, Decimal::dePonto(qtde).paraInteiro(Arredondamento::Truncar)});
        }
    }

    // A new request saved on the screen, its stock window filing the picks `escolher` makes into
    // its temporary order before it is left; answers the temporary order.
    long long salvarPedido(KORVANTE_FRMSTPECA& s, const std::function<void(long long pedServ)>& escolher)
    {
        // NOVA has to be chosen before the save. The handler notes the temporary order from the
        // window's own label, so the answer stays 0 if the save never opened the stock window, for
        // instance because it was refused.
        escolherTexto(s, "CMBSEL", "NOVA");
        long long pedServ = 0;
        telas.aoAbrir("KORVANTE_FRMACESSO_ESTOQUE", [&](Form& estoque) {
            pedServ = estoque.legenda("LBLNRPEDIDO").toLongLong();
            escolher(pedServ);
            clicar(estoque, "BTVOLTAR");
        });
        clicar(s, "BtSalvar");
        return pedServ;
    }

    // The request screen as the technician's launcher panel opens it.
    KORVANTE_FRMSTPECA& abrirPedido(const QString& cus)
    {
        // The session is copied, changed and put back, so the technician is the one thing that
        // differs from the session the fixture set up. It must be in place before Show: the
        // requests saved later carry this CUS.
        core::Sessao s = core::SESSAO();
        s.CUS = cus;
        core::DEFINIR_SESSAO(s);
        G_CONTEXTO = "TECNICO";
        Registro::telaPorNome("KORVANTE_FRMSTPECA").Show(true);
        return tela<KORVANTE_FRMSTPECA>();
    }
};

// --- the bench

TEST_F(Pecas, TheStockPathClosesTheTemporaryOrderIntoASaleAndTheFinishClosesTheSale)
{
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    clicar(b, "BtRetirar");
    ASSERT_EQ(b.LBLPROCESSO->text(), "RETIRAR");
    EXPECT_EQ(botoes(b), QStringList({"BTESTOQUE", "BTSTP", "BTDESCARTE", "BtAbortar", "BTAJUDA"}));
    const long long pedServ = b.LBLPedSERV->text().toLongLong();
    auto t = linha("SELECT * FROM zxtemp_osvda WHERE PedServ = ?", {pedServ});
    // Temporary order 77 already exists and holds a pick of its own, as the two stock rows test
    // shows. The withdrawal must open a fresh order and not fall into that one.
    EXPECT_NE(pedServ, 77);
    EXPECT_EQ(t["NR_OS"].inteiro(), 1002);
    EXPECT_EQ(t["IDtVDA"].inteiro(), 9);
    EXPECT_EQ(t["CUS"].inteiro(), 7);
    EXPECT_EQ(t["SPS"].inteiro(), 129);
    EXPECT_EQ(t["HR_EM"].texto(), "10:00:00");
    EXPECT_FALSE(b.TABGERAL->TabVisible(KORVANTE_FRMTECNICO::ABA_PEDIDO)) << "nothing picked yet";

    // the stock access screen, played here, files 2 × 501 and returns
    telas.aoAbrir("KORVANTE_FRMACESSO_ESTOQUE", [&](Form& estoque) {
        EXPECT_EQ(estoque.legenda("LBLNRPEDIDO"), QString::number(pedServ));
        EXPECT_EQ(estoque.legenda("LBLcVDA"), "9");
        EXPECT_EQ(estoque.legenda("LBLOS"), "1002");
        EXPECT_EQ(estoque.legenda("LBLOPERACAO"), "TECNICO");
        EXPECT_EQ(estoque.legenda("LBLENTRFORM"), "TECNICO");
        // The process label drops to INICIAR while the stock window is open and is back at RETIRAR
        // once the click returns. Code that reads the label from inside the window therefore sees
        // INICIAR.
        EXPECT_EQ(b.LBLPROCESSO->text(), "INICIAR");
        // The 9 is the movement code of the bench's orders, the same value as their IDtVDA. The
        // request screen's picks pass 10.
        filar(pedServ, 1, 501, "2", Decimal::dePonto("10.00"), 9);
        clicar(estoque, "BTVOLTAR");
    });
    clicar(b, "BTESTOQUE");
    EXPECT_EQ(b.LBLPROCESSO->text(), "RETIRAR");
    // Rows() counts the heading, so one pick gives 2 rows and the first item sits in row 1. The
    // same holds for the other grids checked here.
    ASSERT_EQ(b.GRIDPEDIDO->Rows(), 2);
    EXPECT_EQ(b.GRIDPEDIDO->Cols(), 10);
    EXPECT_EQ(b.GRIDPEDIDO->TextMatrix(0, 9), "NR STP");
    EXPECT_EQ(b.GRIDPEDIDO->TextMatrix(1, 1), "501");
    EXPECT_EQ(b.GRIDPEDIDO->TextMatrix(1, 3), "PECA 501");
    EXPECT_EQ(b.GRIDPEDIDO->TextMatrix(1, 4), "2");
    EXPECT_EQ(b.LBLITEM->text(), "1");
    EXPECT_EQ(b.LBLQTDEITEM->text(), "2");
    // 2 × 10.00, shown with a decimal comma.
    EXPECT_EQ(b.LBLvPECA->text(), "20,00");
    EXPECT_TRUE(b.TABGERAL->TabVisible(KORVANTE_FRMTECNICO::ABA_PEDIDO));
    // Once the order holds a stock pick, the request and discard buttons give way to the close
    // button. The request path below does the reverse and drops BTESTOQUE, so the buttons keep one
    // temporary order to one source of parts; the close depends on that to choose its path.
    EXPECT_EQ(botoes(b), QStringList({"BTESTOQUE", "BTENCERRARPEDIDO", "BtAbortar", "BTAJUDA"}));
    // The pick added its 2 units to the 2 that were already pending for part 501.
    EXPECT_EQ(contador(501, "QPER"), Decimal(4));

    // Expected messages are queued before the click that raises them, and consumido() afterwards
    // proves that they came. The 120 is the status the sale is stored in on the stock path; the
    // request path gives 131.
    esperarVendaGravada(120, "PC-501 PECA 501 (2 PCS)");
    clicar(b, "BTENCERRARPEDIDO");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(b.LBLPROCESSO->text(), "INICIAR");
    const long long venda = b.LBLNRPEDIDO->text().toLongLong();
    const long long movimento = b.LBLIDEstq->text().toLongLong();
    // Exactly one movement must exist, because the next query reads the table without a condition.
    EXPECT_EQ(contar("estoque_central"), 1);
    auto e = linha("SELECT * FROM estoque_central");
    EXPECT_EQ(e["IDestq"].inteiro(), movimento);
    EXPECT_EQ(e["cMIOE"].inteiro(), 50);
    EXPECT_EQ(e["TE"].inteiro(), 3);
    EXPECT_EQ(e["IDtRS"].inteiro(), 3);
    EXPECT_EQ(e["CRS"].inteiro(), 7);
    EXPECT_EQ(e["CTRL"].texto(), "OSVDA");
    EXPECT_EQ(e["NR_CTRL"].inteiro(), venda) << "the close names the sale the movement became";
    EXPECT_EQ(e["CUS"].inteiro(), 7);
    EXPECT_EQ(e["SPS"].inteiro(), 100);
    // Sale and movement point at each other: the movement's exit row and NR_CTRL carry the sale
    // number, and the sale carries the movement's IDestq. A change to the order of the writes in
    // the close has to keep both links filled.
    EXPECT_EQ(linha("SELECT * FROM estoque_central_saida WHERE IDestq = ?", {movimento})["nOSVDA"].inteiro(), venda);

    auto v = linha("SELECT * FROM osvda WHERE OSVDA = ?", {venda});
    EXPECT_EQ(v["NR_OS"].inteiro(), 1002);
    EXPECT_EQ(v["IDtVDA"].inteiro(), 9);
    EXPECT_EQ(v["CVDA"].inteiro(), 9);
    EXPECT_EQ(v["IDestq"].inteiro(), movimento);
    EXPECT_EQ(v["CUS"].inteiro(), 7);
    EXPECT_EQ(v["SPS"].inteiro(), 120);
    auto i = linha("SELECT * FROM osvda_arqpedido WHERE OSVDA = ?", {venda});
    EXPECT_EQ(i["ITEM"].inteiro(), 1);
    EXPECT_EQ(i["CODPROD"].inteiro(), 501);
    EXPECT_EQ(i["QTDE"].decimal(), Decimal(2));
    EXPECT_EQ(i["vCPECA"].decimal(), Decimal(10));
    EXPECT_EQ(i["QTD_BAIXA"].decimal(), Decimal());
    EXPECT_EQ(i["SPS"].inteiro(), 120);
    // The stock path closes the temporary order and its item with 999. The request path leaves its
    // temporary order in 129, as the next test checks.
    EXPECT_EQ(contar("zxtemp_osvda", "PedServ = ? AND SPS = 999", {pedServ}), 1);
    EXPECT_EQ(contar("zxtemp_osvda_arqpedido", "PedServ = ? AND SPS = 999", {pedServ}), 1);
    // The order's history is numbered by ITEM, so the descending sort puts the newest status line
    // first, and that is the row read.
    EXPECT_EQ(linha("SELECT STATUS FROM os_arquivo_servico_reldetalhe WHERE NR_OS = 1002 ORDER BY ITEM DESC")["STATUS"]
                  .texto(),
              QStringLiteral("TECNICO SOLICITA PEÇA AO ESTOQUE"));

    // a finish closes the order's live sale items and headers, whatever the grid shows
    executar("INSERT INTO osvda_arqpedido (OSVDA, ITEM, CODPROD, QTDE, SPS, SIT_REG) VALUES (?, 2, 502, 1, 120, 'X')",
             {venda});
    // One row means the heading alone. Emptying the grid proves that the finish finds the sale
    // items in the tables through the order number, not through what is displayed.
    b.GRIDPEDIDO->setRows(1);
    b.estado().NR_OS = "1002";
    // GRAVAR_OSVDA decides by the action in the bench's state, so the test sets the order and the
    // action by hand and calls it directly. With FINALIZAR it closes sales that already exist.
    b.estado().acao = "FINALIZAR";
    b.GRAVAR_OSVDA();
    EXPECT_EQ(linha("SELECT SPS FROM osvda WHERE OSVDA = ?", {venda})["SPS"].inteiro(), 999);
    EXPECT_EQ(linha("SELECT SPS FROM osvda_arqpedido WHERE OSVDA = ? AND ITEM = 1", {venda})["SPS"].inteiro(), 999);
    EXPECT_EQ(linha("SELECT SPS FROM osvda_arqpedido WHERE OSVDA = ? AND ITEM = 2", {venda})["SPS"].inteiro(), 120)
        << "a cancelled item stays as it was";
}

TEST_F(Pecas, TheRequestPathSettlesTheRequestsAndConsumesTheirUnits)
{
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    clicar(b, "BtRetirar");
    // the withdrawal screen, played here, files the parts of request 700 the technician takes
    telas.aoAbrir("KORVANTE_FRMACESSO_STP", [&](Form& retirada) {
        // The withdrawal window must be told the order, the technician and the temporary order
        // before it can file anything; the picks below are written under the number it shows.
        EXPECT_EQ(retirada.legenda("LBLOS"), "1002");
        EXPECT_EQ(retirada.legenda("LBLCTRLINTERNO"), "P004712");
        EXPECT_EQ(retirada.legenda("LBLCODTEC"), "7");
        EXPECT_EQ(retirada.legenda("LBLSIT_ITEM"), "OK");
        const long long pedServ = retirada.legenda("LBLNRPEDIDO").toLongLong();
        // Passing request 700 and its item sends filar down the unit branch: two rows of 501 and
        // one of 502 become held by this temporary order, and no counter is raised. The close
        // later finds the units to consume through that mark.
        filar(pedServ, 1, 501, "2", Decimal::dePonto("10.00"), 9, 700, 7001);
        filar(pedServ, 2, 502, "1", Decimal::dePonto("25.00"), 9, 700, 7002);
        clicar(retirada, "BTVOLTAR");
    });
    clicar(b, "BTSTP");
    const long long pedServ = b.LBLPedSERV->text().toLongLong();
    ASSERT_EQ(b.GRIDPEDIDO->Rows(), 3);
    EXPECT_EQ(b.GRIDPEDIDO->TextMatrix(1, 9), "700");
    EXPECT_EQ(b.GRIDPEDIDO->CellAlignment(), 9) << "the last column shows its numbers to the right";
    // The mirror of the stock path: with request parts picked, BTSTP stays and BTESTOQUE goes.
    EXPECT_EQ(botoes(b), QStringList({"BTSTP", "BTENCERRARPEDIDO", "BtAbortar", "BTAJUDA"}));

    // Both picks are settled in one sale, and its message lists them in item order. Status 131
    // marks a sale supplied from requests.
    esperarVendaGravada(131, "PC-501 PECA 501 (2 PCS) ; PC-502 PECA 502 (1 PCS)");
    clicar(b, "BTENCERRARPEDIDO");
    EXPECT_TRUE(mensagens.consumido());
    const long long venda = b.LBLNRPEDIDO->text().toLongLong();
    EXPECT_EQ(contar("estoque_central"), 0) << "the requests' exit was journalled when they were concluded";
    auto v = linha("SELECT * FROM osvda WHERE OSVDA = ?", {venda});
    EXPECT_EQ(v["SPS"].inteiro(), 131);
    // No movement was written on this path, so the sale has none to point at and IDestq has to
    // stay Null, not zero.
    EXPECT_TRUE(v["IDestq"].ehNulo());
    EXPECT_EQ(contar("osvda_arqpedido", "OSVDA = ? AND SPS = 131", {venda}), 2);

    auto r1 = linha("SELECT * FROM osvda_stp_arqpedido WHERE IDpSTP = 7001");
    // Item 7001 held 3 units and gave 2: the balance falls to 1, the used quantity rises to 2, and
    // the item stays in 112. Item 7002 held 1 and gave 1, so its balance is 0.
    EXPECT_EQ(r1["QTD_SALDO"].decimal(), Decimal(1));
    EXPECT_EQ(r1["QTD_BAIXA"].decimal(), Decimal(2));
    EXPECT_EQ(r1["SPS"].inteiro(), 112);
    auto r2 = linha("SELECT * FROM osvda_stp_arqpedido WHERE IDpSTP = 7002");
    EXPECT_EQ(r2["QTD_SALDO"].decimal(), Decimal());
    EXPECT_EQ(r2["SPS"].inteiro(), 999) << "an exhausted item closes";
    EXPECT_EQ(linha("SELECT SPS FROM osvda_stp WHERE NR_STP = 700")["SPS"].inteiro(), 120)
        << "item 7001 still holds a part";

    for (auto [idpStp, item, qtde] : {std::tuple{7001, 1, 2}, std::tuple{7002, 2, 1}}) {
        auto l = linha(
            "SELECT L.* FROM osvda_stp_arqpedido_reldados L INNER JOIN osvda_arqpedido I ON "
            "I.IDpOSVDA = L.IDpOSVDA WHERE I.OSVDA = ? AND I.ITEM = ?",
            {venda, item});
        EXPECT_EQ(l["IDpSTP"].inteiro(), idpStp);
        EXPECT_EQ(l["QTDE"].decimal(), Decimal(qtde));
        EXPECT_EQ(l["QTD_SPE"].decimal(), Decimal(qtde));
        EXPECT_EQ(l["SPS"].inteiro(), 131);
    }
    // 2 units of 501 plus 1 of 502 make three unit rows consumed. Their NR_CTRLS changes from the
    // temporary order to the sale number.
    EXPECT_EQ(
        contar("fiscal_lfrelestqserv", "NR_STP = 700 AND SPS = 640 AND CTRLS = 'OSVDA' AND NR_CTRLS = ?", {venda}), 3);
    EXPECT_EQ(contar("fiscal_lfrelestqserv", "NR_STP = 700 AND SPS = 112"), 1);
    EXPECT_EQ(contar("zxtemp_osvda", "PedServ = ? AND SPS = 129", {pedServ}), 1) << "the request path leaves it";
    EXPECT_EQ(linha("SELECT STATUS FROM os_arquivo_servico_reldetalhe WHERE NR_OS = 1002 ORDER BY ITEM DESC")["STATUS"]
                  .texto(),
              QStringLiteral("TECNICO PEGA PEÇA DO STP"));

    // the order shown again lists the sale with the request item of each line
    pesquisar(b, "P004712");
    // After the close the grid is loaded from the sale and no longer from the temporary order.
    // That view has two more columns than the withdrawal's ten, the request item and the status
    // text.
    ASSERT_EQ(b.GRIDPEDIDO->Rows(), 3);
    EXPECT_EQ(b.GRIDPEDIDO->Cols(), 12);
    EXPECT_EQ(b.GRIDPEDIDO->TextMatrix(1, 9), "700");
    EXPECT_EQ(b.GRIDPEDIDO->TextMatrix(1, 10), "7001");
    EXPECT_EQ(b.GRIDPEDIDO->TextMatrix(2, 11), "PECA RETIRADA DO STP");

    // the last part of the request: the item and then the request close
    executar("INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG) VALUES (501, 700, 639, 'E')");
    clicar(b, "BtRetirar");
    telas.aoAbrir("KORVANTE_FRMACESSO_STP", [&](Form& retirada) {
        // This second withdrawal reads its own temporary order from the label, so the item count
        // starts at 1 again although the first order is still open in 129.
        filar(retirada.legenda("LBLNRPEDIDO").toLongLong(), 1, 501, "1", Decimal::dePonto("10.00"), 9, 700, 7001);
        clicar(retirada, "BTVOLTAR");
    });
    clicar(b, "BTSTP");
    esperarVendaGravada(131, "PC-501 PECA 501 (1 PCS)");
    clicar(b, "BTENCERRARPEDIDO");
    EXPECT_TRUE(mensagens.consumido());
    // The balance goes from 1 to 0 and closes the item. Item 7002 was spent by the first sale, so
    // no item of request 700 holds anything any more and the request closes in the same step.
    EXPECT_EQ(linha("SELECT SPS FROM osvda_stp_arqpedido WHERE IDpSTP = 7001")["SPS"].inteiro(), 999);
    EXPECT_EQ(linha("SELECT SPS FROM osvda_stp WHERE NR_STP = 700")["SPS"].inteiro(), 999);
}

TEST_F(Pecas, TheSaleGridTotalsExactValues)
{
    // Two sales on one service order: the grid must gather the items of both, not those of the
    // latest sale alone.
    executar(
        "INSERT INTO osvda (OSVDA, NR_OS, IDtVDA, SPS, SIT_REG) VALUES (8801, 1003, 9, 120, 'E'), "
        "(8802, 1003, 9, 120, 'E')");
    // The rows cover the edge cases of the total: a Null price, a fractional price, item numbers
    // interleaved between two sales, and a cancelled row large enough to show at once if it were
    // counted.
    executar(
        "INSERT INTO osvda_arqpedido (IDpOSVDA, OSVDA, ITEM, CODPROD, QTDE, vCPECA, SPS, SIT_REG) VALUES "
        "(88011, 8801, 1, 501, 2, 10, 120, 'E'), (88012, 8801, 3, 502, 1, NULL, 120, 'E'), "
        "(88021, 8802, 2, 501, 4, 2.5, 120, 'E'), (88013, 8801, 4, 501, 9, 10, 120, 'X')");
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004713");
    ASSERT_EQ(b.GRIDPEDIDO->Rows(), 4);
    EXPECT_EQ(b.GRIDPEDIDO->TextMatrix(2, 0), "88021") << "in item order across the sales";
    EXPECT_EQ(b.LBLITEM->text(), "3");
    // 2 + 1 + 4 = 7 units. The value is 2 × 10 + 4 × 2.5 = 30, with the Null price adding nothing
    // while its unit still counts. The cancelled row would have brought these to 16 units and
    // 120,00.
    EXPECT_EQ(b.LBLQTDEITEM->text(), "7");
    EXPECT_EQ(b.LBLvPECA->text(), "30,00");
}

// A part may hold a retired stock row beside its live one: both parts grids list each item once
// and count it once, whichever of its stock rows stands.
TEST_F(Pecas, APartWithTwoStockRowsIsListedAndCountedOnce)
{
    // A second stock row for 501 in SIT_REG 'X'. A plain join on CODPROD would return the 501 line
    // twice: for the sale below that gives 3 lines, 5 units and 65 instead of 2 lines, 3 units and
    // 45.
    executar("INSERT INTO sis_produto_estoque (CODPROD, ER, TE, CG, CT_VAL, SIT_REG) VALUES (501, 'S', 3, '7', 'S', 'X')");
    executar("INSERT INTO osvda (OSVDA, NR_OS, IDtVDA, SPS, SIT_REG) VALUES (8801, 1003, 9, 120, 'E')");
    executar(
        "INSERT INTO osvda_arqpedido (IDpOSVDA, OSVDA, ITEM, CODPROD, QTDE, vCPECA, SPS, SIT_REG) VALUES "
        "(88011, 8801, 1, 501, 2, 10, 120, 'E'), (88012, 8801, 2, 502, 1, 25, 120, 'E')");
    // The loader is a field of the case, so the grid of the sale and the grid of the temporary
    // order go through the same checks.
    struct Caso {
        const char* grade;
        std::function<service::TotaisPedidoOs(ModeloGrade&)> carregar;
        int linhas;
        const char* quantidade;
        const char* valor;
    } casos[] = {
        // the order's sale: 2 × 501 at 10,00 and 1 × 502 at 25,00
        {"the sale of the order", [](ModeloGrade& g) { return service::CARREGAR_GRADE_OSVDA_PEDIDO(g, 1003); }, 2, "3",
         "45"},
        // temporary order 77: 2 × 501 at 10,00
        {"the temporary order", [](ModeloGrade& g) { return service::CARREGAR_GRADE_OSVDA_TEMP(g, 77, true); }, 1, "2",
         "20"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.grade);
        ModeloGrade g;
        const service::TotaisPedidoOs t = c.carregar(g);
        // The grid and the returned totals are checked separately, since a duplicate could reach
        // one and not the other. The grid has one row more than the totals count, its heading.
        EXPECT_EQ(g.Rows(), c.linhas + 1);
        EXPECT_EQ(t.linhas, c.linhas);
        EXPECT_EQ(t.quantidade, Decimal::dePonto(c.quantidade));
        EXPECT_EQ(t.valor, Decimal::dePonto(c.valor));
    }
}

TEST_F(Pecas, AnAwaitedPartRaisesOneUrgentPurchaseRequestPerUnit)
{
    executar("INSERT INTO osvda (OSVDA, NR_OS, IDtVDA, SPS, SIT_REG) VALUES (8803, 1002, 9, 120, 'E')");
    // Both parts have more than one unit on purpose: the quantities 2 and 3 show how each part is
    // spread over the lines of the purchase request.
    executar(
        "INSERT INTO osvda_arqpedido (OSVDA, ITEM, CODPROD, QTDE, vCPECA, SPS, SIT_REG) VALUES "
        "(8803, 1, 501, 2, 10, 120, 'E'), (8803, 2, 502, 3, 25, 120, 'E')");
    KORVANTE_FRMTECNICO& b = abrir();
    pesquisar(b, "P004712");
    // NRPEDIDO names the sale whose items are asked for, and the action AG.PECA tells why. Both
    // are set by hand because the two write methods are called without the button that normally
    // leads to them.
    b.estado().NRPEDIDO = "8803";
    b.estado().acao = "AG.PECA";
    {
        // The header is written before its lines, which carry its number, and the two go in one
        // unit of work so that they are committed together.
        db::UnidadeTrabalho unidade;
        b.GRAVAR_ESTOQUE_SCPRA();
        b.GRAVAR_ESTOQUE_SCPRA_PEDIDO();
        unidade.commit();
    }
    EXPECT_EQ(contar("estoque_scpra"), 1);
    auto s = linha("SELECT * FROM estoque_scpra");
    EXPECT_EQ(s["TIPO_SCPRA"].texto(), QStringLiteral("OS-AG.PEÇA"));
    EXPECT_EQ(s["STATUS_PEDIDO"].texto(), "URGENTE");
    EXPECT_EQ(s["NR_OS"].inteiro(), 1002);
    EXPECT_EQ(s["CF_EM"].inteiro(), 7);
    EXPECT_EQ(s["TE"].inteiro(), 3);
    EXPECT_EQ(s["JUSTIFICATIVA"].texto(), QStringLiteral("ORDEM DE SERVIÇO AGUARDA PEÇA"));
    EXPECT_EQ(s["SIT_SCPRA"].texto(), "I");
    // Date and time joined by a hyphen. The expected value is a literal because the tests run at a
    // set time, the 10:00:00 also seen in HR_EM.
    EXPECT_EQ(s["DIR"].texto(), "17/12/2026-10:00:00");
    const long long nr = s["NR_SCPRA"].inteiro();

    auto p = consultar("SELECT * FROM estoque_scpra_pedido WHERE NR_SCPRA = ? ORDER BY ITEM", {nr});
    ASSERT_EQ(p.recordCount(), 3);
    struct Linha {
        long long item;
        const char* peca;
        const char* qtd;
        long long cg;
    };
    for (const Linha& l : {Linha{1, "PC-501", "1", 5}, Linha{2, "PC-501", "1", 5}, Linha{3, "PC-502", "3", 11}}) {
        EXPECT_EQ(p["ITEM"].inteiro(), l.item);
        EXPECT_EQ(p["C_PECA"].texto(), l.peca);
        EXPECT_EQ(p["QTD_SCPRA"].decimal(), Decimal::dePonto(l.qtd));
        EXPECT_EQ(p["CG"].inteiro(), l.cg);
        EXPECT_EQ(p["MOEDA_ORIGINAL"].texto(), "REAL");
        EXPECT_EQ(p["CFMO"].texto(), "R$");
        // The loop reads the current record, so this step has to stay in pace with the expected
        // lines. The count asserted above keeps it from running past the end.
        p.moveNext();
    }
    EXPECT_EQ(linha("SELECT NOME_PECA, vPECA FROM estoque_scpra_pedido WHERE ITEM = 1")["vPECA"].decimal(),
              Decimal(10));

    // two workstations raising requests at once take two numbers
    {
        // outra is declared before the unit of work and so is destroyed after it: this station's
        // unit is already committed and closed when outra goes out of scope. Swapping the two
        // declarations would change that order.
        OutraEstacao outra([] { service::GRAVAR_ESTOQUE_SCPRA("1001", "8"); });
        db::UnidadeTrabalho unidade;
        service::GRAVAR_ESTOQUE_SCPRA("1003", "7");
        unidade.commit();
    }
    EXPECT_EQ(contar("estoque_scpra"), 3);
    // Counting rows alone would miss two requests stored under the same number, so the distinct
    // numbers are counted as well.
    EXPECT_EQ(linha("SELECT COUNT(DISTINCT NR_SCPRA) AS N FROM estoque_scpra")["N"].inteiro(), 3);

    // a sale without items asks nothing
    mensagens.esperar(QStringLiteral("NÃO FOI LOCALIZADO O ARQUIVO EM OSVDA_ARQPEDIDO"));
    // Sale 9999 has no items. The call reports that and returns normally, so a caller cannot take
    // its return as proof that lines were written.
    service::GRAVAR_ESTOQUE_SCPRA_PEDIDO(nr, "9999");
    EXPECT_TRUE(mensagens.consumido());
}

// --- the settlement rules

TEST_F(Pecas, AnItemClosesWhenSpentAndItsRequestWhenNoItemHoldsABalance)
{
    // The balances are text because they are put into the SQL as they stand: "NULL" has to arrive
    // as the keyword, which a bound string would not do.
    struct Caso {
        const char* nome;
        const char* saldo1;  // balances of the request's two items of part 501 and 502 (NULL: none)
        const char* saldo2;
        long long sps1, sps2, spsPedido;
    };
    // The second case shows that an item closes at zero or below, not at zero alone. In the last
    // case a Null balance satisfies no comparison in SQL, so its item stays in 112 and keeps the
    // request open even though the other item is spent.
    const Caso casos[] = {
        {"both spent", "0", "0", 999, 999, 999},
        {"one overdrawn, one spent", "-1", "0", 999, 999, 999},
        {"one still held", "0", "1", 999, 112, 120},
        {"a Null balance never closes", "NULL", "0", 112, 999, 120},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share the same rows, so both items and the request are put back to their open
        // statuses on each round; otherwise a 999 from the round before would pass for a result of
        // this one.
        executar(QStringLiteral("UPDATE osvda_stp_arqpedido SET SPS = 112, QTD_SALDO = %1 WHERE IDpSTP = 7001")
                     .arg(QLatin1String(c.saldo1)));
        executar(QStringLiteral("UPDATE osvda_stp_arqpedido SET SPS = 112, QTD_SALDO = %1 WHERE IDpSTP = 7002")
                     .arg(QLatin1String(c.saldo2)));
        executar("UPDATE osvda_stp SET SPS = 120 WHERE NR_STP = 700");
        // Each call settles one item and then looks at the whole request. With both items spent,
        // the request can close only at the second call, because item 7002 still stands open
        // during the first; the statuses are therefore checked after both.
        service::ENCERRAR_ITEM_STP(7001, service::PSE_ACESSO_STP.valor());
        service::ENCERRAR_ITEM_STP(7002, service::PSE_ACESSO_STP.valor());
        EXPECT_EQ(linha("SELECT SPS FROM osvda_stp_arqpedido WHERE IDpSTP = 7001")["SPS"].inteiro(), c.sps1);
        EXPECT_EQ(linha("SELECT SPS FROM osvda_stp_arqpedido WHERE IDpSTP = 7002")["SPS"].inteiro(), c.sps2);
        EXPECT_EQ(linha("SELECT SPS FROM osvda_stp WHERE NR_STP = 700")["SPS"].inteiro(), c.spsPedido);
    }
}

TEST_F(Pecas, TwoWorkstationsSettlingOneItemBothCount)
{
    {
        // Both stations take 1 from the same item. The reduction has to be made on the stored
        // value under the database's lock: a station that read 3, subtracted and wrote 2 back
        // would wipe out the other's step.
        OutraEstacao outra([] { service::BAIXAR_ITEM_STP(7001, Decimal(1)); });
        db::UnidadeTrabalho unidade;
        service::BAIXAR_ITEM_STP(7001, Decimal(1));
        unidade.commit();
    }
    auto r = linha("SELECT QTD_SALDO, QTD_BAIXA FROM osvda_stp_arqpedido WHERE IDpSTP = 7001");
    // 3 − 1 − 1 = 1, with 2 used. A lost update would leave a balance of 2 and 1 used.
    EXPECT_EQ(r["QTD_SALDO"].decimal(), Decimal(1));
    EXPECT_EQ(r["QTD_BAIXA"].decimal(), Decimal(2));
}

// --- the parts request screen

// The refusal of technician 7's part of request 699, held beyond the term of 7 days.
void esperarPrazo(suporte::RoteiroMensagens& mensagens)
{
    // This only queues the expectation. The caller must then trigger the check and confirm it with
    // consumido(). The text is compared as a whole, so the request number 699, the one unit of 502
    // and the 7 days are all part of what is tested.
    mensagens.esperar(
        QStringLiteral(
            "O PEDIDO NÃO PODE SER REALIZADO ,POIS EXISTE PEÇAS EM SEU PODER ,A UM TEMPO MAIOR DO QUE O "
            "PERMITIDO ,POR FAVOR FAÇA O PROCESSO DE DEVOLUÇÃO DAS PEÇAS DO PEDIDO 699 |||||||-QTDE  1 - 502 "
            "- 502 ||||||| APOS A DEVOLUÇÃO OU O CONSUMO DESTE ITEM ,O SISTEMA LHE IRA PERMITIR RETIRAR NOVAS "
            "PEÇAS EM SEU NOME ,PORTANTO E MUITO IMPORTANTE ,PEDIDOS DE STP PODEM FICAR NO MAXIMO DE 7 DIAS "
            "COM O TECNICO !!!!!!!!!!!!!!!!"),
        OK_SOMENTE | INFORMACAO, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
}

// A request the central stock has not delivered yet puts nothing in the technician's hands; one
// he holds parts of beyond the term refuses a new request, until he gives them back or uses them.
TEST_F(Pecas, OnlyPartsHeldBeyondTheTermRefuseANewRequest)
{
    struct Caso {
        const char* nome;
        const char* antes;
        bool recusa;
    };
    // The order of the cases matters. The first two change the status alone and need the item's
    // original balance, while the last two set the balance to 0 and nothing restores it. Moving a
    // zero balance case ahead of "held" would make the refusal disappear.
    const Caso casos[] = {
        {"waiting for the central stock", "UPDATE osvda_stp_arqpedido SET SPS = 120 WHERE IDpSTP = 6991", false},
        {"held", "UPDATE osvda_stp_arqpedido SET SPS = 112 WHERE IDpSTP = 6991", true},
        {"all given back", "UPDATE osvda_stp_arqpedido SET SPS = 121, QTD_SALDO = 0 WHERE IDpSTP = 6991", false},
        {"what he holds given back", "UPDATE osvda_stp_arqpedido SET SPS = 112, QTD_SALDO = 0 WHERE IDpSTP = 6991",
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(c.antes);
        if (c.recusa) esperarPrazo(mensagens);
        // The check answers true when the technician may ask for parts. Refusal takes both status
        // 112 and a balance left: the last case keeps 112 but has nothing in hand, and passes.
        EXPECT_EQ(services::VERIFICAR_PRAZO_STP("7"), !c.recusa);
        EXPECT_TRUE(mensagens.consumido());
    }
}

TEST_F(Pecas, ATechnicianHoldingPartsBeyondTheTermIsRefusedANewRequest)
{
    executar("UPDATE osvda_stp_arqpedido SET SPS = 112 WHERE IDpSTP = 6991");
    KORVANTE_FRMSTPECA& s = abrirPedido("7");
    EXPECT_EQ(s.LBLFORMULARIO->text(), "STP SOLICITA PECA");
    EXPECT_EQ(G_FORM_ATUAL, "STP SOLICITA PECA");
    EXPECT_EQ(s.LBLPRC->text(), "98162");
    EXPECT_TRUE(s.visivel("BTSAIR"));
    EXPECT_FALSE(s.visivel("BtSalvar"));
    escolherTexto(s, "CMBSEL", "NOVA");
    ASSERT_EQ(s.LBLPROCESSO->text(), "NOVO");
    EXPECT_EQ(s.LBLNR_STP->text(), "NOVO");
    EXPECT_EQ(s.LBLVENDA->text(), "SOLICITACAO TECNICA");
    EXPECT_EQ(s.LBLAJUDA->text(), QStringLiteral("INFORME OS DADOS BASICO PARA INICIAR A SOLICITAÇÃO DE PEÇA."));
    // The message is queued only now because choosing NOVA does not check the term; the save does.
    // The technician can open the form and fill it in before being refused.
    esperarPrazo(mensagens);
    clicar(s, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(s.LBLPROCESSO->text(), "NOVO");
    // Request orders belong to no service order, so a Null NR_OS picks them out from the bench's.
    // The refusal has to come before the temporary order is written, or an empty one would stay
    // behind.
    EXPECT_EQ(contar("zxtemp_osvda", "NR_OS IS NULL"), 0);
    // The single opening recorded is the request screen itself.
    EXPECT_EQ(telas.aberturas().size(), 1u) << "no stock screen opened";
}

TEST_F(Pecas, ANewRequestIsConcludedWithItsItemsAndItsMovementAtOnce)
{
    KORVANTE_FRMSTPECA& s = abrirPedido("8");
    escolherTexto(s, "CMBSEL", "NOVA");
    // the note takes several lines
    digitar(s, "TXTOBSESRVACAO", "bancada 4");
    // Key 13 is Enter. In this field it has to add a line break and not move the focus on, so that
    // the second text lands on its own line.
    teclar(s, "TXTOBSESRVACAO", 13);
    digitar(s, "TXTOBSESRVACAO", "gaveta 2");
    long long pedServ = 0;
    telas.aoAbrir("KORVANTE_FRMACESSO_ESTOQUE", [&](Form& estoque) {
        EXPECT_EQ(estoque.legenda("LBLcVDA"), "10");
        EXPECT_EQ(estoque.legenda("LBLENTRFORM"), "STP SOLICITA PECA");
        pedServ = estoque.legenda("LBLNRPEDIDO").toLongLong();
        filar(pedServ, 1, 501, "2", Decimal::dePonto("10.00"), 10);
        filar(pedServ, 2, 502, "1", Decimal::dePonto("25.00"), 10);
        clicar(estoque, "BTVOLTAR");
    });
    clicar(s, "BtSalvar");
    ASSERT_NE(pedServ, 0);
    auto t = linha("SELECT * FROM zxtemp_osvda WHERE PedServ = ?", {pedServ});
    // The request screen and the bench write to the same temporary table. A Null service order and
    // IDtVDA 10 instead of 9 set the request's rows apart.
    EXPECT_TRUE(t["NR_OS"].ehNulo());
    EXPECT_EQ(t["IDtVDA"].inteiro(), 10);
    EXPECT_EQ(t["CUS"].inteiro(), 8);
    EXPECT_EQ(s.GRIDPEDIDO->Rows(), 3);
    // One column less than the bench's withdrawal grid, whose tenth column is the request number.
    EXPECT_EQ(s.GRIDPEDIDO->Cols(), 9);
    EXPECT_EQ(s.LBLITEM->text(), "2");
    EXPECT_EQ(s.LBLQTDEITEM->text(), "3");
    EXPECT_TRUE(s.TABGERAL->TabVisible(KORVANTE_FRMSTPECA::ABA_PRODUTOS));
    EXPECT_FALSE(s.habilitado("FRAPEDIDO")) << "the note is kept as typed";
    EXPECT_TRUE(s.visivel("BtConcluir"));
    EXPECT_FALSE(s.visivel("BTSAIR"));

    // the conclusion names the number the request is stored under and its status
    const QString proximo = proximaChave("osvda_stp");
    mensagens.esperar(QStringLiteral("SOLICITAÇÃO DE PEÇA NR STP >> %1 GRAVADA - STATUS 120 PEDIDO GRAVADO - O "
                                     "ESTOQUE CENTRAL ENTREGA AS PEÇAS, QUE A OPÇÃO PEÇAS EM MEU PODER LISTA")
                          .arg(proximo));
    clicar(s, "BtConcluir");
    EXPECT_TRUE(mensagens.consumido());
    auto h = linha("SELECT * FROM osvda_stp WHERE CUS = 8");
    const long long nr = h["NR_STP"].inteiro();
    EXPECT_EQ(QString::number(nr), proximo);
    EXPECT_EQ(h["IDtVDA"].inteiro(), 10);
    // The note is stored in capitals with its line break kept.
    EXPECT_EQ(h["OBSERVACAO"].texto(), "BANCADA 4\nGAVETA 2");
    EXPECT_EQ(h["SPS"].inteiro(), 120);
    EXPECT_EQ(h["DT_EM"].texto(), "17/12/2026");
    auto itens = consultar("SELECT * FROM osvda_stp_arqpedido WHERE NR_STP = ? ORDER BY ITEM", {nr});
    ASSERT_EQ(itens.recordCount(), 2);
    EXPECT_EQ(itens["CODPROD"].inteiro(), 501);
    EXPECT_EQ(itens["QTDE"].decimal(), Decimal(2));
    // 2 units are asked for but the balance is 0: in status 120 nothing has been handed over, so
    // the technician does not yet hold anything that the term check could count against him.
    EXPECT_EQ(itens["QTD_SALDO"].decimal(), Decimal());
    EXPECT_EQ(itens["SPS"].inteiro(), 120);
    auto e = linha("SELECT * FROM estoque_central");
    // As with a sale, the request and its movement refer to each other, here with CTRL 'STP' and
    // the request number in NR_CTRL and nSTP. All of it is in place as soon as the conclusion
    // returns, with no later step to add the movement.
    EXPECT_EQ(h["IDestq"].inteiro(), e["IDestq"].inteiro());
    EXPECT_EQ(e["cMIOE"].inteiro(), 51);
    EXPECT_EQ(e["CTRL"].texto(), "STP");
    EXPECT_EQ(e["NR_CTRL"].inteiro(), nr);
    EXPECT_EQ(e["CRS"].inteiro(), 8);
    EXPECT_EQ(e["CUS"].inteiro(), 8);
    EXPECT_EQ(linha("SELECT nSTP FROM estoque_central_saida WHERE IDestq = ?", {e["IDestq"]})["nSTP"].inteiro(), nr);
    EXPECT_EQ(contar("zxtemp_osvda", "PedServ = ? AND SPS = 129", {pedServ}), 1) << "the screen leaves it open";
    EXPECT_EQ(s.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(s.LBLNR_STP->text(), "");
    EXPECT_TRUE(s.visivel("BTSAIR"));
}

TEST_F(Pecas, AFailureInTheRequestsMovementLeavesNoRequest)
{
    // The exit row carries the IDestq of the estoque_central row, so a failure at this insert
    // comes when earlier writes of the conclusion already exist and must be undone.
    executar(
        "CREATE TRIGGER movimento_preso BEFORE INSERT ON estoque_central_saida FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'movimento preso'");
    // The trigger belongs to the database schema and would outlive the test, breaking any later
    // movement. Dropping it in a destructor covers a failed assertion and an exception too, and IF
    // EXISTS lets the drop run when the trigger is already gone.
    struct Remover {
        ~Remover() { executar("DROP TRIGGER IF EXISTS movimento_preso"); }
    } remover;
    KORVANTE_FRMSTPECA& s = abrirPedido("8");
    escolherTexto(s, "CMBSEL", "NOVA");
    telas.aoAbrir("KORVANTE_FRMACESSO_ESTOQUE", [&](Form& estoque) {
        filar(estoque.legenda("LBLNRPEDIDO").toLongLong(), 1, 501, "1", Decimal::dePonto("10.00"), 10);
        clicar(estoque, "BTVOLTAR");
    });
    clicar(s, "BtSalvar");
    mensagens.esperarRelatorioErro(1, "K-0162-00021", "GRAVAR_ESTOQUE_CENTRAL_SAIDA");
    // The database error ends in an error report that closes the program, which the test sees as
    // an exception from the click. s must not be used after this; the checks that follow read the
    // tables alone.
    EXPECT_THROW(clicar(s, "BtConcluir"), ProgramaEncerrado);
    EXPECT_EQ(contar("osvda_stp", "CUS = 8"), 0);
    EXPECT_EQ(contar("osvda_stp_arqpedido", "NR_STP IN (SELECT NR_STP FROM osvda_stp WHERE CUS = 8)"), 0);
    // The movement's first row has to vanish along with the request, which shows that both are
    // written in one transaction.
    EXPECT_EQ(contar("estoque_central"), 0);
}

TEST_F(Pecas, TheAbortGivesBackExactlyWhatWasPicked)
{
    // the counters as the part's units and open orders count them
    services::SALDO_ESTOQUE_RECALCULADO(services::ESTOQUE_SERVICO, QStringLiteral("501"));
    const Decimal qper = contador(501, "QPER"), stp = contador(501, "QTD_STP"), pedido = contador(501, "QTD_PEDIDO"),
                  saldo = contador(501, "QTD_SALDO");
    KORVANTE_FRMSTPECA& s = abrirPedido("8");
    escolherTexto(s, "CMBSEL", "NOVA");
    telas.aoAbrir("KORVANTE_FRMACESSO_ESTOQUE", [&](Form& estoque) {
        const long long pedServ = estoque.legenda("LBLNRPEDIDO").toLongLong();
        filar(pedServ, 1, 501, "2", Decimal::dePonto("10.00"), 10);
        // The same part picked twice, once with a fraction. The abort has to give back line by
        // line: 2 + 1.5 = 3.5. Handling each part once, or truncating, would leave a remainder in
        // the counters.
        filar(pedServ, 2, 501, "1.5", Decimal::dePonto("10.00"), 10);
        clicar(estoque, "BTVOLTAR");
    });
    clicar(s, "BtSalvar");
    ASSERT_EQ(contador(501, "QPER"), qper + Decimal::dePonto("3.5"));

    const QString pergunta = QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO");
    mensagens.esperar(pergunta, OK_CANCELAR, QStringLiteral("ATENÇÃO"), RESP_CANCELAR);
    clicar(s, "BtAbortar");
    // The question comes before any write, so refusing it leaves the picks counted and the screen
    // in its picking state.
    EXPECT_EQ(contador(501, "QPER"), qper + Decimal::dePonto("3.5")) << "Cancel changes nothing";
    EXPECT_TRUE(s.visivel("BtAbortar"));

    mensagens.esperar(pergunta, OK_CANCELAR, QStringLiteral("ATENÇÃO"), RESP_OK);
    clicar(s, "BtAbortar");
    EXPECT_EQ(contador(501, "QPER"), qper);
    EXPECT_EQ(contador(501, "QTD_STP"), stp);
    EXPECT_EQ(contador(501, "QTD_PEDIDO"), pedido);
    EXPECT_EQ(contador(501, "QTD_SALDO"), saldo);
    EXPECT_EQ(s.LBLPROCESSO->text(), "INICIAR");
    EXPECT_EQ(contar("osvda_stp", "CUS = 8"), 0);
    // the temporary order goes with its items: the stock's rebuild, which counts an open temporary
    // order's picks as ordered, finds nothing of it to count again
    const long long pedServ = s.LBLPedSERV->text().toLongLong();
    EXPECT_EQ(contar("zxtemp_osvda", "PedServ = ?", {pedServ}), 0);
    EXPECT_EQ(contar("zxtemp_osvda_arqpedido", "PedServ = ?", {pedServ}), 0);
    services::SALDO_ESTOQUE_RECALCULADO(services::ESTOQUE_SERVICO, QStringLiteral("501"));
    EXPECT_EQ(contador(501, "QPER"), qper);
    EXPECT_EQ(contador(501, "QTD_STP"), stp);
    EXPECT_EQ(contador(501, "QTD_SALDO"), saldo);
}

// The request being built, the picks made: what a workstation's later pick of the same part finds
// after the abort (the two aborts, then a pick of what the shelf holds refused).
TEST_F(Pecas, AfterAnAbortAnotherWorkstationTakesWhatTheShelfHolds)
{
    services::SALDO_ESTOQUE_RECALCULADO(services::ESTOQUE_SERVICO, QStringLiteral("501"));
    // Taken after the rebuild, this is the whole free balance. The other station later asks for
    // exactly this amount, so even one aborted unit still counted as ordered would make its pick
    // too large.
    const Decimal livre = contador(501, "QTD_SALDO");
    ASSERT_GT(livre, Decimal());
    KORVANTE_FRMSTPECA& s = abrirPedido("8");
    // Two rounds, because leftovers of repeated aborts would add up: 1 unit each time, 2 in the
    // end.
    for (int vez = 0; vez < 2; ++vez) {
        salvarPedido(s, [](long long pedServ) { filar(pedServ, 1, 501, "1", Decimal::dePonto("10.00"), 10); });
        mensagens.esperar(QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO"), OK_CANCELAR,
                          QStringLiteral("ATENÇÃO"), RESP_OK);
        clicar(s, "BtAbortar");
        EXPECT_TRUE(mensagens.consumido());
    }
    // the other workstation's stock window rebuilds the part's counters and picks all it shows free
    std::optional<service::ResultadoEscolha> r;
    {
        // r is filled on the other station and read only after this block has ended. It starts
        // empty, and an empty optional never equals GRAVADA, so a pick that did not run also fails
        // the check.
        OutraEstacao outra([&] {
            services::SALDO_ESTOQUE_RECALCULADO(services::ESTOQUE_SERVICO, QStringLiteral("501"));
            service::EscolhaPeca e;
            e.PedServ = service::GRAVAR_ZXTEMP_OSVDA(QStringLiteral("1001"), 9, QStringLiteral("7"));
            e.CODPROD = 501;
            e.QTDE = livre;
            e.SPS = 129;
            e.TE = QStringLiteral("3");
            e.cVDA = 9;
            r = service::GRAVAR_ESCOLHA_PEDIDO_TEMP(e);
        });
    }
    EXPECT_EQ(r, service::ResultadoEscolha::GRAVADA) << "the aborted picks are no longer counted as ordered";
}

// A request taken up on two workstations (the same technician, the request left being built on
// one and taken up by the other's save): the conclusion and the abort guard on its temporary order
// still being built, and the one that comes second, after the other committed or while it still
// writes, writes nothing and says what the other did.
TEST_F(Pecas, TheSecondOfAConclusionAndAnAbortOfOneRequestWritesNothing)
{
    // Each case pairs the button pressed here with the rows the other station's step leaves
    // behind. The guard has to tell the two apart from those rows alone: items gone means aborted,
    // items in 999 means concluded.
    struct Caso {
        const char* nome;
        const char* botao;          // this workstation's
        const char* outraEstacao;   // what the other's committed step left of the temporary order
        QString mensagem;           // %1: the temporary order
    } const casos[] = {
        {"aborted there, concluded here", "BtConcluir", "DELETE FROM zxtemp_osvda_arqpedido WHERE PedServ = ?",
         "O PEDIDO STP DO PEDIDO TEMPORARIO NR >> %1 JÁ FOI ABORTADO EM OUTRA ESTAÇÃO: AS PEÇAS ESCOLHIDAS JÁ VOLTARAM "
         "AO ESTOQUE. NADA FOI GRAVADO NESTA ESTAÇÃO."},
        {"concluded there, aborted here", "BtAbortar",
         "UPDATE zxtemp_osvda_arqpedido SET SPS = 999 WHERE PedServ = ?",
         "O PEDIDO STP DO PEDIDO TEMPORARIO NR >> %1 JÁ FOI CONCLUIDO EM OUTRA ESTAÇÃO: SUAS PEÇAS JÁ ESTÃO NO PEDIDO "
         "STP GRAVADO, QUE A OPÇÃO PEÇAS EM MEU PODER LISTA QUANDO O ESTOQUE CENTRAL AS ENTREGAR. NADA FOI GRAVADO "
         "NESTA ESTAÇÃO."},
    };
    emRodadas(1, [&](int, bool aoMesmoTempo) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            KORVANTE_FRMSTPECA& s = abrirPedido("8");
            const long long pedServ = salvarPedido(
                s, [](long long p) { filar(p, 1, 501, "1", Decimal::dePonto("10.00"), 10); });
            // Read after the pick, so the pick is included. The other station's step is played
            // with row changes only and never touches the counters; any change in QPER must then
            // come from this screen.
            const Decimal qper = contador(501, "QPER");
            const long long pedidos = contar("osvda_stp");
            const QString sql = QString::fromLatin1(c.outraEstacao);
            // aoRedor gets the other station's step first and this screen's second. The flag from
            // emRodadas sets how the two overlap, so the same expectations cover a step already
            // committed and one still being written.
            aoRedor(
                aoMesmoTempo,
                [&] {
                    // The header row is locked before the items are changed. While the other
                    // transaction is open, a guard here that reads the same row under a lock has
                    // to wait, and then sees the finished state instead of a half written one.
                    suporte::consultar("SELECT SPS FROM zxtemp_osvda WHERE PedServ = ? FOR UPDATE", {pedServ});
                    executar(sql, {pedServ});
                    // An abort deletes the header together with the items. A conclusion leaves the
                    // header in 129, as the request test above shows, so the second case changes
                    // the items alone and the header's status cannot serve as the sign of a
                    // conclusion.
                    if (sql.startsWith("DELETE")) executar("DELETE FROM zxtemp_osvda WHERE PedServ = ?", {pedServ});
                },
                [&] {
                    // Only the abort asks first. Its question is answered OK before the guard
                    // runs, so the question has to be queued ahead of the notice that nothing was
                    // written.
                    if (QLatin1String(c.botao) == QLatin1String("BtAbortar"))
                        mensagens.esperar(QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO"), OK_CANCELAR,
                                          QStringLiteral("ATENÇÃO"), RESP_OK);
                    mensagens.esperar(c.mensagem.arg(pedServ), OK_SOMENTE | EXCLAMACAO, QStringLiteral("ATENÇÃO"));
                    clicar(s, c.botao);
                });
            EXPECT_TRUE(mensagens.consumido());
            EXPECT_EQ(contador(501, "QPER"), qper) << "nothing given back, nothing taken";
            EXPECT_EQ(contar("osvda_stp"), pedidos) << "no request written";
            EXPECT_EQ(s.LBLPROCESSO->text(), "INICIAR");
            // The next case opens a screen of its own; this one is taken down so that its state
            // does not carry over.
            s.Unload();
        }
    });
}

// A request left being built (the program ended, the screen closed or another process chosen while
// picking) is taken up again by the technician's next save, with its picks, instead of a new one;
// closing the screen while picking asks, and aborts or stays.
TEST_F(Pecas, ARequestLeftBeingBuiltIsTakenUpAgainAndTheCloseBoxAsksFirst)
{
    // Taken before any pick, because the last check compares with it: after the final abort the
    // counter must be back where it started, with the 2 units returned once.
    const Decimal qper = contador(501, "QPER");
    KORVANTE_FRMSTPECA& s = abrirPedido("8");
    const long long deixado =
        salvarPedido(s, [](long long p) { filar(p, 1, 501, "2", Decimal::dePonto("10.00"), 10); });
    // another process chosen while picking leaves the temporary order as the program killed would
    escolherTexto(s, "CMBSEL", "PEÇAS EM MEU PODER");
    // Leaving the process neither aborts nor concludes: the pick stays live and its units stay
    // counted as ordered. That is what the next save has to find.
    ASSERT_EQ(contar("zxtemp_osvda_arqpedido", "PedServ = ? AND SIT_REG = 'E'", {deixado}), 1);
    const long long temporarios = contar("zxtemp_osvda");

    escolherTexto(s, "CMBSEL", "NOVA");
    // The message quotes the day on which the request was begun, so it is read from the stored
    // order and not assumed to be today.
    const QString dia = consultar("SELECT DT_EM FROM zxtemp_osvda WHERE PedServ = ?", {deixado})["DT_EM"].texto();
    mensagens.esperar(QStringLiteral("O PEDIDO STP INICIADO EM %1 NO PEDIDO TEMPORARIO NR >> %2 NÃO FOI CONCLUIDO NEM "
                                     "ABORTADO >> PC-501 PECA 501 (2 PCS) ,ELE FOI RETOMADO NESTA TELA: INCLUA MAIS "
                                     "PEÇAS SE DESEJAR, DEPOIS TECLE CONCLUIR PARA GRAVAR O PEDIDO OU ABORTAR PARA "
                                     "DEVOLVER AS PEÇAS AO ESTOQUE")
                          .arg(dia)
                          .arg(deixado),
                      OK_SOMENTE | INFORMACAO);
    long long retomado = 0;
    // This time the window is left without a pick. The one item listed afterwards can then only be
    // the pick made before the request was left.
    telas.aoAbrir("KORVANTE_FRMACESSO_ESTOQUE", [&](Form& estoque) {
        retomado = estoque.legenda("LBLNRPEDIDO").toLongLong();
        clicar(estoque, "BTVOLTAR");
    });
    clicar(s, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(retomado, deixado);
    EXPECT_EQ(contar("zxtemp_osvda"), temporarios) << "no new temporary order";
    EXPECT_EQ(s.GRIDPEDIDO->Rows(), 2) << "its pick listed";
    EXPECT_TRUE(s.visivel("BtConcluir"));

    // the close box while picking: Cancel keeps the screen and the request, OK aborts it
    const QString pergunta = QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO");
    // Closing the window takes the same path as the abort button, with the same question. Cancel
    // must stop the close itself, or the screen would go while its temporary order stayed open.
    mensagens.esperar(pergunta, OK_CANCELAR, QStringLiteral("ATENÇÃO"), RESP_CANCELAR);
    s.close();
    EXPECT_TRUE(Registro::carregada<KORVANTE_FRMSTPECA>()) << "Cancel keeps the screen";
    EXPECT_EQ(contar("zxtemp_osvda", "PedServ = ?", {deixado}), 1);
    mensagens.esperar(pergunta, OK_CANCELAR, QStringLiteral("ATENÇÃO"), RESP_OK);
    // From here on s is not used, since OK lets the screen close; the remaining checks read the
    // tables.
    s.close();
    EXPECT_TRUE(mensagens.consumido());
    EXPECT_EQ(contar("zxtemp_osvda", "PedServ = ?", {deixado}), 0);
    EXPECT_EQ(contador(501, "QPER"), qper) << "its picks given back";
}

// The same technician on two workstations: the other one's request screen still builds the
// request it saved (it holds its temporary order), and this one's save does not take it up as
// left: it opens a request of its own, and says nothing of the other. Once the other screen lets
// it go (its program ended, say), the next save here takes it up again.
TEST_F(Pecas, ARequestAnotherWorkstationStillBuildsIsNotTakenUpAsLeft)
{
    // The other station's request is written through the service directly, with no service order
    // and movement code 10, so it looks exactly like one saved on the screen by technician 8.
    const long long outro = service::GRAVAR_ZXTEMP_OSVDA({}, 10, "8");
    filar(outro, 1, 501, "2", Decimal::dePonto("10.00"), 10);
    // the other workstation's screen, on connections of its own, holds the order until told
    std::atomic<int> fase{0};
    // fase is the signal between the two threads: 0 while starting, 1 once the order is held, 2 to
    // tell the thread to let go, 3 when it has. The main thread sets 2; the others come from this
    // thread.
    std::thread outraEstacao([&] {
        {
            // The hold lasts as long as this pointer lives, so the inner block sets its end. A
            // discarded result would release the order at once.
            const std::shared_ptr<void> segura = service::SEGURAR_PEDIDO_STP(outro);
            fase = 1;
            while (fase == 1) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The thread's own connections are released before 3 is announced, so the main thread goes
        // on only when nothing of the hold is left.
        db::liberarTudo();
        fase = 3;
    });
    // let go and joined however the test ends
    struct Soltar {
        std::atomic<int>& fase;
        std::thread& fio;
        // Destroying a std::thread that is still joinable ends the whole program, and a failed
        // ASSERT leaves the test early. soltar is declared after the thread and so is destroyed
        // before it, in time to join.
        ~Soltar()
        {
            if (!fio.joinable()) return;
            // The signal has to come before the join: the thread waits as long as fase is 1, and
            // the join would otherwise never return.
            fase = 2;
            fio.join();
        }
    } soltar{fase, outraEstacao};
    while (fase == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The order is live and has a pick, so without the hold it would count as left. The hold is
    // what sets a request being built apart from an abandoned one.
    EXPECT_FALSE(service::PEDIDO_STP_DEIXADO(8)) << "held by the other workstation";

    KORVANTE_FRMSTPECA& s = abrirPedido("8");
    escolherTexto(s, "CMBSEL", "NOVA");
    long long aberto = 0;
    // No resumption message is queued for this save. The screen has to open a new order without a
    // word, although the same technician has an older one open.
    telas.aoAbrir("KORVANTE_FRMACESSO_ESTOQUE", [&](Form& estoque) {
        aberto = estoque.legenda("LBLNRPEDIDO").toLongLong();
        clicar(estoque, "BTVOLTAR");
    });
    clicar(s, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido()) << "no word of a request left";
    EXPECT_NE(aberto, outro);
    EXPECT_GT(aberto, 0);
    EXPECT_EQ(contar("zxtemp_osvda_arqpedido", "PedServ = ? AND SIT_REG = 'E'", {outro}), 1) << "the other's pick kept";
    // this screen's own request, held here, is not another's
    EXPECT_FALSE(service::PEDIDO_STP_DEIXADO(8));

    // the other workstation lets it go
    fase = 2;
    while (fase != 3) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Joined here in the normal course, after which soltar finds nothing to join and does nothing.
    outraEstacao.join();
    // This screen's own request is aborted first, so that the other station's order is the one
    // left for the next save to find.
    mensagens.esperar(QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO"), OK_CANCELAR,
                      QStringLiteral("ATENÇÃO"), RESP_OK);
    clicar(s, "BtAbortar");
    escolherTexto(s, "CMBSEL", "NOVA");
    // Looked up before the save, both to check which order is found and because the expected
    // message is built from its data.
    const auto deixado = service::PEDIDO_STP_DEIXADO(8);
    ASSERT_TRUE(deixado);
    EXPECT_EQ(deixado->PedServ, outro);
    mensagens.esperar(service::MSG_PEDIDO_STP_RETOMADO(*deixado), OK_SOMENTE | INFORMACAO);
    long long retomado = 0;
    telas.aoAbrir("KORVANTE_FRMACESSO_ESTOQUE", [&](Form& estoque) {
        retomado = estoque.legenda("LBLNRPEDIDO").toLongLong();
        clicar(estoque, "BTVOLTAR");
    });
    clicar(s, "BtSalvar");
    EXPECT_TRUE(mensagens.consumido());
    // The order number proves that the save took up the existing request, pick included, and did
    // not open a third one.
    EXPECT_EQ(retomado, outro);
}

TEST_F(Pecas, ThePartsInMyKeepingAreListedByPartName)
{
    // Request 701 belongs to technician 8. Its item is held and has a balance, so the technician
    // is the one thing that keeps it off the list of technician 7.
    executar(
        "INSERT INTO OSVDA_STP (NR_STP, IDtVDA, CUS, DT_EM, SPS, SIT_REG) VALUES (701, 10, 8, '2026-12-16', 120, 'E')");
    // Each row fails one condition of the list: the first is another technician's, the second is
    // cancelled although in 112, and the third is in 121 instead of 112.
    executar(
        "INSERT INTO OSVDA_STP_ARQPEDIDO (NR_STP, ITEM, CODPROD, QTDE, QTD_SALDO, SPS, SIT_REG) VALUES "
        "(701, 1, 501, 1, 1, 112, 'E'), (700, 3, 501, 1, 1, 112, 'X'), (700, 4, 501, 1, 1, 121, 'E')");
    KORVANTE_FRMSTPECA& s = abrirPedido("7");
    escolherTexto(s, "CMBSEL", QStringLiteral("PEÇAS EM MEU PODER"));
    ASSERT_EQ(s.LBLPROCESSO->text(), "CONSULTAR");
    ASSERT_TRUE(s.visivel("GRIDDADOS"));
    // The heading and the two items of request 700 still held, 501 and 502. Any of the rows added
    // above would raise the count.
    ASSERT_EQ(s.GRIDDADOS->Rows(), 3);
    const QStringList primeira = {"501", "PC-501", "PECA 501", "700", "10", "3", "0", "0", "3", "ITEM COM O TECNICO"};
    for (int c = 0; c < primeira.size(); ++c) EXPECT_EQ(s.GRIDDADOS->TextMatrix(1, c), primeira[c]) << c;
    EXPECT_EQ(s.GRIDDADOS->TextMatrix(2, 2), "PECA 502");
    EXPECT_TRUE(s.visivel("BTCANCELAR"));
    clicar(s, "BTCANCELAR");
    // Cancelling cuts the grid back to its heading and asks for a new choice, so no item of the
    // old list stays on the screen.
    EXPECT_EQ(s.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(s.LBLAJUDA->text(), QStringLiteral("SELECIONE UMA DAS OPÇOES DE SELEÇÃO"));
}

}  // namespace
