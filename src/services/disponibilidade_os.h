#pragma once
// The service order's availability row (OS_DISPONIVEL): the one module that updates and deletes its
// rows. Every statement here reaches live rows only (SIT_REG 'E'): an availability row closed on an
// earlier trip stays as it closed. Each runs on the caller's connection when it holds one open on
// "MERIDANO", else on one opened for the statement (services::executarNaMeridanoAberta), inside the
// caller's unit of work when there is one; and answers the rows it changed. Any other module
// changes the rows by calling these; the build refuses an UPDATE or DELETE of the table anywhere
// else.

#include "services/atribuicoes.h"

#include "platform/valor.h"

namespace services::disponibilidade_os {

// The live row of order NR_OS with the assignments (none: nothing is written).
long long ALTERAR(const plataforma::Valor& NR_OS, const Atribuicoes& a);
// The live rows of shipment protocol RMX with the assignments (none: nothing is written).
long long ALTERAR_DO_PROTOCOLO_RMX(const plataforma::Valor& RMX, const Atribuicoes& a);
// The live row of order NR_OS at status SPS.
long long MUDAR_STATUS(const plataforma::Valor& NR_OS, const plataforma::Valor& SPS);
// The live row of order NR_OS deleted.
long long EXCLUIR(const plataforma::Valor& NR_OS);

}  // namespace services::disponibilidade_os
