#pragma once
// The workshop's rows of the supervisor parts control. Not loaded by oficina::carregar(): its tests
// load them on top of the workshop and the stock windows' rows (oficina_acesso).
//
// Catalogue: form 305 is procedure 30501 "CTRLE PECA SUPERVISOR" with processes 2874
//   "01-CTRLQTDE-CONTROLE QTDE PEÇA SERVIÇO" and 3058 "02-CONSULTA PEÇAS AGUARDANDO".
// Parts of the repair stock (production 3710 "NORMAL"):
//   3051 "CP-CAB" "CABO CP305 FLAT"       repair stock 4, current 9
//   3052 "CP-BAT" "BATERIA CP305"         title 3051 "CP305 TITULO", customer part number "PN-B100"
//                                         (rule 3051 "CP305 REGRA"), no counters row
//   3053 "CP-CSR" "CABO CP305 SEM REPARO" repair stock 0, current 2
//   3054 "CP-SOL" "CABO CP305 SOLDADO"    not of the repair stock
//   3057 "CP-CPL" "CABO CP305 DE PLACA"   production 2001 "LINHA PLACAS", no counters row
// Service products: 3055 "CPT1" "IMPRESSORA TERMICA CP305" (customer part number "PN-CP305"),
//   3056 "CPT2" "IMPRESSORA LASER CP305" (none; photo flag "S" without a photo file).
// Authorised quantity: 2 units of part 3052 for product 3055.

namespace oficina {

inline constexpr long long PROCEDIMENTO_CONTROLE_PECAS = 30501;
inline constexpr long long PECA_CABO = 3051;
inline constexpr long long PECA_BATERIA = 3052;
inline constexpr long long PECA_SEM_REPARO = 3053;
inline constexpr long long PECA_FORA_REPARO = 3054;
inline constexpr long long SERVICO_TERMICA = 3055;
inline constexpr long long SERVICO_LASER = 3056;

void carregarControlePecas();

}  // namespace oficina
