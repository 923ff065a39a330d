-- The technician bench of the demo: the demo user (1) finds on the bench's start page a unit at
-- each status the bench works on, and each opens with its data (account 19, warranty, service
-- code 1). Orders, products and parties use the 88000 range of keys.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/33_catalogo_servico.sql).

UPDATE confmrd_revkorvante SET CTRLQ = 'S', INFOSERVICE = 'S' WHERE cRSS = 1;

INSERT INTO osztr_conta (CCSP, NOME_CCSP, CS, SIT_REG) VALUES
  (19, 'GARANTIA', '1', 'E');
INSERT INTO osztr_servico (CS, NOME_SERVICO, SIT_REG) VALUES
  ('1', 'GARANTIA FABRICA', 'E');
INSERT INTO osztr_sts (STS, NOME_STS, CCSP, SPR, SIT_REG) VALUES
  (1, 'UNIDADE PRONTA-REPARADA', 19, 1, 'E'),
  (2, 'UNIDADE SEM CONSERTO', 19, 2, 'E'),
  (12, 'SEM DEFEITO', 19, 3, 'E');
INSERT INTO osztr_solucaotecnica (CTR, NOME_CTR, SPR, SIT_REG) VALUES
  ('11', 'TROCA DE CAPACITOR', 1, 'E'),
  ('15', 'AJUSTE MECANICO', 1, 'E'),
  ('21', 'SEM PECA DE REPOSICAO', 2, 'E');
INSERT INTO os_stec_suporte_tecnico_idTipo (IDtSupTec, SUPORTE_TECNICO, SIT_REG) VALUES
  (1, 'DUVIDA TECNICA', 'E'),
  (2, 'FALTA DE DOCUMENTACAO', 'E');

INSERT INTO sis_rs_cliente (CRS, IDtRS, RAZAO_SOCIAL, SIT_REG) VALUES
  (88100, 1, 'CLIENTE DEMONSTRACAO LTDA', 'E');
-- the controller board is repaired by the desktop laboratory (department 4, sector 22): a unit of
-- it back from an outside workshop is sent there
INSERT INTO sis_produto (CODPROD, CODIGO, PN_CLIENTE, NOME_PRODUTO, DESCRICAO_PRODUTO, TC, cDepto, cSetor, SIT_REG) VALUES
  (88010, 'PN-DEMO-1', 'PN-DEMO-1', 'PLACA CONTROLADORA DEMO', 'PLACA CONTROLADORA DEMO', 'S', 4, 22, 'E'),
  (88011, 'PN-DEMO-2', 'PN-DEMO-2', 'FONTE DE ALIMENTACAO DEMO', 'FONTE DE ALIMENTACAO DEMO', 'S', NULL, NULL, 'E');
INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES
  (88010, 'PN-DEMO-1', 'E'),
  (88011, 'PN-DEMO-2', 'E');
INSERT INTO sis_produto_servico (CODPROD, EQP, PM, SIT_REG) VALUES
  (88010, 7, 'S', 'E'),
  (88011, 8, 'N', 'E');
INSERT INTO sis_produto_servico_oip (CODPROD, CPROD_OIP) VALUES
  (88010, '88011');

