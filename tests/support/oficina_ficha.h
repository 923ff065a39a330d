#pragma once
// The workshop's rows of the goods-in ticket, the defect register and the documentation library
// (loaded by oficina::carregar()):
//
// Catalogue: form 593 (procedure 59301) offers the processes 486 "ALTERAR FICHA DE ENTRADA" and
//   487 "CONSULTAR FICHA DE ENTRADA"; form 74 is procedure 97401 "CADASTRO DE DEFEITO" with
//   7401 "INCLUIR DEFEITO" and 7402 "CONSULTAR DEFEITO"; form 81 is procedure 98081
//   "DOCUMENTAÇÃO TÉCNICA" with 8101 "DOCUMENTOS TECNICOS".
// Equipment types: 1 "IMPRESSORA", 2 "MICROCOMPUTADOR", 3 "NOTEBOOK"; product classes 2, 6, 7.
// Defects: 1 "NAO IMPRIME" (type 1, class 2), 2 "TELA AZUL" (type 2, class 6), 5 "SEM VIDEO"
//   (type 3, class 7, retired 'X').
// Ticket 9001 of order 1001: observation "CAIXA AMASSADA", service "NORMAL", defect 1, stated
//   defect "NAO IMPRIME NADA", intermittent.
// Order 1011 P004721 of product 10 with the serial SN-DUP, open at 599.
// The flagged customer's order 1013 P004723 (customer 200, receipt protocol 902 with fiscal
//   document 5930: NF-e 4321 of 10/12/2026, billed CMZ 1) of product 13 "IMPRESSORA JATO T13"
//   (equipment type 1, class 2) at 201, with its ticket 9002 (scheduled for 24/12/2026) and the
//   ticket's customer-specific row: 52S "XXX7654321BRXXXXXXC", yellow label, FIL F-1,
//   MATRICULA M-1, DEFEITO D-1, condition "BOA", born-on 2024/05, last charge 2025/01.
// Makers 1 "FABRICANTE NORTE" and 2 "FABRICANTE SUL"; type 3 is made by both, type 1 by maker 2
//   (linked twice). Models (OS_PRODUTO): "10" PLACA DE SERVICO T1 (type 3, maker 1, photo
//   "PLACA_T1.png"), "20" NOTEBOOK N20 (type 3, maker 1), "21" NOTEBOOK S21 (type 3, maker 2).
// Library: records 7 of model 20 (schematic, no level-1 manual, observation "TROCAR A BATERIA
//   ANTES DO TESTE", folder "N20") and 8 of model 21; model 20's technical bit "BIT 001"
//   ("AJUSTAR A TENSAO DA FONTE") and tip "DICA 001"; software SW-01 (observation "SISTEMA DE
//   TESTE") with its tip "REINSTALAR" and its defect "NAO INICIA", software SW-02.

namespace oficina {

inline constexpr long long OS_SERIE_DUPLICADA = 1011;     // SN-DUP at 599
inline constexpr long long OS_CLIENTE_ESPECIFICO = 1013;  // customer 200, product 13 (class 2)
inline constexpr long long PRODUTO_IMPRESSORA = 13;
inline constexpr long long FICHA_1001 = 9001;
inline constexpr long long FICHA_1013 = 9002;

void carregarFicha();

}  // namespace oficina
