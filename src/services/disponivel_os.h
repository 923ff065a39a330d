#pragma once
// The availability row of a unit released for shipping, which the shipment billing lists: written
// by every step that releases a unit (the supervisor desk's return, the bench's finish while
// quality control is switched off, the expedition's receipt of a unit no earlier step released).

#include <QString>

#include <optional>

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

// A unit as its own rows hold it for its availability: its live order, position and return-invoice
// line (the first of its items) and its account's service, with the process that follows the
// release for shipping (450); nothing for an order with no live order row.
std::optional<DisponivelOs> DISPONIVEL_DA_ORDEM(long long NR_OS);

}  // namespace services
