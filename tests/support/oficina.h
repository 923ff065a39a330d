#pragma once
// The workshop: a small named set of rows that the tests of several areas share. One call
// loads all of it, once per executable; after each test the tables it wrote are restored from
// the snapshot.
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
//
// Shipment protocols (RMX), each with its position row:
//   3001  type 1 at 470 (awaiting packing), of 14/12; items: product 10 0,4 + 0,4, product 11 2
//         (and a cancelled 5)
//   3002  type 1 at 470, of today          3003  type 3 (remittance) at 475, of 16/12
//   3004  type 5 (stock) at 502, of 15/12
// Internal transfer protocols (RME), each with its position row:
//   4001  type 2 at 451, of 13/12
//   4002  type 4 at 500 (sent to the expedition by technician 7 on 16/12 11:20:00, received by
//         packing by technician 8 on 16/12 09:10:00), of 16/12
//   4003  type 6 at 144, of today
// Pre-note 5001: own outbound NF-e model 55 at 510 of today, kind 2, OFE 30, linked to RMX
// 3001, two items (product 10 qCom 0,8, product 11 qCom 2) and a service item (part 501), a
// transport group with a volume row of packing type 2 (9 volumes) stored before the one of type
// 1 (2 volumes, as many as the note's items).
// Day limits (company 1): DIAS_RMR 2, DIAS_RME 3, DIAS_RMX 2, DIAS_PRNF 1.
// Tax tables: normal-regime table 1 (PIS 1,65, COFINS 7,6), Simples table 1 (PIS 0,65,
// COFINS 3); fiscal rules for NCM 84713012: 1 SP→SP (ICMS 18; base reduction "S" 33,33 for
// condition 1), 2 SP→RJ (ICMS 12 and 12; reduction "S" 41,67 for other conditions); natures of
// operation 56 (CFOP 5916 / 6916, exit nature 57) and 57 (CFOP 5949, no interstate CFOP).
// The session: technician 7 logged in on company 1.

#include "suporte.h"

#include <QString>

namespace oficina {

inline constexpr long long TECNICO = 7;
inline constexpr long long TECNICO_2 = 8;

inline constexpr long long CLIENTE = 100;             // plain customer
inline constexpr long long CLIENTE_ESPECIFICO = 200;  // customer-specific handling flag "S"

inline constexpr long long PRODUTO = 10;             // service product, part number "PN-T1"
inline constexpr long long PRODUTO_DIVERGENTE = 11;  // "PN-X9", no family, individual checklist
inline constexpr long long PECA = 501;
inline constexpr long long PECA_2 = 502;

inline constexpr long long CONTA_GARANTIA = 19;
inline constexpr long long CONTA_FORA_GARANTIA = 26;
inline constexpr long long CONTA_OIP = 10;
inline constexpr long long CONTA_CONTRATO = 45;

inline constexpr long long OS_PRONTA = 1001;      // at 201
inline constexpr long long OS_MANUTENCAO = 1002;  // at 215
inline constexpr long long OS_PECAS = 1003;       // at 221
inline constexpr long long OS_ORCAMENTO = 1004;   // at 210
inline constexpr long long OS_ENCERRADA = 1005;   // at 600
inline constexpr long long OS_DIVERGENTE = 1006;
inline constexpr long long OS_OIP = 1007;
inline constexpr long long OS_MESTRE = 1008;  // at 225
inline constexpr long long OS_CANCELADA = 1009;
inline constexpr long long OS_SEM_POSICAO = 1010;

inline constexpr long long RMX_EMBALAGEM = 3001;  // type 1 at 470, of 14/12
inline constexpr long long RMX_HOJE = 3002;       // type 1 at 470, of today
inline constexpr long long RMX_REMESSA = 3003;    // type 3 at 475
inline constexpr long long RMX_ESTOQUE = 3004;    // type 5 at 502
inline constexpr long long RME_EMBALAGEM = 4001;  // type 2 at 451
inline constexpr long long RME_EXPEDICAO = 4002;  // type 4 at 500
inline constexpr long long RME_ESTOQUE = 4003;    // type 6 at 144
inline constexpr long long PRENOTA = 5001;
inline constexpr long long NCM = 84713012;

// Loads the workshop's rows and opens the session.
void carregar();

// Gives every status code from 1 to 999 that has no text the text "S<code>".
void textosDeStatus();
// The text of a status ("" when it has none).
QString textoStatus(long long sps);

// A test that starts from the workshop.
class Teste : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        carregar();
    }
};