-- One unit at each status the bench works on: waiting for the technician (201, 202), in work
-- (211, 215, 219), stopped (221, 225, 229) and back to the technician (231, 234).
INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88001, 88900, 88010, 'P880001', 'DEMO-0001', 'CLI-0001', 19, 'N', 'OK', 1, '2026-12-01', '08:00:00', 'E'),
  (88002, 88900, 88011, 'P880002', 'DEMO-0002', 'CLI-0002', 10, 'N', 'OK', 1, '2026-12-01', '08:05:00', 'E'),
  (88003, 88900, 88010, 'P880003', 'DEMO-0003', 'CLI-0003', 19, 'N', 'OK', 1, '2026-12-01', '08:10:00', 'E'),
  (88004, 88900, 88010, 'P880004', 'DEMO-0004', 'CLI-0004', 19, 'N', 'OK', 1, '2026-12-01', '08:15:00', 'E'),
  (88005, 88900, 88010, 'P880005', 'DEMO-0005', 'CLI-0005', 19, 'N', 'OK', 1, '2026-12-01', '08:20:00', 'E'),
  (88006, 88900, 88010, 'P880006', 'DEMO-0006', 'CLI-0006', 19, 'N', 'OK', 1, '2026-12-01', '08:25:00', 'E'),
  (88007, 88900, 88010, 'P880007', 'DEMO-0007', 'CLI-0007', 19, 'N', 'OK', 1, '2026-12-01', '08:30:00', 'E'),
  (88008, 88900, 88010, 'P880008', 'DEMO-0008', 'CLI-0008', 19, 'N', 'OK', 1, '2026-12-01', '08:35:00', 'E'),
  (88009, 88900, 88010, 'P880009', 'DEMO-0009', 'CLI-0009', 19, 'N', 'OK', 1, '2026-12-01', '08:40:00', 'E'),
  (88010, 88900, 88010, 'P880010', 'DEMO-0010', 'CLI-0010', 19, 'N', 'OK', 1, '2026-12-01', '08:45:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, S_PROD, CF_TEC, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88001, 88900, 201, NULL, NULL, NULL, 1, '2026-12-01', '08:00:00', 'E'),
  (88002, 88900, 202, 3, 5, NULL, 1, '2026-12-01', '08:05:00', 'E'),
  (88003, 88900, 211, NULL, 1, 1, 1, '2026-12-01', '08:10:00', 'E'),
  (88004, 88900, 215, NULL, 1, 1, 1, '2026-12-01', '08:15:00', 'E'),
  (88005, 88900, 219, NULL, 1, 1, 1, '2026-12-01', '08:20:00', 'E'),
  (88006, 88900, 221, NULL, 1, 1, 1, '2026-12-01', '08:25:00', 'E'),
  (88007, 88900, 225, NULL, 1, 1, 1, '2026-12-01', '08:30:00', 'E'),
  (88008, 88900, 229, NULL, 1, 1, 1, '2026-12-01', '08:35:00', 'E'),
  (88009, 88900, 231, NULL, 1, 1, 1, '2026-12-01', '08:40:00', 'E'),
  (88010, 88900, 234, NULL, 1, 1, 1, '2026-12-01', '08:45:00', 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, NR_FISCAL, CRS, IDtRS, CODPROD, CCSP, NR_NFE, DT_NFE, SIT_REG) VALUES
  (1, 88001, 0, 88100, 1, 88010, 19, 1234, '2026-11-28', 'E'),
  (1, 88002, 0, 88100, 1, 88011, 10, 1234, '2026-11-28', 'E'),
  (1, 88003, 0, 88100, 1, 88010, 19, 1234, '2026-11-28', 'E'),
  (1, 88004, 0, 88100, 1, 88010, 19, 1234, '2026-11-28', 'E'),
  (1, 88005, 0, 88100, 1, 88010, 19, 1234, '2026-11-28', 'E'),
  (1, 88006, 0, 88100, 1, 88010, 19, 1234, '2026-11-28', 'E'),
  (1, 88007, 0, 88100, 1, 88010, 19, 1234, '2026-11-28', 'E'),
  (1, 88008, 0, 88100, 1, 88010, 19, 1234, '2026-11-28', 'E'),
  (1, 88009, 0, 88100, 1, 88010, 19, 1234, '2026-11-28', 'E'),
  (1, 88010, 0, 88100, 1, 88010, 19, 1234, '2026-11-28', 'E');
INSERT INTO os_rel_oip (NR_OIP, NR_OS, OBSERVACAO, ACAO, SIT_REG) VALUES
  (88002, 88007, 'FONTE SEM SAIDA DE 12V', 'AGUARDAR O REPARO', 'E');

-- The demo user's work list on the bench.
INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, IDflx, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  ('OS', 88001, 4, 'AGUARDA TECNICO', 'NORMAL', 175, 1, '2026-12-01', '08:00:00', 201, 'E'),
  ('OS', 88002, 4, 'OIP AGUARDA TECNICO', 'NORMAL', 175, 1, '2026-12-01', '08:05:00', 202, 'E'),
  ('OS', 88003, 4, 'TECNICO EM SERVIÇO', 'NORMAL', 175, 1, '2026-12-01', '08:10:00', 211, 'E'),
  ('OS', 88004, 4, 'TECNICO EM SERVIÇO', 'NORMAL', 175, 1, '2026-12-01', '08:15:00', 215, 'E'),
  ('OS', 88005, 4, 'TESTES CTRLEPF', 'NORMAL', 175, 1, '2026-12-01', '08:20:00', 219, 'E'),
  ('OS', 88006, 4, 'OS AGUARDA REINICIO DE SERVIÇO TECNICO', 'NORMAL', 175, 1, '2026-12-01', '08:25:00', 221, 'E'),
  ('OS', 88007, 4, 'AGUARDA OIP', 'NORMAL', 175, 1, '2026-12-01', '08:30:00', 225, 'E'),
  ('OS', 88008, 4, 'OS AGUARDA REINICIO DE SERVIÇO TECNICO', 'NORMAL', 175, 1, '2026-12-01', '08:35:00', 229, 'E'),
  ('OS', 88009, 4, 'REPROVADA NO CTRLQ', 'NORMAL', 175, 1, '2026-12-01', '08:40:00', 231, 'E'),
  ('OS', 88010, 4, 'SOLUCAO DO SUPERVISOR TECNICO', 'NORMAL', 175, 1, '2026-12-01', '08:45:00', 234, 'E');

-- The parts of a service order and the technician's parts requests: the sale kinds and statuses of the parts documents, two
-- service-stock parts with their counters, prices and free units, and a request of the demo user
-- already delivered to him ("PEÇAS EM MEU PODER" lists it).
INSERT INTO vendaztr_idespecie (IDeVDA, ESPECIE_VDA)
  SELECT 5, 'SOLICITACAO TECNICA' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM vendaztr_idespecie WHERE IDeVDA = 5);
