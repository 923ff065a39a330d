#pragma once
// The workshop's product register and party groups, for the pick dialogs and whoever needs
// products to find (loaded by oficina::carregar()).
//
// Products, all with part of their name "PLACA" but the cabinet:
//   2001 PL-2001 "PLACA MAE ATX"             stock, kinds 1 and 3, group PLACAS, title PLACAS DE
//        VIDEO, category INFORMATICA, manufacturer FABRICANTE PLACAS, brand MARCA PLACAX, line
//        LINHA PLACAS, part number OEM-2001, units UN/UN, situation 1 DISPONIVEL, 5 in stock
//        (1 of kind 3), price 300; customer part numbers PNC-A, PNC-B (kind PN CLIENTE CEM) and
//        PNC-C (kind PN CLIENTE OUTRO)
//   2002 PL-2002 "CONTROLADORA PLACA VIDEO"  stock, kind 1, group PLACAS, no counter row, price 100
//   2003 PL-2003 "SUPORTE PARA PLACA"        stock, kinds 1 and 3, group SUPORTES, 0 in stock,
//        supplier part number PNF-9, price 200
//   2004 PL-2004 "PLACA CANCELADA"           stock, kind 1, cancelled
//   2005 PL-2005 "PLACA DE SERVICO"          service product, customer part number PNS-1
//   2006 GB-2006 "GABINETE TORRE"            stock, kind 1, group PLASTICOS, 2 in stock
// Groups PLACAS, PLASTICOS, SUPORTES, CABOS PL and the cancelled PLUGS; titles PLACAS DE VIDEO
// and PLACAS DE REDE. Stock kinds 1 "ESTOQUE DE VENDA" and 3 "ESTOQUE DE REPARO". The
// consultation kinds the product lookup offers (P_SIS 'S'), and "PESQUISA" that it does not.
//
// Parties:
//   customer headquarters 500 "GRUPO QUINHENTOS SA" (type 1) with branches 501 "D'ALVA", 502 and
//   503 both "CENTRO"; customer headquarters 510 "GRUPO QUINHENTOS E DEZ SA" with branch 511
//   "NORTE"; supplier headquarters 600 "FORNECEDOR SEISCENTOS LTDA" (type 4) with branch 601
//   "SUL"; own-company headquarters 700 "OFICINA MODELO LTDA" (type 10) with branch 701
//   "FILIAL SP".

namespace oficina {

inline constexpr long long PRODUTO_PLACA_MAE = 2001;
inline constexpr long long PRODUTO_SEM_CONTADOR = 2002;
inline constexpr long long PRODUTO_SUPORTE = 2003;
inline constexpr long long PRODUTO_CANCELADO = 2004;
inline constexpr long long PRODUTO_SERVICO = 2005;
inline constexpr long long PRODUTO_GABINETE = 2006;

inline constexpr long long PARTN_CLIENTE = 2031;        // "PN CLIENTE CEM"
inline constexpr long long PARTN_CLIENTE_OUTRO = 2032;  // "PN CLIENTE OUTRO"
inline constexpr long long PARTN_FORNECEDOR = 2033;     // "PN FORNECEDOR UM"

inline constexpr long long GRUPO_PLACAS = 2001;

inline constexpr long long MATRIZ_CLIENTE = 500;
inline constexpr long long FILIAL_DALVA = 501;
inline constexpr long long FILIAL_CENTRO = 502;
inline constexpr long long FILIAL_CENTRO_2 = 503;
inline constexpr long long MATRIZ_CLIENTE_2 = 510;
inline constexpr long long MATRIZ_FORNECEDOR = 600;
inline constexpr long long MATRIZ_EMPRESA = 700;

// Loads the rows above.
void carregarProdutos();

}  // namespace oficina
