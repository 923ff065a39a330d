-- The failure reports (main window › RCFI): the report form 224 and its processes in the
-- catalogue, the documentation tree of the service module a report is placed in (two subjects;
-- the gathering topic 975 holds the start-up screens through the link table), the report types,
-- technical positions, solutions and justifications, the statuses a report moves through, and two
-- reports of the demo user to consult by number: 1 open, 2 concluded.
INSERT INTO meridano18_modulo (CMS, NOME_MODULO, SIT_REG) VALUES
  (11, 'SERVIÇO', 'E');

INSERT INTO meridano_doc_ast (AST, ASSUNTO, SIT_REG) VALUES
  (901, 'ORDEM DE SERVIÇO', 'E'),
  (902, 'SISTEMA', 'E');
INSERT INTO meridano18_modulo_ast (CMS, AST) VALUES
  (11, 901),
  (11, 902);
INSERT INTO meridano_doc_ast_topico (TOP, NOME_TOPICO, AST, SIT_REG) VALUES
  (901, 'ABERTURA DA ORDEM', 901, 'E'),
  (902, 'CONSULTA DA ORDEM', 901, 'E'),
  (975, 'TELAS GERAIS', 902, 'E');

INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, TOP, CMS, SIT_REG) VALUES
  (98224, 'RELATORIO RCFI', 224, NULL, 11, 'E'),
  (98901, 'ABRIR ORDEM DE SERVIÇO', 9901, 901, 11, 'E'),
  (98902, 'CONSULTAR ORDEM DE SERVIÇO', 9902, 902, 11, 'E');
-- the forms of the module the reports' processes lead to (the list and the report show their
-- module and form)
INSERT INTO meridano18_formulario (CFS, CMS, FORMULARIO, SIT_REG) VALUES
  (9901, 11, 'ABERTURA DA ORDEM DE SERVIÇO', 'E'),
  (9902, 11, 'CONSULTA DA ORDEM DE SERVIÇO', 'E'),
  (11, 11, 'TELA PRINCIPAL', 'E'),
  (18, 11, 'ACESSO AO SISTEMA', 'E'),
  (224, 11, 'RELATORIO RCFI', 'E');
INSERT INTO meridano18_modulo_ast_top_prc (PRC, CMS, AST, TOP) VALUES
  (99711, 11, 902, 975),
  (98411, 11, 902, 975);
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) VALUES
  (2020, 98224, 'SOLICITAR RCFI', 'REGISTRAR UM RCFI', 'E'),
  (2021, 98224, 'CONSULTAR RCFI', 'CONSULTAR OS RCFI', 'E'),
  (2022, 98224, 'POSICIONAR RCFI', 'RESPONDER OS RCFI ABERTOS', 'E'),
  (29011, 98901, 'ABRIR OS NO BALCAO', 'ABERTURA DA ORDEM NO BALCAO', 'E'),
  (29012, 98902, 'CONSULTAR OS POR NUMERO', 'CONSULTA DA ORDEM POR NUMERO', 'E');

INSERT INTO meridano_rcfi_idtipo (IDtRCFI, TIPO_RCFI, SEL_USER, SIT_REG) VALUES
  (1, 'CORRIGIR', 'S', 'E'),
  (2, 'IMPLANTAR', 'S', 'E'),
  (3, 'ORIENTAR', 'S', 'E'),
  (4, 'LOG ABERTO', 'N', 'E');
INSERT INTO meridano_rcfi_postecsis (pTecSis, POSICAO_TECNICA, SIT_REG) VALUES
  (1, 'RESOLVIDO', 'E'),
  (2, 'EM DESENVOLVIMENTO', 'E'),
  (3, 'ORIENTADO', 'E');
INSERT INTO meridano_rcfi_soltecsis (pTecSis, sTecSis, SOLUCAO_TECNICA, SIT_REG) VALUES
  (1, 10, 'CORRIGIDO NA VERSAO', 'E'),
  (2, 20, 'PROGRAMADO PARA UMA VERSAO', 'E'),
  (3, 30, 'ORIENTACAO DADA AO USUARIO', 'E');
INSERT INTO meridano_rcfi_justificativa (sTecSis, jRCFI, JUSTIFICATIVA_RCFI, SIT_REG) VALUES
  (10, '100', 'ERRO CONFIRMADO', 'E'),
  (20, '200', 'MELHORIA ACEITA', 'E'),
  (30, '300', 'PROCESSO DOCUMENTADO', 'E');

-- 999, the system's final status, is already there
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (971, 'RCFI EM DESENVOLVIMENTO', 'E'),
  (972, 'RCFI ORIENTADA', 'E'),
  (999, 'PROCESSO FINALIZADO', 'E');

INSERT INTO meridano_rcfi (RCFI, IDtRCFI, CMS, CFS, PSE, PRI, TITULO_RCFI, DETALHE_RCFI, CUS, DT_EM, HR_EM, SPS, SIT_REG,
                           pTecSis, sTecSis, jRCFI, DT_FIM, SOLUCAO) VALUES
  (1, 1, 11, 224, 29011, 'ALTA', 'ORDEM NAO GRAVA O DEFEITO', 'AO GRAVAR A ORDEM NO BALCAO O DEFEITO FICA EM BRANCO.',
   1, CURDATE(), '10:15:00', 970, 'E', NULL, NULL, NULL, NULL, NULL),
  (2, 3, 11, 224, 29012, 'BAIXA', 'COMO CONSULTAR UMA ORDEM', 'ONDE SE CONSULTA UMA ORDEM PELO NUMERO?', 1,
   CURDATE(), '08:40:00', 999, 'E', 3, 30, '300', CURDATE(), 'USE O BOTAO CONSULTAR OS POR NUMERO.');
