#pragma once
// The fiscal lookups: a small set of rows of its own (loaded on an empty schema, without the
// workshop), for the fiscal document search, the NCM picker and the fiscal party detail.
//
// The catalogue of forms 166 (procedure 16601 "CONSULTA DOCUMENTO FISCAL", process 6270
// "6270-CONSULTA DOCUMENTO FISCAL"), 180 (18001, process 1801 "NCM-CLASSIFICAÇÃO FISCAL") and
// 346 (34601). The code tables of the search with the family's texts: models 55
// "Nota Fiscal Eletrônica-Nfe", 3 "Nota Fiscal Avulsa" and 99 "NFSe-Nota Fiscal de Serviço" (SEL
// 'S'; model 1 'N'), issuers "0-Emissão Propria" and "1-Emissão de Terceiros", directions
// "0-Entrada" and "1-Saida", emission types 1 and 2, destinations 1 and 2, purposes 1 and 4,
// natures 5915 (exit, purpose 1), 5202 (exit, purpose 4), 1915 (entry), pre-note 16, specific
// operation 20 "CONSERTO" of kind 2 "SERVIÇO", situation 1, fiscal statuses 510 and 540.
// Party kinds CLIENTE 1, FUNCIONARIO 3, FORNECEDOR 4, EMPRESA 10, PRESTADOR SERVICO 26.
//
// Parties: the own company 1 "OFICINA MODELO LTDA" (type 10, "J", its delivery and billing at
// the main address); customer 300 "CLIENTE ALFA S/A" ("J", indicator 1, status 825, CEP 9001 of
// SAO PAULO, condominium 0, its own delivery address at CEP 9002 RIO DE JANEIRO, billing at the
// main address) and customer 301 "CLIENTE BETA LTDA", the headquarters 302 "REDE MATRIZ SA" with
// its branch 303 "FILIAL NORTE"; suppliers 400 "FORNECEDOR UM LTDA" and
// 401 "FORNECEDOR DOIS LTDA"; employee 500 "JOAO FUNCIONARIO" ("F").
//
// Documents (model 55 unless said, emission type "1", live):
//   own outgoing: 567 (NF-e 1234, key CHAVE_567) of 10/12/2026, 568 (1235) of 05/12/2026 and
//     570 (1236) of 20/11/2026, all of customer 300; 571 (1237) of 12/12/2026 of customer 300,
//     cancelled ('X'); 572 (1238) of 11/12/2026 of customer 301; 574 of 08/12/2026 of the branch
//     303 (headquarters 302), emission type "2"
//   own inbound: 580 (NF-e 2001, key CHAVE_580), received under RMR 6801
//   received: 590 (NF-e 4321 of supplier 400), 591 (4321 of supplier 401), 592 (5555 of 400)
//   own service invoice: record 700 (NFS-e 7001)
// NCM: 84713012 "MAQUINAS PORTATEIS" (EX-TIPI "01"), 01012100 "CAVALOS REPRODUTORES",
// 85171231 "TELEFONES 100% DIGITAIS" (a row without EX-TIPI and one with "02").
// The session: user 7 of company 1 (G_CRS_EMPRESA "1").

#include <QString>

namespace oficina {

inline const QString CHAVE_567 = QStringLiteral("35261212345678000195550010000012341000012340");
inline const QString CHAVE_580 = QStringLiteral("35261212345678000195550010000020011000020019");

void carregarDocFiscal();

}  // namespace oficina
