/*
 * Changes and deletes order documents whose kind is chosen by a numeric TIPO, which decides the
 * tables and the number column used. Deleting a document first gives back what a sale holds
 * (linked units, check list, reserved quantities), then removes its rows, and last recounts the
 * stock of the parts it had on order. Changing a quantity rewrites one item row and carries the
 * difference on to the reservation, purchase request or customer order behind it. The SQL text
 * travels in the global G_SQL, and the G_CONEXAO statements run while a ConexaoDoEscopo for
 * MERIDANO is in scope. Each public routine except the plain status update works inside a
 * UnidadeTrabalho that it commits as its last step.
 */
#include "pedidos_venda.h"

#include "services/meridano.h"
#include "services/itens_stp.h"

#include "compras.h"
#include "estoque.h"
#include "interno.h"
#include "ordem_compra_cliente.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"

#include <initializer_list>
#include <utility>

namespace services {

using plataforma::Decimal;
using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;
using plataforma::db::UnidadeTrabalho;

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");

// A table a deletion empties of an order: its order-number column, and whether its rows are records
// that close (SIT_REG): of those, only the live rows go, and a row closed before stays as it closed.
struct Tabela {
    const char* nome;
    const char* coluna;
    // False by default, so a table listed without the flag loses its closed rows too.
    bool registros = false;
};
using Tabelas = std::initializer_list<Tabela>;
// Gives the flag a readable name in the table lists below, where a bare true would say nothing.
constexpr bool REGISTROS = true;

// Deletes the rows of each table whose order-number column is the number (plus `filtro`).
void excluir(Tabelas tabelas, long long numero, const QString& filtro = {}, const Parametros& extra = {})
{
    for (const Tabela& t : tabelas) {
        G_SQL = QStringLiteral("DELETE FROM %1 WHERE %2 = ?%3")
                    .arg(QLatin1String(t.nome), QLatin1String(t.coluna),
                         t.registros ? QStringLiteral(" AND SIT_REG = 'E'") : QString()) +
                filtro;
        // The placeholders are positional: the number fills the first one and `extra` those of
        // `filtro`. The SIT_REG condition between them is a literal and takes no value, so the
        // order holds with or without it.
        Parametros valores{numero};
        valores.insert(valores.end(), extra.begin(), extra.end());
        G_CONEXAO.executar(G_SQL, valores);
    }
}

// The item row of an order whose quantity changes: its table, the condition and its order.
struct LinhaItem {
    QString tabela;
    QString condicao;  // after "CODPROD = ? AND"
    // Must agree with `condicao`: true exactly when that text has a second placeholder, for the
    // item number. A mismatch would leave the statement with one value too many or too few.
    bool comItem = false;
    QString ordem;
};

// Maps a document kind to the row a quantity change touches; a kind not listed gives nullopt and
// the caller then updates no item row. Kinds kept in VENDA_PEDIDO share the table and differ only
// in which column holds their number. They are found by product alone, so with a product on items
// 2 and 5 the ordering picks item 2.
std::optional<LinhaItem> linhaItem(long long tipo)
{
    const auto venda = [](const char* coluna) {
        return LinhaItem{QStringLiteral("VENDA_PEDIDO"), QLatin1String(coluna) + QStringLiteral(" = ?"), false,
                         QStringLiteral(" ORDER BY ITEM")};
    };
    switch (tipo) {
        case 1:
        case 15:
        case 50:
            return venda("nVDA");
        case 5:
            return venda("NR_CVDA");
        case 6:
            return venda("NR_DVDA");
        case 7:
            return venda("NR_CGVDA");
        case 98:
            return venda("NR_CSTVDA");
        case 2:
            return LinhaItem{QStringLiteral("VENDA_RSVDA_PEDIDO"), QStringLiteral("nRSVDA = ?"), false,
                             QStringLiteral(" ORDER BY ITEM")};
        // (the live item, where the items are records: a closed one stays as it closed)
        case 9:
            return LinhaItem{QStringLiteral("OSVDA_ARQPEDIDO"), QStringLiteral("OSVDA = ? AND ITEM = ? AND SIT_REG = 'E'"),
                             true, QStringLiteral(" ORDER BY IDpOSVDA")};
        // the request's items in their key order (document, item): of two rows of one product under
        // one item number the first is always the same
        case 10:
            return LinhaItem{QStringLiteral("OSVDA_STP_PEDIDO"), QStringLiteral("NR_STP = ? AND ITEM = ?"), true,
                             QStringLiteral(" ORDER BY NR_STP, ITEM")};
        case 99:
            return LinhaItem{QStringLiteral("ESTOQUE_OSPE_PEDIDO"),
                             QStringLiteral("NR_OSPE = ? AND ITEM = ? AND SIT_REG = 'E'"), true,
                             QStringLiteral(" ORDER BY NR_OSPE, ITEM")};
        default:
            return std::nullopt;
    }
}

}  // namespace

