-- The texts of a unit's situation codes, which the screens show beside the position's order
-- situation (SIT_OS) and product situation (S_PROD): each code a step of this program writes (the
-- bench's start, finish and support request, the new internal production order, the order
-- maintenance's reversals, the supervisor desk's decisions, the shipment's refusal and reversal)
-- and the codes the units that come from the family's programs hold.
INSERT INTO osztr_sitos (SIT_OS, SITUACAO, SIT_REG) VALUES
  ('1', 'OS ABERTA', 'E'),
  ('2', 'OS EM ANDAMENTO', 'E'),
  ('3', 'OS EM REPARO', 'E'),
  ('4', 'OS TERCERIZADA', 'E'),
  ('5', 'OS DEVOLVER SEM REPARO', 'E'),
  ('6', 'GARANTIA NEGADA-CLIENTE ESPECIFICO', 'E'),
  ('7', 'OS FINALIZADA', 'E'),
  ('11', 'GARANTIA NEGADA', 'E'),
  ('15', 'OIP DESCARTADA', 'E'),
  ('17', 'OS DEVOLVIDA AO TECNICO', 'E');

INSERT INTO osztr_sitproduto (S_PROD, SITUACAO, SIT_REG) VALUES
  ('1', 'PRODUTO RECEBIDO', 'E'),
  ('3', 'PRODUTO EM SUPORTE TECNICO', 'E'),
  ('5', 'PRODUTO EM REPARO', 'E'),
  ('9', 'PRODUTO EM GARANTIA', 'E'),
  ('15', 'PRODUTO TERCERIZADO', 'E'),
  ('16', 'PRODUTO VOLTOU AO TECNICO', 'E'),
  ('17', 'PRODUTO DESCARTADO', 'E'),
  ('18', 'PRODUTO GARANTIA NEGADA', 'E');

-- The statuses the program's lists and comparisons name without a step of its own writing them
-- (the bench's start and quality-control lists, the supervisor desk's customer wait, the
-- laboratory's unit, a supplier's position on a type 3 record, the fiscal documents' pages), the
-- pre-note's ready unit the bench's backup writes, and the open sale a take-back of its items
-- returns to: a message or a screen that names one shows its words.
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (50, 'UNIDADE NO LABORATORIO', 'E'),
  (115, 'PEDIDO DE VENDA EM ABERTO', 'E'),
  (204, 'AGUARDA DEVOLUÇÃO SEM CONDIÇÕES', 'E'),
  (217, 'GLAUDO TEC NEGADO RETRABALHO TEC', 'E'),
  (235, 'S.TEC SOLUÇÃO TEC', 'E'),
  (236, 'S.TEC GARANTIA VENDA', 'E'),
  (237, 'S.TEC POSIÇÃO DO SERVIÇO', 'E'),
  (271, 'PRENOTA ITEM PRONTO', 'E'),
  (391, 'CTRLEPF TIPO 3 POSICAO FORNECEDOR', 'E'),
  (392, 'CTRLEPF TIPO 3 AGUARDA FORNECEDOR', 'E'),
  (554, 'NFE RECEBIDA EM IDENTIFICAÇÃO', 'E'),
  (571, 'NFE AGUARDA REGISTRO', 'E'),
  (590, 'REGISTRAR NFe', 'E'),
  (699, 'NFE REJEITADA', 'E');

-- The statuses the bench's finish enters in the quality-control file (the audit follows them):
-- by lot for the bench's own, the external repair's return for those back from the workshop.
INSERT INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES
  (401, 'AUDITORIA DE LOTE AGUARDA CTRLQ', 1186, 'E'),
  (404, 'CTRLE DE QUALIDADE AGUARDA CTRLQ', 1186, 'E'),
  (416, 'VENDA AGUARDA CTRLQ', 1186, 'E'),
  (426, 'AUDITORIA CTRLEPF AGUARDA CTRLQ', 1189, 'E'),
  (427, 'AUDITORIA CTRLEPF AGUARDA CTRLQ', 1189, 'E'),
  (428, 'AUDITORIA CTRLEPF AGUARDA CTRLQ', 1189, 'E');

-- The restrictions the supervisor desk raises on a unit it returns unrepaired or whose warranty it
-- denies, each under the message the desk writes with it, and the unit situation it belongs to (the
-- position screen lists the restrictions of a situation): the return without repair of a budget
-- not approved, the scrap return and the unit with no repair. And the restriction the receiving
-- program raises on a divergent item (1, with the part number the unit really is), under the name
-- the restriction entry checks the divergent part number for, of the item situation DIVERGENTE.
INSERT INTO os_arquivo_restricao_rstr (RSTR, NOME_RSTR, SIT_ITEM) VALUES
  (1, '01-DIVERGENTE(DIVID)-PRODUTO INFORMADO # RECEBIDO', 'DIVERGENTE'),
  (3, 'DEVOLUÇÃO S/C REPARO', 'S/C REPARO'),
  (9, 'MATERIAL SEM CONSERTO(BAD)', 'S/CONSERTO'),
  (13, 'ORÇAMENTO SEM REPARO', 'SEM REPARO');

-- The restriction's situation the desk writes for a customer with the customer-specific handling
-- (4, whatever the action). The situations it writes for the others (3 for the support code 19, 9
-- for any other code) have no words: the code that chooses them is all the design says of them,
-- and the service-order inquiry shows them alone (docs/decisions.md, "Codes shown beside their
-- words").
INSERT INTO os_arquivo_restricao_sitrstr (SIT_RSTR, SITUACAO) VALUES
  ('4', 'CLIENTE ESPECIFICO');

-- The processes the technician's bench (and the budget bench, for the start, the stop and the
-- parts) writes into the unit's service history, each under the button that writes it, and the
-- send of a shipment protocol (RMX) the family's packing program names on a protocol's workflow
-- row, which the shipment protocol's step gate checks (a protocol waiting to be sent, 480 or 515).
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) VALUES
  (250, 88101, 'INICIAR', 'INICIAR O TRABALHO', 'E'),
  (631, 88101, 'PARAR', 'PARAR O TRABALHO', 'E'),
  (1009, 88101, 'SOLICITAR SUPORTE', 'SOLICITAR SUPORTE TECNICO', 'E'),
  (1010, 88101, 'SALVAR', 'SALVAR O LANÇAMENTO TECNICO', 'E'),
  (1610, 88101, 'RETIRAR PEÇA', 'RETIRAR PEÇA PARA A ORDEM DE SERVIÇO', 'E'),
  (1222, NULL, '1222-ENVIAR RMX', NULL, 'E');
