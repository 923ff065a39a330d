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
//
// Parts (oficina_pecas.cpp, loaded with the bench's rows): form 162 is procedure 98162 "STP
//   SOLICITA PECA" with the processes 1460 "NOVA" and 1461 "PEÇAS EM MEU PODER"; sale kind 5.
// Parts 501 (class 5, counted per unit: CT_VAL 'S') and 502 (class 11) of the service stock, value
//   10 and 25 in currency 1; counters 501: QTD_ATUAL 10, QTD_ER 10, QPER 2, QTD_PEDIDO 2, QTD_STP 3,
//   QTD_SALDO 8 (the 2 of temporary order 77 on order); 502: 5, 5, 0, 0, 1, 5. Service-stock units: three free of 501;
//   of request 700 two of 501 delivered (639), one of 501 held (112) and one of 502 delivered (639).
// Technician 7's request 700 of 15/12 (120) with its items delivered to him (112): 7001 of 501,
//   3 with balance 3; 7002 of 502, 1 with balance 1. His request 699 of 20/11 (120) with item 6991
//   of 502 still at 120 (beyond the 7-day term).
// A bench's open temporary order 77 of another order, 1009 (129), with 2 × 501 at 10,00 picked from
//   the stock. Support type 3 "HARDWARE".

namespace oficina {

inline constexpr long long OS_CONTRATO = 1012;  // account 45, at 215

void carregarBancada();
void carregarPecas();

}  // namespace oficina
