/*
 * Moves reserved units of a parts request into a temporary order, and explains a refused stock
 * move. The request item is locked and judged first, then the temporary order's item is raised or
 * added, and the stock move comes last. Only the path that passes all three commits; a refusal
 * leaves the unit of work uncommitted, which undoes the item already written. The explanation of a
 * refused move is queried after that unit has ended.
 */
#include "retirada_stp.h"

#include "acesso_estoque_leitura.h"
#include "documentos_pecas.h"
#include "documentos_pecas_leitura.h"

#include "service/codigos.h"

#include "core/conexao.h"
#include "core/passo_guardado.h"
#include "platform/globais.h"
#include "services/estoque.h"

namespace service {

using plataforma::Valor;

namespace {
const QString MERIDANO = QStringLiteral("MERIDANO");

// What became of the request's units the withdrawal found gone: the withdrawals of other
// workstations that hold them now (their orders), and what the technician still has of the part.
QString unidadesTomadas(const RetiradaStp& r)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    // Units at 639 are already given to an order; the join keeps those whose temporary order is
    // still open and is not this one. DISTINCT names an order once even when it holds several
    // units.
    G_SQL = QStringLiteral(
        "SELECT DISTINCT Z.NR_OS FROM FISCAL_LFRELESTQSERV F INNER JOIN ZXTEMP_OSVDA Z ON Z.PedServ = F.NR_CTRLS "
        "WHERE F.CODPROD = ? AND F.NR_STP = ? AND F.SPS = 639 AND F.SIT_REG = 'E' AND F.NR_CTRLS <> ? "
        "AND Z.SPS = 129 AND Z.SIT_REG = 'E' ORDER BY Z.NR_OS");
    QStringList ordens;
    for (auto rs = G_CONEXAO.consultar(G_SQL, {r.CODPROD, r.NR_STP, r.PedServ}); !rs.eof(); rs.moveNext())
        ordens << rs.campo(0).texto();
    // Each unit has its own row, so counting the rows at 112 gives the pieces left: of 5 reserved
    // units with 3 taken elsewhere, 2 remain.
    G_SQL = QStringLiteral(
        "SELECT COUNT(*) FROM FISCAL_LFRELESTQSERV WHERE CODPROD = ? AND NR_STP = ? AND SPS = 112 AND SIT_REG = 'E'");
    const long long resta = G_CONEXAO.consultar(G_SQL, {r.CODPROD, r.NR_STP}).campo(0).inteiro();
    const QString tem = QStringLiteral(
                            "O STP %1 TEM AGORA %2 PCS DESTA PEÇA COM O TECNICO - NADA FOI GRAVADO - "
                            "INFORME OUTRA QTDE OU ESCOLHA OUTRA PEÇA")
                            .arg(r.NR_STP)
                            .arg(resta);
    // No open order may hold the units any more, for instance when it was closed meanwhile; the
    // message then names none.
    if (ordens.isEmpty()) return QStringLiteral("AS PEÇAS PEDIDAS NÃO ESTÃO MAIS COM O TECNICO ,") + tem;
    return QStringLiteral("AS PEÇAS FORAM RETIRADAS EM OUTRA ESTAÇÃO ENQUANTO ESTA CONFIRMAVA (RETIRADA DA OS %1) ,")
               .arg(ordens.join(QStringLiteral(", "))) +
           tem;
}
}  // namespace

namespace {

ResultadoRetirada gravarRetirada(const RetiradaStp& r, QString* recusa)
{
    plataforma::db::UnidadeTrabalho unidade;
    {
        core::ConexaoDoEscopo conexao(MERIDANO);
        // the request item must still be the technician's
        G_SQL = QStringLiteral(
            "SELECT SPS, QTD_SALDO FROM OSVDA_STP_ARQPEDIDO WHERE IDpSTP = ? AND SIT_REG = 'E' FOR UPDATE");
        // FOR UPDATE keeps the request item's status and balance from changing between this
        // judgement and the commit.
        const plataforma::db::Recordset origem = G_CONEXAO.consultar(G_SQL, {r.IDpSTP});
        core::CERTIFICAR_LINHA(QStringLiteral("OSVDA_STP_ARQPEDIDO"), {r.IDpSTP});
        // An item that is gone arrives here as an empty recordset, and the refusal text decides:
        // anything in it ends the withdrawal before a row is written.
        const DestinoItemPecas destino = DESTINO_DO_ITEM_STP(PSE_ACESSO_STP.valor(), origem, r.QTDE);
        if (!destino.recusa.isEmpty()) {
            if (recusa) *recusa = destino.recusa;
            return ResultadoRetirada::RECUSADA;
        }
        G_SQL = QStringLiteral(
            "SELECT IDpPedServ FROM ZXTEMP_OSVDA_ARQPEDIDO WHERE PedServ = ? AND IDpSTP = ? "
            "AND SIT_REG = 'E' ORDER BY ITEM, IDpPedServ LIMIT 1 FOR UPDATE");
        AcrescimoPedidoTemp item;
        item.PedServ = r.PedServ;
        item.NR_STP = Valor(r.NR_STP);
        item.IDpSTP = Valor(r.IDpSTP);
        item.CODPROD = r.CODPROD;
        item.QTDE = r.QTDE;
        item.vCPECA = r.vCPECA;
        item.vUnCom = r.vUnCom;
        item.SPS = r.SPS;
        // The locked row, or its absence, chooses between raising an existing item and adding a
        // new one. The match is by request item, so the same product taken from another request
        // item gets its own line.
        ACRESCENTAR_ITEM_PEDIDO_TEMP(G_CONEXAO.consultar(G_SQL, {r.PedServ, r.IDpSTP}), item);
    }
    // A false answer returns before the commit, so the temporary item written just above does not
    // survive a stock refusal.
    if (!services::MOVIMENTAR_ESTOQUE_PRODUTO(QStringLiteral("BAIXAR_STP"), r.TE, r.CODPROD, r.QTDE, r.cVDA, r.NR_STP,
                                              QStringLiteral("S/N"), QStringLiteral("S/N"), r.PedServ,
                                              QStringLiteral("STP"), r.NR_STP))
        return ResultadoRetirada::ESTOQUE_RECUSADO;
    unidade.commit();
    return ResultadoRetirada::GRAVADA;
}

}  // namespace

ResultadoRetirada GRAVAR_RETIRADA_STP(const RetiradaStp& r, QString* recusa)
{
    // The inner call returns with its unit of work destroyed, so the message is read without its
    // locks and without its abandoned changes. A RECUSADA result keeps the text already set.
    const ResultadoRetirada resultado = gravarRetirada(r, recusa);
    // read once the withdrawal's unit of work is over: where the units are now
    if (resultado == ResultadoRetirada::ESTOQUE_RECUSADO && recusa) *recusa = unidadesTomadas(r);
    return resultado;
}

}  // namespace service