// --- receipt protocols (oficina_recepcao.cpp), loaded by carregar()
//
// Code tables of the protocol screen, protocol types 1 to 15 with their destination flags,
// status texts, departments 4 (laboratory: sectors 21 "LAB NOTEBOOK", 22 "LAB DESKTOP"), 12
// (stock: 7 "ESTOQUE"), 14 (quality control: 8 "CTRL QUALIDADE") and 15 (production control:
// 51), users 1 "DEMO" (unrestricted), 2 (restricted, no release right) and 3 (restricted,
// quality control's employee, no supervisor right), customer 300 "CLIENTE TESTE LTDA".
// Products 5501 "PN-100" and 5503 "PN-300" of sector 21, 5502 "PN-200" of sector 22.
// Protocols (DEREC_RMR):
//   5001  type 1 at 49, 10/03/2024, three items at 49 (orders 5101, 5102 of 5501, 5103 of 5503),
//         entry document 9001 of customer 300 with NF-e 1234 of 10/03/2024, transport, XML entry
//   5002  type 1 at 49, 12/03/2024, two items in sectors 21 and 22 (orders 5201, 5202), entry
//         document 9002 of customer 100 with NF-e 1235
//   5003  type 1 at 35 and 5004 type 1 at 50 (never listed)
//   5005 type 3, 5006 type 4, 5007 type 5 (purchase of stock type 1), 5008 type 8 (entry invoice
//         of ten items), 5012 type 12 (goods return 1), each with a sending and its item
//   5020  type 2 at 48, own-issue document 9020; 5021 type 2 at 48 without a fiscal link
// Sendings (DEREC_RMR_POSICAO, numbered in this order):
//   1 of 5001 at 200 (laboratory, sector 21, item 4)   2 of 5008 at 300 (production control)
//   3 of 5005 at 299 (tool room)                        4 of 5007 at 421 (quality control)
//   5 of 5006 at 110 (stock)                            6 of 5012 at 30 (refused)
//   7 of 5001 at 200, cancelled ('X')
// The screen's procedure for form 144 in module 11 is 97501 (procedimentoRmr switches it).
inline constexpr long long RMR_LABORATORIO = 5001;
inline constexpr long long RMR_DOIS_SETORES = 5002;
inline constexpr long long RMR_STATUS_35 = 5003;
inline constexpr long long RMR_STATUS_50 = 5004;
inline constexpr long long RMR_PROPRIO = 5020;
inline constexpr long long RMR_SEM_FISCAL = 5021;
inline constexpr long long ENVIO_LABORATORIO = 1;
inline constexpr long long ENVIO_CTRLP = 2;
inline constexpr long long ENVIO_FERRAMENTARIA = 3;
inline constexpr long long ENVIO_CTRLQ = 4;
inline constexpr long long ENVIO_ESTOQUE = 5;
inline constexpr long long ENVIO_RECUSADO = 6;
inline constexpr long long ENVIO_CANCELADO = 7;

void carregarRecepcao();
// Makes PRC (97501 to 97506) the procedure the catalogue gives form 144 in module 11.
void procedimentoRmr(long long PRC);

// The internal transfers (oficina_transferencia.cpp; part of carregar): procedures 97601–97607,
// 97699 and 97902 with processes of their modes (206, 209, 212, 213, 214, 5952, 5956, 225, 226,
// 227, detail 5310, reversal 9440, reprint 9415), transfer types 1, 5, 6, 10, 14, 25, 27,
// protocol types 21, 26 (origin 6), 28 (origin 2), packaging-receipt positions "1" OK-LIBERAR
// and refusal-receipt positions "1" OK-LIBERADO ("2" NÃO CONFORME in both). Orders 4301–4304 at
// 289 with position and availability rows; stock item 7101 at 104. Transfers:
//   4101  type 5 at 289 of 15/12 to the laboratory (sector 21), items orders 4301, 4302
//   4102  type 1 at 451, item order 4303 (situation "OK")
//   4103  type 14 at 289 without a send time, item stock key 4301 (an order's number)
//   4104  type 25 at 350 back to production control, item order 4304 (an external-repair record)
//   4105  type 5 at 289, reversed ('X')
//   4106  type 5 at 349, refused by technician 8 (reason "2"), item order 4302
// Workflow rows of processes 440 and 452 (a user without a user row), 430 without a time, and
// rows outside the list (429, and 441 reversed).
inline constexpr long long RME_LABORATORIO = 4101;
inline constexpr long long RME_EMBALAGEM_OS = 4102;
inline constexpr long long RME_MATERIAL = 4103;
inline constexpr long long RME_CTRLEPF = 4104;
inline constexpr long long RME_ESTORNADA = 4105;
inline constexpr long long RME_RECUSADA = 4106;

