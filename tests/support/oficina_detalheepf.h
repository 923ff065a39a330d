#pragma once
// Records of the external-repair viewer (loaded on top of oficina::carregarCtrlepf() and
// oficina::carregarRemessaEpf() by the viewer's tests only).
//
// Procedure 30303 "CTRLEPF-CONSULTA DETALHE" of form 303 with process 6415 "6415-DETALHE CTRLEPF".
// Orders of service account 19 at 382, received under RMR 6370 (inbound invoice 7371 of
// 30/11/2026, customer 100):
//   6371  P000371, product 10, three records:
//         8371  closed ('F'), account 3 "SEM CONTRATO", position 6 with the supplier's budget and
//               the customer's answer, returned under RMR 6379 (issued by user 8, its XML
//               registered by user 7, sent on by user 7 and not yet released) with return invoice
//               4567 of 10/12/2026 and expense 55, and the live forecast 8375
//         8372  live, account 1, in dispatch 73 (supplier 900, purchase order 4402 "OCF-4402"),
//               with three live forecasts (8371 by telephone, 8372 by e-mail without a forecast
//               date, 8373 with a channel code 9 that has no name and a user code 99 without a user
//               row) and the cancelled forecast 8374
//         8377  cancelled
//   6372  P000372 and 6373 P000373, product 26900 (two customer part numbers), live records 8373
//         and 8374 in dispatch 73
//   6374  P000374, product 10, only the cancelled records 8375 and 8376

namespace oficina {

inline constexpr long long OS_DETALHE = 6371;
inline constexpr long long OS_DETALHE_CANCELADA = 6374;
inline constexpr long long ENVIO_DETALHE = 73;

void carregarDetalheEpf();

}  // namespace oficina
