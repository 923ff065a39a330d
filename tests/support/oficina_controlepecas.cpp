#include "oficina_controlepecas.h"

#include "niveis.h"
#include "suporte.h"

namespace oficina {

void carregarControlePecas()
{
    suporte::nivel(QStringLiteral("controlePecas"), [] {
        using suporte::executar;
        executar(
            "INSERT INTO sis_produto_estoque_cad_titulo (cTIT, NOME_TITULO, SIT_REG) VALUES (3051, 'CP305 TITULO', "
            "'E')");
        executar("INSERT INTO sis_produto_partn (cPARTN, PARTN, IDtRS, SIT_REG) VALUES (3051, 'CP305 REGRA', 1, 'E')");

        executar(
            "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, TC, NCM, IduCOM, orig, SIT_REG) VALUES "
            "(3051, 'CP-CAB', 'CABO CP305 FLAT', 'E', '85444200', 1, '0', 'E'), "
            "(3052, 'CP-BAT', 'BATERIA CP305', 'E', '85076000', 1, '0', 'E'), "
            "(3053, 'CP-CSR', 'CABO CP305 SEM REPARO', 'E', NULL, NULL, NULL, 'E'), "
            "(3054, 'CP-SOL', 'CABO CP305 SOLDADO', 'E', NULL, NULL, NULL, 'E'), "
            "(3057, 'CP-CPL', 'CABO CP305 DE PLACA', 'E', NULL, NULL, NULL, 'E'), "
            "(3055, 'CPT1', 'IMPRESSORA TERMICA CP305', 'S', '84433299', NULL, NULL, 'E'), "
            "(3056, 'CPT2', 'IMPRESSORA LASER CP305', 'S', NULL, NULL, NULL, 'E')");
        executar(
            "INSERT INTO sis_produto_estoque (CODPROD, ER, TE, cPE, cTIT, PARTNUMBER, SIT_REG) VALUES "
            "(3051, 'S', 3, 3710, NULL, 'PN-CAB305', 'E'), (3052, 'S', 3, 3710, 3051, 'PN-BAT305', 'E'), "
            "(3053, 'S', 3, 3710, NULL, NULL, 'E'), (3054, 'N', 1, 3710, NULL, NULL, 'E'), "
            "(3057, 'S', 3, 2001, NULL, NULL, 'E')");
        executar(
            "INSERT INTO sis_produto_estoque_qtde (CODPROD, QTD_ATUAL, QTD_ER, QTD_PEDIDO, QTD_SALDO, SIT_REG) VALUES "
            "(3051, 9, 4, 1, 8, 'E'), (3053, 2, 0, 0, 2, 'E'), (3054, 5, 0, 0, 5, 'E')");
        executar(
            "INSERT INTO sis_produto_estoque_valor (CODPROD, PRECO_VDA, vAQCPRA, cMO, SIT_REG) VALUES "
            "(3051, 30, 20, 1, 'E'), (3052, 10, 5, 1, 'E'), (3053, 20, 10, 1, 'E')");
        executar(
            "INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, cPARTN, SIT_REG) VALUES "
            "(3052, 'PN-B100', 3051, 'E'), (3055, 'PN-CP305', NULL, 'E')");
        executar("INSERT INTO sis_produto_foto (CODPROD, FD) VALUES (3056, 'S')");
        executar("INSERT INTO sis_produto_estoque_qes (CODPROD, C_PROD, QMS, SIT_REG) VALUES (3052, '3055', 2, 'E')");
    });
}

}  // namespace oficina
