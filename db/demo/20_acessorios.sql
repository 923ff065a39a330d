-- The desk accessories and the HR desk: the forms of the agenda, the calendar, the diary, the
-- calculator and the HR desk in the process catalogue with their processes; three contacts in
-- the demo user's agenda, a postal code with its own house number and complement; the
-- justification types and reasons, and the demo user's employee record.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/38_catalogo_sistema.sql).

INSERT INTO ztr_cep (IDcep, CEP, ENDERECO, CLG, cBAIRRO, CCE, TIPO_CEP, NUMERO, COMPLEMENTO) VALUES
  (4, '13025-100', 'AV JULIO DE MESQUITA', 2, 2, 1, 'ESPECIAL', '1000', 'CONJUNTO 12');
UPDATE ztr_cep SET TIPO_CEP = 'NORMAL' WHERE IDcep IN (1, 2, 3) AND TIPO_CEP IS NULL;

INSERT INTO sis_agenda (NR_CONTATO, CF, TIPO_CONTATO, APELIDO, RAZAO_SOCIAL, ENDERECO, CEP, BAIRRO, CIDADE, ESTADO, DDD,
                        teleFONE, CELULAR, FAX, BIP, EMAIL, DT_CADE) VALUES
  (1, 1, 'T', 'CONTADOR', 'ESCRITORIO CONTABIL SILVA', 'RUA RUA DA SE', '01001-000', 'CENTRO', 'SAO PAULO', 'SP', '11',
   '3101.2020', '9988.7766', NULL, NULL, 'CONTATO@SILVA.COM.BR', DATE_FORMAT(CURDATE(), '%d/%m/%Y')),
  (2, 1, 'P', 'DENTISTA', 'CLINICA SORRISO', 'AVENIDA AV JULIO DE MESQUITA', '13025-000', 'CAMBUI', 'CAMPINAS', 'SP',
   '19', '3232.4545', NULL, NULL, NULL, NULL, DATE_FORMAT(CURDATE(), '%d/%m/%Y')),
  (3, 1, 'F', 'TIA ROSA', 'ROSA MARIA DE SOUZA', 'AVENIDA AV ATLANTICA', '22010-000', 'COPACABANA', 'RIO DE JANEIRO',
   'RJ', '21', '2525.1010', '9911.2233', NULL, NULL, NULL, DATE_FORMAT(CURDATE(), '%d/%m/%Y'));

INSERT INTO rh_justificativa_idtipo (IDtJRH, TIPO_JUSTIFICATIVA, SIT_REG) VALUES
  (1, 'ATRASO', 'E'), (2, 'FALTA', 'E'), (3, 'OUTROS', 'E');
INSERT INTO rh_justificativa_motivo (MotJRH, MOTIVO_JUSTIFICATIVA, IDtJRH, SIT_REG) VALUES
  ('1', 'TRANSITO', 1, 'E'), ('2', 'TRANSPORTE PUBLICO', 1, 'E'), ('3', 'CONSULTA MEDICA', 2, 'E'),
  ('4', 'DOENCA EM FAMILIA', 2, 'E'), ('9', 'OUTROS', 3, 'E');
-- the demo user as an employee (party 1), the one row the HR desk and the task manager's
-- recipient list both read
INSERT INTO sis_rs_funcionario (NOME_FUNCIONARIO, CF, cRS, RAZAO_SOCIAL, IDtRS, SIT_REG)
  SELECT 'USUARIO DEMO', 1, 1, 'USUARIO DEMO', 3, 'E' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM sis_rs_funcionario WHERE cRS = 1);
-- the years a date of occurrence may fall in
INSERT IGNORE INTO meridano_anos (ANO, SIT_REG) VALUES
  (CAST(YEAR(CURDATE()) - 1 AS CHAR), 'E'), (CAST(YEAR(CURDATE()) AS CHAR), 'E');
