// The workshop's rows of the receipt protocol inquiry: its identity (form 557, process 5300) and
// protocols of the customer 300 to look up: 5571 (third-party NF-e 4512, status 40, two items
// with their sendings: one released with no quantity, one refused, and a cancelled one), 5572
// (the centre's own issue, status 46), 5573 (cancelled), 5574 (a purchase, type 8: invoice items
// and sales-stock units), 5575 (a goods return, type 12, in the service stock), 5576 (a type no
// laboratory takes, status 40) and 5577 (status 50).

#include "niveis.h"
#include "suporte.h"

namespace oficina {

// The protocols reach their items by different routes: 5571 through OS and DEREC_RMR_RELDADOS,
// 5574 through its invoice items and FISCAL_LFRELESTQVDA, 5575 through devmerc and
// FISCAL_LFRELESTQSERV. Some inserts read back keys of rows stored just before them, so the
// statements cannot be reordered freely.
void carregarDetalheRmr()
{
    suporte::nivel(QStringLiteral("detalheRmr"), [] {
        using suporte::executar;
        // INSERT IGNORE keeps a status row that already exists, with the name it has. Protocol
        // 5574 uses status 38 and protocol 5575 uses 41.
        executar(
            "INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES "
            "(38, 'AGUARDANDO ENVIO ESTOQUE', 'E'), (41, 'AGUARDANDO DEVOLUÇÃO', 'E')");

        // QTD_Itens of 5574 is 2 although three invoice items are stored below, because the third
        // is cancelled.
        executar(
            "INSERT INTO DEREC_RMR (RMR, IDtRMR, IDtPSS, IDtRMERC, SPS, SIT_REG, DT_EM, HR_EM, CUS, QTD_Itens) VALUES "
            "(5571, 1, 1, 1, 40, 'E', '2024-03-05', '14:07:09', 1, 2), "
            "(5572, 1, 1, 1, 46, 'E', '2024-03-08', '09:00:00', 2, 1), "
            "(5573, 1, 1, 1, 40, 'X', '2024-03-09', '09:00:00', 1, 1), "
            "(5574, 8, 1, 7, 38, 'E', '2024-03-10', '10:00:00', 1, 2), "
            "(5575, 12, 2, 1, 41, 'E', '2024-03-11', '11:00:00', 1, 1), "
            "(5576, 2, 1, 1, 40, 'E', '2024-03-12', '12:00:00', 1, 1), "
            "(5577, 1, 1, 1, 50, 'E', '2024-03-13', '13:00:00', 1, 1)");
        // IDF_EM decides where the invoice number is kept: 1 for fiscal_arqlf_nfe_terceiro, 0 for
        // fiscal_arqlf_nfe_proprio. The party columns of 5574 are Null, so its invoice header
        // names no party.
        executar(
            "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, IDtRS, CRS, CMZ, SIT_REG) VALUES "
            "(5571, 1, 1, 300, 300, 'E'), (5572, 0, 1, 300, 300, 'E'), (5574, 1, NULL, NULL, NULL, 'E')");
        executar(
            "INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES "
            "(5571, 5571, 'E'), (5572, 5572, 'E'), (5574, 5574, 'E')");
        // Document 5574 also has IDF_EM 1 but gets no row here, so an inner join on this table
        // loses that protocol.
        executar(
            "INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES "
            "(5571, 4512, '2024-03-04', 'E')");
        executar(
            "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM, HR_EM, SIT_REG) VALUES "
            "(5572, 5572, '2024-03-08', '08:00:00', 'E')");

        // 5571: two items, each with its sending; a cancelled sending
        executar(
            "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, SIT_ITEM, SIT_REG) VALUES "
            "(5571, 5571, 5501, 'P05571', 'SN-5571', 'SC-5571', 'OK', 'E'), "
            "(5572, 5571, 5503, 'P05572', 'SN-5572', 'SC-5572', 'OK', 'E')");
        // No nENVIO is written here; the DEREC_RMR_RELDADOS inserts below read it back from the
        // stored row. They find this sending by its SPS 200, so changing that value means changing
        // their condition as well.
        executar(
            "INSERT INTO DEREC_RMR_POSICAO (RMR, IDtENTREGA, IDtENVIO, dPSS, cSetor, DT_EVP, HR_EVP, CF_EVP, OBS_EVP, "
            "SIT_LDP, CF_LDP, DT_LDP, HR_LDP, OBS_LDP, QTDE, SPS, SIT_REG) VALUES "
            "(5571, 1, 1, 10, 21, '2024-03-06', '10:00:00', 1, 'LEVAR AO LAB', '1', 2, '2024-03-07', '11:00:00', "
            "'CONFERIDO', NULL, 200, 'E')");
        // A refusal fills the RNCP columns, with SIT_LDP '2', and leaves the LDP user, date and
        // time unset. A release does the reverse, with SIT_LDP '1'.
        executar(
            "INSERT INTO DEREC_RMR_POSICAO (RMR, IDtENTREGA, IDtENVIO, dPSS, cSetor, DT_EVP, HR_EVP, CF_EVP, SIT_LDP, "
            "sRNCP, CF_RNCP, DT_RNCP, HR_RNCP, OBS_RNCP, QTDE, SPS, SIT_REG) VALUES "
            "(5571, 2, 2, 10, 22, '2024-03-06', '10:30:00', 1, '2', '1', 2, '2024-03-07', '15:00:00', "
            "'FALTOU ACESSORIO', 1, 30, 'E')");
        // Shares protocol and SPS 200 with the released sending, and differs from it in SIT_REG.
        executar(
            "INSERT INTO DEREC_RMR_POSICAO (RMR, dPSS, cSetor, DT_EVP, HR_EVP, CF_EVP, QTDE, SPS, SIT_REG) VALUES "
            "(5571, 10, 21, '2024-03-06', '09:00:00', 1, 1, 200, 'X')");
        // The SIT_REG condition is needed because two sendings of 5571 have SPS 200. Without it
        // the SELECT would return both and item 1 would be stored twice, once tied to the
        // cancelled sending.
        executar(
            "INSERT INTO DEREC_RMR_RELDADOS (RMR, ITEM, SUBITEM, NR_OS, nENVIO, QTDE, SPS, OBSERVACAO, SIT_REG) "
            "SELECT 5571, 1, '0', 5571, nENVIO, 1, 200, 'SEM TAMPA', 'E' FROM DEREC_RMR_POSICAO "
            "WHERE RMR = 5571 AND SPS = 200 AND SIT_REG = 'E'");
        // SPS 30 occurs in one sending of 5571, so no further condition is needed. Order 5572
        // belongs to protocol 5571, although a protocol numbered 5572 exists too.
        executar(
            "INSERT INTO DEREC_RMR_RELDADOS (RMR, ITEM, SUBITEM, NR_OS, nENVIO, QTDE, SPS, SIT_REG) "
            "SELECT 5571, 2, '0', 5572, nENVIO, 1, 30, 'E' FROM DEREC_RMR_POSICAO WHERE RMR = 5571 AND SPS = 30");

        // 5574: the invoice's items (one of a product with two part numbers) and the units in stock
        executar(
            "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, SIT_REG) VALUES (5570, 'MD-557', 'MODULO 557', "
            "'E')");
        executar(
            "INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES "
            "(5570, 'PN-557A', 'E'), (5570, 'PN-557B', 'E')");
        // Items are stored as 2, 1, 3, so a list by item needs sorting. The live quantities add up
        // to 3 + 2 = 5; counting the cancelled item would give 14.
        executar(
            "INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, Item, CODPROD, qCom, SIT_REG) VALUES "
            "(5574, '2', '5501', 3, 'E'), (5574, '1', '5570', 2, 'E'), (5574, '3', '5570', 9, 'X')");
        executar("INSERT INTO COMPRA (nCPRA, RMR, TE, SIT_REG) VALUES (5574, 5574, 1, 'E')");
        // One live unit is stored for each live invoice item, fewer than the invoiced 3 and 2, so
        // units and quantities cannot stand in for each other.
        executar(
            "INSERT INTO FISCAL_LFRELESTQVDA (RMR, ITEM, CODPROD, CTRL_INTERNO, SERIE_PECA, SIT_REG) VALUES "
            "(5574, 2, 5501, 'P55742', 'SE-55742', 'E'), (5574, 1, 5570, 'P55741', 'SE-55741', 'E'), "
            "(5574, 3, 5570, 'P55743', 'SE-55743', 'X')");

        // 5575: the goods return, its item in the service stock
        executar(
            "INSERT INTO devmerc (nDevMerc, IDtDevMerc, IDeDevMerc, Tp_Dev, mDevMerc, sEmbDevMerc, aDevMerc, IDtRS, "
            "CRS, "
            "TE, SPS, SIT_REG) VALUES (5575, 1, 1, '1', '2', '1', '1', 1, 300, 3, 41, 'E')");
        // This link is the way from the protocol to the goods return, whose devmerc row holds the
        // party: type 1, code 300.
        executar("INSERT INTO devmerc_arqlf_entrada (nDevMerc, RMR) VALUES (5575, 5575)");
        executar(
            "INSERT INTO FISCAL_LFRELESTQSERV (RMR, ITEM, CODPROD, CTRL_INTERNO, SERIE_PECA, SIT_REG) VALUES "
            "(5575, 1, 5502, 'P55751', 'SE-55751', 'E')");
        // NR_OS is Null and IDprod identifies the unit instead, copied from the stock row just
        // inserted. ITEM is 3 and SUBITEM '7' here while the stock row has ITEM 1, so the source
        // of a displayed item number can be told.
        executar(
            "INSERT INTO DEREC_RMR_RELDADOS (RMR, ITEM, SUBITEM, NR_OS, IDprod, QTDE, SPS, SIT_REG) "
            "SELECT 5575, 3, '7', NULL, IDPROD, 1, 41, 'E' FROM FISCAL_LFRELESTQSERV WHERE RMR = 5575");
    });
}

}  // namespace oficina
