-- The receiving screens outside a unit's job: the receipt protocol's detail and inquiry, the
-- internal transfer's other procedures, the labels, the shipment protocol inquiry and the
-- receiving pending reports, with the statuses their records carry.

-- The receipt protocol screen (menu "RMR")
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (97901, 'RMR DETALHE', NULL, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, CMER, SIT_REG) VALUES
  (9421, 97901, 'DT01-DETALHAR RMR', NULL, 'E');

-- The internal transfer screen (menus "RME" and "RME DEPTO")
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (97603, 'RME EXPEDICAO', NULL, 11, 'E'),
  (97607, 'RME FERRAMENTARIA', NULL, 11, 'E'),
  (97902, 'RME DETALHE', NULL, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, CMER, SIT_REG) VALUES
  (217, 97603, 'EX01-RECEBER RME NA EXPEDIÇÃO', NULL, 'E'),
  (220, 97603, 'EX04-RECEBER RME RECUSADO', NULL, 'E'),
  (1541, 97607, 'FE01-RECEBER RME NA FERRAMENTARIA', NULL, 'E'),
  (1546, 97607, 'FE06-RECEBER RME RECUSADO', NULL, 'E'),
  (5310, 97902, 'DT01-DETALHAR RME', NULL, 'E'),
  (440, NULL, 'FX40-RME AGUARDA RECEBIMENTO', NULL, 'E');

-- The material the departments put on new internal transfers
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (441, 'LIBERADO PELO CTRLQ', 'E');

-- The label screen (menu "SERVIÇO › ETIQUETA")
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (26800, 'DEREC-ETIQUETA', 268, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, CMER, SIT_REG) VALUES
  (3392, 26800, 'ET01-ETIQUETA NOTA FISCAL', NULL, 'E'),
  (3393, 26800, 'ET02-ETIQUETA IBM 52S', NULL, 'E'),
  (3394, 26800, 'ET03-ETIQUETA VOLUMES', NULL, 'E'),
  (3395, 26800, 'ET04-ETIQUETA NF AVULSA', NULL, 'E'),
  (3397, 26800, 'ET06-ETIQUETA CONTROLE INTERNO', NULL, 'E');

-- The shipment protocol inquiry
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (5560, 'CSTAR RMX', 556, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES
  (5320, 5560, 'CST01-CONSULTAR PROTOCOLO RMX', 'E');
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (510, 'AGUARDA EMISSAO', 'E'), (511, 'SEPARADO', 'E');

-- The receipt protocol inquiry (forms launcher "Detalhar RMR")
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (5570, 'DETALHE RMR', 557, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES
  (5300, 5570, 'CST00-CONSULTAR PROTOCOLO RMR', 'E');

-- The receiving pending reports (forms launcher "Re&latorios Derec")
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (71470, 'RELATORIO DEREC', 147, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) VALUES
  (7804, 71470, 'PDC01-PENDENCIA FISCAL DE SERVIÇO', 'PENDENCIAS DO RECEBIMENTO', 'E');
INSERT INTO meridano_doc_relatorio (cREL, RELATORIO, SIT_REG)
  SELECT 45, 'PENDENCIA DE REPARO', 'E' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM meridano_doc_relatorio WHERE cREL = 45);
INSERT INTO meridano_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES
  (46, 'PENDENCIA FISCAL ENTRADA', 'E'), (47, 'PENDENCIA FISCAL SAIDA', 'E'), (48, 'PENDENCIA GERAL', 'E');
INSERT INTO meridano_doc_relatorio_pse (PSE, cREL, SIT_REG) VALUES
  (7804, 45, 'E'), (7804, 46, 'E'), (7804, 47, 'E'), (7804, 48, 'E');
INSERT INTO ztr_status_relderec (STATUS, SPS, SIT_REG) VALUES ('EM REPARO', 200, 'E'), ('AGUARDANDO NF', 400, 'E');
