#pragma once
// Readings of the NF-e detail screens' own captions: a caption that holds a given text, and a
// caption's whole number (0 for an empty text or one that is not a number: the captions are
// filled from the record, never typed).

#include "platform/controles.h"
#include "platform/texto.h"

#include <QString>

namespace fiscal_detail {

inline bool eh(const plataforma::ui::Rotulo* l, const char* t)
{
    return l->text() == QLatin1String(t);
}

inline long long valor(const QString& s)
{
    return plataforma::texto::lerInteiro(s.trimmed()).value_or(0);
}

}  // namespace fiscal_detail
