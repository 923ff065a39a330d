#pragma once
// The workshop's rows of the supervisor-technician's parts screen. Not loaded by
// oficina::carregar(): its tests load them on top of the workshop (with the stock windows' rows).
//
// Catalogue: form 376 is procedure 37601 "DEVOLUÇÃO PEÇA -STECNICO" with processes 61
//   "01-INCLUIR PEÇA OS", 149 "02-CONSULTAR PEÇA OS", 150 "03-ALTERAR PEÇA OS" and 37699
//   "04-OUTRO PROCESSO" (a process the screen does not handle). Warranty 37661 "FABRICACAO".
// Service product 37610 "ST-NB" "NOTEBOOK STEC" (customer part number "PN-STEC").
// Parts of the repair stock (production 3710, warranty "FABRICACAO" unless said):
//   37601 "ST-BAT" "BATERIA STEC"  current 5, repair 3, ordered 1, requests 0, free 3; price 10,00,
//          cost 6,00 in "R$"; 2 authorised for product 37610; customer part number "PN-ST-BAT"
//          under the scheme "PADRAO"
//   37602 "ST-CAB" "CABO STEC"     no counter row, no price
//   37603 "ST-EXT" "FONTE STEC"    warranty "ESTENDIDA", free 3
//   37604 "ST-ZER" "TECLADO STEC"  free 0
//   37605 "ST-CPN" "TELA STEC"     parts-per-product control (CPPN "S"), no product listed; free 3
//   37606 "ST-NCM" "CHAVE STEC"    no NCM, free 3
//   37607 "ST-STP" "PLACA STEC"    parts-request block "NAO", free 3; technician 8 holds an open
//          parts request 37640 for it
// Service orders of product 37610, receipt 37620 of customer 100 "CLIENTE CEM LTDA", at 229 with
//   technician 8 "TECNICO OITO":
//   37620 "P000124": parts sales 37629 (item 1 of 37603), 37630 (by user 7 on 15/12/2026 at
//          09:30:00; items 1 of 37601 × 1 and 2 of 37602 × 2) and 37632 (cancelled)
//   37621 "P037621": no parts sale

namespace oficina {

inline constexpr long long PROCEDIMENTO_PECAS_STEC = 37601;
inline constexpr long long OS_STEC = 37620;
inline constexpr long long OS_STEC_SEM_VENDA = 37621;
inline constexpr long long VENDA_STEC = 37630;
inline constexpr long long VENDA_STEC_ANTIGA = 37629;
inline constexpr long long PECA_STEC_BATERIA = 37601;
inline constexpr long long PECA_STEC_CABO = 37602;

void carregarPecasStec();

}  // namespace oficina
