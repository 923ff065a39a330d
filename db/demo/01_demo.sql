-- The demo installation: what a new user needs to log in and work.
-- Account "demo", password "demo" (stored scrambled), with the right to the service module.

INSERT INTO meridano18_instalacao (cRSS, EMPRESA, CODEMPRESA, CRS_EMPRESA, MOEDA_PADRAO, LETREIRO, MENSAGEM_LETREIRO, SIT_REG) VALUES
  (1, 'OFICINA MODELO LTDA', '0001', 1, 'REAL', 'N', 'BEM-VINDO AO MERIDANO 18', 'E');

INSERT INTO confmrd_seguranca (cRSS, CTRL_PC, CTRL_VS, PRZ_VS, SIT_REG) VALUES
  (1, 'N', 'N', 90, 'E');

INSERT INTO confmrd_geral (cRSS, HV, UTC, SIT_REG) VALUES
  (1, 'N', 'ADT', 'E');

INSERT INTO sisini_acesso (CUS, USUARIO, ACESSO, NA_SHA, DT_ATUA, SIT_REG, P_SIS, P_ESTQ, P_FIN, P_VDA, P_ADM, P_FISCAL, P_CTRLQP, P_SGI, P_CPRA, P_DER, P_SERV, P_SPED, P_FATLOG, P_CONTAB, P_FERR, P_CHFABR) VALUES
  (1, 'demo', 'FLKP', 2, CURDATE(), 'E', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N');

INSERT INTO sis_srs_usuario (CUS, NOME, cRS, IDtRS, cTIME, SIT_REG) VALUES
  (1, 'USUARIO DEMO', 1, 3, 0, 'E');

INSERT INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (858, 'SENHA VENCIDA', 'E'),
  (896, 'ATUALIZAÇÃO DE VERSÃO SOLICITADA', 'E'),
  (925, 'MENSAGEM NÃO LIDA', 'E'),
  (970, 'RCFI REGISTRADA', 'E');

-- Identity of the start-up screens in the process catalogue.
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (99711, 'ACESSO AO SISTEMA', 18, 11, 'E'),
  (98411, 'TELA PRINCIPAL', 11, 11, 'E'),
  (98483, 'LIBERAÇÃO DE LOG', 483, 11, 'E'),
  (98482, 'CADASTRO DE SENHA', 482, 11, 'E'),
  (98594, 'FORMULARIOS DO SERVIÇO', 594, 11, 'E'),
  (98595, 'INFORMAÇÕES DO SISTEMA', 595, 11, 'E');

INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) VALUES
  (9917, 99711, 'LOGIN', 'ACESSO AO SISTEMA', 'E'),
  (9951, 98411, 'PRINCIPAL', 'TELA PRINCIPAL', 'E'),
  (2023, 98483, 'RCFI LOG', 'LIBERAÇÃO DE LOG ABERTO', 'E'),
  (2033, 98482, 'ATUALIZAR SENHA', 'ATUALIZAÇÃO DE SENHA', 'E');

-- Service configuration: a technician may keep the parts of a parts request 7 days.
INSERT INTO confmrd_revkorvante (cRSS, PRZ_STP, SIT_REG) VALUES
  (1, 7, 'E');
