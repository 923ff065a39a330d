#pragma once
// The workshop's rows that the shared grids list (loaded by oficina::carregar()):
//
// Order 1002's history, entries stored out of order: 1 "OS ABERTA" (2026-12-02 08:00:00,
//   technician 7 "T", status 10), 2 "EM MANUTENCAO" (12-03 09:30:00, auditor 8 "Q", solution
//   3, status 20, process 9101), 3 "EMBALADO" (dated earlier, 12-01 17:45:00, packer 7 "B"),
//   10 "CONFERIDO" (12-04, kind "t" in lower case, status 99 without a name row).
// Situations (OSZTR_STS) of account 19: 10 "AGUARDANDO ANALISE", 20 "EM REPARO"; account 26
//   repeats both codes with other names, and a cancelled row of account 10 names code 10 too.
// Order 1002's time sheet: technician 7 59 minutes (situation 1 "EM ANALISE"), technician 8
//   60 minutes (2 "REPARADO"), technician 7 an open period (no end, no total, no situation).
// NF-e 5101: items "1" … "11" stored out of order, all of product 120 (two customer part
//   numbers, SPED item type 4 "04"); item "1" carries the values the grid's masks show (Null
//   GTIN, freight 0, unit value 1.23456, IPI 3.2, …), an import row, CST ids 1 and status 600.
// NF-e 5102 (a shipment's note): items 2 (qCom 1,5) and 1 (qCom 2,5) of product 120.
// Shipment protocol 3101: item 1 sub-items 1 and 2 (product 120, orders 1001 and 1002), item 2
//   (product 10, no order); linked to both NF-e 5101 and 5102.
// Receivable 7001: invoices 9003, 9001, 9002 (active) and 9004 (cancelled); 9001 has two card
//   receipts.

namespace oficina {

inline constexpr long long NFE_ONZE_ITENS = 5101;
inline constexpr long long NFE_REMESSA = 5102;
inline constexpr long long PRODUTO_DOIS_PN = 120;
inline constexpr long long RMX_ITENS = 3101;
inline constexpr long long RECEITA_TRES_FATURAS = 7001;

// Loads the rows above.
void carregarGrades();

}  // namespace oficina
