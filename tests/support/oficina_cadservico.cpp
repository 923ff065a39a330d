// The workshop's rows of the pending-items inquiry (form 726), on top of the pending reports' rows
// (oficina_relderec.cpp, loaded first): the procedure 72601 with the processes 2804
// "D-PENDENCIA DE CLIENTE" (the reports 45 to 48), 2801 "A-PRENOTA" and 7262 "B-EMBALAGEM" with a
// report each that filters on the issue date alone; the customer 7261 "D'ORO SERVIÇOS LTDA" of the
// state SP and its pending items 7261 (order 7261, in a shipment) and 7262 (order 7262, in an
// internal transfer).

#include "niveis.h"
#include "suporte.h"

namespace oficina {

void carregarCadServico()
{
    suporte::nivel(QStringLiteral("cadServico"), [] {
        using suporte::executar;
        executar(
            "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES "
            "(2801, 72601, 'A-PRENOTA', 'E'), "
            "(7262, 72601, 'B-EMBALAGEM', 'E')");
        executar(
            "INSERT INTO meridano_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES "
            "(7265, 'A05-PRENOTAS EMITIDAS-ANALITICO', 'E'), (7266, 'B05-CONTROLE DE RME', 'E')");
        executar(
            "INSERT INTO meridano_doc_relatorio_pse (PSE, cREL, SIT_REG) VALUES "
            "(2801, 7265, 'E'), "
            "(7262, 7266, 'E')");

        executar("INSERT IGNORE INTO meridano_anos (ANO, SIT_REG) VALUES ('2024', 'E')");
        executar(
            "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, IDcep, SIT_REG) VALUES "
            "(7261, 1, 1, NULL, 'D''ORO SERVIÇOS LTDA', 2401, 'E')");
        executar(
            "INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, DT_EM, SIT_REG) VALUES "
            "(7261, 7181, 'P007261', '2024-03-10', 'E'), (7262, 7182, 'P007262', '2024-03-11', 'E')");
        executar("INSERT INTO os_arquivo_posicao (NR_OS, SPS) VALUES (7261, 400), (7262, 400)");
        executar("INSERT INTO derec_rmx_reldados (RMX, OS_UTIL, SIT_REG) VALUES (7261, 7261, 'E')");
        executar("INSERT INTO derec_rme_reldados (RME, OS_UTIL, SIT_REG) VALUES (7262, 7262, 'E')");
        executar(
            "INSERT INTO fiscal_lfrelretorno (IDRNF, NR_OS, RMR, IDtRS, CRS, CMZ, CODPROD, NR_NFE, DT_NFE, "
            "CTRL_INTERNO, "
            "SERIE_PECA, SIT_ITEM, NR_OCC, NR_FISCAL, SPS, DT_EM, SIT_REG) VALUES "
            "(7261, 7261, 5261, 1, 7261, NULL, 7181, 1234, '2024-02-20', 'P007261', 'SN-7261', 'PENDENTE', NULL, NULL, "
            "400, '2024-02-20', 'E'), "
            "(7262, 7262, 5262, 1, 7261, NULL, 7182, 1235, '2024-02-21', 'P007262', 'SN-7262', 'PENDENTE', NULL, NULL, "
            "400, '2024-02-21', 'E')");
    });
}

}  // namespace oficina
