/*
 * Fills the database with one own service invoice and one supplier's invoice, each followed
 * through the tables that lead to its money and its service orders. The own side goes by nFat to
 * the billing document, then to receivable 9100 and its instalments, and by the relfat links to
 * the billed item. The supplier's side goes by nLDesp and NR_DESPESA to the duplicates and the
 * external repair. Cancelled and empty rows sit beside the live ones, so a query that skips a
 * SIT_REG test or needs every join to match gives a different result.
 */
#include "oficina_nfse.h"

#include "suporte.h"

namespace oficina {

using suporte::executar;

// The tables are tied by numbers repeated as literals, so a key changed in one statement has to
// follow in the others: 8100, for instance, stands in the invoice, the billing document and its
// links.
void carregarNfse()
{
    executar("INSERT INTO sis_srs_usuario (CUS, NOME) VALUES (8, 'SUP ANA')");
    // REPLACE, not INSERT, lets these texts win over a row that already holds the same key;
    // columns left out here fall back to their defaults.
    executar(
        "REPLACE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES "
        "(601, 'FATURADO', 'E'), (702, 'EM REPARO EXTERNO', 'E')");
    executar("INSERT INTO fiscalztr_nfse_tiporps (IDtRPS, TIPO_RPS) VALUES (1, 'RPS-MISTO')");
    executar("INSERT INTO fiscalztr_naturezaopserv (cNopServ, NOME_NATUREZAOP) VALUES (7, 'TRIBUTACAO NO MUNICIPIO')");
    executar("INSERT INTO fatlog_fatfiscal_idtipo (IDtFAT, TIPO_FATURAMENTO) VALUES (2, 'FATURAMENTO SERVIÇO')");
    executar("INSERT INTO fin_moeda (cMO, MOEDA_ORIGINAL, INDICE, SIGLA) VALUES (1, 'REAL', 1, NULL)");
    executar(
        "INSERT INTO finztr_opfi (Opfi, OPERACAO_FINANCEIRA, tPag) VALUES ('15', 'BOLETO', '15'), "
        "('03', 'CARTAO', '03')");
    executar(
        "INSERT INTO finztr_opfi_forma (fOPFI, FORMA_OPFI, tOPFI, indPag, SIT_REG) VALUES "
        "('2', 'A PRAZO', '2', '1', 'E')");
    executar("INSERT INTO finztr_opfi_tipo (tOPFI, TIPO_OPFI, SIT_REG) VALUES ('2', 'PARCELADO', 'E')");
    executar("INSERT INTO finztr_opfi_prazo_fatura (pOpfi, PRAZO_OPFI, SIT_REG) VALUES (3, '30/60/90/120', 'E')");

    // the own invoices
    executar(
        "INSERT INTO fiscal_arqlf_nfse (PR_NFSe, nFat, IDF_EM, SPS, CF_EM, DT_EM, HR_EM, RPS, cNopServ, "
        "vTotIss, vTotIssRet, vTotDeducao, SIT_REG) VALUES "
        "(81, 8100, 0, 526, 8, '2026-12-01', '10:11:12', '61', 7, 61.73, NULL, 0, 'E'), "
        "(82, 8200, 0, 526, 8, '2026-12-03', '09:00:00', NULL, NULL, NULL, NULL, NULL, 'E'), "
        "(99, 8100, 0, 526, 8, '2026-12-04', '09:00:00', '61', 7, NULL, NULL, NULL, 'X')");
    // Row 99 is live here although its fiscal_arqlf_nfse row is 'X': the cancellation shows only
    // in that other table.
    executar(
        "INSERT INTO fiscal_arqlf_nfse_proprio (PR_NFSe, NR_NFSe, DT_NFSe, SIT_REG) VALUES "
        "(81, 345, '2026-12-02', 'E'), (82, 346, '2026-12-03', 'E'), (99, 349, '2026-12-04', 'E')");
    // The doubled quote is SQL escaping, so the stored text reads D'AGUA. Invoice 82 has a NULL
    // RPS and finds no row here.
    executar(
        "INSERT INTO fiscal_arqlf_nfse_proprio_rps (RPS, IDtRPS, SERIE, Descricao_Servico) VALUES "
        "('61', 1, 'A1', 'TROCA DE TELA D''AGUA')");
    executar(
        "INSERT INTO fatlog_faturamento (nFat, NR_NFFat, DT_NFFat, NR_RECEITA, IDtFat, vTotServ, vTotVda, "
        "vTotFat, vTotReceita) VALUES (8100, 123, '2026-12-01', 9100, 2, 1234.5, 0, 1234.5, 1234.5), "
        "(8200, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
    executar(
        "INSERT INTO fin_receita (NR_RECEITA, CRS, IDtRS, cMZ, cMO, CFMO, vOrig, vDesc, vRECEITA, vPag, vTroco, "
        "fOPFI, OPFI, pOPFI, Tpar, DT_VCTO, SIT_REG) VALUES "
        "(9100, 300, 1, 300, 1, '1', 1234.5, NULL, 1234.5, 1234.5, 1234.5, '2', '15', 3, 4, '2027-01-15', 'E')");
    executar(
        "INSERT INTO fatlog_faturamento_relfat (NR_FAT, nFat, SIT_REG) VALUES (900, 8100, 'E'), "
        "(901, 8100, 'X'), (8201, 8200, 'X')");
    // Record 901 is itself live; only its link to 8100 is cancelled. Totalling without testing the
    // link gives 1234.5 + 10 = 1244.5.
    executar(
        "INSERT INTO fatlog_fatfiscal (NR_FAT, NR_FISCAL, DT_EM, QTD_ITEM, vTotServ, vTotFat, vTotReceita, SPS, "
        "SIT_REG) VALUES (900, 567, '2026-12-01', 1, 1234.5, 1234.5, 1234.5, 601, 'E'), "
        "(901, 568, '2026-12-01', 1, 10, 10, 10, 601, 'E')");
    // The chain runs 900, item 5001, order 7001. This 5001 is an IDFat and has nothing to do with
    // service order 5001 below.
    executar("INSERT INTO fatlog_fatfiscal_relfat (NR_FAT, IDFat, SIT_REG) VALUES (900, 5001, 'E')");
    executar(
        "INSERT INTO fatlog_arqrelfat (IDFat, vRECEITA, DT_EM, SPS, SIT_REG) VALUES "
        "(5001, 1234.5, '2026-12-01', 601, 'E')");
    executar("INSERT INTO fatlog_arqrelfat_serv (IDFat, NR_OS, SIT_REG) VALUES (5001, 7001, 'E')");
    executar(
        "INSERT INTO fiscal_lfrelretorno (NR_OS, CRS, NR_NFE, DT_NFE, NR_FISCAL, SERIE_PECA) VALUES "
        "(7001, 300, 4321, '2026-11-30', 567, 'SN7001')");
    // Instalment 2 goes in before 1, so a list in NR_PAR order has to sort. The live values add up
    // to 3 × 411.5 = 1234.5, the receivable's total, with 7705 adding NULL; counting cancelled
    // 7704 would give 1646.
    executar(
        "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DUPLICATA, DT_VCTO, vFATURA, fOpfi, "
        "Opfi, SIT_REG) VALUES "
        "(7702, 9100, 2, '9100-2', '2027-02-15', 411.5, '2', '15', 'E'), "
        "(7701, 9100, 1, '9100-1', '2027-01-15', 411.5, '2', '15', 'E'), "
        "(7703, 9100, 3, '9100-3', '2027-03-15', 411.5, '2', '15', 'E'), "
        "(7704, 9100, 4, '9100-4', '2027-04-15', 411.5, '2', '15', 'X'), "
        "(7705, 9100, 4, '9100-4', '2027-04-15', NULL, '2', '15', 'E')");

    // the supplier's invoice, its payable and the external repair it pays; a service provider,
    // which the search lists first for a supplier's NFS-e
    executar(
        "INSERT INTO sis_rs_psservico (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, SIT_REG) VALUES "
        "(450, 26, 1, 'PRESTADOR GAMA', 'E')");
    executar(
        "INSERT INTO sis_rs_fornecedor (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, CLASSE, SIT_REG) VALUES "
        "(402, 4, 1, 'OFICINA BETA', 'J', 'E')");
    // Entry 92 is consistent in itself: 1500 less 90 of vTotIss leaves the net 1410.
    executar(
        "INSERT INTO fiscal_arqlf_nfseter_terceiro (NR_LCDF, NR_DESPESA, NR_NFSe, DT_NFSe, nLDesp, RPS_terc, "
        "CF_EM, DT_EM, HR_EM, SPS, vTotFat, vTotNFSe, vTotIss, SIT_REG) VALUES "
        "(92, 920, 4455, '2026-12-01', 92, 'T9', 8, '2026-12-01', '10:11:12', 556, 1500, 1410, 90, 'E'), "
        "(93, 930, 4456, '2026-12-02', NULL, NULL, 8, '2026-12-02', '10:00:00', 556, 10, 10, NULL, 'X')");
    executar(
        "INSERT INTO fin_despesa_arqldesp (nLDesp, NR_DF, DT_DF, DOCUMENTO) VALUES (92, 4455, '2026-12-01', 'NFS "
        "4455')");
    executar(
        "INSERT INTO fin_despesa (NR_DESPESA, nLDesp, IDtRS, CRS, vORIG, VDESPESA, vPag, vTroco, cMO, CFMO, "
        "fOpfi, OPFI, Tpar, SIT_REG) VALUES (920, 92, 4, 402, 1500, 1500, NULL, NULL, 1, '1', '2', '03', '3', 'E')");
    // The two live duplicates make up the payable's 1500, while its Tpar of 3 also counts the
    // cancelled one. 7201 is paid in full; 7202 has 700 of 750, leaving 50 open.
    executar(
        "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, cMO, vDUPLICATA, fOPFI, "
        "OPFI, vPAG, vTroco, SIT_REG) VALUES "
        "(7201, 920, 1, '2026-12-31', 1, 750, '2', '03', 750, 0, 'E'), "
        "(7202, 920, 2, '2027-01-31', 1, 750, '2', '03', 700, 0, 'E'), "
        "(7203, 920, 3, '2027-02-28', 1, 750, '2', '03', NULL, NULL, 'X')");
    // Two rows for one duplicate: a plain join returns 7201 twice and would sum its 750 to 1500.
    executar("INSERT INTO fin_opfi_despesa_ccredito (NR_DUPLICATA, NR_CCREDITODEB) VALUES (7201, 1), (7201, 2)");
    // CODPROD is NULL, so an inner join to the product would lose this order.
    executar(
        "INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, DM, SIT_ITEM, SIT_REG) VALUES "
        "(5001, NULL, 'CI-5001', 'SN5001', 'N', 'EM CONSERTO', 'E')");
    executar(
        "INSERT INTO os_ctrlepf (NR_CTRLEPF, NR_OS, DT_EM, SPS, vFATURA, SIT_REG) VALUES "
        "(3101, 5001, '2026-11-20', 702, 1234.5, 'E'), (3102, 5001, '2026-11-21', 702, 10, 'E')");
    // Record 3102 is live in os_ctrlepf and cancelled only in this relation, so the relation's
    // flag has to be tested. 99999 has no os_ctrlepf row in this set.
    executar(
        "INSERT INTO fin_despesa_ctrlepf (NR_DESPESA, NR_CTRLEPF, SIT_REG) VALUES (920, 99999, 'E'), "
        "(920, 3101, 'E'), (920, 3102, 'X')");
}

}  // namespace oficina
