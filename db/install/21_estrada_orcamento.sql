-- The budget road and the refused shipment: the statuses their steps write and wait for, each
-- with the process that follows it (the desk whose workflow list the order joins), and the
-- procedures of the two budget screens, by which each names itself and finds its processes.

-- The technician's budget bench (form 544, process 637) and the supervisor's budget (form 84,
-- process 638). 203 comes from the laboratory's release of a budget account's unit; 220 from the
-- customer's approval of a concluded budget (the family's sales program); 374 waits for the
-- customer's answer, so no process of this program follows it. The positions 6 and 9 of a finished budget
-- give 239 and 240, which the supervisor desk's budget queue (2073) takes on; position 5 gives 264,
-- which no screen of this program takes on (the supervisor's budget takes 260).
INSERT IGNORE INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES
  (203, 'AGUARDA ORÇAMENTO TECNICO', 637, 'E'),
  (210, 'ORÇAMENTO TECNICO EM ANDAMENTO', 637, 'E'),
  (213, 'ORÇAMENTO TECNICO PARADO', 637, 'E'),
  (220, 'ORÇAMENTO APROVADO AGUARDA REPARO', 637, 'E'),
  (223, 'REPARO DO ORÇAMENTO PARADO', 637, 'E'),
  (230, 'REPARO DO ORÇAMENTO EM ANDAMENTO', 637, 'E'),
  (239, 'ORÇAMENTO PRONTO - REPARO SIMPLES', 2073, 'E'),
  (240, 'DEVOLVER SEM CONSERTO', 2073, 'E'),
  (260, 'AGUARDA SUPERVISOR ORÇAMENTO', 638, 'E'),
  (264, 'ORÇAMENTO PRONTO - TROCA DE PLACA', 638, 'E'),
  (374, 'ORCA PRONTO AG INFORMAR', NULL, 'E');

-- The customer's refusal of a concluded budget (the family's sales program) gives 238, which the
-- desk's budget queue (2073, 238 to 240) takes on: the unit is returned without repair.
INSERT IGNORE INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES
  (238, 'ORÇAMENTO REPROVADO PELO CLIENTE', 2073, 'E');

-- The shipment protocol (RMX) refused by packing (473, set outside this program) is settled by
-- the shipment billing's "1221-RMX RECUSADO": taken back (915, its units back at 450, released
-- for shipping) or sent again (470, as a send leaves it); 450 and 470 belong to the shipment.
INSERT IGNORE INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES
  (473, 'RMX RECUSADO PELA EMBALAGEM', 1221, 'E'),
  (915, 'RMX RECUSADO RECEBIDO', NULL, 'E');

INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (54401, 'ORCAMENTO TECNICO', 544, 11, 'E'),
  (8401, 'ORCAMENTO STEC', 84, 11, 'E');
-- the budget screens' own processes (each sets its own), named by the statuses that wait for them
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) VALUES
  (637, 54401, 'ORÇAMENTO TECNICO', 'ORÇAMENTO DO TECNICO', 'E'),
  (638, 8401, 'ORÇAMENTO SUPERVISOR', 'ORÇAMENTO DO SUPERVISOR TECNICO', 'E');
