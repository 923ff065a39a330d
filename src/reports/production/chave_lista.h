#pragma once
// How the production lists that fold their records by a key compare a key's part.

#include "platform/valor.h"

#include <QString>

namespace reports {

// A key part as the family's lookup compares it: without regard to case or trailing blanks; a
// record without one stands with the others without one.
inline QString PARTE_DA_CHAVE(const plataforma::Valor& v)
{
    if (v.ehNulo()) return QStringLiteral("N");
    QString t = v.texto();
    while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
    return QStringLiteral("V") + t.toUpper();
}

}  // namespace reports
