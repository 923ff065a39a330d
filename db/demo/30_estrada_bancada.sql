-- The road of a unit through the bench, walkable from the main window: the units of the
-- receiving demo's protocols 5001 and 5002 (orders 5101-5103, 5201, 5202, waiting to be sent)
-- and of the laboratory's sending 5009 (order 5109, sent) have the position row and the
-- return-invoice line the receiving program registers with each unit, so that "RMR" sends and
-- releases them and the bench finds them; a unit repaired at the bench waits for quality
-- control (order 91801, 400, with its row in the quality-control file), to be passed with
-- scripts/familia.sh passar_ctrlq OS=91801 AUDITOR=1 and then billed under "RMX".
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/33_catalogo_servico.sql).
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, StDEV, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (5101, 5001, 49, 1, 1, 1, '2024-03-10', '09:15:00', 'E'), (5102, 5001, 49, 1, 1, 1, '2024-03-10', '09:15:00', 'E'),
  (5103, 5001, 49, 1, 1, 1, '2024-03-10', '09:15:00', 'E'), (5201, 5002, 49, 1, 1, 1, '2024-03-12', '09:15:00', 'E'),
  (5202, 5002, 49, 1, 1, 1, '2024-03-12', '09:15:00', 'E'), (5109, 5009, 200, 1, 1, 1, '2024-03-08', '09:15:00', 'E');
UPDATE os SET CCSP = 19, DM = 'N' WHERE NR_OS IN (5101, 5102, 5103, 5201, 5202, 5109) AND CCSP IS NULL;
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, RMR, ITEM, CODPROD, NR_NFE, DT_NFE, IDtRS, CRS, CMZ, CCSP, CTRL_INTERNO, SIT_ITEM,
                                 NR_FISCAL, SPS, SIT_REG) VALUES
  (1, 5101, 5001, 1, 5501, 1234, '2024-03-10', 1, 300, 300, 19, 'P005101', 'OK', 0, 49, 'E'),
  (1, 5102, 5001, 2, 5501, 1234, '2024-03-10', 1, 300, 300, 19, 'P005102', 'OK', 0, 49, 'E'),
  (1, 5103, 5001, 3, 5503, 1234, '2024-03-10', 1, 300, 300, 19, 'P005103', 'OK', 0, 49, 'E'),
  (1, 5201, 5002, 1, 5501, 1235, '2024-03-12', 1, 100, 100, 19, 'P005201', 'OK', 0, 49, 'E'),
  (1, 5202, 5002, 2, 5502, 1235, '2024-03-12', 1, 100, 100, 19, 'P005202', 'OK', 0, 49, 'E');

-- the production orders of their repairs
INSERT INTO ind_op_arq_reparo (NR_OP, RMR, CODPROD, SIT_REG) VALUES
  (5001, 5001, 5501, 'E'), (5002, 5001, 5503, 'E'), (5003, 5002, 5501, 'E'), (5004, 5002, 5502, 'E'),
  (5009, 5009, 5501, 'E');

