#pragma once
// The numbers a purchasing screen reads from a box or a label: a record's key as typed.

#include <QString>

#include <optional>

namespace purchasing {

// A typed key number (a request, an order, a supplier order): digits only, blanks around them
// dropped, that fit a 32-bit key; nothing otherwise (empty, a sign, a separator, a letter).
std::optional<long long> NUMERO_DIGITADO(const QString& TEXTO);

}  // namespace purchasing
