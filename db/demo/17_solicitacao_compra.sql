-- Purchase requests (form 30, "SOLICITAÇÃO DE COMPRA" on the SERVIÇO menu): the department's
-- procedure 8101 with its two processes (raise a request, the supervisor's analysis), the request
-- type of the technical department, its stock kind, the request statuses and the processes they
-- lead to, two requests waiting for the analysis (5001 with two items, 5004 without), one
-- approved and one cancelled, and the parts a request asks for, with what the stock lookup
-- (form 459) finds them by: a group, a title, a manufacturer and brand, a part number, a
-- customer's and a supplier's part number, their code in the stock part register, their detail
-- (description, unit, warranty, situation, counters), and an open request for an awaited part
-- (raised from the bench) that the lookup warns about. The analysis is the supervisor's (account
-- "supervisor"): the demo user raised these requests, but for 5005, the technician's.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/36_catalogo_compras.sql).

-- the demo's supervisor (account "supervisor") is the supervisor of the requesting department 7: his
-- employee sector is the technical supervision of that department, so he analyses its requests
INSERT INTO sis_rs_empresa_diretoria_depto_setor (cSetor, NOME_SETOR, cDepto, SETOR, DOE, SIT_REG) VALUES
  (8873, 'SUPERVISAO TECNICA', 887, '8873', '7', 'E');
INSERT INTO sis_rs_funcionario_setor (cRS, SETOR, SIT_REG) VALUES (2, '8873', 'E');

INSERT INTO compra_scpra_idtipo (IDtSCPRA, TIPO_SCPRA, TE, DOE) VALUES (3, 'TECNICO', 3, '7');

-- with their fiscal class, so that a technician can withdraw them for a unit through the bench's
-- stock lookup as well
INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, DESCRICAO_PRODUTO, TC, NCM, IduCOM, cFABR, cMAR, SIT_REG) VALUES
  (96001, 'PC-601', 'PLACA FONTE 12V', 'PLACA FONTE CHAVEADA 12V 5A DA BANCADA', 'E', '85044090', 1, 1, 1, 'E'),
  (96002, 'PC-602', 'PLACA CONTROLADORA', 'PLACA CONTROLADORA DO PAINEL FRONTAL', 'E', '85371090', 1, 1, 1, 'E'),
  (96003, 'RS-100', 'RESISTOR 10K', 'RESISTOR DE FILME 10K 1/4W', 'E', '85332100', 2, 2, 2, 'E');

