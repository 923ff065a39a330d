#pragma once
// The workshop's rows of the technical budget bench (loaded by oficina::carregar()):
//
// Catalogue: form 544 is procedure 54401 "ORCAMENTO TECNICO".
// Account 3 "ORCAMENTO" of service 1 ("SERVIÇO ORÇADO"); budget positions (os_orca_ptec) 5
//   "TROCA DE PLACA", 6 "REPARO SIMPLES", 7 "AGUARDA ANALISE", 9 "SEM CONSERTO" and the retired 8
//   "POSICAO ANTIGA"; budget situation 1 "ORÇAMENTO EM ANDAMENTO"; reason for a return without
//   repair (solution of repair situation 3) 31 "PLACA CARBONIZADA"; repair situation 10 "EM
//   REPARO".
// Statuses with the process that follows them (OUT_PSE): 203, 213, 220, 223, 230 → 637; 239, 260,
//   264 → 638; 240 → 176; 237 has none (210 keeps the workshop's row, without one).
// Orders of account 3 and product 10, received on 07/12/2026 by technician 8, receipt protocol
//   900 (customer 100 with its NF-e 1234 of 05/03/2024), each with its position row:
//   5403 P005403 at 203 (no budget rows)          5413 P005413 at 213
//   5410 P005410 at 210: budget position started by technician 7 on 16/12 09:00; off-table
//        budget with "queima" and "danificada" marked and its note; workflow row of technician 8
//        (form 84, comment "AGUARDA ORÇAMENTO TECNICO")
//   5420 P005420 at 220 and 5430 P005430 at 230: a budget of position 6 ("PLACA COM CAPACITOR
//        ESTUFADO", 02:30, not divergent) and its position; 5430 also has two live history lines
//        of technician 7 and a cancelled one, a period of 45 minutes closed on 16/12 and an open
//        one of technician 7 since 08:30 today, and a workflow row
//   5460 P005460 at 260 (budget ready: the bench refuses it)
// Serials SN-O5403 … SN-O5460.

namespace oficina {

inline constexpr long long CONTA_ORCAMENTO = 3;
inline constexpr long long ORCA_INICIAR = 5403;       // at 203
inline constexpr long long ORCA_EM_ANDAMENTO = 5410;  // at 210
inline constexpr long long ORCA_PARADO = 5413;        // at 213
inline constexpr long long ORCA_APROVADO = 5420;      // at 220
inline constexpr long long ORCA_EM_REPARO = 5430;     // at 230
inline constexpr long long ORCA_PRONTO = 5460;        // at 260

void carregarOrcamento();

}  // namespace oficina
