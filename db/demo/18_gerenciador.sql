-- The service manager launcher (supervisor desk "Gerenciador", form 312): its procedure and
-- processes, listed when it opens.
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (31201, 'GERENCIADOR SERVIÇO', 312, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES
  (31211, 31201, 'RELATORIOS DE SERVIÇO', 'E'),
  (31212, 31201, 'MANUTENÇÃO DE SERVIÇO', 'E');
