-- The service screens: the side screens (service calls, commercial management, internal
-- statistics, commissions, contracts), the bench's launcher and panels, stock access and
-- write-off, the goods-in ticket and its inquiry, parts orders and other exits, the order
-- inquiry, parts control, technical report, the order's maintenance and position, each
-- procedure with its processes, and the statuses their steps write.

-- The side screens of the service area
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (16201, 'CHAMADO TECNICO', 31, 11, 'E'),
  (90330, 'DETALHE DO CHAMADO', 31, 11, 'E'),
  (98316, 'GESTAO COMERCIAL SERVIÇO', 316, 11, 'E'),
  (98298, 'COMISSAO SERVIÇO', 298, 11, 'E'),
  (98450, 'SERVIÇO INTERNO', 450, 11, 'E'),
  (98318, 'CONTRATO SERVIÇO', 318, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) VALUES
  (1621, 16201, 'CCH01-CONSULTAR CHAMADO', 'CONSULTA DE CHAMADO TÉCNICO', 'E'),
  (9033, 90330, 'DCH01-DETALHE DO CHAMADO', 'DETALHE DO CHAMADO TÉCNICO', 'E'),
  (3161, 98316, 'GCS01-PENDENCIA FISCAL', 'PENDÊNCIA FISCAL DO CLIENTE', 'E'),
  (3162, 98316, 'GCS02-GERENCIA FISCAL', 'GERÊNCIA FISCAL', 'E'),
  (2981, 98298, 'COMISSAO', 'COMISSÃO DE SERVIÇO', 'E'),
  (4501, 98450, 'ESP-CONSUMO PEÇAS', 'ESTATÍSTICA DE CONSUMO DE PEÇAS', 'E'),
  (4502, 98450, 'ESR-RECEBIMENTO/DEVOLUÇÃO', 'ESTATÍSTICA DE RECEBIMENTO E DEVOLUÇÃO', 'E'),
  (4503, 98450, 'EST-TECNICO', 'ESTATÍSTICA DE TÉCNICO', 'E'),
  (4504, 98450, 'ESQ-CONTROLE DE QUALIDADE-CTRLQ', 'ESTATÍSTICA DO CONTROLE DE QUALIDADE', 'E'),
  (4505, 98450, 'ESF-FINANCEIRA', 'ESTATÍSTICA FINANCEIRA', 'E'),
  (4506, 98450, 'ESG-GLOBAL', 'ESTATÍSTICA GLOBAL', 'E'),
  (3181, 98318, 'ANDAMENTO', 'CONTRATOS EM ANDAMENTO', 'E'),
  (3182, 98318, 'NOVO', 'NOVO CONTRATO', 'E');

-- The technician bench
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (88101, 'BANCADA TECNICA', 88, 11, 'E');
-- the bench's own process (it sets it itself and lists the workflow rows waiting for it), named by
-- the statuses that wait for the technician
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) VALUES
  (175, 88101, 'LANÇAMENTO TECNICO', 'BANCADA DO TECNICO', 'E');
INSERT IGNORE INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES
  (231, 'REPROVADA NO CTRLQ', 175, 'E');
INSERT IGNORE INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES
  (129, 'PEDIDO EM ABERTO', NULL, 'E');

