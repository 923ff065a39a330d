/*
 * Compares a Status with a Processo; both hold 221, so only their types differ.
 */
#include "platform/codigo.h"

namespace {
constexpr plataforma::Status STATUS_X{221};
constexpr plataforma::Processo PROCESSO_Y{221};
}  // namespace

bool sondaDoisTipos()
{
    return STATUS_X == PROCESSO_Y;
}
