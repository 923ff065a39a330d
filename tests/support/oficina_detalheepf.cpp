/*
 * Builds one received lot of four orders and the external-repair records hanging from them, as one
 * block handed to suporte::nivel under the name detalheEpf. Data is linked by number: RMR 6370 to
 * the orders, NR_OS to os_ctrlepf, NR_ENVIO to the dispatch and its purchase order, NR_CTRLEPF to
 * the forecasts. Record 8371 is inserted bare and filled by a later UPDATE, so those two steps
 * must keep their order.
 */
#include "oficina_detalheepf.h"

#include "niveis.h"
#include "suporte.h"

namespace oficina {

void carregarDetalheEpf()
{
    suporte::nivel(QStringLiteral("detalheEpf"), [] {
        using suporte::executar;
        // Receipt and fiscal document share the number 6370, while the invoice number the user
        // sees is 7371.
        executar("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (6370, 6370, 'E')");
        executar("INSERT INTO FISCAL_ARQLF (NR_FISCAL, CRS, CMZ) VALUES (6370, 100, 1)");
        executar(
            "INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES "
            "(6370, 7371, '2026-11-30', 'E')");

        struct Ordem {
            long long nr;
            const char* ctrl;
            long long produto;
        };
        for (const Ordem& o : {Ordem{6371, "P000371", 10}, Ordem{6372, "P000372", 26900}, Ordem{6373, "P000373", 26900},
                               Ordem{6374, "P000374", 10}}) {
            // The bound values follow the placeholders, product before control number, not the
            // field order of Ordem. Both serials are derived from the order number: 6371 gives
            // SN-D6371 and SC-6371.
            executar(
                "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, "
                "SIT_REG, CRS, CUS, DT_EM, HR_EM) VALUES (?, 6370, ?, ?, ?, ?, 19, 'N', 'OK', 'E', 100, 8, "
                "'2026-12-02', "
                "'08:30:00')",
                {o.nr, o.produto, o.ctrl, QStringLiteral("SN-D%1").arg(o.nr), QStringLiteral("SC-%1").arg(o.nr)});
            executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG) VALUES (?, 6370, 382, 'E')", {o.nr});
        }

        // Record 8377 has the highest key and the latest date of order 6371 but is cancelled.
        // Picking the newest record without checking SIT_REG would return it instead of the live
        // 8372.
        executar(
            "INSERT INTO os_ctrlepf (NR_CTRLEPF, IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, HR_EM, SPS, SIT_REG, NR_ENVIO) "
            "VALUES "
            "(8371, 1, 3, 6371, 8, '2026-09-01', '08:00:00', 399, 'F', NULL), "
            "(8372, 1, 1, 6371, 7, '2026-12-10', '09:15:00', 382, 'E', 73), "
            "(8373, 1, 1, 6372, 7, '2026-12-10', '09:20:00', 382, 'E', 73), "
            "(8374, 1, 1, 6373, 7, '2026-12-10', '09:25:00', 382, 'E', 73), "
            "(8375, 1, 1, 6374, 7, '2026-12-01', '09:00:00', 380, 'X', NULL), "
            "(8376, 1, 1, 6374, 7, '2026-12-02', '09:00:00', 380, 'X', NULL), "
            "(8377, 1, 1, 6371, 7, '2026-12-12', '09:00:00', 380, 'X', NULL)");
        // The amounts agree with each other: 1234.5 less the discount of 34.5 is 1200, and 30 of
        // freight makes the 1230 of vFATURA. The dates do too: 2026-09-05 plus 15 days is DT_PRZ
        // 2026-09-20, and plus 10 days is DT_VAL 2026-09-15. HR_POS stays Null beside a filled
        // DT_POS, so a date may come without its time.
        executar(
            "UPDATE os_ctrlepf SET sREP = 6, FORNECEDOR_INFORMOU = 'MARIA', DT_POS = '2026-09-05', HR_POS = NULL, "
            "CF_IPFOR = 7, DT_IPFOR = '2026-09-05', HR_IPFOR = '11:00:00', PrzE = 15, DT_PRZ = '2026-09-20', "
            "SIT_ORCA = '1', DT_ORCA = '2026-09-05', HR_ORCA = '10:30:00', PRZ_ORCA = 10, DT_VAL = '2026-09-15', "
            "OBSORCAMENTO = 'TROCA DO DISPLAY', DESCRICAO_SERVOFICINA = 'DISPLAY TROCADO', vSERV = 1234.5, "
            "vDESCONTO = 34.5, vTERZ = 1200, vFRETE = 30, vOUTROS = 0, vDESC = 0, vFATURA = 1230, "
            "CLIENTE_INFORMOU = 'JOSE', DT_PCLI = '2026-09-06', HR_PCLI = '14:00:00', DOCUMENTO = 'EMAIL 123', "
            "CF_IPCLI = 99, DT_IPCLI = '2026-09-06', HR_IPCLI = '14:05:00', "
            "RMR = 6379, NR_NFR = 4567, DT_NFR = '2026-12-10', NR_DESPESA = 55 WHERE NR_CTRLEPF = 8371");
        // RMR 6379 is the receipt of the returned part, named by record 8371. It is separate from
        // 6370, under which the order first came in.
        executar(
            "INSERT INTO derec_rmr (RMR, CUS, DT_EM, HR_EM, SIT_REG) VALUES (6379, 8, '2026-12-10', '15:00:00', 'E')");
        executar(
            "INSERT INTO derec_rmr_posicao (RMR, CF_EVP, DT_EVP, HR_EVP, SIT_REG) VALUES "
            "(6379, 7, '2026-12-11', '08:00:00', 'E')");
        executar(
            "INSERT INTO fiscal_arqxml_entrada (RMR, CUS, DT_EM, HR_EM) VALUES (6379, 7, '2026-12-10', '15:30:00')");

        executar(
            "INSERT INTO os_ctrlepf_envio (NR_ENVIO, IDtCTRLEPF, cRS, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
            "(73, 1, 900, 8, '2026-12-11', '11:00:00', 382, 'E')");
        // The dispatch reaches its purchase order in two steps: this row gives NR_OCF 4402, and
        // fin_ocf turns that into the text OCF-4402.
        executar("INSERT INTO ctrlepf_envio_ocf (NR_ENVIO, NR_OCF, vOCF, SIT_REG) VALUES (73, 4402, 300, 'E')");
        executar("INSERT INTO fin_ocf (NR_OCF, OCF, SIT_REG) VALUES (4402, 'OCF-4402', 'E')");

        // NR_PRTF and NR_CTRLEPF use overlapping numbers on purpose of neither: forecast 8371
        // belongs to record 8372, and forecast 8375 to record 8371. Filter by NR_CTRLEPF, since
        // matching on NR_PRTF also finds a row, but one of another record.
        executar(
            "INSERT INTO OS_CTRLEPF_PREVTEC (NR_PRTF, NR_CTRLEPF, DT_INFO, FORNECEDOR_INFO, cMinfo, DT_PRTF, OBS_PRTF, "
            "CUS, DT_EM, HR_EM, SIT_REG) VALUES "
            "(8371, 8372, '2026-12-12', 'PEDRO', 1, '2026-12-20', 'AGUARDANDO PECA', 7, '2026-12-12', '10:00:00', "
            "'E'), "
            "(8372, 8372, '2026-12-14', 'ANA', 2, NULL, 'SEM DATA AINDA', 8, '2026-12-14', '11:00:00', 'E'), "
            "(8373, 8372, '2026-12-15', 'PEDRO', 9, '2026-12-22', 'PECA CHEGOU', 99, '2026-12-15', '09:30:00', 'E'), "
            "(8374, 8372, '2026-12-11', 'PEDRO', 1, '2026-12-18', 'ANULADA', 7, '2026-12-11', '09:00:00', 'X'), "
            "(8375, 8371, '2026-09-03', 'MARIA', 1, '2026-09-10', 'ORCAMENTO EM ANDAMENTO', 7, '2026-09-03', "
            "'16:00:00', 'E')");
    });
}

}  // namespace oficina
