-- The purchase status query's demo: comparison 9001 of two live items, quoted for the demo's
-- purchase requests, and a closed item that the query leaves out. Open the purchase request
-- (SERVIÇO › SOLICITAÇÃO DE COMPRA), press "STATUS Compra", choose "STATUS DAS COTAÇÕES" and search
-- comparison 9001, or the part code PC-DEMO-01 alone.
INSERT INTO estoqueztr_sitccpra (SIT_CCPRA, STATUS_CCPRA) VALUES
  ('1', 'COMPARAÇÃO EM ANDAMENTO'), ('2', 'COMPARAÇÃO APROVADA');
INSERT INTO estoqueztr_sitscfor (SIT_SCFOR, STATUS) VALUES ('1', 'FORNECEDOR INFORMADO');
INSERT INTO finztr_sitocf (SIT_OCF, STATUS) VALUES ('1', 'ORDEM DE COMPRA GERADA');
INSERT INTO estoqueztr_sitcpra (SIT_CPRA, STATUS_CPRA) VALUES ('1', 'COMPRA AGUARDANDO RECEBIMENTO');
INSERT INTO estoque_ccpra (SIT_REG, NR_CCPRA, ITEM, TIPO_CCPRA, NR_SCPRA, CODPROD, C_PECA, NOME_PECA, PARTNUMBER,
                           QTD_COTADA, vCOTACAO, vTCOTACAO, MOEDA_ORIGINAL, QTD_MIN, QTD_MAX, QTD_ATUAL, NR_CLTP,
                           ITEM_CLTP, QTFORCOT, QTIFOR, SIT_SCFOR, SIT_CCPRA, DT_VAL, PRAZO_ENTREGA, OCF, SIT_OCF,
                           DT_GOC, HR_GOC, nCPRA, SIT_CPRA) VALUES
  ('E', 9001, 1, 'NORMAL', 5001, 9101, 'PC-DEMO-01', 'PLACA FONTE DEMO', 'PN-FONTE-01', 2, 1234.5, 2469, 'REAL',
   1, 10, 3, 71, '1', 3, 2, '1', '2', '2027-01-31', '10 DIAS', '88001', '1', '2027-01-02', '09:15:00', 4401, '1'),
  ('E', 9001, 2, 'NORMAL', 5001, 9102, 'PC-DEMO-02', 'TECLADO DEMO', 'PN-TECL-02', 1, 80, 80, 'REAL',
   0, 5, 0, 71, '2', 3, 1, '1', '1', '2027-01-31', '5 DIAS', NULL, NULL, NULL, NULL, NULL, NULL),
  ('F', 9001, 3, 'NORMAL', 5001, 9103, 'PC-DEMO-03', 'MOUSE DEMO', 'PN-MOUS-03', 1, 25, 25, 'REAL',
   0, 5, 1, 71, '3', 3, 3, NULL, '2', '2026-12-31', '2 DIAS', NULL, NULL, NULL, NULL, NULL, NULL);
