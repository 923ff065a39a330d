#pragma once
// The workshop's rows of the parts return screen. Not loaded by oficina::carregar(): the tests of
// the returns load them on top of the workshop (they add returnable parts of technician 7, which
// the other parts lists would show).
//
// Catalogue: form 375 is procedure 37501 "DEVOLUÇÃO PEÇA -TECNICO" with processes 1570 "DEVOLVER PEÇA
//   OSVDA", 1571 "DEVOLVER PEÇA STP" and 1572 "DEVOLVER PEÇA AVULSA" (a process without origin
//   items). Status 121 "PECA DEVOLVIDA".
// Parts 3581 "B100" "BATERIA" and 3582 "C200" "CABO DE FORCA".
// Technician 7's request 3581 (live): item 35811 (1, part 3581, 2 issued, 0 returned, balance 2,
//   at 112), item 35812 (2, part 3582, 1 issued, returned Null, balance 1, at 112), item 35813 (3,
//   part 3581, at 120). Technician 8's request 3582: item 35821 (part 3581, balance 1, at 112).
// Technician 7's parts sale 3583 of order 1002: item 35831 (1, part 3582, 3 issued, 1 returned,
//   written off 0, at 131) linked to request item 35812. Technician 8's sale 3584 of order 1003:
//   item 35841 (part 3581, 1 issued, at 131).
// The repair stock's units: request 3581 holds two of part 3581 and one of 3582 (112), request 3582
//   one of 3581; sale 3583 consumed two of 3582 (640, from request 3581), sale 3584 one of 3581.

namespace oficina {

inline constexpr long long PROCEDIMENTO_DEVOLUCAO = 37501;
inline constexpr long long PECA_BATERIA = 3581;
inline constexpr long long PECA_CABO = 3582;
inline constexpr long long STP_DEVOLUCAO = 3581;
inline constexpr long long STP_DEVOLUCAO_2 = 3582;
inline constexpr long long ITEM_STP_BATERIA = 35811;
inline constexpr long long ITEM_STP_CABO = 35812;
inline constexpr long long ITEM_STP_GRAVADO = 35813;
inline constexpr long long ITEM_STP_TECNICO_2 = 35821;
inline constexpr long long VENDA_DEVOLUCAO = 3583;
inline constexpr long long VENDA_DEVOLUCAO_2 = 3584;
inline constexpr long long ITEM_VENDA_CABO = 35831;
inline constexpr long long ITEM_VENDA_TECNICO_2 = 35841;

void carregarDevolucao();

}  // namespace oficina
