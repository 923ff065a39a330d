// The writers of the parts documents (the technicians' requests and the service orders' parts
// sales, their returns and settlements, the temporary orders of the bench and of the other stock
// exits, the purchase request for awaited parts) and of the sales, the reservations and the
// customers' purchase orders, each run on a request, a unit or a document that also holds closed
// records (fechados.h). Technician 7's request 9101 holds, beside the item still with him (91013,
// 112, two units reserved), an item all given back (91011, 121) and one settled on a unit (91012,
// 999); his order 1002 has the closed sale 9103 (999) and the sale 9102 with an item given back
// (91021, 121) and one still his (91022, 131).

#include "fechados.h"

#include "bancada_teste.h"

#include "service/codigos.h"
#include "service/parts/devolucao_pecas.h"
#include "service/parts/documentos_pecas.h"
#include "service/parts/manutencao_pedidos.h"
#include "service/parts/outras_saidas.h"
#include "service/parts/retirada_stp.h"
#include "services/estoque.h"
#include "services/ordem_compra_cliente.h"
#include "services/pedidos_venda.h"

#include "core/conexao.h"
#include "platform/db.h"

using namespace plataforma;
using namespace suporte;
using ::registros::Caso;

namespace {

// Each entry of CASOS is one test. Most fixtures start from pedidoEVendas() and add what their
// writer needs; the step then calls the public functions, which may reach the named writers
// indirectly. Finished items sit next to live ones in the same order, so a writer that selects by
// order number alone would move rows it has to leave.
class EscritorPecas : public bancada::Teste, public ::testing::WithParamInterface<Caso> {};

TEST_P(EscritorPecas, MovesTheLiveRecordAndLeavesTheClosedOnesAsTheyClosed)
{
    ::registros::rodar(GetParam());
}

// In the requests' items the balance is the quantity less what was given back and settled: 91011
// has 1 - 1 - 0 = 0, 91012 has 1 - 0 - 1 = 0 and 91013 has 2 - 0 - 0 = 2. Finished items keep
// SIT_REG 'E' and differ by status, 121 or 999, so SIT_REG alone does not tell them from 91013.
void pedidoEVendas()
{
    executar(
        "INSERT INTO osvda_stp (NR_STP, IDtVDA, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
        "(9101, 10, 7, '2026-12-15', '09:00:00', 120, 'E'), (9104, 10, 7, '2026-12-10', '09:00:00', 999, 'E')");
    executar(
        "INSERT INTO osvda_stp_arqpedido (IDpSTP, NR_STP, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, "
        "QTD_SALDO, SPS, SIT_REG) VALUES "
        "(91011, 9101, 1, 501, 1, 1, 1, 0, 0, 121, 'E'), (91012, 9101, 2, 501, 1, 0, 1, 1, 0, 999, 'E'), "
        "(91013, 9101, 3, 501, 2, 0, 2, 0, 2, 112, 'E'), (91041, 9104, 1, 501, 1, 0, 1, 1, 0, 999, 'E')");
    // Two rows of part 501 at 112 stand for the two units of item 91013. The third, part 502,
    // belongs to sale 9102 through CTRLS and NR_CTRLS and has no request.
    executar(
        "INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES "
        "(501, 9101, 112, 'E', '', 0), (501, 9101, 112, 'E', '', 0), (502, 0, 640, 'E', 'OSVDA', 9102)");
    executar(
        "INSERT INTO osvda (OSVDA, NR_OS, IDtVDA, CVDA, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
        "(9102, 1002, 9, 9, 7, '2026-12-16', '10:00:00', 131, 'E'), "
        "(9103, 1002, 9, 9, 7, '2026-12-12', '10:00:00', 999, 'E')");
    // Items 1 and 2 of sale 9102 are both one unit of part 502, so the part's code does not tell
    // the returned item from the live one; the item's number or key has to.
    executar(
        "INSERT INTO osvda_arqpedido (IDpOSVDA, OSVDA, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, "
        "QTD_SALDO, SPS, SIT_REG) VALUES "
        "(91021, 9102, 1, 502, 1, 1, 1, 0, 0, 121, 'E'), (91022, 9102, 2, 502, 1, 0, 1, 0, 0, 131, 'E'), "
        "(91031, 9103, 1, 501, 1, 0, 1, 0, 0, 999, 'E')");
}

// The bench's temporary order 9201 of order 1002 (open, 129) with a withdrawal of one unit of
// item 91013, its unit given to the order (639).
void pedidoTemporario()
{
    // Must come first: the temporary item below points to request item 91013, and the UPDATE at
    // the end takes one of the units inserted there.
    pedidoEVendas();
    executar(
        "INSERT INTO zxtemp_osvda (PedServ, NR_OS, IDtVDA, CVDA, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
        "(9201, 1002, 9, 9, 7, '2026-12-17', '09:30:00', 129, 'E')");
    // Takes 1 of the 2 units of item 91013, so one more can still be withdrawn, as the case of the
    // second withdrawal does.
    executar(
        "INSERT INTO zxtemp_osvda_arqpedido (IDpPedServ, PedServ, NR_STP, IDpSTP, ITEM, CODPROD, QTDE, QTD_DEV, "
        "QTD_SPE, QTD_BAIXA, QTD_SALDO, SPS, SIT_REG) VALUES (92011, 9201, 9101, 91013, 1, 501, 1, 0, 1, 0, 1, 129, "
        "'E')");
    // Both units of the request match, so LIMIT 1 is what leaves one at 112 with the technician
    // and gives the other to the order. Without it the stock would show two units given against an
    // item of one.
    executar("UPDATE fiscal_lfrelestqserv SET SPS = 639, NR_CTRLS = 9201 WHERE NR_STP = 9101 AND SPS = 112 LIMIT 1");
}

// Goes with returns opened as kind 10, the requests' IDtVDA. The lookup's result is dereferenced
// directly, so the process has to be one that PROCESSO_DEVOLUCAO knows.
const service::ProcessoDevolucao& stp()
{
    return *service::PROCESSO_DEVOLUCAO(service::PSE_DEVOLUCAO_STP.valor());
}
// The counterpart for returns opened as kind 9, whose item is a sale's and not a request's.
const service::ProcessoDevolucao& venda()
{
    return *service::PROCESSO_DEVOLUCAO(service::PSE_DEVOLUCAO_VENDA_OS.valor());
}

// Used by the cases of the return; the entries also name moverItemOrigem, which is reached through
// the public functions and not called here.
const char* const DEVOLUCAO = "src/service/parts/devolucao_pecas.cpp";

// The return a case's fixture opened, for its writer.
long long devolucao = 0;
// With the ones around it, shortens the entries; each must stay the path of the file that defines
// the functions named beside it.
const char* const DOCUMENTOS = "src/service/parts/documentos_pecas.cpp";
const char* const MANUTENCAO = "src/service/parts/manutencao_pedidos.cpp";
const char* const OUTRAS = "src/service/parts/outras_saidas.cpp";
const char* const VENDAS = "src/services/pedidos_venda.cpp";

using namespace service;

// The live item of that number of an order, as the maintenance's item grid shows it.
ItemMostrado itemVivo(long long tipo, long long numero, long long item)
{
    // Table, key and value column depend on the kind of order, so one query serves requests (10),
    // sales (9) and other exits (99). Identifiers cannot be bound as parameters and are put into
    // the text; the order and item numbers are bound.
    const TipoPedidoServico& t = *TIPO_PEDIDO_SERVICO(tipo);
    const db::Recordset r =
        consultar(QStringLiteral("SELECT CODPROD, QTDE, SPS, %1 AS VALOR FROM %2 WHERE %3 = ? AND ITEM = ? AND "
                                 "SIT_REG = 'E'")
                      .arg(t.valor ? QString::fromLatin1(t.valor) : QStringLiteral("NULL"),
                           QString::fromLatin1(t.itens), QString::fromLatin1(t.chave)),
                  {numero, item});
    // ADD_FAILURE and not ASSERT, because a fatal assertion returns without a value and cannot
    // stand in a function that returns one. The test is marked as failed and goes on with an empty
    // item.
    if (r.eof()) ADD_FAILURE() << "no live item " << item << " in order " << numero;
    return r.eof() ? ItemMostrado{} : ItemMostrado{item, r["CODPROD"].inteiro(), r["QTDE"], r["SPS"], r["VALOR"]};
}

// Technician 7's request 9105, concluded and waiting for the central stock (120): its items 501
// (and 502, of two) × 1.
void pedidoAguardando(int itens)
{
    // Nothing has been delivered yet: the items wait at 120 and no stock unit is tied to them,
    // unlike request 9101.
    executar(
        "INSERT INTO osvda_stp (NR_STP, IDtVDA, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
        "(9105, 10, 7, '2026-12-16', '09:00:00', 120, 'E')");
    executar(
        "INSERT INTO osvda_stp_arqpedido (IDpSTP, NR_STP, ITEM, CODPROD, QTDE, SPS, SIT_REG) VALUES "
        "(91051, 9105, 1, 501, 1, 120, 'E')");
    // Any number above 1 gives exactly two items. Two let a case delete item 2 and leave the
    // request with item 1; one serves the cases where the whole request goes.
    if (itens > 1)
        executar(
            "INSERT INTO osvda_stp_arqpedido (IDpSTP, NR_STP, ITEM, CODPROD, QTDE, SPS, SIT_REG) VALUES "
            "(91052, 9105, 2, 502, 1, 120, 'E')");
}

// Other stock exit 9601 (an internal request, open at 120): its item of two units of part 501 and
// the first unit's link.
void saidaOspe()
{
    // Kind 2 has to agree with the text '02-...' that the case of the exit's units passes.
    executar("INSERT INTO estoque_ospe (NR_OSPE, TIPO_OSPE, SPS, SIT_REG) VALUES (9601, 2, 120, 'E')");
    executar(
        "INSERT INTO estoque_ospe_pedido (NR_OSPE, CODPROD, ITEM, QTDE, C_PECA, VCPECA, SPS, SIT_REG) VALUES "
        "(9601, 501, 1, 2, 'PC-501', 10, 120, 'E')");
    // Subitem '1' covers one of the item's two units, so the writer of the units meets a row
    // already there as well as a unit without one.
    executar(
        "INSERT INTO estoque_ospe_pedido_reldados (NR_OSPE, ITEM, SUBITEM, C_PECA, CODPROD, QTDE, SPS, SIT_REG) "
        "VALUES (9601, 1, '1', 'PC-501', 501, 1, 120, 'E')");
}

// Direct sale 9301 (open, 116) of one unit of part 502, with its check list 9311 (and, drawn from
// reservation 9701, the reservation's item it served).
void vendaDireta()
{
    // The sale, its item and the item's detail start at 116 together. The detail is tied to the
    // item by 93011 and not to the sale's number.
    executar("INSERT INTO venda (nVDA, SPS, SIT_REG) VALUES (9301, 116, 'E')");
    executar(
        "INSERT INTO venda_arqpedido (IDpVDA, nVDA, CODPROD, QTDE, SPS, SIT_REG) VALUES (93011, 9301, 502, 1, "
        "116, 'E')");
    executar(
        "INSERT INTO venda_arqpedido_reldetalhe (IDpVDA, QTDE, SERIE_PECA, LOTE, SPS, SIT_REG) VALUES "
        "(93011, 1, 'S-1', 1, 116, 'E')");
    executar("INSERT INTO chklist (CHKLIST, nVDA) VALUES ('9311', 9301)");
    executar("INSERT INTO chklist_detalhe (CHKLIST, CTRL, NR_CTRL, SIT_REG) VALUES (9311, 'VDA', 9301, 'E')");
}
void vendaDaReserva()
{
    // The same sale and number as the direct one; what makes it a sale from a reservation is the
    // link row, and the deletion is called with kind 15 instead of 1.
    vendaDireta();
    executar("INSERT INTO venda_rsvda_relvenda (nRSVDA, nVDA) VALUES (9701, 9301)");
    // The reservation is fully served, 1 reserved = 1 served + 0 pending, so deleting the sale has
    // something to give back to it.
    executar(
        "INSERT INTO venda_rsvda_arqpedido (nRSVDA, CODPROD, QTDE, QTDE_ATDE, QTDE_PDTE, SPS, SIT_REG) VALUES "
        "(9701, 502, 1, 1, 0, 196, 'E')");
}

// The deletion of an order of a kind (services::EXCLUIR_PEDIDO_VENDA): the tables of that kind.
Caso exclusao(const char* nome, long long tipo, long long numero, std::function<void()> preparar,
              std::vector<const char*> tabelas)
{
    // Kind and number are captured by value, since this function's parameters are gone by the time
    // the case runs. The empty braces only hold the place of the member before the list of tables,
    // which is needed because one writer serves five kinds and each kind uses different tables.
    return {nome,
            {{VENDAS, "EXCLUIR_PEDIDO_VENDA"}},
            std::move(preparar),
            [tipo, numero] { services::EXCLUIR_PEDIDO_VENDA(tipo, numero); },
            {},
            std::move(tabelas)};
}

// The lambdas run with their test and not while this table is built, so a fixture may use the
// database and an entry can refer to rows that do not exist yet.
const std::vector<Caso> CASOS = ::registros::declarar({
    // the item given back is the request's, or the sale's
    {"the return of the request's live item, concluded",
     {{DEVOLUCAO, "CONCLUIR_DEVOLUCAO"}, {DEVOLUCAO, "moverItemOrigem"}},
     pedidoEVendas,
     [] {
         // Gives back both units of 91013, the item's whole balance. A failed ASSERT leaves this
         // lambda, so the conclusion is not tried on a return whose item was refused; nullopt and
         // the empty text both mean no refusal.
         const long long nr = GRAVAR_ESTOQUE_DEV(10, QStringLiteral("SOBRA"));
         ASSERT_EQ(DEVOLVER_ITEM(stp(), nr, 91013, 501, Decimal(2)), std::nullopt);
         ASSERT_EQ(CONCLUIR_DEVOLUCAO(nr).recusa, QString());
     },
     {},
     {"ESTOQUE_DEV", "OSVDA_STP_ARQPEDIDO"}},
    {"the return of the request's live item, aborted",
     {{DEVOLUCAO, "ABORTAR_DEVOLUCAO"}},
     [] {
         // Opening the return belongs to the fixture, so that the step holds the abort alone. The
         // two are separate lambdas, so the number passes through the namespace's variable, which
         // is set again each time the fixture runs.
         pedidoEVendas();
         devolucao = GRAVAR_ESTOQUE_DEV(10, QStringLiteral("SOBRA"));
         ASSERT_EQ(DEVOLVER_ITEM(stp(), devolucao, 91013, 501, Decimal(1)), std::nullopt);
     },
     [] { ABORTAR_DEVOLUCAO(devolucao); }},
    {"the return of the sale's live item, concluded",
     {{DEVOLUCAO, "CONCLUIR_DEVOLUCAO"}, {DEVOLUCAO, "moverItemOrigem"}},
     pedidoEVendas,
     [] {
         // Kind 9 with venda(), and the live item 91022 by its own key: item 91021 of the same
         // sale has the same part and quantity but is already given back.
         const long long nr = GRAVAR_ESTOQUE_DEV(9, QStringLiteral("SOBRA"));
         ASSERT_EQ(DEVOLVER_ITEM(venda(), nr, 91022, 502, Decimal(1)), std::nullopt);
         ASSERT_EQ(CONCLUIR_DEVOLUCAO(nr).recusa, QString());
     },
     {},
     {"ESTOQUE_DEV", "OSVDA_ARQPEDIDO"}},
    {"the settlement of a withdrawal that spends the live item",
     {{DOCUMENTOS, "BAIXAR_ITEM_STP"}, {DOCUMENTOS, "ENCERRAR_ITEM_STP"}, {DOCUMENTOS, "ENCERRAR_PEDIDO_STP"}},
     pedidoEVendas,
     [] {
         // Settles both units of request item 91013 on sale item 91022. The balance goes 2 - 2 =
         // 0, and as items 91011 and 91012 are finished already, nothing of request 9101 stays
         // open; that is why the entry names the request's close too.
         ItemCopiado i;
         i.origem.CODPROD = 501;
         i.origem.QTDE = 2;
         i.origem.NR_STP = 9101;
         i.origem.IDpSTP = 91013;
         i.chave = 91022;
         LIQUIDAR_ITENS_STP({i}, 131);
     }},
    {"the request's central-stock movement",
     {{DOCUMENTOS, "GRAVAR_IDESTQ_OSVDA_STP"}},
     pedidoEVendas,
     [] { GRAVAR_IDESTQ_OSVDA_STP(9101, QStringLiteral("77")); }},
    {"the unit's finish closes its sales",
     {{DOCUMENTOS, "ENCERRAR_OSVDA_OS"}},
     pedidoEVendas,
     [] { ENCERRAR_OSVDA_OS(QStringLiteral("1002")); }},
    {"the sale's totals from the items written with it",
     {{DOCUMENTOS, "TOTALIZAR_OSVDA"}},
     pedidoEVendas,
     [] { TOTALIZAR_OSVDA(9102); }},
    // a request's, a sale's and an other exit's item
    {"the maintenance changes a live item's quantity",
     {{MANUTENCAO, "ALTERAR_QTDE_ITEM_PEDIDO"}},
     [] {
         // The parts request and sale do not include an other exit, so its order is added for the
         // third kind.
         pedidoEVendas();
         saidaOspe();
     },
     [] {
         // One call lowers a quantity and two raise it: the request's item goes from 2 to 1, the
         // sale's from 1 to 2 and the exit's from 2 to 3. Each is given the item as just read from
         // the table, and an empty answer means the change was accepted.
         EXPECT_EQ(ALTERAR_QTDE_ITEM_PEDIDO(*TIPO_PEDIDO_SERVICO(10), 9101, itemVivo(10, 9101, 3), Decimal(1)), "");
         EXPECT_EQ(ALTERAR_QTDE_ITEM_PEDIDO(*TIPO_PEDIDO_SERVICO(9), 9102, itemVivo(9, 9102, 2), Decimal(2)), "");
         EXPECT_EQ(ALTERAR_QTDE_ITEM_PEDIDO(*TIPO_PEDIDO_SERVICO(99), 9601, itemVivo(99, 9601, 1), Decimal(3)), "");
     }},
    {"the maintenance deletes a live item",
     {{MANUTENCAO, "EXCLUIR_ITEM_PEDIDO_SERVICO"}},
     [] {
         pedidoEVendas();
         // Two items, so that the request still has item 1 after item 2 is deleted.
         pedidoAguardando(2);
         saidaOspe();
     },
     [] {
         // a request's item waiting for the central stock (one with the technician is not deleted)
         EXPECT_EQ(EXCLUIR_ITEM_PEDIDO_SERVICO(*TIPO_PEDIDO_SERVICO(10), 9105, itemVivo(10, 9105, 2)), "");
         EXPECT_EQ(EXCLUIR_ITEM_PEDIDO_SERVICO(*TIPO_PEDIDO_SERVICO(9), 9102, itemVivo(9, 9102, 2)), "");
         EXPECT_EQ(EXCLUIR_ITEM_PEDIDO_SERVICO(*TIPO_PEDIDO_SERVICO(99), 9601, itemVivo(99, 9601, 1)), "");
     }},
    {"the maintenance adds a part from the stock to a parts sale's waiting item",
     {{MANUTENCAO, "GRAVAR_ESCOLHA_PEDIDO_SERVICO"}},
     [] {
         pedidoEVendas();
         // A sale of its own, still waiting at 120, because the items of sale 9102 are at 121 and
         // 131. It shares number 9105 with the waiting request, but in another table, and this
         // case does not create that request.
         executar(
             "INSERT INTO osvda (OSVDA, NR_OS, IDtVDA, CVDA, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
             "(9105, 1002, 9, 9, 7, '2026-12-16', '11:00:00', 120, 'E')");
         executar(
             "INSERT INTO osvda_arqpedido (IDpOSVDA, OSVDA, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, "
             "QTD_SALDO, SPS, SIT_REG) VALUES (91051, 9105, 1, 501, 1, 0, 0, 0, 0, 120, 'E')");
     },
     [] {
         // Part 501 is already the sale's item 1 with quantity 1 and waiting, so the 2 units
         // chosen here meet that item.
         service::EscolhaPeca e;
         e.PedServ = 9105;
         e.CODPROD = 501;
         e.QTDE = Decimal(2);
         e.TE = QStringLiteral("3");
         e.cVDA = 9;
         EXPECT_EQ(service::GRAVAR_ESCOLHA_PEDIDO_SERVICO(e), service::ResultadoEscolha::GRAVADA);
     }},
    {"the maintenance closes a direct sale",
     {{MANUTENCAO, "GRAVAR_ENCERRAMENTO_VENDA"}},
     [] { executar("INSERT INTO venda (nVDA, SPS, SIT_REG) VALUES (9301, 115, 'E')"); },
     [] { GRAVAR_ENCERRAMENTO_VENDA(9301, 7, QStringLiteral("2026-12-17"), QStringLiteral("X")); }},
    {"the bench's close of a parts order: its temporary order and movement",
     {{DOCUMENTOS, "ENCERRAR_ZXTEMP_OSVDA"}},
     [] {
         // The close is also given the central-stock movement 9401, which the withdrawal's fixture
         // does not have, so its header and exit row are added here.
         pedidoTemporario();
         executar("INSERT INTO estoque_central (IDestq, CTRL, SIT_REG) VALUES (9401, 'STP', 'E')");
         executar("INSERT INTO estoque_central_saida (IDestq, SIT_REG) VALUES (9401, 'E')");
     },
     [] { ENCERRAR_ZXTEMP_OSVDA(9201, QStringLiteral("9401"), QStringLiteral("9"), QStringLiteral("9102")); }},
    {"a parts request's conclusion: its temporary order's items",
     {{DOCUMENTOS, "ENCERRAR_ITENS_ZXTEMP_OSVDA"}},
     pedidoTemporario,
     [] { ENCERRAR_ITENS_ZXTEMP_OSVDA(9201); }},
    {"the bench's abort of a withdrawal: its temporary order",
     {{DOCUMENTOS, "EXCLUIR_ZXTEMP_OSVDA"}},
     pedidoTemporario,
     [] { EXCLUIR_ZXTEMP_OSVDA(9201, true); }},
    {"a second withdrawal of the same request item on the temporary order",
     {{"src/service/parts/acesso_estoque.cpp", "ACRESCENTAR_ITEM_PEDIDO_TEMP"}},
     pedidoTemporario,
     [] {
         // The same request item as the order's first withdrawal. That one took 1 of the 2 units,
         // so this one takes the last: 1 + 1 = 2, and one unit is still at 112 for it. The writer
         // named in the entry is reached through GRAVAR_RETIRADA_STP.
         RetiradaStp r;
         r.PedServ = 9201;
         r.NR_STP = 9101;
         r.IDpSTP = 91013;
         r.CODPROD = 501;
         r.QTDE = Decimal(1);
         r.SPS = 129;
         r.TE = QStringLiteral("3");
         r.cVDA = 9;
         ASSERT_EQ(GRAVAR_RETIRADA_STP(r), ResultadoRetirada::GRAVADA);
     }},
    {"the purchase request for a part awaited: a part listed already",
     {{DOCUMENTOS, "GRAVAR_ESTOQUE_SCPRA_PEDIDO"}},
     [] {
         pedidoEVendas();
         executar("INSERT INTO estoque_scpra (NR_SCPRA, NR_OS, SIT_REG) VALUES (9501, 1002, 'E')");
         // The code is copied from the product table, so the listed part has exactly the code of
         // part 502, the part of sale 9102's items. The quantity 5 is unlike the sale's, which
         // makes a change to the row visible.
         executar(
             "INSERT INTO estoque_scpra_pedido (NR_SCPRA, ITEM, C_PECA, QTDE, SIT_REG) SELECT 9501, 1, CODIGO, 5, 'E' "
             "FROM sis_produto WHERE CODPROD = 502");
     },
     [] { GRAVAR_ESTOQUE_SCPRA_PEDIDO(9501, QStringLiteral("9102")); }},
    {"the other stock exits: the abort of a temporary order",
     {{OUTRAS, "ABORTAR_PEDIDO_SAIDA"}},
     pedidoTemporario,
     [] { ABORTAR_PEDIDO_SAIDA(9201); }},
    {"the other stock exits: an exit order's total and close",
     {{OUTRAS, "ENCERRAR_ESTOQUE_OSPE"}, {OUTRAS, "ENCERRAR_ESTOQUE_OSPE_PEDIDO"}},
     [] {
         // Not saidaOspe(), whose order is of kind 2: this step passes the text of kind 03, and
         // the two have to agree. The item is 2 units at 10, that is 20 for the order.
         executar("INSERT INTO estoque_ospe (NR_OSPE, TIPO_OSPE, SPS, SIT_REG) VALUES (9601, 3, 120, 'E')");
         executar(
             "INSERT INTO estoque_ospe_pedido (NR_OSPE, CODPROD, ITEM, QTDE, C_PECA, VCPECA, SPS, SIT_REG) VALUES "
             "(9601, 501, 1, 2, 'PC-501', 10, 120, 'E')");
     },
     [] {
         // The order is closed by its number and kind, its item by the part's code, which must be
         // the C_PECA inserted above.
         ENCERRAR_ESTOQUE_OSPE(9601, QStringLiteral("03-DESCARTE - PEÇA COM DEFEITO"));
         ENCERRAR_ESTOQUE_OSPE_PEDIDO(9601, QStringLiteral("PC-501"));
     }},
    {"the other stock exits: the units of an exit order",
     {{OUTRAS, "GRAVAR_ESTOQUE_OSPE_PEDIDO_RELDADOS"}},
     saidaOspe,
     [] {
         ASSERT_TRUE(
             GRAVAR_ESTOQUE_OSPE_PEDIDO_RELDADOS(9601, QStringLiteral("02-SIPG-SOLICITAÇÃO INTERNA PEÇA GERENTE")));
     }},
    {"a sale's status",
     {{VENDAS, "ATUALIZAR_STATUS_VENDA"}},
     [] { executar("INSERT INTO venda (nVDA, SPS, SIT_REG) VALUES (9301, 115, 'E')"); },
     [] { services::ATUALIZAR_STATUS_VENDA(9301, 116); }},
    {"a sale's items taken back",
     {{VENDAS, "ESTORNAR_ITENS_VENDA"}},
     [] {
         // The sale's unit is added in its final state, 999 with 'F', unlike the live rows of the
         // other fixtures, so the items are taken back from a sale whose stock row has already
         // been finished.
         vendaDireta();
         executar(
             "INSERT INTO fiscal_lfrelestqvda (CODPROD, CTRLS, nVDA, SPS, SIT_REG) VALUES (502, 'VDA', 9301, 999, "
             "'F')");
     },
     [] { services::ESTORNAR_ITENS_VENDA(9301); }},
    // the deletion of an order of each kind: its own tables
    exclusao("a parts request deleted", 10, 9105, [] { pedidoAguardando(1); }, {"OSVDA_STP", "OSVDA_STP_ARQPEDIDO"}),
    exclusao("a direct sale deleted", 1, 9301, vendaDireta, {"VENDA", "VENDA_ARQPEDIDO"}),
    exclusao("a sale drawn from a reservation deleted", 15, 9301, vendaDaReserva,
             {"VENDA", "VENDA_ARQPEDIDO", "VENDA_RSVDA_ARQPEDIDO"}),
    exclusao("a service order's parts sale deleted", 9, 9102, pedidoEVendas, {"OSVDA", "OSVDA_ARQPEDIDO"}),
    exclusao("an other stock exit deleted", 99, 9601, saidaOspe,
             {"ESTOQUE_OSPE", "ESTOQUE_OSPE_PEDIDO", "ESTOQUE_OSPE_PEDIDO_RELDADOS"}),
    {"the maintenance deletes a parts request nothing of which was delivered",
     {{MANUTENCAO, "excluirItemAguardando"}},
     [] { pedidoAguardando(1); },
     [] { ASSERT_EQ(EXCLUIR_PEDIDO_STP(9105), QString()); },
     {"osvda_stp"}},
    {"the maintenance deletes a parts request's item waiting for delivery",
     {{MANUTENCAO, "excluirItemAguardando"}},
     [] { pedidoAguardando(2); },
     [] { ASSERT_EQ(EXCLUIR_ITEM_STP(9105, 502, 2), QString()); },
     {"osvda_stp"}},
    // an item deleted of a scratch sale, of a service order's parts sale and of an other exit
    {"an item of a sale's scratch order deleted",
     {{VENDAS, "EXCLUIR_ITEM_PEDIDO_TEMP"}},
     [] {
         // The step deletes from three kinds of order, each with its own tables, so all three have
         // to exist. Scratch order 9310 has two items, and the one of part 502 must outlive the
         // deletion.
         pedidoEVendas();
         saidaOspe();
         executar(
             "INSERT INTO zxtemp_vda_pedido (IDpZXVDA, idVDA, Item, CODPROD, SPS, SIT_REG) VALUES "
             "(93101, 9310, 1, 501, 115, 'E'), (93102, 9310, 2, 502, 115, 'E')");
     },
     [] {
         // The first argument chooses the tables: 1 the scratch order, 9 the service order's sale,
         // 99 the other exit. Part and item number are both given, and in sale 9102 only the item
         // number tells the live item from the one given back.
         services::EXCLUIR_ITEM_PEDIDO_TEMP(1, 9310, QStringLiteral("501"), 1);
         services::EXCLUIR_ITEM_PEDIDO_TEMP(9, 9102, QStringLiteral("502"), 2);
         services::EXCLUIR_ITEM_PEDIDO_TEMP(99, 9601, QStringLiteral("501"), 1);
     }},
    {"an item's quantity changed back, of a parts sale and of an other exit",
     {{VENDAS, "ESTORNAR_ITEM_PEDIDO"}},
     [] {
         pedidoEVendas();
         saidaOspe();
     },
     [] {
         // In both calls the second quantity is the one the fixture stored, 1 for the sale's item
         // and 2 for the exit's, and the first is the other value, so one call goes up and the
         // other down.
         services::ESTORNAR_ITEM_PEDIDO(9, 9102, 2, Decimal(2), Decimal(1), QStringLiteral("502"));
         services::ESTORNAR_ITEM_PEDIDO(99, 9601, 1, Decimal(1), Decimal(2), QStringLiteral("501"));
     }},
    {"a reservation's covered quantity",
     {{"src/services/estoque.cpp", "RECALCULAR_SALDO_ESTOQUE"}},
     [] {
         executar("UPDATE sis_produto_estoque SET EV = 'S' WHERE CODPROD = 501");
         // 7 available and 7 billed cannot belong to a reservation of 1 unit, so figures left over
         // from before the recalculation are easy to recognise.
         executar(
             "INSERT INTO venda_rsvda_arqpedido (nRSVDA, CODPROD, QTDE, QTDE_PDTE, QTDE_DISP, QTDE_FAT, SPS, SIT_REG) "
             "VALUES (9701, 501, 1, 1, 7, 7, 195, 'E')");
     },
     [] {
         // A named object, so the connection it sets lasts until the lambda ends and covers the
         // call below; an unnamed one would be destroyed at the end of its own statement.
         core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
         services::RECALCULAR_SALDO_ESTOQUE(QStringLiteral("501"));
     }},
    {"a customer's purchase order's balance",
     {{"src/services/ordem_compra_cliente.cpp", "ATUALIZAR_SALDO_OCC"}},
     [] {
         // The order starts with quantity 0 and two detail rows at different statuses, 740 and
         // 736, so a balance taken from the rows differs from what is stored.
         executar("INSERT INTO fin_occ (NR_OCC, occ, QTDE, SPS, SIT_REG) VALUES (9801, 'OC-9801', 0, 921, 'E')");
         executar(
             "INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, ITEM, SPS, SIT_REG) VALUES (9801, 1, 740, 'E'), "
             "(9801, 2, 736, 'E')");
     },
     [] { services::ATUALIZAR_SALDO_OCC(9801); }},
});

// The number in a test's name is the entry's position in CASOS, because the descriptions are not
// valid GoogleTest names; add entries at the end to keep the existing names.
INSTANTIATE_TEST_SUITE_P(Escritores, EscritorPecas, ::testing::ValuesIn(CASOS),
                         [](const ::testing::TestParamInfo<Caso>& i) { return "writer" + std::to_string(i.index); });

}  // namespace
