#pragma once
// The purchase request (COMPRA_SCPRA, numbered NR_SCPRA): its quantities behind a sale
// reservation, and the gate of the purchase-request screen.

#include "platform/decimal.h"

#include <QString>

namespace services {

// Adds to the first item row of the request (COMPRA_SCPRA_PEDIDO) what a raised reservation
// item leaves uncovered: (QTDE_NOVA − QTDE_ANTERIOR) − QTDE_DISP when the quantity was raised
// (it may come out negative), 0 otherwise; to QTD_CPRA and QTD_PDTE, and recomputes QTD_CAT as
// QTD_CPRA − QTD_DEV. Nothing for request 0. ITEM and CODPROD are not used (the request's rows
// are written by the purchasing program).
void ATUALIZAR_QTDE_SOLICITACAO_COMPRA(long long NR_SCPRA, long long ITEM, const plataforma::Decimal& QTDE_NOVA,
                                       const plataforma::Decimal& QTDE_ANTERIOR, const plataforma::Decimal& QTDE_DISP,
                                       const QString& CODPROD);

// True when the live request exists, is of the type IDtSCPRA (9999: any type) and, for process
// 706 or 707, stands in status 150 or 151; otherwise a message (OK button, no icon) and false.
bool VERIFICAR_SOLICITACAO_COMPRA(long long PSE, long long IDtSCPRA, long long NR_SCPRA);

}  // namespace services
