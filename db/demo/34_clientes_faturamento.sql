-- The demo's customers ready for billing: the main customer "CLIENTE DEMO SA" (500, its branches
-- 501 and 502) and the customer of the supervisor desk's and bench's demo units, "CLIENTE
-- DEMONSTRACAO LTDA" (88100), have an active registration (825), their fiscal type and their
-- billing terms (billing type 1, fiscal operation 3), as "CLIENTE EXPEDIÇÃO DEMO LTDA" has; they take
-- an invoice's units back as each is ready (the invoice rule 'N': the demo walks their units one by
-- one), where "CLIENTE NOTA CHEIA DEMO LTDA" (db/demo/37_nota_cheia.sql) takes an invoice whole.
-- "CLIENTE SEM CADASTRO DEMO LTDA" (88191), a customer without units, keeps no registration
-- status: the shipment billing refuses it with "POR FAVOR ATUALIZE O CADASTRO DO CLIENTE …", which
-- shows the refusal (the customers of the demo's units are billable: db/demo/40_unidades_demo.sql).
-- Every billable customer is a company with its CNPJ and IE, which its pre-note's recipient
-- carries; "CLIENTE SEM CLASSE DEMO LTDA" (88190) is billable but its register has no person
-- class: the shipment billing refuses it at its choice, naming the register to fill.
UPDATE sis_rs_cliente SET SPS = 825 WHERE CRS IN (500, 501, 502, 88100) AND SPS IS NULL;
INSERT INTO sis_rs_cliente_fiscal (CRS, TENF)
  SELECT C.CRS, 'N' FROM sis_rs_cliente C
  WHERE C.CRS IN (500, 501, 502, 88100) AND NOT EXISTS (SELECT 1 FROM sis_rs_cliente_fiscal F WHERE F.CRS = C.CRS);
INSERT INTO sis_rs_cliente_financeiro_fatserv (cRS, IDtOpFiscal, cTFC)
  SELECT C.CRS, 3, 1 FROM sis_rs_cliente C
  WHERE C.CRS IN (500, 501, 502, 88100)
    AND NOT EXISTS (SELECT 1 FROM sis_rs_cliente_financeiro_fatserv F WHERE F.cRS = C.CRS);
UPDATE sis_rs_cliente SET CLASSE = 'J' WHERE CRS IN (500, 501, 502, 88100, 1601, 1631) AND CLASSE IS NULL;
UPDATE sis_rs_cliente SET CNPJ = CASE CRS WHEN 88100 THEN '88.100.000/0001-00' WHEN 1601 THEN '16.010.000/0001-01'
                                          ELSE '16.310.000/0001-31' END
  WHERE CRS IN (88100, 1601, 1631) AND CNPJ IS NULL;
UPDATE sis_rs_cliente SET IE = CONCAT('110.', LPAD(CRS, 6, '0'), '.11') WHERE CRS IN (500, 501, 502, 88100, 1601, 1631)
  AND IE IS NULL;
INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, SPS, SIT_REG) VALUES
  (88190, 1, 1, 'CLIENTE SEM CLASSE DEMO LTDA', 825, 'E'),
  (88191, 1, 1, 'CLIENTE SEM CADASTRO DEMO LTDA', NULL, 'E');
-- the freight defaults a new shipment of each billable customer starts from (the customer
-- collects, no freight: "SEM FRETE", exit "CR-CLIENTE RETIRA"), as the shipment customer's
INSERT INTO sis_rs_cliente_fiscal_frete_serv (CRS, MODFRETE, IDtCTRLS)
  SELECT C.CRS, 9, 1 FROM sis_rs_cliente C
  WHERE C.CRS IN (500, 501, 502, 88100, 1631)
    AND NOT EXISTS (SELECT 1 FROM sis_rs_cliente_fiscal_frete_serv F WHERE F.CRS = C.CRS);
