/*
 * Turns typed text into a key number, testing each character for an ASCII digit before the
 * conversion and the 32-bit limit after it.
 */
#include "numeros.h"

#include "platform/regras.h"

#include <limits>

namespace purchasing {

std::optional<long long> NUMERO_DIGITADO(const QString& TEXTO)
{
    const QString t = TEXTO.trimmed();
    if (t.isEmpty()) return std::nullopt;
    for (const QChar c : t)
        if (c < u'0' || c > u'9') return std::nullopt;
    const auto n = plataforma::regras::inteiro(t);
    if (!n || *n > std::numeric_limits<int>::max()) return std::nullopt;
    return n;
}

}  // namespace purchasing
