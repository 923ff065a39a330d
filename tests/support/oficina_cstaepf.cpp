#include "oficina_cstaepf.h"

#include "niveis.h"
#include "suporte.h"

namespace oficina {

void carregarCstaepf()
{
    suporte::nivel(QStringLiteral("cstaepf"), [] {
        using suporte::executar;
        executar(
            "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES "
            "(6419, 30130, '01-ENVIO FORNECEDOR', 'E')");
        executar(
            "INSERT INTO meridano_doc_relatorio_pse (PSE, cREL, SIT_REG) VALUES "
            "(6419, 130, 'E')");
        executar("REPLACE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (383, 'AGUARDA RETORNO CTRLEPF', 'E')");
        // the external-repair statuses of the fixture alone, with its own texts and pending marks
        executar("DELETE FROM ztr_status_ctrlepf");
        executar(
            "INSERT INTO ztr_status_ctrlepf (SPS, STATUS, PDCIA, SIT_REG) VALUES "
            "(380, 'AGUARDA ENVIO', 'S', 'E'), (381, 'AGUARDA NOTA REMESSA', 'S', 'E'), "
            "(383, 'AGUARDA RETORNO', 'S', 'E'), (384, 'AGUARDA POSICAO FORNECEDOR', 'N', 'E'), "
            "(385, 'AGUARDA POSICAO CLIENTE', 'N', 'E'), (390, 'AGUARDA PECA', 'N', 'E')");
        executar("INSERT IGNORE INTO meridano_anos (ANO, SIT_REG) VALUES ('2021', 'E'), ('2026', 'E')");
        executar(
            "INSERT INTO sis_rs_empresa_diretoria_depto_setor (cSetor, NOME_SETOR, SIT_REG) VALUES "
            "(66, 'SETOR CTRLEPF', 'E')");

        executar(
            "INSERT INTO sis_rs_fornecedor (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL, TF_S, SIT_REG) VALUES "
            "(6671, 4, 1, NULL, 'OFICINA BETA', NULL, 'S', 'E'), "
            "(6672, 4, 1, NULL, 'FORNECEDOR D''AGUA LTDA', NULL, 'S', 'E'), "
            "(6673, 4, 3, 6673, 'REDE OFICINAS', NULL, 'S', 'E'), "
            "(6674, 4, 4, 6673, 'REDE OFICINAS', 'REDE OFICINAS FILIAL SUL', 'S', 'E')");
        executar(
            "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, SIT_REG) VALUES "
            "(6681, 1, 1, 'CLIENTE CONSULTA CTRLEPF', 'E')");
        executar(
            "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, TC, cSetor, SIT_REG) VALUES "
            "(6661, 'PL-6661', 'PLACA CONSULTA ALFA', 'S', 66, 'E'), "
            "(6662, 'PL-6662', 'PLACA CONSULTA BETA', 'E', NULL, 'E')");
        // the second is a part of the repair stock, as the product lookup lists it here
        executar("INSERT INTO sis_produto_estoque (CODPROD, ER, SIT_REG) VALUES (6662, 'S', 'E')");
        executar("INSERT INTO sis_produto_estoque_qtde (CODPROD, QTD_ER) VALUES (6662, 1)");
        executar("INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES (6661, 'PN-6661', 'E')");

        struct Ordem {
            long long nr;
            long long produto;
            const char* data;
            long long sps;
        };
        const Ordem ordens[] = {{6641, 6661, "2021-03-01", 381}, {6642, 6662, "2026-12-10", 380},
                                {6643, 6661, "2026-11-30", 383}, {6644, 6661, "2026-12-01", 381},
                                {6645, 6662, "2026-12-01", 385}, {6646, 6662, "2026-12-01", 384},
                                {6647, 6662, "2026-12-01", 390}};
        for (const Ordem& o : ordens) {
            executar(
                "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, SIT_ITEM, DT_EM, "
                "SIT_REG) VALUES (?, ?, ?, ?, ?, ?, 19, 'OK', ?, 'E')",
                {o.nr, o.nr, o.produto, QStringLiteral("P00%1").arg(o.nr), QStringLiteral("SN-%1").arg(o.nr),
                 QStringLiteral("SC-%1").arg(o.nr), QString::fromLatin1(o.data)});
            executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG) VALUES (?, ?, ?, 'E')",
                     {o.nr, o.nr, o.sps});
        }
        executar(
            "INSERT INTO os_ctrlepf (NR_CTRLEPF, IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, HR_EM, SPS, SIT_REG, NR_ENVIO, "
            "NR_RMT, DT_NFR) VALUES "
            "(8641, 1, 1, 6641, 7, '2026-12-01', '09:00:00', 381, 'E', 6651, 6652, NULL), "
            "(8642, 1, 1, 6642, 7, '2026-12-10', '09:00:00', 380, 'E', NULL, NULL, NULL), "
            "(8643, 1, 3, 6643, 7, '2021-03-15', '09:00:00', 383, 'E', 6656, NULL, NULL), "
            "(8644, 1, 1, 6644, 7, '2026-12-02', '09:00:00', 381, 'X', 6651, NULL, NULL), "
            "(8645, 1, 3, 6645, 7, '2026-12-03', '09:00:00', 385, 'E', 6651, NULL, '2026-11-20'), "
            "(8646, 1, 1, 6646, 7, '2026-12-04', '09:00:00', 384, 'E', 6658, NULL, '2026-10-05'), "
            "(8647, 1, 1, 6647, 7, '2026-12-05', '09:00:00', 390, 'E', 6657, NULL, NULL)");
        executar(
            "INSERT INTO os_ctrlepf_envio (NR_ENVIO, IDtCTRLEPF, IDtRS, cRS, CUS, DT_EM, SPS, SIT_REG) VALUES "
            "(6651, 1, 4, 6671, 7, '2026-12-01', 382, 'E'), (6656, 1, 4, 6672, 7, '2026-12-01', 382, 'E'), "
            "(6657, 1, 4, 6674, 7, '2026-12-01', 382, 'E'), (6658, 1, 4, 6673, 7, '2026-12-01', 382, 'E')");

        // the entry notes of the orders, the customer of the first order's receipt
        executar(
            "INSERT INTO fiscal_lfrelretorno (NR_OS, RMR, NR_NFE, DT_NFE, NR_OCC) VALUES "
            "(6641, 6641, 1234, '2021-03-10', 6601), (6643, 6643, 1300, '2021-04-02', NULL), "
            "(6643, 6643, 1301, '2021-03-20', NULL)");
        executar("INSERT INTO fin_occ (NR_OCC, OCC) VALUES (6601, 'OC-6601')");
        executar("INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL) VALUES (6641, 66401)");
        executar("INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, cRS) VALUES (66401, 1, 6681)");

        // the first record's remittance, its NF-e and the exit control of that document
        executar("INSERT INTO os_ctrlepf_rmt (NR_RMT, RMX, SIT_REG) VALUES (6652, 6653, 'E')");
        executar("INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL) VALUES (6653, 66402)");
        executar("INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF) VALUES (66402, 555, '2026-12-05')");
        // in the fiscal book as an own outgoing NF-e
        executar("INSERT INTO fiscal_arqlf (NR_FISCAL, tpNF, IDmDF, SIT_REG) VALUES (66402, 1, 55, 'E')");
        executar("INSERT INTO derec_ctrls_arqpedido (NR_FISCAL, NR_CTRLS) VALUES (66402, 6654)");
        executar("INSERT INTO derec_ctrls (NR_CTRLS, NR_ERM, IDtCTRLS) VALUES (6654, 6655, 1)");
        executar("INSERT INTO derec_ctrls_protocolo (NR_ERM, DT_FIN, HR_FIN) VALUES (6655, '2026-12-06', '16:00:00')");
    });
}

}  // namespace oficina
