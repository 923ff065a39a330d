#pragma once
// The technical report screen's rows.

namespace oficina {

// The processes of form 274 ("CADASTRAR LAUDO" 1120, "CONSULTAR LAUDO" 1121, "IMPRIMIR LAUDO"
// 1122) and of the production sheet's procedures 17301 and 17302 ("NOVA", "CONSULTAR"), loaded
// by carregar().
void carregarLaudo();

// Tests of other areas read the report table whole and list the orders at status 240, so the
// report screen's tests load these themselves. Orders at status 240, technician 7 on the position:
//   27401  P027401, entered 07/12/2026, receipt protocol 27490 (entry document 27491 of customer
//          100, CMZ 1, NF-e 27455 of 06/12/2026), live report of technician 7 on 10/12/2026
//          16:45:00, "SEM PECA DE REPOSICAO", mark CHK1
//   27402  P027402, the same entry, no report
//   27403  P027403, "S/C REPARO", entered 15/12/2026, no entry document, no technician on its
//          position, live report of technician 8 "MAU USO", mark CHK3
//   27404  P027404, no entry document, a report no longer live (SIT_REG 'X')
void carregarLaudoOrdens();

// The production sheets' rows (their tests load them; other tests read the tables whole):
// technicians 'T07' "TECNICO SETE" (active) and 'T09' (inactive), product 'PRD-274' "NOTEBOOK
// LAUDO", candidate orders of customer 100 entered 07/12/2026 — 27411 ('PRD-274', 'T07', serial
// SN-FP-1), 27412 (unknown product, 'T09', the same serial), 27413 (no technician), 27414
// (S_PROD 'P') and 27415 (SIT_REG 'F') never listed — and sheets 1 (user 8, open), 2 (user 7,
// closed) and 7 (user 7, open: order 27423).
void carregarFichasProducao();

}  // namespace oficina
