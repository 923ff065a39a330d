/*
 * Loads the rows behind the label screen, from workstation printer and parties to fiscal documents
 * with their volumes, shipments and checklist lines, then points the session at that workstation.
 * A document leads to its volumes through the transport row and to its items through the shipment.
 * Several tables hold a cancelled 'X' row beside live ones, so a query that forgets SIT_REG gives
 * a visibly different result.
 */
#include "oficina_etiquetas.h"

#include "suporte.h"

#include "core/sessao.h"

namespace oficina {

void carregarEtiquetas()
{
    using suporte::executar;
    executar(
        "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES "
        "(3398, 26800, 'ET07-ETIQUETA ANTIGA', 'X')");
    // cCUMRD must equal ETQ_ESTACAO, which goes into the session at the end; otherwise the
    // session's workstation has no printer row here.
    executar(
        "INSERT INTO meridano_computador_printer (cCUMRD, SIT_REG, DEVICE_ETIQUETA, DEVICE_RELATORIO) VALUES "
        "(268, 'E', 'ZEBRA_ETQ', 'HP_REL')");
    // Whether or not installation 1 already has a fiscal row, cRT ends up as 3.
    executar("INSERT INTO confmrd_fiscal (cRSS, cRT, SIT_REG) VALUES (1, 3, 'E') ON DUPLICATE KEY UPDATE cRT = 3");
    executar(
        "INSERT INTO sis_rs_transportadora (CRS, RAZAO_SOCIAL, SIT_REG) VALUES "
        "(26801, 'TRANSPORTADORA ETIQUETA LTDA', 'E')");
    // The two customers are opposites: ALFA has CNPJ, IE and full contact data but no CPF or RG,
    // while BETA has only CPF and RG, with address, phone and contact NULL.
    executar(
        "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, CLASSE, CNPJ, IE, CPF, RG, IDcep, "
        "NUMERO, TELEFONE, EMAIL, CONTATO_PRINCIPAL, SIT_REG) VALUES "
        "(26810, 1, 3, 26810, 'CLIENTE ALFA S/A', 'J', '12.345.678/0001-90', '111.222.333.444', NULL, NULL, "
        "2401, '100', '3333-4444', 'ALFA@EXEMPLO.COM', 'ANA', 'E'), "
        "(26811, 1, 3, NULL, 'CLIENTE BETA 52S LTDA', 'F', NULL, NULL, '529.982.247-25', '12.345.678-9', NULL, "
        "NULL, NULL, NULL, NULL, 'E')");
    executar("INSERT INTO sis_rs_cliente_especifico_ibm (IBM, CRS) VALUES ('S', 26811)");
    executar(
        "INSERT INTO sis_rs_fornecedor (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, SIT_REG) VALUES "
        "(26820, 4, 3, 26820, 'FORNECEDOR GAMA LTDA', 'E')");
    executar(
        "INSERT INTO sis_rs_empresa (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, FANTASIA, EaSis, SIT_REG) VALUES "
        "(26830, 10, 3, 26830, 'EMPRESA DELTA COMERCIO LTDA', 'EMPRESA DELTA', 'N', 'E')");
    executar(
        "INSERT INTO derec_embalagem_idtipo (IDtEMB, TIPO_EMB, SIT_REG) VALUES "
        "(1, 'POR ORDEM DE SERVIÇO', 'E'), (2, 'POR NOTA FISCAL', 'E')");
    executar("INSERT IGNORE INTO ztr_prenota (PRNF, NOME_PRENOTA) VALUES (16, 'PRENOTA DE SERVIÇO SAIDA')");

    // the documents
    executar(
        "INSERT INTO fiscal_arqlf (NR_FISCAL, PRNF, IDtRS, CRS, CMZ, tpNF, IDF_EM, IDmDF, CNOP, DT_EM, HR_EM, SPS, "
        "SIT_REG) VALUES "
        "(566, 1, 1, 26811, NULL, 0, 0, 55, NULL, '2026-12-10', '08:00:00', 510, 'E'), "
        "(567, 16, 1, 26810, 26810, 1, 0, 55, NULL, '2026-12-15', '09:30:00', 510, 'E'), "
        "(569, 16, 1, 26811, NULL, 1, 0, 55, NULL, '2026-12-16', '10:00:00', 510, 'E')");
    // NR_DF 1234 occurs twice, so the number alone does not identify a document; tpNF does, being
    // 0 for 566 and 1 for 567.
    executar(
        "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM, SIT_REG) VALUES "
        "(566, 1234, '2026-12-10', 'E'), (567, 1234, '2026-12-15', 'E'), (569, 2468, '2026-12-16', 'E')");
    executar("INSERT INTO derec_rmx (RMX, IDtRMX, SPS, SIT_REG) VALUES (26850, 1, 475, 'E'), (26851, 1, 475, 'E')");
    // Shipments exist only for 567 and 569. Entry document 566 has no path to shipment items.
    executar("INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (26850, 567, 'E'), (26851, 569, 'E')");
    executar(
        "INSERT INTO fiscal_arqlf_transp (IDTransp, NR_FISCAL, cTP, SIT_REG) VALUES "
        "(26860, 566, NULL, 'E'), (26861, 567, 26801, 'E'), (26862, 569, 26801, 'E')");
    // QTD_VOL 3 of volume row 26871 matches its three live numbered volumes below.
    executar(
        "INSERT INTO fiscal_arqlf_transp_vol (IDvolume, IDtransp, IDtEMB, QTD_VOL, SIT_REG) VALUES "
        "(26870, 26860, 2, 7, 'E'), (26871, 26861, 2, 3, 'E'), (26872, 26862, 1, 2, 'E')");
    // The cancelled volume 9 sits between 2 and 3 in insertion order. Live gross weight is 3 x 3 =
    // 9, and counting the cancelled row would make it 12.
    executar(
        "INSERT INTO fiscal_arqlf_transp_vol_lacres (IDvolume, VOL_NF, VOL_TOTAL, QTD_VOL, MARCA, nVOL, "
        "PESO_LIQUIDO, PESO_BRUTO, NR_LACRE, OS_UTIL, SIT_REG) VALUES "
        "(26871, '1', '3', 1, 'ALFA', 1, 2.5, 3, 9001, '5001', 'E'), "
        "(26871, '2', '3', 1, 'ALFA', 2, 2.5, 3, 9002, '5001', 'E'), "
        "(26871, '9', '3', 1, 'ALFA', 9, 2.5, 3, 9009, '5001', 'X'), "
        "(26871, '3', '3', 1, 'ALFA', 3, 2.5, 3, 9003, '5001', 'E')");
    // vProd is not quantity times price: 2 x 12.3456789 is about 24.69, against 1234.5, so mixing
    // up the columns shows at once. Item 2 leaves the ICMS code and the extra text NULL.
    executar(
        "INSERT INTO derec_rmx_arqpedido (RMX, Item, CODPROD, NCM, uCOM, qCom, uTRIB, qTrib, vUnCom, vUnTrib, vProd, "
        "IDcstICMS, infAdProd) VALUES "
        "(26850, '1', '10', '84713012', 'UN', 2, 'UN', 2, 12.3456789, 12.3456789, 1234.5, '1', 'RETORNO'), "
        "(26850, '2', '11', '84713012', 'UN', 1, 'UN', 1, 10, 10, 10, NULL, NULL)");
    // Order 5001 is in both shipments, so a search by order also needs the RMX. In 26851 the live
    // rows agree with VOL_TOTAL 2, and the third is cancelled.
    executar(
        "INSERT INTO derec_rmx_reldados (RMX, ITEM, OS_UTIL, OS_ADECLI, SIT_ITEM, QTD_VOL, VOL_TOTAL, VOL_NF, "
        "NR_NFE, DT_NFE, SIT_REG) VALUES "
        "(26850, 1, 5001, 1001, 'OK', 1, 1, 1, 8801, '2026-12-01', 'E'), "
        "(26851, 1, 5001, 1001, 'OK', 1, 2, 1, 8801, '2026-12-01', 'E'), "
        "(26851, 2, 5002, 1002, 'OK', 1, 2, 2, 8801, '2026-12-01', 'E'), "
        "(26851, 3, 5003, 1003, 'OK', 1, 2, 3, 8801, '2026-12-01', 'X')");
    // The cancelled line of 5001 comes first and differs in every printed value, so taking the
    // first row found gives the wrong data.
    executar(
        "INSERT INTO chklist_detalhe (CTRL, NR_CTRL, SIT_REG, PN_CLIENTE, ANO, WEK, TP, SEQ) VALUES "
        "('OS', 5001, 'X', '7654321', 23, '01', 'M', 9), "
        "('OS', 5001, 'E', '1234567', 24, '12', 'C', 1), "
        "('OS', 5002, 'E', 'PN_9', 24, '13', 'D', 2)");

    // The session is copied, changed in one field and stored back, which leaves its other fields
    // as they were. cCUMRD is text, hence "268".
    core::Sessao sessao = core::SESSAO();
    sessao.cCUMRD = QString::number(ETQ_ESTACAO);
    core::DEFINIR_SESSAO(sessao);
}

}  // namespace oficina
