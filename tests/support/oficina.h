#pragma once
// The workshop: a small named set of rows that the tests of several areas share. One call
// loads all of it (the tables are emptied again after each test).
//
// Orders of service account 19 with product 10, item "OK" unless said, each with its
// return-note item of customer 100 (no customer code):
//   1001  P004711, serial SN-A1, status 201, checklist done
//   1002  P004712, status 215            1003  P004713, status 221
//   1004  P004714, status 210 (budget)   1005  P004715, status 600 (finished)
//   1006  P004716, item "DIVERGENTE", status 201, a restriction naming product 11
//   1007  P004717, account 10, the OIP of master order 1008 (status 225), itself at 201
//   1009  P004719, cancelled ('X') at 201
//   1010  P004720, open, without a position row
// Serials are SN-A1 … SN-A10 and customer serials SC-1001 … SC-1010, one per order.

namespace oficina {

inline constexpr long long TECNICO = 7;
inline constexpr long long TECNICO_2 = 8;

inline constexpr long long CLIENTE = 100;              // plain customer
inline constexpr long long CLIENTE_ESPECIFICO = 200;   // customer-specific handling flag "S"

inline constexpr long long PRODUTO = 10;               // service product, part number "PN-T1"
inline constexpr long long PRODUTO_DIVERGENTE = 11;    // "PN-X9", no family, individual checklist
inline constexpr long long PECA = 501;
inline constexpr long long PECA_2 = 502;

inline constexpr long long CONTA_GARANTIA = 19;
inline constexpr long long CONTA_FORA_GARANTIA = 26;
inline constexpr long long CONTA_OIP = 10;
inline constexpr long long CONTA_CONTRATO = 45;

inline constexpr long long OS_PRONTA = 1001;           // at 201
inline constexpr long long OS_MANUTENCAO = 1002;       // at 215
inline constexpr long long OS_PECAS = 1003;            // at 221
inline constexpr long long OS_ORCAMENTO = 1004;        // at 210
inline constexpr long long OS_ENCERRADA = 1005;        // at 600
inline constexpr long long OS_DIVERGENTE = 1006;
inline constexpr long long OS_OIP = 1007;
inline constexpr long long OS_MESTRE = 1008;           // at 225
inline constexpr long long OS_CANCELADA = 1009;
inline constexpr long long OS_SEM_POSICAO = 1010;

// Loads the workshop's rows.
void carregar();

// The service-product register (oficina_produtos.cpp; part of carregar): the process catalogue
// of form 75 (825 "IPS01-INCLUIR PRODUTO SERVIÇO", 826 "EPS01-MANUTENÇÃO PRODUTO SERVIÇO", 827
// "CPS01-CONSULTAR PRODUTO SERVIÇO"), manufacturers N (1) and M (2) with a brand "ALFA" each
// (N's 10 first, M's 20) and M's BETA (21, printers) and GAMA (22, no types); types NOTEBOOK 5
// (classes PLACA 2, BATERIA 3), MONITOR 6 (no classes), IMPRESSORA 7 (class PLACA 1); models X1 of
// both ALFAs, X2 of M's ALFA; schemes PADRAO 1, ESPECIAL 2; department 4 with sectors 1, 2; the
// code tables with "09 – Serviços" and units "PECA/PRODUTO". Service products 50 ("50000",
// PN-500) and 51 ("50001", value 1234.5, label "BATERIA" ×2, live PN-100 and retired PN-101),
// stock part 52 ("50002").
inline constexpr long long PRODUTO_SERVICO = 50;
inline constexpr long long PRODUTO_SERVICO_2 = 51;
void carregarCadastroProdutos();

// The side screens of the service area (oficina_servico.cpp; part of carregar): the process
// catalogue of forms 31 (procedures 16201 and 90330), 316, 298 ("COMISSAO", "PENDENCIA"), 450 (the six
// "ES?-…" statistics processes) and 318 ("ANDAMENTO", "NOVO"); contracts in progress 7001
// (every two months) and 7002 of customer 100, closed contract 7003 of customer 200; products
// "D'AGUA" (no class) and "FILTRO" for the contract terms.
void carregarTelasServico();

}  // namespace oficina
