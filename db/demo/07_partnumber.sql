-- The part-number and brand registers the product register's pop-up menu opens:
-- their processes, a validated rule "IBM" of the demo customer group (part numbers of 11
-- characters beginning with "ABC") with two families, and a rule of a supplier without
-- validation.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/30_catalogo_cadastros.sql).

INSERT INTO sis_produto_partn (cPARTN, PARTN, IDtRS, CRS, IRV, TCPART, QTICPART, ICPART, CUS, DT_EM, HR_EM, SIT_REG)
VALUES
  (10, 'IBM', 1, 500, 'S', 11, 3, 'ABC', 1, '2026-01-05', '09:00:00', 'E'),
  (11, 'ALFA DISTRIBUIDORA', 4, 11, 'N', NULL, NULL, NULL, 1, '2026-01-05', '09:05:00', 'E');

INSERT INTO sis_produto_partn_familia (cFamProd, FAMILIA, NOME_FAMILIA, cPARTN, vCONTRATO, CUS, DT_EM, HR_EM, SIT_REG)
VALUES
  (1, 'PLV', 'PLACAS DE VIDEO', 10, 1500.00, 1, '2026-01-05', '09:10:00', 'E'),
  (2, 'FNT', 'FONTES DE ALIMENTACAO', 10, 850.50, 1, '2026-01-05', '09:12:00', 'E');

INSERT INTO ibm_tpprocesso (cTPIBM, NOME_PROCESSO, TP, SIT_REG) VALUES
  (1, 'TROCA DE PLACA', 'TP', 'E'),
  (2, 'REPARO DE COMPONENTE', 'RC', 'E');

INSERT INTO sis_produto_pncliente (cPNCLIENTE, CODPROD, TC, cPARTN, PN_CLIENTE, NOME_PNCLIENTE, CUS, DT_EM, HR_EM, SIT_REG)
VALUES (9101, 101, 'E', 10, 'ABC00000101', 'PLACA DE VIDEO DO CLIENTE', 1, '2026-01-05', '09:20:00', 'E');
INSERT INTO sis_produto_pncliente_ibm (cPNCLIENTE, cTPIBM, CEI, SIT_REG) VALUES (9101, 1, 'A', 'E');
