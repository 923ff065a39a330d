-- The goods-in ticket, the defect register and the technical documentation library of the demo.
-- The ticket ("SERVIÇO › FICHA DE ENTRADA"): choose "ALTERAR FICHA DE ENTRADA", type 593001 (a
-- notebook of a plain customer) or 593002 (a printer of a customer with its own labels) and press
-- Enter; "Alterar" opens the ticket for editing. The register ("SERVIÇO › CADASTRO › CADASTRO
-- DEFEITO") lists the defects the ticket offers. The library ("BIBLIOTECA › DOCUMENTOS", or
-- "Doc. Tecnica" on the bench): HARDWARE, CONSULTAR, NOTEBOOK, FABRICANTE NORTE, NOTEBOOK DEMO N1;
-- or SOFTWARE, CONSULTAR and the code DIAG-01. Keys use the 59300 range.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/33_catalogo_servico.sql).

-- equipment types, product classes and the defects the ticket offers
-- the equipment types under the product register's codes (sis_produto_servico_eqp)
INSERT INTO osztr_equipamento (EQP, NOME_EQP) VALUES
  (1, 'IMPRESSORA'), (2, 'MICROCOMPUTADOR'), (5, 'NOTEBOOK'), (6, 'MONITOR'), (7, 'PLACA ELETRONICA'),
  (8, 'FONTE DE ALIMENTACAO');
INSERT INTO sis_produto_servico_classeprod (CLPROD) VALUES (1), (2), (3), (4), (5), (6), (7), (8);
INSERT INTO os_defeito (CDEF, NOME_DEFEITO, EQP, CLPROD, SIT_REG) VALUES
  (1, 'NAO LIGA', 5, 7, 'E'),
  (2, 'NAO IMPRIME', 1, 2, 'E'),
  (3, 'TELA AZUL', 2, 6, 'E'),
  (4, 'SEM IMAGEM', 6, 1, 'E');

-- two customers (the second one with its own labels) and two products
INSERT INTO sis_rs_cliente (CRS, IDtRS, RAZAO_SOCIAL, SIT_REG) VALUES
  (59300, 1, 'CLIENTE FICHA DEMO LTDA', 'E'),
  (59310, 1, 'CLIENTE ETIQUETA DEMO SA', 'E');
INSERT INTO sis_rs_cliente_especifico_ibm (IBM, CRS) VALUES ('S', 59310);
INSERT INTO sis_produto (CODPROD, CODIGO, PN_CLIENTE, NOME_PRODUTO, DESCRICAO_PRODUTO, TC, SIT_REG) VALUES
  (59310, 'NB-DEMO-N1', 'NB-DEMO-N1', 'NOTEBOOK DEMO N1', 'NOTEBOOK DEMO N1', 'S', 'E'),
  (59320, 'IMP-DEMO-J2', 'IMP-DEMO-J2', 'IMPRESSORA DEMO J2', 'IMPRESSORA DEMO J2', 'S', 'E');
INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES
  (59310, 'NB-DEMO-N1', 'E'),
  (59320, 'IMP-DEMO-J2', 'E');
INSERT INTO sis_produto_servico (CODPROD, EQP, CLPROD, PM, SIT_REG) VALUES
  (59310, 5, 7, 'N', 'E'),
  (59320, 1, 2, 'N', 'E');

