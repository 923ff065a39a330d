#pragma once
// Rows for the supervisor desk's search panel, loaded by the desk's search tests themselves (the
// desk's other tests count the warranty queue):
//   headquarters customer 29401 "REDE BUSCA MATRIZ LTDA" (class 3) with branches 29402
//   "BUSCA FILIAL LESTE" and 29403 "BUSCA FILIAL OESTE" (class 4);
//   departments 2940 "BUSCA LAB PLACAS" (sectors 29441 "BUSCA SETOR A", 29442 "BUSCA SETOR B")
//   and 2950 "BUSCA LAB FONTES" (sector 29451 "BUSCA SETOR C"), all DOE "7";
//   the year 2024 registered; customers 100 and 200 of class 1 (plain customers); product 10 marked a service product
//   (TC "S"); service product 29410 "BM-1" "FONTE BUSCA" (customer part number "PN-BM1"), department 2940, sector
//   29441; entry NF-e 12345 (model 55, outgoing, issued by customer 100), fiscal record 29490; orders at 262 (warranty
//   queue): 29411 P294110 serial SN-BM29411 of branch 29402, product 10; 29412 P294120 serial SN-BM29412 of customer
//   100, product 29410.

namespace oficina {

inline constexpr long long BUSCA_MATRIZ = 29401;
inline constexpr long long BUSCA_FILIAL = 29402;
inline constexpr long long BUSCA_OS_FILIAL = 29411;
inline constexpr long long BUSCA_OS_SETOR = 29412;

void carregarBuscaMesa();
// The technician's launcher panel (form 163): procedure 16301 "CTRLE DO TECNICO", processes 16311
// "CONSULTA DO TECNICO" and 16312 "RELATORIO DO TECNICO" (loaded by oficina::carregar()).
void carregarLancadorTecnico();

}  // namespace oficina