void ATUALIZAR_STATUS_VENDA(long long nVDA, long long SPS)
{
    services::executarMeridano(QStringLiteral("UPDATE VENDA SET SPS = ? WHERE SIT_REG = 'E' AND nVDA = ?"),
                               {SPS, nVDA});
}

// Releases what a sale holds while keeping the sale itself. It must run while the sale's
// VENDA_ARQPEDIDO rows still exist, because both the quantities and the detail rows are reached
// through them.
void ESTORNAR_ITENS_VENDA(long long nVDA)
{
    UnidadeTrabalho unidade;
    Valor lista;
    {
        core::ConexaoDoEscopo conexao(MERIDANO);
        G_SQL = QStringLiteral(
            "SELECT D.QTDE, A.CODPROD FROM venda_arqpedido_reldetalhe D "
            "INNER JOIN VENDA_ARQPEDIDO A ON A.IDpVDA = D.IDpVDA WHERE A.nVDA = ? AND D.SIT_REG = 'E'");
        for (Recordset rs = G_CONEXAO.consultar(G_SQL, {nVDA}); !rs.eof(); rs.moveNext()) {
            // the first units still linked to the sale (all of them when there are fewer)
            const long long unidades = std::max<long long>(
                0, interno::numeroDoTexto(rs.campo("QTDE")).paraInteiro(plataforma::Arredondamento::Truncar));
            // Released rows lose their nVDA, so they no longer match this condition. That lets two
            // detail rows of one product take different units: with three units linked and
            // quantities 2 and 1, the first pass frees the two lowest IDPROD and the second frees
            // the third. A quantity of 2.7 counts as 2, and a negative one becomes LIMIT 0, which
            // changes nothing.
            G_SQL = QStringLiteral(
                "UPDATE FISCAL_LFRELESTQVDA SET CTRLS = NULL, nVDA = 0, SPS = 105, SIT_REG = 'E' "
                "WHERE CODPROD = ? AND CTRLS = 'VDA' AND nVDA = ? ORDER BY IDPROD LIMIT ?");
            G_CONEXAO.executar(G_SQL, {rs.campo("CODPROD"), nVDA, unidades});
        }
        // Runs after the loop over these same rows, clearing serial, internal control and lot.
        // SIT_REG stays 'E', so the details remain live records.
        G_SQL = QStringLiteral(
            "UPDATE venda_arqpedido_reldetalhe SET SERIE_PECA = NULL, CTRL_INTERNO = NULL, LOTE = 0, "
            "SPS = 115, SIT_REG = 'E' WHERE SIT_REG = 'E' AND IDpVDA IN "
            "(SELECT IDpVDA FROM VENDA_ARQPEDIDO WHERE nVDA = ?)");
        G_CONEXAO.executar(G_SQL, {nVDA});

        G_SQL = QStringLiteral("SELECT CHKLIST FROM CHKLIST WHERE nVDA = ? LIMIT 1");
        // primeiroValor receives only the parameters and takes its query from G_SQL, so the
        // assignment just above must stay directly before it. No row becomes a null value, which
        // the next test treats like a zero check-list number.
        lista = interno::primeiroValor(Parametros{nVDA}).value_or(Valor());
        if (interno::numeroDoTexto(lista).zero()) {
            unidade.commit();  // a sale without a check list keeps its status
            return;
        }
        excluir({{"CHKLIST", "nVDA"}}, nVDA, QStringLiteral(" AND CHKLIST = ?"), {lista});
        // NR_CTRL holds numbers of more than one kind of document, hence the added CTRL = 'VDA'.
        // Only live detail rows go, while the check-list header above goes whatever its state.
        excluir({{"CHKLIST_DETALHE", "NR_CTRL", REGISTROS}}, nVDA, QStringLiteral(" AND CTRL = 'VDA' AND CHKLIST = ?"),
                {lista});
    }
    ATUALIZAR_STATUS_VENDA(nVDA, 115);
    unidade.commit();
}