-- their receipt protocols' fiscal documents and invoices, the orders, their positions and tickets
INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, CMZ, DT_EM, SIT_REG) VALUES
  (59300, 1, 59300, 2, '2026-12-10', 'E'),
  (59301, 1, 59310, 1, '2026-12-11', 'E');
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (59300, 59300, 'E'), (59301, 59301, 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES
  (59300, 7001, '2026-12-10', 'E'),
  (59301, 7002, '2026-12-11', 'E');
INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (59301, 59300, 59310, 'P593001', 'DEMO-FE-01', 'CLI-FE-01', 19, 'N', 'OK', 1, '2026-12-10', '14:00:00', 'E'),
  (59302, 59301, 59320, 'P593002', 'DEMO-FE-02', 'CLI-FE-02', 19, 'N', 'OK', 1, '2026-12-11', '15:30:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, S_PROD, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (59301, 59300, 201, 1, 1, 1, '2026-12-10', '14:00:00', 'E'),
  (59302, 59301, 201, 1, 1, 1, '2026-12-11', '15:30:00', 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, NR_FISCAL, CRS, CMZ, IDtRS, CODPROD, CCSP, SERIE_PECA, CTRL_INTERNO, SIT_ITEM, RMR, SIT_REG) VALUES
  (1, 59301, 59300, 59300, 2, 1, 59310, 19, 'DEMO-FE-01', 'P593001', 'OK', 59300, 'E'),
  (1, 59302, 59301, 59310, 1, 1, 59320, 19, 'DEMO-FE-02', 'P593002', 'OK', 59301, 'E');
INSERT INTO os_fichaentrada (NRFE, RMR, NR_OS, OBS_FENTRADA, TP_SERV, PRAZO_AGSERV, TDM, CDEF, OBS_DEFMENCIONADO, SIT_REG) VALUES
  (59301, 59300, 59301, 'UNIDADE RECEBIDA SEM A FONTE', 'NORMAL', 'NORMAL', 'S', 1, 'NAO LIGA NEM NA TOMADA', 'E'),
  (59302, 59301, 59302, NULL, 'AGENDADO', 'AGENDADO', 'I', 2, 'FALHA NA IMPRESSAO', 'E');
UPDATE os_fichaentrada SET DT_PASV = '2026-12-22' WHERE NRFE = 59302;
INSERT INTO os_fichaentrada_ibm (NRFE, IBM_52S, CDI_TIPO, CDI_REF, CDI_FIL, CDI_MATR, CDI_RECPCAO, CDI_DIVID, FILIAL_CLI, DEFEITO_IBM, BOD, LCD, SIT_REG) VALUES
  (59302, 'XXX1234567BRXXXXXXM', 'BOA', 'REF-01', 'FIL-01', 'MAT-01', 'N', 'N', 'FIL-01', 'NAO PUXA PAPEL', '2025/03', '2026/01', 'E');

-- the library: makers, models (the first with a photo in FOTOS/PRODUTO of the shared folder),
-- a model's record and documents, a software's record and documents
INSERT INTO estoque_fabr (CFABR, FABRICANTE) VALUES (1, 'FABRICANTE NORTE'), (2, 'FABRICANTE SUL');
INSERT INTO estoque_fabr_eqpto (EQP, CFABR) VALUES (5, 1), (5, 2), (1, 2);
INSERT INTO OS_PRODUTO (C_PROD, NOME_PRODUTO, EQP, CLPROD, CFABR, FOTO) VALUES
  ('59310', 'NOTEBOOK DEMO N1', 5, 7, 1, 'NOTEBOOK_DEMO_N1.png'),
  ('59320', 'IMPRESSORA DEMO J2', 1, 2, 2, NULL);
INSERT INTO doctecnico (NR_DOC, INFORMACAO, EQP, CFABR, CODIGO, CODIGO_MODELO, DATA_CADASTRO, ESQUEMA, MNIVEL1, MNIVEL2, MUSER, OBSERVACAO, PASTA) VALUES
  (1, 'OBSERVAÇOES', 5, 1, '59310', '59310', '2026-11-30', 'S', 'S', 'N', 'S', 'CONFERIR A BATERIA ANTES DO TESTE DE CARGA', 'NOTEBOOK DEMO N1'),
  (2, 'DEFEITOS&SOLUÇOES', 5, 1, '59310', '59310', '2026-11-30', 'S', 'S', 'N', 'S', NULL, NULL);
UPDATE doctecnico SET DEFEITO = 'NAO LIGA', DETALHE_DEFEITO = 'NENHUM LED ACENDE COM A FONTE LIGADA',
  SOLUCAO_TECNICA = 'TROCAR O CONECTOR DE ALIMENTACAO DA PLACA' WHERE NR_DOC = 2;
INSERT INTO bittecnica (NOME, DOCUMENTO, CODIGO_MODELO) VALUES
  ('BIT 01 - BATERIA', 'DESCONECTAR A BATERIA ANTES DE ABRIR O GABINETE', '59310');
INSERT INTO dicatecnica (NOME, CODIGO_MODELO) VALUES ('LIMPEZA DO COOLER', '59310');
INSERT INTO docsoftware (CODIGO_SOFTWARE, DATA_CADASTRO, SIT_REG, OBSERVACAO) VALUES
  ('DIAG-01', '2026-11-30', 'E', 'PROGRAMA DE DIAGNOSTICO DA BANCADA');
INSERT INTO dicasoftware (CODIGO_SOFTWARE, NOME, DOCUMENTO, DATA_CADASTRO) VALUES
  ('DIAG-01', 'TESTE DE MEMORIA', 'EXECUTAR O TESTE COMPLETO ANTES DE DEVOLVER A UNIDADE', '2026-11-30');
INSERT INTO defeitosolucaosoft (CODIGO_SOFTWARE, NOME, DOCUMENTO, DATA_CADASTRO) VALUES
  ('DIAG-01', 'NAO ENCONTRA O DISCO', 'VERIFICAR O MODO DO CONTROLADOR NO SETUP', '2026-11-30');
