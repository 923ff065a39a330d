#pragma once
// What the parts procedures decide from a row they read themselves (the screens get the answer).

#include "documentos_pecas.h"

#include "platform/db.h"
#include "platform/decimal.h"

namespace service {

// What becomes of a request item as its locked row reads (SPS and QTD_SALDO; no row: no live item),
// of which the step takes QTDE, part of it to a unit.
DestinoItemPecas DESTINO_DO_ITEM_STP(long long PSE, const plataforma::db::Recordset& item,
                                     const plataforma::Decimal& QTDE);

}  // namespace service