-- The technician's launcher panel (form 163), opened from the bench's "Controle TÉCNICO"
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (16301, 'CTRLE DO TECNICO', 163, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES
  (16311, 16301, 'CONSULTA DO TECNICO', 'E'),
  (16312, 16301, 'RELATORIO DO TECNICO', 'E');

-- The stock windows of the service orders
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (37301, 'ACESSO ESTOQUE SERVICO', 373, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) VALUES
  (1640, 37301, 'ACESSO ESTOQUE', 'ACESSO AO ESTOQUE DE SERVIÇO', 'E');

-- The goods-in ticket, the defect register and the technical documentation library
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (59301, 'FICHA DE ENTRADA', 593, 11, 'E'),
  (97401, 'CADASTRO DE DEFEITO', 74, 11, 'E'),
  (98081, 'DOCUMENTAÇÃO TÉCNICA', 81, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) VALUES
  (486, 59301, 'ALTERAR FICHA DE ENTRADA', 'ALTERAÇÃO DA FICHA DE ENTRADA', 'E'),
  (487, 59301, 'CONSULTAR FICHA DE ENTRADA', 'CONSULTA DA FICHA DE ENTRADA', 'E'),
  (7401, 97401, 'INCLUIR DEFEITO', 'INCLUSÃO DE DEFEITO', 'E'),
  (7402, 97401, 'CONSULTAR DEFEITO', 'CONSULTA DE DEFEITOS', 'E'),
  (8101, 98081, 'DOCUMENTOS TECNICOS', 'BIBLIOTECA DE DOCUMENTOS TECNICOS', 'E');

-- The parts write-off window
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (59701, 'ACESSO DESCARTE', 597, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) VALUES
  (1642, 59701, 'DESCARTE DE PEÇAS', 'DESCARTE DE PEÇAS DO STP', 'E');

-- The parts order maintenance screens
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (37201, 'CMER PECA SERVICO S.TECNICO', 372, 11, 'E'),
  (30001, 'CMER PECA SERVICO TECNICO', 300, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) VALUES
  (37211, 37201, 'M01-VENDA DIRETA', 'MANUTENÇÃO DA VENDA DIRETA', 'E'),
  (37219, 37201, 'M09-VENDA REPARO', 'MANUTENÇÃO DA VENDA DE PEÇAS DA OS', 'E'),
  (37220, 37201, 'M10-VENDA STP', 'MANUTENÇÃO DA SOLICITAÇÃO DE PEÇAS', 'E'),
  (37299, 37201, 'M99-OUTRAS SAIDAS', 'MANUTENÇÃO DAS OUTRAS SAIDAS', 'E'),
  (30011, 30001, 'M01-VENDA DIRETA', 'MANUTENÇÃO DA VENDA DIRETA', 'E'),
  (30019, 30001, 'M09-VENDA REPARO', 'MANUTENÇÃO DA VENDA DE PEÇAS DA OS', 'E'),
  (30020, 30001, 'M10-VENDA STP', 'MANUTENÇÃO DA SOLICITAÇÃO DE PEÇAS', 'E'),
  (30099, 30001, 'M99-OUTRAS SAIDAS', 'MANUTENÇÃO DAS OUTRAS SAIDAS', 'E');

-- The other stock exits: the exit of parts for a closed service order. The manager's internal
-- request (1455) is not installed, and the screen leaves it out where a catalogue still lists it
-- (docs/decisions.md says why).
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (37401, 'OUTRAS SAIDAS', 374, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) VALUES
  (1456, 37401, '01-OSVDA OFF-CTRLI ENCERRADO', 'SAIDA DE PEÇAS PARA OS ENCERRADA', 'E');
INSERT IGNORE INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES
  (129, 'PEDIDO EM ABERTO', NULL, 'E');

-- The service-order inquiry
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (2301, 'DETALHE SERVIÇO', 23, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES
  (2302, 2301, 'CDD02-DETALHE DE ORDEM DE SERVIÇO', 'E');

-- The supervisor parts control
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (30501, 'CTRLE PECA SUPERVISOR', 305, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) VALUES
  (2874, 30501, '01-CTRLQTDE-CONTROLE QTDE PEÇA SERVIÇO', 'CONTROLE DA QTDE DE PEÇAS POR PRODUTO DE SERVIÇO', 'E'),
  (3058, 30501, '02-CONSULTA PEÇAS AGUARDANDO', 'CONSULTA DAS PEÇAS AGUARDADAS PARA REPARO', 'E');

-- The technical report screen
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (27401, 'LAUDO TECNICO', 274, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES
  (1120, 27401, 'CADASTRAR LAUDO', 'E'),
  (1121, 27401, 'CONSULTAR LAUDO', 'E'),
  (1122, 27401, 'IMPRIMIR LAUDO', 'E');
-- The production sheet (desk "Ficha Produção", bench "Produçao"): the processes "NOVA" and
-- "CONSULTAR" of both procedures.
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (17301, 'GESTAO PRODUCAO TECNICA', 79, 11, 'E'),
  (17302, 'CTRLE TECNICO PRODUCAO', 79, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES
  (1730, 17301, 'NOVA', 'E'),
  (1731, 17301, 'CONSULTAR', 'E'),
  (1732, 17302, 'NOVA', 'E'),
  (1733, 17302, 'CONSULTAR', 'E');

-- The supervisor-technician's parts screen
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (37601, 'DEVOLUÇÃO PEÇA -STECNICO', 376, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) VALUES
  (61, 37601, '01-INCLUIR PEÇA OS', 'PEÇA DO ESTOQUE PARA A ORDEM DE SERVIÇO', 'E'),
  (149, 37601, '02-CONSULTAR PEÇA OS', 'CONSULTA DAS PEÇAS DA ORDEM DE SERVIÇO', 'E'),
  (150, 37601, '03-ALTERAR PEÇA OS', 'ALTERAÇÃO DAS PEÇAS DA ORDEM DE SERVIÇO', 'E');

-- The goods-in ticket inquiry
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (28801, 'CSTA FICHA ENTRADA', 288, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) VALUES
  (486, 28801, 'ALTERAR FICHA', 'CORREÇÃO DA FICHA DE ENTRADA', 'E'),
  (28802, 28801, 'CONSULTAR FICHA', 'CONSULTA DA FICHA DE ENTRADA', 'E');
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (601, 'OS ENCERRADA', 'E');

-- The service-order maintenance (the desk's menus "ESTORNAR PROCESSOS", "MANUTENÇÃO DE PROCESSOS"
-- and "REIMPRIMIR", and th
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (39501, 'CMER SERVIÇO', 395, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, CMER, SIT_REG) VALUES
  (9600, 39501, 'E01-ESTORNAR LANÇAMENTO TECNICO', 'ESTORNAR', 'E'),
  (9601, 39501, 'E02-ESTORNAR POSIÇÃO LAUDO TECNICO', 'ESTORNAR', 'E'),
  (9602, 39501, 'E03-ESTORNAR POSIÇÃO GARANTIA', 'ESTORNAR', 'E'),
  (9603, 39501, 'E04-ESTORNAR ORÇAMENTO TECNICO', 'ESTORNAR', 'E'),
  (9604, 39501, 'E05-ESTORNAR ORÇAMENTO SUPERVISOR', 'ESTORNAR', 'E'),
  (9605, 39501, 'E06-CONSULTAR ORDEM DE SERVIÇO', 'ESTORNAR', 'E'),
  (9606, 39501, 'E07-ESTORNAR TERCERIZAÇÃO', 'ESTORNAR', 'E'),
  (9607, 39501, 'E08-ESTORNAR POSIÇÃO TERCERIZAÇÃO', 'ESTORNAR', 'E'),
  (9610, 39501, 'RA-PRENOTA', 'REIMPRIMIR', 'E'),
  (9611, 39501, 'RB-RMR', 'REIMPRIMIR', 'E'),
  (9612, 39501, 'RC-RME', 'REIMPRIMIR', 'E'),
  (9613, 39501, 'RD-RMERC', 'REIMPRIMIR', 'E'),
  (9610, 39501, 'RA-PRENOTA', 'REIMPRESSÃO', 'E'),
  (9611, 39501, 'RB-RMR', 'REIMPRESSÃO', 'E'),
  (9612, 39501, 'RC-RME', 'REIMPRESSÃO', 'E'),
  (9613, 39501, 'RD-RMERC', 'REIMPRESSÃO', 'E'),
  (9620, 39501, 'MA-ORDEM DE SERVIÇO', 'REPARO', 'E'),
  (9621, 39501, 'MB-PRENOTA', 'REPARO', 'E'),
  (9620, 39501, 'MA-ORDEM DE SERVIÇO', 'MANUTENÇÃO', 'E'),
  (9621, 39501, 'MB-PRENOTA', 'MANUTENÇÃO', 'E');
INSERT IGNORE INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES
  (302, 'TERCERIZADA NO FORNECEDOR', NULL, 'E'),
  (245, 'LAUDO TECNICO LANÇADO', 2072, 'E');

-- The service-order position screen (report centre "Posição OS"; the report centre opens from the
-- supervisor desk's "GERENTE")
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (59901, 'POSICAO OS', 599, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES
  (1122, 59901, 'IMPRIMIR LAUDO SEM CONSERTO', 'E'),
  (322, 59901, '01-GERAR RESTRIÇÃO', 'E'),
  (323, 59901, '02-BLOQUEAR ITEM', 'E'),
  (324, 59901, '03-DEVOLUÇÃO SEM REPARO', 'E'),
  (326, 59901, '04-VER LAUDO', 'E'),
  (5991, 59901, '06-ESTORNAR', 'E'),
  (5992, 59901, 'SOLICITACAO DEVOLUCAO CLIENTE', 'E'),
  (5993, 59901, 'ESTORNAR RESTRIÇÃO', 'E'),
  (5994, 59901, 'RELACIONAR DEVOLUÇÃO SEM REPARO', 'E');

-- The shipment billing screen
-- Every status the shipment's status rule gives (protocol, units, billing record).
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (705, 'FATURADO COBRANÇA FFC', 'E'),
  (716, 'FATURADO COBRANÇA FCL', 'E'),
  (718, 'FATURADO COM COBRANÇA', 'E'),
  (719, 'FATURADO SEM DEFINIÇÃO DE COBRANÇA', 'E'),
  (937, 'FATURADO SEM COBRANÇA', 'E');
-- the status the reversal of a shipment's billing leaves the billed records of its invoice at
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (714, 'FATURAMENTO ESTORNADO', 'E');

-- The status rows of every status the bench's and the supervisor desk's rules can write, each with
-- the queue (OUT_PSE) the order moves to
INSERT IGNORE INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES
  (224, 'OIP AG.REINICIO TECNICO', 175, 'E'),
  (226, 'GAR NEGADA AG.REINICIO TECNICO', 175, 'E'),
  (227, 'GLAUDO NEGADO AG.REINICIO TECNICO', 175, 'E'),
  (228, 'REPROVADA CQ AG.REINICIO TECNICO', 175, 'E');

-- The road of a unit through the bench
-- the statuses the release and quality control leave the unit's rows in
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (505, 'RETORNO LIBERADO PARA FATURAR', 'E');
