-- The registry inquiry of the service products (menu SERVIÇO > CADASTRO > RELATORIO DE CADASTRO
-- and CONSULTA DE CADASTRO): its procedures and processes, the reports of the registry process,
-- two manufacturers with a brand "ALFA" each, and four service products and a stock product to
-- list, filter, print and export.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/30_catalogo_cadastros.sql).

INSERT INTO sis_produto_fabr (cFABR, FABRICANTE, IDFABR, SIT_REG) VALUES
  (7901, 'ACME', 'Q1', 'E'),
  (7902, 'BETA', 'Q2', 'E');

INSERT INTO sis_produto_fabr_marca (cMAR, cFABR, MARCA, SIT_REG) VALUES
  (7911, 7901, 'ALFA', 'E'),
  (7912, 7901, 'OMEGA', 'E'),
  (7921, 7902, 'ALFA', 'E');

INSERT INTO sis_produto_servico_eqp (EQP, NOME_EQP, SIT_REG) VALUES
  (7931, 'SERVIDOR RACK', 'E'),
  (7932, 'SWITCH GERENCIAVEL', 'E'),
  (7933, 'ROTEADOR', 'E');

INSERT INTO sis_produto_fabr_marca_eqp (cMAR, EQP, SIT_REG) VALUES
  (7911, 7931, 'E'), (7911, 7932, 'E'), (7921, 7933, 'E');

INSERT INTO sis_produto_servico_eqp_classeprod (CLPROD, CLASSE_PRODUTO, EQP, SIT_REG) VALUES
  (7941, 'FONTE RACK', 7931, 'E'),
  (7942, 'VENTOINHA', 7931, 'E'),
  (7943, 'ANTENA', 7933, 'E');

INSERT INTO sis_produto (CODPROD, IDtprod, TC, CODIGO, COD_ITEM, DESCRICAO_PRODUTO, NOME_PRODUTO, NOME_PROD, cFABR,
  cMAR, cDepto, cSetor, NCM, CUS, DT_EM, HR_EM, DT_ATUA, SIT_REG) VALUES
  (7951, 1, 'S', '9951', '9951', 'SERVIDOR ACME FONTE REDUNDANTE', 'SERVIDOR ACME FONTE REDUNDANTE', 'SRV FONTE',
   7901, 7911, 12, 7, '84715010', 1, '2024-05-10', '08:00:00', '2025-01-02', 'E'),
  (7952, 1, 'S', '7952', '7952', 'ROTEADOR BETA', 'ROTEADOR BETA', 'ROTEADOR',
   7902, 7921, 12, 7, '85176259', 1, '2021-03-15', '09:00:00', '2021-03-15', 'E'),
  (7953, 1, 'S', '7953', '7953', 'ROTEADOR SEM SERVICO', 'ROTEADOR SEM SERVICO', 'ROTEADOR SS',
   7901, 7912, NULL, NULL, NULL, 1, '2022-01-20', '10:00:00', NULL, 'E'),
  (7954, 1, 'S', '1954', '1954', 'SERVIDOR ACME VENTOINHA', 'SERVIDOR ACME VENTOINHA', 'SRV VENT',
   7901, 7911, 12, 7, '84715010', 1, '2021-04-02', '11:00:00', '2021-04-02', 'E'),
  (7955, 1, 'E', '7955', '7955', 'PECA ESTOQUE SERVIDOR', 'PECA ESTOQUE SERVIDOR', 'PECA SRV',
   7901, 7911, NULL, NULL, NULL, 1, '2023-01-01', '12:00:00', NULL, 'E');

INSERT INTO sis_produto_servico (CODPROD, EQP, CLPROD, DM, SIT_REG) VALUES
  (7951, 7931, 7941, 'N', 'E'),
  (7952, 7933, NULL, 'R', 'E'),
  (7954, 7931, 7942, 'N', 'E');

INSERT INTO sis_produto_pncliente (cPNCLIENTE, CODPROD, TC, cPARTN, PN_CLIENTE, SIT_REG) VALUES
  (7961, 7951, 'S', 1, 'PN-7951A', 'E'),
  (7962, 7951, 'S', 2, 'PN-7951B', 'E'),
  (7963, 7952, 'S', 1, 'PN-7952', 'E'),
  (7964, 7954, 'S', 2, 'PN-7954', 'E'),
  (7965, 7955, 'E', 1, 'PN-7955', 'E');
