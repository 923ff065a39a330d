/*
 * Puts a statement in G_SQL and runs it on G_CONEXAO, held on MERIDANO by a scope object until the
 * function returns. executarNaMeridanoAberta works without a scope of its own when the caller
 * already has that database open.
 */
#include "meridano.h"

#include "core/conexao.h"

#include "platform/globais.h"

namespace services {

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");

}  // namespace

long long executarMeridano(const QString& sql, const plataforma::Parametros& valores)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = sql;
    return G_CONEXAO.executar(G_SQL, valores);
}

long long executarNaMeridanoAberta(const QString& sql, const plataforma::Parametros& valores)
{
    if (!core::CONEXAO_ABERTA_EM(MERIDANO)) return executarMeridano(sql, valores);
    G_SQL = sql;
    return G_CONEXAO.executar(G_SQL, valores);
}

long long inserirMeridano(const QString& sql, const plataforma::Parametros& valores)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = sql;
    G_CONEXAO.executar(G_SQL, valores);
    // Read before the scope ends, because the key belongs to the insert just run on this
    // connection.
    return G_CONEXAO.ultimoIdInserido();
}

plataforma::db::Recordset consultarMeridano(const QString& sql, const plataforma::Parametros& valores)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = sql;
    return G_CONEXAO.consultar(G_SQL, valores);
}

void percorrerMeridano(const QString& sql, const plataforma::Parametros& valores,
                       const std::function<void(const plataforma::db::Recordset& linha)>& linha)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = sql;
    // linha is called while this scope still holds the connection, and G_SQL is already taken by
    // this query.
    G_CONEXAO.percorrer(G_SQL, valores, linha);
}

}  // namespace services
