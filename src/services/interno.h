#pragma once
// What the shared procedures have in common: the shared connection opened for the length of
// a procedure, and the small text tests of typed parts.

#include "core/conexao.h"

#include <QString>

namespace services::interno {


// Characters `inicio` (from 1) onwards, `quantos` of them; beyond the end the empty text.
inline QString parte(const QString& texto, int inicio, int quantos)
{
    return texto.mid(inicio - 1, quantos);
}

// Exactly `quantos` characters, all of them the digits 0-9.
inline bool soDigitos(const QString& texto, int quantos)
{
    if (texto.size() != quantos) return false;
    for (QChar c : texto)
        if (c.unicode() < '0' || c.unicode() > '9') return false;
    return true;
}

}  // namespace services::interno
