/*
 * Extends rows that must already exist: fiscal document 567 is changed by UPDATE, and documentos()
 * in oficina_docfiscal.cpp is what inserts it. Lookup names go in first, then the money, shipment
 * and item rows of NF-e 1234, then five further documents whose links differ. The tables are tied
 * by number: NR_FISCAL leads to an RMX through fiscal_arqlf_arqsaida, and the RMX to its rows in
 * derec_rmx_reldados, which point to orders, products or sales.
 */
#include "oficina_detalhe_documento.h"

#include "suporte.h"

namespace oficina {

using suporte::executar;

// The statements run directly on each call, not inside suporte::nivel as in carregarDetalheEpf(),
// so a second call on the same database would insert the same keys again.
void carregarDetalheDocumento()
{
    executar(
        "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES "
        "(881, 46901, 'PRENOTA FISCAL', 'E')");
    executar("INSERT INTO sis_srs_usuario (CUS, NOME) VALUES (8, 'SUP ANA')");
    executar("INSERT INTO fiscalztr_nfe_indpres (indPres, INDICADOR_PRESENCA) VALUES (1, '1-OPERAÇÃO PRESENCIAL')");
    executar(
        "INSERT INTO derec_rmx_idtipo (IDtRMX, TIPO_RMX) VALUES (1, 'REMESSA CONSERTO'), (2, 'RETORNO CONSERTO'), "
        "(5, 'VENDA')");

    // NF-e 1234: the branch as recipient, its steps, receivable and protocol
    executar(
        "UPDATE fiscal_arqlf SET CRS = 303, Serie = '1', tpAmb = 2, tpImp = 1, indFinal = 0, indPres = 1, "
        "procEmi = 0, CUS = 8, DT_EM = '2026-12-10', HR_EM = '08:00:00' WHERE NR_FISCAL = 567");
    // Both this table and the header hold DT_EM and HR_EM. The time is 09:08:07 here and 08:00:00
    // in the header, so the value shown tells which row was read. An UPDATE that matches no row
    // raises no SQL error, so without document 567 both changes would be lost silently.
    executar(
        "UPDATE fiscal_arqlf_nfe_proprio SET CUS = 8, DT_EM = '2026-12-10', HR_EM = '09:08:07', CF_LNF = 8 "
        "WHERE NR_FISCAL = 567");
    executar("INSERT INTO fin_receita (NR_RECEITA, NR_FISCAL, vRECEITA, SIT_REG) VALUES (9301, 567, 1500, 'E')");
    // Instalment 2 has a Null vFATURA, which SUM skips: the instalments add up to 1000 against the
    // 1500 of the receivable.
    executar(
        "INSERT INTO fin_receita_relcredito (NR_RECEITA, NR_PAR, DUPLICATA, DT_VCTO, vFATURA, "
        "OPERACAO_FINANCEIRA, NR_FATURA, DT_PAGO, vPAGO) VALUES "
        "(9301, 3, '1234/3', '2027-03-10', 500, 'BOLETO', 93013, NULL, NULL), "
        "(9301, 1, '1234/1', '2027-01-10', 500, 'BOLETO', 93011, '2027-01-09', 500), "
        "(9301, 2, '1234/2', '2027-02-10', NULL, 'BOLETO', 93012, NULL, NULL)");
    executar(
        "INSERT INTO derec_rmx (RMX, IDtRMX, SIT_REG) VALUES (7301, 1, 'E'), (7302, 5, 'E'), (7303, 2, 'E'), "
        "(7304, 1, 'E')");
    executar("INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (7301, 567, 'E')");
    executar(
        "INSERT INTO os (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, SIT_REG) VALUES "
        "(5001, 9001, 'C-5001', 'SER-5001', 'E'), (5002, 9001, 'C-5002', 'SER-5002', 'E')");
    executar(
        "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, CEST, orig, SIT_REG) VALUES "
        "(9001, 'NB-100', 'NOTEBOOK NB-100', '0100100', '0', 'E')");
    // The cancelled number goes in first, so a reader that takes the first row without checking
    // SIT_REG gets PN-X. A plain join on CODPROD repeats the item once per part number.
    executar(
        "INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES (9001, 'PN-X', 'X'), "
        "(9001, 'PN-A', 'E'), (9001, 'PN-B', 'E')");
    executar(
        "INSERT INTO derec_rmx_reldados (RMX, ITEM, SUBITEM, CODPROD, PN_CLIENTE, OS_ADECLI, OS_UTIL, NR_NFE, "
        "DT_NFE, vNFe, SIT_ITEM) VALUES "
        "(7301, 3, 1, 9001, 'PN-A', 5999, NULL, NULL, NULL, NULL, 'LIBERADO'), "
        "(7301, 1, 1, 9001, 'PN-A', 5001, NULL, 4455, '2021-03-05', 1234.5, 'LIBERADO'), "
        "(7301, 2, 1, 9001, 'PN-A', 5002, 5002, NULL, NULL, NULL, 'LIBERADO')");
    executar(
        "INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, ITEM, CODPROD, qCom, vUnCom, vProd, SIT_REG) VALUES "
        "(567, 3, 9002, NULL, NULL, NULL, 'E'), (567, 1, 9001, 2, 1234.5, 1234.5, 'E'), "
        "(567, 2, 9001, 3, 10, 30, 'E')");

    // NF-e 1240, 1241, 1242, 1243, 1244
    executar(
        "INSERT INTO fiscal_arqlf (NR_FISCAL, tpNF, IDF_EM, IDmDF, IDtRS, CRS, tpEmis, vTotProd, vTotNF, SPS, "
        "SIT_REG) VALUES (575, 1, 0, 55, 1, 300, '1', 10, 10, 540, 'E'), "
        "(576, 1, 0, 55, 1, 300, '1', 10, 10, 540, 'E'), (577, 1, 0, 55, 1, 300, '1', 10, 10, 540, 'E'), "
        "(578, 1, 0, 55, 7, 9, '1', 10, 10, 540, 'E'), (579, 1, 0, 55, 1, 399, '1', 10, 10, 540, 'E')");
    executar(
        "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES "
        "(575, 1240, '2026-12-15', 'E'), (576, 1241, '2026-12-15', 'E'), (577, 1242, '2026-12-15', 'E'), "
        "(578, 1243, '2026-12-15', 'E'), (579, 1244, '2026-12-15', 'E')");
    // Documents 578 and 579 get no protocol, so an inner join on this table drops them.
    executar(
        "INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (7302, 575, 'E'), "
        "(7303, 576, 'E'), (7304, 577, 'E')");
    executar(
        "INSERT INTO derec_rmx_reldados (RMX, ITEM, SUBITEM, nVDA, CODPROD, PN_CLIENTE, OS_ADECLI, OS_UTIL, "
        "SIT_ITEM) VALUES (7302, 1, 1, 8801, 9001, 'PN-A', NULL, NULL, 'VENDIDO'), "
        "(7302, 2, 1, 8802, 9001, 'PN-A', NULL, NULL, 'VENDIDO'), "
        "(7303, 1, 1, NULL, 9001, 'PN-A', 5001, 5002, 'DEVOLVIDO')");
    // Both units share nVDA 8801, so joining stock to the protocol row by sale turns one item into
    // two rows.
    executar(
        "INSERT INTO fiscal_lfrelestqvda (IDPROD, nVDA, CODPROD, CTRL_INTERNO, SERIE_PECA, SIT_REG) VALUES "
        "(61, 8801, 9001, 'V-61', 'S-1', 'E'), (62, 8801, 9001, 'V-62', 'S-2', 'E')");
}

}  // namespace oficina
