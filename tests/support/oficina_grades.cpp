/*
 * Builds the rows behind several grids in one pass: an order's history and time sheet, two NF-e
 * with their items, a shipment protocol and a receivable with its invoices. Most blocks mix stored
 * order, cancelled rows, NULL and zero on purpose of contrast, so that a missing sort, filter or
 * outer join changes what a grid shows. The statements run from top to bottom, and the item update
 * and the import row need the items of NF-e 5101 to be there already.
 */
#include "oficina_grades.h"

#include "suporte.h"

namespace oficina {

void carregarGrades()
{
    using suporte::executar;

    // order 1002: history, situations, time sheet
    executar(
        "INSERT INTO os_arquivo_servico_reldetalhe (NR_OS, ITEM, DT_EM, HR_EM, STATUS, CUS, IDUS, CTR, STS, PSE, "
        "SIT_REG) VALUES "
        "(1002, 10, '2026-12-04', '11:00:00', 'CONFERIDO', 8, 't', NULL, 99, NULL, 'E'), "
        "(1002, 2, '2026-12-03', '09:30:00', 'EM MANUTENCAO', 8, 'Q', 3, 20, 9101, 'E'), "
        "(1002, 1, '2026-12-02', '08:00:00', 'OS ABERTA', 7, 'T', NULL, 10, NULL, 'E'), "
        "(1002, 3, '2026-12-01', '17:45:00', 'EMBALADO', 7, 'B', NULL, NULL, NULL, 'E'), "
        "(1001, 1, '2026-12-01', '08:00:00', 'OUTRA ORDEM', 7, 'T', NULL, 10, NULL, 'E')");
    // A status code alone does not identify a name. Code 10 matches three rows, two of them live,
    // and just one once the account is also 19; a join that leaves out CCSP would repeat history
    // lines.
    executar(
        "INSERT INTO osztr_sts (STS, NOME_STS, CCSP, SIT_REG) VALUES "
        "(10, 'ANTIGO', 10, 'X'), (10, 'AGUARDANDO ANALISE FG', 26, 'E'), (10, 'AGUARDANDO ANALISE', 19, 'E'), "
        "(20, 'EM REPARO FG', 26, 'E'), (20, 'EM REPARO', 19, 'E')");
    executar("INSERT INTO osztr_solucaotecnica (CTR, NOME_CTR, SIT_REG) VALUES ('3', 'TROCA DE COMPONENTE', 'E')");
    executar("INSERT INTO meridano_doc_pse_processo (PSE, PROCESSO, SIT_REG) VALUES (9101, 'REPARO EM BANCADA', 'E')");
    executar("INSERT INTO osztr_spr (SPR, SITUACAO) VALUES (1, 'EM ANALISE'), (2, 'REPARADO')");
    // The two closed periods lie on either side of the full hour: 08:00 to 08:59 is 59 minutes and
    // 09:00 to 10:00 is 60. Closed periods carry SIT_REG 'F' and the open one 'E', so a filter on
    // 'E' alone would hide the finished work.
    executar(
        "INSERT INTO os_arquivo_servico_relfichatecnica (NR_OS, CF_TEC, DT_ITEC, HR_ITEC, DT_FTEC, HR_FTEC, SPR, "
        "TOT_HORA, SIT_REG) VALUES "
        "(1002, 7, '2026-12-02', '08:00:00', '2026-12-02', '08:59:00', 1, 59, 'F'), "
        "(1002, 8, '2026-12-03', '09:00:00', '2026-12-03', '10:00:00', 2, 60, 'F'), "
        "(1002, 7, '2026-12-04', '14:00:00', NULL, NULL, NULL, NULL, 'E')");

    // product 120 and the code tables of the NF-e items
    executar(
        "INSERT INTO sis_produto (CODPROD, CODIGO, PN_CLIENTE, NOME_PRODUTO, DESCRICAO_PRODUTO, IdTITEN, cSetor, "
        "CEST, GENERO, EXTIPI, orig, SIT_REG) VALUES "
        "(120, 'PN-G120', 'PN-G120', 'PLACA G120', 'PLACA G120', 4, 5, 'C-PROD', 'G-PROD', 'X-PROD', '9', 'E')");
    // With two part numbers for one product, a join on CODPROD alone doubles the lines: the eleven
    // items of NF-e 5101 would come out as 22.
    executar(
        "INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES "
        "(120, 'PN-G120-A', 'E'), (120, 'PN-G120-B', 'E')");
    executar(
        "INSERT INTO fiscalztr_sped_tipoitem (IdTITEN, TIPO_ITEM, Titem, TITEN, SIT_REG) VALUES "
        "(4, 'PRODUTO ACABADO', '04', '04', 'E')");
    executar(
        "INSERT INTO fiscalztr_cst_icms (IDcstICMS, CST_ICMS, NOME_CSTICMS, TICMS) VALUES (1, '00', 'TRIBUTADA', 'N')");
    executar("INSERT INTO fiscalztr_cst_ipi (IDcstIPI, CST_IPI) VALUES (1, '50')");
    executar("INSERT INTO fiscalztr_cst_pis (IDcstPIS, CST_PIS) VALUES (1, '01')");
    executar("INSERT INTO fiscalztr_cst_cofins (IDcstCOFINS, CST_Cofins) VALUES (1, '01')");

    // NF-e 5101 with eleven items, NF-e 5102 with two
    executar(
        "INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, DT_EM, SPS, SIT_REG) VALUES "
        "(5101, 1, 100, '2026-12-15', 600, 'E'), (5102, 1, 100, '2026-12-16', 600, 'E')");
    // The item number is bound as text. Sorted as text, 10 and 11 come before 2; sorted as numbers
    // they come last, so this set shows which of the two a grid does.
    for (const int item : {7, 3, 11, 1, 10, 5, 2, 9, 4, 8, 6})
        executar(
            "INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, Item, CODPROD, PN_CLIENTE, cPROD, xProd, cEan, qCom, uCOM, "
            "vUnCom, vProd, SPS, SIT_REG) VALUES (5101, ?, '120', 'PN-ITEM', 'PN-G120', 'PLACA G120', '7890000000000', "
            "1, 'UN', 10, 10, 600, 'E')",
            {QString::number(item)});
    // This has to follow the loop, since before it the WHERE would match no row. EXTIPI, CEST,
    // GENERO, orig and IdTiten differ from those of product 120 ('X-ITEM' against 'X-PROD'), which
    // tells whether a value was read from the item or from the product.
    executar(
        "UPDATE fiscal_arqlf_relnota SET cEan = NULL, vFrete = 0, vUnCom = 1.23456, qCom = 2.5, vIPI = 3.2, "
        "vProd = 1234.5, IDcstICMS = '1', IDcstIPI = '1', IDcstPIS = '1', IDcstCOFINS = '1', "
        "vBC_ICMS = 1234.567, pICMS = 7.0375, vICMS = -12.3, modBC_ICMS = '3', UF_ST = 'SP', pIPI = 5, "
        "qUnid = 2.125, qBCProd_PIS = 1.2345, vAbtTrib = 1000.5, IdTiten = '9', EXTIPI = 'X-ITEM', "
        "CEST = 'C-ITEM', GENERO = 'G-ITEM', orig = '0' WHERE NR_FISCAL = 5101 AND Item = '1'");
    // IDpRNF is not set by the inserts above, so the key is read back from the item. Item 1 exists
    // once in NF-e 5101, hence one import row; it holds a zero tax next to a NULL one.
    executar(
        "INSERT INTO fiscal_arqlf_relnota_import (IDpRNF, vBC_IImport, vDespAdu, vIimport, vIOF) "
        "SELECT IDpRNF, 500, 25.5, 0, NULL FROM fiscal_arqlf_relnota WHERE NR_FISCAL = 5101 AND Item = '1'");
    // Item 2 has a consistent total, 1.5 × 1234.5 = 1851.75, while item 1 has a quantity of 2.5
    // with price and total 0. Freight is NULL on one and 0 on the other.
    executar(
        "INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, Item, CODPROD, PN_CLIENTE, cEan, cEanTrib, qCom, uCOM, vUnCom, "
        "vProd, vFrete, SPS, SIT_REG) VALUES "
        "(5102, '2', '120', 'PN-G120-B', '', 'TRIB-2', 1.5, 'UN', 1234.5, 1851.75, NULL, 600, 'E'), "
        "(5102, '1', '120', 'PN-ITEM', NULL, 'TRIB-1', 2.5, 'UN', 0, 0, 0, 600, 'E')");

    // shipment protocol 3101, linked to both notes
    executar(
        "INSERT INTO derec_rmx_reldados (RMX, ITEM, SUBITEM, NR_NFE, DT_NFE, vNFe, IDpRnf, OS_ADECLI, OS_UTIL, "
        "CODPROD, PN_CLIENTE, QTDE, SIT_ITEM, SPS, SIT_REG) VALUES "
        "(3101, 2, 1, 88, NULL, NULL, NULL, NULL, NULL, 10, 'PN-T1', 1, 'OK', 998, 'E'), "
        "(3101, 1, 2, 77, '2026-12-16', 0, 12, 1002, NULL, 120, 'PN-G120-A', 1, 'OK', 600, 'E'), "
        "(3101, 1, 1, 77, '2023-03-15', 1234.5, 11, 1001, 1002, 120, 'PN-G120-A', 1, 'OK', 600, 'E')");
    // The links carry no item number. Joining the three sub-item rows to them on RMX alone gives 3
    // × 2 = 6 lines.
    executar(
        "INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, IDtRS, CRS, SIT_REG) VALUES "
        "(3101, 5101, 1, 100, 'E'), (3101, 5102, 1, 100, 'E')");
    // Sector 5 is the one product 120 points to. Without the SIT_REG filter its lines would appear
    // twice, once under the old name.
    executar(
        "INSERT INTO sis_rs_empresa_diretoria_depto_setor (cSetor, NOME_SETOR, SIT_REG) VALUES "
        "(5, 'LABORATORIO', 'E'), (5, 'LABORATORIO ANTIGO', 'X')");

    // receivable 7001: three active invoices, one cancelled, two card receipts on 9001
    executar(
        "INSERT INTO finztr_opfi (Opfi, OPERACAO_FINANCEIRA, tPag) VALUES ('1', 'CARTAO DE CREDITO', '03'), "
        "('2', 'DINHEIRO', '01')");
    executar(
        "INSERT INTO finztr_opfi_forma (fOPFI, FORMA_OPFI, tOPFI, indPag, SIT_REG) VALUES "
        "('1', 'A VISTA', '1', '0', 'E'), ('2', 'A PRAZO', '1', '1', 'E')");
    executar("INSERT INTO finztr_opfi_tipo (tOPFI, TIPO_OPFI) VALUES ('1', 'RECEITA')");
    executar("INSERT INTO fin_moeda (cMO, MOEDA_ORIGINAL, SIGLA) VALUES (1, 'REAL', 'R$')");
    // Instalments run against the invoice numbers: by NR_PAR the live order is 9003, 9002, 9001.
    // Live invoices add up to 50 + 100 + 1234.5 = 1384.5, and counting the cancelled one would add
    // 10. Invoice 9002 uses codes '9', for which no operation or form is inserted above, so an
    // inner join would lose it.
    executar(
        "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DUPLICATA, DT_VCTO, cMO, vFATURA, fOpfi, "
        "Opfi, vPAG, vTroco, SPS, SIT_REG) VALUES "
        "(9003, 7001, 1, '7001-1', '2027-01-30', 1, 50, '2', '2', 50, 0, 600, 'E'), "
        "(9001, 7001, 3, '7001-3', '2027-03-30', 1, 1234.5, '1', '1', 1234.5, NULL, 600, 'E'), "
        "(9004, 7001, 4, '7001-4', '2027-04-30', 1, 10, '1', '1', 10, 0, 600, 'X'), "
        "(9002, 7001, 2, '7001-2', '2027-02-28', 1, 100, '9', '9', 100, 2.5, 600, 'E')");
    // Two receipts for one invoice: summing vFATURA over this join would count 1234.5 twice and
    // give 2469.
    executar(
        "INSERT INTO fin_opfi_receita_crpc (NR_FATURA, NR_RCCD, cAut) VALUES (9001, 1, 'AUT1'), (9001, 2, 'AUT2')");
    executar(
        "INSERT INTO fin_opfi_receita_crpc_cadastro_cartao (NR_RCCD, tBand, CNPJ, tpIntegra) VALUES "
        "(1, '01', '11222333000181', '1'), (2, '02', '11222333000181', '2')");
}

}  // namespace oficina
