// The workshop's rows of the service-order inquiry (see oficina_consultaos.h).

#include "oficina_consultaos.h"

#include "suporte.h"

namespace oficina {

void carregarConsultaOs()
{
    using suporte::executar;
    executar("INSERT INTO sis_srs_usuario (CUS, NOME, SIT_REG) VALUES (3301, 'AUDITORA CONSULTA', 'E')");
    executar(
        "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, SIT_REG) VALUES (3301, 'PN-C31', 'PLACA CONSULTA', "
        "'E')");
    executar("INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES (3301, 'PNC3301', 'E')");
    // the texts of statuses 200, 211 and 999 are the receiving's and the bench's
    executar(
        "INSERT IGNORE INTO osztr_stdev (StDEV, ST_DEV, STATUS_DEV, SIT_REG) VALUES (3301, 'DEVOLVER', 'DEVOLVER AO "
        "CLIENTE', 'E')");

    executar(
        "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, "
        "SIT_REG, CRS, CUS, DT_EM, HR_EM) VALUES "
        "(3301, 33001, 3301, 'P033001', 'SN-C1', 'SC-3301', 19, 'N', 'OK', 'E', 100, 7, '2026-12-07', '08:15:00'), "
        "(3302, 33002, 3301, 'P033001', 'SN-C2', 'SC-3302', 19, 'N', 'OK', 'F', 100, 7, '2026-11-20', '09:00:00'), "
        "(3303, 33003, 3301, 'P033001', 'SN-C3', 'SC-3303', 19, 'N', 'OK', 'X', 100, 7, '2026-12-01', '09:00:00'), "
        "(3304, 33004, 3301, 'P033004', 'SN-C4', 'SC-3304', 19, 'N', 'PENDENTE', 'E', 100, 7, '2026-12-17', "
        "'09:00:00')");
    executar(
        "INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, StDEV, CF_TEC, CF_CQA, DT_CQA, HR_CQA, CF_EMB, DT_EMB, "
        "HR_EMB, "
        "SIT_REG) VALUES "
        "(3301, 33001, 211, NULL, 8, NULL, NULL, NULL, 7, '2026-12-16', '14:03:09', 'E'), "
        "(3302, 33002, 999, 3301, 8, 3301, '2026-12-11', '10:20:30', 7, '2026-12-12', '11:00:00', 'E'), "
        "(3303, 33003, 201, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'E'), "
        "(3304, 33004, 200, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'E')");
    executar(
        "INSERT INTO fiscal_lfrelretorno (NR_OS, NR_FISCAL, CRS, CMZ, IDtRS, CODPROD, NR_NFE, DT_NFE, NR_OCC, RMR, "
        "SIT_REG) VALUES "
        "(3301, 33001, 100, 1, 1, 3301, 12345, '2026-12-05', 33001, 33001, 'E'), "
        "(3302, 33002, 100, 2, 10, 3301, 12300, '2026-12-10', NULL, 33002, 'E')");
    executar("INSERT INTO fin_occ (NR_OCC, occ, SIT_REG) VALUES (33001, 'OC-33001', 'E')");
    executar(
        "INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, ITEM, NR_OS, SI_IBM, LSTR, SIT_REG) VALUES "
        "(33001, 1, 3301, 'SI-1', 'L3301', 'E'), (33001, 2, 9999, 'SI-OUTRA', 'L9999', 'E')");
    executar(
        "INSERT INTO derec_ibm_lstr (CP_IBM, SPGIBM, RMR, LSTR) VALUES ('CP1', 'SPG-1', 33001, 'L3301'), "
        "('CP9', 'SPG-9', NULL, 'L9999')");
    executar("INSERT INTO ibm_processos (PS_IBM, CP_IBM) VALUES ('PROCESSO UM', 'CP1'), ('PROCESSO NOVE', 'CP9')");

    // the laboratory of 3301: service record and parts sale
    executar(
        "INSERT INTO OS_ARQUIVO_SERVICO (NR_OS, TDA, OBS_DEFAPRESENTADO, OBS_CONCLUIR, SIT_REG) VALUES "
        "(3301, 'S', 'NAO LIGA', 'TROCA DO CAPACITOR', 'E')");
    executar("INSERT INTO OSVDA (OSVDA, NR_OS, SIT_REG) VALUES (33001, 3301, 'E')");
    executar(
        "INSERT INTO OSVDA_ARQPEDIDO (IDpOSVDA, OSVDA, ITEM, CODPROD, QTDE, SPS, SIT_REG) VALUES "
        "(33001, 33001, 1, 3301, 1, 211, 'E'), (33002, 33001, 2, 3301, 4, 211, 'X')");

    // restriction and external repair (the inspections are the record test's own: a live
    // inspection item is listed by the transfer screens of every test)
    executar(
        "INSERT INTO os_arquivo_restricao (RSTR, NR_OS, CF_RSTR, DT_RSTR, HR_RSTR, SIT_REG) VALUES "
        "(1, 3301, 8, '2026-12-09', '10:00:00', 'E')");
    executar(
        "INSERT INTO os_ctrlepf (NR_CTRLEPF, NR_OS, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
        "(33001, 3301, 7, '2026-12-10', '15:30:00', 211, 'E')");

    // the exit of 3302
    executar(
        "INSERT INTO os_disponivel (NR_OS, DT_DISPO, HR_DISPO, SIT_ITEM, DM, SIT_REG) VALUES "
        "(3302, '2026-12-12', '11:30:00', 'OK', 'N', 'E')");

    // 52S labels and transfers
    executar(
        "INSERT INTO chklist_detalhe (CTRL, NR_CTRL, SIT_REG, PN_CLIENTE, ANO, WEK, TP, SEQ, CODPROD, CTRL_INTERNO, "
        "SERIE_PECA, CEI) VALUES "
        "('OS', 3301, 'E', 'AB12345', '24', '09', 'C', '001', 3301, 'P033001', 'SN-C1', 'CEI-1'), "
        "('NF', 77, 'E', 'AB12345', '24', '09', 'D', '001', 3301, NULL, NULL, NULL)");
    executar(
        "INSERT INTO derec_rme_reldados (RME, SPS, CTRL, NR_CTRL, SIT_REG) VALUES "
        "(33001, 211, 'OS', 3301, 'E'), (33002, 211, 'NF', 3301, 'E')");
}

}  // namespace oficina