INSERT IGNORE INTO vendaztr_idtipo (IDtVDA, cVDA, TIPO_VDA) VALUES
  (9, 9, 'VENDA PEÇAS OS'),
  (10, 10, 'SOLICITACAO TECNICA PEÇA');
INSERT INTO fin_moeda (cMO, MOEDA_ORIGINAL, SIGLA)
  SELECT 1, 'REAL', 'R$' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM fin_moeda WHERE cMO = 1);

INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, DESCRICAO_PRODUTO, TC, SIT_REG) VALUES
  (88501, 'PC-88501', 'CAPACITOR 470UF', 'CAPACITOR 470UF', 'E', 'E'),
  (88502, 'PC-88502', 'FUSIVEL 5A', 'FUSIVEL 5A', 'E', 'E');
INSERT INTO sis_produto_estoque (CODPROD, ER, TE, CG, CT_VAL, SIT_REG) VALUES
  (88501, 'S', 3, '88376', 'S', 'E'),
  (88502, 'S', 3, '88376', 'N', 'E');
INSERT INTO sis_produto_estoque_qtde (CODPROD, QTD_ATUAL, QTD_ER, QPER, QTD_PEDIDO, QTD_PEDIDO_ER, QTD_RSVA, QTD_STP, QTD_SALDO, SIT_REG) VALUES
  (88501, 6, 6, 0, 0, 0, 0, 2, 6, 'E'),
  (88502, 20, 20, 0, 0, 0, 0, 0, 20, 'E');
INSERT INTO sis_produto_estoque_valor (CODPROD, PRECO_VDA, vAQCPRA, cMO, CFMO, SIT_REG) VALUES
  (88501, 4.5, 3, 1, 'R$', 'E'),
  (88502, 1.2, 0.8, 1, 'R$', 'E');
INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES
  (88501, 0, 105, 'E', '', 0), (88501, 0, 105, 'E', '', 0), (88501, 0, 105, 'E', '', 0),
  (88501, 0, 105, 'E', '', 0), (88501, 0, 105, 'E', '', 0), (88501, 0, 105, 'E', '', 0),
  (88501, 88700, 112, 'E', '', 0), (88501, 88700, 112, 'E', '', 0),
  (88502, 0, 105, 'E', '', 0), (88502, 0, 105, 'E', '', 0);
-- the fuse's other free units on the repair stock's shelf: its counters count twenty
INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES
  (88502, 0, 105, 'E', '', 0), (88502, 0, 105, 'E', '', 0), (88502, 0, 105, 'E', '', 0), (88502, 0, 105, 'E', '', 0), (88502, 0, 105, 'E', '', 0), (88502, 0, 105, 'E', '', 0), (88502, 0, 105, 'E', '', 0), (88502, 0, 105, 'E', '', 0), (88502, 0, 105, 'E', '', 0), (88502, 0, 105, 'E', '', 0), (88502, 0, 105, 'E', '', 0), (88502, 0, 105, 'E', '', 0), (88502, 0, 105, 'E', '', 0), (88502, 0, 105, 'E', '', 0), (88502, 0, 105, 'E', '', 0), (88502, 0, 105, 'E', '', 0), (88502, 0, 105, 'E', '', 0), (88502, 0, 105, 'E', '', 0);
-- Their stock-control rows, no product list of their own (CPPN "N"), up to five per order: the
-- fuse is taken through a new parts request (BSTP "NAO"); the capacitor goes to a unit through its
-- service order's parts only (BSTP "SIM": a parts request is told the way is blocked), as the demo
-- user still holds two of them from request 88700.
INSERT INTO sis_produto_estoque_ctrltec (CODPROD, BSTP, CPPN, QMS, QES) VALUES
  (88501, 'SIM', 'N', 5, 5),
  (88502, 'NAO', 'N', 5, 5);
-- The request is dated the day the demo is loaded (never before the demo's December rows): the
-- capacitors it delivered are within the term a technician may keep parts (PRZ_STP), so the demo
-- user may ask for more; dated once for good, it would refuse every new request a week later.
INSERT INTO osvda_stp (NR_STP, IDtVDA, OBSERVACAO, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (88700, 10, 'BANCADA DEMONSTRACAO', 1, GREATEST(CURDATE(), DATE '2026-12-15'), '09:00:00', 120, 'E');
INSERT INTO osvda_stp_arqpedido (NR_STP, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, QTD_SALDO, SPS, SIT_REG) VALUES
  (88700, 1, 88501, 2, 0, 2, 0, 2, 112, 'E');
