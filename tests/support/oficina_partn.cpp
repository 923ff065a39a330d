// The workshop's part-number registers (see oficina.h): the process catalogue of the rule and
// family registers, the parties of the rules and the rules themselves.

#include "oficina.h"

#include "suporte.h"

namespace oficina {

// Plain inserts with fixed ids. The tables lean on each other through those ids: parties come
// first, then the rules that name them, then the families and customer part numbers that name a
// rule. Changing an id here means changing it in each later insert that repeats it.
void carregarPartn()
{
    using suporte::executar;
    executar(
        "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES "
        "(848, 98086, 'CMA02-CONSULTAR MARCA DETALHADA', 'E')");
    // CMZ groups the parties: 4602 and 4603 are branches (IDcRS 4, with a NOME_FILIAL) under head
    // 4601, while 4604 and 4605 each stand alone with CMZ equal to their own CRS.
    executar(
        "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL, SIT_REG) VALUES "
        "(4601, 1, 3, 4601, 'IBERIA COMPUTADORES', NULL, 'E'), "
        "(4602, 1, 4, 4601, 'IBERIA COMPUTADORES', 'IBERIA FILIAL RECIFE', 'E'), "
        "(4603, 1, 4, 4601, 'IBERIA COMPUTADORES', 'IBERIA FILIAL CURITIBA', 'E'), "
        "(4604, 1, 3, 4604, 'NORTE PECAS SERVICOS', NULL, 'E'), "
        "(4605, 1, 3, 4605, 'ZETA INFORMATICA LTDA', NULL, 'E')");
    executar(
        "INSERT INTO sis_rs_fornecedor (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, SIT_REG) VALUES "
        "(4610, 4, 3, 4610, 'FORNECEDOR DE PARTN SA', 'E')");
    // Rule 4601 agrees with the customer part numbers below: 'ABC00000001' has TCPART 11
    // characters and its first QTICPART 3 are ICPART 'ABC'. A party is the pair IDtRS and CRS, so
    // (4, 4610) points at the supplier table and not at a customer.
    executar(
        "INSERT INTO sis_produto_partn (cPARTN, PARTN, IDtRS, CRS, IRV, TCPART, QTICPART, ICPART, CUS, DT_EM, HR_EM, "
        "SIT_REG) VALUES "
        "(4601, 'IBM', 1, 4601, 'S', 11, 3, 'ABC', 8, '2026-01-05', '09:00:00', 'E'), "
        "(4602, 'LIVRE', 4, 4610, 'N', NULL, NULL, NULL, 8, '2026-01-05', '09:00:00', 'E'), "
        "(4603, 'NORTE ANTIGA', 1, 4604, 'S', 5, 0, NULL, 8, '2026-01-05', '09:00:00', 'X')");
    executar(
        "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES "
        "(4601, '460001', 'PLACA MAE IBM', 'E', 'E'), (4602, '460002', 'MONITOR DE VIDEO IBM', 'E', 'E'), "
        "(4603, '460003', 'REPARO DE PLACA IBM', 'S', 'E'), (4604, '460004', 'PLACA RETIRADA', 'E', 'X')");
    executar(
        "INSERT INTO ibm_tpprocesso (cTPIBM, NOME_PROCESSO, TP, SIT_REG) VALUES "
        "(4601, 'TROCA DE PLACA', 'TP', 'E'), (4602, 'REPARO DE TELA', 'RT', 'E'), (4603, 'ANTIGO', 'AN', 'X')");
    // Code G10 exists under both rule 4602 and rule 4601, so FAMILIA alone does not identify a
    // row; cPARTN is needed too.
    executar(
        "INSERT INTO sis_produto_partn_familia (cFamProd, FAMILIA, NOME_FAMILIA, cPARTN, SIT_REG) VALUES "
        "(4601, 'G10', 'FAMILIA GERAL', 4602, 'E'), (4602, 'G10', 'FAMILIA GERAL', 4601, 'E'), "
        "(4603, 'G11', 'FAMILIA IBM', 4601, 'E'), (4604, 'G12', 'FAMILIA RETIRADA', 4601, 'X')");
    // TC repeats the product's own TC. Product 4602 has a live number without a rule and a
    // cancelled one with rule 4602, so a lookup that ignores SIT_REG would tie it to a rule.
    executar(
        "INSERT INTO sis_produto_pncliente (cPNCLIENTE, CODPROD, TC, cPARTN, PN_CLIENTE, NOME_PNCLIENTE, SIT_REG) "
        "VALUES (4601, 4601, 'E', 4601, 'ABC00000001', 'PLACA MAE DO CLIENTE IBM', 'E'), "
        "(4602, 4602, 'E', NULL, 'MON-01', 'MONITOR SEM REGRA', 'E'), "
        "(4603, 4603, 'S', 4601, 'ABC00000003', 'REPARO DO CLIENTE IBM', 'E'), "
        "(4604, 4602, 'E', 4602, 'LIVRE-02', 'MONITOR LIVRE', 'X')");
    executar("INSERT INTO sis_produto_pncliente_ibm (cPNCLIENTE, cTPIBM, CEI, SIT_REG) VALUES (4601, 4601, 'A', 'E')");
}

}  // namespace oficina
