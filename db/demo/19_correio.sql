-- The internal mail: its form in the process catalogue, the statuses a message moves through and
-- two messages in the demo user's mailbox (read and archived, so the login does not open the mail
-- by itself; the main window's mail button shows them).
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (98111, 'CORREIO INTERNO', 111, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) VALUES
  (4890, 98111, 'CONSULTAR MENSAGENS', 'CONSULTAR O CORREIO INTERNO', 'E'),
  (4891, 98111, 'ANOTAR MENSAGEM', 'ESCREVER UMA MENSAGEM', 'E'),
  (45, 98111, 'REPARAR', 'REPARAR O CORREIO', 'E');

INSERT INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (926, 'MENSAGEM LIDA', 'E'),
  (928, 'MENSAGEM ARQUIVADA', 'E');

INSERT INTO sis_correio (cUS_Dest, IDtREMT, NOME_REDATOR, NOME_EMITENTE, ASSUNTO, TEXTO, sMSG, CUS, DT_EM, HR_EM, SPS,
                         SIT_REG) VALUES
  (1, 1, 'SUPERVISOR DEMO', 'USUARIO DEMO', 'RETORNAR A LIGAÇAO', 'O CLIENTE SILVA PEDIU RETORNO SOBRE A ORDEM DE SERVIÇO.',
   2, 2, CURDATE(), '09:15:00', 926, 'E'),
  (1, 1, 'SUPERVISOR DEMO', 'USUARIO DEMO', 'BOAS-VINDAS', 'BEM-VINDO AO CORREIO INTERNO DO SISTEMA.', 1, 2,
   CURDATE(), '08:00:00', 928, 'E');
