#pragma once
// How the report centre's procedures compare a value they were handed with the texts they name.

#include "platform/texto.h"

#include <QString>

#include <initializer_list>

namespace reports {

// `a` is the text `b` (UTF-8) to the letter.
inline bool eh(const QString& a, const char* b)
{
    return a == QString::fromUtf8(b);
}

// `a` is one of `textos`: the platform's rule.
using plataforma::texto::umDe;

}  // namespace reports
