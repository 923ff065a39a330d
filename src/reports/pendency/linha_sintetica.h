#pragma once
// The summary row the summed list makes of each record it reads, for that reader and its tests.

#include "filtro_pendencia.h"

#include "platform/db.h"

namespace reports {

// One summary row from a record of the summed list: "ITEM" (the running number `item` after its
// increment), "QTDE" (QTDp, added to `total`; empty when Null) and the ticked groups' values in the
// columns of COLUNAS_SINTETICAS_PENDENCIA.
QStringList LINHA_SINTETICA(const plataforma::db::Recordset& r, const AgrupamentoSintetico& caixas, long long& item,
                            long long& total);

}  // namespace reports
