#pragma once
// The customer purchase order (fin_occ, key NR_OCC, the customer's own number in `occ`): its key
// by number, its validity, its totals from its item rows (fin_occ_arqpedido_detalhe), and the
// rows a sale reservation ordered by purchase order adds.

#include "platform/decimal.h"

#include <QString>

namespace services {

// NR_OCC of the live order with that number; 0 when there is none or its key is Null.
long long BUSCAR_NUMERO_OCC(const QString& OCC);

// The validity of the live order: "dd/mm/yyyy Prazo  N Dias" (two blanks), "dd/mm/yyyy Vencendo
// Hoje", "dd/mm/yyyy Atrazada -N Dias"; "00/00/0000" without a validity date; empty when no live
// order has that key. Today is G_DATA_HOJE (the clock's date while it is empty).
QString DESCREVER_PRAZO_OCC(long long NR_OCC);

// Counts the order's item rows (every SIT_REG): all, pending (736 to 739) and served (740, 923),
// and writes them into the order with status 921 (something pending) or 922, and SIT_REG 'E'.
// An order without item rows is left as it is.
void ATUALIZAR_SALDO_OCC(long long NR_OCC);

// Adds one item row per unit (the number rounded to a whole number) for reservation item ITEM of
// reservation nRSVDA ordered under the customer's order OC: SUBITEM 1, 2, …, QTDE 1, status 730,
// the reservation item's value, product and part number. The rows carry no NR_OCC. All rows in
// one unit of work (joining the caller's).
void ATUALIZAR_ITEM_ORDEM_COMPRA_CLIENTE(const QString& OC, long long nRSVDA, long long ITEM,
                                         const plataforma::Decimal& UNIDADES, const QString& CODPROD);

// Reads the sale's customer order and the customer's fiscal record; it changes nothing while the
// field that marks a customer billed by purchase order ("FOC") is not settled.
void VERIFICAR_ORDEM_COMPRA_CLIENTE(long long nVDA, const QString& CODIGO);

}  // namespace services
