#pragma once
// The printed service-warranty lists: the warranty grid printed as one of seven lists, one per
// grouping of the selection (party; party and invoice; party and product; invoice and product;
// party, invoice and product; invoice; product), each with its selection lines, columns and
// document code. Landscape, the rows at Arial 8, 38 grid rows on the first page and 54 on each
// further one. The invoice line prints the customer invoice the grid was filtered by (TXTNR_NFE,
// MSKDT_NFE); the party list shows the customer's 52S label while LBLIBM reads "S".

#include "services/quadro_impressao.h"

namespace reports {

// The printouts by their names, "RELATORIO_GVSERV_RS" … "RELATORIO_GVSERV_PROD".
const services::CatalogoQuadros& IMPRESSOS_GARANTIA();

}  // namespace reports
