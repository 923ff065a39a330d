/*
 * Builds service orders that stand at different stages, for reversal and reprint to work on. The
 * first loader sets up reasons, accounts, product and entry document, then writes each order from
 * a small table into four tables and adds the rows particular to some orders. The second fills in
 * the dispatch and remittance that order 39518's repair record already names, and runs after the
 * first, which inserts that record and supplier 39550.
 */
#include "oficina_cmerservico.h"

#include "niveis.h"
#include "suporte.h"

namespace oficina {

void carregarManutencaoOs()
{
    using suporte::executar;
    // The process is cancelled but shares the context ESTORNAR, so a list that ignores SIT_REG
    // shows nine reversals instead of eight.
    executar(
        "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, CMER, SIT_REG) VALUES "
        "(9608, 39501, 'E09-ESTORNO DESATIVADO', 'ESTORNAR', 'X')");
    // Each code is the process number followed by a digit, as 96012 for the second reason of 9601.
    // Process 9601 offers two live reasons and hides a cancelled one. The reason with a NULL code
    // belongs to 9600, so a reader must cope with a text that has no code to store.
    executar(
        "INSERT INTO ZTR_ESTORNO (CES, STATUS, PSE, SIT_REG) VALUES "
        "(96001, 'LANÇAMENTO INDEVIDO DO TECNICO', 9600, 'E'), (NULL, 'MOTIVO SEM CODIGO', 9600, 'E'), "
        "(96011, 'LAUDO INDEVIDO', 9601, 'E'), (96012, 'CLIENTE DESISTIU', 9601, 'E'), "
        "(96013, 'LAUDO CANCELADO', 9601, 'X'), (96021, 'GARANTIA INDEVIDA', 9602, 'E'), "
        "(96031, 'ORÇAMENTO INDEVIDO', 9603, 'E'), (96061, 'TERCERIZAÇÃO INDEVIDA', 9606, 'E'), "
        "(96071, 'POSIÇÃO DO FORNECEDOR ERRADA', 9607, 'E')");

    // accounts, product and the receipt's entry document
    for (const char* conta : {"13, 'CONTA TREZE', '1'", "519, 'LAUDO GARANTIA', '1'", "716, 'GARANTIA FABRICA', '16'"})
        executar(QStringLiteral("INSERT INTO osztr_conta (CCSP, NOME_CCSP, CS, SIT_REG) SELECT %1, 'E' FROM DUAL "
                                "WHERE NOT EXISTS (SELECT 1 FROM osztr_conta WHERE CCSP = %2)")
                     .arg(QString::fromUtf8(conta), QString::fromUtf8(conta).section(',', 0, 0)));
    executar(
        "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, cSetor, SIT_REG) VALUES "
        "(39520, 'PN-395', 'PLACA MANUTENCAO 395', 21, 'E')");
    executar("INSERT INTO sis_produto_partn (cPARTN, PARTN, SIT_REG) VALUES (3951, 'PN-RULE-395', 'E')");
    // The customer's number PNC-395 and the rule PN-RULE-395 are different texts joined by cPARTN
    // 3951, so each can be checked separately.
    executar(
        "INSERT INTO sis_produto_pncliente (CODPROD, cPARTN, PN_CLIENTE, SIT_REG) VALUES (39520, 3951, 'PNC-395', "
        "'E')");
    executar("INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, SIT_REG) VALUES (39501, 1, 100, 'E')");
    executar("INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (39590, 39501, 'E')");
    // The note is reached from the receipt in two steps: RMR 39590 gives fiscal record 39501, and
    // that gives note 77001.
    executar(
        "INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES (39501, 77001, '2026-12-05', "
        "'E')");

    // Holds just what varies between the orders; the rest is fixed in the inserts. The three
    // fields have one type, so their order in the braces is the only guard against mixing account
    // and position.
    struct Ordem {
        long long nr, ccsp, sps;
    };
    // Account 19 of order 39516 is not among the three ensured above and has to come from rows
    // loaded earlier.
    for (const Ordem& o :
         {Ordem{39511, 13, 221}, Ordem{39512, 519, 215}, Ordem{39514, 519, 257}, Ordem{39515, 716, 360},
          Ordem{39516, 19, 210}, Ordem{39517, 13, 380}, Ordem{39518, 519, 302}, Ordem{39519, 519, 302}}) {
        executar(
            "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, "
            "DT_EM, HR_EM, SIT_REG) VALUES (?, 39590, 39520, ?, ?, ?, ?, 'N', 'DIVERGENTE', 7, '2026-12-07', "
            "'09:15:00', 'E')",
            {o.nr, QStringLiteral("P0%1").arg(o.nr), QStringLiteral("SN-%1").arg(o.nr),
             QStringLiteral("SC-%1").arg(o.nr), o.ccsp});
        executar(
            "INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, S_PROD, StDEV, SIT_REG) VALUES (?, 39590, ?, 2, "
            "3, 5, 'E')",
            {o.nr, o.sps});
        // The return item names fiscal record 39503, not the entry document 39501, so the
        // customer's note 77001 is found through RMR 39590.
        executar(
            "INSERT INTO fiscal_lfrelretorno (NR_OS, NR_FISCAL, CRS, CMZ, CCSP, SIT_ITEM, RMR, SIT_REG) VALUES "
            "(?, 39503, 100, 1, ?, 'DIVERGENTE', 39590, 'E')",
            {o.nr, o.ccsp});
        executar("INSERT INTO os_fichaentrada (RMR, NR_OS, SIT_REG) VALUES (39590, ?, 'E')", {o.nr});
    }

    // 39514: returned without repair by the desk (257): restriction, its timeline, support rows,
    // availability and the external-repair record of a trip that is over
    executar(
        "INSERT INTO os_arquivo_restricao (RSTR, NR_OS, PN_DIVERGE, SIT_REG) VALUES "
        "(39501, 39514, 'PN-CERTO', 'E'), (39502, 39514, 'PN-ANTIGO', 'X')");
    executar("INSERT INTO os_arquivo_restricao_posicao (NR_OS, SIT_REG) VALUES (39514, 'E'), (39514, 'X')");
    // The live and the cancelled row differ in STEC and SPS as well, so a wrong pick shows as 7
    // and 265 instead of 8 and 262.
    executar(
        "INSERT INTO os_arquivo_posicao_stec (NR_OS, STEC, PSE, SPS, SIT_REG) VALUES "
        "(39514, '8', 2070, 262, 'E'), (39514, '7', 2070, 265, 'X')");
    executar("INSERT INTO os_disponivel (NR_OS, SPS, SIT_REG) VALUES (39514, 400, 'E')");
    // A finished trip is 'F', neither live nor cancelled: a search for 'E' finds no open repair
    // for 39514, whereas <> 'X' still returns this record.
    executar("INSERT INTO os_ctrlepf (NR_CTRLEPF, IDtCTRLEPF, NR_OS, SPS, SIT_REG) VALUES (39501, 1, 39514, 952, 'F')");

    // 39516: the budget
    executar("INSERT INTO os_orca (NR_OS, SPS, SIT_REG) VALUES (39516, 210, 'E')");
    // The live row says 'S' and the cancelled one 'N', so the value shows which was read.
    executar("INSERT INTO os_orca_foratabela (NR_OS, FORATABELA, SIT_REG) VALUES (39516, 'S', 'E'), (39516, 'N', 'X')");
    executar("INSERT INTO os_orca_posicao (NR_OS, SIT_ORCA, SIT_REG) VALUES (39516, 1, 'E')");

    // 39517: outsourced twice, the first cancelled
    executar(
        "INSERT INTO os_ctrlepf (NR_CTRLEPF, IDtCTRLEPF, NR_OS, SPS, SIT_REG) VALUES "
        "(39502, 1, 39517, 380, 'X'), (39503, 1, 39517, 380, 'E')");

    // 39518 and 39519: back from the supplier, their trips over (the records closed) with the
    // supplier's repair position
    // the same code rows the external-repair fixture inserts (whichever loads first keeps them)
    executar(
        "INSERT IGNORE INTO os_ctrlepf_ztrposreparo (sREP, POSICAO_REPARO, cCSF, SIT_REG) VALUES "
        "(3, 'AGUARDANDO PECA', 1, 'E')");
    executar("INSERT IGNORE INTO os_ctrlepf_ztrccsf (cCSF, CONTA_SERFOR, SIT_REG) VALUES (1, 'CONTRATO', 'E')");
    executar(
        "INSERT INTO sis_rs_fornecedor (CRS, IDtRS, RAZAO_SOCIAL, SIT_REG) VALUES (39550, 2, 'OFICINA EXTERNA LTDA', "
        "'E')");
    // Record 39504 has a return note number without a date, and 39505 has no dispatch, remittance
    // or note at all. Inner joins to those tables would lose order 39519.
    executar(
        "INSERT INTO os_ctrlepf (NR_CTRLEPF, IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, HR_EM, SPS, sREP, NR_ENVIO, NR_RMT, "
        "RMR, NR_NFR, DT_NFR, SIT_REG) VALUES "
        "(39504, 1, 1, 39518, 7, '2026-12-08', '10:00:00', 953, 7, 39501, 39501, 39591, 99001, NULL, 'F'), "
        "(39505, 1, 1, 39519, 7, '2026-12-08', '10:30:00', 952, 3, NULL, NULL, NULL, NULL, NULL, 'F')");
}

// Until this runs, record 39504 names a dispatch and a remittance that carregarManutencaoOs does
// not insert, so that order can also be tested with those details absent.
void carregarRemessaCtrlepf()
{
    suporte::nivel(QStringLiteral("remessaCtrlepf"), [] {
        using suporte::executar;
        // CUS is 8 on the dispatch, 7 on the remittance and 8 again on the RMX, so a name taken
        // from the neighbouring step is noticed.
        executar(
            "INSERT INTO os_ctrlepf_envio (NR_ENVIO, CUS, DT_EM, HR_EM, SIT_REG) VALUES (39501, 8, '2026-12-09', "
            "'11:00:00', 'E')");
        executar(
            "INSERT INTO os_ctrlepf_rmt (NR_RMT, RMX, cFOR, CUS, DT_EM, HR_EM, SIT_REG) VALUES "
            "(39501, 39530, 39550, 7, '2026-12-10', '08:00:00', 'E')");
        executar(
            "INSERT INTO derec_rmx (RMX, IDtRMX, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
            "(39530, 3, 8, '2026-12-10', '08:30:00', 475, 'E')");
        // The second step has a person, CF_EPP 99, but no date or hour, so the code alone does not
        // show when it took place. The NF-e below has the same shape with CF_RNF 7.
        executar(
            "INSERT INTO derec_rmx_posicao (RMX, CF_RPP, DT_RPP, HR_RPP, CF_EPP, DT_EPP, HR_EPP, SIT_REG) VALUES "
            "(39530, 7, '2026-12-10', '09:00:00', 99, NULL, NULL, 'E')");
        executar("INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (39530, 39502, 'E')");
        executar(
            "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, CUS, DT_EM, HR_EM, CF_RNF, DT_RNF, HR_RNF, "
            "SIT_REG) VALUES (39502, 88001, '2026-12-10', 8, '2026-12-10', '10:00:00', 7, NULL, NULL, 'E')");
        // This row joins document to exit: RMX 39530 leads to document 39502, that to control
        // 39540, and the control's NR_ERM to protocol 39541.
        executar("INSERT INTO derec_ctrls_arqpedido (NR_CTRLS, NR_FISCAL) VALUES (39540, 39502)");
        executar(
            "INSERT INTO derec_ctrls (NR_CTRLS, NR_ERM, IDtCTRLS, CUS, DT_EM, HR_EM) VALUES "
            "(39540, 39541, 2, 8, '2026-12-11', '07:00:00')");
        // The protocol is keyed by NR_ERM, not NR_CTRLS. Its finish at 16:45 differs from its
        // issue at 07:30 and the control's at 07:00, so the three times cannot be confused.
        executar(
            "INSERT INTO derec_ctrls_protocolo (NR_ERM, DT_FIN, HR_FIN, CUS, DT_EM, HR_EM) VALUES "
            "(39541, '2026-12-11', '16:45:00', 7, '2026-12-11', '07:30:00')");
    });
}

}  // namespace oficina
