-- The technical budget bench of the demo: the demo user (1) opens it from the technician bench's
-- "Orçamento" and finds a unit at each status it works on (account 19, service code 1): a budget
-- to start (203), in progress (210, with off-table marks) and stopped (213), a cleared budget to
-- repair (220), a stopped repair (223) and a repair in progress (230). Orders use the 88200 range
-- of keys, their receipt protocol 88950 the customer's NF-e 4321.

-- the bench's procedure and the statuses of its flow are installation rows (db/install)
INSERT INTO os_orca_ptec (pOTec, POSICAO_ORCA, SIT_REG) VALUES
  (5, 'TROCA DE PLACA', 'E'),
  (6, 'REPARO SIMPLES', 'E'),
  (7, 'AGUARDA ANALISE', 'E'),
  (9, 'SEM CONSERTO', 'E');
INSERT INTO os_orca_sitorca (SIT_ORCA, SITUACAO) VALUES
  (1, 'ORÇAMENTO EM ANDAMENTO');
INSERT INTO osztr_solucaotecnica (CTR, NOME_CTR, SPR, SIT_REG) VALUES
  ('31', 'PLACA CARBONIZADA', 3, 'E'),
  ('32', 'PECA FORA DE LINHA', 3, 'E');
INSERT INTO osztr_spr (SPR, SITUACAO)
  SELECT 10, 'EM REPARO' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM osztr_spr WHERE SPR = 10);
INSERT INTO osztr_spr (SPR, SITUACAO)
  SELECT 1, 'REPARADO' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM osztr_spr WHERE SPR = 1);

-- the customer's document of the receipt protocol
INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, DT_EM, SIT_REG) VALUES
  (88950, 1, 88100, '2026-11-28', 'E');
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES
  (88950, 88950, 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES
  (88950, 4321, '2026-11-28', 'E');

INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88203, 88950, 88010, 'P882030', 'DEMO-O203', 'CLI-O203', 19, 'N', 'OK', 1, '2026-12-01', '09:00:00', 'E'),
  (88210, 88950, 88010, 'P882100', 'DEMO-O210', 'CLI-O210', 19, 'N', 'OK', 1, '2026-12-01', '09:05:00', 'E'),
  (88213, 88950, 88011, 'P882130', 'DEMO-O213', 'CLI-O213', 19, 'N', 'OK', 1, '2026-12-01', '09:10:00', 'E'),
  (88220, 88950, 88010, 'P882200', 'DEMO-O220', 'CLI-O220', 19, 'N', 'OK', 1, '2026-12-01', '09:15:00', 'E'),
  (88223, 88950, 88010, 'P882230', 'DEMO-O223', 'CLI-O223', 19, 'N', 'OK', 1, '2026-12-01', '09:20:00', 'E'),
  (88230, 88950, 88010, 'P882300', 'DEMO-O230', 'CLI-O230', 19, 'N', 'OK', 1, '2026-12-01', '09:25:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, CF_TEC, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88203, 88950, 203, NULL, 1, '2026-12-01', '09:00:00', 'E'),
  (88210, 88950, 210, NULL, 1, '2026-12-01', '09:05:00', 'E'),
  (88213, 88950, 213, NULL, 1, '2026-12-01', '09:10:00', 'E'),
  (88220, 88950, 220, NULL, 1, '2026-12-01', '09:15:00', 'E'),
  (88223, 88950, 223, 1, 1, '2026-12-01', '09:20:00', 'E'),
  (88230, 88950, 230, 1, 1, '2026-12-01', '09:25:00', 'E');

-- the budgets: started (210, 213), priced by the supervisor and approved by the customer (220, 223,
-- 230: the situation 2 the sales program's approval writes)
INSERT INTO os_orca_posicao (NR_OS, SIT_ORCA, CF_ITOR, DT_ITOR, HR_ITOR, SIT_REG) VALUES
  (88210, 1, 1, '2026-12-02', '08:00:00', 'E'),
  (88213, 1, 1, '2026-12-02', '08:30:00', 'E'),
  (88220, 2, 1, '2026-12-02', '09:00:00', 'E'),
  (88223, 2, 1, '2026-12-02', '09:30:00', 'E'),
  (88230, 2, 1, '2026-12-02', '10:00:00', 'E');
INSERT INTO os_orca (NR_OS, DEFEITO_TECNICO, DETALHE_TECNICO, DESCRICAO_SERVTEC, DESCRICAO_SERVICO, pOTec, HR_TPRV, Diverge, CUS, DT_EM, HR_EM, SPS, vSERV, SIT_REG) VALUES
  (88220, 'NAO LIGA', 'FUSIVEL F1 ABERTO', 'TROCA DO FUSIVEL F1', 'TROCA DO FUSIVEL F1', 6, '00:45', 'N', 1, '2026-12-02', '11:00:00', NULL, 80, 'E'),
  (88223, 'REINICIA SOZINHA', 'CAPACITOR C7 ESTUFADO', 'TROCA DO C7', 'TROCA DO C7', 6, '01:00', 'N', 1, '2026-12-02', '11:30:00', NULL, 95, 'E'),
  (88230, 'SEM VIDEO', 'CONECTOR J3 OXIDADO', 'LIMPEZA E TROCA DO J3', 'LIMPEZA E TROCA DO J3', 5, '02:00', 'N', 1, '2026-12-02', '12:00:00', NULL, 150, 'E');
INSERT INTO os_orca_foratabela (NR_OS, FORATABELA, SOFREUQUEIMA, PLMEXIDA, PLSEMCOMPONENTE, PLDANIFICADA, PLCOMTROCADISPLAY, OBSERVACAO, SIT_REG) VALUES
  (88210, 'S', 'X', 'X', NULL, NULL, NULL, 'PLACA CHEGOU COM SINAIS DE QUEIMA', 'E');

-- the repair in progress: its history and the demo user's open work period
INSERT INTO os_arquivo_servico_reldetalhe (NR_OS, ITEM, DT_EM, HR_EM, STATUS, CUS, IDUS, PSE, SIT_REG) VALUES
  (88230, 1, '2026-12-02', '10:00:00', 'ORÇAMENTO TECNICO EM ANDAMENTO', 1, 'T', 250, 'E'),
  (88230, 2, '2026-12-02', '12:00:00', 'ORÇAMENTO TECNICO PRONTO', 1, 'T', 637, 'E'),
  (88230, 3, '2026-12-03', '08:00:00', 'TECNICO INICIA O REPARO DO PRODUTO ORCAMENTO', 1, 'T', 250, 'E'),
  (88223, 1, '2026-12-03', '08:30:00', 'TECNICO PAROU REPARO ORÇAMENTO', 1, 'T', 631, 'E');
INSERT INTO os_arquivo_servico_relfichatecnica (NR_OS, CF_TEC, DT_ITEC, HR_ITEC, DT_FTEC, HR_FTEC, SPR, TOT_HORA, SIT_REG) VALUES
  (88223, 1, '2026-12-03', '08:00:00', '2026-12-03', '08:30:00', 10, 30, 'F'),
  (88230, 1, '2026-12-03', '08:00:00', NULL, NULL, 10, NULL, 'E');
INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, IDflx, CFS, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  ('OS', 88210, 4, 544, 'TECNICO INICIANDO O ORÇAMENTO', 'NORMAL', 637, 1, '2026-12-02', '08:00:00', 203, 'E'),
  ('OS', 88230, 4, 544, 'AGUARDA PEÇA - AGUARDA PEDIDO SUPERVISOR', 'NORMAL', 637, 1, '2026-12-03', '08:00:00', 230, 'E');
