/*
 * Loads three receipt protocols and follows each from its fiscal record and note to its sending
 * and items. The protocol number RMR links the tables. Sendings and orders are inserted before the
 * items, because the item insert reads the table-given nENVIO back from DEREC_RMR_POSICAO and
 * names the orders by number. The protocols differ in type, position and destination, so that
 * laboratory, stock and released sendings can be told apart.
 */
#include "oficina_cmerpaineis.h"
#include "niveis.h"
#include "suporte.h"

namespace oficina {

void carregarPaineisManutencao()
{
    suporte::nivel(QStringLiteral("paineisManutencao"), [] {
        using suporte::executar;
        // The headquarters names itself in CMZ and the branch names 5401, so a search by CMZ 5401
        // finds both.
        executar(
            "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL, SIT_REG) VALUES "
            "(5401, 1, 3, 5401, 'REDE CINQUENTA E QUATRO SA', 'MATRIZ', 'E'), "
            "(5402, 1, 4, 5401, 'REDE CINQUENTA E QUATRO SA', 'FILIAL NORTE', 'E')");
        executar(
            "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, TC, cDepto, cSetor, SIT_REG) VALUES "
            "(54501, 'SV5401', 'PLACA DE SERVICO CINQUENTA', 'S', 4, 21, 'E'), "
            "(54502, 'ES5402', 'MODULO DE ESTOQUE CINQUENTA', 'E', 12, 7, 'E')");
        executar(
            "INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES "
            "(54501, 'PN-54-SERV', 'E'), (54502, 'PN-54-ESTQ', 'E')");

        // The values are bound by position, and neighbouring numbers share one type, so a swapped
        // pair in the table below would still compile.
        struct Protocolo {
            long long rmr, tipo, sps, fiscal, crs, nfe;
            const char* data;
        };
        const Protocolo protocolos[] = {{54001, 1, 200, 54301, 5401, 5431, "2024-06-10"},
                                        {54002, 8, 300, 54302, 5402, 5432, "2024-06-11"},
                                        {54003, 1, 999, 54303, 5401, 5433, "2024-06-12"}};
        for (const Protocolo& p : protocolos) {
            executar(
                "INSERT INTO DEREC_RMR (RMR, IDtRMR, IDtPSS, IDtRMERC, SPS, SIT_REG, DT_EM, HR_EM, CUS, QTD_Itens, "
                "QTD_TotItens) VALUES (?, ?, 1, 1, ?, 'E', ?, '08:00:00', 1, 3, 3)",
                {p.rmr, p.tipo, p.sps, p.data});
            // CMZ is fixed at 5401 because both customers belong to that group; for 54002 CRS is
            // the branch 5402 while CMZ stays the headquarters.
            executar(
                "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, IDtRS, CRS, CMZ, SIT_REG) VALUES (?, 1, 1, ?, 5401, 'E')",
                {p.fiscal, p.crs});
            executar("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (?, ?, 'E')",
                     {p.rmr, p.fiscal});
            // The note takes the protocol's own date: 54001 and its note 5431 both carry
            // 2024-06-10.
            executar("INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES (?, ?, ?, 'E')",
                     {p.fiscal, p.nfe, p.data});
        }
        executar("INSERT INTO COMPRA (nCPRA, RMR, TE, SIT_REG) VALUES (5401, 54002, 1, 'E')");
        // Unit 54603 has a NULL SIT_REG, which neither = 'E' nor <> 'X' matches, and it gets no
        // item row below.
        executar(
            "INSERT INTO FISCAL_LFRELESTQVDA (IDPROD, RMR, ITEM, CODPROD, CTRL_INTERNO, SERIE_PECA, SIT_REG) VALUES "
            "(54601, 54002, 1, 54502, 'P054601', 'SE-54601', 'E'), (54602, 54002, 2, 54502, 'P054602', 'SE-54602', "
            "'E'), "
            "(54603, 54002, 3, 54502, 'P054603', 'SE-54603', NULL)");
        // The quantity 2 agrees with the two units marked 'E', 54601 and 54602.
        executar(
            "INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, Item, CODPROD, qCom, SIT_REG) VALUES "
            "(54302, '1', '54502', 2, 'E')");

        // the sendings: 54001 to the laboratory, 54002 to stock, 54003 to the laboratory and released
        const struct {
            // Each sps repeats the protocol's value in protocolos, and the items copy it from
            // here, so the two lists must change together. The sectors 21 and 7 are those of the
            // service product and the stock product.
            long long rmr, destino, setor, sps;
        } envios[] = {{54001, 10, 21, 200}, {54002, 3, 7, 300}, {54003, 10, 21, 999}};
        // One sending per protocol matters: the item insert joins on RMR alone, so a second
        // sending of 54001 would turn its three items into six.
        for (const auto& e : envios)
            executar(
                "INSERT INTO DEREC_RMR_POSICAO (RMR, IDtENTREGA, IDtENVIO, dPSS, cSetor, DT_EVP, HR_EVP, CF_EVP, "
                "DT_LDP, HR_LDP, CF_LDP, SIT_LDP, QTDE, SPS, SIT_REG) VALUES "
                "(?, 2, 1, ?, ?, '2024-06-13', '09:00:00', 1, '2024-06-14', '10:00:00', 1, 1, 3, ?, 'E')",
                {e.rmr, e.destino, e.setor, e.sps});
        // Orders up to 54203 go to 54001, which makes three, and 54204 to 54207 go to 54003, which
        // makes four. The item rows below repeat this split.
        for (long long os = 54201; os <= 54207; ++os)
            executar(
                "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, SIT_ITEM, SIT_REG) "
                "VALUES (?, ?, 54501, ?, ?, ?, 'OK', 'E')",
                {os, os <= 54203 ? 54001 : 54003, QStringLiteral("P0%1").arg(os), QStringLiteral("SN-%1").arg(os),
                 QStringLiteral("SC-%1").arg(os)});
        // items 1 to 3 of 54001; 1 to 4 of 54003, the third cancelled; the stock units of 54002
        executar(
            "INSERT INTO DEREC_RMR_RELDADOS (RMR, ITEM, SUBITEM, NR_OS, IDprod, nENVIO, QTDE, SPS, SIT_REG) "
            "SELECT P.RMR, I.ITEM, '0', I.NR_OS, I.IDPROD, P.nENVIO, 1, P.SPS, I.SIT_REG FROM DEREC_RMR_POSICAO P "
            "JOIN (SELECT 54001 AS RMR, 1 AS ITEM, 54201 AS NR_OS, NULL AS IDPROD, 'E' AS SIT_REG "
            "UNION ALL SELECT 54001, 2, 54202, NULL, 'E' UNION ALL SELECT 54001, 3, 54203, NULL, 'E' "
            "UNION ALL SELECT 54003, 1, 54204, NULL, 'E' UNION ALL SELECT 54003, 2, 54205, NULL, 'E' "
            "UNION ALL SELECT 54003, 3, 54206, NULL, 'X' UNION ALL SELECT 54003, 4, 54207, NULL, 'E' "
            "UNION ALL SELECT 54002, 1, NULL, 54601, 'E' UNION ALL SELECT 54002, 2, NULL, 54602, 'E') I "
            "ON I.RMR = P.RMR WHERE P.RMR IN (54001, 54002, 54003)");
    });
}

}  // namespace oficina
