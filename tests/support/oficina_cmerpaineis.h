#pragma once
// Rows for the dispatch maintenance's panels, sheet, stock report and reversal, loaded by those
// tests themselves (the other receiving tests count every sending):
//   customers 5401 "REDE CINQUENTA E QUATRO SA" (headquarters) and its branch 5402 "FILIAL NORTE";
//   service product 54501 "SV5401" (part number "PN-54-SERV"), stock product 54502 "ES5402"
//   ("PN-54-ESTQ");
//   protocols 54001 (type 1, fiscal record 54301, NF-e 5431, of 5401), 54002 (type 8, purchase type
//   1, fiscal record 54302, of 5402) and 54003 (type 1, of 5401), issued 10, 11 and 12/06/2024;
//   one sending each, numbered by the table: 54001's at 200 to the laboratory with items 1-3
//   (orders 54201-54203), 54002's at 300 to stock with the units 54601 and 54602 (54603 unmarked
//   in the sales book), 54003's released by the laboratory (999) with items 1-4, the third
//   cancelled.

namespace oficina {

void carregarPaineisManutencao();

}  // namespace oficina
