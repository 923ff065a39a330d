-- The service-order maintenance (the desk's menus "ESTORNAR PROCESSOS", "MANUTENÇÃO DE PROCESSOS"
-- and "REIMPRIMIR", and the report centre's three maintenance menus): form 395 names its
-- procedure, whose processes are listed by the context the screen is opened with; the reasons of
-- each reversal; and an order of the demo customer at each step a reversal takes back:
--   39561 technician's posting (9600) at 221
--   39562 technical report (9601): account 519 at 257, returned without repair by the desk and
--         waiting for the laboratory's send
--   39563 warranty position (9602), account 716 at 360   39564 technician's budget (9603) at 210
--   39565 outsourced (9606) at 380
--   39566 at the supplier (384), its external-repair record positioned without repair by the
--         supplier, whose return is not in yet: no reversal of this screen takes it back
--   39567 outsourcing position (9607): back from the supplier without repair, at production
--         control (308), its trip's record closed at the installation's position 7 (which charges
--         nothing and brings the unit back without repair, 251)
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/33_catalogo_servico.sql).

INSERT INTO ztr_estorno (CES, STATUS, PSE, SIT_REG) VALUES
  (96001, 'LANÇAMENTO INDEVIDO DO TECNICO', 9600, 'E'),
  (96002, 'TECNICO ERROU A SOLUÇÃO', 9600, 'E'),
  (96011, 'LAUDO INDEVIDO', 9601, 'E'),
  (96012, 'CLIENTE DESISTIU', 9601, 'E'),
  (96021, 'GARANTIA INDEVIDA', 9602, 'E'),
  (96031, 'ORÇAMENTO INDEVIDO', 9603, 'E'),
  (96061, 'TERCERIZAÇÃO INDEVIDA', 9606, 'E'),
  (96071, 'POSIÇÃO DO FORNECEDOR ERRADA', 9607, 'E');

INSERT INTO osztr_conta (CCSP, NOME_CCSP, CS, SIT_REG)
  SELECT 13, 'CONTA TECNICA', '1', 'E' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM osztr_conta WHERE CCSP = 13);
INSERT INTO osztr_conta (CCSP, NOME_CCSP, CS, SIT_REG)
  SELECT 519, 'LAUDO GARANTIA', '1', 'E' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM osztr_conta WHERE CCSP = 519);
INSERT INTO osztr_conta (CCSP, NOME_CCSP, CS, SIT_REG)
  SELECT 716, 'GARANTIA FABRICA', '16', 'E' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM osztr_conta WHERE CCSP = 716);

-- the receipt of the orders: entry document of the demo customer
INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, SIT_REG) VALUES (39561, 1, 88100, 'E');
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (39590, 39561, 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES (39561, 7701, '2026-12-05', 'E');

INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (39561, 39590, 88010, 'P039561', 'DEMO-9561', 'CLI-9561', 13, 'N', 'OK', 1, '2026-12-07', '09:00:00', 'E'),
  (39562, 39590, 88010, 'P039562', 'DEMO-9562', 'CLI-9562', 519, 'N', 'OK', 1, '2026-12-07', '09:05:00', 'E'),
  (39563, 39590, 88010, 'P039563', 'DEMO-9563', 'CLI-9563', 716, 'N', 'OK', 1, '2026-12-07', '09:10:00', 'E'),
  (39564, 39590, 88010, 'P039564', 'DEMO-9564', 'CLI-9564', 19, 'N', 'OK', 1, '2026-12-07', '09:15:00', 'E'),
  (39565, 39590, 88010, 'P039565', 'DEMO-9565', 'CLI-9565', 13, 'N', 'OK', 1, '2026-12-07', '09:20:00', 'E'),
  (39566, 39590, 88010, 'P039566', 'DEMO-9566', 'CLI-9566', 519, 'N', 'OK', 1, '2026-12-07', '09:25:00', 'E'),
  (39567, 39590, 88010, 'P039567', 'DEMO-9567', 'CLI-9567', 519, 'N', 'OK', 1, '2026-12-07', '09:30:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (39561, 39590, 2, 3, 221, 1, '2026-12-07', '09:00:00', 'E'),
  (39562, 39590, 5, 3, 257, 1, '2026-12-07', '09:05:00', 'E'),
  (39563, 39590, 2, 3, 360, 1, '2026-12-07', '09:10:00', 'E'),
  (39564, 39590, 2, 3, 210, 1, '2026-12-07', '09:15:00', 'E'),
  (39565, 39590, 4, 15, 380, 1, '2026-12-07', '09:20:00', 'E'),
  (39566, 39590, 4, 15, 384, 1, '2026-12-07', '09:25:00', 'E'),
  (39567, 39590, 4, 15, 308, 1, '2026-12-07', '09:30:00', 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, NR_FISCAL, CRS, CMZ, IDtRS, CODPROD, CCSP, SIT_ITEM, RMR, SIT_REG) VALUES
  (1, 39561, 0, 88100, 1, 1, 88010, 13, 'OK', 39590, 'E'),
  (1, 39562, 0, 88100, 1, 1, 88010, 519, 'OK', 39590, 'E'),
  (1, 39563, 0, 88100, 1, 1, 88010, 716, 'OK', 39590, 'E'),
  (1, 39564, 0, 88100, 1, 1, 88010, 19, 'OK', 39590, 'E'),
  (1, 39565, 0, 88100, 1, 1, 88010, 13, 'OK', 39590, 'E'),
  (1, 39566, 0, 88100, 1, 1, 88010, 519, 'OK', 39590, 'E'),
  (1, 39567, 0, 88100, 1, 1, 88010, 519, 'OK', 39590, 'E');
INSERT INTO os_orca (NR_OS, SPS, CUS, DT_EM, HR_EM, SIT_REG) VALUES (39564, 210, 1, '2026-12-08', '10:00:00', 'E');
INSERT INTO os_orca_posicao (NR_OS, SIT_ORCA, SIT_REG) VALUES (39564, 1, 'E');
-- 39566 went to the supplier of the demo's dispatches under a dispatch of its own
INSERT INTO os_ctrlepf_envio (NR_ENVIO, IDtCTRLEPF, IDtRS, cRS, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (39566, 1, 4, 88970, 1, '2026-12-08', '11:20:00', 384, 'E');
INSERT INTO os_ctrlepf (IDtCTRLEPF, NR_OS, CUS, DT_EM, HR_EM, SPS, sREP, NR_ENVIO, SIT_REG) VALUES
  (1, 39565, 1, '2026-12-08', '11:00:00', 380, NULL, NULL, 'E'),
  (1, 39566, 1, '2026-12-08', '11:30:00', 384, 7, 39566, 'E'),
  (1, 39567, 1, '2026-12-08', '11:40:00', 953, 7, NULL, 'F');
