-- The demo's customers ready for billing: the main customer "CLIENTE DEMO SA" (500, its branches
-- 501 and 502) and the customer of the supervisor desk's and bench's demo units, "CLIENTE
-- DEMONSTRACAO LTDA" (88100), have an active registration (825), their fiscal type and their
-- billing terms (billing type 1, fiscal operation 3), as "CLIENTE EXPEDIÇÃO DEMO LTDA" has.
-- "CLIENTE CEM LTDA" (100) keeps no registration status: the shipment billing refuses it with
-- "POR FAVOR ATUALIZE O CADASTRO DO CLIENTE …", which shows the refusal.
UPDATE sis_rs_cliente SET SPS = 825 WHERE CRS IN (500, 501, 502, 88100) AND SPS IS NULL;
INSERT INTO sis_rs_cliente_fiscal (CRS, TENF)
  SELECT C.CRS, 'F' FROM sis_rs_cliente C
  WHERE C.CRS IN (500, 501, 502, 88100) AND NOT EXISTS (SELECT 1 FROM sis_rs_cliente_fiscal F WHERE F.CRS = C.CRS);
INSERT INTO sis_rs_cliente_financeiro_fatserv (cRS, IDtOpFiscal, cTFC)
  SELECT C.CRS, 3, 1 FROM sis_rs_cliente C
  WHERE C.CRS IN (500, 501, 502, 88100)
    AND NOT EXISTS (SELECT 1 FROM sis_rs_cliente_financeiro_fatserv F WHERE F.cRS = C.CRS);
