#pragma once
// The workshop's rows of the stock windows of the service orders (loaded by oficina::carregar(),
// after the bench's and the parts' rows):
//
// Catalogue: form 373 is procedure 37301 "ACESSO ESTOQUE SERVICO" with process 1640; form 597 is
//   procedure 59701 "ACESSO DESCARTE" with process 1642.
// Search modes: every mode of the product lookup is offered to the service module too (P_SERV
//   'S'); company 1 presets "DIRETO GRID" (confmrd_vendas); production kind 3710 "NORMAL".
// Sale index of company 1: the stock category's margin (IAVSI 2); category 3701 "PEÇAS DE REPARO"
//   with a margin of 25 %. Sale types 9 "VENDA PEÇAS OS" and 10 "SOLICITACAO TECNICA PEÇA".
// Parts 501 and 502 are stock products (TC 'E') of production kind 3710, category 3701, NCM
//   85322200, blocked for nothing (BSTP "NAO"); 501's permitted quantity for product 10 is 2 (QMS
//   2 in its technical control and in sis_produto_estoque_qes); 502 has two free units more.
// Parts of the repair stock, production kind 3710, NCM 85322200 unless said, each with free units:
//   3701 "PECA SEM CLASSE FISCAL" no NCM, no counter row;
//   3702 "PECA DE GARANTIA ESTENDIDA XX31" (31 characters), warranty 3792 "ESTENDIDA", 2 units;
//   3703 "PECA BLOQUEADA PARA STP" (BSTP "SIM"), 2 units;
//   3704 "PECA COM ACESSO CONTROLADO" (CPPN "S"), permitted for product 11 only (ESTOQUE_CPPN), 2 units;
//   3705 "PECA SEM SALDO" with a counter row of free balance 0, no unit.
// User 9's request 702 of 16/12 (120) with item 7021 of 502 held (112, balance 1, one unit
// at 112) and a cancelled item 7022 ('X'); request 700 also has an item 7003 of 501 already closed
// (999, balance 0). The parts sale 3790 of order 1001 (live, sale type 9, by technician 7 on
// 16/12 at 14:00:00) without items.

namespace oficina {

inline constexpr long long CATEGORIA_REPARO = 3701;
inline constexpr long long PRODUCAO_NORMAL = 3710;
inline constexpr long long PECA_SEM_NCM = 3701;
inline constexpr long long PECA_GARANTIA = 3702;
inline constexpr long long PECA_BLOQUEADA_STP = 3703;
inline constexpr long long PECA_CPPN = 3704;
inline constexpr long long PECA_SEM_SALDO = 3705;
inline constexpr long long VENDA_OS_PRONTA = 3790;  // the parts sale of order 1001

void carregarAcesso();

}  // namespace oficina
