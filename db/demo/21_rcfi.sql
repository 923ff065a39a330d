-- The failure reports (main window › RCFI): the report form 224 and its processes in the
-- catalogue; the service module tied to the subjects of the demo's documentation tree
-- (20_ajuda.sql), where a report is placed; the report types, technical positions, solutions and
-- justifications; the statuses a report moves through; and two reports of the demo user to
-- consult by number: 1 open, 2 concluded.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/38_catalogo_sistema.sql).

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

-- on the internal mail's consultation and the main window
INSERT INTO meridano_rcfi (RCFI, IDtRCFI, CMS, CFS, PSE, PRI, TITULO_RCFI, DETALHE_RCFI, CUS, DT_EM, HR_EM, SPS, SIT_REG,
                           pTecSis, sTecSis, jRCFI, DT_FIM, SOLUCAO) VALUES
  (1, 1, 11, 224, 4890, 'ALTA', 'MENSAGEM LIDA VOLTA COMO NOVA', 'AO REABRIR O CORREIO A MENSAGEM LIDA APARECE COMO NOVA.',
   1, CURDATE(), '10:15:00', 970, 'E', NULL, NULL, NULL, NULL, NULL),
  (2, 3, 11, 224, 9951, 'BAIXA', 'COMO ABRIR O CORREIO', 'ONDE FICA O CORREIO INTERNO NA TELA PRINCIPAL?', 1,
   CURDATE(), '08:40:00', 999, 'E', 3, 30, '300', CURDATE(), 'USE O BOTAO CORREIO DA TELA PRINCIPAL.');
