-- The demo's service manager, of access level 5: the help dialog offers him the correction
-- register ("DSIC"). Account "gerente", password "gerente" (stored scrambled).
INSERT INTO sisini_acesso (CUS, USUARIO, ACESSO, NA_SHA, DT_ATUA, SIT_REG, P_SIS, P_ESTQ, P_FIN, P_VDA, P_ADM, P_FISCAL, P_CTRLQP, P_SGI, P_CPRA, P_DER, P_SERV, P_SPED, P_FATLOG, P_CONTAB, P_FERR, P_CHFABR) VALUES
  (3, 'gerente', 'CLFZXYo', 5, CURDATE(), 'E', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N');
INSERT INTO sis_srs_usuario (CUS, NOME, cRS, IDtRS, cTIME, SIT_REG) VALUES
  (3, 'GERENTE DEMO', 3, 3, 0, 'E');
