#pragma once
// The conditions the report statements append to G_SQL (their values to G_SQL_VALORES, bound,
// never written into the text), written once for the reports that read them alike.

#include "relatorio_centro.h"

#include "services/listas_relatorio.h"

#include "platform/valor.h"

namespace reports {

// One condition: its text appended to G_SQL, its value to G_SQL_VALORES.
using services::CONDICAO;

// The party's conditions on the columns of the table aliased `tabela` (its type IDtRS, its
// headquarters `cmz` and its own code `crs`), when a name is chosen: the type when given; a
// headquarters taken with its branches, the rows whose headquarters it is and its own; else the
// party itself. A code that is no number matches no row.
void CONDICOES_PARTE(const FiltroParteData& f, const char* tabela, const char* cmz = "CMZ", const char* crs = "CRS");

// The date condition of the item lists read from the fiscal items (A) with their orders (B): on
// "Data Emissão" the order's entry date (the year alone: the item's own date), on "Data NFE" the
// customer invoice's; any other column adds nothing.
void CONDICAO_DATA_ITEM(const FiltroParteData& f);

}  // namespace reports
