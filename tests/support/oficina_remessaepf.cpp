/*
 * Loads its rows through one ordered run of SQL statements, handed as a lambda to suporte::nivel
 * under the name remessaEpf. Code tables come first, then suppliers, products and dispatches; a
 * loop over a small array ends the load with three rows per unit: the order, its position and its
 * dispatch record. The rows are tied together by literal numbers repeated across statements, so a
 * number changed in one place has to change in the others too.
 */
#include "oficina_remessaepf.h"

#include "niveis.h"
#include "suporte.h"

namespace oficina {

void carregarRemessaEpf()
{
    suporte::nivel(QStringLiteral("remessaEpf"), [] {
        using suporte::executar;
        executar("INSERT INTO ztr_estorno (CES, STATUS, PSE, SIT_REG) VALUES (4, 'REMESSA ERRADA', 9665, 'E')");
        // REPLACE deletes a row holding the same unique key before it inserts, so 383 ends with
        // this text whatever it held before, and columns not named here take their defaults.
        executar("REPLACE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (383, 'REMESSA CTRLEPF', 'E')");
        // IGNORE keeps a row already stored under the same key, so these texts count only where
        // the code was not there yet.
        executar(
            "INSERT IGNORE INTO os_ctrlepf_idtipo (IDtCTRLEPF, TIPO_CTRLEPF, SIT_REG) VALUES "
            "(1, 'TERCERIZAÇÃO', 'E'), (2, 'GAR.TERCZ', 'E'), (3, 'RMA', 'E')");
        executar(
            "INSERT IGNORE INTO sis_transporte_modfrete (ModFrete, MODALIDADE_FRETE, SIT_REG) VALUES "
            "(1, 'POR CONTA DO DESTINATARIO', 'E'), (9, 'SEM FRETE', 'E')");
        executar("INSERT IGNORE INTO sis_transporte_frete (cFrete, NOME_FRETE, SIT_REG) VALUES (2, 'FOB', 'E')");
        executar(
            "INSERT IGNORE INTO derec_ctrls_idtipo (IDtCTRLS, TIPO_CTRLS) VALUES (1, 'CR-CLIENTE RETIRA'), "
            "(2, 'EM-ENTREGA MATERIAL'), (3, 'CM-COLETA MATERIAL')");
        executar(
            "INSERT IGNORE INTO derec_embalagem_idtipo (IDtEMB, TIPO_EMB, SIT_REG) VALUES "
            "(1, '01-NORMAL', 'E'), (2, '02-AGRUPADA', 'E')");
        executar(
            "INSERT IGNORE INTO derec_ctrls_ttcm (TTCM, TIPO_COLETA, SIT_REG) VALUES "
            "(1, '01-COLETA AUTOMATICA-PROGRAMADA POR CLIENTE', 'E')");
        executar(
            "INSERT IGNORE INTO ztr_protocolo_envio_tipoentrega (IDtENTREGA, TIPO_ENTREGA, SIT_REG) VALUES "
            "(1, '1-EM MÃOS', 'E'), (2, '2-ELEVADOR', 'E')");
        executar("INSERT IGNORE INTO ztr_prenota (PRNF, NOME_PRENOTA) VALUES (18, 'PRENOTA REMESSA CTRLEPF')");
        executar(
            "INSERT IGNORE INTO fiscalztr_ofe (OFE, OPERACAO_ESPECIFICA, IDtOFE) VALUES "
            "(37, 'REMESSA PARA CONSERTO', 2)");
        executar(
            "INSERT IGNORE INTO fiscalztr_natoperacao (CNOP, NATUREZA_OPERACAO, SIT_REG) VALUES "
            "('3', 'REMESSA PARA CONSERTO', 'E')");
        executar("INSERT IGNORE INTO fiscalztr_tldf (TLDF, LDF) VALUES (1, 'LIVRO DE SAIDA')");
        // Unlike the IGNORE rows, an existing row does not win here: cRT and UF_Orig are forced to
        // 3 and SP, and its other columns stay as they were.
        executar(
            "INSERT INTO confmrd_fiscal (cRSS, cRT, UF_Orig, SIT_REG) VALUES (1, 3, 'SP', 'E') "
            "ON DUPLICATE KEY UPDATE cRT = 3, UF_Orig = 'SP', SIT_REG = 'E'");

        executar(
            "INSERT INTO meridano_computador_printer (cCUMRD, SIT_REG, DEVICE_ETIQUETA, DEVICE_RELATORIO) VALUES "
            "(3, 'E', 'ETIQ-EXP', 'LASER-DEREC')");

        // the suppliers: postal codes of the workshop in São Paulo and Rio de Janeiro
        executar(
            "INSERT INTO sis_rs_fornecedor (CRS, IDcRS, IDtRS, RAZAO_SOCIAL, ETIQUETA, TF_S, IDcep, SIT_REG) VALUES "
            "(960, 1, 4, 'OFICINA BETA', 'OFICINA BETA - SP', 'S', 2401, 'E'), "
            "(961, 1, 4, 'OFICINA RJ', 'OFICINA RJ - RJ', 'S', 2402, 'E')");
        executar("INSERT INTO sis_rs_fornecedor_fiscal (CRS, PARTCOD) VALUES (960, 'N'), (961, 'S')");

        // the products
        executar(
            "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, TC, NCM, orig, SIT_REG) VALUES "
            "(26900, 'MB-100', 'MODULO BETA', 'S', '84733049', 0, 'E'), "
            "(26901, 'MS-200', 'MODULO SEM VALOR', 'S', '84733049', 0, 'E')");
        // Two part numbers for 26900 mean that a join on CODPROD alone doubles its units: the two
        // active units of dispatch 60 would come out as four rows.
        executar(
            "INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES "
            "(26900, 'PN-B1', 'E'), (26900, 'PN-B2', 'E'), (26901, 'PN-S1', 'E')");
        // The row of 26901 exists but its value is NULL, which differs from having no row: a join
        // still finds it, and an SQL SUM over dispatch 64, whose one unit is this product, gives
        // NULL and not 0.
        executar(
            "INSERT INTO sis_produto_servico (CODPROD, vPRODUTO, SIT_REG) VALUES (26900, 100, 'E'), (26901, NULL, "
            "'E')");

        // the dispatches and their units
        executar(
            "INSERT INTO os_ctrlepf_envio (NR_ENVIO, IDtCTRLEPF, IDtRS, cRS, ModFrete, cFrete, cTP, IDtCTRLS, IDtEMB, "
            "QTD_VOL, TTCM, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
            "(60, 1, 4, 960, 1, 2, 500, 2, 1, 2, 1, 7, '2026-12-14', '10:00:00', 382, 'E'), "
            "(61, 1, 4, 960, 1, 2, 500, 2, 1, 1, 1, 7, '2026-12-15', '10:00:00', 382, 'E'), "
            "(62, 1, 4, 960, 9, 2, 500, 2, 1, 1, 1, 7, '2026-12-15', '11:00:00', 382, 'E'), "
            "(63, 1, 4, 961, 1, 2, 500, 2, 1, 1, 1, 7, '2026-12-16', '10:00:00', 382, 'E'), "
            "(64, 1, 4, 960, 1, 2, 500, 2, 2, 1, 1, 7, '2026-12-16', '11:00:00', 382, 'E')");
        struct Unidade {
            long long os, registro, envio, produto;
            const char* sitReg;
        };
        // Values follow the field order os, registro, envio, produto, sitReg. Dispatch 60 has
        // three entries but only two with E, so a query that forgets SIT_REG counts 3 units
        // instead of 2, or 300 instead of 200 in service value.
        const Unidade unidades[] = {{6260, 8260, 60, 26900, "E"}, {6261, 8261, 60, 26900, "E"},
                                    {6269, 8269, 60, 26900, "X"}, {6262, 8262, 61, 26900, "E"},
                                    {6263, 8263, 62, 26900, "E"}, {6264, 8264, 63, 26900, "E"},
                                    {6265, 8265, 64, 26901, "E"}};
        for (const Unidade& u : unidades) {
            // The serials are built from the order number, so they stay distinct: 6260 gives
            // P6260, SN-R6260 and SC-R6260. SIT_REG is a literal E, so order 6269 itself stays
            // active.
            executar(
                "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, "
                "SIT_REG, CRS, DT_EM) VALUES (?, 900, ?, ?, ?, ?, 19, 'N', 'OK', 'E', 100, '2026-12-01')",
                {u.os, u.produto, QStringLiteral("P%1").arg(u.os), QStringLiteral("SN-R%1").arg(u.os),
                 QStringLiteral("SC-R%1").arg(u.os)});
            executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG) VALUES (?, 900, 382, 'E')", {u.os});
            // Only here does sitReg take effect. The bound values follow the placeholders, where
            // SIT_REG comes before NR_ENVIO, not the field order of Unidade.
            executar(
                "INSERT INTO os_ctrlepf (NR_CTRLEPF, IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, HR_EM, SPS, SIT_REG, "
                "NR_ENVIO) VALUES (?, 1, 1, ?, 7, '2026-12-13', '09:00:00', 382, ?, ?)",
                {u.registro, u.os, QString::fromLatin1(u.sitReg), u.envio});
        }
    });
}

}  // namespace oficina
