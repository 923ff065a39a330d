-- The supervisor's budget of the demo: the demo user (1) opens the supervisor desk from the main
-- window's "Supervisor Técnico", presses "Orçamento" and finds two budgets another technician
-- ("TECNICO DEMO", 904, db/demo/42_permissoes.sql) made ready (260), which the demo user may
-- conclude as their supervisor (a budget's own technician may not): P882610 of account 7 (concluding it moves the order to 374) with two live part
-- lines, and P882620 of account 19 (concluding it moves the order to 374 as well). Delivery terms, payment types, forms,
-- operations and invoice terms to choose from, and the years a due date may be typed in.

INSERT INTO osztr_conta (CCSP, NOME_CCSP, CS, SIT_REG)
  SELECT 7, 'ORCAMENTO CLIENTE', '1', 'E' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM osztr_conta WHERE CCSP = 7);
INSERT IGNORE INTO meridano_anos (ANO, SIT_REG) VALUES
  ('2024', 'E'), ('2025', 'E'), ('2026', 'E'), ('2027', 'E'), ('2028', 'E');

INSERT INTO vendaztr_prazo_entrega (PRAZO_ENTREGA, SIT_REG) VALUES
  ('IMEDIATO', 'E'), ('10 DIAS', 'E'), ('30 DIAS', 'E'), ('120 DIAS', 'E');
INSERT INTO finztr_opfi_tipo (tOPFI, TIPO_OPFI, OPSEL, SELR, SPS, SIT_REG) VALUES
  ('1', 'FATURADO', NULL, 'S', 760, 'E'),
  ('2', 'A VISTA', NULL, 'S', 760, 'E'),
  ('3', 'PARCELADO', 'P_PA', 'S', 760, 'E'),
  ('4', 'BOLETO 30 DIAS', NULL, 'S', 760, 'E');
INSERT INTO finztr_opfi_forma (fOPFI, FORMA_OPFI, tOPFI, SIT_REG) VALUES
  ('1366', 'FATURA A VISTA', '1', 'E'),
  ('1401', 'FATURA 28 DDL', '1', 'E');
INSERT INTO ztr_prazodias (PRAZO, DIAS, SIT_REG) VALUES
  ('FATURA 28 DDL', 28, 'E');
INSERT INTO finztr_opfi (Opfi, OPERACAO_FINANCEIRA, SELD, P_AP, P_AV, P_PA, P_DP, SPS) VALUES
  ('41', 'DINHEIRO ESPECIE', 'S', NULL, 'S', NULL, NULL, 760),
  ('42', 'BOLETO BANCARIO', 'S', 'S', NULL, 'S', NULL, 760);
INSERT INTO finztr_opfi_prazo_fatura (PRAZO_OPFI, pOpfi, tPAR, SIT_REG) VALUES
  ('30/60', 51, '2', 'E'),
  ('30/60/90', 52, '3', 'E');

INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88261, 88950, 88010, 'P882610', 'DEMO-O261', 'CLI-O261', 7, 'N', 'OK', 1, '2026-12-01', '10:00:00', 'E'),
  (88262, 88950, 88010, 'P882620', 'DEMO-O262', 'CLI-O262', 19, 'N', 'OK', 1, '2026-12-01', '10:05:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, CF_TEC, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88261, 88950, 260, 904, 1, '2026-12-01', '10:00:00', 'E'),
  (88262, 88950, 260, 904, 1, '2026-12-01', '10:05:00', 'E');
INSERT INTO os_orca_posicao (NR_OS, SIT_ORCA, CF_ITOR, DT_ITOR, HR_ITOR, CF_FTOR, DT_FTOR, HR_FTOR, SIT_REG) VALUES
  (88261, 1, 904, '2026-12-02', '08:00:00', 904, '2026-12-02', '09:00:00', 'E'),
  (88262, 1, 904, '2026-12-02', '08:30:00', 904, '2026-12-02', '09:30:00', 'E');
INSERT INTO os_orca (NR_OS, DEFEITO_TECNICO, DETALHE_TECNICO, DESCRICAO_SERVTEC, DESCRICAO_SERVICO, pOTec, HR_TPRV, Diverge, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (88261, 'FONTE EM CURTO', 'TRANSISTOR Q3 EM CURTO', 'TROCA DO Q3 E DO FUSIVEL', 'TROCA DO Q3 E DO FUSIVEL', 6, '01:30', 'N', 904, '2026-12-02', '09:00:00', 260, 'E'),
  (88262, 'DISPLAY APAGADO', 'BACKLIGHT QUEIMADO', 'TROCA DA PLACA DO DISPLAY', 'TROCA DA PLACA DO DISPLAY', 5, '02:00', 'N', 904, '2026-12-02', '09:30:00', 264, 'E');
INSERT INTO os_orca_arqrelpeca (ITEM, NR_OS, CODIGO, QTDE, vUNITARIO, vTOTAL, SIT_REG) VALUES
  (1, 88261, 'PC-88501', 2, 15, 30, 'E'),
  (2, 88261, 'PC-88502', 1, 20, 20, 'E');
INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, IDflx, CFS, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  ('OS', 88261, 4, 544, 'ORÇAMENTO-TECNICO PRONTO -AG.SUPERVISOR', 'NORMAL', 638, 904, '2026-12-02', '09:00:00', 260, 'E');
