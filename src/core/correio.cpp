/*
 * Answers whether a user has pending mail by testing only if the query returns a row, without
 * reading it.
 */
#include "correio.h"

#include "conexao.h"

#include "platform/globais.h"

namespace core {

bool VERIFICAR_CORREIO_PENDENTE(long long CUS)
{
    ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL = QStringLiteral("SELECT cUS_Dest FROM SIS_CORREIO WHERE SIT_REG = 'E' AND cUS_Dest = ? AND SPS = 925");
    return !G_CONEXAO.consultar(G_SQL, {CUS}).eof();
}

}  // namespace core
