-- The words of the codes the demo's records hold in the registers an installation fills for
-- itself: the nature of operation of the demo's NFC-e documents and the warranty kinds of the
-- demo's stock parts, so that the screens that show those codes show their words beside them.
INSERT INTO fiscalztr_natoperacao (CNOP, NATUREZA_OPERACAO, SIT_REG)
  SELECT '5102', 'VENDA DE MERCADORIA', 'E' FROM DUAL
  WHERE NOT EXISTS (SELECT 1 FROM fiscalztr_natoperacao WHERE CNOP = '5102');
INSERT INTO sis_produto_estoqueztr_garantia (CG, GARANTIA)
  SELECT '5', 'GARANTIA DO FORNECEDOR' FROM DUAL
  WHERE NOT EXISTS (SELECT 1 FROM sis_produto_estoqueztr_garantia WHERE CG = '5');
INSERT INTO sis_produto_estoqueztr_garantia (CG, GARANTIA)
  SELECT '11', 'GARANTIA DO CENTRO' FROM DUAL
  WHERE NOT EXISTS (SELECT 1 FROM sis_produto_estoqueztr_garantia WHERE CG = '11');
