#pragma once
// The dispatches waiting for a remittance (loaded on top of oficina::carregarCtrlepf() by the
// remittance tests only).
//
// Processes (the installation's) 653 "653-REMESSA CTRLEPF" (procedure 30103), 9663
// "9663-REIMPRIMIR PROTOCOLO RMX" and 9664 "9664-REIMPRIMIR ETIQUETAS" (30196, "REIMPRIMIR"), 9665
// "9665-ESTORNAR REMESSA CTRLEPF" (30196, "ESTORNAR"); reversal reason 4 "REMESSA ERRADA" (9665).
// Workstation 3 prints labels on "ETIQ-EXP" and reports on "LASER-DEREC".
// Suppliers 960 "OFICINA BETA" (São Paulo, like the issuer) and 961 "OFICINA RJ" (Rio de Janeiro).
// Product 26900 "MODULO BETA" (code "MB-100", customer part numbers "PN-B1" and "PN-B2", service
// value 100,00) and product 26901 "MODULO SEM VALOR" (service row without value).
// Dispatches at 382, type 1, exit control 2, packing 1, collection 1, freight account 2:
//   60  OFICINA BETA, freight mode 1, 2 volumes: orders 6260, 6261 (records 8260, 8261) and the
//       cancelled record 8269 of order 6269
//   61  OFICINA BETA, freight mode 1, 1 volume: order 6262 (record 8262)
//   62  OFICINA BETA, freight mode 9, 1 volume: order 6263 (record 8263)
//   63  OFICINA RJ, freight mode 1, 1 volume: order 6264 (record 8264)
//   64  OFICINA BETA, freight mode 1, packing 2, 1 volume: order 6265 (record 8265), product 26901

namespace oficina {

inline constexpr long long FORNECEDOR_REMESSA = 960;
inline constexpr long long FORNECEDOR_REMESSA_RJ = 961;
inline constexpr long long PRODUTO_REMESSA = 26900;

void carregarRemessaEpf();

}  // namespace oficina
