/*
 * Compares a number read from text, by toLongLong or by inteiro, with a typed Status rather than
 * with its number.
 */
#include "platform/codigo.h"
#include "platform/regras.h"

namespace {
constexpr plataforma::Status STATUS_X{221};
}  // namespace

bool sondaLidoComoNumero(const QString& t)
{
    return t.toLongLong() == STATUS_X;
}
bool sondaLidoInteiro(const QString& t)
{
    return plataforma::regras::inteiro(t) == STATUS_X;
}
