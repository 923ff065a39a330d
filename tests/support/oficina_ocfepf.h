#pragma once
// The suppliers' contracts behind the purchase order of a dispatch (loaded on top of
// oficina::carregarCtrlepf() by the purchase-order tests only).
//
// Suppliers (party type 4): 975 "OFICINA GAMA" (head office, class 3, head office 975), its branch
// 976 "OFICINA GAMA FILIAL" (class 4, head office 975), 977 "OFICINA DELTA", 978 "OFICINA EPSILON",
// 979 "OFICINA ZETA", 974 "OFICINA SEM CONTRATO".
// Contracts (party type 4):
//   91  head office 975 (CRS 975, CMZ 975), account 1: product 26915 at 120,50 and 26916 at 79,50,
//       both 15 days; terms "PARCELADO" / "BOLETO 30/60/90" / "BOLETO FORNECEDOR" in 3 instalments
//       on the invoice term "30/60/90 OCF" (30, 60 and 90 days)
//   93  the branch's own (CRS 976), account 1: product 26915 at 999,00
//   92  977, account 1: product 26915 at 50,00; single payment "FATURADO OCF" / "FATURA 28 OCF" on
//       the term "28 OCF" (28 days), one instalment
//   94  978, account 2: product 26915 at 60,00; terms without payment form (Null)
//   95  979, account 1: product 26915 at 70,00; no terms
// Products 26915 "MODULO GAMA" ("MG-1", customer part numbers "PN-G1" and "PN-G2"), 26916 "MODULO
// GAMA DE NOME LONGO PARA A ORDEM DE COMPRA" ("MG-2"), 26917 "MODULO SEM PRECO" ("MG-3").
// Dispatch 166 of 975 at 770: orders 6311 (record 8311, 26915, 120,50, 15 days) and 6312 (record
// 8312, 26916, 79,50, no term), the cancelled record 8319 of order 6313.

namespace oficina {

inline constexpr long long ENVIO_OCF = 166;

void carregarOcfEpf();

}  // namespace oficina
