/*
 * Loads two parts with their stock figures, then two requests with their items and reserved units,
 * and last a temporary order, all in one lambda given to suporte::nivel. The quantities are
 * written by hand in several tables, so they have to be kept in step when one changes.
 */
#include "oficina_retiradastp.h"

#include "niveis.h"
#include "suporte.h"

namespace oficina {

void carregarRetiradaStp()
{
    suporte::nivel(QStringLiteral("retiradaStp"), [] {
        using suporte::executar;
        executar(
            "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, DESCRICAO_PRODUTO, TC, NCM, SIT_REG) VALUES "
            "(3961, 'B100', 'BATERIA B100', 'BATERIA B100', 'E', '85065010', 'E'), "
            "(3962, 'C200', 'CABO DE FORCA C200', 'CABO DE FORCA C200', 'E', '85444200', 'E')");
        executar(
            "INSERT INTO sis_produto_estoque (CODPROD, ER, TE, CG, cPE, cCATEG, SIT_REG) VALUES "
            "(3961, 'S', 3, NULL, 3710, 3701, 'E'), (3962, 'S', 3, NULL, 3710, 3701, 'E')");
        // QTD_SALDO is QTD_ATUAL less QTD_STP: 5 - 4 = 1 and 1 - 1 = 0. QTD_STP equals the number
        // of unit rows inserted below for request 3960.
        executar(
            "INSERT INTO sis_produto_estoque_qtde (CODPROD, QTD_ATUAL, QTD_ER, QTD_PEDIDO, QTD_STP, QTD_SALDO, "
            "SIT_REG) "
            "VALUES (3961, 5, 5, 0, 4, 1, 'E'), (3962, 1, 1, 0, 1, 0, 'E')");
        executar(
            "INSERT INTO sis_produto_estoque_valor (CODPROD, PRECO_VDA, vAQCPRA, cMO, SIT_REG) VALUES "
            "(3961, 20, 10, 1, 'E'), (3962, 8, 4, 1, 'E')");
        executar("INSERT INTO sis_produto_estoque_qes (CODPROD, C_PROD, QMS, SIT_REG) VALUES (3961, '10', 2, 'E')");

        executar(
            "INSERT INTO OSVDA_STP (NR_STP, IDtVDA, OBSERVACAO, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
            "(3960, 10, 'BANCADA 3', 7, '2026-12-16', '11:00:00', 120, 'E'), "
            "(3969, 10, 'BANCADA 9', 8, '2026-12-16', '11:00:00', 120, 'E')");
        // Part 3961 is on items 1 and 3 of the same request, so request and part together do not
        // identify an item; IDpSTP does.
        executar(
            "INSERT INTO OSVDA_STP_ARQPEDIDO (IDpSTP, NR_STP, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, "
            "QTD_SALDO, SPS, SIT_REG) VALUES "
            "(39601, 3960, 1, 3961, 2, 0, 2, 0, 2, 112, 'E'), (39602, 3960, 2, 3962, 1, 0, 1, 0, 1, 112, 'E'), "
            "(39603, 3960, 3, 3961, 1, 0, 1, 0, 1, 112, 'E'), (39691, 3969, 1, 3962, 1, 0, 1, 0, 1, 112, 'E')");
        // The last row has NR_STP 0 and status 105, so it belongs to neither request: 3961 has
        // five rows here, four of them for 3960.
        executar(
            "INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES "
            "(3961, 3960, 112, 'E', '', 0), (3961, 3960, 112, 'E', '', 0), (3961, 3960, 112, 'E', '', 0), "
            "(3961, 3960, 112, 'E', '', 0), (3962, 3960, 112, 'E', '', 0), (3961, 0, 105, 'E', '', 0)");

        executar(
            "INSERT INTO zxtemp_osvda (PedServ, NR_OS, IDtVDA, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
            "(3977, 1001, 10, 7, '2026-12-16', '15:30:00', 129, 'E')");
    });
}

}  // namespace oficina
