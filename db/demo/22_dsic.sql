-- The correction register (the help dialog's "DSIC"): its form 479 in the process catalogue with
-- the processes a newcomer uses (browse the error log, open a request from an error, call a
-- request up, reprint it, open a request for a documented process), the request and error
-- statuses, and an error log with two open errors (one of them twice), one error linked to a
-- correction request of priority MEDIA with its first position, and one closed error.
-- Rows that other parts of the demo may hold already (modules, forms, the documentation tree and
-- its statuses) are added only where missing. Keys in the 47900 range.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/38_catalogo_sistema.sql).

-- the error log
INSERT INTO meridano_erro (NR_ERRO, COD_ERRO, PSE, PRC, CMS, ERRO, QTDE, CUS, DT_EM, HR_EM, SPS, SIT_REG, NR_DSIC) VALUES
  (47901, 'S-0111-00025', 4890, 98111, 11, 'CARREGAR_GRIDCORREIO', 2, 1, CURDATE() - INTERVAL 3 DAY, '09:12:40', 975,
   'E', NULL),
  (47902, 'K-0023-00012', 2302, 2301, 11, 'MOSTRAR_DADOS', 1, 1, CURDATE() - INTERVAL 10 DAY, '14:05:10', 976, 'E',
   47901),
  (47903, 'S-0111-00004', 4890, 98111, 11, 'CARREGAR_COMBO', 1, 1, CURDATE() - INTERVAL 40 DAY, '08:30:00', 999, 'E',
   NULL),
  (47904, 'S-0111-00002', 4890, 98111, 11, 'INICIAR_TELA', 1, 1, CURDATE() - INTERVAL 1 DAY, '16:45:05', 975, 'E', NULL);
INSERT INTO meridano_erro_reldetalhe (NR_ERRO, cCUMRD, COMPUTADOR, CUS, USUARIO, DT_EM, HR_EM, SIT_REG) VALUES
  (47901, 3, 'ESTACAO01', 1, 'USUARIO DEMO', CURDATE() - INTERVAL 3 DAY, '09:12:40', 'E'),
  (47901, 3, 'ESTACAO01', 1, 'USUARIO DEMO', CURDATE() - INTERVAL 2 DAY, '11:02:18', 'E'),
  (47902, 3, 'ESTACAO01', 1, 'USUARIO DEMO', CURDATE() - INTERVAL 10 DAY, '14:05:10', 'E'),
  (47903, 3, 'ESTACAO01', 1, 'USUARIO DEMO', CURDATE() - INTERVAL 40 DAY, '08:30:00', 'E'),
  (47904, 3, 'ESTACAO01', 1, 'USUARIO DEMO', CURDATE() - INTERVAL 1 DAY, '16:45:05', 'E');

-- the correction request of the linked error, with its first position
INSERT INTO meridano_dsic (NR_DSIC, IDtDSIC, PSE, PRC, CMS, TITULO_DSIC, DESCRICAO_DSIC, CUS, DT_EM, HR_EM, SPS, SIT_REG)
  VALUES (47901, 1, 2302, 2301, 11, 'K-0023-00012-MOSTRAR_DADOS',
          'A CONSULTA DA ORDEM DE SERVIÇO PAROU AO MOSTRAR OS DADOS.\nACONTECE COM ORDENS SEM FICHA DE ENTRADA.', 1,
          CURDATE() - INTERVAL 9 DAY, '10:00:00', 947, 'E');
INSERT INTO meridano_dsic_pds_arqposicao (NR_DSIC, POSICAO_DSIC, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (47901, 'ANALISE INICIADA PELO SUPORTE', 1, CURDATE() - INTERVAL 8 DAY, '15:30:00', 'E');
