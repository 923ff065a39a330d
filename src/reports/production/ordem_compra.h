#pragma once
// The product report of the open purchase-order data: one line per part number and purchase
// order in IMPR_RELOCCPRA.

#include <cstdint>

namespace reports {

// The table emptied and, in one unit of work, one line per part number and order of the open
// (SIT_FAT 'E') rows of SIS_ORDEMCOMPRA_RELDADOS, in order of first appearance, with the values of
// its first row, the product's name (OS_PRODUTO) and QTDE its rows. Answers the lines written.
std::int64_t GERAR_RELATORIO_PRODUTO();

}  // namespace reports
