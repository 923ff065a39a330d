/*
 * Queries from an inline function: a row comes back only for a key above zero, so 1 gives true and
 * 0 false.
 */
#pragma once
#include "platform/globais.h"

inline bool sondaExiste(long long chave)
{
    auto rs = G_CONEXAO.consultar(QStringLiteral("SELECT 1 FROM DUAL WHERE ? > 0"), {chave});
    return !rs.eof();
}
