-- Purchasing: the purchase request and the direct purchase order, each procedure with its
-- processes, and the statuses of their records.

-- Purchase requests (form 30, "SOLICITAÇÃO DE COMPRA" on the SERVIÇO menu)
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (8101, 'SOLICITACAO DE COMPRA', 30, 11, 'E'),
  (8199, 'CMER-SPRA', 30, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, CMER, SIT_REG) VALUES
  (705, 8101, 'SOLICITAR COMPRA', NULL, 'E'),
  (706, 8101, 'ANALISAR SOLICITAÇÃO DE COMPRA', NULL, 'E'),
  (705, 8199, 'SCPRA - MANUTENÇÃO DO PEDIDO', 'TECNICO', 'E'),
  (706, 8199, 'SCPRA - POSIÇÃO DO SUPERVISOR', 'TECNICO', 'E'),
  -- opened from the service manager, whose context is the supervisor's
  (705, 8199, 'SCPRA - MANUTENÇÃO DO PEDIDO', 'SUPERVISOR TECNICO', 'E'),
  (706, 8199, 'SCPRA - POSIÇÃO DO SUPERVISOR', 'SUPERVISOR TECNICO', 'E'),
  -- opened from the service forms launcher, which hands over no context
  (705, 8199, 'SCPRA - MANUTENÇÃO DO PEDIDO', '', 'E'),
  (706, 8199, 'SCPRA - POSIÇÃO DO SUPERVISOR', '', 'E');
-- the purchasing department's position on an approved request (151), the family's purchasing
-- program's step: a procedure of no form of this program
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (70701, 'COMPRAS', NULL, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) VALUES
  (707, 70701, 'POSIÇÃO DE COMPRAS', 'POSIÇÃO DO DEPARTAMENTO DE COMPRAS', 'E');
INSERT INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES
  (150, 'SCPRA AGUARDANDO ANALISE DO SUPERVISOR', 706, 'E'),
  (151, 'SCPRA APROVADA - AGUARDANDO COMPRAS', 707, 'E'),
  (163, 'ITEM REPROVADO', NULL, 'E'),
  (990, 'SCPRA CONCLUIDA COM ITEM REPROVADO', NULL, 'E');
-- the stock lookup (form 459, process 708) and the purchase status query (form 275)
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (45901, 'ACESSO ESTOQUE SOLCPRA', 459, 11, 'E'),
  (27501, 'STATUS DE COMPRA', 275, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES
  (708, 45901, 'SCPRA - INCLUIR ITENS DO ESTOQUE', 'E'),
  (27511, 27501, 'STATUS DAS COTAÇÕES', 'E');

-- Direct purchase orders (form 387, "COMPRA DIRETA" on the SERVIÇO menu, opened with an empty
-- context)
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (38701, 'COMPRA DIRETA', 387, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, CMER, SIT_REG) VALUES
  (1352, 38701, 'CD01-EMITIR PEDIDO AO FORNECEDOR', '', 'E'),
  (1354, 38701, 'CD02- AUTORIZADA-FORMAR PREÇO', '', 'E'),
  (1356, 38701, 'CD03-LIBERAÇÃO PEDIDO COMPRA DIRETA', '', 'E'),
  (1353, 38701, 'CD04-ESTORNO OCF', '', 'E'),
  (1355, 38701, 'CD05-REIMPRIMIR OCF', '', 'E'),
  (162, NULL, 'OCF AGUARDANDO AUTORIZAÇÃO', NULL, 'E');
INSERT INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (772, 'OCF EMITIDA - AGUARDANDO AUTORIZAÇÃO', 'E'),
  (774, 'OCF APROVADA', 'E'),
  (775, 'PREVISÃO PAGA', 'E');
