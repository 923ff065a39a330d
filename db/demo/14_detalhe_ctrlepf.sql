-- The external-repair viewer in the demo: on the external-repair screen (the supervisor desk's
-- "CTRL EPF"), "Detalhe CTRLEPF" opens "CTRL EPF -CSTA DETALHE" with process 6415. The internal
-- control number 889810 (or P889810) lists the two records of order 88981:
--   88981  closed, supplier account 3: the supplier's position and budget, the customer's
--          approval, the return under RMR 88985 with return invoice 4567 and expense 55
--   88982  live, in dispatch 8894 of the demo's partner workshop (two units) with purchase order
--          88940, and three supplier forecasts (one without a forecast date)
-- The serial DEMO-D982 finds order 88982, whose only record was cancelled.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/34_catalogo_ctrlepf.sql).

INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88981, 88950, 88010, 'P889810', 'DEMO-D981', 'CLI-D981', 16, 'N', 'OK', 1, '2026-09-01', '09:00:00', 'E'),
  (88982, 88950, 88010, 'P889820', 'DEMO-D982', 'CLI-D982', 16, 'N', 'OK', 1, '2026-12-01', '09:00:00', 'E'),
  (88983, 88950, 88010, 'P889830', 'DEMO-D983', 'CLI-D983', 16, 'N', 'OK', 1, '2026-12-01', '09:10:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88981, 88950, 2, 3, 382, 1, '2026-12-11', '10:00:00', 'E'),
  (88982, 88950, 2, 3, 380, 1, '2026-12-01', '09:00:00', 'E'),
  (88983, 88950, 2, 3, 382, 1, '2026-12-11', '10:00:00', 'E');

INSERT INTO os_ctrlepf_envio (NR_ENVIO, IDtCTRLEPF, IDtRS, cRS, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (8894, 1, 4, 88960, 1, '2026-12-11', '14:00:00', 382, 'E');
INSERT INTO fin_ocf (NR_OCF, OCF, SIT_REG) VALUES (88940, 'OCF-88940', 'E');
INSERT INTO ctrlepf_envio_ocf (NR_ENVIO, NR_OCF, vOCF, SIT_REG) VALUES (8894, 88940, 300, 'E');

INSERT INTO os_ctrlepf (NR_CTRLEPF, IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, HR_EM, SPS, SIT_REG, NR_ENVIO, sREP,
  FORNECEDOR_INFORMOU, DT_POS, HR_POS, CF_IPFOR, DT_IPFOR, HR_IPFOR, PrzE, DT_PRZ, SIT_ORCA, DT_ORCA, HR_ORCA, CF_ORCA,
  PRZ_ORCA, DT_VAL, OBSORCAMENTO, DESCRICAO_SERVOFICINA, vSERV, vDESCONTO, vTERZ, vFRETE, vOUTROS, vDESC, vFATURA,
  CLIENTE_INFORMOU, DT_PCLI, HR_PCLI, DOCUMENTO, CF_IPCLI, DT_IPCLI, HR_IPCLI, RMR, NR_NFR, DT_NFR, NR_DESPESA) VALUES
  (88981, 1, 3, 88981, 1, '2026-09-02', '10:00:00', 399, 'F', NULL, 6, 'MARIA', '2026-09-05', '10:00:00', 1,
   '2026-09-05', '11:00:00', 15, '2026-09-20', '1', '2026-09-05', '10:30:00', 1, 10, '2026-09-15', 'TROCA DO DISPLAY',
   'DISPLAY TROCADO E TESTADO', 1234.5, 34.5, 1200, 30, 0, 0, 1230, 'JOSE', '2026-09-06', '14:00:00', 'EMAIL 123', 1,
   '2026-09-06', '14:05:00', 88985, 4567, '2026-12-10', 55);
INSERT INTO os_ctrlepf (NR_CTRLEPF, IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, HR_EM, SPS, SIT_REG, NR_ENVIO) VALUES
  (88982, 1, 1, 88981, 1, '2026-12-10', '09:15:00', 382, 'E', 8894),
  (88983, 1, 1, 88982, 1, '2026-12-01', '09:30:00', 380, 'X', NULL),
  (88984, 1, 1, 88983, 1, '2026-12-10', '09:20:00', 382, 'E', 8894);

INSERT INTO derec_rmr (RMR, CUS, DT_EM, HR_EM, SIT_REG) VALUES (88985, 1, '2026-12-10', '15:00:00', 'E');
INSERT INTO derec_rmr_posicao (RMR, CF_EVP, DT_EVP, HR_EVP, CF_LDP, DT_LDP, HR_LDP, SIT_REG) VALUES
  (88985, 1, '2026-12-11', '08:00:00', 1, '2026-12-11', '09:00:00', 'E');
INSERT INTO fiscal_arqxml_entrada (RMR, CUS, DT_EM, HR_EM) VALUES (88985, 1, '2026-12-10', '15:30:00');

INSERT INTO OS_CTRLEPF_PREVTEC (NR_CTRLEPF, DT_INFO, FORNECEDOR_INFO, cMinfo, DT_PRTF, OBS_PRTF, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88982, '2026-12-12', 'PEDRO', 1, '2026-12-20', 'AGUARDANDO PECA DO FABRICANTE', 1, '2026-12-12', '10:00:00', 'E'),
  (88982, '2026-12-14', 'ANA', 2, NULL, 'SEM DATA AINDA', 1, '2026-12-14', '11:00:00', 'E'),
  (88982, '2026-12-15', 'PEDRO', 1, '2026-12-22', 'PECA CHEGOU, REPARO EM ANDAMENTO', 1, '2026-12-15', '09:30:00', 'E');

-- the short codes of the external-repair types the dispatch contents show
UPDATE os_ctrlepf_idtipo SET CTRLEPF = 'TERZ' WHERE IDtCTRLEPF = 1 AND CTRLEPF IS NULL;
UPDATE os_ctrlepf_idtipo SET CTRLEPF = 'RMA' WHERE IDtCTRLEPF = 3 AND CTRLEPF IS NULL;
