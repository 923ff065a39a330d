#pragma once
// The detail screens that show an own-issue NF-e record by its number (forms 471, 465 and 466):
// rows on top of the fiscal lookups' and the own NF-e lookup's (support/oficina_docfiscal.h,
// support/oficina_detalhe_documento.h).
//
// The catalogue of forms 471 ("DETALHE CTe TERCEIRO"), 465 ("DETALHE NFCe PROPRIO") and 466
// ("DETALHE NFCe TERCEIRO").
// Customer 100 "CLIENTE CEM LTDA" and its branch 101 "FILIAL CENTO E UM".
// The CT-e (57) and NFC-e (65) models in the model table.
// NF-e 123 (fiscal 600): another party's issue (IDF_EM 1), outgoing, of customer 100, vTotProd
//   1234.50 and vTotNF Null, items "10", "2" and "1" (quantities 10, 2, 1) of product 9001.
// NF-e 124 (fiscal 601): another party's issue of the branch 101.
// NF-e 1245 (fiscal 602): own outgoing of customer 300 under protocol 7305 of type 3, which has a
//   relation row.

#include "docfiscal.h"

#include "support/oficina_detalhe_documento.h"

#include "core/ABERTURA.h"

namespace detalhe_numero {

inline void carregar()
{
    oficina::carregarDetalheDocumento();
    using suporte::executar;
    executar(
        "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL, CLASSE, SIT_REG) VALUES "
        "(100, 1, 1, 100, 'CLIENTE CEM LTDA', NULL, 'J', 'E'), "
        "(101, 1, 4, 100, 'CLIENTE CEM LTDA', 'FILIAL CENTO E UM', 'J', 'E')");
    executar(
        "INSERT INTO fiscal_arqlf (NR_FISCAL, tpNF, IDF_EM, IDmDF, IDtRS, CRS, tpEmis, vTotProd, vTotNF, SPS, "
        "SIT_REG) VALUES (600, 1, 1, 55, 1, 100, '1', 1234.5, NULL, 540, 'E'), "
        "(601, 1, 1, 55, 1, 101, '1', 10, 10, 540, 'E'), (602, 1, 0, 55, 1, 300, '1', 10, 10, 540, 'E')");
    executar(
        "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES "
        "(600, 123, '2026-12-16', 'E'), (601, 124, '2026-12-16', 'E'), (602, 1245, '2026-12-16', 'E')");
    executar(
        "INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, ITEM, CODPROD, qCom, SIT_REG) VALUES "
        "(600, '10', 9001, 10, 'E'), (600, '2', 9001, 2, 'E'), (600, '1', 9001, 1, 'E')");
    executar("INSERT INTO derec_rmx (RMX, IDtRMX, SIT_REG) VALUES (7305, 3, 'E')");
    executar(
        "INSERT INTO fiscalztr_modelodocfiscal (IDmDF, mDF, MODELO_FISCAL, SIT_REG, SEL) VALUES "
        "(57, '57', 'Conhecimento de Transporte Eletrônico-CTe', 'E', 'N'), "
        "(65, '65', 'Nota Fiscal de Consumidor Eletrônica-NFCe', 'E', 'N')");
    executar("INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (7305, 602, 'E')");
    executar(
        "INSERT INTO derec_rmx_reldados (RMX, ITEM, SUBITEM, CODPROD, OS_ADECLI, SIT_ITEM) VALUES "
        "(7305, 1, 1, 9001, 5001, 'LIBERADO')");
}

}  // namespace detalhe_numero
