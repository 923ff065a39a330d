/*
 * Loads the parts side of the bench: two stocked parts, their single units, one temporary order
 * and two technician requests. The same quantities appear in several tables, as counters, as unit
 * rows and as request items, and they are written to agree, so a change to one has to be carried
 * to the others. Unit rows are linked to a request by NR_STP, where 0 means no request.
 */
#include "oficina_bancada.h"

#include "suporte.h"

namespace oficina {

void carregarPecas()
{
    using suporte::executar;
    // IGNORE keeps a row that is already there under the same key, whereas the REPLACE that
    // follows overwrites the status rows it collides with.
    executar("INSERT IGNORE INTO vendaztr_idespecie (IDeVDA, ESPECIE_VDA) VALUES (5, 'SOLICITACAO TECNICA')");
    executar(
        "REPLACE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES "
        "(112, 'ITEM COM O TECNICO', 'E'), (131, 'PECA RETIRADA DO STP', 'E'), "
        "(999, 'ENCERRADO', 'E')");

    // the parts of the service stock: 501 counted unit by unit, 502 of warranty class 11
    executar(
        "INSERT INTO sis_produto_estoque (CODPROD, ER, TE, CG, CT_VAL, SIT_REG) VALUES "
        "(501, 'S', 3, '5', 'S', 'E'), (502, 'S', 3, '11', 'N', 'E')");
    // The balance of 501 is 10 - 2 = 8, current less ordered. The 3 under QTD_STP are not taken
    // off, just as 502 keeps a balance of 5 with 1 under QTD_STP.
    executar(
        "INSERT INTO sis_produto_estoque_qtde (CODPROD, QTD_ATUAL, QTD_ER, QPER, QTD_PEDIDO, QTD_PEDIDO_ER, "
        "QTD_RSVA, QTD_STP, QTD_SALDO, SIT_REG) VALUES "
        "(501, 10, 10, 2, 2, 0, 0, 3, 8, 'E'), (502, 5, 5, 0, 0, 0, 0, 1, 5, 'E')");
    executar(
        "INSERT INTO sis_produto_estoque_valor (CODPROD, PRECO_VDA, vAQCPRA, cMO, CFMO, SIT_REG) VALUES "
        "(501, 10, 8, 1, 'R$', 'E'), (502, 25, 20, 1, 'R$', 'E')");
    // Three units of 501 and one of 502 carry request 700, which gives the QTD_STP values 3 and 1
    // above. The units of 501 on the request are split over two statuses, so counting by a single
    // SPS finds fewer than 3.
    executar(
        "INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES "
        "(501, 0, 105, 'E', '', 0), (501, 0, 105, 'E', '', 0), (501, 0, 105, 'E', '', 0), "
        "(501, 700, 639, 'E', '', 0), (501, 700, 639, 'E', '', 0), (501, 700, 112, 'E', '', 0), "
        "(502, 700, 639, 'E', '', 0)");

    // a bench's temporary order 77 of another order (1009), with 2 × 501 picked from the stock
    executar(
        "INSERT INTO zxtemp_osvda (PedServ, NR_OS, IDtVDA, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
        "(77, 1009, 9, 7, '2026-12-16', '15:00:00', 129, 'E')");
    executar(
        "INSERT INTO zxtemp_osvda_arqpedido (PedServ, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, QTD_SALDO, "
        "vCPECA, vUnCom, SPS, SIT_REG) VALUES (77, 1, 501, 2, 0, 0, 0, 0, 10, 10, 129, 'E')");
    executar(
        "INSERT INTO os_stec_suporte_tecnico_idTipo (IDtSupTec, SUPORTE_TECNICO, SIT_REG) VALUES (3, 'HARDWARE', 'E')");

    // technician 7's request 700, delivered to him, and his old request 699
    executar(
        "INSERT INTO OSVDA_STP (NR_STP, IDtVDA, OBSERVACAO, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
        "(699, 10, 'PEDIDO ANTIGO', 7, '2026-11-20', '08:00:00', 120, 'E'), "
        "(700, 10, 'BANCADA 3', 7, '2026-12-15', '09:00:00', 120, 'E')");
    // Items of 700 have QTD_SPE equal to QTDE (3 and 1) and status 112; the item of 699 still has
    // QTD_SPE 0 at 120, and no unit row above carries 699.
    executar(
        "INSERT INTO OSVDA_STP_ARQPEDIDO (IDpSTP, NR_STP, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, "
        "QTD_SALDO, SPS, SIT_REG) VALUES "
        "(6991, 699, 1, 502, 1, 0, 0, 0, 1, 120, 'E'), "
        "(7001, 700, 1, 501, 3, 0, 3, 0, 3, 112, 'E'), (7002, 700, 2, 502, 1, 0, 1, 0, 1, 112, 'E')");
}

}  // namespace oficina
