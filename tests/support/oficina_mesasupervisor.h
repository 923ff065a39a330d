#pragma once
// The workshop's rows of the technical supervisor desk (loaded by oficina::carregar()):
//
// Form 87 is procedure 8701 "SUPERVISOR TECNICO"; its work queues and its action catalogue
// OSZTR_STSTEC are the installation's (db/install/27_catalogo_bancada.sql): no order of the
// workshop waits in 2073 "STEC ORÇAMENTO TECNICO".
// Department 87 "LABORATORIO SUPERVISAO" (DOE "7"). Service accounts 16 "GARANTIA GSA" (service
// 16), 12 "CONTRATO SERVICO" (service 12), 11 "TERCERIZAR CONTRATO" (service 11).
// Orders of product 10, each with its position and return-note row of customer 100, received on
// 01/12/2026:
//   28701 P287010 account 16 at 262 (warranty queue), NF-e 12345 of 24/02/2024, receipt protocol
//         28790
//   28702 P287020 account 12 at 250 (report queue), item "DIVERGENTE" with correct PN "PN-X9",
//         no service record
//   28703 P287030 account 11 at 245 (outsourcing candidate)
//   28704 P287040 account 12 at 250, master order 28705 (situation 'F', status 600)

namespace oficina {

inline constexpr long long MESA_GARANTIA = 28701;
inline constexpr long long MESA_LAUDO = 28702;
inline constexpr long long MESA_TERCERIZAR = 28703;
inline constexpr long long MESA_COM_MESTRE = 28704;
inline constexpr long long MESA_MESTRE = 28705;

void carregarMesaSupervisor();
// The service records (28701 STS 3 "NAO LIGA", 28704 STS 5) and the technical report of 28701,
// which the desk's own tests load.
void carregarMesaSupervisorRegistros();

}  // namespace oficina
