/*
 * Prepares the data of the external-repair report screen in one pass, as a named level of the test
 * database. It first swaps the installation's processes and reports for known ones, then adds a
 * repair record and follows the money on both sides, from the supplier's invoice to the customer's
 * receivable. Several steps are UPDATEs of records and orders that are not inserted here, so the
 * consultation's rows must be loaded first; without them those steps would change nothing and
 * raise no error.
 */
#include "oficina_relatoriosepf.h"

#include "niveis.h"
#include "suporte.h"

namespace oficina {

void carregarRelatoriosEpf()
{
    suporte::nivel(QStringLiteral("relatoriosEpf"), [] {
        using suporte::executar;
        // the report screen's processes of the fixture alone, in place of the installation's
        executar("DELETE FROM meridano_doc_pse_processo WHERE PRC IN (88296, 88398, 88497)");
        // A process may serve several procedures, so a row is told by PSE and PRC together: 7662
        // stands under 88296 and 88398, and 7663 and 7664 under 88398 and 88497.
        executar(
            "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES "
            "(7662, 88296, '01-ENVIO E REMESSA', 'E'), "
            "(7662, 88398, '01-ENVIO E REMESSA', 'E'), (7663, 88398, '02-PENDENCIA FORNECEDOR', 'E'), "
            "(7664, 88398, '03-GERAL CTRLEPF', 'E'), (7665, 88398, '04-GERENCIA CTRLEPF', 'E'), "
            "(7663, 88497, '02-PENDENCIA FORNECEDOR', 'E'), (7664, 88497, '03-GERAL CTRLEPF', 'E')");
        // the reports with the fixture's own names and help, in place of the installation's
        executar("DELETE FROM meridano_doc_relatorio WHERE cREL IN (111, 112, 120, 121, 135, 150)");
        // Report 130 is neither deleted nor inserted here, so it keeps whatever row it had. Only
        // 111 has a help text; the others exercise a null AJUDA.
        executar(
            "INSERT INTO meridano_doc_relatorio (cREL, RELATORIO, AJUDA, SIT_REG) VALUES "
            "(111, 'ENVIO REMESSA FORNECEDOR', 'ITENS ENVIADOS AOS FORNECEDORES', 'E'), "
            "(150, 'ENVIO POR FORNECEDOR', NULL, 'E'), (112, 'PENDENCIA GERAL FORNECEDOR', NULL, 'E'), "
            "(120, 'GERENCIA FATURAMENTO', NULL, 'E'), (121, 'FATURA E RETORNO', NULL, 'E'), "
            "(135, 'FATURADOS', NULL, 'E')");
        executar("UPDATE ztr_status_ctrlepf SET RETF = 'S' WHERE SPS IN (385, 390)");
        // Type 1 ends up named 'ROD' whether or not it existed, unlike the INSERT IGNORE of the
        // supplier accounts below, which leaves an existing name alone.
        executar(
            "INSERT INTO derec_ctrls_idtipo (IDtCTRLS, TIPO_CTRLS) VALUES (1, 'ROD') "
            "ON DUPLICATE KEY UPDATE TIPO_CTRLS = 'ROD'");
        executar(
            "INSERT INTO sis_produto_servico (CODPROD, OBS_TECREPARO, SIT_REG) VALUES (6661, 'TROCAR CAPACITOR', 'E')");
        executar("INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES (6661, 'PN-6661B', 'E')");
        executar(
            "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, SIT_REG) VALUES "
            "(6682, 1, 1, 'CLIENTE SEGUNDO LTDA', 'E')");
        executar(
            "INSERT INTO sis_rs_fornecedor (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, TF_S, SIT_REG) VALUES "
            "(6675, 4, 4, NULL, 'FILIAL AVULSA', 'S', 'E')");
        // Gets no customer part number, so a query that requires one would lose order 6648.
        executar(
            "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES "
            "(6663, '6663', 'PLACA CONSULTA GAMA', 'S', 'E')");
        executar(
            "INSERT IGNORE INTO os_ctrlepf_ztrccsf (cCSF, CONTA_SERFOR, SIT_REG) VALUES "
            "(1, 'CONTRATO', 'E'), (3, 'SEM CONTRATO', 'E')");

        // a second record of the first dispatch, and the supplier's invoices
        executar(
            "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, SIT_ITEM, DT_EM, "
            "SIT_REG) VALUES (6648, 6648, 6663, 'P006648', 'SN-6648', 'SC-6648', 19, 'OK', '2026-12-01', 'E')");
        executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG) VALUES (6648, 6648, 385, 'E')");
        executar(
            "INSERT INTO os_ctrlepf (NR_CTRLEPF, IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, HR_EM, SPS, SIT_REG, NR_ENVIO) "
            "VALUES (8648, 1, 3, 6648, 7, '2026-12-06', '09:00:00', 385, 'E', 6651)");
        executar("UPDATE os_ctrlepf SET vFATURA = 1000 WHERE NR_CTRLEPF = 8643");
        // The invoice is the service less the discount: 1600 - 100 = 1500. NR_DESPESA 941 leads to
        // the payable inserted below, which holds the due date.
        executar(
            "UPDATE os_ctrlepf SET vFATURA = 1500, vSERV = 1600, vDESCONTO = 100, NR_NFFAT = 4321, "
            "DT_NFFAT = '2026-12-10', NR_DESPESA = 941, SIT_PAG = '1' WHERE NR_CTRLEPF = 8645");
        executar("UPDATE os_ctrlepf SET vFATURA = 1300, SIT_PAG = '2' WHERE NR_CTRLEPF = 8648");
        executar("INSERT INTO fin_despesa (NR_DESPESA, DT_VCTO) VALUES (941, '2026-12-20')");

        // the customer's billing of orders 6645 and 6648
        executar("INSERT INTO fatlog_arqrelfat_serv (IDFat, NR_OS, SIT_REG) VALUES (901, 6645, 'E'), (902, 6648, 'E')");
        // Order 6648 is billed at 800 against a supplier invoice of 1300 in record 8648, a
        // difference of -500.
        executar("INSERT INTO fatlog_arqrelfat (IDFat, vFat, SIT_REG) VALUES (901, 2000, 'E'), (902, 800, 'E')");
        executar(
            "INSERT INTO fatlog_fatfiscal_relfat (NR_FAT, IDFat, SIT_REG) VALUES (911, 901, 'E'), (912, 902, 'E')");
        executar("INSERT INTO fatlog_faturamento_relfat (NR_FAT, nFat) VALUES (911, 921)");
        executar("INSERT INTO fatlog_faturamento (nFat, NR_NFFat, DT_NFFat) VALUES (921, 5555, '2026-12-12')");
        executar("INSERT INTO fin_receita (NR_RECEITA, nFAT, DT_VCTO) VALUES (931, 921, '2027-01-10')");

        // the received items pending their fiscal return
        executar("DELETE FROM fiscal_lfrelretorno WHERE NR_OS NOT IN (6641, 6643) OR NR_OS IS NULL");
        // Gives the remaining rows known numbers by their note: 1234 becomes 9701, 1300 becomes
        // 9702 and the other 9703. The ELSE has room for one row only; a further note would need
        // its own WHEN to get a number of its own.
        executar(
            "UPDATE fiscal_lfrelretorno SET SIT_REG = 'E', CODPROD = 6661, CRS = 6681, IDtRS = 1, "
            "IDRNF = CASE NR_NFE WHEN 1234 THEN 9701 WHEN 1300 THEN 9702 ELSE 9703 END");
        executar(
            "INSERT INTO fiscal_lfrelretorno (IDRNF, NR_OS, RMR, CODPROD, CRS, IDtRS, NR_NFE, DT_NFE, SIT_REG) VALUES "
            "(9704, 6642, 6642, 6662, 6682, 1, 1400, '2026-12-02', 'E'), "
            "(9705, 6645, 6645, NULL, 6681, 1, 1500, '2026-12-03', 'E')");

        // the report table and the orders' products it names
        executar(
            "INSERT INTO OS_CTRLEPF_ZRELATORIO (CTRLEPF, NR_CTRLEPF, CTRLE, NR_CTRLE, RAZAO_SOCIAL, CODIGO, "
            "CTRL_INTERNO, SERIE_PECA, NR_ENVIO, NR_RMT, NR_NFS, DT_NFS, NR_ERM, DT_ERM, NR_NFR, DT_NFR, DT_EM, "
            "POSICAO_REPARO, DT_RETIRA, VTERZ, NR_NFSE) VALUES "
            "('EPF', 8641, 'OS', 6641, 'OFICINA BETA', 'PL-6661', 'P006641', 'SN-6641', 6651, 6652, 555, "
            "'2026-12-05', 45, '2026-12-06', NULL, NULL, '2026-12-01', 'REPARO EM CONTRATO', '2026-12-20', 120.5, 77), "
            "(NULL, 8642, 'NF', 9999, 'OUTRO FORNECEDOR', 'XX-1', NULL, NULL, 6656, NULL, NULL, NULL, NULL, NULL, "
            "88, '2026-12-07', '2026-12-18', NULL, NULL, NULL, NULL)");
        // Matched by the code text of the report line, 'PL-6661'. The other line's 'XX-1' gets no
        // product here.
        executar("INSERT INTO OS_PRODUTO (C_PROD, NOME_PRODUTO, PARTNUMBER) VALUES ('PL-6661', 'PLACA OS', 'PN-OS-1')");
    });
}

}  // namespace oficina
