#pragma once
// The printed monthly production report: the result grid copied to the printer, in the billing
// layout ("FATURAMENTO": outgoing note, billing note, exit control and status) or the standard one
// (internal control, serial, sector, technician and product class), one line per unit (analytic)
// or per group (synthetic, its columns by the grouping). A4 landscape, the rows at Arial 6, 58
// grid rows on the first page and 74 on each further one; the synthetic list's last footer is
// "0000-RFPS001".
//
// Besides the controls, the printout reads "FORMA_RELATORIO" ("ANALITICO" or "SINTETICO"), the
// report key "CHAVE_RELATORIO" and the grouping "CHAVE_AGRUPAMENTO" of the screen.

#include "services/quadro_impressao.h"

namespace reports {

// The printouts by their names: "RELATORIO_PDCIAFISCAL_GERAL_NFSAIDA", "RELATORIO_PDCIAFISCAL_GERAL_TECNICO".
const services::CatalogoQuadros& IMPRESSOS_PRODUCAO();

}  // namespace reports
