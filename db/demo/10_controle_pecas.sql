-- The supervisor parts control in the demo installation: form 305 with its quantity-control process
-- 2874 and a consultation process, and one authorised quantity: 2 units of the capacitor 88501 for
-- the demo controller board 88010. The way in: menu "SUPERVISOR TECNICO", "CTRL Peça Supervisor",
-- process "01-CTRLQTDE-CONTROLE QTDE PEÇA SERVIÇO", then a part name ("CAPACITOR") and Enter.

INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (30501, 'CTRLE PECA SUPERVISOR', 305, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) VALUES
  (2874, 30501, '01-CTRLQTDE-CONTROLE QTDE PEÇA SERVIÇO', 'CONTROLE DA QTDE DE PEÇAS POR PRODUTO DE SERVIÇO', 'E'),
  (3058, 30501, '02-CONSULTA PEÇAS AGUARDANDO', 'CONSULTA DAS PEÇAS AGUARDADAS PARA REPARO', 'E');
INSERT INTO sis_produto_estoque_qes (CODPROD, C_PROD, QMS, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88501, '88010', 2, 1, '2026-12-02', '09:00:00', 'E');
