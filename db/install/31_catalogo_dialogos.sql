-- The shared pick dialogs (product lookup, fiscal class, branch, company detail), each
-- with its procedure and processes.

-- What the shared pick dialogs read
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (98228, 'CONSULTA DE PRODUTOS', 228, 11, 'E'),
  (98184, 'SELEÇÃO DE FILIAL', 184, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) VALUES
  (304, 98228, 'CST PRODUTO', 'CONSULTA DE PRODUTOS', 'E');
