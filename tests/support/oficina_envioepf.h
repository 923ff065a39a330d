#pragma once
// The external-repair dispatch of the workshop (loaded by the external-repair tests on top of
// their records).
//
// Processes: 650 "650-RMA CTRLEPF" and 651 "651-TERCERIZAR CTRLEPF" of procedure 30102
// "CTRLEPF-ENVIO"; 9657 "9657-ESTORNO ENVIO" (context "ESTORNAR") and 9656 "9656-REIMPRIMIR ENVIO"
// (context "REIMPRIMIR") of procedure 30195 "CMER-ENVIO"; reason 2631 "CLIENTE D'ORIGEM" (9657).
// Types 1 "TERCERIZAÇÃO" (short code "TERZ") and 3 "RMA" offered for dispatch; item situations
// "OK" and "DIVERGENTE". Purchase-order switch of installation 1: "N".
// Customers: 26300 "REDE ENVIO MATRIZ" (head office with branch 26301 "ENVIO FILIAL NORTE"),
// 26302 "CLIENTE ENVIO AVULSO". Products 26310 "MOD-ENV-A" (part numbers PN-EA1, PN-EA2), 26311
// "MOD-ENV-B" (PN-EB1), 26312 "MOD-ENV-C" (no contract price).
// Suppliers (service suppliers, TF_S "S"):
//   26340 "OFICINA TETA"  contract 2640 of account 1: 26310 at 120,50, 26311 at 79,50, term 15, terms
//                         "PARCELADO" in 3 instalments at 30/60/90 days;
//                         freight defaults: modality 1, freight kind 2631 "02-TRANSPORTE TERCEIRO",
//                         exit type 2, carrier 26350 "TRANSPORTES ENVIO LTDA", no collection type
//   26360 "OFICINA REDE"  head office (class 3) with branch 26361 "OFICINA REDE FILIAL SUL";
//                         contract 2660 of the head office (CMZ 26360) prices 26310 at 100,00
//   26370 "OFICINA SEM CONTRATO ENVIO"
// Records waiting for dispatch (380, type 1, item situation "OK"), with their return-note items:
//   6301 / 8301  customer 26302, product 26310 (two return-note items); a closed record 8300
//   6302 / 8302  customer 26302, product 26311
//   6303 / 8303  customer 26300, product 26310
//   6304 / 8304  customer 26301 (the branch), product 26311
// Not listed by process 651: 6305 / 8305 at 381; 6306 / 8306 of type 3.
// Dispatch 2651 of supplier 26370 at 770 (with its purchase order) with records 8321 (order 6321) and 8322 (order
// 6322), purchase order 26390 (two instalments) linked as item 2651; dispatch 2652 at 383 with record 8323 (order
// 6323).

namespace oficina {

inline constexpr long long ENVIO_ESTORNAVEL = 2651;
inline constexpr long long ENVIO_REMETIDO = 2652;
inline constexpr long long OCF_ESTORNAVEL = 26390;

void carregarEnvioEpf();

}  // namespace oficina
