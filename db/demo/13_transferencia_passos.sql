-- The internal transfer screen's commands: the reasons a transfer is reversed for (process
-- "ES01-ESTORNAR RME", and the maintenance's "MN01-MANUTENÇÃO RME", which shows the same reversal)
-- and the statuses a release, a taking back and a reversal give the units, so that a new user can
-- send, release, refuse and reverse transfers from the demo.

INSERT INTO ztr_estorno (CES, STATUS, PSE, SIT_REG) VALUES
  (94401, 'RME ENVIADO EM DUPLICIDADE', 9440, 'E'),
  (94402, 'RME LIBERADO INDEVIDAMENTE', 9440, 'E'),
  (94411, 'RME ENVIADO EM DUPLICIDADE', 9441, 'E'),
  (94412, 'RME LIBERADO INDEVIDAMENTE', 9441, 'E');

