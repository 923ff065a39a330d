#pragma once
// The workshop's rows of the goods-in ticket inquiry (loaded by oficina::carregar()):
//
// Catalogue: form 288 is procedure 28801 "CSTA FICHA ENTRADA" with the processes 486 "ALTERAR
//   FICHA" (the correction) and 28802 "CONSULTAR FICHA" (view only).
// Order 2881 P028801 of product 10 (customer 100, receipt protocol 900), closed at 601.
// Customer 43 "CLIENTE QUARENTA E TRES" with receipt protocol 2882 (fiscal document 2882, NF-e 2882
//   of 16/12/2026) and its order 2882 P028802 of product 10 with the serial SN-2882 at 201, whose
//   ticket 2882 keeps the branch "FIL-43" and the client "CLI-43".
// Order 2883 P028803 of the flagged customer 200 (receipt protocol 902) of product 13 with the
//   serial SN-2883 at 201, without a ticket.

namespace oficina {

inline constexpr long long OS_ENCERRADA_601 = 2881;
inline constexpr long long OS_CLIENTE_43 = 2882;
inline constexpr long long OS_ESPECIFICO_SEM_FICHA = 2883;

void carregarFichaConsulta();

}  // namespace oficina
