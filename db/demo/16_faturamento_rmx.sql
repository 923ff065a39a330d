-- The shipment billing screen in the demo: the main window's "RMX" opens "RMX - PROTOCOLO
-- REMESSA MATERIAL PARA EXPEDIÇÃO" on the send procedure, with the send (1220) and the refused
-- protocol (1221); its right-click menu offers the reversal (9236), the reprints (3381, 3382)
-- and the maintenance processes of the other procedure.

INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (97701, 'FATURAMENTO SERVIÇO-RMX', 243, 11, 'E'),
  (97799, 'CMER-FATSERV-RMX', 243, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, CMER, SIT_REG) VALUES
  (1220, 97701, '1220-ENVIAR MATERIAL PARA EMBALAGEM', NULL, 'E'),
  (1221, 97701, '1221-RMX RECUSADO', NULL, 'E'),
  (9236, 97799, '9236-ESTORNAR RMX', 'ESTORNAR', 'E'),
  (3381, 97799, '3381-REIMPRIMIR PROTOCOLO RMX', 'REIMPRIMIR', 'E'),
  (3382, 97799, '3382-REIMPRIMIR ETIQUETAS RMX', 'REIMPRIMIR', 'E'),
  (3383, 97799, '3383-MANUTENÇÃO RMX', 'REPARO', 'E');
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (450, 'LIBERADO PARA EXPEDIÇÃO', 'E'), (473, 'RMX RECUSADO PELA EMBALAGEM', 'E');
INSERT INTO osztr_sititem (SIT_ITEM, SIT_REG)
  SELECT 'OK', 'E' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM osztr_sititem WHERE SIT_ITEM = 'OK');
INSERT INTO osztr_sititem (SIT_ITEM, SIT_REG)
  SELECT 'DIVERGENTE', 'E' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM osztr_sititem WHERE SIT_ITEM = 'DIVERGENTE');
INSERT INTO osztr_sititem (SIT_ITEM, SIT_REG)
  SELECT 'SEM GARANTIA', 'E' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM osztr_sititem WHERE SIT_ITEM = 'SEM GARANTIA');
