/*
 * Supplies catalogue rows for the report centre and a closed set of orders for the position
 * screen, two loads that do not depend on each other. The report centre's inserts test for
 * existing rows and add only what is absent, so they can run over data that already holds them.
 * The orders go through suporte::nivel as one lambda, and their rows form two groups: 32101 to
 * 32104 came in through a receipt, while 32111 to 32113 have none and are matched with pending
 * return items by part number and customer group.
 */
#include "oficina_posicaoos.h"

#include "niveis.h"
#include "suporte.h"

namespace oficina {

void carregarPosicaoOs()
{
    using suporte::executar;
}

// The service manager launcher's procedure (form 312) and its processes: opening it lists them.
void carregarGerenciador() {}

// The report centre's procedures (form 226) with a process each: opening it in any of its modes
// lists them. Added once, beside the demo's same rows.
void carregarCentroRelatorios()
{
    // The first SELECT of the union names the columns PRC and NOME for the whole derived table.
    // The check compares PRC alone, so a procedure that is already there keeps its own name and
    // form even when they differ from these.
    suporte::executar(
        "INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) "
        "SELECT p.PRC, p.NOME, 226, 11, 'E' FROM (SELECT 90425 PRC, 'RELATORIOS DE SERVIÇO' NOME "
        "UNION ALL SELECT 90410, 'RELATORIO DE PEÇAS DO SERVIÇO' UNION ALL SELECT 90420, 'RELATORIO TÉCNICO' "
        "UNION ALL SELECT 90415, 'RELATORIO DO TÉCNICO' UNION ALL SELECT 90302, 'CONSULTA DE SERVIÇO' "
        "UNION ALL SELECT 90310, 'CONSULTA TÉCNICA' UNION ALL SELECT 90320, 'CONSULTA DO TÉCNICO' "
        "UNION ALL SELECT 90501, 'ESTATISTICA DE SERVIÇO') p "
        "WHERE NOT EXISTS (SELECT 1 FROM meridano_doc_ast_procedimento a WHERE a.PRC = p.PRC)");
    // One process for each of the eight procedures above, with SEL copied into PROCESSO. The check
    // uses PSE and PRC together, so the same PSE under another procedure does not stop the insert.
    suporte::executar(
        "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) "
        "SELECT p.PSE, p.PRC, p.SEL, p.SEL, 'E' FROM (SELECT 7250 PSE, 90425 PRC, 'A-PRODUÇÃO' SEL "
        "UNION ALL SELECT 7261, 90410, 'PEÇAS USADAS NO SERVIÇO' UNION ALL SELECT 7670, 90420, 'PRODUÇÃO TECNICA' "
        "UNION ALL SELECT 7671, 90415, 'RELATORIO DO TECNICO' UNION ALL SELECT 675, 90302, 'CONSULTAR SERVIÇO' "
        "UNION ALL SELECT 7673, 90310, 'CONSULTA TECNICA' UNION ALL SELECT 7672, 90320, 'CONSULTA DO TECNICO' "
        "UNION ALL SELECT 7262, 90501, 'ESTATISTICA DE SERVIÇO') p "
        "WHERE NOT EXISTS (SELECT 1 FROM meridano_doc_pse_processo a WHERE a.PSE = p.PSE AND a.PRC = p.PRC)");
}

// The rows are chosen so that each filter and each sort of the screen changes the result; before
// editing one, check which other row it is the counterpart of.
void carregarPosicaoOrdens()
{
    suporte::nivel(QStringLiteral("posicaoOrdens"), [] {
        using suporte::executar;
        // Receipt 32190, fiscal document 32191 and NF-e 32155 are three different numbers. An
        // order reaches the NF-e by RMR, then NR_FISCAL, then NR_DF, and a query that skips a step
        // finds nothing.
        executar("INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (32190, 32191, 'E')");
        executar(
            "INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, CMZ, DT_EM, SIT_REG) VALUES "
            "(32191, 1, 100, 1, '2026-12-05', 'E')");
        executar(
            "INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES "
            "(32191, 32155, '2026-12-05', 'E')");
        // 32111 to 32113 have a null RMR, so an inner join through the receipt drops them. 32103
        // and 32104 have null entry dates, and only 32101 has a customer serial.
        executar(
            "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, "
            "DT_EM, HR_EM, CRS, TIPO_RS, SIT_REG) VALUES "
            "(32101, 32190, 10, 'P032101', 'SN-32101', 'CS-32101', 19, 'N', 'OK', 8, '2026-12-07', '08:30:00', 100, "
            "'CLIENTE', 'E'), "
            "(32102, 32190, 10, 'P032102', 'SN-32102', NULL, 19, 'N', 'OK', 8, '2026-12-07', '08:40:00', 100, "
            "'CLIENTE', 'E'), "
            "(32103, 32190, 10, 'P032103', 'SN-32103', NULL, 19, 'N', 'DIVERGENTE', 8, NULL, NULL, 100, 'CLIENTE', "
            "'E'), "
            "(32104, 32190, 10, 'P032104', 'SN-32104', NULL, 19, 'N', 'DIVERGENTE', 8, NULL, NULL, 100, 'CLIENTE', "
            "'E'), "
            "(32111, NULL, 10, 'P032111', 'SN-32111', NULL, 19, 'N', 'OK', 8, '2026-12-10', '09:00:00', 320, 'MATRIZ', "
            "'E'), "
            "(32112, NULL, 10, 'P032112', 'SN-32112', NULL, 19, 'N', 'OK', 8, '2026-12-10', '09:00:00', 321, "
            "'CLIENTE', 'E'), "
            "(32113, NULL, 10, 'P032113', 'SN-32113', NULL, 19, 'N', 'OK', 8, '2026-12-10', '09:00:00', 321, "
            "'CLIENTE', 'E')");
        // 32103 and 32104 differ here only in SPS, 999 against 240, which isolates the effect of
        // the status. The position names technician 7 on all orders, even on 32101, whose latest
        // live report is by technician 8.
        executar(
            "INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, CF_TEC, SIT_REG) VALUES "
            "(32101, 32190, 2, 3, 240, 7, 'E'), (32102, 32190, 2, 3, 240, 7, 'E'), (32103, 32190, 2, 3, 999, 7, 'E'), "
            "(32104, 32190, 2, 3, 240, 7, 'E'), "
            "(32111, NULL, 2, 3, 240, 7, 'E'), (32112, NULL, 2, 3, 240, 7, 'E'), (32113, NULL, 2, 3, 240, 7, 'E')");
        // For 32101 the newest row, of 11/12, is cancelled, so the report to show is the one of
        // 09/12; sorting by date without SIT_REG would return 'LAUDO CANCELADO'. That live row
        // also has a null CHK4, which has to be read as well as 'S' and 'N'. For 32102 a live
        // lookup returns no row.
        executar(
            "INSERT INTO os_laudotecnico (NR_OS, CF_TEC, DT_TEC, HR_TEC, CHK1, CHK2, CHK3, CHK4, DETALHE, OBSERVACAO, "
            "SIT_REG) VALUES "
            "(32101, 7, '2026-12-08', '10:00:00', 'S', 'N', 'N', 'N', 'SEM PECA', 'LAUDO ANTIGO', 'E'), "
            "(32101, 8, '2026-12-09', '11:15:00', 'N', 'S', 'S', NULL, 'MAU USO', 'CARCACA CARBONIZADA', 'E'), "
            "(32101, 7, '2026-12-11', '10:00:00', 'N', 'N', 'N', 'S', 'CANCELADO', 'LAUDO CANCELADO', 'X'), "
            "(32102, 7, '2026-12-11', '10:00:00', 'N', 'N', 'N', 'N', 'CANCELADO', 'LAUDO CANCELADO', 'X'), "
            "(32103, 7, '2026-12-12', '10:00:00', 'S', 'N', 'N', 'N', 'DIVERGENTE', 'ITEM TROCADO', 'E'), "
            "(32104, 7, '2026-12-12', '10:00:00', 'S', 'N', 'N', 'N', 'DIVERGENTE', 'ITEM TROCADO', 'E')");
        // Code order and date order disagree among the live rows: the latest by date is 3 (10/12),
        // the highest code is 7 (01/12). The cancelled 8 would win by either order if SIT_REG were
        // ignored.
        executar(
            "INSERT INTO os_arquivo_restricao (RSTR, NR_OS, DT_RSTR, HR_RSTR, SIT_REG) VALUES "
            "(7, 32101, '2026-12-01', '10:00:00', 'E'), (3, 32101, '2026-12-10', '10:00:00', 'E'), "
            "(8, 32101, '2026-12-12', '10:00:00', 'X')");

        // 320 and 321 share CMZ 320, one as head and the other as branch, and 330 is a group of
        // its own; this is what separates the pending items below.
        executar(
            "INSERT INTO sis_rs_cliente (CRS, IDtRS, CMZ, RAZAO_SOCIAL, SIT_REG) VALUES "
            "(320, 1, 320, 'MATRIZ TRINTA', 'E'), (321, 1, 320, 'FILIAL TRINTA', 'E'), (330, 1, 330, 'OUTRO GRUPO', "
            "'E')");
        // 32112 differs from 32113 in its part number only: PN-32Z has no row among the pending
        // items, so its search comes back empty.
        executar(
            "INSERT INTO os_disponivel (NR_OS, CTRL_INTERNO, SERIE_PECA, PN_CLIENTE, CRS, DM, SIT_OS, SE, SIT_ITEM, "
            "SIT_REG) "
            "VALUES (32111, 'P032111', 'SN-32111', 'PN-32A', 320, 'N', 'P', 'P', 'OK', 'E'), "
            "(32112, 'P032112', 'SN-32112', 'PN-32Z', 321, 'N', 'P', 'P', 'OK', 'E'), "
            "(32113, 'P032113', 'SN-32113', 'PN-32A', 321, 'N', 'P', 'P', 'OK', 'E')");
        // The last four rows each break one condition: SIT_FAT 'F', CS 2, TIPO_RS 'FORNECEDOR' and
        // DM 'R'. Losing one of those filters lets exactly one extra item through. Within group
        // 320 that leaves 32121 and 32122, the latter with a null serial; 32123 meets the same
        // four conditions but belongs to group 330.
        executar(
            "INSERT INTO fiscal_lfrelretorno (NR_OS, PN_CLIENTE, CRS, CMZ, TIPO_RS, SIT_FAT, DM, SIT_ITEM, CS, "
            "CTRL_INTERNO, SERIE_PECA, NR_NFE, DT_NFE, SIT_REG) VALUES "
            "(32121, 'PN-32A', 320, 320, 'CLIENTE', 'E', 'N', 'OK', 1, 'P032121', 'SN-32121', 5001, '2026-11-20', "
            "'E'), "
            "(32122, 'PN-32A', 321, 320, 'CLIENTE', 'E', 'N', 'OK', 1, 'P032122', NULL, 5002, '2026-11-21', 'E'), "
            "(32123, 'PN-32A', 330, 330, 'CLIENTE', 'E', 'N', 'OK', 1, 'P032123', 'SN-32123', 5003, '2026-11-22', "
            "'E'), "
            "(32124, 'PN-32A', 321, 320, 'CLIENTE', 'F', 'N', 'OK', 1, 'P032124', 'SN-32124', 5004, '2026-11-23', "
            "'E'), "
            "(32125, 'PN-32A', 320, 320, 'CLIENTE', 'E', 'N', 'OK', 2, 'P032125', 'SN-32125', 5005, '2026-11-24', "
            "'E'), "
            "(32126, 'PN-32A', 320, 320, 'FORNECEDOR', 'E', 'N', 'OK', 1, 'P032126', 'SN-32126', 5006, '2026-11-25', "
            "'E'), "
            "(32127, 'PN-32A', 321, 320, 'CLIENTE', 'E', 'R', 'OK', 1, 'P032127', 'SN-32127', 5007, '2026-11-26', "
            "'E')");
        // Names are looked up by SIT_ITEM: two for 'SEM REPARO', one for 'DIVERGENTE' and none for
        // 'OK'.
        executar(
            "INSERT INTO os_arquivo_restricao_rstr (RSTR, NOME_RSTR, SIT_ITEM) VALUES "
            "(3201, 'RSTR SEM REPARO A', 'SEM REPARO'), (3202, 'RSTR SEM REPARO B', 'SEM REPARO'), "
            "(3203, 'RSTR DIVERGENTE', 'DIVERGENTE')");
    });
}

}  // namespace oficina
