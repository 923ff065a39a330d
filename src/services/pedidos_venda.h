#pragma once
// Undo and deletion of sales and parts orders: a whole order, one product of an order being
// edited, an item's new quantity, the items of a sale taken back into stock, the status of a
// sale. Besides the order's own rows they keep the linked rows consistent: the sale's units of
// the stock-for-sale book, its check list, the reservation it was drawn from, the purchase
// request behind a reservation and the customer's purchase order.
//
// Order kinds (TIPO): 1 direct sale, 2 sale reservation, 5 quotation, 6 demonstration,
// 7 consignment, 9 parts sale of a service order, 10 technician's parts request, 15 sale drawn
// from a reservation, 50 further sale kind, 98 sales inquiry, 99 other stock exit; any other
// kind changes nothing. Each procedure runs in one unit of work (joining the caller's) with every
// row it touches: a failure halfway leaves nothing changed.

#include "platform/decimal.h"

#include <QString>

namespace services {

// Deletes the whole order, whatever its state. A direct sale or a sale drawn from a reservation
// (kinds 1 and 15) first takes its items back (ESTORNAR_ITENS_VENDA), and its items as its order
// lists them (VENDA_PEDIDO) go with its header and detail rows, and its parts' stock counters are
// counted again (RECALCULAR_SALDO_ESTOQUE) without it; a sale drawn from a reservation gives the
// reservation back what it had served (status 195).
void EXCLUIR_PEDIDO_VENDA(long long TIPO, long long NUMERO);

// Takes the sale's items back: frees the stock-for-sale units linked to it (105, no sale), resets
// its live item detail rows (115), and when it has a check list deletes the list and its 'VDA'
// lines and sets the sale to 115.
void ESTORNAR_ITENS_VENDA(long long nVDA);

// Removes every row of the product (a code that is no number matches nothing) from the order
// being edited; kinds 1 and 2 renumber their remaining items 1, 2, 3 … in key order, the parts
// kinds keep their numbers. The item number is not used.
void EXCLUIR_ITEM_PEDIDO_TEMP(long long TIPO, long long NUMERO, const QString& CODPROD, long long ITEM);

// Stores the item's new quantity and carries the change into the reservation (pending and
// stock-covered quantities), its purchase request, the customer's purchase order (kind 2) and
// the reservation a sale was drawn from (kind 15).
void ESTORNAR_ITEM_PEDIDO(long long TIPO, long long NUMERO, long long ITEM, const plataforma::Decimal& QTDE_NOVA,
                          const plataforma::Decimal& QTDE_ANTERIOR, const QString& CODPROD);

// Sets the status of the live sale.
void ATUALIZAR_STATUS_VENDA(long long nVDA, long long SPS);

}  // namespace services
