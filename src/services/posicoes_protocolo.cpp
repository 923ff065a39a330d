/*
 * Writes status changes, cancellations, links and deletions to the rows of two protocols, RMR and
 * RME, one statement per call. A sending or transfer and its items sit in separate tables and no
 * call here touches both, so a caller that moves a sending must also move its items. Values are
 * bound by position, in the order of the placeholders.
 */
#include "posicoes_protocolo.h"

#include "services/meridano.h"

namespace services::posicoes_protocolo {

using plataforma::Valor;

long long ALTERAR_ENVIO_RMR(long long nENVIO, const Atribuicoes& a)
{
    return ATUALIZAR_REGISTROS("derec_rmr_posicao", "SIT_REG = 'E' AND nENVIO = ?", a, nENVIO);
}

namespace {

// A statement on the live rows of a sending that takes the status, then the sending.
long long doEnvio(const char* sql, long long SPS, long long nENVIO)
{
    return executarNaMeridanoAberta(QString::fromLatin1(sql), {SPS, nENVIO});
}

}  // namespace

long long MUDAR_STATUS_ENVIO_RMR(long long nENVIO, long long SPS)
{
    return doEnvio("UPDATE derec_rmr_posicao SET SPS = ? WHERE nENVIO = ? AND SIT_REG = 'E'", SPS, nENVIO);
}

long long CANCELAR_ENVIO_RMR(long long nENVIO, long long SPS)
{
    // Status and 'X' go in one statement, because once SIT_REG is 'X' no statement here reaches
    // the row; a second call changes 0 rows.
    return doEnvio("UPDATE derec_rmr_posicao SET SPS = ?, SIT_REG = 'X' WHERE nENVIO = ? AND SIT_REG = 'E'", SPS,
                   nENVIO);
}

long long MUDAR_STATUS_ITENS_RMR(long long nENVIO, long long SPS)
{
    return doEnvio("UPDATE derec_rmr_reldados SET SPS = ? WHERE nENVIO = ? AND SIT_REG = 'E'", SPS, nENVIO);
}

long long DESLIGAR_ITENS_RMR(long long nENVIO, long long SPS)
{
    // Once nENVIO is NULL the items can't be found by their sending any more, so their status has
    // to be set in this same statement.
    return doEnvio("UPDATE derec_rmr_reldados SET nENVIO = NULL, SPS = ? WHERE nENVIO = ? AND SIT_REG = 'E'", SPS,
                   nENVIO);
}

long long FECHAR_ITEM_RMR(long long nENVIO, const Valor& NR_OS, const Valor& IDprod)
{
    // The null-safe <=> makes a Null argument match only rows where that column is NULL; with = it
    // would match none. Order 5 with a Null IDprod closes the item that has order 5 and no stock
    // item.
    return executarNaMeridanoAberta(
        QStringLiteral("UPDATE derec_rmr_reldados SET SPS = 999 WHERE nENVIO = ? AND SIT_REG = 'E' "
                       "AND NR_OS <=> ? AND IDprod <=> ?"),
        {nENVIO, NR_OS, IDprod});
}

long long LIGAR_ITENS_RMR(const Valor& RMR, long long nENVIO, const Valor& SPS, const QString& coluna,
                          const Valor& chave)
{
    // the column is one of the item's keys, never a text from elsewhere
    if (!coluna.isEmpty() && coluna != QLatin1String("NR_OS") && coluna != QLatin1String("IDprod")) return 0;
    // The values follow the optional pieces of the SQL. With a status and a column they are
    // nENVIO, SPS, RMR, chave; with neither, just nENVIO and RMR. A Null SPS leaves the items'
    // status as it is instead of writing NULL.
    plataforma::Parametros valores{nENVIO};
    if (!SPS.ehNulo()) valores.push_back(SPS);
    valores.push_back(RMR);
    if (!coluna.isEmpty()) valores.push_back(chave);
    return executarNaMeridanoAberta(QStringLiteral("UPDATE derec_rmr_reldados SET nENVIO = ?, %1SIT_REG = 'E' "
                                                   "WHERE SIT_REG = 'E' AND RMR = ?%2")
                                        .arg(SPS.ehNulo() ? QString() : QStringLiteral("SPS = ?, "),
                                             coluna.isEmpty() ? QString() : QStringLiteral(" AND %1 = ?").arg(coluna)),
                                    valores);
}

long long ALTERAR_ITENS_RMR_DO_PRODUTO(const Valor& IDprod, const Atribuicoes& a)
{
    return ATUALIZAR_REGISTROS("derec_rmr_reldados", "IDprod = ? AND SIT_REG = 'E'", a, IDprod);
}

long long ALTERAR_POSICAO_RME(long long RME, const Atribuicoes& a)
{
    return ATUALIZAR_REGISTROS("derec_rme_posicao", "RME = ? AND SIT_REG = 'E'", a, RME);
}

long long MUDAR_STATUS_ITENS_RME(long long RME, long long SPS)
{
    return executarNaMeridanoAberta(
        QStringLiteral("UPDATE derec_rme_reldados SET SPS = ? WHERE RME = ? AND SIT_REG = 'E'"), {SPS, RME});
}

long long CANCELAR_ITENS_RME(long long RME)
{
    return executarNaMeridanoAberta(
        QStringLiteral("UPDATE derec_rme_reldados SET SIT_REG = 'X', SPS = 900 WHERE RME = ? AND SIT_REG = 'E'"),
        {RME});
}

long long EXCLUIR_ITENS_RME(long long RME)
{
    // Removes the rows for good, where CANCELAR_ITENS_RME keeps them marked 'X'. Items already
    // cancelled are not live and so stay.
    return executarNaMeridanoAberta(QStringLiteral("DELETE FROM derec_rme_reldados WHERE RME = ? AND SIT_REG = 'E'"),
                                    {RME});
}

}  // namespace services::posicoes_protocolo
