/*
 * Fills the database with the linked rows that the service reports read: catalogue, parties,
 * product, return-note items, availability, warranty units and service records. One function runs
 * the statements inside a named level, and the rows refer to each other by literal keys. The tests
 * compare exact counts, dates and labels with these rows, so an added or altered row can shift
 * several expected numbers at once. Other fixtures build on the same keys.
 */
#include "oficina_relatorios.h"

#include "support/niveis.h"
#include "support/suporte.h"

namespace relatorios {

// The statements run inside the lambda given to suporte::nivel, under the name relatoriosServico.
// carregarPendencias() calls this function before opening its own level, so both names must stay
// distinct.
void carregarRelatoriosServico()
{
    suporte::nivel(QStringLiteral("relatoriosServico"), [] {
        using suporte::executar;
        // The NOT EXISTS guard lets this run over a catalogue that already has process 7256; the
        // stored row then stays as it is.
        executar(
            "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) "
            "SELECT 7256, 90425, 'G-GARANTIA DE SERVIÇO', 'G-GARANTIA DE SERVIÇO', 'E' FROM DUAL "
            "WHERE NOT EXISTS (SELECT 1 FROM meridano_doc_pse_processo WHERE PSE = 7256 AND PRC = 90425)");
        executar(
            "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) "
            "SELECT 7260, 90425, 'J-DEFEITO DE ENTRADA', 'J-DEFEITO DE ENTRADA', 'E' FROM DUAL "
            "WHERE NOT EXISTS (SELECT 1 FROM meridano_doc_pse_processo WHERE PSE = 7260 AND PRC = 90425)");

        // IGNORE leaves years that are already present untouched.
        executar("INSERT IGNORE INTO meridano_anos (ANO, SIT_REG) VALUES ('2025', 'E'), ('2026', 'E')");
        // CMZ is the head office: empty for the lone customer 7190, itself for 7191, and 7191 for
        // the branch 7192. IDcRS (1, 3, 4) tells the three kinds apart.
        executar(
            "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, FANTASIA, SIT_REG) VALUES "
            "(7190, 1, 1, NULL, 'CLIENTE ALFA', 'ALFA', 'E'), (7191, 1, 3, 7191, 'MATRIZ ALFA', 'ALFA SEDE', 'E'), "
            "(7192, 1, 4, 7191, 'FILIAL ALFA', 'ALFA NORTE', 'E')");
        executar(
            "INSERT INTO sis_produto (CODPROD, TC, CODIGO, NOME_PRODUTO, cSetor, SIT_REG) VALUES "
            "(7150, 'S', 'P7150', 'PLACA ALFA', 21, 'E')");
        // A single part number keeps a join from product 7150 to this table at one line per unit.
        executar("INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES (7150, 'A1', 'E')");

        // the statistics' return-note items: class, billing, situation, account, NDF, receipt, fiscal state
        executar(
            "INSERT INTO fiscal_lfrelretorno (IDRNF, NR_OS, TIPO_RS, IDtRS, CRS, RAZAO_SOCIAL, CODPROD, C_PROD, "
            "CODIGO, NR_NFE, CS, SIT_FAT, SIT_ITEM, CCSP, NDF, DT_RCTO, SIT_FISCAL, SIT_REG) VALUES "
            "(7601, 7601, 'CLIENTE', 1, 7190, 'CLIENTE ALFA', 7150, 'P7150', 'P7150', 4700, '1', 'F', 'OK', 19, 'S', "
            "'2026-03-02', 'F', 'E'), "
            "(7602, 7602, 'CLIENTE', 1, 7190, 'CLIENTE ALFA', 7150, 'P7150', 'P7150', 4700, '1', 'F', 'OK', 19, NULL, "
            "'2026-03-03', 'F', 'E'), "
            "(7603, 7603, 'CLIENTE', 1, 7190, 'CLIENTE ALFA', 7150, 'P7150', 'P7150', 4700, '1', 'F', 'DIVERGENTE', "
            "19, "
            "NULL, '2026-03-04', 'F', 'E'), "
            "(7604, 7604, 'CLIENTE', 1, 7190, 'CLIENTE ALFA', 7150, 'P7150', 'P7150', 4700, '1', 'E', 'ORCAMENTO', 21, "
            "NULL, '2026-03-15', 'E', 'E'), "
            "(7605, 7605, 'CLIENTE', 1, 7190, 'CLIENTE ALFA', 7150, 'P7150', 'P7150', 4700, '1', 'E', 'ok', 19, NULL, "
            "'2026-03-16', 'E', 'E'), "
            "(7606, 7606, 'CLIENTE', 1, 7190, 'CLIENTE ALFA', 7150, 'P7150', 'P7150', 4700, '10', 'F', 'OK', 23, NULL, "
            "'2026-03-05', 'F', 'E'), "
            "(7607, 7607, 'CLIENTE', 1, 7190, 'CLIENTE ALFA', 7150, 'P7150', 'P7150', 4700, '12', 'F', 'OK', 19, NULL, "
            "'2026-03-06', 'F', 'E'), "
            "(7608, 7608, 'CLIENTE', 1, 7190, 'CLIENTE ALFA', 7150, 'P7150', 'P7150', 4700, '1', 'F', 'OK', 19, NULL, "
            "'2026-03-07', 'F', 'X'), "
            "(7609, 7609, 'CLIENTE', 1, 7190, 'CLIENTE ALFA', 7150, 'P7150', 'P7150', 4700, '10', 'E', 'OK', 4, NULL, "
            "'2026-04-02', 'E', 'E')");

        // the forecast's availability rows
        executar(
            "INSERT INTO os_disponivel (NR_OS, IDtRS, CODPROD, SIT_OS, SPS, CS, SIT_ITEM, CCSP, NDF, SIT_REG) VALUES "
            "(7611, 10, 7150, '15', 360, 1, 'OK', 19, 'S', 'E'), (7612, 10, 7150, 'P', 360, 1, 'OK', 19, 'S', 'E'), "
            "(7613, 10, 7150, 'P', 300, 10, 'OK', 23, NULL, 'E'), (7614, 10, 7150, 'B', 470, 12, NULL, 19, NULL, 'E')");

        // the warranty units, their customer invoice in the fiscal book and the exit of 7101
        executar(
            "INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, IDmDF, tpNF, IDF_EM, SIT_REG) VALUES "
            "(7180, 1, 7190, 55, 1, 1, 'E')");
        // Number 4711 is what the user types; through NR_FISCAL 7180 it leads to customer 7190 in
        // the fiscal book. Without this row the typed invoice has no counterpart there.
        executar(
            "INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES "
            "(7180, 4711, '2026-03-10', 'E')");
        executar("INSERT INTO fin_occ (NR_OCC, OCC, SIT_REG) VALUES (7170, 'OC-ALFA', 'E')");
        // The three orders share receipt 7140, which line by line matches the note items below
        // and, through fiscal_arqlf_arqentrada, the entry document 7180.
        executar(
            "INSERT INTO os (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, CCSP, SIT_ITEM, DT_EM, SIT_REG) VALUES "
            "(7101, 7140, 7150, 'P007101', 'SN-7101', 19, 'OK', '2026-03-10', 'E'), "
            "(7102, 7140, 7150, 'P007102', 'SN-7102', 19, 'OK', '2026-03-10', 'E'), "
            "(7103, 7140, 7150, 'P007103', 'SN-7103', 19, 'OK', '2026-03-10', 'E')");
        // Three stages of work: 7101 has a technician and a finish date, 7102 a technician but no
        // finish, 7103 neither. The finish of 7101 is the 12/03/2026 that the warranty grid shows.
        executar(
            "INSERT INTO os_arquivo_posicao (NR_OS, SPS, CF_TEC, DT_FTEC, SIT_REG) VALUES "
            "(7101, 600, 7, '2026-03-12', 'E'), (7102, 250, 7, NULL, 'E'), (7103, 250, NULL, NULL, 'E')");
        // Only 7101 carries an exit document (NR_FISCAL 7111). With NULL in 7102 and 7103, the
        // joins to the exit tables find nothing and their exit columns stay empty.
        executar(
            "INSERT INTO fiscal_lfrelretorno (IDRNF, NR_OS, RMR, TIPO_RS, IDtRS, CRS, RAZAO_SOCIAL, CODPROD, NR_NFE, "
            "DT_NFE, CCSP, DM, SIT_ITEM, NR_OCC, SPS, NR_FISCAL, CTRL_INTERNO, SERIE_PECA, DT_EM, SIT_REG) VALUES "
            "(7101, 7101, 7140, 'CLIENTE', 1, 7190, 'CLIENTE ALFA', 7150, 4711, '2026-03-10', 19, 'N', 'OK', 7170, "
            "600, "
            "7111, 'P007101', 'SN-7101', '2026-03-10', 'E'), "
            "(7102, 7102, 7140, 'CLIENTE', 1, 7190, 'CLIENTE ALFA', 7150, 4711, '2026-03-10', 19, 'N', 'OK', 7170, "
            "250, "
            "NULL, 'P007102', 'SN-7102', '2026-03-10', 'E'), "
            "(7103, 7103, 7140, 'CLIENTE', 1, 7190, 'CLIENTE ALFA', 7150, 4711, '2026-03-10', 19, 'N', 'OK', 7170, "
            "250, "
            "NULL, 'P007103', 'SN-7103', '2026-03-10', 'E')");
        executar("INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (7140, 7180, 'E')");
        // Ties shipment 700 to exit document 7111; the warranty grid shows it as "RMX -> 700".
        executar("INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (700, 7111, 'E')");
        // The exit document's own number is 900, apart from its key 7111, so a report that showed
        // the key in its place would be noticed.
        executar(
            "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, DT_EM, SIT_REG) VALUES "
            "(7111, 900, '2026-03-14', '2026-03-14', 'E')");
        // First link of the exit chain: document 7111 to control 7121, to protocol 7131, to its
        // finish on 14/03/2026. Counted from the entry on 10/03/2026, that gives the 4 days
        // expected in the grid.
        executar("INSERT INTO derec_ctrls_arqpedido (NR_CTRLS, NR_FISCAL) VALUES (7121, 7111)");
        executar("INSERT INTO derec_ctrls (NR_CTRLS, NR_ERM, IDtCTRLS) VALUES (7121, 7131, 1)");
        // The type may already exist in the base data, in which case its stored text is kept.
        executar("INSERT IGNORE INTO derec_ctrls_idtipo (IDtCTRLS, TIPO_CTRLS) VALUES (1, 'CTRLS CLIENTE')");
        executar("INSERT INTO derec_ctrls_protocolo (NR_ERM, DT_FIN, HR_FIN) VALUES (7131, '2026-03-14', '17:00:00')");
        // Year 24, week 07, type C and sequence 0001 are joined into the tail "2407C0001" of the
        // label expected for order 7101. The values are text, so their leading zeros survive.
        executar(
            "INSERT INTO chklist_detalhe (CTRL, NR_CTRL, ANO, WEK, TP, SEQ, SIT_REG) VALUES "
            "('OS', 7101, '24', '07', 'C', '0001', 'E')");

        // the defect report's service records and the older customer table
        executar(
            "INSERT INTO os_arquivo_servico (NR_OS, TIPO_RS, CRS, CMZ, PARTNUMBER, C_PROD, CCSP, DIA, MES, ANO, "
            "PROD_MES, DT_NFS, SIT_REG) VALUES "
            "(7501, 'CLIENTE', 7190, NULL, 'PN-A', 'P7150', 19, 2, 3, 2026, '03/26', '2026-03-02', 'E'), "
            "(7502, 'CLIENTE', 7190, NULL, 'PN-A', 'P7150', 19, 3, 3, 2026, '03/26', '2026-03-03', 'E'), "
            "(7503, 'CLIENTE', 7190, NULL, 'PN-B', 'P7151', 21, 3, 3, 2026, '03/26', '2026-03-03', 'E'), "
            "(7504, 'CLIENTE', 7190, NULL, 'pn-a', 'P7150', 19, 20, 2, 2026, '02/26', '2026-02-20', 'E'), "
            "(7505, 'CLIENTE', 7199, NULL, 'PN-C', 'P7152', 19, 5, 3, 2026, '03/26', '2026-03-05', 'E'), "
            "(7506, 'EMPRESA', 1, NULL, 'PN-A', 'P7150', 19, 5, 3, 2026, '03/26', '2026-03-05', 'E')");
        // Here 7190 has head office 7191, while its row in sis_rs_cliente and its service records
        // leave CMZ empty. A head office of 7191 in the defect report therefore shows that this
        // table was read. Customer 7199 has no row here.
        executar("INSERT INTO cliente (CRSTT, CRS, RAZAO_SOCIAL, CMZ) VALUES (7190, 7190, 'CLIENTE ALFA', 7191)");
    });
}

}  // namespace relatorios
