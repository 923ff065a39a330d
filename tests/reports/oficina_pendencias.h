#pragma once
// The report centre's pending-list and technician rows, on top of the report rows
// (oficina_relatorios.h; today 16/03/2026):
//
// - Process 7252 "C-PENDENCIA DE REPARO" with its reports 37, 45, 46, 383; report 91 of process
//   7670 "PRODUÇÃO TECNICA".
// - CLIENTE ALFA's address in the state "SP".
// - Product 7151 "FONTE BETA" (code P7151) with two customer part numbers "B1" and "B2", sector 21;
//   the company party 7193 (type 10).
// - Return-note items of CLIENTE ALFA, quantity 1, under the customer's NF-e 4720 of 01/03/2026,
//   each with its order (entered 01/03/2026) and position:
//     7701 product 7151 at 250           7702 at 200            7703 at 299
//     7704 no position                   7705 party type 10 at 260
//     7706 the branch FILIAL ALFA (registration kind 4) at 270
//     7707 product 7151 at 390, two restriction rows (7771 "FALTA PECA", 7772 "PN DIVERGENTE"
//       "PN-X")
//     7708 at 384                        7709 at 383
//   The warranty units 7102 and 7103 (at 250) count 1 each too.
// - The technician TEC BETO (user 7801): sessions on 7101 finished 01/05/2026 and 31/05/2026, on
//   7102 finished 30/04/2026, on 7103 unfinished.

namespace relatorios {

inline constexpr long long TEC_BETO = 7801;

void carregarPendencias();

}  // namespace relatorios
