-- Users whose rights the demo's permission checks are tried with (each password is the login name,
-- stored scrambled), all with the right to the service module:
-- "tecnico" (904), a technician of level 1 on no supervisor register, who may open the supervisor's
-- analysis of the purchase requests and may approve none of them;
-- "restrito" (916), a restricted user without the right to release receipt protocols;
-- "qualidade" (918), a restricted user who may release them, but not to quality control;
-- "chefe" (905), a second user code of the demo's supervisor (his own party): he authorises nothing
-- the supervisor asks for himself.
INSERT INTO sisini_acesso (CUS, USUARIO, ACESSO, NA_SHA, DT_ATUA, SIT_REG, P_SIS, P_ESTQ, P_FIN, P_VDA, P_ADM, P_FISCAL, P_CTRLQP, P_SGI, P_CPRA, P_DER, P_SERV, P_SPED, P_FATLOG, P_CONTAB, P_FERR, P_CHFABR, CF, NIVEL_ACESSO, P_LRMR, N_SUP) VALUES
  (904, 'tecnico', '6LUQ]je', 1, CURDATE(), 'E', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 904, 'TOTAL', 'S', 'S'),
  (916, 'restrito', '8LEKTd`l', 1, CURDATE(), 'E', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 916, 'RESTRITO', 'N', 'N'),
  (918, 'qualidade', '9<WS]isw}', 1, CURDATE(), 'E', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 918, 'RESTRITO', 'S', 'N'),
  (905, 'chefe', 'GISYa', 2, CURDATE(), 'E', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 905, NULL, NULL, NULL);
INSERT INTO sis_srs_usuario (CUS, NOME, cRS, IDtRS, cTIME, SIT_REG) VALUES
  (904, 'TECNICO DEMO', 904, 3, 0, 'E'), (916, 'RESTRITO DEMO', 916, 3, 0, 'E'), (918, 'QUALIDADE DEMO', 918, 3, 0, 'E'),
  (905, 'SUPERVISOR DEMO (CHEFE)', 2, 3, 0, 'E');
