-- The texts of the statuses the steps of a unit's job write and its lists wait for, with the
-- process that takes each up (OUT_PSE), by the record that first carries it. The process a status
-- names is one whose step gate admits the status and whose screen lists it (or the family
-- program's step that takes the unit: quality control's audits, 1186 and 1189), the service
-- order's where the status is one; the workflow row waits for it, and the supervisor desk names it
-- to the user. Every status that is no end names one, but where only a reversal or a program of
-- the family by no process of this installation takes the unit on.

-- receipt protocol
INSERT INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES
  (30, 'RMR RECUSADO', 182, 'E'),
  (40, 'AGUARDANDO ENVIO LABORATORIO', 182, 'E'),
  (47, 'CTRLEPF RETORNO AGUARDA ENVIO', 176, 'E'),
  (49, 'AGUARDANDO ENVIO', 176, 'E'),
  (351, 'RECEBER RMR GARANTIA', NULL, 'E'),
  (354, 'RECEBER RMR COMPRA', NULL, 'E'),
  (440, 'LIBERADO PELO CTRLQ', NULL, 'E'),
  (110, 'ENVIADO AO ESTOQUE', 190, 'E'),
  (200, 'ENVIADO AO LABORATORIO', 186, 'E'),
  (299, 'ENVIADO A FERRAMENTARIA', 187, 'E'),
  (300, 'ENVIADO AO CTRLP', 185, 'E'),
  (353, 'ENVIADO A FERRAMENTARIA LAB', 187, 'E'),
  (421, 'ENVIADO AO CTRLQ', 189, 'E'),
  (999, 'PROCESSO FINALIZADO', NULL, 'E');

-- receipt protocol: where a protocol of each type waits for its send to a destination, at its
-- receipt and again when a destination refuses a sending (NÃO CONFORME): the status each send's
-- gate asks of the type, the process of that send (the refused units of the types whose units go
-- back with the protocol, 36, 37, 46 and 48, wait for the taking back of the refusal, 182)
INSERT INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES
  (36, 'CTRLP AGUARDANDO ENVIO', 182, 'E'),
  (37, 'COMPRA AGUARDA ENVIO CTRLQ', 182, 'E'),
  (38, 'AGUARDANDO ENVIO ESTOQUE', 177, 'E'),
  (39, 'OIP AGUARDANDO ENVIO', 176, 'E'),
  (41, 'ESTOQUE AGUARDANDO ENVIO', 177, 'E'),
  (42, 'ESTOQUE AGUARDA ENVIO CTRLQ', 178, 'E'),
  (43, 'QUALIDADE AGUARDA ENVIO CTRLP', 179, 'E'),
  (44, 'DEVOLUÇÃO AGUARDA ENVIO CTRLQ', 178, 'E'),
  (46, 'CTRLEPF AGUARDA ENVIO CTRLQ', 182, 'E'),
  (48, 'AGUARDANDO ENVIO CTRLQ', 182, 'E');

