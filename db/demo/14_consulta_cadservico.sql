-- The pending-items inquiry (menu SERVIÇO > PENDENCIAS DE CLIENTE, form 726): its procedure,
-- the process "D-PENDENCIA DE CLIENTE" with the pending reports 45 to 48 (named by the pending
-- reports' rows), and the customer 7261 of Campinas with two pending items of its own, one of them
-- in a shipment, beside the pending items of the orders 7181 to 7187.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/30_catalogo_cadastros.sql).

INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, IDcep, SIT_REG) VALUES
  (7261, 1, 1, NULL, 'D''ORO SERVIÇOS LTDA', 2, 'E');
INSERT INTO os (NR_OS, CODPROD, CTRL_INTERNO, DT_EM, SIT_REG) VALUES
  (7261, 7181, 'P007261', '2026-12-08', 'E'), (7262, 7182, 'P007262', '2026-12-09', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, SPS) VALUES (7261, 400), (7262, 200);
INSERT INTO derec_rmx_reldados (RMX, OS_UTIL, SIT_REG) VALUES (7261, 7261, 'E');
INSERT INTO fiscal_lfrelretorno (IDRNF, NR_OS, RMR, IDtRS, CRS, CMZ, CODPROD, NR_NFE, DT_NFE, CTRL_INTERNO, SERIE_PECA,
  SIT_ITEM, NR_OCC, NR_FISCAL, SPS, DT_EM, QTDE, SIT_REG) VALUES
  (7261, 7261, 5261, 1, 7261, NULL, 7181, 1234, '2026-12-08', 'P007261', 'SN-7261', 'PENDENTE', NULL, NULL, 400,
   '2026-12-08', 1, 'E'),
  (7262, 7262, 5262, 1, 7261, NULL, 7182, 1235, '2026-12-09', 'P007262', 'SN-7262', 'PENDENTE', NULL, NULL, 200,
   '2026-12-09', 1, 'E');
