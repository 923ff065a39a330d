-- The words of the codes the demo's records hold in the registers an installation fills for
-- itself: the nature of operation of the demo's NFC-e documents, so that the screens that show
-- it show its words beside it.
INSERT INTO fiscalztr_natoperacao (CNOP, NATUREZA_OPERACAO, SIT_REG)
  SELECT '5102', 'VENDA DE MERCADORIA', 'E' FROM DUAL
  WHERE NOT EXISTS (SELECT 1 FROM fiscalztr_natoperacao WHERE CNOP = '5102');
