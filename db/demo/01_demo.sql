-- The demo installation: what a new user needs to log in and work.
-- Account "demo", password "demo" (stored scrambled), with the right to the service module.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/38_catalogo_sistema.sql).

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

-- Service configuration: a technician may keep the parts of a parts request 7 days.
INSERT INTO confmrd_revkorvante (cRSS, PRZ_STP, SIT_REG) VALUES
  (1, 7, 'E');
