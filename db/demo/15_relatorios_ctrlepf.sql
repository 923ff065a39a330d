-- The external-repair report screen in the demo: the workflow's "Relatorios CTRLEPF" opens it for
-- the reports (procedure 88398), "Consultar CTRLEPF" for the consult (88296) and its own
-- "Estatistica" switches to the statistics (88497), all of form 302. The reports' processes:
-- 7662 dispatches and remittances (reports 111 and 150, the records at 380 to 383), 7663 units
-- pending at suppliers (112, 384 to 399; 113, 384 alone), 7664 the general list (130 "PENDENCIA
-- FISCAL CTRLEPF", the return statuses), 7665 billing and management (120, 121, 135).
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/34_catalogo_ctrlepf.sql).

-- The partner workshop billed the two units it returned to position (P889930, P889940): the
-- management list of "04-FATURAMENTO E GERENCIA" shows the supplier's values, the bill and the profit.
UPDATE os_ctrlepf SET vSERV = 420.00, vDESCONTO = 20.00, vTERZ = 0, vFRETE = 35.50, vOUTROS = 0, vDESC = 0,
  vFATURA = 435.50, NR_NFFAT = 5521, DT_NFFAT = '2026-12-16', SIT_PAG = '2'
 WHERE NR_OS IN (88993, 88994);

-- The workshop's budget of P889920 is paid (SIT_PAG 1): "REGISTROS FATURADOS" and the query's
-- "CONSULTA GERAL CTRLEPF PAGOS" list it with its bill, and their printouts carry the billed total.
UPDATE os_ctrlepf SET vSERV = 280.00, vDESCONTO = 0, vTERZ = 0, vFRETE = 0, vOUTROS = 0, vDESC = 0, vFATURA = 280.00,
  NR_NFFAT = 5530, DT_NFFAT = '2026-12-17', SIT_PAG = '1'
 WHERE NR_OS = 88992;

-- The report table the family's reporting fills (OS_CTRLEPF_ZRELATORIO): the lines the report
-- screen lists when a layout is picked in "Grid" ("NORMAL", "DETALHADA"). A line of a service
-- order that exists shows its party under "CLIENTE"; a product the products table knows, its name
-- and part number; the last one names a document other than a service order.
INSERT INTO os_produto (C_PROD, NOME_PRODUTO, PARTNUMBER) VALUES ('MOD-BETA', 'MODULO BETA DEMO', 'PN-BETA-1');
INSERT INTO os_ctrlepf_zrelatorio (CTRLEPF, NR_CTRLEPF, CTRLE, NR_CTRLE, RAZAO_SOCIAL, CODIGO, CTRL_INTERNO,
  SERIE_PECA, NR_ENVIO, NR_RMT, NR_NFS, DT_NFS, NR_ERM, DT_ERM, NR_NFR, DT_NFR, DT_EM, POSICAO_REPARO,
  DT_RETIRA, VTERZ, NR_NFSE) VALUES
  ('TERZ', 2, 'OS', 88961, 'OFICINA PARCEIRA DEMO LTDA', '50000', 'P889610', 'DEMO-E961', 8896, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, '2026-12-04', NULL, NULL, NULL, NULL),
  ('TERZ', 88971, 'OS', 88971, 'OFICINA BETA DEMO', 'MOD-BETA', 'P889710', 'DEMO-R971', 8897, 8836, 1203,
   '2026-12-14', 31, '2026-12-15', NULL, NULL, '2026-12-13', NULL, NULL, NULL, NULL),
  ('TERZ', 88981, 'OS', 88981, 'OFICINA PARCEIRA DEMO LTDA', '50000', 'P889810', 'DEMO-D981', 8894, NULL, NULL,
   NULL, NULL, NULL, 4567, '2026-12-10', '2026-09-02', 'REPARO EM CONTRATO', '2026-12-11', 150.00, 77),
  ('TERZ', 88990, 'RMA', 7001, 'OFICINA PARCEIRA DEMO LTDA', 'SEM-CADASTRO', NULL, NULL, 8966, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, '2026-12-20', NULL, NULL, NULL, NULL);
