-- The technical supervisor desk of the demo: the demo user opens it from the main window's
-- "Supervisor Técnico" and finds its work queues: a warranty claim waiting for the supervisor
-- (P887010, account 16 at 262), a report without repair to release (P887020, account 12 at 250),
-- a unit the supervisor may outsource (P887030, account 11 at 201, typed on the outsourcing
-- queue) and a unit waiting for a technical support answer (P887040, account 16 at 265). A
-- department of the laboratory; the action catalogue and the support answers are the
-- installation's.

INSERT INTO sis_rs_empresa_diretoria_depto (cDepto, NOME_DEPTO, DOE, SEL_SERV, SIT_REG) VALUES
  (887, 'LABORATORIO SUPERVISAO', '7', 'N', 'E');
INSERT INTO osztr_conta (CCSP, NOME_CCSP, CS, SIT_REG)
  SELECT 16, 'GARANTIA GSA', '16', 'E' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM osztr_conta WHERE CCSP = 16);
INSERT INTO osztr_conta (CCSP, NOME_CCSP, CS, SIT_REG)
  SELECT 12, 'CONTRATO SERVICO', '12', 'E' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM osztr_conta WHERE CCSP = 12);
INSERT INTO osztr_conta (CCSP, NOME_CCSP, CS, SIT_REG)
  SELECT 11, 'TERCERIZAR CONTRATO', '11', 'E' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM osztr_conta WHERE CCSP = 11);

INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88701, 88950, 88010, 'P887010', 'DEMO-S701', 'CLI-S701', 16, 'N', 'OK', 1, '2026-12-03', '10:00:00', 'E'),
  (88702, 88950, 88010, 'P887020', 'DEMO-S702', 'CLI-S702', 12, 'N', 'OK', 1, '2026-12-03', '10:05:00', 'E'),
  (88703, 88950, 88010, 'P887030', 'DEMO-S703', 'CLI-S703', 11, 'N', 'OK', 1, '2026-12-03', '10:10:00', 'E'),
  (88704, 88950, 88010, 'P887040', 'DEMO-S704', 'CLI-S704', 16, 'N', 'OK', 1, '2026-12-03', '10:15:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, CF_TEC, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88701, 88950, 2, 3, 262, 1, 1, '2026-12-03', '10:00:00', 'E'),
  (88702, 88950, 2, 3, 250, 1, 1, '2026-12-03', '10:05:00', 'E'),
  (88703, 88950, 2, 3, 201, 1, 1, '2026-12-03', '10:10:00', 'E'),
  (88704, 88950, 2, 3, 265, 1, 1, '2026-12-03', '10:15:00', 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, NR_FISCAL, CRS, CMZ, IDtRS, CODPROD, CCSP, NR_NFE, DT_NFE, RMR, SIT_REG) VALUES
  (1, 88701, 0, 88100, 1, 1, 88010, 16, 4321, '2026-11-28', 88950, 'E'),
  (1, 88702, 0, 88100, 1, 1, 88010, 12, 4321, '2026-11-28', 88950, 'E'),
  (1, 88703, 0, 88100, 1, 1, 88010, 11, 4321, '2026-11-28', 88950, 'E'),
  (1, 88704, 0, 88100, 1, 1, 88010, 16, 4321, '2026-11-28', 88950, 'E');
INSERT INTO OS_ARQUIVO_SERVICO (NR_OS, TDA, OBS_DEFAPRESENTADO, OBS_CONCLUIR, STS, NDF, SIT_REG) VALUES
  (88701, 'S', 'NAO LIGA', 'PLACA COM SINAIS DE MAU USO', 2, 'N', 'E'),
  (88702, 'I', 'DESLIGA SOZINHA', 'SEM PECA DE REPOSICAO', 2, 'N', 'E');
INSERT INTO os_laudotecnico (NR_OS, CF_TEC, DT_TEC, HR_TEC, CHK1, CHK2, CHK3, CHK4, DETALHE, OBSERVACAO, SIT_REG) VALUES
  (88702, 1, '2026-12-04', '11:00:00', 'N', 'N', 'S', 'N', 'SEM PECA DE REPOSICAO', 'COMPONENTE FORA DE LINHA', 'E');
