// The workshop's rows of the protocol inquiries: the identity of the shipment protocol inquiry
// (form 556, process 5320), customer 5370 (specific flag "S") and shipment protocols 5370
// (invoiced pre-note of customer 5370, at status 510, three live items and a cancelled one), 5371
// (no fiscal document, no status) and 5372 (cancelled).

#include "suporte.h"

namespace oficina {

void carregarConsultaProtocolos()
{
    using suporte::executar;
    executar(
        "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, SIT_REG) VALUES "
        "(5370, 1, 1, 1, 'CLIENTE EXPEDICAO LTDA', 'E')");
    executar("INSERT INTO sis_rs_cliente_especifico_ibm (IBM, CRS) VALUES ('S', 5370)");
    executar(
        "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, SIT_REG) VALUES "
        "(5370, 'PN-X37', 'MODULO EXPEDICAO', 'E'), (5371, 'PN-X38', 'FONTE EXPEDICAO', 'E')");
    executar(
        "INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES "
        "(5370, 'PNC5370', 'E'), (5371, 'PNC5371A', 'E'), (5371, 'PNC5371B', 'E')");
    executar(
        "INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, SIT_REG) VALUES "
        "(5370, 5370, 'P053700', 'SN-X1', 'E'), (5371, 5371, 'P053710', 'SN-X2', 'E')");
    executar("INSERT IGNORE INTO osztr_reserva (RE, NOME_RESERVA) VALUES (537, 'RESERVA EXPEDICAO')");
    executar("INSERT IGNORE INTO osztr_reserva_tipo (RMD, NOME_RMD) VALUES (5370, 'RESERVA CLIENTE')");
    executar(
        "INSERT IGNORE INTO osztr_tipodevolucao (DEVM, NOME_DEVM) VALUES (5370, ''), (5371, 'DEVOLVER AO CLIENTE')");

    executar(
        "INSERT INTO DEREC_RMX (RMX, IDtRMX, OBSERVACAO, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
        "(5370, 1, 'EXPEDIR HOJE', 7, '2021-03-01', '08:00:00', 510, 'E'), "
        "(5371, NULL, NULL, 7, '2021-03-01', '09:00:00', NULL, 'E'), "
        "(5372, 1, NULL, 7, '2021-03-01', '10:00:00', 510, 'X')");
    executar("INSERT INTO derec_rmx_com (nVDA, RMX) VALUES (9537, 5370)");
    executar("INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, CMZ, SPS, SIT_REG) VALUES (5370, 1, 5370, 1, 510, 'E')");
    executar("INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (5370, 5370, 'E')");
    executar("INSERT INTO fiscal_arqlf_nfe_proprio (NR_DF, NR_FISCAL, DT_EM) VALUES (4711, 5370, '2021-03-02')");
    executar(
        "INSERT INTO DEREC_RMX_RELDADOS (RMX, ITEM, CODPROD, QTDE, OS_ADECLI, OS_UTIL, OS_SIS, SPS, CF_SPRNF, "
        "DT_SPRNF, HR_SPRNF, RE, RMD, DEVM, NR_LACRE, QTD_VOL, SIT_REG) VALUES "
        "(5370, 2, 5370, 1, 5370, NULL, NULL, 511, 8, '2021-03-02', '10:11:12', 537, 5370, 5370, 'L5370', 2, 'E'), "
        "(5370, 1, 5371, 3, NULL, 5371, 5370, 510, NULL, NULL, NULL, NULL, NULL, 5371, NULL, NULL, 'E'), "
        "(5370, 3, 5370, 9, NULL, NULL, NULL, 511, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'X')");
}

}  // namespace oficina
