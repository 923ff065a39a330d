#pragma once
// The external-repair record (OS_CTRLEPF), its dispatch (OS_CTRLEPF_ENVIO) and its remittance
// (OS_CTRLEPF_RMT): the one module that updates and deletes their rows. Every statement here
// reaches live rows only (SIT_REG 'E'; the record's status writers that always took a record
// without situation for a live one, "E or Null"): a record of an earlier trip, a dispatch or a
// remittance closed or cancelled, stays as it was. Each runs on the caller's connection when it
// holds one open on "MERIDANO", else on one opened for the statement
// (services::executarNaMeridanoAberta), inside the caller's unit of work when there is one; and
// answers the rows it changed. Any other module changes these rows by calling these; the build
// refuses an UPDATE or DELETE of the tables anywhere else.

#include "services/atribuicoes.h"

#include "platform/valor.h"

namespace services::registro_ctrlepf {

// --- the record

// The live record of order NR_OS with the assignments (none: nothing is written).
long long ALTERAR(const plataforma::Valor& NR_OS, const Atribuicoes& a);
// Live record NR_CTRLEPF with the assignments (none: nothing is written).
long long ALTERAR_REGISTRO(long long NR_CTRLEPF, const Atribuicoes& a);
// Live record NR_CTRLEPF out of its dispatch, as it stood before the dispatch took it: no
// dispatch, no supplier account, at status SPS (Null: it keeps its status).
long long TIRAR_DO_ENVIO(long long NR_CTRLEPF, const plataforma::Valor& SPS);
// The live records of dispatch NR_ENVIO with the assignments (none: nothing is written).
long long ALTERAR_DO_ENVIO(long long NR_ENVIO, const Atribuicoes& a);
// The live record of order NR_OS at status SPS.
long long MUDAR_STATUS(const plataforma::Valor& NR_OS, const plataforma::Valor& SPS);
// The record of order NR_OS that is live or has no situation, at status SPS.
long long MUDAR_STATUS_VIVO(long long NR_OS, long long SPS);
// The record of order NR_OS that is live or has no situation closed ('F') at status SPS.
long long FECHAR(long long NR_OS, long long SPS);
// The live record of order NR_OS deleted.
long long EXCLUIR(long long NR_OS);
// The supplier's values of the live record of order NR_OS, which a customer's refusal without
// charge set to zero, back from the refusal's last live log row (os_ctrlepf_recusa), with its
// payment situation; a record whose values were changed since keeps them.
long long RESTAURAR_VALORES_RECUSADOS(long long NR_OS);

// --- the dispatch

// Live dispatch NR_ENVIO at status SPS.
long long MUDAR_STATUS_ENVIO(long long NR_ENVIO, const plataforma::Valor& SPS);
// The live dispatches of the records of remittance NR_RMT at status SPS.
long long MUDAR_STATUS_ENVIOS_DA_REMESSA(long long NR_RMT, const plataforma::Valor& SPS);
// Live dispatch NR_ENVIO with the assignments (none: nothing is written).
long long ALTERAR_ENVIO(long long NR_ENVIO, const Atribuicoes& a);
// Live dispatch NR_ENVIO deleted.
long long EXCLUIR_ENVIO(long long NR_ENVIO);
// Live dispatch NR_ENVIO, packed one volume per unit (services::EMBALAGEM_NORMAL), one volume
// down (never below none): a unit that leaves it takes its volume along. A dispatch of another
// packing keeps its count, which no unit's volume tells apart.
long long TIRAR_VOLUME_DO_ENVIO(long long NR_ENVIO);
// Live dispatch NR_ENVIO closed ('F') at status SPS once no live record travels in it any more: the
// trip of its last unit is over. Nothing while a record of it is still live (or has no situation).
long long FECHAR_ENVIO(long long NR_ENVIO, long long SPS);

// --- the remittance

// Live remittance NR_RMT cancelled ('X' at 900).
long long CANCELAR_REMESSA(long long NR_RMT);
// Live remittance NR_RMT deleted.
long long EXCLUIR_REMESSA(long long NR_RMT);
// The live records of remittance NR_RMT out of it: no remittance number or date left on them.
long long TIRAR_DA_REMESSA(long long NR_RMT);
// Live remittance NR_RMT closed ('F') at status SPS once none of its records is live any more.
long long FECHAR_REMESSA(long long NR_RMT, long long SPS);

}  // namespace services::registro_ctrlepf
