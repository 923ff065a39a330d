#pragma once
// What the technician bench reads of the order it shows: the order with everything shown about
// it in one row and the master order of an internal production order (the parts grids are in
// grades_pecas). Each opens the "MERIDANO" connection and closes and releases it before it
// returns; every value is bound.

#include "platform/db.h"

namespace service {

// The live order NR_OS with its goods-in ticket, position and its situation texts, technician
// work period, incoming-note item and that note's customer with the customer's specific flags
// and service billing, call card, restriction, service account and service, product with its
// service data, sector, customer part number and family, service record with the names of its
// situation and solution, the users who registered it and who work on it, and the status text
// (STATUS_MERIDANO). One row at most: where the joins give several, the latest technician work
// period decides (then the lowest keys). The situation name is that of the order's own account
// (then a live row, then the lowest account); the solution name that of a live row first.
// Empty when the order is not live.
plataforma::db::Recordset CARREGAR_OS_BANCADA(long long NR_OS);

// The ordering order of the internal production order NR_OIP (OS_REL_OIP): its number (NR_OS)
// and its position status (SPS); the first link row (live first, then in key order). Empty when
// the order is no production order.
plataforma::db::Recordset BUSCAR_OS_MESTRE(long long NR_OIP);

}  // namespace service
