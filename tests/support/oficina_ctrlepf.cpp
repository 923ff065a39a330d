#include "oficina_ctrlepf.h"

#include "niveis.h"
#include "suporte.h"

namespace oficina {

void carregarCtrlepf()
{
    suporte::nivel(QStringLiteral("ctrlepf"), [] {
        using suporte::executar;
        executar("REPLACE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (398, 'POSICAO 4', 'E')");
        executar(
            "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, CMER, SIT_REG) VALUES "
            "(650, 30101, 'RMA CTRLEPF', NULL, 'E'), (651, 30101, 'OFICINA CTRLEPF', NULL, 'E')");
        executar(
            "INSERT INTO sis_rs_fornecedor (CRS, IDcRS, RAZAO_SOCIAL, SIT_REG) VALUES "
            "(900, 1, 'FORNECEDOR REPAROS LTDA', 'E')");
        executar("INSERT INTO adm_contrato (NR_CTRATO, CRS, IDtRS, SIT_REG) VALUES (77, 900, 4, 'E')");
        executar("INSERT INTO fin_tabvalcontrato (NR_CTRATO, CODPROD, vSERV, SIT_REG) VALUES (77, 10, 150, 'E')");
        executar(
            "INSERT IGNORE INTO os_ctrlepf_ztrccsf (cCSF, CONTA_SERFOR, SIT_REG) VALUES "
            "(1, 'CONTRATO', 'E'), (3, 'SEM CONTRATO', 'E')");
        executar(
            "INSERT IGNORE INTO os_ctrlepf_ztrposreparo (sREP, POSICAO_REPARO, cCSF, SIT_REG) VALUES "
            "(1, 'REPARO EM CONTRATO', 1, 'E'), (2, 'SEM CONSERTO', 1, 'E'), (3, 'AGUARDANDO PECA', 1, 'E'), "
            "(6, 'ORÇAMENTO ENVIADO', 3, 'E')");
        executar(
            "INSERT INTO os_ctrlepf_sitorca (SIT_ORCA, SITUACAO_ORCA, SIT_REG) "
            "SELECT S.SIT_ORCA, S.SITUACAO_ORCA, 'E' FROM (SELECT '1' AS SIT_ORCA, 'APROVAR ORÇAMENTO' AS SITUACAO_ORCA "
            "UNION ALL SELECT '3', 'ORÇAMENTO REPROVADO  S/CONSERTO' UNION ALL SELECT '9', "
            "'AGUARDAR POSIÇÃO DO CLIENTE') AS S "
            "WHERE NOT EXISTS (SELECT 1 FROM os_ctrlepf_sitorca O WHERE O.SIT_ORCA = S.SIT_ORCA)");
        executar("INSERT INTO vendaztr_prazo_entrega (PRAZO_ENTREGA, SIT_REG) VALUES ('15 DIAS', 'E')");
        executar("INSERT INTO vendaztr_valpedido (VAL_PEDIDO, SIT_REG) VALUES ('10 DIAS', 'E'), ('30 DIAS', 'E')");
        executar("INSERT IGNORE INTO meridano_anos (ANO, SIT_REG) VALUES ('2026', 'E'), ('2027', 'E')");
        executar(
            "INSERT INTO ztr_meioinfo (cMinfo, MEIO_INFO, SIT_REG) VALUES (1, 'TELEFONE', 'E'), (2, 'E-MAIL', 'E')");
        executar(
            "INSERT INTO ztr_estorno (CES, STATUS, PSE, SIT_REG) VALUES "
            "(1, 'ORÇAMENTO LANÇADO ERRADO', 9658, 'E'), (2, 'POSIÇÃO LANÇADA ERRADA', 9659, 'E'), "
            "(3, 'CLIENTE REVIU A DECISÃO', 9660, 'E')");

        struct Ordem {
            long long nr;
            const char* ctrl;
            long long sps;
        };
        const Ordem ordens[] = {{6201, "P000123", 384}, {6202, "P000124", 385}, {6204, "P000126", 384},
                                {6205, "P000127", 388}, {6206, "P000128", 382}, {6207, "P000129", 382}};
        for (const Ordem& o : ordens) {
            executar(
                "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, "
                "SIT_REG, CRS, DT_EM) VALUES (?, 900, 10, ?, ?, ?, 19, 'N', 'OK', 'E', 100, '2026-12-01')",
                {o.nr, o.ctrl, QStringLiteral("SN-E%1").arg(o.nr), QStringLiteral("SC-%1").arg(o.nr)});
            executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG) VALUES (?, 900, ?, 'E')",
                     {o.nr, o.sps});
        }
        executar(
            "INSERT INTO os_ctrlepf (NR_CTRLEPF, IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, HR_EM, SPS, SIT_REG, NR_ENVIO, "
            "NR_RMT) VALUES "
            "(8100, 1, 1, 6201, 8, '2026-10-01', '08:00:00', 952, 'F', NULL, NULL), "
            "(8101, 1, 1, 6201, 7, '2026-12-10', '09:15:00', 384, 'E', 57, 71), "
            "(8102, 1, 3, 6202, 7, '2026-12-10', '09:20:00', 385, 'E', 58, NULL), "
            "(8104, 1, 3, 6204, 7, '2026-12-10', '09:30:00', 384, 'E', 58, NULL), "
            "(8105, 1, 1, 6205, 7, '2026-12-10', '09:40:00', 388, 'E', 58, NULL), "
            "(8106, 1, 1, 6206, 7, '2026-12-11', '10:00:00', 382, 'E', 57, NULL), "
            "(8107, 1, 1, 6207, 7, '2026-12-11', '10:05:00', 382, 'E', 57, NULL)");
        executar(
            "UPDATE os_ctrlepf SET sREP = 6, FORNECEDOR_INFORMOU = 'JOAO', DT_POS = '2026-12-12', HR_POS = '10:00:00', "
            "CF_IPFOR = 7, DT_IPFOR = '2026-12-12', HR_IPFOR = '10:01:00', PrzE = 15, DT_PRZ = '2026-12-27', "
            "SIT_ORCA = '9', DT_ORCA = '2026-12-12', HR_ORCA = '10:00:00', CF_ORCA = 7, PRZ_ORCA = 10, "
            "DT_VAL = '2026-12-22', OBSORCAMENTO = 'TROCA DO MODULO', DESCRICAO_SERVOFICINA = 'REPARO DO MODULO', "
            "vSERV = 1000, vDESCONTO = 100, vTERZ = 900, vFRETE = 50, vOUTROS = 0, vDESC = 25, vFATURA = 925 "
            "WHERE NR_CTRLEPF = 8102");
        executar(
            "INSERT INTO os_ctrlepf_envio (NR_ENVIO, IDtCTRLEPF, cRS, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
            "(57, 1, 900, 8, '2026-12-11', '11:00:00', 382, 'E'), (58, 1, 900, 8, '2026-12-10', '11:00:00', 382, 'E')");
        executar(
            "INSERT INTO os_ctrlepf_rmt (NR_RMT, RMX, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
            "(71, 3003, 8, '2026-12-16', '09:05:00', 475, 'E')");
        executar("INSERT INTO ctrlepf_envio_ocf (NR_ENVIO, NR_OCF, vOCF, SIT_REG) VALUES (57, 4401, 450, 'E')");
        executar("INSERT INTO fin_ocf (NR_OCF, SIT_REG) VALUES (4401, 'E')");
        executar("INSERT INTO fin_ocf_previsao (NR_OCF, SIT_REG) VALUES (4401, 'E')");
    });
}

}  // namespace oficina
