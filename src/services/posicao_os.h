#pragma once
// The service order's position (OS_ARQUIVO_POSICAO): the one module that updates its rows. Every
// statement here reaches the order's live row only (SIT_REG 'E'): a position closed on an earlier
// trip stays as it closed. Each runs on the caller's connection when it holds one open on
// "MERIDANO", else on one opened for the statement (services::executarNaMeridanoAberta), inside the
// caller's unit of work when there is one; and answers the rows it changed. Any other module
// changes a position by calling these; the build refuses an UPDATE or DELETE of the table anywhere
// else.

#include "services/atribuicoes.h"

#include "platform/valor.h"

namespace services::posicao_os {

// The live position of order NR_OS at status SPS.
long long MUDAR_STATUS(const plataforma::Valor& NR_OS, const plataforma::Valor& SPS);

// The live positions of the orders whose live external-repair record is in dispatch NR_ENVIO, at
// status SPS.
long long MUDAR_STATUS_DO_ENVIO(long long NR_ENVIO, const plataforma::Valor& SPS);

// The live position of order NR_OS with the assignments (none: nothing is written).
long long ALTERAR(const plataforma::Valor& NR_OS, const Atribuicoes& a);

}  // namespace services::posicao_os
