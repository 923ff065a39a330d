#include "platform/codigo.h"

namespace {
constexpr plataforma::Status STATUS_X{221};
}  // namespace

// a procedure that takes the number is handed STATUS_X.valor()
long long sondaInteiro()
{
    long long n = STATUS_X;
    return n;
}
