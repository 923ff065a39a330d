-- The shipment protocol inquiry of the demo: its process (form 556, process 5320), and two
-- shipment protocols to look up from the forms launcher's "Detalhar RMX" or from the order
-- inquiry: 88370, the invoiced pre-note of customer 100 waiting for its invoice (status 510)
-- with two items of the bench's orders, and 88371 without fiscal document or status.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/32_catalogo_recepcao.sql).

INSERT INTO derec_rmx_idtipo (IDtRMX, TIPO_RMX) VALUES (1, 'FATURAMENTO');
INSERT IGNORE INTO osztr_tipodevolucao (DEVM, NOME_DEVM) VALUES (1, 'DEVOLVER AO CLIENTE');

INSERT INTO derec_rmx (RMX, IDtRMX, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (88370, 1, 1, '2026-12-16', '08:00:00', 510, 'E'),
  (88371, NULL, 1, '2026-12-16', '09:00:00', NULL, 'E');
INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, CMZ, SPS, SIT_REG) VALUES (88370, 1, 100, 100, 510, 'E');
INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (88370, 88370, 'E');
INSERT INTO fiscal_arqlf_nfe_proprio (NR_DF, NR_FISCAL, DT_EM) VALUES (4711, 88370, '2026-12-17');
INSERT INTO derec_rmx_reldados (RMX, ITEM, CODPROD, QTDE, OS_ADECLI, SPS, CF_SPRNF, DT_SPRNF, HR_SPRNF, DEVM, QTD_VOL,
  SIT_REG) VALUES
  (88370, 1, 88010, 1, 88001, 511, 1, '2026-12-17', '10:00:00', 1, 1, 'E'),
  (88370, 2, 88010, 1, 88003, 510, NULL, NULL, NULL, NULL, NULL, 'E');
