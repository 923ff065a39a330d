-- The external-repair report screen in the demo: the workflow's "Relatorios CTRLEPF" opens it for
-- the reports (procedure 88398), "Consultar CTRLEPF" for the consult (88296) and its own
-- "Estatistica" switches to the statistics (88497), all of form 302. The reports' processes:
-- 7662 dispatches and remittances (reports 111 and 150, the records at 380 to 383), 7663 units
-- pending at suppliers (112, 384 to 399; 113, 384 alone), 7664 the general list (130 "PENDENCIA
-- FISCAL CTRLEPF", the return statuses), 7665 billing and management (120, 121, 135).

INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (88296, 'CONSULTA CTRLEPF FORNECEDOR', 302, 11, 'E'), (88398, 'RELATORIO CTRLEPF', 302, 11, 'E'),
  (88497, 'ESTATISTICA CTRLEPF', 302, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES
  (7662, 88296, '01-ENVIO E REMESSA FORNECEDOR', 'E'), (7663, 88296, '02-PENDENCIA NO FORNECEDOR', 'E'),
  (7662, 88398, '01-ENVIO E REMESSA FORNECEDOR', 'E'), (7663, 88398, '02-PENDENCIA NO FORNECEDOR', 'E'),
  (7664, 88398, '03-CONSULTA GERAL CTRLEPF', 'E'), (7665, 88398, '04-FATURAMENTO E GERENCIA', 'E'),
  (7663, 88497, '02-PENDENCIA NO FORNECEDOR', 'E'), (7664, 88497, '03-CONSULTA GERAL CTRLEPF', 'E');
INSERT INTO meridano_doc_relatorio (cREL, RELATORIO, AJUDA, SIT_REG) VALUES
  (111, 'ENVIOS E REMESSAS', 'UNIDADES ENVIADAS AOS FORNECEDORES COM SUAS NOTAS DE ENTRADA E DE REMESSA', 'E'),
  (150, 'ENVIOS DO FORNECEDOR', 'INFORME O FORNECEDOR: UNIDADES ENVIADAS A ELE', 'E'),
  (112, 'PENDENCIAS NO FORNECEDOR', 'UNIDADES QUE AGUARDAM O FORNECEDOR', 'E'),
  (113, 'AGUARDANDO POSICAO DO FORNECEDOR', 'UNIDADES SEM A POSICAO DO FORNECEDOR', 'E'),
  (120, 'GERENCIA DO FATURAMENTO', 'INFORME O FORNECEDOR: VALORES DO FORNECEDOR, DO CLIENTE E O LUCRO', 'E'),
  (121, 'NOTAS DE RETORNO E FATURA', 'REGISTROS COM A FATURA DO FORNECEDOR A PAGAR', 'E'),
  (135, 'REGISTROS FATURADOS', 'REGISTROS COM ORCAMENTO DO FORNECEDOR', 'E');
INSERT INTO meridano_doc_relatorio_pse (PSE, cREL, SIT_REG) VALUES
  (7662, 111, 'E'), (7662, 150, 'E'), (7663, 112, 'E'), (7663, 113, 'E'), (7664, 130, 'E'),
  (7665, 120, 'E'), (7665, 121, 'E'), (7665, 135, 'E');

-- the statuses of the general list's report 130
UPDATE ztr_status_ctrlepf SET RETF = 'S' WHERE SPS IN (385, 388, 390);

-- The partner workshop billed the two units it returned to position (P889930, P889940): the
-- management list of "04-FATURAMENTO E GERENCIA" shows the supplier's values, the bill and the profit.
UPDATE os_ctrlepf SET vSERV = 420.00, vDESCONTO = 20.00, vTERZ = 0, vFRETE = 35.50, vOUTROS = 0, vDESC = 0,
  vFATURA = 435.50, NR_NFFAT = 5521, DT_NFFAT = '2026-12-16', SIT_PAG = '2'
 WHERE NR_OS IN (88993, 88994);

-- The workshop's budget of P889920 is paid (SIT_PAG 1): "REGISTROS FATURADOS" and the query's
-- "CONSULTA GERAL CTRLEPF PAGOS" list it with its bill, and their printouts carry the billed total.
UPDATE os_ctrlepf SET vSERV = 280.00, vDESCONTO = 0, vTERZ = 0, vFRETE = 0, vOUTROS = 0, vDESC = 0, vFATURA = 280.00,
  NR_NFFAT = 5530, DT_NFFAT = '2026-12-17', SIT_PAG = '1'
 WHERE NR_OS = 88992;
