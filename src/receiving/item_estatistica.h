#pragma once
// The item a statistics fill takes from each row it reads, for the readers that fill the
// pending statistics (this department's and the report centre's production list).

#include "relatorios_derec.h"

#include "platform/db.h"

namespace receiving {

// The item of a row of a statistics fill (the columns every fill selects: CODPROD, CRS, NR_NFE,
// DT_NFE, CCSP, SIT_ITEM, cSetor, SSERV, UF and the party's and product's names); a headquarters
// taken with its branches shows the trade names.
ItemEstatistica ITEM_ESTATISTICA(const plataforma::db::Recordset& r, const ChavesEstatistica& chaves,
                                 bool matrizFilial);

}  // namespace receiving
