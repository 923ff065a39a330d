-- The parts of a unit at the bench, walkable from the main window on a notebook (product 5501) in
-- repair: a notebook's repair may take two fuses, asked for on two parts requests
-- (STP › NOVA, delivered with scripts/familia.sh entregar_pecas STP=<number>) and withdrawn
-- ("Retirar", "STP", "Encerrar Pedido"); a part given back (Ctrl.Téc › Devolver › "DEVOLVER PEÇA
-- OSVDA"); and a resistor taken straight from the central stock ("Retirar", "Estoque", "Encerrar
-- Pedido"), which the central stock then hands over (scripts/familia.sh entregar_pecas_os OS=<order>)
-- before the repair is finished.
-- The catalogue rows and status texts of these screens are installation rows.

INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, DESCRICAO_PRODUTO, TC, NCM, SIT_REG) VALUES
  (88503, 'PC-88503', 'RESISTOR 10K', 'RESISTOR 10K', 'E', '85331000', 'E');
INSERT INTO sis_produto_estoque (CODPROD, ER, TE, CG, CT_VAL, cPE, cCATEG, SIT_REG) VALUES
  (88503, 'S', 3, '88376', 'N', 88373, 88373, 'E');
INSERT INTO sis_produto_estoque_qtde (CODPROD, QTD_ATUAL, QTD_ER, QPER, QTD_PEDIDO, QTD_PEDIDO_ER, QTD_RSVA, QTD_STP, QTD_SALDO, SIT_REG) VALUES
  (88503, 3, 3, 0, 0, 0, 0, 0, 3, 'E');
INSERT INTO sis_produto_estoque_valor (CODPROD, PRECO_VDA, vAQCPRA, cMO, CFMO, SIT_REG) VALUES
  (88503, 0.5, 0.2, 1, 'R$', 'E');
INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES
  (88503, 0, 105, 'E', '', 0), (88503, 0, 105, 'E', '', 0), (88503, 0, 105, 'E', '', 0);
INSERT INTO sis_produto_estoque_ctrltec (CODPROD, BSTP, CPPN, QMS, QES) VALUES
  (88503, 'NAO', 'N', 5, 5);
-- the authorised quantity: two fuses for a notebook
INSERT INTO sis_produto_estoque_qes (CODPROD, C_PROD, QMS, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88502, '5501', 2, 1, '2026-12-02', '09:00:00', 'E');
