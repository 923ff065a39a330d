#pragma once
// The workshop's rows of the supervisor's budget (loaded by oficina::carregar()):
//
// Catalogue: form 84 is procedure 8401 "ORCAMENTO STEC"; supervisor 9 "SUPERVISOR NOVE"; service
//   account 7 "ORCAMENTO CLIENTE" of service 1; status 374 "ORCA PRONTO AG INFORMAR" followed by
//   process 640.
// Delivery terms (VENDAZTR_PRAZO_ENTREGA): "IMEDIATO", "30 DIAS", "120 DIAS", "5 DIAS" and the
//   retired "60 DIAS".
// Payment types offered to the supervisor (SELR 'S', usable 760): 1 "FATURADO", 2 "A VISTA",
//   3 "PARCELADO" (selection key P_PA), 4 "BOLETO 30", 8 "BOLETO 7", 12 "DEPOSITO" (key P_DF);
//   "NAO OFERECIDO" (5) is not offered and "TIPO ANTIGO" (6) is retired.
// Payment forms of type 1: 1366 "FATURA A VISTA" and 1401 "FATURA 28 DDL" (28 days in
//   ztr_prazodias).
// Operations (usable 760): 41 "DINHEIRO ESPECIE" (SELD, P_AV), 42 "BOLETO BANCARIO" (SELD,
//   P_AP, P_PA), 43 "DEPOSITO" (none of the flags).
// Invoice terms: 51 "30/60" and 53 "28/56" of 2 instalments, 52 "30/60/90" of 3, 54 "30/60/90/120"
//   of 4.
// Orders of product 10, receipt protocol 900, received on 01/03/2024 by technician 8, each with
//   its position row:
//   8407 P008407 account 7 at 260: the technician's budget ("FONTE EM CURTO", "Q3 EM CURTO",
//        "TROCA DO Q3", position 6, 01:30) with its position (started and finished by technician
//        7), two live part lines (2 × 15,00 and 1 × 20,00: 50,00) and a cancelled one (99,00), and
//        a workflow row (form 544, process 638, status 260)
//   8419 P008419 account 19 at 260: the technician's budget (position 5, no hours), no parts, no
//        workflow row
//   8403 P008403 account 7 at 203: no budget rows

namespace oficina {

inline constexpr long long ORCA_SUPERVISOR_CONTA7 = 8407;
inline constexpr long long ORCA_SUPERVISOR_CONTA19 = 8419;
inline constexpr long long ORCA_SUPERVISOR_203 = 8403;
inline constexpr long long SUPERVISOR = 9;

void carregarOrcaSupervisor();

}  // namespace oficina
