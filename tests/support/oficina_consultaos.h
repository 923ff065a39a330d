#pragma once
// The workshop's rows of the service-order inquiry (oficina_consultaos.cpp): its process, and
// orders 3301 to 3304 with the documents each tab of the inquiry shows.
//
//   3301  P033001, live, status 211, product 3301 "PLACA CONSULTA" (customer part number
//         "PNC3301"), of 07/12/2026, return note 33001 (NF-e 12345 of 05/12/2026, customer 100,
//         purchase order 33001 "OC-33001"), service record (fixed defect), parts sale 33001 with
//         one item, restriction issued by technician 8, external-repair record 33001, packed by
//         technician 7, check-list 52S label
//         "52SAB12345BRCE2409C001" (also carried by a line of another document), transfer 33001
//   3302  P033001 too, closed (SIT_REG 'F') at 999, NF-e of 10/12/2026, an availability row
//   3303  P033001 too, cancelled ('X')
//   3304  P033004, live at 200, nothing else

namespace oficina {

inline constexpr long long OS_CONSULTA = 3301;
inline constexpr long long OS_CONSULTA_FECHADA = 3302;
inline constexpr long long OS_CONSULTA_CANCELADA = 3303;
inline constexpr long long OS_CONSULTA_200 = 3304;
inline constexpr long long PSE_CONSULTA_OS = 2302;

void carregarConsultaOs();

}  // namespace oficina
