-- The supervisor desk's queues (form 87) and its action catalogue, the parts withdrawal from the
-- service stock (form 158), the technician's parts return (form 375) and the technician's parts
-- request (form 162).

INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (8701, 'SUPERVISOR TECNICO', 87, 11, 'E'),
  (15801, 'ACESSO STP', 158, 11, 'E'),
  (37501, 'DEVOLUÇÃO PEÇA -TECNICO', 375, 11, 'E'),
  (98162, 'STP SOLICITA PECA', 162, 11, 'E');

INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, CMER, SIT_REG) VALUES
  (2068, 8701, 'STEC GARANTIA CONTRATO', NULL, NULL, 'E'),
  (2069, 8701, 'STEC SUPORTE TECNICO', NULL, NULL, 'E'),
  (2070, 8701, 'STEC GARANTIA', NULL, NULL, 'E'),
  (2071, 8701, 'STEC LIBERAR LAUDO', NULL, NULL, 'E'),
  (2072, 8701, 'STEC TERCERIZAR', NULL, NULL, 'E'),
  (2073, 8701, 'STEC ORÇAMENTO TECNICO', NULL, NULL, 'E'),
  (2074, 8701, 'STEC RMA', NULL, NULL, 'E'),
  (2075, 8701, 'STEC CTRLEPF SEM CONSERTO', NULL, NULL, 'E'),
  (2076, 8701, 'STEC CTRLEPF ORCA REPROVADO', NULL, NULL, 'E'),
  (2077, 8701, 'STEC CTRLEPF POSICAO 5', NULL, NULL, 'E'),
  (2078, 8701, 'STEC CTRLEPF POSICAO 9', NULL, NULL, 'E'),
  (2079, 8701, 'STEC CTRLEPF TESTES REPROVADO', NULL, NULL, 'E'),
  (1641, 15801, 'ACESSO STP', 'RETIRADA DE PEÇAS DO STP', NULL, 'E'),
  (1570, 37501, 'DEVOLVER PEÇA OSVDA', 'DEVOLUÇÃO DAS PEÇAS DA VENDA DA OS', NULL, 'E'),
  (1571, 37501, 'DEVOLVER PEÇA STP', 'DEVOLUÇÃO DAS PEÇAS DO STP', NULL, 'E'),
  (1460, 98162, 'NOVA', 'NOVA SOLICITAÇÃO DE PEÇAS', NULL, 'E'),
  (1461, 98162, 'PEÇAS EM MEU PODER', 'PEÇAS EM PODER DO TECNICO', NULL, 'E');

-- The supervisor's action catalogue: the action a queue lists (NOME_STEC), with its support code
-- (STEC) and the process the decision table decides it by (PROCESSO). The actions of the general
-- queues and of the supplier's-warranty queue (2079) are of every account; the warranty queue
-- (2070) lists those of the order's account: the factory warranty (16) is confirmed, denied or
-- found without defect. An internal production unit (account 10, the OIP orders) that cannot be
-- repaired is discarded: a general queue offers it that action besides its own list.
INSERT INTO osztr_ststec (NOME_STEC, CCSP, STEC, PROCESSO, SIT_REG) VALUES
  ('DEVOLVER S/CONSERTO CTRATO SERVIÇO', NULL, '7', '11-DEVOLVER SEM REPARO', 'E'),
  ('DEVOLVER S/C REPARO CTRATO SERVIÇO', NULL, '7', '10-DEVOLVER S/C REPARO', 'E'),
  ('TERCERIZAR SERVIÇO-CTRATO SERVIÇO', NULL, '27', '08-TERCERIZAR SERVIÇO', 'E'),
  ('RETRABALHO TECNICO-CTRATO SERVIÇO', NULL, '25', '01-RETRABALHO TECNICO', 'E'),
  ('ENVIAR P/FORNECEDOR EM GARANTIA', NULL, '27', '08-TERCERIZAR SERVIÇO', 'E'),
  ('03-CONFIRMAR GARANTIA GSA', 16, '8', '03-CONFIRMAR GARANTIA GSA', 'E'),
  ('05-NEGAR GARANTIA GSA', 16, '7', '05-NEGAR GARANTIA GSA', 'E'),
  ('07-UNIDADE NÃO APRESENTOU DEFEITO', 16, '9', '07-UNIDADE NÃO APRESENTOU DEFEITO', 'E'),
  ('10-DESCARTAR OIP-UNIDADE S/CONSERTO', 10, '28', '10-DESCARTAR OIP-UNIDADE S/CONSERTO', 'E');

-- The answers of the technical-support queue (2069), each with its support code: the unit held in
-- the laboratory for the customer's technical department (29, status 266), or handed to
-- production control for its RMA to the supplier (23, status 267). And the two actions of the
-- RMA queue (2074), which decides by their codes (999): the unit returned to the purchasing
-- department for a return of goods bought (22), or its RMA to the supplier in warranty (23), which
-- opens its external-repair record.
INSERT INTO os_stec_suporte_tecnico_solucao (SOLUCAO_TECNICA, SIT_REG) VALUES
  ('SUPORTE LIBERADO-AGUARDA DEPTO TECNICO DO CLIENTE', 'E'),
  ('SUPORTE DEVOLVER-RMA AO FORNECEDOR', 'E');
INSERT INTO osztr_ststec (NOME_STEC, CCSP, STEC, PROCESSO, SIT_REG) VALUES
  ('SUPORTE LIBERADO-AGUARDA DEPTO TECNICO DO CLIENTE', NULL, '29', NULL, 'E'),
  ('SUPORTE DEVOLVER-RMA AO FORNECEDOR', NULL, '23', NULL, 'E'),
  ('22-DEVOLUÇÃO DE MERCADORIA ADQUIRIDA-DMA', NULL, '22', NULL, 'E'),
  ('23-RMA AO FORNECEDOR EM GARANTIA', NULL, '23', NULL, 'E');
