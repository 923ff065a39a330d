-- What the shared pick dialogs read in the demo installation: their identity in the process
-- catalogue, the consultation kinds and stock kinds of the product lookup, a few products with
-- their classification, customer part numbers, and a customer group with its branches.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/31_catalogo_dialogos.sql).

INSERT INTO estoqueztr_consulta (cCSTE, NOME_CONSULTA, P_SERV, P_SIS, P_VDA, SIT_REG) VALUES
  (1, 'DIRETO GRID', 'S', 'S', 'S', 'E'),
  (2, 'CODIGO', 'S', 'S', 'S', 'E'),
  (3, 'CODPROD', 'S', 'S', 'S', 'E'),
  (4, 'PARTNUMBER', 'S', 'S', 'S', 'E'),
  (5, 'PN CLIENTE', 'S', 'S', 'S', 'E'),
  (6, 'PN FORNECEDOR', 'S', 'S', 'S', 'E'),
  (7, 'GRUPO', 'S', 'S', 'S', 'E'),
  (8, 'TITULO', 'S', 'S', 'S', 'E'),
  (9, 'CATEGORIA', 'S', 'S', 'S', 'E'),
  (10, 'FABRICANTE', 'S', 'S', 'S', 'E'),
  (11, 'MARCA', 'S', 'S', 'S', 'E'),
  (12, 'DG-TITULO', 'S', 'S', 'S', 'E'),
  (13, 'DG-GRUPO', 'S', 'S', 'S', 'E'),
  (14, 'DG-MARCA', 'S', 'S', 'S', 'E');

INSERT IGNORE INTO estoqueztr_tipo (TE, NOME_ESTOQUE) VALUES
  (1, 'ESTOQUE DE VENDA'),
  (3, 'ESTOQUE DE REPARO');

INSERT INTO sis_produto_estoqueztr_producao (CPE, NOME_PRODUCAO, SIT_REG) VALUES
  (1, 'LINHA INFORMATICA', 'E');

INSERT INTO sis_produto_estoque_cad_grupo (cGRP, NOME_GRUPO, SIT_REG) VALUES
  (1, 'PLACAS', 'E'),
  (2, 'FONTES', 'E');

INSERT INTO sis_produto_estoque_cad_titulo (cTIT, NOME_TITULO, SIT_REG) VALUES
  (1, 'PLACAS DE VIDEO', 'E');

INSERT IGNORE INTO sis_produto_fabr (cFABR, FABRICANTE, SIT_REG) VALUES
  (1, 'FABRICANTE DEMO', 'E');

INSERT IGNORE INTO sis_produto_fabr_marca (cMAR, cFABR, MARCA, SIT_REG) VALUES
  (1, 1, 'MARCA DEMO', 'E');

INSERT IGNORE INTO fiscalztr_unidade_comercial (IduCOM, uCOM, NOME_uCOMERCIAL) VALUES (1, 'UN', 'UNIDADE');
INSERT IGNORE INTO fiscalztr_unidade_tributaria (IduTRIB, uTRIB, NOME_uTRIBUTARIA) VALUES (1, 'UN', 'UNIDADE');

INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, TC, cFABR, cMAR, IduCOM, IduTRIB, SIT_REG) VALUES
  (101, 'DM-101', 'PLACA DE VIDEO DEMO', 'E', 1, 1, 1, 1, 'E'),
  (102, 'DM-102', 'FONTE ATX DEMO', 'E', 1, 1, 1, 1, 'E'),
  (103, 'DM-103', 'REPARO DE PLACA DEMO', 'S', NULL, NULL, 1, 1, 'E');

INSERT INTO sis_produto_estoque (CODPROD, EV, ER, cGRP, cTIT, cPE, SIT_REG) VALUES
  (101, 'S', 'S', 1, 1, 1, 'E'),
  (102, 'S', 'N', 2, NULL, 1, 'E');

INSERT INTO sis_produto_estoque_qtde (CODPROD, QTD_ATUAL, QTD_EV, QTD_ER, QTD_SALDO, SIT_REG) VALUES
  (101, 4, 3, 1, 4, 'E'),
  (102, 10, 10, 0, 10, 'E');
-- the free units those counters count, on the shelves of their books (105)
INSERT INTO fiscal_lfrelestqvda (CODPROD, SPS, SIT_REG) VALUES
  (101, 105, 'E'), (101, 105, 'E'), (101, 105, 'E'),
  (102, 105, 'E'), (102, 105, 'E'), (102, 105, 'E'), (102, 105, 'E'), (102, 105, 'E'),
  (102, 105, 'E'), (102, 105, 'E'), (102, 105, 'E'), (102, 105, 'E'), (102, 105, 'E');
INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES
  (101, 0, 105, 'E', '', 0);

INSERT IGNORE INTO sis_produto_partn (cPARTN, PARTN, IDtRS, SIT_REG) VALUES
  (1, 'PN DO CLIENTE DEMO', 1, 'E');

INSERT INTO sis_produto_pncliente (CODPROD, cPARTN, PN_CLIENTE, NOME_PNCLIENTE, SIT_REG) VALUES
  (101, 1, 'VGA-0101', 'PLACA DE VIDEO DO CLIENTE', 'E');

INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL, CNPJ, SIT_REG) VALUES
  (500, 1, 3, 500, 'CLIENTE DEMO SA', NULL, '11222333000181', 'E'),
  (501, 1, 4, 500, 'CLIENTE DEMO SA', 'UNIDADE CENTRO', '11222333000262', 'E'),
  (502, 1, 4, 500, 'CLIENTE DEMO SA', 'UNIDADE NORTE', '11222333000343', 'E');