// The order of steps matters: what the sale holds is given back, the part codes and the
// reservation link are read, and only then are the rows deleted, since each of those reads depends
// on rows the deletion removes. A kind outside the switch, such as 2, 50 or 98, has no rows
// deleted.
void EXCLUIR_PEDIDO_VENDA(long long TIPO, long long NUMERO)
{
    UnidadeTrabalho unidade;
    // Only a sale takes back what it holds: a quotation, demonstration or consignment with the
    // same number is another document.
    if (TIPO == 1 || TIPO == 15) {
        ESTORNAR_ITENS_VENDA(NUMERO);
        VERIFICAR_ORDEM_COMPRA_CLIENTE(NUMERO, QStringLiteral("TODOS"));
    }
    core::ConexaoDoEscopo conexao(MERIDANO);
    // the parts a sale holds on order: their counters are counted again once it is gone
    QStringList pecas;
    // Collected now because the recount at the end runs after these item rows are gone. DISTINCT
    // keeps a part listed on several items from being recounted more than once.
    if (TIPO == 1 || TIPO == 15) {
        G_SQL = QStringLiteral(
            "SELECT DISTINCT CODPROD FROM VENDA_ARQPEDIDO WHERE nVDA = ? AND SIT_REG = 'E' AND CODPROD IS NOT NULL "
            "ORDER BY CODPROD");
        for (Recordset rs = G_CONEXAO.consultar(G_SQL, {NUMERO}); !rs.eof(); rs.moveNext())
            pecas << rs.campo("CODPROD").textoBruto();
    }
    if (TIPO == 15) {
        G_SQL = QStringLiteral("SELECT nRSVDA FROM VENDA_RSVDA_RELVENDA WHERE nVDA = ? LIMIT 1");
        // Read before the switch deletes VENDA_RSVDA_RELVENDA, the only place here that ties the
        // sale to its reservation. Without a link the number is 0.
        const long long reserva = interno::primeiroValor(Parametros{NUMERO}).value_or(Valor(0)).inteiro();
        // the sale's live items give back to the reservation's live item what they took of it
        G_SQL = QStringLiteral(
            "SELECT CODPROD, QTDE FROM VENDA_ARQPEDIDO WHERE nVDA = ? AND SIT_REG = 'E' ORDER BY IDpVDA");
        for (Recordset rs = G_CONEXAO.consultar(G_SQL, {NUMERO}); !rs.eof(); rs.moveNext()) {
            // Moves the quantity from served back to pending and leaves their sum unchanged: a
            // reservation with 4 served and 6 pending, losing a sale of 4, ends with 0 and 10. A
            // product on two live sale items is given back in two updates, one for each item.
            G_SQL = QStringLiteral(
                "UPDATE VENDA_RSVDA_ARQPEDIDO SET QTDE_ATDE = QTDE_ATDE - ?, QTDE_PDTE = QTDE_PDTE + ?, "
                "SPS = 195 WHERE nRSVDA = ? AND CODPROD = ? AND SIT_REG = 'E' LIMIT 1");
            const Valor& qtde = rs.campo("QTDE");
            G_CONEXAO.executar(G_SQL, {qtde, qtde, reserva, rs.campo("CODPROD")});
        }
    }
    switch (TIPO) {
        // a sale's items as its order lists them (VENDA_PEDIDO) go with it: left behind, the sale
        // was gone and its items still listed
        case 1:
            excluir({{"VENDA", "nVDA", REGISTROS}, {"VENDA_ARQPEDIDO", "nVDA", REGISTROS}, {"VENDA_PEDIDO", "nVDA"}},
                    NUMERO);
            break;
        case 15:
            excluir({{"VENDA", "nVDA", REGISTROS},
                     {"VENDA_ARQPEDIDO", "nVDA", REGISTROS},
                     {"VENDA_PEDIDO", "nVDA"},
                     {"VENDA_RSVDA_ARQPEDIDO_DETALHE", "nVDA"},
                     {"VENDA_RSVDA_RELVENDA", "nVDA"}},
                    NUMERO);
            break;
        case 5:
            // These kinds are deleted without the live-row condition, so closed rows go as well.
            // Naming NR_CVDA as the column keeps the VENDA_PEDIDO rows of a sale or demonstration
            // with the same number out of reach.
            excluir({{"VENDA_COTVDA", "NR_CVDA"}, {"VENDA_PEDIDO", "NR_CVDA"}}, NUMERO);
            break;
        case 6:
            excluir({{"VENDA_DEMO", "NR_DVDA"}, {"VENDA_PEDIDO", "NR_DVDA"}}, NUMERO);
            break;
        case 7:
            excluir({{"VENDA_CGVDA", "NR_CGVDA"}, {"VENDA_PEDIDO", "NR_CGVDA"}}, NUMERO);
            break;
        case 9:
            excluir({{"OSVDA", "OSVDA", REGISTROS},
                     {"OSVDA_ARQPEDIDO", "OSVDA", REGISTROS},
                     {"OSVDA_ARQPEDIDO_RELDADOS", "OSVDA"}},
                    NUMERO);
            break;
        case 10:
            // Only the request's header is deleted here; its items are left to itens_stp.
            excluir({{"OSVDA_STP", "NR_STP", REGISTROS}}, NUMERO);
            itens_stp::EXCLUIR_DO_PEDIDO(NUMERO);
            break;
        case 99:
            excluir({{"ESTOQUE_OSPE", "NR_OSPE", REGISTROS},
                     {"ESTOQUE_OSPE_PEDIDO", "NR_OSPE", REGISTROS},
                     {"ESTOQUE_OSPE_PEDIDO_RELDADOS", "NR_OSPE", REGISTROS}},
                    NUMERO);
            break;
        default:
            break;
    }
    // left as they were, the counters held the parts ordered by a sale no one has
    for (const QString& codprod : pecas) RECALCULAR_SALDO_ESTOQUE(codprod);
    unidade.commit();
}

