#pragma once
// The printed pending-work reports of the report centre, members of the print engine of the
// pending lists:
//
// - RELATORIO_PDCIAFISCAL_NF, the consolidated printout of the service consultation and of the
//   repair pendency: landscape, the process as title for the consultation, the filters' lines, the
//   period and the count, the rows at 6 points. The summed list prints the summary body whenever
//   the summary form is chosen; otherwise profile "AB" takes the fiscal layouts by the report key
//   (0050 … 0056) and the other profiles the sector layouts of the repair reports (party, party and
//   product, general; "+SETOR" drops the sector column); any other report prints its heading block
//   alone.
// - RELATORIO_PDCIAFISCAL_GERAL_RSPROD, the summed fiscal pendency on A4: its report line ends in
//   the quantity total, the summary body, "0000-RFPS001" at the close.
// - RELATORIO_PDCIAFISCAL_FISCAL_NF (the sector layouts at 8 points) and
//   RELATORIO_PDCIAFISCAL_GERAL_RMX (the fiscal pending grid on A4), which no selection routes to.
//
// Every cell is read by the grid's heading: a column the grid does not have (a grouping box ticked
// after the search) prints empty.

#include "services/quadro_impressao.h"

namespace reports {

// The printouts by their names.
const services::CatalogoQuadros& IMPRESSOS_PENDENCIA();

}  // namespace reports
