-- The part-number registers the product register's pop-up menu opens (CADASTRO PARTNUMBER):
-- their processes, a validated rule "IBM" of the demo customer group (part numbers of 11
-- characters beginning with "ABC") with two families, and a rule of a supplier without
-- validation.

INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (98118, 'CADASTRO PARTN', 118, 11, 'E'),
  (98541, 'CADASTRO FAMILIA PARTN', 541, 11, 'E');

INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) VALUES
  (852, 98118, 'IPN01-INCLUIR PARTN', 'INCLUSÃO DE REGRA DE PARTNUMBER', 'E'),
  (853, 98118, 'CPN01-CONSULTAR PARTN', 'CONSULTA DE REGRA DE PARTNUMBER', 'E'),
  (854, 98118, 'EPN01-MANUTENÇÃO PARTN', 'ALTERAÇÃO E EXCLUSÃO DE REGRA DE PARTNUMBER', 'E'),
  (2380, 98541, 'IFP01-INCLUIR FAMILIA PARTN', 'INCLUSÃO DE FAMILIA DE PARTNUMBER', 'E'),
  (2381, 98541, 'EFP01-MANUTENÇÃO FAMILIA PARTN', 'CONSULTA, ALTERAÇÃO E EXCLUSÃO DE FAMILIA DE PARTNUMBER', 'E');

INSERT INTO sis_produto_partn (cPARTN, PARTN, IDtRS, CRS, IRV, TCPART, QTICPART, ICPART, CUS, DT_EM, HR_EM, SIT_REG)
VALUES
  (10, 'IBM', 1, 500, 'S', 11, 3, 'ABC', 1, '2026-01-05', '09:00:00', 'E'),
  (11, 'ALFA DISTRIBUIDORA', 4, 11, 'N', NULL, NULL, NULL, 1, '2026-01-05', '09:05:00', 'E');

INSERT INTO sis_produto_partn_familia (cFamProd, FAMILIA, NOME_FAMILIA, cPARTN, vCONTRATO, CUS, DT_EM, HR_EM, SIT_REG)
VALUES
  (1, 'PLV', 'PLACAS DE VIDEO', 10, 1500.00, 1, '2026-01-05', '09:10:00', 'E'),
  (2, 'FNT', 'FONTES DE ALIMENTACAO', 10, 850.50, 1, '2026-01-05', '09:12:00', 'E');
