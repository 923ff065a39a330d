/*
 * Uses the connection and G_CONSULTA directly; an empty result answers 0 without asking G_CONSULTA
 * for its count.
 */
#include "platform/globais.h"

int sondaConexao(long long chave)
{
    auto rs = G_CONEXAO.consultar(QStringLiteral("SELECT 1 FROM DUAL WHERE ? > 0"), {chave});
    G_CONEXAO.percorrer(QStringLiteral("SELECT 1"), {}, [](const auto&) {});
    return rs.eof() ? 0 : G_CONSULTA.RecordCount();
}
