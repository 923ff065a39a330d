-- The internal mail: its form in the process catalogue, the statuses a message moves through and
-- two messages in the demo user's mailbox (read and archived, so the login does not open the mail
-- by itself; the main window's mail button shows them).
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/38_catalogo_sistema.sql).

INSERT INTO sis_correio (cUS_Dest, IDtREMT, NOME_REDATOR, NOME_EMITENTE, ASSUNTO, TEXTO, sMSG, CUS, DT_EM, HR_EM, SPS,
                         SIT_REG) VALUES
  (1, 1, 'SUPERVISOR DEMO', 'USUARIO DEMO', 'RETORNAR A LIGAÇAO', 'O CLIENTE SILVA PEDIU RETORNO SOBRE A ORDEM DE SERVIÇO.',
   2, 2, CURDATE(), '09:15:00', 926, 'E'),
  (1, 1, 'SUPERVISOR DEMO', 'USUARIO DEMO', 'BOAS-VINDAS', 'BEM-VINDO AO CORREIO INTERNO DO SISTEMA.', 1, 2,
   CURDATE(), '08:00:00', 928, 'E');
