#pragma once
// The records of the external-repair query (loaded on top of oficina::carregar() by the query's
// tests only).
//
// Procedure 30130 of form 301 with processes 6419 "01-ENVIO FORNECEDOR" (report 130) and 6420
// "02-PENDENCIAS CTRLEPF" (reports 130 "PENDENCIA FISCAL CTRLEPF", 131 "PENDENCIA FORNECEDOR
// CTRLEPF", 133 "CONSULTA GERAL CTRLEPF"); statuses 380, 381, 383 pending, 384, 385, 390 not.
// Suppliers 6671 "OFICINA BETA", 6672 "FORNECEDOR D'AGUA LTDA", headquarters 6673 "REDE OFICINAS"
// with its branch 6674 "REDE OFICINAS FILIAL SUL"; customer 6681 "CLIENTE CONSULTA CTRLEPF";
// products 6661 "PLACA CONSULTA ALFA" (service; sector 66 "SETOR CTRLEPF", part number PN-6661)
// and 6662 "PLACA CONSULTA BETA" (stock, in the repair stock).
// Records (order = record - 2000):
//   8641  381, 01/12/2026, product 6661, dispatch 6651 (6671), entry note 1234 of 10/03/2021 with
//         purchase order OC-6601, customer 6681 through its receipt, remittance 6652 with NF-e 555
//         of 05/12/2026 and exit protocol 6655 finished 06/12/2026
//   8642  380, 10/12/2026, product 6662, nothing attached
//   8643  383, 15/03/2021, order of 30/11/2026, dispatch 6656 (6672), entry notes 1300 of
//         02/04/2021 and 1301 of 20/03/2021 (listed twice)
//   8644  381 cancelled ('X')
//   8645  385, return note of 20/11/2026; 8646 384 of headquarters 6673, return note of 05/10/2026;
//         8647 390 of branch 6674

namespace oficina {

inline constexpr long long REGISTRO_CSTA_REMESSA = 8641;
inline constexpr long long REGISTRO_CSTA_ENVIO = 8642;
inline constexpr long long REGISTRO_CSTA_DUAS_NOTAS = 8643;

void carregarCstaepf();

}  // namespace oficina
