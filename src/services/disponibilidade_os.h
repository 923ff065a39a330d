#pragma once
// The service order's availability row (OS_DISPONIVEL): the one module that updates and deletes its
// rows. Every statement here reaches live rows only (SIT_REG 'E'): an availability row closed on an
// earlier trip stays as it closed. Each runs on the caller's connection when it holds one open on
// "MERIDANO", else on one opened for the statement (services::executarNaMeridanoAberta), inside the
// caller's unit of work when there is one; and answers the rows it changed. Any other module
// changes the rows by calling these; the build refuses an UPDATE or DELETE of the table anywhere
// else. The row is written (the release for shipping) by GRAVAR_OS_DISPONIVEL below, the one
// writer every step that releases a unit calls: the supervisor desk's return, the bench's finish
// while quality control is switched off, the expedition's receipt of a unit no earlier step released.

#include "services/atribuicoes.h"

#include "platform/valor.h"

#include <QString>

#include <optional>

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

namespace services {


// A unit released for shipping, as the step that releases it holds it: the return note's number
// and date ("dd/mm/yyyy"), the party, the service and account, the product, the order's
// situation, return mark, item situation and return status, and the process that follows.
struct DisponivelOs {
    QString NR_OS, RMR, NR_NFE, DT_NFE, IDtRS, CRS, CMZ, CS, CCSP, CODPROD, PN_CLIENTE, CTRL_INTERNO, SERIE;
    QString SITOS, DM, SIT_ITEM, StDev, PSE;
};
// The unit's availability row (OS_DISPONIVEL, released for shipping: SRE 'S'), which the shipment
// billing lists; written once per order, under the order's lock ("MERIDANO" opened and closed
// again, inside the caller's unit of work).
void GRAVAR_OS_DISPONIVEL(const DisponivelOs& d);
// A new decision on a unit already released for shipping (the supervisor's, on a unit the billing
// could not bill): its live availability row takes the decision's service and account, situation,
// return mark and item situation, as GRAVAR_OS_DISPONIVEL would have written them. Answers the rows
// it changed (0: the unit has no live row).
long long REDECIDIR_OS_DISPONIVEL(const DisponivelOs& d);

// A unit as its own rows hold it for its availability: its live order, position and return-invoice
// line (the first of its items) and its account's service, with the process that follows the
// release for shipping (450); nothing for an order with no live order row.
std::optional<DisponivelOs> DISPONIVEL_DA_ORDEM(long long NR_OS);

}  // namespace services
