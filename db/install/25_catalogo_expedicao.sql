-- The shipment billing (form 243): the send to packing, the refused shipment protocol, and the
-- protocol's reversal, reprints and maintenance.

INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (97701, 'FATURAMENTO SERVIÇO-RMX', 243, 11, 'E'),
  (97799, 'CMER-FATSERV-RMX', 243, 11, 'E');

INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, CMER, SIT_REG) VALUES
  (1220, 97701, '1220-ENVIAR MATERIAL PARA EMBALAGEM', NULL, NULL, 'E'),
  (1221, 97701, '1221-RMX RECUSADO', NULL, NULL, 'E'),
  (9236, 97799, '9236-ESTORNAR RMX', NULL, 'ESTORNAR', 'E'),
  (3381, 97799, '3381-REIMPRIMIR PROTOCOLO RMX', NULL, 'REIMPRIMIR', 'E'),
  (3382, 97799, '3382-REIMPRIMIR ETIQUETAS RMX', NULL, 'REIMPRIMIR', 'E'),
  (3383, 97799, '3383-MANUTENÇÃO RMX', NULL, 'REPARO', 'E');
