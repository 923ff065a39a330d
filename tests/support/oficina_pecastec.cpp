/*
 * Builds the data of the parts screen from the catalogue up: process and warranty, products, stock
 * counters and controls, then two service orders with their parts sales and one open parts
 * request. Each part from 37602 to 37607 departs from the ordinary case in its own way, so a test
 * can tie a refusal to one cause. The whole sequence is a single lambda handed to suporte::nivel,
 * and its later inserts reuse the ids of the earlier ones.
 */
#include "oficina_pecastec.h"

#include "niveis.h"
#include "suporte.h"

namespace oficina {

void carregarPecasStec()
{
    suporte::nivel(QStringLiteral("pecasStec"), [] {
        using suporte::executar;
        // Adds just the process the screen does not handle; 61, 149 and 150 are not inserted by
        // this function, so it relies on the workshop's own rows for them.
        executar(
            "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES "
            "(37699, 37601, '04-OUTRO PROCESSO', 'E')");
        executar("INSERT INTO sis_produto_estoqueztr_garantia (CG, GARANTIA) VALUES ('37661', 'FABRICACAO')");

        // 37606 is the only part with a null NCM. The service product 37610 has none either, but
        // it is TC 'S', unlike the parts.
        executar(
            "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, TC, NCM, SIT_REG) VALUES "
            "(37610, 'ST-NB', 'NOTEBOOK STEC', 'S', NULL, 'E'), "
            "(37601, 'ST-BAT', 'BATERIA STEC', 'E', '85076000', 'E'), "
            "(37602, 'ST-CAB', 'CABO STEC', 'E', '85444200', 'E'), "
            "(37603, 'ST-EXT', 'FONTE STEC', 'E', '85044010', 'E'), "
            "(37604, 'ST-ZER', 'TECLADO STEC', 'E', '84716052', 'E'), "
            "(37605, 'ST-CPN', 'TELA STEC', 'E', '85285900', 'E'), "
            "(37606, 'ST-NCM', 'CHAVE STEC', 'E', NULL, 'E'), "
            "(37607, 'ST-STP', 'PLACA STEC', 'E', '84733049', 'E')");
        executar("INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES (37610, 'PN-STEC', 'E')");
        // 37603 is the one part with another warranty code, and 37601 the one with a PARTNUMBER;
        // the remaining columns are the same for all seven.
        executar(
            "INSERT INTO sis_produto_estoque (CODPROD, ER, TE, cPE, CG, PARTNUMBER, SIT_REG) VALUES "
            "(37601, 'S', 3, 3710, '37661', 'PN-BAT-376', 'E'), (37602, 'S', 3, 3710, '37661', NULL, 'E'), "
            "(37603, 'S', 3, 3710, '3792', NULL, 'E'), (37604, 'S', 3, 3710, '37661', NULL, 'E'), "
            "(37605, 'S', 3, 3710, '37661', NULL, 'E'), (37606, 'S', 3, 3710, '37661', NULL, 'E'), "
            "(37607, 'S', 3, 3710, '37661', NULL, 'E')");
        // 37602 is absent here, which differs from 37604: the first has no row to read, the second
        // has a row whose counters are 0. For 37601 the current quantity 5 and the free 3 differ,
        // so a test can tell which of them was shown.
        executar(
            "INSERT INTO sis_produto_estoque_qtde (CODPROD, QTD_ATUAL, QTD_ER, QTD_PEDIDO, QTD_STP, QTD_SALDO, "
            "SIT_REG) VALUES (37601, 5, 3, 1, 0, 3, 'E'), (37603, 3, 3, 0, 0, 3, 'E'), (37604, 0, 0, 0, 0, 0, 'E'), "
            "(37605, 3, 3, 0, 0, 3, 'E'), (37606, 3, 3, 0, 0, 3, 'E'), (37607, 3, 3, 0, 0, 3, 'E')");
        // three units of the repair stock behind each free balance of 3
        for (long long p : {37601LL, 37603LL, 37605LL, 37606LL, 37607LL})
            for (int i = 0; i < 3; ++i)
                executar(
                    "INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES "
                    "(?, 0, 105, 'E', '', 0)",
                    {p});
        // Only 37601 has a price row, so the other parts give nulls in an outer join and vanish
        // from an inner one.
        executar(
            "INSERT INTO sis_produto_estoque_valor (CODPROD, PRECO_VDA, vAQCPRA, cMO, MOEDA_VDA, CFMVDA, SIT_REG) "
            "VALUES (37601, 10, 6, 1, 'R$', '1', 'E')");
        // 37605 asks for the per-product control (CPPN 'S') but gets no row in the next table,
        // while 37601 has such a row with CPPN 'N'. Parts without a row here have no control
        // settings at all.
        executar(
            "INSERT INTO sis_produto_estoque_ctrltec (CODPROD, BSTP, CPPN, QMS) VALUES "
            "(37601, 'SIM', 'N', 2), (37605, 'SIM', 'S', 1), (37607, 'NAO', 'N', 1)");
        // C_PROD holds the product number as text. QMS 2 repeats the value given to 37601 in the
        // control row above, so keep the two equal.
        executar("INSERT INTO sis_produto_estoque_qes (CODPROD, C_PROD, QMS, SIT_REG) VALUES (37601, '37610', 2, 'E')");
        executar("INSERT INTO sis_estoque_partn (PN_CLIENTE, PARTN, CODPROD) VALUES ('PN-ST-BAT', 'PADRAO', 37601)");

        // the orders and their receipt's inbound document
        executar("INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (37620, 37620, 'E')");
        // Receipt and fiscal document share the number 37620, which is also the first order's
        // number; 37621 is the order whose own number differs from its receipt's.
        executar("INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, CMZ, SIT_REG) VALUES (37620, 1, 100, 1, 'E')");
        for (long long nr : {37620LL, 37621LL}) {
            // The bound values fill NR_OS, CTRL_INTERNO and SERIE_PECA in that order. For 37621
            // they are 37621, "P037621" and "SN-37621"; 37620 gets "P000124", which cannot be
            // worked out from the order number.
            executar(
                "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, CCSP, SIT_ITEM, CUS, DT_EM, HR_EM, "
                "SIT_REG) VALUES (?, 37620, 37610, ?, ?, 19, 'OK', 7, '2026-12-10', '08:00:00', 'E')",
                {nr, nr == 37620 ? QStringLiteral("P000124") : QStringLiteral("P0%1").arg(nr),
                 QStringLiteral("SN-%1").arg(nr)});
            executar("INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, CF_TEC, SIT_REG) VALUES (?, 37620, 229, 8, 'E')",
                     {nr});
        }
        // 37632 is the newest sale of the order but cancelled, so the latest live one is 37630.
        // Dropping the SIT_REG filter would pick the wrong sale.
        executar(
            "INSERT INTO OSVDA (OSVDA, NR_OS, CVDA, CUS, DT_EM, HR_EM, SPS, SIT_REG, NR_STP) VALUES "
            "(37629, 37620, 9, 8, '2026-12-12', '10:00:00', 120, 'E', NULL), "
            "(37630, 37620, 9, 7, '2026-12-15', '09:30:00', 120, 'E', 37641), "
            "(37632, 37620, 9, 7, '2026-12-16', '11:00:00', 120, 'X', NULL)");
        // The cancelled sale holds 5 of 37601 and the live one 1: a sum over live items gives 1,
        // and one that forgets SIT_REG gives 6.
        executar(
            "INSERT INTO OSVDA_ARQPEDIDO (OSVDA, ITEM, CODPROD, QTDE, SPS, SIT_REG) VALUES "
            "(37629, 1, 37603, 1, 120, 'E'), (37630, 1, 37601, 1, 120, 'E'), (37630, 2, 37602, 2, 120, 'E'), "
            "(37632, 1, 37601, 5, 120, 'X')");
        // technician 8's open parts request for part 37607
        executar("INSERT INTO osvda_stp (NR_STP, CUS, SPS, SIT_REG) VALUES (37640, 8, 120, 'E')");
        // The item carries the part and the header row the technician, so finding who holds 37607
        // takes both, joined by NR_STP.
        executar(
            "INSERT INTO osvda_stp_arqpedido (NR_STP, CODPROD, QTDE, SPS, SIT_REG) VALUES (37640, 37607, 1, 120, 'E')");
    });
}

}  // namespace oficina
