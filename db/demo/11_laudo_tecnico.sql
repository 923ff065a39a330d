-- The technical report screen on the demo installation: the processes of form 274 and two
-- orders waiting to be returned without repair (status 240), P887410 with its technician's
-- report, P887420 with none (the screen refuses it).
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (27401, 'LAUDO TECNICO', 274, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES
  (1120, 27401, 'CADASTRAR LAUDO', 'E'),
  (1121, 27401, 'CONSULTAR LAUDO', 'E'),
  (1122, 27401, 'IMPRIMIR LAUDO', 'E');
INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88741, 88950, 88010, 'P887410', 'DEMO-L741', 'CLI-L741', 19, 'N', 'OK', 1, '2026-12-02', '14:00:00', 'E'),
  (88742, 88950, 88010, 'P887420', 'DEMO-L742', 'CLI-L742', 19, 'N', 'OK', 1, '2026-12-02', '14:05:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, CF_TEC, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88741, 88950, 2, 3, 240, 1, 1, '2026-12-02', '14:00:00', 'E'),
  (88742, 88950, 2, 3, 240, 1, 1, '2026-12-02', '14:05:00', 'E');
INSERT INTO os_laudotecnico (NR_OS, CF_TEC, DT_TEC, HR_TEC, CHK1, CHK2, CHK3, CHK4, DETALHE, OBSERVACAO, SIT_REG) VALUES
  (88741, 1, '2026-12-04', '15:30:00', 'S', 'S', 'N', 'N', 'SEM PECA DE REPOSICAO',
   'PLACA PRINCIPAL COM TRILHAS ROMPIDAS E CONECTOR AUSENTE; REPARO INVIAVEL', 'E');

-- The production sheet (desk "Ficha Produção", bench "Produçao"): the processes "NOVA" and
-- "CONSULTAR" of both procedures, a technician, a product and three candidate orders, and an open
-- sheet of the demo user for the consultation.
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (17301, 'GESTAO PRODUCAO TECNICA', 79, 11, 'E'),
  (17302, 'CTRLE TECNICO PRODUCAO', 79, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES
  (1730, 17301, 'NOVA', 'E'),
  (1731, 17301, 'CONSULTAR', 'E'),
  (1732, 17302, 'NOVA', 'E'),
  (1733, 17302, 'CONSULTAR', 'E');
INSERT INTO sis_funcionario (COD_FUNCIONARIO, CF, NOME_FUNCIONARIO, C_TEC, STATUS) VALUES
  ('D01', 1, 'TECNICO DEMO', 'S', 'A');
INSERT INTO os_produto (C_PROD, NOME_PRODUTO) VALUES ('DEMO-NB', 'NOTEBOOK DEMO 14');
INSERT INTO OS (NR_OS, RAZAO_SOCIAL, CRS, TIPO_RS, CODIGO, CODIGO_TECNICO, SERIE_PECA, DT_EM, CCSP, NR_NFE, S_PROD, SI, SIT_REG) VALUES
  (88751, 'CLIENTE DEMO SA', 88100, 'CLIENTE', 'DEMO-NB', 'D01', 'DEMO-FP1', '2026-12-01', 19, 4321, '1', 'N', 'E'),
  (88752, 'CLIENTE DEMO SA', 88100, 'CLIENTE', 'DEMO-NB', 'D01', 'DEMO-FP2', '2026-12-05', 19, 4321, '1', 'N', 'E'),
  (88753, 'CLIENTE DEMO SA', 88100, 'CLIENTE', 'DEMO-NB', NULL, 'DEMO-FP3', '2026-12-10', 19, 4321, '2', 'N', 'E');
INSERT INTO os_fichaproducao (NR_FICHA, NR_OS, RAZAO_SOCIAL, CRS, ESPECIE_RS, DT_EM, CODIGO, NOME_PRODUTO, SERIE_PRODUTO, CCSP, CODIGO_TECNICO, DIAS, SIT_FICHA, SIT_REG, CF_TEC) VALUES
  (1, 88753, 'CLIENTE DEMO SA', 88100, 'CLIENTE', '2026-12-11', 'DEMO-NB', 'NOTEBOOK DEMO 14', 'DEMO-FP3', 19, NULL, 1, 'A', 'E', 1);
