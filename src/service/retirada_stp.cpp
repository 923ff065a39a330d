/*
 * Counts how much of a product a service order holds, and withdraws units of a parts request into
 * a temporary order. The withdrawal writes the order's item first and moves the stock second, in
 * one unit of work, so a refused move takes the item back with it. It does not check the request
 * item's status; the caller answers for that.
 */
#include "retirada_stp.h"

#include "core/conexao.h"
#include "platform/globais.h"
#include "services/estoque.h"
#include "services/estoque_os.h"
#include "services/numeracao.h"

namespace service {

using plataforma::Decimal;
using plataforma::db::Recordset;

namespace {
const QString MERIDANO = QStringLiteral("MERIDANO");
}  // namespace

Decimal QTDE_PECA_NA_OS(long long NR_OS, long long CODPROD)
{
    // Two sources are added: what the service reports for the order and what still waits in open
    // temporary orders. With 2 in the first and 3 in the second, the answer is 5.
    Decimal total = services::BUSCAR_QTDE_PEDIDO_OS(NR_OS, CODPROD);
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral("SELECT SUM(I.QTDE) AS QTDE FROM ZXTEMP_OSVDA_ARQPEDIDO I "
                           "JOIN ZXTEMP_OSVDA H ON H.PedServ = I.PedServ "
                           "WHERE H.NR_OS = ? AND H.SPS = 129 AND H.SIT_REG = 'E' AND I.CODPROD = ? AND I.SIT_REG = 'E'");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {NR_OS, CODPROD});
    // SUM answers one row even when nothing matches, with Null in it, so the Null test is what
    // keeps the total unchanged then.
    if (!rs.eof() && !rs["QTDE"].ehNulo()) total = total + rs["QTDE"].decimal();
    return total;
}

ResultadoRetirada GRAVAR_RETIRADA_STP(const RetiradaStp& r)
{
    plataforma::db::UnidadeTrabalho unidade;
    {
        core::ConexaoDoEscopo conexao(MERIDANO);
        // The row is locked so that two withdrawals of the same request item add up instead of
        // overwriting each other.
        G_SQL = QStringLiteral("SELECT IDpPedServ FROM ZXTEMP_OSVDA_ARQPEDIDO WHERE PedServ = ? AND IDpSTP = ? "
                               "AND SIT_REG = 'E' ORDER BY ITEM, IDpPedServ LIMIT 1 FOR UPDATE");
        const Recordset item = G_CONEXAO.consultar(G_SQL, {r.PedServ, r.IDpSTP});
        if (!item.eof()) {
            // a quantity column without a value stays without one
            G_SQL = QStringLiteral("UPDATE ZXTEMP_OSVDA_ARQPEDIDO SET QTDE = QTDE + ?, QTD_SPE = QTD_SPE + ?, "
                                   "QTD_SALDO = QTD_SALDO + ? WHERE IDpPedServ = ?");
            G_CONEXAO.executar(G_SQL, {r.QTDE, r.QTDE, r.QTDE, item["IDpPedServ"]});
        } else {
            // The item number is requested only when a new line is needed, and inside the unit of
            // work that inserts it.
            const long long numero = services::BUSCAR_PROXIMO_ITEM(QStringLiteral("PedServ"), r.PedServ, 0);
            G_SQL = QStringLiteral("INSERT INTO ZXTEMP_OSVDA_ARQPEDIDO (PedServ, NR_STP, IDpSTP, ITEM, CODPROD, QTDE, "
                                   "QTD_DEV, QTD_SPE, QTD_BAIXA, QTD_SALDO, vCPECA, vUnCom, SPS, SIT_REG) "
                                   "VALUES (?, ?, ?, ?, ?, ?, 0, 0, 0, 0, ?, ?, ?, 'E')");
            G_CONEXAO.executar(G_SQL, {r.PedServ, r.NR_STP, r.IDpSTP, numero, r.CODPROD, r.QTDE, r.vCPECA, r.vUnCom,
                                       r.SPS});
        }
    }
    // Returning here skips the commit, which discards the item raised or inserted above.
    if (!services::MOVIMENTAR_ESTOQUE_PRODUTO(QStringLiteral("BAIXAR_STP"), r.TE, r.CODPROD, r.QTDE, r.cVDA, r.NR_STP,
                                              QStringLiteral("S/N"), QStringLiteral("S/N"), r.PedServ,
                                              QStringLiteral("STP"), r.NR_STP))
        return ResultadoRetirada::ESTOQUE_RECUSADO;
    unidade.commit();
    return ResultadoRetirada::GRAVADA;
}

}  // namespace service
