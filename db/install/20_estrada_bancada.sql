-- Statuses of the laboratory's internal transfers that no other installation file names: the
-- units the laboratory may send to quality control wait at 285; its send to quality control
-- (transfer process 227) leaves the transfer at 439, which quality control's receipt takes up.
INSERT IGNORE INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES
  (285, 'LABORATORIO ENVIAR AO CTRLQ', 227, 'E'),
  (439, 'RME AGUARDA RECEBIMENTO CTRLQ', 5950, 'E');

-- The kind of the external-repair remittance's shipment protocol (the remittance's pre-note and
-- its printed RMX protocol show it); the kinds of the shipments to customers and to the
-- company's own units are the installation's own texts.
INSERT INTO derec_rmx_idtipo (IDtRMX, TIPO_RMX)
  SELECT 3, 'REMESSA CTRLEPF' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM derec_rmx_idtipo WHERE IDtRMX = 3);
