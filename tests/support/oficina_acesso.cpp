/*
 * Adds the stock-window rows on top of workshop data that is already loaded, one SQL statement at
 * a time through suporte::executar. Settings and the existing parts 501 and 502 are adjusted
 * first, then parts 3701 to 3705 are built up table by table, and requests and a sale come last.
 * The order matters: an UPDATE that matches no row changes nothing and raises no SQL error, so the
 * bench's and the parts' rows must be there before this runs.
 */
#include "oficina_acesso.h"

#include "suporte.h"

namespace oficina {

// Meant to run once on a data set: the plain INSERTs use fixed numbers, so a second run would be
// refused or would double rows such as the units. The header's constants repeat these literals, so
// a number like 3705 must change in both places.
void carregarAcesso()
{
    using suporte::executar;

    // the search modes of the service module, the preset mode and the production kind
    executar("UPDATE estoqueztr_consulta SET P_SERV = 'S' WHERE P_SIS = 'S'");
    // IGNORE skips a row whose unique key is already taken, so an existing row of company 1 would
    // keep its own preset.
    executar("INSERT IGNORE INTO confmrd_vendas (cRSS, SIT_REG, SELVDAAUTO) VALUES (1, 'E', 'DIRETO GRID')");
    executar(
        "INSERT IGNORE INTO sis_produto_estoqueztr_producao (CPE, NOME_PRODUCAO, SIT_REG) VALUES "
        "(3710, 'NORMAL', 'E')");

    // the sale index by the stock category's margin, the sale types
    executar("UPDATE confmrd_revkorvante SET IAVSI = '2' WHERE cRSS = 1");
    executar(
        "INSERT IGNORE INTO sis_produto_estoque_cad_categoria (cCATEG, CATEGORIA, LC_VDA, SIT_REG) VALUES "
        "(3701, 'PEÇAS DE REPARO', '25', 'E')");
    executar(
        "INSERT IGNORE INTO vendaztr_idtipo (IDtVDA, cVDA, TIPO_VDA) VALUES "
        "(9, 9, 'VENDA PEÇAS OS'), (10, 10, 'SOLICITACAO TECNICA PEÇA')");
    // The NOT EXISTS guard looks at CG itself, so warranty 3792 is added once even if the table
    // has no unique key on it.
    executar(
        "INSERT INTO sis_produto_estoqueztr_garantia (CG, GARANTIA) SELECT '3792', 'ESTENDIDA' FROM DUAL "
        "WHERE NOT EXISTS (SELECT 1 FROM sis_produto_estoqueztr_garantia WHERE CG = '3792')");

    // the bench's parts as stock products of the repair stock
    executar("UPDATE sis_produto SET TC = 'E', NCM = '85322200' WHERE CODPROD IN (501, 502)");
    executar("UPDATE sis_produto_estoque SET cPE = 3710, cCATEG = 3701 WHERE CODPROD IN (501, 502)");
    executar(
        "INSERT INTO sis_produto_estoque_ctrltec (CODPROD, BSTP, CPPN, QMS) VALUES "
        "(501, 'NAO', 'N', 2), (502, 'NAO', 'N', 1)");
    executar("INSERT INTO sis_produto_estoque_qes (CODPROD, C_PROD, QMS, SIT_REG) VALUES (501, '10', 2, 'E')");

    // the parts the checks refuse
    executar(
        "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, DESCRICAO_PRODUTO, TC, NCM, SIT_REG) VALUES "
        "(3701, 'PC-3701', 'PECA SEM CLASSE FISCAL', 'PECA SEM CLASSE FISCAL', 'E', NULL, 'E'), "
        "(3702, 'PC-3702', 'PECA DE GARANTIA ESTENDIDA XX31', 'PECA DE GARANTIA ESTENDIDA XX31', 'E', '85322200', "
        "'E'), "
        "(3703, 'PC-3703', 'PECA BLOQUEADA PARA STP', 'PECA BLOQUEADA PARA STP', 'E', '85322200', 'E'), "
        "(3704, 'PC-3704', 'PECA COM ACESSO CONTROLADO', 'PECA COM ACESSO CONTROLADO', 'E', '85322200', 'E'), "
        "(3705, 'PC-3705', 'PECA SEM SALDO', 'PECA SEM SALDO', 'E', '85322200', 'E')");
    executar(
        "INSERT INTO sis_produto_estoque (CODPROD, ER, TE, CG, cPE, cCATEG, SIT_REG) VALUES "
        "(3701, 'S', 3, NULL, 3710, 3701, 'E'), (3702, 'S', 3, '3792', 3710, 3701, 'E'), "
        "(3703, 'S', 3, NULL, 3710, 3701, 'E'), (3704, 'S', 3, NULL, 3710, 3701, 'E'), "
        "(3705, 'S', 3, NULL, 3710, 3701, 'E')");
    // 3701 is left out on purpose to have no counter row at all, while 3705 has one with zeros;
    // the two cases must stay distinct.
    executar(
        "INSERT INTO sis_produto_estoque_qtde (CODPROD, QTD_ATUAL, QTD_ER, QTD_PEDIDO, QTD_SALDO, SIT_REG) VALUES "
        "(3702, 2, 2, 0, 2, 'E'), (3703, 2, 2, 0, 2, 'E'), (3704, 2, 2, 0, 2, 'E'), (3705, 0, 0, 0, 0, 'E')");
    executar(
        "INSERT INTO sis_produto_estoque_valor (CODPROD, PRECO_VDA, vAQCPRA, cMO, SIT_REG) VALUES "
        "(3702, 15, 12, 1, 'E'), (3703, 15, 12, 1, 'E'), (3704, 15, 12, 1, 'E')");
    // Each row sets one flag only, 3703 BSTP and 3704 CPPN, so a refusal of either part has a
    // single cause here.
    executar(
        "INSERT INTO sis_produto_estoque_ctrltec (CODPROD, BSTP, CPPN, QMS) VALUES "
        "(3703, 'SIM', 'N', 1), (3704, 'NAO', 'S', 1)");
    executar("INSERT INTO estoque_cppn (C_PECA, C_PROD) VALUES ('3704', '11')");
    // The repeated tuples are intended: one row stands for one unit. Two rows for 3702 match its
    // QTD_ATUAL of 2, and NR_STP 0 ties them to no request.
    executar(
        "INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES "
        "(502, 0, 105, 'E', '', 0), (502, 0, 105, 'E', '', 0), "
        "(3702, 0, 105, 'E', '', 0), (3702, 0, 105, 'E', '', 0), (3703, 0, 105, 'E', '', 0), "
        "(3703, 0, 105, 'E', '', 0), (3704, 0, 105, 'E', '', 0), (3704, 0, 105, 'E', '', 0)");

    // the write-off: technician 8's request, a closed item of request 700, the parts sale of 1001
    executar(
        "INSERT INTO OSVDA_STP (NR_STP, IDtVDA, OBSERVACAO, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
        "(702, 10, 'BANCADA 9', 9, '2026-12-16', '10:00:00', 120, 'E')");
    // The balance is the quantity less what was written off: 7003 has 1 - 1 = 0, 7021 has 1 - 0 =
    // 1. Item 7022 also shows a balance of 1, so only its SIT_REG 'X' keeps it apart from an open
    // item.
    executar(
        "INSERT INTO OSVDA_STP_ARQPEDIDO (IDpSTP, NR_STP, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, "
        "QTD_SALDO, SPS, SIT_REG) VALUES "
        "(7003, 700, 3, 501, 1, 0, 1, 1, 0, 999, 'E'), "
        "(7021, 702, 1, 502, 1, 0, 1, 0, 1, 112, 'E'), (7022, 702, 2, 501, 1, 0, 1, 0, 1, 112, 'X')");
    // This unit backs item 7021: same part, same request and same status 112. Changing one of the
    // three on one side only would leave the item without its unit.
    executar(
        "INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES "
        "(502, 702, 112, 'E', '', 0)");
    executar(
        "INSERT INTO osvda (OSVDA, NR_OS, IDtVDA, CVDA, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
        "(3790, 1001, 9, 9, 7, '2026-12-16', '14:00:00', 131, 'E')");
}

}  // namespace oficina
