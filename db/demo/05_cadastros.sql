-- The registers the service product register's pop-up menu opens (manufacturers, equipment
-- types, product classes, brand links) and the service customer register (menu CADASTRO
-- CLIENTE CTRLSERV): their processes, suppliers and customers with their addresses, and what
-- hangs on the demo manufacturers.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/30_catalogo_cadastros.sql).

-- the address chain of the parties
INSERT INTO sis_rs_idcadastro (IDcRS, CADASTRO) VALUES (3, 'MATRIZ'), (4, 'FILIAL');
INSERT INTO ztr_pais (cPAIS, PAIS) VALUES (1058, 'BRASIL');
INSERT INTO ztr_uf (cUF, UF, ESTADO, cPAIS) VALUES (35, 'SP', 'SAO PAULO', 1058), (33, 'RJ', 'RIO DE JANEIRO', 1058);
INSERT INTO ztr_cidade (cMun, CIDADE, cUF, SIT_REG) VALUES
  (3550308, 'SAO PAULO', 35, 'E'), (3509502, 'CAMPINAS', 35, 'E'), (3304557, 'RIO DE JANEIRO', 33, 'E');
INSERT INTO ztr_cidade_ddd (cMun, DDD) VALUES (3550308, '11'), (3509502, '19'), (3304557, '21');
INSERT INTO ztr_regiao (cREGIAO, REGIAO) VALUES (1, 'CENTRAL'), (2, 'ZONA SUL');
INSERT INTO ztr_bairro (cBAIRRO, BAIRRO, cMun, cREGIAO) VALUES
  (1, 'CENTRO', 3550308, 1), (2, 'CAMBUI', 3509502, 1), (3, 'COPACABANA', 3304557, 2);
INSERT INTO ztr_logradouro (CLG, LOGRADOURO) VALUES (1, 'RUA'), (2, 'AVENIDA');
INSERT INTO ztr_complemento (CCE, NOME_CCE) VALUES (1, 'SALA'), (2, 'ANDAR');
INSERT INTO ztr_cep (IDcep, CEP, ENDERECO, CLG, cBAIRRO) VALUES
  (1, '01001-000', 'RUA DA SE', 1, 1),
  (2, '13025-000', 'AV JULIO DE MESQUITA', 2, 2),
  (3, '22010-000', 'AV ATLANTICA', 2, 3);

-- suppliers: a head office with a branch, a second company and a person
INSERT INTO sis_rs_fornecedor (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL, CLASSE, CNPJ, CPF, IE, RG, TELEFONE,
                               FONE, EMAIL, CONTATO_PRINCIPAL, NUMERO, COMPLEMENTO, CCE, IDcep, SIT_REG) VALUES
  (11, 4, 3, 11, 'ALFA DISTRIBUIDORA LTDA', NULL, 'J', '12.345.678/0001-95', NULL, '110.042.490.114', NULL,
   '3333-4444', '3333.4444', 'VENDAS@ALFADIST.COM.BR', 'JOANA', '100', 'SALA 12', 1, 1, 'E'),
  (12, 4, 4, 11, 'ALFA DISTRIBUIDORA LTDA', 'ALFA FILIAL CAMPINAS', 'J', '12.345.678/0002-76', NULL, NULL, NULL,
   '3232-1010', '3232.1010', 'CAMPINAS@ALFADIST.COM.BR', 'PEDRO', '250', NULL, NULL, 2, 'E'),
  (13, 4, 3, 13, 'BETA PEÇAS E SERVIÇOS LTDA', NULL, 'J', '11.222.333/0001-81', NULL, '223.344.556.677', NULL,
   '2525-3030', '2525.3030', 'CONTATO@BETAPECAS.COM.BR', 'MARCOS', '1500', NULL, NULL, 3, 'E'),
  (14, 4, 3, 14, 'CARLOS SOUZA', NULL, 'F', NULL, '123.456.789-09', NULL, '12.345.678-9', '9999-8888', '9999.8888',
   NULL, NULL, '12', NULL, NULL, 1, 'E');
