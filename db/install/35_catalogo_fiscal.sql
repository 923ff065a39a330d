-- The fiscal lookups: the fiscal document search and the detail screens of each model, with
-- the statuses of the fiscal documents.

-- The fiscal lookups
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (16601, 'CONSULTA DOCUMENTO FISCAL', 166, 11, 'E'), (18001, 'CLASSE FISCAL NCM', 180, 11, 'E'),
  (34601, 'DETALHE RAZAO SOCIAL', 346, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES
  (6270, 16601, '6270-CONSULTA DOCUMENTO FISCAL', 'E'), (1801, 18001, 'NCM-CLASSIFICAÇÃO FISCAL', 'E');
INSERT INTO ztr_status_fiscal (sps, STATUS, SIT_REG) VALUES
  (510, 'AGUARDA EMISSAO', 'E'), (540, 'NF-e AUTORIZADA', 'E'), (900, 'NF-e CANCELADA', 'E');
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (540, 'NF-e AUTORIZADA', 'E'), (824, 'CADASTRO ATIVO', 'E'), (825, 'CADASTRO ATIVO', 'E');

-- An own inbound NF-e
INSERT INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (572, 'NF-e REGISTRADA', 'E') ON DUPLICATE KEY UPDATE SPS = SPS;

-- The service invoices, found with the fiscal document search ("FORMULARIOS › Detalhe Documento
-- Fiscal", model "NFSe-Nota Fiscal de Serviço")
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (526, 'NFSE EMITIDA', 'E'), (556, 'NFSE RECEBIDA', 'E');

-- The received NF-e
INSERT INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (8720, 'NOTA RECEBIDA', 'E'), (8721, 'EM ANALISE', 'E');

-- The own NF-e lookup by number
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (46901, 'DETALHE CTe PROPRIO', 469, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES
  (879, 46901, 'NFe', 'E'), (880, 46901, 'NFCe', 'E');

-- The CT-e third-party and NFC-e details
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (47101, 'DETALHE CTe TERCEIRO', 471, 11, 'E'), (46501, 'DETALHE NFCe PROPRIO', 465, 11, 'E'),
  (46601, 'DETALHE NFCe TERCEIRO', 466, 11, 'E');
