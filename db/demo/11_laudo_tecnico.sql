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
