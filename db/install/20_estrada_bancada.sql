-- Statuses of the laboratory's internal transfers that no other installation file names: the
-- units the laboratory may send to quality control wait at 285; its send to quality control
-- (transfer process 227) leaves the transfer at 439, which quality control's receipt takes up.
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (285, 'LABORATORIO ENVIAR AO CTRLQ', 'E'),
  (439, 'RME AGUARDA RECEBIMENTO CTRLQ', 'E');

-- The catalogue rows of the freight sub-form (form 265, its one process 1030), which the billing
-- and dispatch screens open over themselves: without them the sub-form shows the lookups' own
-- "NÃO OBTIDO-STR" and "SEM PSE".
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG)
  SELECT 98265, 'FINANCEIRO FRETE', 265, 11, 'E' FROM DUAL
  WHERE NOT EXISTS (SELECT 1 FROM meridano_doc_ast_procedimento WHERE CFS = 265);
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG)
  SELECT 1030, 98265, '1030-INFORMAR FRETE', 'E' FROM DUAL
  WHERE NOT EXISTS (SELECT 1 FROM meridano_doc_pse_processo WHERE PSE = 1030);

-- The kind of the external-repair remittance's shipment protocol (the remittance's pre-note and
-- its printed RMX protocol show it); the kinds of the shipments to customers and to the
-- company's own units are the installation's own texts.
INSERT INTO derec_rmx_idtipo (IDtRMX, TIPO_RMX)
  SELECT 3, 'REMESSA CTRLEPF' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM derec_rmx_idtipo WHERE IDtRMX = 3);
