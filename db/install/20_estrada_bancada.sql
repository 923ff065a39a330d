-- Statuses of the laboratory's internal transfers that no other installation file names: the
-- units the laboratory may send to quality control wait at 285; its send to quality control
-- (transfer process 227) leaves the transfer at 439, which quality control's receipt takes up.
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (285, 'LABORATORIO ENVIAR AO CTRLQ', 'E'),
  (439, 'RME AGUARDA RECEBIMENTO CTRLQ', 'E');