-- service order: the bench's finishes without repair whose report the supervisor releases (247,
-- 248, 250, 415) wait in the desk's report queue (2071); the unit the supervisor's support answer holds
-- for the customer's technical department (266) goes back to the bench (175); a unit finished
-- while quality control is switched off (273) is the shipment billing's (1220)
INSERT INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES
  (201, 'AGUARDANDO TECNICO', 175, 'E'),
  (202, 'OIP AGUARDA TECNICO', 175, 'E'),
  (206, 'RME TIPO 4 AGUARDA TECNICO', 175, 'E'),
  (207, 'RME TIPO 2/14 AGUARDA TECNICO', 175, 'E'),
  (208, 'RME TIPO 3 AGUARDA TECNICO', 175, 'E'),
  (209, 'RETORNO EXTERNO AGUARDA TECNICO', 175, 'E'),
  (211, 'TEC REPARANDO OS', 175, 'E'),
  (212, 'TEC REPARANDO OIP', 175, 'E'),
  (215, 'EM MANUTENCAO', 175, 'E'),
  (219, 'TESTES CTRLEPF', 175, 'E'),
  (221, 'TECNICO PAROU O REPARO', 175, 'E'),
  (222, 'OIP TECNICO PAROU O REPARO', 175, 'E'),
  (225, 'AGUARDA OIP', 175, 'E'),
  (229, 'TESTES CTRLEPF PARADO', 175, 'E'),
  (232, 'AGUARDA PECA', 175, 'E'),
  (234, 'SOLUCAO DO SUPERVISOR TECNICO', 175, 'E'),
  (241, 'AGUARDA SUPORTE TECNICO CONTRATO', 2074, 'E'),
  (244, 'TESTES CTRLEPF REPROVADO', 2079, 'E'),
  (247, 'S.TEC DIAGNOSTICO TROCA', 2071, 'E'),
  (248, 'S.TEC DIAGNOSTICO', 2071, 'E'),
  (250, 'LAUDO SEM REPARO', 2071, 'E'),
  (251, 'CTRLEPF RETORNOU SEM CONSERTO', 2075, 'E'),
  (252, 'CTRLEPF RETORNOU POSICAO 5', 2077, 'E'),
  (253, 'CTRLEPF RETORNOU POSICAO 9', 2078, 'E'),
  (256, 'AGUARDA TERCERIZAR', 226, 'E'),
  (257, 'DEVOLVER SEM CONSERTO', 226, 'E'),
  (258, 'RETRABALHO AGUARDA ENVIO CTRLP', 226, 'E'),
  (259, 'EXPEDIÇÃO AGUARDA ENVIO CTRLP', 226, 'E'),
  (262, 'AGUARDA SUPERVISOR GARANTIA', 2070, 'E'),
  (265, 'AGUARDA SUPORTE TECNICO', 2069, 'E'),
  (266, 'SUPORTE TECNICO LIBERADO', 175, 'E'),
  (267, 'SUPORTE TECNICO DEVOLVER', 2074, 'E'),
  (273, 'ITEM PRONTO', 1220, 'E'),
  (301, 'AGUARDA CTRLP', 209, 'E'),
  (308, 'INFORMAR LAUDO TECNICO', NULL, 'E'),
  (310, 'R.IMPACTO AG.EMISSÃO', NULL, 'E'),
  (330, 'AGUARDA ENVIO AO LABORATORIO', 209, 'E'),
  (339, 'RECEBIDO PELO CTRLP', 209, 'E'),
  (361, 'AGUARDA ENVIO AO ESTOQUE', 208, 'E'),
  (360, 'NÃO CONFORME', 207, 'E'),
  (400, 'AGUARDA CTRLQ', 1186, 'E'),
  (402, 'SEM DEFEITO AGUARDA CTRLQ', 1186, 'E'),
  (403, 'GARANTIA GSA CONFIRMADA AGUARDA CTRLQ', 1186, 'E'),
  (405, 'AGUARDA CTRLQ DIVERGENTE', 1186, 'E'),
  (406, 'CONTRATO AGUARDA CTRLQ', 1186, 'E'),
  (413, 'AGUARDA CTRLQ VENDA', 1186, 'E'),
  (415, 'SEM CONSERTO AGUARDA SUPERVISOR', 2071, 'E'),
  (425, 'TESTES CTRLEPF OK AGUARDA CTRLQ', 1189, 'E'),
  (430, 'INSPEÇÃO VISUAL', NULL, 'E'),
  (431, 'AGUARDA ENVIO CTRLQ', 5956, 'E'),
  (450, 'LIBERADO PARA EXPEDIÇÃO', 1220, 'E'),
  (474, 'ENVIADO PARA EMBALAGEM', NULL, 'E'),
  (909, 'SCRAP AGUARDA CTRLP', NULL, 'E'),
  (910, 'DIVERGENTE AGUARDA CTRLP', 209, 'E'),
  (911, 'DEVOLVER AGUARDA CTRLP', 207, 'E'),
  (912, 'DESCARTAR OIP AGUARDA CTRLP', NULL, 'E');

