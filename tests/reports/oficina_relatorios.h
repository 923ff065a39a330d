#pragma once
// The report centre's rows on top of the workshop (today 16/03/2026), loaded once as a tier:
//
// - The catalogue: process 7256 "G-GARANTIA DE SERVIÇO" beside the workshop's 7250, the A-series
//   reports 75 to 79 of 7250 and the warranty reports 95 to 98 of 7256.
// - The customer CLIENTE ALFA (7190), its headquarters MATRIZ ALFA (7191) with the branch FILIAL
//   ALFA (7192); the product 7150 "PLACA ALFA" (code P7150, customer part number "A1", sector 21).
// - Return-note items of CLIENTE ALFA received in March 2026 (NR_OS 7601–7607, party kind
//   "CLIENTE"), one cancelled (7608) and one of April (7609):
//     7601 class 1 billed OK account 19 NDF "S"      7602 class 1 billed OK account 19 NDF Null
//     7603 class 1 billed DIVERGENTE                  7604 class 1 open ORCAMENTO, received 15/03
//     7605 class 1 open "ok" (lower case), 16/03      7606 class 10 billed OK account 23
//     7607 class 12 billed OK                         7608 cancelled, billed
//     7609 class 10 open OK account 4, 02/04
//   The open ones (7604, 7605, 7609) are still fiscally open ('E'), the others returned ('F').
// - Availability rows 7611–7614 (party type 10): situation 15; "P" at 360 class 1 OK account 19
//   NDF "S"; "P" at 300 class 10; "B" class 12 with no item situation.
// - The warranty units: orders 7101–7103 of product 7150, entered 10/03/2026, each with its
//   return-note item of CLIENTE ALFA under the customer's NF-e 4711 of 10/03/2026 (in the fiscal
//   book as NR_FISCAL 7180), account 19, purchase order 7170 "OC-ALFA"; 7101 left on the own
//   NF-e 7111 (number 900 of 14/03/2026, shipment protocol 700, exit control 7121 of type 1 whose
//   protocol 7131 finished on 14/03/2026) and carries the checklist line 24/07/C/0001.
// - The defect report (process 7260 "J-DEFEITO DE ENTRADA", report 264 "G04-RELATORIO DEFEITO -
//   ENTRADA"): service records 7501–7505 of customers, 7506 of the own company: PN-A twice in March
//   2026 (account 19) and "pn-a" once in February, PN-B once (account 21), PN-C of customer 7199
//   (not in the older customer table); that table holds CLIENTE ALFA with head office 7191.

namespace relatorios {

inline constexpr long long CLIENTE_ALFA = 7190;
inline constexpr long long MATRIZ_ALFA = 7191;
inline constexpr long long FILIAL_ALFA = 7192;
inline constexpr long long PRODUTO_ALFA = 7150;

void carregarRelatoriosServico();

}  // namespace relatorios
