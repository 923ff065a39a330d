-- Purchase requests (form 30, "SOLICITAÇÃO DE COMPRA" on the SERVIÇO menu): the department's
-- procedure 8101 with its two processes (raise a request, the supervisor's analysis), the request
-- type of the technical department, its stock kind, the request statuses and the processes they
-- lead to, two requests waiting for the analysis (5001 with two items, 5004 without), one
-- approved and one cancelled, and the parts a request asks for.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/36_catalogo_compras.sql).

INSERT INTO compra_scpra_idtipo (IDtSCPRA, TIPO_SCPRA, TE, DOE) VALUES (3, 'TECNICO', 3, '7');

-- with their fiscal class, so that a technician can withdraw them for a unit through the bench's
-- stock lookup as well
INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, TC, NCM, SIT_REG) VALUES
  (96001, 'PC-601', 'PLACA FONTE 12V', 'E', '85044090', 'E'),
  (96002, 'PC-602', 'PLACA CONTROLADORA', 'E', '85371090', 'E'),
  (96003, 'RS-100', 'RESISTOR 10K', 'E', '85332100', 'E');

INSERT INTO compra_scpra (NR_SCPRA, IDtSCPRA, TE, DOE, STATUS_PEDIDO, JUSTIFICATIVA, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (5001, 3, 3, '7', 'URGENTE', 'REPOSIÇÃO DAS PLACAS DA BANCADA', 1, CURDATE(), '09:15:00', 150, 'E'),
  (5002, 3, 3, '7', 'NORMAL', 'RESISTORES PARA REPARO', 1, CURDATE(), '09:30:00', 151, 'E'),
  (5003, 3, 3, '7', 'NORMAL', 'PEDIDO CANCELADO', 1, CURDATE(), '09:45:00', 150, 'X'),
  (5004, 3, 3, '7', 'NORMAL', 'AGUARDANDO ITENS', 1, CURDATE(), '10:00:00', 150, 'E');
INSERT INTO compra_scpra_arqpedido (NR_SCPRA, ITEM, CODPROD, QTDE_SOL, QTDE_SCPRA, STATUS_SCPRA, SPS, SIT_REG) VALUES
  (5001, 1, 96001, 5, 5, 'NORMAL', 150, 'E'),
  (5001, 2, 96002, 2, 2, 'URGENTE', 150, 'E'),
  (5002, 1, 96003, 10, 10, 'NORMAL', 151, 'E');

-- the parts sit in the repair stock, of the production kind the lookup starts with, with their
-- balance, price and units on the shelf as the bench's stock lookup reads them
INSERT INTO sis_produto_estoque (CODPROD, ER, TE, cPE, cCATEG, SIT_REG) VALUES
  (96001, 'S', 3, 88373, 88373, 'E'), (96002, 'S', 3, 88373, 88373, 'E'), (96003, 'S', 3, 88373, 88373, 'E');
INSERT INTO sis_produto_estoque_qtde (CODPROD, QTD_ER, QTD_ATUAL, QTD_PEDIDO, QTD_SALDO, SIT_REG) VALUES
  (96001, 4, 4, 0, 4, 'E'), (96002, 9, 9, 0, 9, 'E'), (96003, 50, 50, 0, 50, 'E');
INSERT INTO sis_produto_estoque_valor (CODPROD, PRECO_VDA, vAQCPRA, cMO, CFMO, SIT_REG) VALUES
  (96001, 85, 60, 1, 'R$', 'E'), (96002, 240, 180, 1, 'R$', 'E'), (96003, 0.5, 0.2, 1, 'R$', 'E');
INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES
  (96001, 0, 105, 'E', '', 0), (96001, 0, 105, 'E', '', 0), (96001, 0, 105, 'E', '', 0), (96001, 0, 105, 'E', '', 0),
  (96002, 0, 105, 'E', '', 0), (96002, 0, 105, 'E', '', 0), (96002, 0, 105, 'E', '', 0), (96002, 0, 105, 'E', '', 0),
  (96002, 0, 105, 'E', '', 0), (96002, 0, 105, 'E', '', 0), (96002, 0, 105, 'E', '', 0), (96002, 0, 105, 'E', '', 0),
  (96002, 0, 105, 'E', '', 0);
