-- The receipt protocol inquiry of the demo (forms launcher "Detalhar RMR"): its identity (form
-- 557, process 5300), and protocol 5571 of customer 300 to look up besides the receipt screen's
-- ones: third-party NF-e 4512, waiting at status 40, two items, each gone with a sending, one
-- released by the laboratory and one refused. 5001 and 5002 list too; 5008 (a purchase) shows
-- its invoice items and 5012 its goods return.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/32_catalogo_recepcao.sql).

INSERT INTO derec_rmr (RMR, IDtRMR, IDtPSS, IDtRMERC, SPS, SIT_REG, DT_EM, HR_EM, CUS, QTD_Itens, QTD_TotItens) VALUES
  (5571, 1, 1, 1, 40, 'E', '2026-12-15', '14:07:09', 1, 2, 2);
INSERT INTO fiscal_arqlf (NR_FISCAL, IDF_EM, IDtRS, CRS, CMZ, SIT_REG) VALUES (5571, 1, 1, 300, 300, 'E');
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (5571, 5571, 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES (5571, 4512, '2026-12-14', 'E');
INSERT INTO os (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, SIT_ITEM, SIT_REG) VALUES
  (5571, 5571, 5501, 'P05571', 'SN-5571', 'SC-5571', 'OK', 'E'),
  (5572, 5571, 5503, 'P05572', 'SN-5572', 'SC-5572', 'OK', 'E');
INSERT INTO derec_rmr_posicao (RMR, IDtENTREGA, IDtENVIO, dPSS, cSetor, DT_EVP, HR_EVP, CF_EVP, OBS_EVP, SIT_LDP, CF_LDP,
  DT_LDP, HR_LDP, OBS_LDP, QTDE, SPS, SIT_REG) VALUES
  (5571, 1, 1, 10, 21, '2026-12-16', '10:00:00', 1, 'LEVAR AO LAB', '1', 1, '2026-12-16', '11:00:00', 'CONFERIDO',
   NULL, 200, 'E');
INSERT INTO derec_rmr_posicao (RMR, IDtENTREGA, IDtENVIO, dPSS, cSetor, DT_EVP, HR_EVP, CF_EVP, SIT_LDP, sRNCP, CF_RNCP,
  DT_RNCP, HR_RNCP, OBS_RNCP, QTDE, SPS, SIT_REG) VALUES
  (5571, 2, 2, 10, 22, '2026-12-16', '10:30:00', 1, '2', '1', 1, '2026-12-16', '15:00:00', 'FALTOU ACESSORIO', 1, 30,
   'E');
INSERT INTO derec_rmr_reldados (RMR, ITEM, SUBITEM, NR_OS, nENVIO, QTDE, SPS, OBSERVACAO, SIT_REG)
  SELECT 5571, 1, '0', 5571, nENVIO, 1, 200, 'SEM TAMPA', 'E' FROM derec_rmr_posicao WHERE RMR = 5571 AND SPS = 200;
INSERT INTO derec_rmr_reldados (RMR, ITEM, SUBITEM, NR_OS, nENVIO, QTDE, SPS, SIT_REG)
  SELECT 5571, 2, '0', 5572, nENVIO, 1, 30, 'E' FROM derec_rmr_posicao WHERE RMR = 5571 AND SPS = 30;