INSERT INTO sis_rs_contato_tipo (IDtipoctato, TIPO_CONTATO) VALUES (1, 'COMERCIAL'), (2, 'TECNICO');
INSERT INTO ztr_cargo (cCARGO, NOME_CARGO) VALUES (1, 'GERENTE'), (2, 'VENDEDOR');
INSERT INTO sis_rs_contato (CTATO, NOME_CONTATO, CRS, FONE, CELULAR, EMAIL, IDtipoctato, cCARGO, DT_EM, SIT_REG) VALUES
  (1, 'ANA LIMA', 12, '3232-1011', '99111-2222', 'ANA@ALFADIST.COM.BR', 1, 1, '2024-01-10', 'E'),
  (2, 'BRUNO ALVES', 12, '3232-1012', NULL, NULL, 2, 2, '2024-02-15', 'E');

-- the demo manufacturers: ALFA linked to its distributor's branch, with a distributor and a category
UPDATE sis_produto_fabr SET COD_BARRA = '789', LC_RVDA = 30, LC_VDA = 45, SITE = 'WWW.ALFAELETRONICA.COM.BR',
  EMAIL = 'SUPORTE@ALFAELETRONICA.COM.BR', DT_EM = '2024-01-10', DT_ATUA = '2024-01-10', DT_UCTO = '2024-01-10'
  WHERE cFABR = 1;
UPDATE sis_produto_fabr SET COD_BARRA = '790', LC_RVDA = 25, LC_VDA = 40, DT_EM = '2024-02-01' WHERE cFABR = 2;
INSERT INTO sis_produto_fabr_fornecedor (cFABR, CRS, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (1, 12, 1, '2024-01-10', '09:00:00', 'E');
INSERT INTO sis_srs_forn_distr (cDISTR, DISTRIBUIDOR, CONTATO, FONE, SITE, PRODUTOS) VALUES
  (1, 'DISTRIBUIDORA NACIONAL', 'LUIZ', '3030-4040', 'WWW.DISTNACIONAL.COM.BR', 'IMPRESSORAS E NOTEBOOKS');
INSERT INTO sis_srs_forn_distr_fabricante (cDISTR, cFABR, SIT_REG) VALUES (1, 1, 'E');
INSERT INTO sis_produto_estoque_cad_categoria (cCATEG, CATEGORIA, EV, ER, EC, EP, EA, LC_RVDA, LC_VDA, SIT_REG) VALUES
  (1, 'INFORMATICA', 'S', 'S', 'N', 'N', 'N', '30', '45', 'E');
INSERT INTO sis_produto_fabr_marca_categoria (cCATEG, cMar, SIT_REG) VALUES (1, 1, 'E');

-- service customers (the register lists the active ones, 'A'): a company with a branch and a person
INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL, CLASSE, CNPJ, CPF, IE, RG, TELEFONE,
                            CONTATO_PRINCIPAL, EMAIL, NUMERO, COMPLEMENTO, CCE, IDcep, SIT_REG) VALUES
  (601, 1, 3, 601, 'SILVA COMERCIO DE INFORMATICA LTDA', NULL, 'J', '11.444.777/0001-61', NULL, '123.456.789.110',
   NULL, '3333-1111', 'RITA SILVA', 'COMPRAS@SILVACOMERCIO.COM.BR', '45', 'LOJA 2', 1, 1, 'A'),
  (602, 1, 4, 601, 'SILVA COMERCIO DE INFORMATICA LTDA', 'SILVA UNIDADE CAMPINAS', 'J', '11.444.777/0002-42', NULL,
   NULL, NULL, '3232-2222', 'JORGE', NULL, '900', NULL, NULL, 2, 'A'),
  (603, 1, 3, 603, 'JOAO DA SILVA', NULL, 'F', NULL, '529.982.247-25', NULL, '11.222.333-4', '98888-7777', NULL, NULL,
   '12', 'APTO 31', NULL, 3, 'A');
