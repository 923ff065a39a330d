#pragma once
// What the shared procedures have in common: the shared connection opened for the length of
// a procedure, the small text tests of typed parts and today's date.

#include "core/conexao.h"

#include "platform/globais.h"
#include "platform/sistema.h"

#include <QDate>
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

// Today as the session knows it: G_DATA_HOJE ("dd/mm/yyyy", set when the main window starts),
// or the clock's date while it is not set.
inline QString hojeTexto()
{
    if (!G_DATA_HOJE.isEmpty()) return G_DATA_HOJE;
    return plataforma::sistema::hoje().toString(QStringLiteral("dd/MM/yyyy"));
}
inline QDate hoje()
{
    const QDate d = QDate::fromString(hojeTexto(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? d : plataforma::sistema::hoje();
}

}  // namespace services::interno
