#pragma once
// The rows of the external-repair report screen (loaded on top of oficina::carregarCstaepf() by
// the report screen's tests only).
//
// Form 302: procedures 88296 (consult: process 7662), 88398 (reports: 7662 "01-ENVIO E REMESSA",
// 7663 "02-PENDENCIA FORNECEDOR", 7664 "03-GERAL CTRLEPF", 7665 "04-GERENCIA CTRLEPF") and 88497
// (statistics: 7663, 7664). Reports: 111 "ENVIO REMESSA FORNECEDOR" and 150 "ENVIO POR
// FORNECEDOR" of 7662; 112 "PENDENCIA GERAL FORNECEDOR" of 7663; 130 of 7664; 120 "GERENCIA
// FATURAMENTO", 121 "FATURA E RETORNO", 135 "FATURADOS" of 7665. Statuses 385 and 390 are the
// return statuses (RETF). Exit-control type 1 "ROD"; product 6661's repair remark "TROCAR
// CAPACITOR" and its second customer part number "PN-6661B".
// A branch supplier 6675 "FILIAL AVULSA" of its own name (the supplier list offers it, the choice
// finds no party of that name). Supplier accounts 1 "CONTRATO" and 3 "SEM CONTRATO"; service
// product 6663 "PLACA CONSULTA GAMA"
// (code "6663", no customer part number).
// Records beside the query's: 8648 at 385 of order 6648 (product 6663) in dispatch 6651 (OFICINA
// BETA). Supplier
// invoices: 8643 1.000,00 (listed twice), 8645 1.500,00 (bill 4321 of 10/12/2026, payable 941 due
// 20/12/2026, payment situation 1), 8648 1.300,00 (situation 2). The customer's billing: order 6645
// billed 2.000,00 (invoice 911, billing document 921 with note 5555 of 12/12/2026, receivable due
// 10/01/2027), order 6648 billed 800,00 (invoice 912, no document).
// Received items (live): 9701 order 6641, 9702 and 9703 order 6643 (product 6661, customer 6681),
// 9704 order 6642 (product 6662, customer 6682 "CLIENTE SEGUNDO LTDA"), 9705 order 6645 (no
// product, customer 6681).
// The report table: a line of order 6641 (product "PL-6661" of the orders' products, "PLACA OS"
// with part number "PN-OS-1") and a line of another document.

namespace oficina {

inline constexpr long long REGISTRO_RELATORIO_GERENCIA = 8648;

void carregarRelatoriosEpf();

}  // namespace oficina
