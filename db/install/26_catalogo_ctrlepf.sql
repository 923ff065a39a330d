-- The external repair: its query and dispatch (form 301), maintenance (form 89), remittance (form
-- 85) and the maintenance screen of its records (form 304), each procedure with its processes. The
-- maintenance process of form 89 is listed for the empty context as well as for "REPARO" (the
-- process list follows the context an earlier screen left). The query screen (procedure 30130)
-- finds its procedure by its form, 301, which the dispatch shares; the dispatch names its own
-- procedures, so the query's row comes first.

INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (30130, 'CONSULTA CTRLEPF', 301, 11, 'E'),
  (30101, 'CTRLEPF-CONTROLE EXTERNO DE PRODUTOS NO FORNECEDOR', 89, 11, 'E'),
  (30102, 'CTRLEPF-ENVIO', 301, 11, 'E'),
  (30103, 'CTRLEPF-REMESSA', 85, 11, 'E'),
  (30195, 'CMER-ENVIO', 301, 11, 'E'),
  (30196, 'CMER-REMESSA', 85, 11, 'E'),
  (30199, 'CMER-TERCERIZACAO', 89, 11, 'E'),
  (30304, 'CMER CTRLEPF', 304, 11, 'E');

INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, CMER, SIT_REG) VALUES
  (6420, 30130, '02-PENDENCIAS CTRLEPF', NULL, NULL, 'E'),
  (652, 30101, 'MANUTENÇÃO CTRLEPF', NULL, NULL, 'E'),
  (650, 30102, '650-RMA CTRLEPF', NULL, NULL, 'E'),
  (651, 30102, '651-TERCERIZAR CTRLEPF', NULL, NULL, 'E'),
  (653, 30103, '653-REMESSA CTRLEPF', NULL, NULL, 'E'),
  (9657, 30195, '9657-ESTORNO ENVIO', NULL, 'ESTORNAR', 'E'),
  (9663, 30196, '9663-REIMPRIMIR PROTOCOLO RMX', NULL, 'REIMPRIMIR', 'E'),
  (9664, 30196, '9664-REIMPRIMIR ETIQUETAS', NULL, 'REIMPRIMIR', 'E'),
  (9665, 30196, '9665-ESTORNAR REMESSA CTRLEPF', NULL, 'ESTORNAR', 'E'),
  (652, 30199, 'MANUTENÇÃO CTRLEPF', NULL, '', 'E'),
  (652, 30199, 'MANUTENÇÃO CTRLEPF', NULL, 'REPARO', 'E'),
  (9658, 30199, 'ESTORNAR ORÇAMENTO CTRLEPF', NULL, 'ESTORNAR', 'E'),
  (9659, 30199, 'ESTORNAR POSIÇÃO REPARO CTRLEPF', NULL, 'ESTORNAR', 'E'),
  (9660, 30199, 'ESTORNAR POSIÇÃO CLIENTE CTRLEPF', NULL, 'ESTORNAR', 'E'),
  (9654, 30304, 'M01-ALTERAR ENVIO', NULL, 'REPARO', 'E'),
  (9654, 30304, 'M02-ALTERAR REMESSA', NULL, 'REPARO', 'E'),
  (9654, 30304, 'M03-ALTERAR POSIÇÃO FORNECEDOR', NULL, 'REPARO', 'E'),
  (9657, 30304, 'E01-ESTORNAR ENVIO', NULL, 'ESTORNAR', 'E'),
  (9658, 30304, 'E02-ESTORNAR ORÇAMENTO', NULL, 'ESTORNAR', 'E'),
  (9659, 30304, 'E03-ESTORNAR POSIÇÃO REPARO', NULL, 'ESTORNAR', 'E'),
  (9660, 30304, 'E04-ESTORNAR POSIÇÃO CLIENTE', NULL, 'ESTORNAR', 'E'),
  (9655, 30304, 'R01-REIMPRIMIR PROTOCOLO CTRLEPF', NULL, 'REIMPRIMIR', 'E'),
  (9656, 30304, 'R02-REIMPRIMIR CONTROLE DE ENVIO', NULL, 'REIMPRIMIR', 'E');
