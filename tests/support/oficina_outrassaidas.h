#pragma once
// The workshop's rows of the other stock exits. Not loaded by oficina::carregar(): the tests of the
// exits load them on top of the workshop and the stock windows' rows (oficina_acesso).
//
// Catalogue: form 374 is procedure 37401 "OUTRAS SAIDAS" with processes 1456 "01-OSVDA OFF-CTRLI
//   ENCERRADO", 1455 "02-SIPG-SOLICITAÇÃO INTERNA PEÇA GERENTE" and 1457 "03-DESCARTE - PEÇA COM
//   DEFEITO" (a process the screen does not handle).
// Service product 3746 "NB-3746" "NOTEBOOK OUTRAS SAIDAS" (equipment type 12, customer part number
//   "PN-3746", sector 3746 "LAB OUTRAS SAIDAS").
// Service orders of product 3746, entered on 07/12/2026 at 08:15:00 by technician 7, receipt
//   protocol 3741 (inbound NF-e 4455 of 05/12/2026 of customer 100), goods-in ticket 3741:
//   3741  P003741, serial SN-3741, customer serial SC-3741, account 19, "OK", closed at 600 by
//         technician 8 (situation 1 "ENCERRADA", product situation 2 "REPARADO")
//   3742  P003742, account 19, at 229 (not closed)
//   3743  P003743, account 19, at 600, cancelled ('X')
//   3744  P003744, account 45 (stock unit), at 600, "DIVERGENTE" with the correct part "PN-CERTO"
// Part 3745 "BT-3745" "BATERIA NOTEBOOK" of the repair stock (production 3710, category 3701), three
//   free units, cost 10,00, permitted 5 per unit of product 3746.

namespace oficina {

inline constexpr long long PROCEDIMENTO_OUTRAS_SAIDAS = 37401;
inline constexpr long long PRODUTO_SAIDAS = 3746;
inline constexpr long long OS_SAIDA = 3741;
inline constexpr long long OS_SAIDA_ABERTA = 3742;
inline constexpr long long OS_SAIDA_CANCELADA = 3743;
inline constexpr long long OS_SAIDA_ESTOQUE = 3744;
inline constexpr long long PECA_SAIDA = 3745;

void carregarOutrasSaidas();

}  // namespace oficina
