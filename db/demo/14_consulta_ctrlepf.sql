-- The external-repair query in the demo: "SERVIÇO › CTRLEPF › CONSULTA CTRLEPF" opens it (form 301,
-- procedure 30130 of the installation); its process "02-PENDENCIAS CTRLEPF" (6420) offers the
-- reports 130 "PENDENCIA FISCAL CTRLEPF" (records at 380 to 383) and 131 "PENDENCIA FORNECEDOR
-- CTRLEPF" (384 to 399), and the general lists 132 "CONSULTA GERAL CTRLEPF PAGOS" (paid records) and 133 "CONSULTA GERAL
-- CTRLEPF" (every record not cancelled).
-- Units of the partner workshop "OFICINA BETA DEMO": P889910 and P889920 dispatched in 8900,
-- waiting for their remittance (382); P889930 and P889940 in dispatch 8890, already with the
-- workshop, waiting for the customer's position (385, the second with its return note of
-- 15/12/2026).
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/34_catalogo_ctrlepf.sql).

INSERT INTO os_ctrlepf_envio (NR_ENVIO, IDtCTRLEPF, IDtRS, cRS, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (8890, 1, 4, 88970, 1, '2026-12-09', '11:00:00', 384, 'E');
INSERT INTO os_ctrlepf_envio (NR_ENVIO, IDtCTRLEPF, IDtRS, cRS, ModFrete, cFrete, cTP, IDtCTRLS, IDtEMB, QTD_VOL,
                              TTCM, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (8900, 1, 4, 88970, 1, 2, 88975, 2, 1, 2, 1, 1, '2026-12-09', '11:00:00', 382, 'E');
INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88991, 88950, 88970, 'P889910', 'DEMO-E991', 'CLI-E991', 16, 'N', 'OK', 1, '2026-12-08', '09:00:00', 'E'),
  (88992, 88950, 88970, 'P889920', 'DEMO-E992', 'CLI-E992', 16, 'N', 'OK', 1, '2026-12-08', '09:05:00', 'E'),
  (88993, 88950, 88970, 'P889930', 'DEMO-E993', 'CLI-E993', 16, 'N', 'OK', 1, '2026-12-08', '09:10:00', 'E'),
  (88994, 88950, 88970, 'P889940', 'DEMO-E994', 'CLI-E994', 16, 'N', 'OK', 1, '2026-12-08', '09:15:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88991, 88950, 2, 3, 382, 1, '2026-12-08', '09:00:00', 'E'),
  (88992, 88950, 2, 3, 382, 1, '2026-12-08', '09:05:00', 'E'),
  (88993, 88950, 2, 3, 385, 1, '2026-12-08', '09:10:00', 'E'),
  (88994, 88950, 2, 3, 385, 1, '2026-12-08', '09:15:00', 'E');
-- their numbers written out: the records of the next files take the numbers after them, which a
-- cluster's stepped keys would reach
INSERT INTO os_ctrlepf (NR_CTRLEPF, IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, HR_EM, SPS, SIT_REG, NR_ENVIO, DT_NFR) VALUES
  (88975, 1, 1, 88991, 1, '2026-12-09', '10:00:00', 382, 'E', 8900, NULL),
  (88976, 1, 1, 88992, 1, '2026-12-09', '10:05:00', 382, 'E', 8900, NULL),
  (88977, 1, 3, 88993, 1, '2026-12-09', '10:10:00', 385, 'E', 8890, NULL),
  (88978, 1, 3, 88994, 1, '2026-12-09', '10:15:00', 385, 'E', 8890, '2026-12-15');
-- at 385 the supplier has given its position: the budget sent (position 6, situation 9 "waiting
-- for the customer"), who informed it and when, its deadline and values
UPDATE os_ctrlepf SET sREP = 6, FORNECEDOR_INFORMOU = 'MARCOS', DT_POS = '2026-12-11', HR_POS = '14:00:00', CF_IPFOR = 1,
  DT_IPFOR = '2026-12-11', HR_IPFOR = '14:05:00', PrzE = 10, DT_PRZ = '2026-12-21', SIT_ORCA = '9',
  DT_ORCA = '2026-12-11', HR_ORCA = '14:00:00', CF_ORCA = 1, PRZ_ORCA = 10, DT_VAL = '2026-12-21',
  OBSORCAMENTO = 'TROCA DO DISPLAY', DESCRICAO_SERVOFICINA = 'SUBSTITUICAO DO DISPLAY E TESTE', vSERV = 320,
  vDESCONTO = 20, vTERZ = 300, vFRETE = 25, vOUTROS = 0, vDESC = 0, vFATURA = 325
  WHERE NR_CTRLEPF IN (88977, 88978);
