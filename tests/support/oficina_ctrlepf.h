#pragma once
// The external-repair records of the workshop (loaded on top of oficina::carregar() by the
// external-repair tests only).
//
// Supplier 900 "FORNECEDOR REPAROS LTDA" with contract 77 (product 10 at 150,00). Repair positions
// 1 "REPARO EM CONTRATO", 2 "SEM CONSERTO", 3 "AGUARDANDO PECA" (account 1), 6 "ORÇAMENTO ENVIADO"
// (account 3); budget situations 1, 3 and 9; channels 1 "TELEFONE", 2 "E-MAIL"; terms "15 DIAS",
// validities "10 DIAS", "30 DIAS"; reversal reasons 1 (9658), 2 (9659), 3 (9660).
// Processes of procedure 30199 (the installation's): 652 "MANUTENÇÃO CTRLEPF" (context "" and
// "REPARO"), 9658 "ESTORNAR ORÇAMENTO CTRLEPF", 9659 "ESTORNAR POSIÇÃO REPARO CTRLEPF", 9660
// "ESTORNAR POSIÇÃO CLIENTE CTRLEPF" (context "ESTORNAR"); of procedure 30101: the installation's
// 652 and the workshop's 650 "RMA CTRLEPF", 651 "OFICINA CTRLEPF".
// Orders of product 10, service account 19, each with its live record of type 1:
//   6201  P000123 at 384, account 1, record 8101 in dispatch 57 of supplier 900 with remittance
//         71 (RMX 3003); an earlier closed record 8100 (SIT_REG 'F', 952)
//   6202  P000124 at 385, account 3, budget stored (position 6, 1.000,00 … 925,00, situation 9),
//         record 8102
//   6204  P000126 at 384, account 3, record 8104
//   6205  P000127 at 388, account 1, record 8105
//   6206  P000128 and 6207 P000129 at 382, records 8106 and 8107 in dispatch 57
// Dispatch 57 has purchase order 4401 (with its instalment) through ctrlepf_envio_ocf.

namespace oficina {

inline constexpr long long OS_CTRLEPF_REPARO = 6201;
inline constexpr long long OS_CTRLEPF_ORCADA = 6202;
inline constexpr long long OS_CTRLEPF_SEM_CONTRATO = 6204;
inline constexpr long long OS_CTRLEPF_APROVADA = 6205;
inline constexpr long long ENVIO_CTRLEPF = 57;
inline constexpr long long FORNECEDOR_CTRLEPF = 900;

void carregarCtrlepf();

}  // namespace oficina
