-- The technician's launcher panel (form 163), opened from the bench's "Controle TÉCNICO": its
-- procedure and the processes its selection list offers.

INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (16301, 'CTRLE DO TECNICO', 163, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES
  (16311, 16301, 'CONSULTA DO TECNICO', 'E'),
  (16312, 16301, 'RELATORIO DO TECNICO', 'E');
