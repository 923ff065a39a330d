/*
 * Adds a second layer of database rows for the pending-list and technician reports.
 * carregarPendencias() first loads the service-report rows, then runs its own statements inside a
 * named level. Some of those statements insert new rows and others update rows of the first layer,
 * so the two layers share keys such as customer 7190, product 7150 and orders 7101 to 7103.
 * Changing a key in one place means changing it in both.
 */
#include "oficina_pendencias.h"

#include "oficina_relatorios.h"

#include "support/niveis.h"
#include "support/suporte.h"

namespace relatorios {

void carregarPendencias()
{
    // Must run first: the updates below on parties 7190 and 7192 and on note items 7101 to 7103
    // would match no row without it.
    carregarRelatoriosServico();
    suporte::nivel(QStringLiteral("pendencias"), [] {
        using suporte::executar;
        // Inserted only when the pair 7252 and 90425 is absent, so a catalogue that already holds
        // the process keeps its own row.
        executar(
            "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) "
            "SELECT 7252, 90425, 'C-PENDENCIA DE REPARO', 'C-PENDENCIA DE REPARO', 'E' FROM DUAL "
            "WHERE NOT EXISTS (SELECT 1 FROM meridano_doc_pse_processo WHERE PSE = 7252 AND PRC = 90425)");
        // the reports under the fixture's own names, in place of the installation's
        executar("DELETE FROM meridano_doc_relatorio WHERE cREL IN (45, 46)");
        // The delete just above frees keys 45 and 46. An INSERT IGNORE would instead have kept a
        // name already stored there.
        executar(
            "INSERT INTO meridano_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES "
            "(45, 'C02-PENDENCIA DE REPARO', 'E'), "
            "(46, 'C03-PENDENCIA FISCAL', 'E')");

        executar(
            "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, FANTASIA, SIT_REG) VALUES "
            "(7193, 10, 1, NULL, 'EMPRESA PROPRIA', 'PROPRIA', 'E')");
        // The branch now carries three different names (FILIAL ALFA, ALFA NORTE, ALFA NORTE
        // FILIAL), so a printed name tells which column it came from.
        executar("UPDATE sis_rs_cliente SET NOME_FILIAL = 'ALFA NORTE FILIAL' WHERE CRS = 7192");
        // CLIENTE ALFA's address: postcode, district, city, state
        executar("INSERT INTO ztr_uf (cUF, UF, ESTADO) VALUES (7135, 'SP', 'SAO PAULO')");
        executar(
            "INSERT INTO ztr_cidade (cMun, CIDADE, UF, cUF, SIT_REG) VALUES (7135001, 'CIDADE ALFA', 'SP', 7135, 'E')");
        executar("INSERT INTO ztr_bairro (cBAIRRO, BAIRRO, cMun) VALUES (71351, 'CENTRO ALFA', 7135001)");
        executar("INSERT INTO ztr_cep (IDcep, CEP, cBAIRRO) VALUES (7135100, '07135100', 71351)");
        // Closes the address chain: customer 7190 to postcode 7135100, to district 71351, to city
        // 7135001, to state 7135.
        executar("UPDATE sis_rs_cliente SET IDcep = 7135100 WHERE CRS = 7190");
        executar(
            "INSERT INTO sis_produto (CODPROD, TC, CODIGO, NOME_PRODUTO, cSetor, SIT_REG) VALUES "
            "(7151, 'S', 'P7151', 'FONTE BETA', 21, 'E')");
        // Two part numbers for one product: a plain join on this table turns one line of 7151 into
        // two.
        executar(
            "INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES (7151, 'B1', 'E'), "
            "(7151, 'B2', 'E')");
        executar(
            "INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (250, 'EM REPARO', 'E'), "
            "(390, 'AGUARDA CTRLEP', 'E')");

        // The derived table yields 7701 to 7709. For n = 7701 it gives product 7151, control
        // C7701, part serial S7701 and customer serial SC-7701; 7702 gets product 7150.
        executar(
            "INSERT INTO os (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, SIT_ITEM, DT_EM, "
            "SIT_REG) SELECT n, 7740, IF(n IN (7701, 7707), 7151, 7150), CONCAT('C', n), CONCAT('S', n), "
            "CONCAT('SC-', n), 19, 'OK', '2026-03-01', 'E' FROM (SELECT 7701 n UNION ALL SELECT 7702 UNION ALL "
            "SELECT 7703 UNION ALL SELECT 7704 UNION ALL SELECT 7705 UNION ALL SELECT 7706 UNION ALL SELECT 7707 "
            "UNION ALL SELECT 7708 UNION ALL SELECT 7709) AS o");
        // 7704 is left out on purpose of the data: its order and note item exist, but a join to
        // the position finds nothing.
        executar(
            "INSERT INTO os_arquivo_posicao (NR_OS, SPS, SIT_OS, SIT_REG) VALUES (7701, 250, 2, 'E'), "
            "(7702, 200, 2, 'E'), (7703, 299, 2, 'E'), (7705, 260, 2, 'E'), (7706, 270, 2, 'E'), "
            "(7707, 390, 3, 'E'), (7708, 384, 3, 'E'), (7709, 383, 3, 'E')");
        // Item and order share one number. 7706 becomes party 7192 with head office 7191, and 7705
        // becomes type 10 with party 7193. SPS is 250 on all nine items even where the position
        // row differs (7702 stands at 200), which shows which table a report reads.
        executar(
            "INSERT INTO fiscal_lfrelretorno (IDRNF, NR_OS, RMR, IDtRS, CRS, CMZ, CODPROD, CODIGO, NR_NFE, DT_NFE, "
            "CCSP, DM, SIT_ITEM, SPS, CTRL_INTERNO, SERIE_PECA, QTDE, DT_EM, SIT_REG) "
            "SELECT n, n, 7740, IF(n = 7705, 10, 1), CASE n WHEN 7705 THEN 7193 WHEN 7706 THEN 7192 ELSE 7190 END, "
            "IF(n = 7706, 7191, NULL), IF(n IN (7701, 7707), 7151, 7150), IF(n IN (7701, 7707), 'P7151', 'P7150'), "
            "4720, '2026-03-01', 19, 'N', 'OK', 250, CONCAT('C', n), CONCAT('S', n), 1, '2026-03-01', 'E' "
            "FROM (SELECT 7701 n UNION ALL SELECT 7702 UNION ALL SELECT 7703 UNION ALL SELECT 7704 UNION ALL "
            "SELECT 7705 UNION ALL SELECT 7706 UNION ALL SELECT 7707 UNION ALL SELECT 7708 UNION ALL SELECT 7709) AS "
            "i");
        executar("UPDATE fiscal_lfrelretorno SET QTDE = 1 WHERE IDRNF IN (7101, 7102, 7103)");
        // restriction codes of the workshop's own, which no installation row names
        executar(
            "INSERT IGNORE INTO os_arquivo_restricao_rstr (RSTR, NOME_RSTR) VALUES (7771, 'FALTA PECA'), "
            "(7772, 'PN DIVERGENTE')");
        // Both restrictions sit on 7707, whose product also has two part numbers, so joining both
        // tables without grouping gives four lines.
        executar(
            "INSERT INTO os_arquivo_restricao (RSTR, NR_OS, PN_DIVERGE, SIT_REG) VALUES (7771, 7707, NULL, 'E'), "
            "(7772, 7707, 'PN-X', 'E')");

        executar("INSERT INTO sis_srs_usuario (CUS, NOME, SIT_REG) VALUES (7801, 'TEC BETO', 'E')");
        // TOT_HORA is in minutes: 08:00 to 09:30 is 90. The dates stand on the edges of May, so
        // May's finished time is 90 + 45 = 135, and the 60 of 30 April stay outside.
        executar(
            "INSERT INTO os_arquivo_servico_relfichatecnica (NR_OS, CF_TEC, DT_ITEC, HR_ITEC, DT_FTEC, HR_FTEC, "
            "TOT_HORA, SIT_REG) VALUES "
            "(7101, 7801, '2026-05-01', '08:00:00', '2026-05-01', '09:30:00', 90, 'E'), "
            "(7101, 7801, '2026-05-31', '14:00:00', '2026-05-31', '14:45:00', 45, 'E'), "
            "(7102, 7801, '2026-04-30', '10:00:00', '2026-04-30', '11:00:00', 60, 'E'), "
            "(7103, 7801, '2026-05-10', NULL, NULL, NULL, NULL, 'E')");
    });
}

}  // namespace relatorios
