#pragma once
// The maintenance of external-repair records (form 304, loaded on top of
// oficina::carregarCtrlepf() by the maintenance screen's tests only).
//
// Procedure 30304 "CMER CTRLEPF" of form 304 with the processes of each opening context:
//   "REPARO"     9654 "M01-ALTERAR ENVIO", "M02-ALTERAR REMESSA", "M03-ALTERAR POSIÇÃO FORNECEDOR"
//   "ESTORNAR"   9657 "E01-ESTORNAR ENVIO", 9658 "E02-ESTORNAR ORÇAMENTO", 9659 "E03-ESTORNAR POSIÇÃO
//                REPARO", 9660 "E04-ESTORNAR POSIÇÃO CLIENTE"
//   "REIMPRIMIR" 9655 "R01-REIMPRIMIR PROTOCOLO CTRLEPF", 9656 "R02-REIMPRIMIR CONTROLE DE ENVIO"
// Reversal reasons 65 "ENVIO ERRADO" (9657) and 66 "FOLHA EXTRAVIADA" (9656).
// Remittance 76 of dispatch 66 (supplier 900) with orders 6601 and 6602 at 382, records 8601 and
// 8602: each with its dispatch item and its remittance order item.

namespace oficina {

inline constexpr long long RMT_CMER = 76;
inline constexpr long long ENVIO_CMER = 66;

void carregarCmerCtrlepf();

}  // namespace oficina
