#pragma once
// The quality-control inspection file: one detail row per inspected item
// (CTRLQP_ARQUIVO_CTRLQ_DETALHE), under its inspection header (CTRLQP_ARQUIVO_CTRLQ). Other
// programs of the family record the inspections; this program reads them (the service-order
// inquiry, the transfers' material list) and changes one column: the status of the inspected
// stock items that quality control sends on.

#include "platform/valor.h"

namespace services {

// The live detail rows (SIT_REG 'E') of the stock item IDPROD take the status SPS;
// cancelled rows keep theirs. Opens and closes the shared "MERIDANO" connection and joins the caller's
// unit of work; answers the rows changed.
long long ATUALIZAR_STATUS_ITEM_CTRLQ(long long IDPROD, long long SPS);

}  // namespace services