-- a unit of the demo shipment customer repaired at the bench, waiting for quality control
INSERT INTO os (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG)
  VALUES (91801, 91601, 5501, 'P091801', 'SN-NB-0801', 'SC-91801', 19, 'N', 'OK', 1, '2026-12-02', '10:00:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, StDEV, CF_TEC, CUS, DT_EM, HR_EM, SIT_REG)
  VALUES (91801, 91601, 400, 3, 1, 1, 1, '2026-12-02', '10:00:00', 'E');
INSERT INTO fiscal_arqlf_relnota (IDpRNF, NR_FISCAL, Item, CODPROD, PN_CLIENTE, xProd, NCM, CFOP, uCOM, uTRIB, qCom, qTrib,
                                  vUnCom, vUnTrib, vProd, vNF, orig, SIT_REG)
  VALUES (91801, 91601, '5', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00,
          1850.00, 1850.00, '0', 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, ITEM, IDpRnf, CODPROD, PN_CLIENTE, NR_NFE, DT_NFE, vNFE, IDtRS, CRS, CMZ, CCSP,
                                 CTRL_INTERNO, SIT_ITEM, SPS, SIT_REG)
  VALUES (1, 91801, 5, 91801, 5501, 'PN-NB100', 16001, '2026-12-02', 1850.00, 1, 1601, 1601, 19, 'P091801', 'OK', 505, 'E');
INSERT INTO ctrlq_arquivo (RMR, IDtRS, cRS, cMZ, NR_OS, NR_NFE, DT_NFE, CUS, DT_EM, HR_EM, SIT_REG)
  VALUES (91601, 1, 1601, 1601, 91801, 16001, '2026-12-02', 1, '2026-12-16', '16:00:00', 'E');

-- Units of "CLIENTE EXPEDIÇÃO DEMO LTDA" (NF-e 16004, receipt protocol 91604 and its production
-- order) on the demo user's bench list, each at the start of a side road of the bench:
--   P091911 (account 13, the budget account) stopped at 221: its start has no next status on the
--     bench; "INICIAR" › "Iniciar Reparo", the tick, "Salvar" is refused and offers "Suporte
--     Tecnico", whose request hands the unit to the supervisor's "STEC SUPORTE TECNICO" (265).
--   P091912 (account 316, a confirmed warranty) reworked at 211: the account has no finish
--     situation; "ENCERRAR" › "Salvar" is refused the same way.
--   P091913 (account 716, a denied warranty) at 211: its situations give no next status.
--   P091914 (account 19) in work at 211 since 09:00, started by the demo user: he stops it, and
--     another technician (the demo supervisor, user 2) starts it again and finishes it, each
--     booked for his own part of the work.
INSERT INTO os (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG)
  VALUES
  (91911, 91604, 5501, 'P091911', 'SN-NB-0911', 'SC-91911', 13, 'N', 'OK', 1, '2026-12-06', '09:00:00', 'E'),
  (91912, 91604, 5501, 'P091912', 'SN-NB-0912', 'SC-91912', 316, 'N', 'OK', 1, '2026-12-06', '09:00:00', 'E'),
  (91913, 91604, 5501, 'P091913', 'SN-NB-0913', 'SC-91913', 716, 'N', 'OK', 1, '2026-12-06', '09:00:00', 'E'),
  (91914, 91604, 5501, 'P091914', 'SN-NB-0914', 'SC-91914', 19, 'N', 'OK', 1, '2026-12-06', '09:00:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, S_PROD, StDEV, CF_TEC, CF_ITEC, DT_ITEC, HR_ITEC, CUS, DT_EM,
                                HR_EM, SIT_REG) VALUES
  (91911, 91604, 221, 3, 1, 1, 1, 1, '2026-12-16', '09:00:00', 1, '2026-12-06', '09:00:00', 'E'),
  (91912, 91604, 211, 3, 1, 1, 1, 1, '2026-12-16', '09:00:00', 1, '2026-12-06', '09:00:00', 'E'),
  (91913, 91604, 211, 3, 1, 1, 1, 1, '2026-12-16', '09:00:00', 1, '2026-12-06', '09:00:00', 'E'),
  (91914, 91604, 211, 3, 1, 1, 1, 1, '2026-12-17', '09:00:00', 1, '2026-12-06', '09:00:00', 'E');
INSERT INTO os_arquivo_posicao_stp (NR_OS, CF_PTEC, DT_PTEC, HR_PTEC, SIT_REG) VALUES
  (91911, 1, '2026-12-16', '11:00:00', 'E');
INSERT INTO os_arquivo_servico_relfichatecnica (NR_OS, CF_TEC, DT_ITEC, HR_ITEC, DT_FTEC, HR_FTEC, SPR, TOT_HORA, SIT_REG)
  VALUES
  (91911, 1, '2026-12-16', '09:00:00', '2026-12-16', '11:00:00', 10, 120, 'F'),
  (91912, 1, '2026-12-16', '09:00:00', NULL, NULL, 10, NULL, 'E'),
  (91913, 1, '2026-12-16', '09:00:00', NULL, NULL, 10, NULL, 'E'),
  (91914, 1, '2026-12-17', '09:00:00', NULL, NULL, 10, NULL, 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, RMR, ITEM, CODPROD, PN_CLIENTE, NR_NFE, DT_NFE, vNFE, IDtRS, CRS, CMZ, CCSP,
                                 CTRL_INTERNO, SIT_ITEM, NR_FISCAL, SPS, SIT_REG) VALUES
  (1, 91911, 91604, 11, 5501, 'PN-NB100', 16004, '2026-12-06', 1850.00, 1, 1601, 1601, 13, 'P091911', 'OK', 0, 505, 'E'),
  (1, 91912, 91604, 12, 5501, 'PN-NB100', 16004, '2026-12-06', 1850.00, 1, 1601, 1601, 316, 'P091912', 'OK', 0, 505, 'E'),
  (1, 91913, 91604, 13, 5501, 'PN-NB100', 16004, '2026-12-06', 1850.00, 1, 1601, 1601, 716, 'P091913', 'OK', 0, 505, 'E'),
  (1, 91914, 91604, 14, 5501, 'PN-NB100', 16004, '2026-12-06', 1850.00, 1, 1601, 1601, 19, 'P091914', 'OK', 0, 505, 'E');
INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, IDflx, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  ('OS', 91911, 4, 'OS AGUARDA REINICIO DE SERVIÇO TECNICO', 'NORMAL', 175, 1, '2026-12-16', '11:00:00', 221, 'E'),
  ('OS', 91912, 4, 'TECNICO EM SERVIÇO', 'NORMAL', 175, 1, '2026-12-16', '09:00:00', 211, 'E'),
  ('OS', 91913, 4, 'TECNICO EM SERVIÇO', 'NORMAL', 175, 1, '2026-12-16', '09:00:00', 211, 'E'),
  ('OS', 91914, 4, 'TECNICO EM SERVIÇO', 'NORMAL', 175, 1, '2026-12-17', '09:00:00', 211, 'E');

-- The receiving demo's protocols are years old: a protocol received today is not held back by
-- them (the oldest-pending rule still holds sendings older than this many days).
UPDATE confmrd_derec SET DIAS_RMR = '9000' WHERE cRSS = 1;
