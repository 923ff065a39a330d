-- The dispatch maintenance (menu "RMR - MANUTENÇÃO ENVIO"): a protocol of production control
-- (type 7) has a sending with two units to reprint.

INSERT INTO derec_rmr (RMR, IDtRMR, IDtPSS, IDtRMERC, SPS, SIT_REG, DT_EM, HR_EM, CUS, QTD_Itens, QTD_TotItens) VALUES
  (5010, 7, 1, 1, 200, 'E', '2024-03-18', '10:05:00', 1, 2, 2);
-- its entry NF-e, with the customer its sending names
INSERT INTO fiscal_arqlf (NR_FISCAL, IDF_EM, IDtRS, CRS, CMZ, SIT_REG) VALUES (9010, 1, 1, 100, 100, 'E');
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (5010, 9010, 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES (9010, 1236, '2024-03-18', 'E');
INSERT INTO os (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, SIT_ITEM, SIT_REG) VALUES
  (5110, 5010, 5501, 'P005110', 'SN-5110', 'SC-5110', 'OK', 'E'),
  (5111, 5010, 5503, 'P005111', 'SN-5111', 'SC-5111', 'OK', 'E');
INSERT INTO derec_rmr_posicao (RMR, IDtENTREGA, IDtENVIO, dPSS, cSetor, DT_EVP, HR_EVP, CF_EVP, QTDE, SPS, SIT_REG) VALUES
  (5010, 2, 1, 10, 21, '2024-03-19', '08:40:00', 1, 2, 200, 'E');
INSERT INTO derec_rmr_reldados (RMR, ITEM, SUBITEM, NR_OS, nENVIO, QTDE, SPS, SIT_REG)
  SELECT 5010, i.ITEM, '0', i.NR_OS, p.nENVIO, 1, 200, 'E'
  FROM (SELECT 1 AS ITEM, 5110 AS NR_OS UNION ALL SELECT 2, 5111) i
  CROSS JOIN (SELECT MAX(nENVIO) AS nENVIO FROM derec_rmr_posicao WHERE RMR = 5010) p;
