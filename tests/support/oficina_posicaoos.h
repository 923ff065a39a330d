#pragma once
// The service-order position screen's rows.

namespace oficina {

// The processes of form 599 (procedure 59901 "POSICAO OS"): "IMPRIMIR LAUDO SEM CONSERTO" 1122,
// "01-GERAR RESTRIÇÃO" 322, "02-BLOQUEAR ITEM" 323, "03-DEVOLUÇÃO SEM REPARO" 324, "04-VER LAUDO"
// 326, and the captions "06-ESTORNAR" 5991, "SOLICITACAO DEVOLUCAO CLIENTE" 5992, "ESTORNAR
// RESTRIÇÃO" 5993, "RELACIONAR DEVOLUÇÃO SEM REPARO" 5994; loaded by carregar().
void carregarPosicaoOs();
void carregarGerenciador();

// The orders the position screen's tests read (other tests read these tables whole), status 240,
// technician 7, product 10, entry document 32191 of customer 100 (CMZ 1, NF-e 32155 of
// 05/12/2026) through receipt protocol 32190:
//   32101  P032101, serial SN-32101, customer serial CS-32101, entered 07/12/2026, item "OK";
//          a live report of technician 8 of 09/12/2026 (CHK3 "Carbonizado", "MAU USO", "CARCACA
//          CARBONIZADA"), an older live one of technician 7 and a newer cancelled one; live
//          restrictions 7 (01/12/2026) and 3 (10/12/2026), a cancelled 8 (12/12/2026)
//   32102  P032102, only a cancelled report
//   32103  P032103, status 999, no entry date, item "DIVERGENTE", a live report
//   32104  P032104, the same at status 240
// Units waiting to return without repair (availability rows DM 'N', SIT_OS 'P', SE 'P'):
//   32111  part number PN-32A, customer 320 "MATRIZ TRINTA" (class MATRIZ, CMZ 320)
//   32112  part number PN-32Z (nothing pending), customer 321
//   32113  part number PN-32A, customer 321 "FILIAL TRINTA" (class CLIENTE, CMZ 320)
// Pending return items of PN-32A: 32121 (party 320), 32122 (party 321), 32123 (party 330, CMZ 330);
// never listed: 32124 (billed), 32125 (service 2), 32126 (class FORNECEDOR), 32127 (DM 'R').
// Restriction names: "SEM REPARO" — "RSTR SEM REPARO A", "RSTR SEM REPARO B"; "DIVERGENTE" —
// "RSTR DIVERGENTE".
void carregarPosicaoOrdens();

}  // namespace oficina
