/*
 * Stores two technicians' part requests and parts sales in states that differ in whether something
 * is left to return. Requests live in OSVDA_STP with their items, sales in osvda with theirs, and
 * one link row joins a sale item to the request item it came from. The stock units point back to a
 * request through NR_STP and to a sale through CTRLS and NR_CTRLS, so item quantities and unit
 * rows must be changed together.
 */
#include "oficina_devolucao.h"

#include "niveis.h"
#include "suporte.h"

namespace oficina {

void carregarDevolucao()
{
    suporte::nivel(QStringLiteral("devolucao"), [] {
        using suporte::executar;
        executar(
            "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES "
            "(1572, 37501, 'DEVOLVER PEÇA AVULSA', 'E')");
        // REPLACE overwrites a status that is already there, so these names hold whatever was
        // loaded before. The sale types below use INSERT IGNORE, which leaves an existing row as
        // it is.
        executar(
            "REPLACE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES "
            "(112, 'ITEM COM O TECNICO', 'E'), (121, 'PECA DEVOLVIDA', 'E'), (131, 'PECA RETIRADA DO STP', 'E')");
        executar(
            "INSERT IGNORE INTO vendaztr_idtipo (IDtVDA, cVDA, TIPO_VDA) VALUES "
            "(9, 9, 'VENDA PEÇAS OS'), (10, 10, 'SOLICITACAO TECNICA PEÇA')");
        // Part 3581 and request 3581 share a number, as do part 3582 and request 3582, so a join
        // on the wrong column can still find a row.
        executar(
            "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES "
            "(3581, 'B100', 'BATERIA', 'E', 'E'), (3582, 'C200', 'CABO DE FORCA', 'E', 'E')");

        executar(
            "INSERT INTO OSVDA_STP (NR_STP, IDtVDA, OBSERVACAO, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
            "(3581, 10, 'BANCADA 5', 7, '2026-12-15', '09:00:00', 120, 'E'), "
            "(3582, 10, 'BANCADA 6', 8, '2026-12-15', '09:30:00', 120, 'E')");
        // QTD_DEV is Null in item 35812 and 0 in the others. In SQL, adding to Null gives Null, so
        // a sum on this column needs a default of 0.
        executar(
            "INSERT INTO OSVDA_STP_ARQPEDIDO (IDpSTP, NR_STP, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, "
            "QTD_SALDO, SPS, SIT_REG) VALUES "
            "(35811, 3581, 1, 3581, 2, 0, 2, 0, 2, 112, 'E'), "
            "(35812, 3581, 2, 3582, 1, NULL, 1, 0, 1, 112, 'E'), "
            "(35813, 3581, 3, 3581, 1, 0, 0, 0, 1, 120, 'E'), "
            "(35821, 3582, 1, 3581, 1, 0, 1, 0, 1, 112, 'E')");

        executar(
            "INSERT INTO osvda (OSVDA, NR_OS, IDtVDA, CVDA, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
            "(3583, 1002, 9, 9, 7, '2026-12-16', '10:00:00', 131, 'E'), "
            "(3584, 1003, 9, 9, 8, '2026-12-16', '11:00:00', 131, 'E')");
        // Item 35831 has 3 issued and 1 returned, which leaves 2, matching the two units stored
        // below for sale 3583. Item 35841 leaves 1, matching the single unit of sale 3584.
        executar(
            "INSERT INTO osvda_arqpedido (IDpOSVDA, OSVDA, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, "
            "QTD_SALDO, "
            "SPS, SIT_REG) VALUES "
            "(35831, 3583, 1, 3582, 3, 1, 3, 0, 0, 131, 'E'), "
            "(35841, 3584, 1, 3581, 1, 0, 1, 0, 0, 131, 'E')");
        // Item 35841 gets no link row, so it is a sale item whose request cannot be found from
        // here.
        executar(
            "INSERT INTO osvda_stp_arqpedido_reldados (IDpSTP, QTDE, IDpOSVDA, SPS, SIT_REG) VALUES "
            "(35812, 1, 35831, 131, 'E')");
        // the units in the repair stock: those the requests hold for the technicians, and those the
        // sales consumed
        executar(
            "INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES "
            "(3581, 3581, 112, 'E', '', 0), (3581, 3581, 112, 'E', '', 0), (3582, 3581, 112, 'E', '', 0), "
            "(3581, 3582, 112, 'E', '', 0), (3582, 3581, 640, 'E', 'OSVDA', 3583), (3582, 3581, 640, 'E', 'OSVDA', "
            "3583), "
            "(3581, 0, 640, 'E', 'OSVDA', 3584)");
    });
}

}  // namespace oficina