-- transfer protocol
INSERT INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES
  (120, 'PEDIDO GRAVADO', 224, 'E'),
  (144, 'AGUARDA ESTOQUE RECEBER', 221, 'E'),
  (288, 'AGUARDA CTRLP RECEBER RECUSA', 230, 'E'),
  (289, 'AGUARDA LABORATORIO RECEBER', 225, 'E'),
  (290, 'AGUARDA FERRAMENTARIA RECEBER', 1541, 'E'),
  (291, 'RME RECUSADO - FERRAMENTARIA', 1546, 'E'),
  (349, 'RME RECUSADO', 212, 'E'),
  (350, 'AGUARDA CTRLP RECEBER', 206, 'E'),
  (438, 'RME RECUSADO - CTRLQ', 5959, 'E'),
  (451, 'AGUARDA EMBALAGEM RECEBER', 213, 'E'),
  (454, 'RECEBIDO NA EMBALAGEM', 215, 'E'),
  (459, 'RECEBIDO EMBALAGEM ESTOQUE', 215, 'E'),
  (497, 'AGUARDA ENVIO EXPEDIÇÃO', 214, 'E'),
  (498, 'RME RECUSADO - EMBALAGEM', 216, 'E'),
  (499, 'EMBALAGEM INFORMOU VOLUMES', 214, 'E'),
  (500, 'AGUARDA EXPEDIÇÃO RECEBER', 217, 'E'),
  (648, 'RME RECUSADO - EXPEDIÇÃO', 220, 'E'),
  (900, 'CANCELADO', NULL, 'E');

-- shipment protocol
INSERT INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES
  (470, 'RMX EMITIDO', NULL, 'E'),
  (501, 'RMX EMITIDO CONTA 25', NULL, 'E');

-- shipment protocol: packing's receipt of a protocol billing sent, and the expedition's of one
-- packing sent on (or of account 25's, sent to it straight), both by the family's programs
INSERT INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES
  (475, 'RMX RECEBIDO PELA EMBALAGEM', NULL, 'E'),
  (502, 'RMX RECEBIDO PELA EXPEDIÇÃO', NULL, 'E');

-- external repair
INSERT INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES
  (380, 'AGUARDA ENVIO CTRLEPF', 651, 'E'),
  (381, 'AGUARDA NOTA REMESSA CTRLEPF', 650, 'E'),
  (382, 'ENVIADO CTRLEPF', 653, 'E'),
  (383, 'REMESSA CTRLEPF CONCLUIDA', NULL, 'E'),
  (384, 'AGUARDA POSICAO FORNECEDOR', 652, 'E'),
  (385, 'AGUARDA POSICAO CLIENTE', 652, 'E'),
  (387, 'SEM CONSERTO FORNECEDOR', NULL, 'E'),
  (388, 'ORCAMENTO APROVADO', 652, 'E'),
  (389, 'ORCAMENTO REPROVADO', 652, 'E'),
  (390, 'AGUARDA PECA FORNECEDOR', NULL, 'E'),
  (398, 'DEVOLVIDO PELO FORNECEDOR', NULL, 'E'),
  (399, 'EM REPARO NO FORNECEDOR', NULL, 'E'),
  (770, 'ENVIADO COM ORDEM DE COMPRA', NULL, 'E');

-- a unit of a stock book: one free on the shelf (105, where a return of parts puts it back), one a
-- bench's withdrawal took from its parts request (639, held by the withdrawal's temporary order)
-- and one its parts sale consumed (640)
INSERT INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES
  (105, 'PEÇA LIVRE NO ESTOQUE', NULL, 'E'),
  (639, 'PEÇA NA RETIRADA DO TECNICO', NULL, 'E'),
  (640, 'PEÇA CONSUMIDA NA OS', NULL, 'E');

-- the material released into the central stock, which the family's stock program takes on
INSERT INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES
  (104, 'LIBERADO AO ESTOQUE CENTRAL', NULL, 'E');

-- parts request item
INSERT INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES
  (112, 'PEÇA COM O TECNICO', 1461, 'E'),
  (121, 'PEÇA DEVOLVIDA', NULL, 'E');

-- parts order
INSERT INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES
  (131, 'PEÇA RETIRADA DO STP', 1570, 'E');

-- The audits of the family's quality-control program that take a unit waiting for it (the batch
-- audit of the finished units, the audit of a unit back from an outside repair): a procedure of no
-- form of this program, so no screen here offers them; the statuses that wait for them name them.
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (11801, 'AUDITORIA CTRLQ', NULL, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) VALUES
  (1186, 11801, 'AU01-AUDITAR POR LOTE', 'AUDITORIA DE ORDENS DE SERVIÇO POR LOTE', 'E'),
  (1189, 11801, 'AU03-AUDITAR RETORNO DE CTRLEPF', 'AUDITORIA DO RETORNO DE CTRLEPF', 'E');
