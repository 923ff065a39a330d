-- The supervisor-technician's parts screen in the demo installation: form 376 with its include,
-- consult and change processes, a repair-stock battery 88376 of warranty "FABRICACAO" (three units,
-- two authorised for the controller board 88010) and a parts sale 88376 of the open order 88021
-- (P880021). The way in: menu "SUPERVISOR TECNICO", "CTRL Peça Supervisor", "&Devolver", process
-- "01-INCLUIR PEÇA OS", "880021" under CTRL INTERNO and Enter, "&Pesquisar", "BATERIA" and Enter, a
-- click on the row, a quantity and "Confirmar"; 3 asks for the supervisor (supervisor/supervisor).
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/33_catalogo_servico.sql).

INSERT INTO sis_produto_estoqueztr_garantia (CG, GARANTIA)
  SELECT '88376', 'FABRICACAO' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM sis_produto_estoqueztr_garantia WHERE CG = '88376');

INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, DESCRICAO_PRODUTO, TC, NCM, SIT_REG) VALUES
  (88376, 'PC-88376', 'BATERIA 12V 7AH', 'BATERIA 12V 7AH', 'E', '85072010', 'E');
INSERT INTO sis_produto_estoque (CODPROD, ER, TE, cPE, cCATEG, CG, SIT_REG) VALUES
  (88376, 'S', 3, 88373, 88373, '88376', 'E');
INSERT INTO sis_produto_estoque_qtde (CODPROD, QTD_ATUAL, QTD_ER, QPER, QTD_PEDIDO, QTD_PEDIDO_ER, QTD_RSVA, QTD_STP, QTD_SALDO, SIT_REG) VALUES
  (88376, 3, 3, 0, 0, 0, 0, 0, 3, 'E');
INSERT INTO sis_produto_estoque_valor (CODPROD, PRECO_VDA, vAQCPRA, cMO, CFMO, MOEDA_VDA, SIT_REG) VALUES
  (88376, 10, 6, 1, 'R$', 'R$', 'E');
INSERT INTO sis_produto_estoque_ctrltec (CODPROD, BSTP, CPPN, QMS) VALUES (88376, 'SIM', 'N', 2);
INSERT INTO sis_produto_estoque_qes (CODPROD, C_PROD, QMS, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88376, '88010', 2, 1, '2026-12-02', '09:00:00', 'E');
INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES
  (88376, 0, 105, 'E', '', 0), (88376, 0, 105, 'E', '', 0), (88376, 0, 105, 'E', '', 0);

INSERT INTO osvda (OSVDA, NR_OS, IDtVDA, CVDA, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (88376, 88021, 9, 9, 1, '2026-12-16', '16:00:00', 120, 'E');
INSERT INTO osvda_arqpedido (OSVDA, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, QTD_SALDO, SPS, SIT_REG) VALUES
  (88376, 1, 88501, 1, 0, 1, 0, 0, 120, 'E');
-- the capacitor the sale waits for is on order from the repair stock, as its pick counted it
UPDATE sis_produto_estoque_qtde SET QPER = QPER + 1, QTD_PEDIDO = QTD_PEDIDO + 1, QTD_SALDO = QTD_SALDO - 1
  WHERE CODPROD = 88501;