-- 5002 was approved by the supervisor and concluded: its maintenance changes nothing of it any
-- more. 5005 is the demo technician's (account "tecnico"), its second item approved by the
-- supervisor while the analysis goes on: the demo user may look at it and change nothing of it,
-- and the technician's change of that item takes it back to the analysis.
INSERT INTO compra_scpra (NR_SCPRA, IDtSCPRA, TE, DOE, STATUS_PEDIDO, JUSTIFICATIVA, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (5001, 3, 3, '7', 'URGENTE', 'REPOSIÇÃO DAS PLACAS DA BANCADA', 1, CURDATE(), '09:15:00', 150, 'E'),
  (5002, 3, 3, '7', 'NORMAL', 'RESISTORES PARA REPARO', 1, CURDATE(), '09:30:00', 151, 'E'),
  (5003, 3, 3, '7', 'NORMAL', 'PEDIDO CANCELADO', 1, CURDATE(), '09:45:00', 150, 'X'),
  (5004, 3, 3, '7', 'NORMAL', 'AGUARDANDO ITENS', 1, CURDATE(), '10:00:00', 150, 'E'),
  (5005, 3, 3, '7', 'NORMAL', 'FONTES E RESISTORES DA BANCADA 2', 904, CURDATE(), '10:20:00', 150, 'E');
INSERT INTO compra_scpra_arqpedido (NR_SCPRA, ITEM, CODPROD, QTDE_SOL, QTDE_SCPRA, STATUS_SCPRA, POSICAO_SCPRA, CF_PSCPRA,
                                    DT_PSCPRA, HR_PSCPRA, SPS, SIT_REG) VALUES
  (5001, 1, 96001, 5, 5, 'NORMAL', NULL, NULL, NULL, NULL, 150, 'E'),
  (5001, 2, 96002, 2, 2, 'URGENTE', NULL, NULL, NULL, NULL, 150, 'E'),
  (5002, 1, 96003, 10, 10, 'NORMAL', 'APROVADA', 2, CURDATE(), '11:00:00', 151, 'E'),
  (5005, 1, 96001, 4, 4, 'NORMAL', NULL, NULL, NULL, NULL, 150, 'E'),
  (5005, 2, 96003, 20, 20, 'URGENTE', 'APROVADA', 2, CURDATE(), '10:40:00', 151, 'E');

-- the parts sit in the repair stock, of the production kind the lookup starts with, with their
-- balance, price and units on the shelf as the bench's stock lookup reads them; none is on an
-- open sale order (QPEV)
INSERT INTO sis_produto_estoque (CODPROD, ER, TE, cPE, cCATEG, cGRP, cTIT, PARTNUMBER, CG, SPE, SIT_REG) VALUES
  (96001, 'S', 3, 88373, 88373, 2, 9601, 'PN-601-12V', 88376, 9601, 'E'),
  (96002, 'S', 3, 88373, 88373, 1, 9601, 'PN-602-CTRL', 88376, 9601, 'E'),
  (96003, 'S', 3, 88373, 88373, NULL, NULL, NULL, NULL, 9601, 'E');
INSERT INTO sis_produto_estoque_qtde (CODPROD, QTD_ER, QTD_ATUAL, QTD_PEDIDO, QPEV, QTD_RSVA, QTD_MTGE, QTD_SALDO,
                                      SIT_REG) VALUES
  (96001, 4, 4, 0, 0, 1, 2, 4, 'E'), (96002, 9, 9, 0, 0, NULL, NULL, 9, 'E'), (96003, 50, 50, 0, 0, NULL, NULL, 50, 'E');
INSERT INTO sis_produto_estoque_valor (CODPROD, PRECO_VDA, vAQCPRA, cMO, CFMO, SIT_REG) VALUES
  (96001, 85, 60, 1, 'R$', 'E'), (96002, 240, 180, 1, 'R$', 'E'), (96003, 0.5, 0.2, 1, 'R$', 'E');
INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES
  (96001, 0, 105, 'E', '', 0), (96001, 0, 105, 'E', '', 0), (96001, 0, 105, 'E', '', 0), (96001, 0, 105, 'E', '', 0),
  (96002, 0, 105, 'E', '', 0), (96002, 0, 105, 'E', '', 0), (96002, 0, 105, 'E', '', 0), (96002, 0, 105, 'E', '', 0),
  (96002, 0, 105, 'E', '', 0), (96002, 0, 105, 'E', '', 0), (96002, 0, 105, 'E', '', 0), (96002, 0, 105, 'E', '', 0),
  (96002, 0, 105, 'E', '', 0);
-- the fifty free units of the small part its counters count
INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES
  (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0), (96003, 0, 105, 'E', '', 0);

-- what the stock lookup finds the parts by: the title of the repair boards, the stock situation,
-- the parts' codes in the stock part register, customers' part numbers (under the rules "IBM" and
-- "CLIENTE VAREJO") and a supplier's (under "ALFA DISTRIBUIDORA")
INSERT INTO sis_produto_estoque_cad_titulo (cTIT, NOME_TITULO, SIT_REG) VALUES (9601, 'PLACAS DE REPARO', 'E');
INSERT INTO sis_produto_estoqueztr_spe (SPE, SITUACAO) VALUES (9601, 'EM LINHA');
INSERT INTO estoque (C_PECA, PARTNUMBER, NOME_PECA) VALUES
  ('PC-601', 'PN-601-12V', 'PLACA FONTE 12V'), ('PC-602', 'PN-602-CTRL', 'PLACA CONTROLADORA'),
  ('RS-100', NULL, 'RESISTOR 10K');
INSERT INTO sis_produto_partn (cPARTN, PARTN, IDtRS, SIT_REG) VALUES (9601, 'CLIENTE VAREJO', 1, 'E');
INSERT INTO sis_produto_pncliente (CODPROD, TC, cPARTN, PN_CLIENTE, SIT_REG) VALUES
  (96001, 'E', 10, 'IBM-601', 'E'), (96002, 'E', 9601, 'VR-602', 'E');
INSERT INTO sis_produto_pnfornecedor (PN_FORN, CODPROD, cPARTN) VALUES ('AD-602', 96002, 11);

-- the bench's urgent request for a unit waiting for resistors: its item is open, so the lookup
-- refuses to ask for RS-100 again and names request 7001
INSERT INTO estoque_scpra (NR_SCPRA, TIPO_SCPRA, DT_EM, HR_EM, CF_EM, STATUS_PEDIDO, TE, JUSTIFICATIVA, SIT_SCPRA,
                           SIT_CPRA, SIT_OCF, SIT_REG) VALUES
  (7001, 'OS-AG.PEÇA', CURDATE(), '08:40:00', 1, 'URGENTE', 3, 'ORDEM DE SERVIÇO AGUARDA PEÇA', 'I', 'E', 'E', 'E');
INSERT INTO estoque_scpra_pedido (NR_SCPRA, ITEM, C_PECA, NOME_PECA, QTD_SCPRA, SIT_SCPRA, SIT_OCF, SIT_REG) VALUES
  (7001, 1, 'RS-100', 'RESISTOR 10K', 20, 'I', 'E', 'E');
