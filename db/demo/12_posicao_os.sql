-- The service-order position screen (report centre "Posição OS"; the report centre opens from the
-- supervisor desk's "GERENTE"): the processes of form 599 and two orders at status 240, P887610
-- with its technician's live no-repair report and a scrap restriction, P887620 with none (the
-- screen refuses it). Process 1120 is not offered on this screen.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/33_catalogo_servico.sql).
INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88761, 88950, 88010, 'P887610', 'DEMO-P761', 'CLI-P761', 19, 'N', 'OK', 1, '2026-12-05', '09:00:00', 'E'),
  (88762, 88950, 88010, 'P887620', 'DEMO-P762', 'CLI-P762', 19, 'N', 'OK', 1, '2026-12-05', '09:05:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, CF_TEC, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88761, 88950, 2, 3, 240, 1, 1, '2026-12-05', '09:00:00', 'E'),
  (88762, 88950, 2, 3, 240, 1, 1, '2026-12-05', '09:05:00', 'E');
INSERT INTO os_laudotecnico (NR_OS, CF_TEC, DT_TEC, HR_TEC, CHK1, CHK2, CHK3, CHK4, DETALHE, OBSERVACAO, SIT_REG) VALUES
  (88761, 1, '2026-12-08', '16:20:00', 'N', 'N', 'S', 'N', 'MAU USO',
   'CARCACA E PLACA CARBONIZADAS APOS CURTO NA FONTE; REPARO INVIAVEL', 'E');
INSERT INTO os_arquivo_restricao (RSTR, NR_OS, CF_RSTR, DT_RSTR, HR_RSTR, SIT_REG) VALUES
  (3, 88761, 1, '2026-12-09', '10:00:00', 'E');

-- P887610's restriction as the service-order inquiry reads it: its kind by name (an installation
-- row) and its situation, its observation, the customer informed by phone and the restriction
-- processed, with the impact report the production control issued for it.
UPDATE os_arquivo_restricao SET SIT_RSTR = 9, OBSERVACAO = 'PLACA CARBONIZADA - SEM CONDIÇÕES DE REPARO'
  WHERE NR_OS = 88761 AND RSTR = 3;
INSERT INTO os_arquivo_restricao_posicao (NR_OS, CF_RSTR, DT_RSTR, HR_RSTR, CF_IROC, DT_IROC, HR_IROC, CONTATO,
                                          CANAL_INFO, MSG_INFO, POS_CLI, CF_PROC, DT_PROC, HR_PROC, OBS_PROC, SIT_REG)
  VALUES (88761, 1, '2026-12-09', '10:00:00', 1, '2026-12-09', '15:10:00', 'MARIA (COMPRAS)', 'TELEFONE',
          'UNIDADE SEM CONDIÇÕES DE REPARO, SERÁ DEVOLVIDA', 'CIENTE', 1, '2026-12-10', '08:30:00',
          'DEVOLUÇÃO SEM REPARO LIBERADA', 'E');
INSERT INTO ctrleprod_rimpacto (NR_RI, NR_OS, TIPO_IMPACTO, DESCRICAO_PERDA, PLANO_ACAO)
  VALUES (8761, 88761, 'PERDA TOTAL', 'PLACA PRINCIPAL CARBONIZADA', 'ORIENTAR O CLIENTE SOBRE A FONTE');
