#pragma once
// The return ledger (FISCAL_LFRELRETORNO: the row of each unit received, by which it is billed and
// goes back): the one module that updates its rows. Every statement here reaches live rows only
// (SIT_REG 'E'): a ledger row closed on an earlier trip stays as it closed. Each runs on the
// caller's connection when it holds one open on "MERIDANO", else on one opened for the statement
// (services::executarNaMeridanoAberta), inside the caller's unit of work when there is one; and
// answers the rows it changed. Any other module changes the rows by calling these; the build
// refuses an UPDATE or DELETE of the table anywhere else.

#include "services/atribuicoes.h"

#include "platform/valor.h"

#include <QDate>

namespace services::retorno_os {

// The live rows of order NR_OS with the assignments (none: nothing is written).
long long ALTERAR(const plataforma::Valor& NR_OS, const Atribuicoes& a);
// The live rows of pre-invoice NR_FISCAL with the assignments (none: nothing is written).
long long ALTERAR_DA_NOTA(const plataforma::Valor& NR_FISCAL, const Atribuicoes& a);
// The live rows of order NR_OS at status SPS.
long long MUDAR_STATUS(const plataforma::Valor& NR_OS, long long SPS);

// The term of the live rows not billed yet that were received ("FP" past LIMITE days on HOJE,
// else "OK"): the rows a filter's condition selects, `condicao` (" AND …", over the ledger's own
// columns) with its values.
long long ATUALIZAR_PRAZO(const QDate& HOJE, long long LIMITE, const QString& condicao,
                          const plataforma::Parametros& valores);

}  // namespace services::retorno_os
