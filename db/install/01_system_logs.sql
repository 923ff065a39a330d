-- Sender types of the internal mail. The mail screen recognises them by these texts.
INSERT INTO sis_correio_idremetente (IDtREMT, TIPO_REMETENTE, SEL, SIT_REG) VALUES
  (1, 'USUARIO SELECIONADO', 'S', 'E'),
  (2, 'RAZÃO SOCIAL', 'S', 'E'),
  (3, 'NOVO CONTATO', 'S', 'E');

-- Priorities of the internal mail; the mailbox paints its rows by these texts.
INSERT INTO sis_correio_statusmsg (sMSG, STATUS_MSG, SIT_REG) VALUES
  (1, '1-NORMAL', 'E'),
  (2, '2-URGENTE', 'E'),
  (3, '3-SUPER URGENTE', 'E');