// Removes by product, not by item number: the last parameter is unused, so a product entered on
// two items of the document loses both. Kinds 1 and 2 work on the temporary order rows, the others
// on the document's own item tables.
void EXCLUIR_ITEM_PEDIDO_TEMP(long long TIPO, long long NUMERO, const QString& CODPROD, long long /*ITEM*/)
{
    UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(MERIDANO);
    const QString doProduto = QStringLiteral(" AND CODPROD = ?");
    const Parametros valores{plataforma::regras::chaveDeBusca(CODPROD)};
    switch (TIPO) {
        case 1:
        case 2:
            excluir({{"zxtemp_vda_pedido", "idVDA", REGISTROS}}, NUMERO, doProduto, valores);
            break;
        case 9:
            excluir({{"OSVDA_ARQPEDIDO", "OSVDA", REGISTROS}, {"OSVDA_ARQPEDIDO_RELDADOS", "OSVDA"}}, NUMERO, doProduto,
                    valores);
            break;
        case 10:
            excluir({{"OSVDA_STP_PEDIDO", "NR_STP"}, {"OSVDA_STP_PEDIDO_RELDADOS", "NR_STP"}}, NUMERO, doProduto,
                    valores);
            break;
        case 99:
            excluir(
                {{"ESTOQUE_OSPE_PEDIDO", "NR_OSPE", REGISTROS}, {"ESTOQUE_OSPE_PEDIDO_RELDADOS", "NR_OSPE", REGISTROS}},
                NUMERO, doProduto, valores);
            break;
        default:
            break;
    }
    // Closes the gap in the temporary order by numbering the live rows from 1 in key order: after
    // item 2 of 1, 2, 3 is removed, the old 3 becomes 2. The other kinds keep their item numbers,
    // gaps included.
    if (TIPO == 1 || TIPO == 2) {
        G_SQL = QStringLiteral(
            "SELECT IDpZXVDA FROM zxtemp_vda_pedido WHERE idVDA = ? AND SIT_REG = 'E' ORDER BY IDpZXVDA");
        long long item = 0;
        for (Recordset rs = G_CONEXAO.consultar(G_SQL, {NUMERO}); !rs.eof(); rs.moveNext()) {
            G_SQL = QStringLiteral("UPDATE zxtemp_vda_pedido SET ITEM = ? WHERE IDpZXVDA = ? AND SIT_REG = 'E'");
            G_CONEXAO.executar(G_SQL, {++item, rs.campo(0)});
        }
    }
    unidade.commit();
}

