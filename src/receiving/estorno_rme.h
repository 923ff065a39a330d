#pragma once
// What the reversal and the tooling shop's release undo of an internal transfer (RME). Each opens
// and closes the shared "MERIDANO" connection and joins the caller's unit of work.

#include "registros_rme.h"

#include <QString>

#include <optional>
#include <vector>

namespace receiving {

// The reversal of transfer RME: the position of each service order among the items (kind "OS")
// takes the next status SPS_NEW (no status changes when it is empty or no number), then the
// header and every item are cancelled ('X', status 900). The position row stays as it is.
void ESTORNAR_RME(const QString& RME, const QString& SPS_NEW, const std::vector<ItemRme>& itens);

// The production-control remittance the material of transfer RME came with: the one live
// remittance (its OS_CTRLEPF_RMT row live) that the live external-repair records of the transfer's
// service orders name. Nothing when they name none, or more than one.
std::optional<long long> REMESSA_CTRLEPF_DA_RME(long long RME);

}  // namespace receiving
