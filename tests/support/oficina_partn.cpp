// The workshop's part-number registers (see oficina.h): the process catalogue of the rule and
// family registers, the parties of the rules and the rules themselves.

#include "oficina.h"

#include "suporte.h"

namespace oficina {

void carregarPartn()
{
    using suporte::executar;
    executar("INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES "
             "(98118, 'CADASTRO PARTN', 118, 11, 'E'), (98541, 'CADASTRO FAMILIA PARTN', 541, 11, 'E'), "
             "(98086, 'CADASTRO MARCA', 86, 11, 'E'), (98570, 'CADASTRO PN CLIENTE', 570, 11, 'E'), "
             "(98295, 'CADASTRO RELACAO PN CLIENTE FAMILIA', 295, 11, 'E'), (98327, 'CADASTRO FICHA DE REPARO', 327, 11, 'E')");
    executar("INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES "
             "(852, 98118, 'IPN01-INCLUIR PARTN', 'E'), (853, 98118, 'CPN01-CONSULTAR PARTN', 'E'), "
             "(854, 98118, 'EPN01-MANUTENÇÃO PARTN', 'E'), "
             "(2380, 98541, 'IFP01-INCLUIR FAMILIA PARTN', 'E'), (2381, 98541, 'EFP01-MANUTENÇÃO FAMILIA PARTN', 'E'), "
             "(840, 98086, 'IMA01-INCLUIR MARCA', 'E'), (842, 98086, 'EMA01-MANUTENÇÃO MARCA', 'E'), "
             "(847, 98086, 'CMA01-CONSULTAR MARCA', 'E'), (848, 98086, 'CMA02-CONSULTAR MARCA DETALHADA', 'E'), "
             "(855, 98570, 'IPC01-INCLUIR PN CLIENTE', 'E'), (856, 98570, 'CPC01-CONSULTAR PN CLIENTE', 'E'), "
             "(857, 98570, 'EPC01-MANUTENÇÃO PN CLIENTE', 'E'), "
             "(2385, 98295, 'IRF01-INCLUIR FAMILIA DO PN', 'E'), (2386, 98295, 'ERF01-MANUTENÇÃO FAMILIA DO PN', 'E'), "
             "(2387, 98295, 'CRF01-CONSULTAR FAMILIA DO PN', 'E'), "
             "(2385, 98327, 'IFR01-INCLUIR FICHA DE REPARO', 'E'), (2386, 98327, 'CFR01-CONSULTAR FICHA DE REPARO', 'E'), "
             "(2387, 98327, 'RFR01-REPARAR FICHA DE REPARO', 'E')");
    executar("INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL, SIT_REG) VALUES "
             "(4601, 1, 3, 4601, 'IBERIA COMPUTADORES', NULL, 'E'), "
             "(4602, 1, 4, 4601, 'IBERIA COMPUTADORES', 'IBERIA FILIAL RECIFE', 'E'), "
             "(4603, 1, 4, 4601, 'IBERIA COMPUTADORES', 'IBERIA FILIAL CURITIBA', 'E'), "
             "(4604, 1, 3, 4604, 'NORTE PECAS SERVICOS', NULL, 'E'), "
             "(4605, 1, 3, 4605, 'ZETA INFORMATICA LTDA', NULL, 'E')");
    executar("INSERT INTO sis_rs_fornecedor (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, SIT_REG) VALUES "
             "(4610, 4, 3, 4610, 'FORNECEDOR DE PARTN SA', 'E')");
    executar("INSERT INTO sis_produto_partn (cPARTN, PARTN, IDtRS, CRS, IRV, TCPART, QTICPART, ICPART, CUS, DT_EM, HR_EM, "
             "SIT_REG) VALUES "
             "(4601, 'IBM', 1, 4601, 'S', 11, 3, 'ABC', 8, '2026-01-05', '09:00:00', 'E'), "
             "(4602, 'LIVRE', 4, 4610, 'N', NULL, NULL, NULL, 8, '2026-01-05', '09:00:00', 'E'), "
             "(4603, 'NORTE ANTIGA', 1, 4604, 'S', 5, 0, NULL, 8, '2026-01-05', '09:00:00', 'X')");
    executar("INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES "
             "(4601, '460001', 'PLACA MAE IBM', 'E', 'E'), (4602, '460002', 'MONITOR DE VIDEO IBM', 'E', 'E'), "
             "(4603, '460003', 'REPARO DE PLACA IBM', 'S', 'E'), (4604, '460004', 'PLACA RETIRADA', 'E', 'X')");
    executar("INSERT INTO ibm_tpprocesso (cTPIBM, NOME_PROCESSO, TP, SIT_REG) VALUES "
             "(4601, 'TROCA DE PLACA', 'TP', 'E'), (4602, 'REPARO DE TELA', 'RT', 'E'), (4603, 'ANTIGO', 'AN', 'X')");
    executar("INSERT INTO sis_produto_partn_familia (cFamProd, FAMILIA, NOME_FAMILIA, cPARTN, SIT_REG) VALUES "
             "(4601, 'G10', 'FAMILIA GERAL', 4602, 'E'), (4602, 'G10', 'FAMILIA GERAL', 4601, 'E'), "
             "(4603, 'G11', 'FAMILIA IBM', 4601, 'E'), (4604, 'G12', 'FAMILIA RETIRADA', 4601, 'X')");
    executar("INSERT INTO sis_produto_pncliente (cPNCLIENTE, CODPROD, TC, cPARTN, PN_CLIENTE, NOME_PNCLIENTE, SIT_REG) "
             "VALUES (4601, 4601, 'E', 4601, 'ABC00000001', 'PLACA MAE DO CLIENTE IBM', 'E'), "
             "(4602, 4602, 'E', NULL, 'MON-01', 'MONITOR SEM REGRA', 'E'), "
             "(4603, 4603, 'S', 4601, 'ABC00000003', 'REPARO DO CLIENTE IBM', 'E'), "
             "(4604, 4602, 'E', 4602, 'LIVRE-02', 'MONITOR LIVRE', 'X')");
    executar("INSERT INTO sis_produto_pncliente_ibm (cPNCLIENTE, cTPIBM, CEI, SIT_REG) VALUES (4601, 4601, 'A', 'E')");
}

}  // namespace oficina