// Sets an item's new quantity and carries the change to the documents behind it. Kind 2 also
// recomputes pending and available amounts, kind 15 adjusts the reservation the sale came from,
// and the remaining listed kinds change only the quantity.
void ESTORNAR_ITEM_PEDIDO(long long TIPO, long long NUMERO, long long ITEM, const Decimal& QTDE_NOVA,
                          const Decimal& QTDE_ANTERIOR, const QString& CODPROD)
{
    // Held without a sign: 10 to 7 and 7 to 10 both give 3. Code that needs the direction must
    // compare the two quantities again, as the kind 15 branch does.
    const Decimal diferenca = QTDE_NOVA > QTDE_ANTERIOR ? QTDE_NOVA - QTDE_ANTERIOR : QTDE_ANTERIOR - QTDE_NOVA;
    UnidadeTrabalho unidade;
    std::optional<Decimal> coberto;  // kind 2: what stock covers of the new pending quantity
    // Becomes true only after `coberto` has been filled, which is what allows `*coberto` to be
    // read further down.
    bool falta = false;
    Recordset reserva;
    {
        core::ConexaoDoEscopo conexao(MERIDANO);
        if (const auto linha = linhaItem(TIPO)) {
            const QString onde =
                QStringLiteral(" WHERE CODPROD = ? AND ") + linha->condicao + linha->ordem + QStringLiteral(" LIMIT 1");
            // Follows the placeholder order of `onde`: product, document number, then the item
            // where the condition asks for it. In the updates the SET values go in front, because
            // their placeholders come first.
            Parametros chave{plataforma::regras::chaveDeBusca(CODPROD), NUMERO};
            if (linha->comItem) chave.emplace_back(ITEM);
            if (TIPO == 2) {
                G_SQL = QStringLiteral("SELECT CODPROD, QTDE_ATDE FROM ") + linha->tabela + onde;
                const Recordset item = G_CONEXAO.consultar(G_SQL, chave);
                if (!item.eof()) {
                    // Pending is the new quantity less what was already served. With 10 ordered, 4
                    // served and stock covering 5, pending is 6, QTDE_DISP becomes 5 and `falta`
                    // is true.
                    const Decimal pendente = QTDE_NOVA - interno::numeroDoTexto(item.campo("QTDE_ATDE"));
                    coberto = BUSCAR_QTDE_ESTOQUE(item.campo("CODPROD").textoBruto(), pendente);
                    falta = *coberto < pendente;
                    G_SQL =
                        QStringLiteral("UPDATE VENDA_RSVDA_PEDIDO SET QTDE = ?, QTDE_PDTE = ?, QTDE_DISP = ?") + onde;
                    Parametros valores{QTDE_NOVA, pendente, *coberto};
                    valores.insert(valores.end(), chave.begin(), chave.end());
                    G_CONEXAO.executar(G_SQL, valores);
                }
            } else {
                G_SQL = QStringLiteral("UPDATE ") + linha->tabela + QStringLiteral(" SET QTDE = ?") + onde;
                Parametros valores{QTDE_NOVA};
                valores.insert(valores.end(), chave.begin(), chave.end());
                G_CONEXAO.executar(G_SQL, valores);
            }
        }
        if (TIPO == 2) {
            G_SQL = QStringLiteral(
                "SELECT NR_SCPRA, TIPO_PEDCLIENTE, PEDIDO_CLIENTE FROM VENDA_RSVDA WHERE nRSVDA = ? LIMIT 1");
            reserva = G_CONEXAO.consultar(G_SQL, {NUMERO});
        }
        if (TIPO == 15) {
            // the reservation the sale was drawn from serves more (or less) by the difference
            G_SQL = QStringLiteral("SELECT nRSVDA FROM VENDA_RSVDA_PEDIDO_DETALHE WHERE nVDA = ? LIMIT 1");
            // A sale with no reservation row yields no value, and nothing is adjusted.
            if (const auto r = interno::primeiroValor(Parametros{NUMERO})) {
                const bool aumentou = QTDE_ANTERIOR < QTDE_NOVA;
                // The two signs are always opposite, so served plus pending stays the same: a sale
                // going from 10 to 7 takes 3 off served and adds 3 to pending. Only the signs are
                // put into the text; the values stay bound parameters.
                G_SQL = QStringLiteral(
                            "UPDATE VENDA_RSVDA_PEDIDO SET QTDE_ATDE = QTDE_ATDE %1 ?, QTDE_PDTE = QTDE_PDTE %2 ? "
                            "WHERE CODIGO = ? AND nRSVDA = ? ORDER BY ITEM LIMIT 1")
                            .arg(aumentou ? '+' : '-')
                            .arg(aumentou ? '-' : '+');
                G_CONEXAO.executar(G_SQL, {diferenca, diferenca, CODPROD, *r});
            }
        }
    }
    // Only kind 2 fills `reserva`, so the other kinds pass over this block. The purchase request
    // is touched only when stock falls short and the reservation names a request other than null
    // or 0; the customer's order is updated whether or not stock covers the quantity.
    if (!reserva.eof()) {
        const Valor& solicitacao = reserva.campo("NR_SCPRA");
        if (falta && !solicitacao.ehNulo() && solicitacao.inteiro() != 0)
            ATUALIZAR_QTDE_SOLICITACAO_COMPRA(solicitacao.inteiro(), ITEM, QTDE_NOVA, QTDE_ANTERIOR, *coberto, CODPROD);
        if (reserva.campo("TIPO_PEDCLIENTE").texto() == QLatin1String("ORDEM DE COMPRA"))
            ATUALIZAR_ITEM_ORDEM_COMPRA_CLIENTE(reserva.campo("PEDIDO_CLIENTE").texto(), NUMERO, ITEM, diferenca,
                                                CODPROD);
    }
    unidade.commit();
}

}  // namespace services
