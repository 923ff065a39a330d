#pragma once
// The workshop's rows of the technician bench (loaded by oficina::carregar()):
//
// Catalogue: form 88 is procedure 88101 "BANCADA TECNICA", form 593 procedure 59301 "FICHA DE
//   ENTRADA".
// Service configuration of company 1: quality control on (CTRLQ 'S'), customer notes on
//   (INFOSERVICE 'S'), parts-request term 7 days.
// Statuses with the process that follows them (OUT_PSE): 201, 211, 215, 219, 221, 225, 229 → 175,
//   202 → 175, 265 → 1009, 273 → 192, 400 and 405 → 318, 250 → 176; new texts for 202, 211, 219,
//   229, 232, 250, 265, 273, 400, 405.
// Workflow rows of process 175 ("OS"): 1002 and 1003 moved last by technician 7, 1001 by
//   technician 8, and a closed row of 1006 for technician 7.
// Products 10, 11, 501 and 502 carry their descriptions as names.
// Product 10 is a service product that may have internal production orders (PM 'S'), equipment
//   type 3; its OIP product is 501.
// Situations of account 19 (OSZTR_STS): 1 "UNIDADE PRONTA-REPARADA" (repair situation 1), 2
//   "UNIDADE SEM CONSERTO" (2), 12 "SEM DEFEITO" (3); solutions (OSZTR_SOLUCAOTECNICA): 11 "TROCA
//   DE CAPACITOR" and 15 "AJUSTE MECANICO" of repair situation 1, 21 "SEM PECA DE REPOSICAO" of 2.
// Support types: 1 "DUVIDA TECNICA", 2 "FALTA DE DOCUMENTACAO".
// Receipt protocol 900 came in with fiscal document 6001 of customer 100, the received NF-e 1234
//   of 05/03/2024.
// Order 1012 P004722 of account 45 (stock product) at 215, product 10, without a customer.

namespace oficina {

inline constexpr long long OS_CONTRATO = 1012;  // account 45, at 215

void carregarBancada();

}  // namespace oficina
