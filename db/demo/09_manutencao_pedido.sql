-- The parts order maintenance screens in the demo installation: forms 372 (supervisor) and 300
-- (technician) with their four kinds of order, and an open parts sale of the demo user (88792 on
-- order 88005, one capacitor), so that "Manutenção Pedido" on the technician's panel (the bench's
-- "Controle TÉCNICO") lists it under "M09-VENDA REPARO" for a change of quantity, an item deletion
-- or the close.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/33_catalogo_servico.sql).

INSERT INTO osvda (OSVDA, NR_OS, IDtVDA, CVDA, CUS, CF_VDA, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (88792, 88005, 9, 9, 1, 1, '2026-12-17', '09:30:00', 120, 'E');
INSERT INTO osvda_arqpedido (OSVDA, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, QTD_SALDO, vCPECA, vUnCom, SPS, SIT_REG) VALUES
  (88792, 1, 88501, 1, 0, 0, 0, 0, 3, 3.9, 120, 'E');
-- the capacitor the sale waits for is on order from the repair stock, as its pick counted it
UPDATE sis_produto_estoque_qtde SET QPER = QPER + 1, QTD_PEDIDO = QTD_PEDIDO + 1, QTD_SALDO = QTD_SALDO - 1
  WHERE CODPROD = 88501;

-- A technical supervisor who authorises what the maintenance asks a supervisor for: account
-- "supervisor", password "supervisor" (stored scrambled).
INSERT INTO sisini_acesso (CUS, USUARIO, ACESSO, NA_SHA, DT_ATUA, SIT_REG, P_SIS, P_ESTQ, P_FIN, P_VDA, P_ADM, P_FISCAL, P_CTRLQP, P_SGI, P_CPRA, P_DER, P_SERV, P_SPED, P_FATLOG, P_CONTAB, P_FERR, P_CHFABR) VALUES
  (2, 'supervisor', '7<HZTWkhsw', 3, CURDATE(), 'E', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N');
INSERT INTO sis_srs_usuario (CUS, NOME, cRS, IDtRS, cTIME, SIT_REG) VALUES
  (2, 'SUPERVISOR DEMO', 2, 3, 0, 'E');
INSERT INTO SIS_SRS_SUPERVISOR (CRS, SIT_REG) VALUES (2, 'E');

-- An open direct sale of the demo user at the counter (75001, status 115): one power supply 102 of
-- the sale stock, so that "Manutenção Pedido" lists it under "M01-VENDA DIRETA" for its item, a
-- change of quantity or the close. Its part is on order from the sale stock (the sales program's
-- item at 115), and the counters count it so.
INSERT INTO venda (nVDA, SIT_REG, SPS, DT_EM, CF_VDA, TIPO_RS, RAZAO_SOCIAL) VALUES
  (75001, 'E', 115, '2026-12-17', 1, 'J', 'CLIENTE BALCAO DEMO LTDA');
INSERT INTO venda_pedido (nVDA, ITEM, C_PECA, NOME_PECA, QTDE, CODPROD, vVDAMO, SPS) VALUES
  (75001, 1, 'DM-102', 'FONTE ATX DEMO', 1, 102, 150, 115);
INSERT INTO venda_arqpedido (nVDA, CODPROD, QTDE, SPS, SIT_REG) VALUES (75001, 102, 1, 115, 'E');
UPDATE sis_produto_estoque_qtde SET QPEV = COALESCE(QPEV, 0) + 1, QTD_PEDIDO = COALESCE(QTD_PEDIDO, 0) + 1,
  QTD_SALDO = QTD_SALDO - 1 WHERE CODPROD = 102;
