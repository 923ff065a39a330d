// The workshop's rows of the receiving pending reports (form 147, process 7804 with its reports
// 45 to 48): the customer 7181 and the headquarters 7182 with its branch 7183, the products
// 7181 ("PN-501"), 7182 and 7183 (two customer part numbers), the sector "GERAL" of department "DEREC",
// the purchase order "OC-7181", the own NF-e 123, and the pending items of the orders 7181 to
// 7188. The other pending items of the workshop are taken out, so that a search lists these
// alone.

#include "niveis.h"
#include "suporte.h"

namespace oficina {

void carregarRelatoriosDerec()
{
    suporte::nivel(QStringLiteral("relatoriosDerec"), [] {
        using suporte::executar;
        executar(
            "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES "
            "(7801, 71470, 'PDC00-ESTATISTICA DEREC', 'E')");
        // the reports under the fixture's own names, in place of the installation's
        executar("DELETE FROM meridano_doc_relatorio WHERE cREL IN (45, 46, 47, 48)");
        executar(
            "INSERT INTO meridano_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES "
            "(45, 'PENDENCIA DE REPARO', 'E'), (46, 'PENDENCIA FISCAL ENTRADA', 'E'), "
            "(47, 'PENDENCIA FISCAL SAIDA', 'E'), (48, 'PENDENCIA GERAL', 'E')");

        executar(
            "INSERT INTO fiscalztr_modelodocfiscal (IDmDF, mDF, MODELO_FISCAL, SIT_REG) VALUES "
            "(7181, '55', 'Nota Fiscal Eletrônica-Nfe', 'E')");
        executar("INSERT INTO osztr_sititem (SIT_ITEM, SIT_REG) VALUES ('PENDENTE', 'E'), ('DEVOLVIDO', 'E')");
        executar("INSERT INTO fin_occ_idtipo (IDtOCC, TIPO_OC, SIT_REG) VALUES (7181, 'OCC SERVIÇO', 'E')");
        executar("INSERT INTO fin_occ (NR_OCC, occ, DT_VAL, SIT_REG) VALUES (7181, 'OC-7181', '2024-03-20', 'E')");
        executar(
            "INSERT INTO sis_rs_empresa_diretoria_depto (cDepto, NOME_DEPTO, DOE, SIT_REG) VALUES "
            "(7181, 'DEREC', '7', 'E')");
        executar(
            "INSERT INTO sis_rs_empresa_diretoria_depto_setor (cSetor, NOME_SETOR, cDepto, SIT_REG) VALUES "
            "(7181, 'GERAL', 7181, 'E'), (7182, 'TRIAGEM', 7181, 'E')");
        executar(
            "INSERT INTO sis_produto_fabr (CFABR, FABRICANTE, IDFABR, SIT_REG) VALUES (7181, 'SEM MARCAS', 'Q7', 'E')");

        executar(
            "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, SIT_REG) VALUES "
            "(7181, 1, 1, NULL, 'CLIENTE PENDENTE LTDA', 'E'), (7182, 1, 3, 7182, 'MATRIZ PENDENTE SA', 'E'), "
            "(7183, 1, 4, 7182, 'FILIAL PENDENTE SA', 'E')");
        executar(
            "INSERT INTO sis_produto (CODPROD, TC, CODIGO, NOME_PRODUTO, cSetor, SIT_REG) VALUES "
            "(7181, 'S', '7181', 'PLACA PENDENTE', 7181, 'E'), (7182, 'S', '7182', 'FONTE PENDENTE', 7182, 'E'), "
            "(7183, 'S', '7183', 'MODULO PENDENTE', 7182, 'E')");
        executar(
            "INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES (7181, 'PN-501', 'E'), "
            "(7182, 'PN-502', 'E'), (7183, 'PN-503', 'E'), (7183, 'PN-503B', 'E')");
        executar(
            "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNF, IDmDF, IDtRS, CRS, SIT_REG) VALUES "
            "(7181, 0, 1, 7181, 1, 7181, 'E')");
        executar(
            "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM, SIT_REG) VALUES "
            "(7181, 123, '2024-03-10', 'E')");

        // the orders: dates of entry and positions (status; 7184 has none)
        executar(
            "INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, DT_EM, SIT_REG) VALUES "
            "(7181, 7181, 'P007181', '2024-03-01', 'E'), (7182, 7182, 'P000123', '2024-03-05', 'E'), "
            "(7183, 7182, 'P007183', '2024-02-10', 'E'), (7184, 7182, 'P007184', '2024-03-02', 'E'), "
            "(7185, 7182, 'P007185', '2024-03-03', 'E'), (7186, 7182, 'P007186', '2024-03-04', 'E'), "
            "(7187, 7182, 'P007187', '2024-03-04', 'E')");
        executar(
            "INSERT INTO os_arquivo_posicao (NR_OS, SPS) VALUES (7181, 200), (7182, 400), (7183, 400), "
            "(7185, 400), (7186, 400), (7187, 400)");
        // pending items: 7181 in repair; 7182 (the own NF-e 123, the order OC-7181, the sector TRIAGEM)
        // and 7183 awaiting their invoice; 7184 without position; 7185 cancelled; 7186 of the
        // headquarters, 7187 of its branch
        executar(
            "INSERT INTO fiscal_lfrelretorno (IDRNF, NR_OS, RMR, IDtRS, CRS, CMZ, CODPROD, NR_NFE, DT_NFE, "
            "CTRL_INTERNO, "
            "SERIE_PECA, SIT_ITEM, NR_OCC, NR_FISCAL, SPS, DT_EM, SIT_REG) VALUES "
            "(7181, 7181, 5181, 1, 7181, NULL, 7181, 4711, '2024-03-01', 'P007181', 'SN-7181', 'PENDENTE', NULL, NULL, "
            "200, '2024-03-01', 'E'), "
            "(7182, 7182, 5182, 1, 7181, NULL, 7183, 4712, '2024-03-05', 'P000123', 'SN-7182', 'DEVOLVIDO', 7181, "
            "7181, "
            "400, '2024-03-05', 'E'), "
            "(7183, 7183, 5183, 1, 7181, NULL, 7182, 4713, '2024-02-10', 'P007183', 'SN-7183', 'PENDENTE', NULL, NULL, "
            "400, '2023-02-10', 'E'), "
            "(7184, 7184, 5184, 1, 7181, NULL, 7182, 4714, '2024-03-02', 'P007184', 'SN-7184', 'PENDENTE', NULL, NULL, "
            "400, '2024-03-02', 'E'), "
            "(7185, 7185, 5185, 1, 7181, NULL, 7182, 4715, '2024-03-03', 'P007185', 'SN-7185', 'PENDENTE', NULL, NULL, "
            "400, '2024-03-03', 'X'), "
            "(7186, 7186, 5186, 1, 7182, 7182, 7182, 4716, '2024-03-04', 'P007186', 'SN-7186', 'PENDENTE', NULL, NULL, "
            "400, '2024-03-04', 'E'), "
            "(7187, 7187, 5187, 1, 7183, 7182, 7182, 4717, '2024-03-04', 'P007187', 'SN-7187', 'PENDENTE', NULL, NULL, "
            "400, '2024-03-04', 'E')");
        executar("DELETE FROM fiscal_lfrelretorno WHERE NR_OS NOT BETWEEN 7181 AND 7189 OR NR_OS IS NULL");
    });
}

}  // namespace oficina
