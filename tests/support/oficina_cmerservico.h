#pragma once
// The service-order maintenance (oficina_cmerservico.cpp; part of carregar): form 395 names its
// procedure 39501 "CMER SERVIÇO", whose processes are listed by context: "ESTORNAR" the eight
// "E0n-…" processes 9600-9607, "REIMPRIMIR" and "REIMPRESSÃO" the four reprints "RA-PRENOTA",
// "RB-RMR", "RC-RME", "RD-RMERC", "REPARO" and "MANUTENÇÃO" "MA-ORDEM DE SERVIÇO" and
// "MB-PRENOTA". Reasons of each reversal (one cancelled reason of 9601, one 9600 reason without a
// code). Product 39520 "PLACA MANUTENCAO 395" (sector 21, customer part number "PNC-395" of rule
// "PN-RULE-395"); accounts 13 and 519 (service "1") and 716. Orders of product 39520
// with their return-note items, all entered on 07/12/2026 by technician 7, receipt protocol 39590
// (entry document 39501 of customer 100, NF-e 77001 of 05/12/2026):
//   39511  account 13 at 221                     39512  account 519 at 215
//   39514  account 519 at 257 (returned without repair by the desk) with a live and a cancelled
//          restriction, two restriction-timeline rows, a live and a cancelled support row, an
//          availability row and the closed external-repair record of an earlier trip
//   39515  account 716 at 360                     39516  account 19 at 210 with its three budget rows
//   39517  account 13 at 380 with a live and a cancelled external-repair record
//   39518  account 519 at 302 (return status 5), external repair 39504 back from the supplier and
//          closed at repair position 7, naming dispatch 39501 and remittance 39501 (loaded by
//          carregarRemessaCtrlepf only)
//   39519  account 519 at 302, external repair back and closed at repair position 3

namespace oficina {

inline constexpr long long PROCEDIMENTO_CMER_SERVICO = 39501;
inline constexpr long long PRODUTO_CMER = 39520;
inline constexpr long long OS_CMER_CONTA13 = 39511;
inline constexpr long long OS_CMER_CONTA519 = 39512;
inline constexpr long long OS_CMER_RESTRICAO = 39514;
inline constexpr long long OS_CMER_GARANTIA = 39515;
inline constexpr long long OS_CMER_ORCAMENTO = 39516;
inline constexpr long long OS_CMER_TERCERIZADA = 39517;
inline constexpr long long OS_CMER_POSICAO7 = 39518;
inline constexpr long long OS_CMER_POSICAO3 = 39519;

void carregarManutencaoOs();
// The dispatch and remittance of order 39518's external repair, not part of carregar (other tests
// count those tables whole): dispatch 39501, remittance 39501 to supplier 39550 with RMX 39530 and
// its position, NF-e 88001 through document 39502, exit control 39540 with protocol 39541.
void carregarRemessaCtrlepf();

}  // namespace oficina
