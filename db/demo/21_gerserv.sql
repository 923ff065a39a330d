-- The task manager (main window's TAREFA button): its form in the process catalogue, the task
-- statuses, the two demo users as employees (the recipient list and the recipient's code), a small
-- task catalogue and four tasks addressed to the demo user: a new urgent one, a read one, an
-- archived one and a new one about a supplier whose address the task shows.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/38_catalogo_sistema.sql).

-- the demo user's employee row comes with the HR desk's rows
INSERT INTO sis_rs_funcionario (NOME_FUNCIONARIO, CF, RAZAO_SOCIAL, SIT_REG)
  SELECT 'USUARIO DEMO', 1, 'USUARIO DEMO', 'E' FROM DUAL
   WHERE NOT EXISTS (SELECT 1 FROM sis_rs_funcionario WHERE NOME_FUNCIONARIO = 'USUARIO DEMO');
INSERT INTO sis_rs_funcionario (NOME_FUNCIONARIO, CF, RAZAO_SOCIAL, SIT_REG) VALUES
  ('SUPERVISOR DEMO', 2, 'SUPERVISOR DEMO', 'E');

INSERT INTO sis_tarefa (COD_TAREFA, NOME_TAREFA, SIT_REG) VALUES
  ('1', 'CONFERIR ESTOQUE', 'E'),
  ('2', 'LIGAR PARA O CLIENTE', 'E'),
  ('3', 'RETIRAR PEDIDO DE COMPRA', 'E'),
  ('4', 'ENTREGAR/RETIRAR RMA', 'E'),
  ('5', 'LIMPEZA DA BANCADA', 'E');

-- the supplier's address as the family's supplier table keeps it
INSERT INTO fornecedor (CRS, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, DDD, FONE, EMAIL, CEP) VALUES
  (13, 'AV ATLANTICA', '1500', 'COPACABANA', 'RIO DE JANEIRO', 'RJ', '21', '2525.3030', 'CONTATO@BETAPECAS.COM.BR',
   '22010-000');

INSERT INTO sis_gerserv (NR_GERSERV, STATUS, NOME_REDATOR, NOME_EMITENTE, NOME_USUARIO, CF, DT_EM, HORA, TP_SERV, ACAO,
                         CODIGO_TAREFA, TEXTO, SPS, TIPO_RS, RAZAO_SOCIAL, CRS) VALUES
  (1, 'URGENTE', 'SUPERVISOR DEMO', 'SUPERVISOR DEMO', 'USUARIO DEMO', 1, CURDATE(), '08:30:00', 'INTERNO',
   'SERVIÇO INTERNO', '2', 'LIGAR PARA O CLIENTE SILVA E CONFIRMAR A RETIRADA DO EQUIPAMENTO.', 850, NULL, NULL, NULL),
  (2, 'NORMAL', 'SUPERVISOR DEMO', 'SUPERVISOR DEMO', 'USUARIO DEMO', 1, CURDATE(), '08:00:00', 'INTERNO', 'OUTROS',
   '1', 'CONFERIR O ESTOQUE DE PEÇAS DA BANCADA 2.', 851, NULL, NULL, NULL),
  (3, 'IMEDIATO', 'SUPERVISOR DEMO', 'SUPERVISOR DEMO', 'USUARIO DEMO', 1, CURDATE(), '07:45:00', 'INTERNO', 'OUTROS',
   '5', 'LIMPAR A BANCADA ANTES DO INICIO DO TURNO.', 852, NULL, NULL, NULL),
  (4, 'NORMAL', 'SUPERVISOR DEMO', 'SUPERVISOR DEMO', 'USUARIO DEMO', 1, CURDATE(), '09:10:00', 'EXTERNO',
   'RETIRAR PEDIDO DE COMPRA', '3', 'RETIRAR NO FORNECEDOR AS PEÇAS DO PEDIDO DE COMPRA DESTA SEMANA.', 850,
   'FORNECEDOR', 'BETA PEÇAS E SERVIÇOS LTDA', 13);
