#pragma once
// The billing of a shipment and the ledgers it marks: the billing record with its links to the
// units' billed documents, the customer-order items shipped (the order's balance recomputed) and
// the return ledger of the inbound invoice items. Each runs on the caller's unit of work.

#include "envio_rmx.h"

namespace billing {

// The billing record of the shipment (kind 2 for pre-note 7, else 4) with the preview's totals;
// answers NR_FAT.
long long GRAVAR_FATLOG_FATFISCAL(const EnvioRmx& e);
// One link per unit to the first live billed document of its service order.
void GRAVAR_FATLOG_FATFISCAL_RELFAT(const EnvioRmx& e);
// A refused protocol taken back: the live billing records of its pre-invoice, and their links to
// the billed documents, cancelled with the pre-invoice ('X', at the step's status), so that the
// units' next send bills their service once. Without a pre-invoice nothing.
void CANCELAR_FATLOG_FATFISCAL(const EnvioRmx& e);
// The live order items of the units shipped (740), each with the unit's own part number, the
// pre-invoice and the billing record; then the order's balance.
void GRAVAR_FIN_OCC_ARQPEDIDO_DETALHE(const EnvioRmx& e);
// 1220: the units' ledger rows billed ('P') on the pre-invoice at the step's status, while they
// still stand at 505 (else core::StatusAlterado). 1221: back to unbilled (505, 'E', no pre-invoice).
void GRAVAR_FISCAL_LFRELRETORNO(const EnvioRmx& e);

}  // namespace billing