// The service-product register (oficina_cadastro_produtos.cpp; part of carregar): the process catalogue
// of form 75 (825 "IPS01-INCLUIR PRODUTO SERVIÇO", 826 "EPS01-MANUTENÇÃO PRODUTO SERVIÇO", 827
// "CPS01-CONSULTAR PRODUTO SERVIÇO"), manufacturers N (1) and M (2) with a brand "ALFA" each
// (N's 10 first, M's 20) and M's BETA (21, printers) and GAMA (22, no types); types NOTEBOOK 5
// (classes PLACA 2, BATERIA 3), MONITOR 6 (no classes), IMPRESSORA 7 (class PLACA 1); models X1 of
// both ALFAs, X2 of M's ALFA; schemes PADRAO 1, ESPECIAL 2; department 4 with sectors 1, 2; the
// code tables with "09 – Serviços" and units "PECA/PRODUTO". Service products 50 ("50000",
// PN-500) and 51 ("50001", value 1234.5, label "BATERIA" ×2, live PN-100 and retired PN-101),
// stock part 52 ("50002").
inline constexpr long long PRODUTO_CADASTRO = 50;
inline constexpr long long PRODUTO_CADASTRO_2 = 51;
void carregarCadastroProdutos();

// The side screens of the service area (oficina_servico.cpp; part of carregar): the process
// catalogue of forms 31 (procedures 16201 and 90330), 316, 298 ("COMISSAO", "PENDENCIA"), 450 (the six
// "ES?-…" statistics processes) and 318 ("ANDAMENTO", "NOVO"); contracts in progress 7001
// (every two months) and 7002 of customer 100, closed contract 7003 of customer 200; products
// "D'AGUA" (no class) and "FILTRO" for the contract terms.
void carregarTelasServico();

// The registers of manufacturers, equipment types, classes, brand links and customers
// (oficina_cadastros.cpp; part of carregar): the process catalogue of form 24 (834 "IFB01-INCLUIR
// FABRICANTE", 835 "CFB01-CONSULTAR FABRICANTE", 836 "EFB01-MANUTENÇÃO FABRICANTE"); manufacturers
// ACME (2401, code "AC", margins 12,5 and 30, a password kept in the clear, linked to the supplier
// branch 2411 "ACME FILIAL SUL" of head office 2410), the deleted ACME ANTIGA (2402, "AB") and BRAVO
// (2403, "AD", no supplier, brand BRAVO LINE); the suppliers 2410 (CNPJ "12.345.678/0001-95"),
// 2411, the person 2412 "OMEGA PECAS" and the cancelled 2413; the branch's contacts (three active,
// one cancelled); ACME's distributor links (two active, one of them to a missing distributor, and
// one cancelled), its brands ACMEBOOK (2401), ACME VELHA (2402, cancelled) and D'ALFA (2403), the
// category PORTATEIS (2401) of its brands, and its products 2401–2405 (types 'E', 'S', 'X', Null and
// one retired); the address chain of CEP 2401 (district CENTRO of SAO PAULO, area code 11, while the
// postal-code row names RIO DE JANEIRO) and CEP 2402. The catalogue of forms 545 (1040 include,
// 1041, 1042 maintain), 325 (1045 include, 1046, 1047 maintain), 356 (1050 include, 1051, 1052
// maintain) and 227 (61, 149 "CRS01-CONSULTAR CLIENTE", 150); the deleted type SCANNER (2701) and a
// cancelled link of ACMEBOOK to MONITOR; the service customers 2701 "COMERCIO SILVA LTDA" (J, CEP
// 2401), its branch 2702 "SILVA FILIAL NORTE", the person 2703 "JOAO DA SILVA", 2704 "MARIA SILVA
// ME" without class, all 'A', and 2705 at 'E'; the older customer table's 9001 (CNPJ
// "11.444.777/0001-61") and 9002 (CPF "529.982.247-25"); the party register's "UNICA SA" and
// "DUPLICADA LTDA" / "duplicada ltda" (type 1, kind 3).
inline constexpr long long FABRICANTE_ACME = 2401;
inline constexpr long long FABRICANTE_ANTIGO = 2402;
inline constexpr long long FABRICANTE_BRAVO = 2403;
void carregarCadastros();
// The registration kinds 3 "MATRIZ" and 4 "FILIAL" (tests of other areas insert kind 4 themselves).
void tiposDeCadastro();

