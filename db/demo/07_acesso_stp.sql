-- The parts withdrawal window in the demo installation: form 158 with its process 1641. The demo
-- user's approved request 88700 (two capacitors reserved for it, authorised twice per service for
-- the demo board) is what he withdraws. The way in: menu "TECNICO", unit P880004 (in repair),
-- "Retirar", "STP"; then a name and Enter lists the request items, a click picks one, a quantity
-- and "Confirmar".

INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (15801, 'ACESSO STP', 158, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) VALUES
  (1641, 15801, 'ACESSO STP', 'RETIRADA DE PEÇAS DO STP', 'E');

