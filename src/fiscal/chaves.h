#pragma once
// The keys the fiscal readers bind.

#include "platform/regras.h"

#include <QString>

#include <limits>
#include <optional>

namespace fiscal {

// A whole number that fits the tables' 32-bit keys; nothing for any other text.
inline std::optional<long long> chave32(const QString& s)
{
    const auto n = plataforma::regras::inteiro(s.trimmed());
    if (!n || *n < std::numeric_limits<qint32>::min() || *n > std::numeric_limits<qint32>::max()) return std::nullopt;
    return n;
}

}  // namespace fiscal
