#pragma once
// What the reversal and the tooling shop's release undo of an internal transfer (RME). Each opens
// and closes the shared "MERIDANO" connection and joins the caller's unit of work.

#include "registros_rme.h"

#include <QString>

#include <optional>
#include <vector>

namespace receiving {

// The reversal of transfer RME: its header, every live item and its live position cancelled ('X',
// status 900). Its items are put back first where the send of their type lists them, their
// availability and the transfer's workflow row with them (VOLTAR_ITENS_RME, efeitos_rme.h).
void ESTORNAR_RME(const QString& RME);
// What the reversal says once committed: "RME NR >>>> 9712 ESTORNADO COM SUCESSO - STATUS >>
// 900-CANCELADO", followed by where it put each item (MSG_ITENS_RME).
QString MSG_ESTORNO_RME(long long RME);

// The production-control remittance the material of transfer RME came with: the one live
// remittance (its OS_CTRLEPF_RMT row live) that the live external-repair records of the transfer's
// service orders name. Nothing when they name none, or more than one.
std::optional<long long> REMESSA_CTRLEPF_DA_RME(long long RME);

}  // namespace receiving