// The part-number registers (oficina_partn.cpp, loaded by carregar):
// the process catalogue of forms 118 (852 include, 853 consult, 854 maintain), 541 (2380
// include, 2381 maintain) and 86 (brands: 840 include, 842 maintain, 847 and 848 consult); the customer head offices
// 4601 "IBERIA COMPUTADORES" (19 characters) with its branches 4602 "IBERIA FILIAL RECIFE" and 4603 "IBERIA FILIAL
// CURITIBA", 4604 "NORTE PECAS SERVICOS" (20 characters) and 4605 "ZETA INFORMATICA LTDA" (no rule); the supplier head
// office 4610 "FORNECEDOR DE PARTN SA". Rules: 4601 "IBM" of customer 4601 (validated: 11 characters beginning with
// "ABC"), 4602 "LIVRE" of supplier 4610 (not validated) and the deleted 4603 "NORTE ANTIGA" of customer 4604. Processes
// of forms 570 (855 include, 856 consult, 857 maintain), 295 and 327 (2385 include, 2386, 2387). Stock products 4601
// "460001" "PLACA MAE IBM" and 4602 "460002" "MONITOR DE VIDEO IBM", service product 4603 "460003", deleted 4604.
// Customer part numbers: 4601 "ABC00000001" of 4601 under "IBM" (process type 4601, CEI "A"), 4602 "MON-01" of 4602
// without a rule, 4603 "ABC00000003" of the service product, deleted 4604 "LIVRE-02" of 4602. Process types 4601 "TROCA
// DE PLACA" (TP), 4602 "REPARO DE TELA" (RT), deleted 4603. Families: "FAMILIA GERAL" under both "LIVRE" (4601) and
// "IBM" (4602), 4603 "FAMILIA IBM" (G11), deleted 4604 under "IBM".
inline constexpr long long REGRA_IBM = 4601;
inline constexpr long long REGRA_LIVRE = 4602;
inline constexpr long long REGRA_EXCLUIDA = 4603;
void carregarPartn();

// --- the registry inquiry of the service products (oficina_consultaprodutos.cpp), loaded by its
// own tests only (its manufacturers, types and classes would change the lists other registers'
// tests read whole)
//
// Procedures 86502 (report) and 86402 (consult) of form 207 with processes 7940 "RCS01-RELATORIO
// CADASTRO SERVIÇO" and 7941 "CCS01-CONSULTAR CADASTRO SERVIÇO"; reports 370 "CADASTRO DE
// PRODUTOS SERVIÇO" and 45 "PENDENCIA DE REPARO" of process 7940. Manufacturers 7901
// "ACME REGISTRO" (brands 7911 "ALFA", 7912 "OMEGA") and 7902 "BETA REGISTRO" (brand 7921 "ALFA");
// types 7931 "SERVIDOR RACK" (classes 7941 "FONTE RACK", 7942 "VENTOINHA") and 7932 "SWITCH
// GERENCIAVEL" (no class) of ACME's ALFA, 7933 "ROTEADOR" of BETA's ALFA. Service products 7951
// (code 9951, ACME/ALFA, part numbers PN-7951A and the retired PN-7951B, updated in 2025), 7952
// (BETA/ALFA, registered 15/03/2021, PN-7952, no class), 7953 (ACME/OMEGA, no service row, no
// part number), 7954 (code 1954, ACME/ALFA, registered 02/04/2021, PN-7954), the stock product
// 7955 and the retired 7956.
void carregarConsultaProdutos();

}  // namespace oficina
