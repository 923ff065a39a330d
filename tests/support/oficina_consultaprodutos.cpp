// The workshop's service-product registry inquiry: its procedures (86502 report, 86402 consult)
// with the processes 7940 and 7941 and the reports 370 and 45 of process 7940; two
// manufacturers with a brand "ALFA" each, their types and classes; four service products and a
// stock product. See oficina.h.

#include "oficina.h"

#include "niveis.h"
#include "suporte.h"

namespace oficina {

void carregarConsultaProdutos()
{
    suporte::nivel(QStringLiteral("consultaProdutos"), [] {
        using suporte::executar;

        executar(
            "INSERT INTO sis_produto_fabr (cFABR, FABRICANTE, IDFABR, SIT_REG) VALUES "
            "(7901, 'ACME REGISTRO', 'Q1', 'E'), (7902, 'BETA REGISTRO', 'Q2', 'E')");
        // each manufacturer has a brand "ALFA", stored after the other workshop brands of that name
        executar(
            "INSERT INTO sis_produto_fabr_marca (cMAR, cFABR, MARCA, SIT_REG) VALUES "
            "(7911, 7901, 'ALFA', 'E'), (7912, 7901, 'OMEGA', 'E'), (7921, 7902, 'ALFA', 'E')");
        executar(
            "INSERT INTO sis_produto_servico_eqp (EQP, NOME_EQP, SIT_REG) VALUES "
            "(7931, 'SERVIDOR RACK', 'E'), (7932, 'SWITCH GERENCIAVEL', 'E'), (7933, 'ROTEADOR', 'E')");
        // ACME's ALFA: rack servers and switches; BETA's ALFA: routers; switches have no class
        executar(
            "INSERT INTO sis_produto_fabr_marca_eqp (cMAR, EQP, SIT_REG) VALUES "
            "(7911, 7931, 'E'), (7911, 7932, 'E'), (7921, 7933, 'E')");
        executar(
            "INSERT INTO sis_produto_servico_eqp_classeprod (CLPROD, CLASSE_PRODUTO, EQP, SIT_REG) VALUES "
            "(7941, 'FONTE RACK', 7931, 'E'), (7942, 'VENTOINHA', 7931, 'E'), (7943, 'ANTENA', 7933, 'E')");

        // 7951 and 7954 of ACME/ALFA (7951's code sorts after 7954's), 7952 of BETA/ALFA registered on
        // 15/03/2021, 7953 without a service row, 7955 a stock product, 7956 retired
        executar(
            "INSERT INTO sis_produto (CODPROD, TC, CODIGO, NOME_PRODUTO, cFABR, cMAR, cDepto, cSetor, NCM, DT_EM, "
            "DT_ATUA, SIT_REG) VALUES "
            "(7951, 'S', '9951', 'SERVIDOR ACME FONTE REDUNDANTE DE ALTA POTENCIA', 7901, 7911, 4, 21, '84715010', "
            "'2024-05-10', '2025-01-02', 'E'), "
            "(7952, 'S', '7952', 'ROTEADOR BETA', 7902, 7921, 4, 22, '85176259', '2021-03-15', '2021-03-15', 'E'), "
            "(7953, 'S', '7953', 'ROTEADOR SEM SERVICO', 7901, 7912, NULL, NULL, NULL, '2022-01-20', NULL, 'E'), "
            "(7954, 'S', '1954', 'SERVIDOR ACME VENTOINHA', 7901, 7911, 4, 21, '84715010', '2021-04-02', "
            "'2021-04-02', 'E'), "
            "(7955, 'E', '7955', 'PECA ESTOQUE REGISTRO', 7901, 7911, NULL, NULL, NULL, '2023-01-01', NULL, 'E'), "
            "(7956, 'S', '7956', 'SERVIDOR RETIRADO', 7901, 7911, NULL, NULL, NULL, '2021-03-20', NULL, 'X')");
        // 7954 is of the model MODELO REGISTRO of the brand ALFA
        executar(
            "INSERT INTO sis_produto_fabr_marca_mode (CMODE, NOME_MODELO, cMAR, SIT_REG) VALUES "
            "(7971, 'MODELO REGISTRO', 7911, 'E')");
        executar("UPDATE sis_produto SET cMODE = 7971 WHERE CODPROD = 7954");
        executar(
            "INSERT INTO sis_produto_servico (CODPROD, EQP, CLPROD, DM, SIT_REG) VALUES "
            "(7951, 7931, 7941, 'N', 'E'), (7952, 7933, NULL, 'R', 'E'), (7954, 7931, 7942, 'N', 'E'), "
            "(7956, 7931, 7941, 'N', 'E')");
        // 7951's second part number is retired: the registry lists it all the same
        executar(
            "INSERT INTO sis_produto_pncliente (cPNCLIENTE, CODPROD, TC, cPARTN, PN_CLIENTE, SIT_REG) VALUES "
            "(7961, 7951, 'S', 1, 'PN-7951A', 'E'), (7962, 7951, 'S', 2, 'PN-7951B', 'X'), "
            "(7963, 7952, 'S', 1, 'PN-7952', 'E'), (7964, 7954, 'S', 2, 'PN-7954', 'E'), "
            "(7965, 7955, 'E', 1, 'PN-7955', 'E')");
    });
}

}  // namespace oficina
