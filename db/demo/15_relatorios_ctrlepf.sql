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
