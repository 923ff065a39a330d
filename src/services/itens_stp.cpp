/*
 * Builds the changes to osvda_stp_arqpedido and hands them to executarNaMeridanoAberta, which
 * picks the connection and answers the number of rows changed. The state an item must be in is
 * part of the WHERE clause, so an item that has moved on is left alone and the caller learns it
 * from the count.
 */
#include "itens_stp.h"

#include "services/meridano.h"

namespace services::itens_stp {

using plataforma::Decimal;
using plataforma::Parametros;
using plataforma::Valor;

long long DEVOLVER(const Valor& IDpSTP, const Decimal& QTDE, long long SPS_ABERTO)
{
    // QTDE is bound twice, once for each column. With QTD_DEV Null, QTD_SALDO 5 and QTDE 2 the row
    // ends at 2 and 3; a later QTDE of -2 brings it to 0 and 5.
    return executarNaMeridanoAberta(
        QStringLiteral("UPDATE osvda_stp_arqpedido SET QTD_DEV = IFNULL(QTD_DEV, 0) + ?, QTD_SALDO = QTD_SALDO - ?, "
                       "SIT_REG = 'E' WHERE IDpSTP = ? AND SIT_REG = 'E' AND SPS = ?"),
        {QTDE, QTDE, IDpSTP, SPS_ABERTO});
}

long long BAIXAR(const Valor& IDpSTP, const Decimal& QTDE, long long SPS_ABERTO)
{
    return executarNaMeridanoAberta(QStringLiteral("UPDATE osvda_stp_arqpedido SET QTD_SALDO = QTD_SALDO - ?, "
                                                   "QTD_BAIXA = COALESCE(QTD_BAIXA, 0) + ?, SIT_REG = 'E' "
                                                   "WHERE IDpSTP = ? AND SIT_REG = 'E' AND SPS = ?"),
                                    {QTDE, QTDE, IDpSTP, SPS_ABERTO});
}

long long MUDAR_STATUS(const Valor& IDpSTP, long long SPS, const Valor& SPS_ATUAL)
{
    // SPS = ? is not true for a Null, so an item without a status is not moved.
    return executarNaMeridanoAberta(
        QStringLiteral("UPDATE osvda_stp_arqpedido SET SPS = ? WHERE IDpSTP = ? AND SIT_REG = 'E' AND SPS = ?"),
        {SPS, IDpSTP, SPS_ATUAL});
}

long long ALTERAR_QTDE(long long NR_STP, long long CODPROD, long long ITEM, const Decimal& QTDE,
                       const Parametros& FECHADOS)
{
    QStringList marcas;
    for (size_t i = 0; i < FECHADOS.size(); ++i) marcas << QStringLiteral("?");
    Parametros valores{QTDE, NR_STP, CODPROD, ITEM};
    valores.insert(valores.end(), FECHADOS.begin(), FECHADOS.end());
    // Two closed statuses give "NOT IN (?, ?)", their values following the four fixed ones. The IS
    // NULL test keeps items without a status, which NOT IN alone would drop; an empty list leaves
    // the condition out.
    return executarNaMeridanoAberta(
        QStringLiteral("UPDATE osvda_stp_arqpedido SET QTDE = ? WHERE NR_STP = ? AND CODPROD = ? AND ITEM = ? AND "
                       "SIT_REG = 'E'%1")
            .arg(marcas.isEmpty() ? QString()
                                  : QStringLiteral(" AND (SPS IS NULL OR SPS NOT IN (%1))").arg(marcas.join(u", "))),
        valores);
}

long long EXCLUIR_ITEM(long long NR_STP, const Valor& CODPROD, const Valor& ITEM)
{
    // The values follow the marks, ITEM before CODPROD, not the parameter order.
    return executarNaMeridanoAberta(QStringLiteral("DELETE FROM osvda_stp_arqpedido WHERE NR_STP = ? AND ITEM = ? AND "
                                                   "CODPROD = ? AND SIT_REG = 'E'"),
                                    {NR_STP, ITEM, CODPROD});
}

long long EXCLUIR_DO_PEDIDO(long long NR_STP)
{
    return executarNaMeridanoAberta(
        QStringLiteral("DELETE FROM osvda_stp_arqpedido WHERE NR_STP = ? AND SIT_REG = 'E'"), {NR_STP});
}

}  // namespace services::itens_stp
