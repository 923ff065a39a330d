#include "retirada_stp.h"

#include "acesso_estoque_leitura.h"
#include "documentos_pecas.h"
#include "documentos_pecas_leitura.h"

#include "service/codigos.h"

#include "core/conexao.h"
#include "platform/globais.h"
#include "services/estoque.h"

namespace service {

using plataforma::Valor;

namespace {
const QString MERIDANO = QStringLiteral("MERIDANO");
}  // namespace

ResultadoRetirada GRAVAR_RETIRADA_STP(const RetiradaStp& r, QString* recusa)
{
    plataforma::db::UnidadeTrabalho unidade;
    {
        core::ConexaoDoEscopo conexao(MERIDANO);
        // the request item must still be the technician's
        G_SQL = QStringLiteral(
            "SELECT SPS, QTD_SALDO FROM OSVDA_STP_ARQPEDIDO WHERE IDpSTP = ? AND SIT_REG = 'E' FOR UPDATE");
        const plataforma::db::Recordset origem = G_CONEXAO.consultar(G_SQL, {r.IDpSTP});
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
        ACRESCENTAR_ITEM_PEDIDO_TEMP(G_CONEXAO.consultar(G_SQL, {r.PedServ, r.IDpSTP}), item);
    }
    if (!services::MOVIMENTAR_ESTOQUE_PRODUTO(QStringLiteral("BAIXAR_STP"), r.TE, r.CODPROD, r.QTDE, r.cVDA, r.NR_STP,
                                              QStringLiteral("S/N"), QStringLiteral("S/N"), r.PedServ,
                                              QStringLiteral("STP"), r.NR_STP))
        return ResultadoRetirada::ESTOQUE_RECUSADO;
    unidade.commit();
    return ResultadoRetirada::GRAVADA;
}

}  // namespace service
