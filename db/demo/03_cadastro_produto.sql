-- The service product register (menu SERVIÇO > CADASTRO > CADASTRO PRODUTOS SERVIÇO): its
-- processes, the registers and code tables behind its lists, and two products to find.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/30_catalogo_cadastros.sql).

INSERT INTO sis_produto_fabr (cFABR, FABRICANTE, IDFABR, SIT_REG) VALUES
  (1, 'ALFA ELETRONICA', '01', 'E'),
  (2, 'BETA INFORMATICA', '02', 'E');

INSERT INTO sis_produto_fabr_marca (cMAR, cFABR, MARCA, SIT_REG) VALUES
  (1, 1, 'ALFA', 'E'),
  (2, 2, 'BETA', 'E'),
  (3, 2, 'BETA PRO', 'E');

-- the equipment types; the goods-in defect register's table (osztr_equipamento) holds the same
-- codes and names
INSERT INTO sis_produto_servico_eqp (EQP, NOME_EQP, SIT_REG) VALUES
  (1, 'IMPRESSORA', 'E'),
  (2, 'MICROCOMPUTADOR', 'E'),
  (5, 'NOTEBOOK', 'E'),
  (6, 'MONITOR', 'E'),
  (7, 'PLACA ELETRONICA', 'E'),
  (8, 'FONTE DE ALIMENTACAO', 'E');

INSERT INTO sis_produto_fabr_marca_eqp (cMAR, EQP, SIT_REG) VALUES
  (1, 1, 'E'), (1, 5, 'E'), (2, 5, 'E'), (2, 6, 'E'), (3, 5, 'E');

INSERT INTO sis_produto_servico_eqp_classeprod (CLPROD, CLASSE_PRODUTO, EQP, SIT_REG) VALUES
  (1, 'CABEÇA DE IMPRESSÃO', 1, 'E'),
  (2, 'PLACA MÃE', 5, 'E'),
  (3, 'BATERIA', 5, 'E'),
  (4, 'TELA', 6, 'E');

INSERT INTO sis_produto_fabr_marca_mode (CMODE, NOME_MODELO, cMAR, SIT_REG) VALUES
  (1, 'ALFA A100', 1, 'E'),
  (2, 'ALFA A200', 1, 'E'),
  (3, 'BETA B14', 2, 'E'),
  (4, 'BETA PRO 15', 3, 'E');

INSERT INTO sis_produto_partn (cPARTN, PARTN, SIT_REG) VALUES
  (1, 'PADRAO FABRICANTE', 'E'),
  (2, 'CLIENTE CORPORATIVO', 'E');

INSERT INTO sis_rs_empresa_diretoria_depto (cDepto, NOME_DEPTO, SEL_SERV, SIT_REG) VALUES
  (6, 'SERVIÇO', 'S', 'E');

INSERT INTO sis_rs_empresa_diretoria_depto_setor (cSetor, NOME_SETOR, cDepto, SIT_REG) VALUES
  (1, 'LABORATORIO', 6, 'E'),
  (2, 'BANCADA', 6, 'E');

INSERT INTO ztr_cor (COR, NOME_COR, SIT_REG) VALUES
  (1, 'PRETO', 'E'), (2, 'CINZA', 'E'), (3, 'BRANCO', 'E');

INSERT INTO derec_embalagem_produto (cCX, NOME_EMBALAGEM, SIT_REG) VALUES
  (1, 'CAIXA PEQUENA', 'E'), (2, 'CAIXA GRANDE', 'E');

INSERT INTO fiscalztr_origem (ORIG, ORIGEM_MERCADORIA, SIT_REG) VALUES
  (0, '0 - NACIONAL', 'E'),
  (1, '1 - ESTRANGEIRA - IMPORTAÇÃO DIRETA', 'E'),
  (2, '2 - ESTRANGEIRA - ADQUIRIDA NO MERCADO INTERNO', 'E');

INSERT INTO fiscalztr_sped_tipoitem (IdTITEN, TIPO_ITEM, SIT_REG) VALUES
  (0, '00 – Mercadoria para Revenda', 'E'),
  (9, '09 – Serviços', 'E'),
  (99, '99 – Outras', 'E');

INSERT INTO fiscalztr_sped_codposse (CPOSSE, NOME_POSSE, SIT_REG) VALUES
  (0, 'PROPRIEDADE DO INFORMANTE EM SEU PODER', 'E'),
  (1, 'PROPRIEDADE DO INFORMANTE EM PODER DE TERCEIROS', 'E'),
  (3, 'PROPRIEDADE DE TERCEIROS EM PODER DE TERCEIROS', 'E');

INSERT INTO fiscalztr_unidade_comercial (IduCOM, uCOM, NOME_uCOMERCIAL, SIT_REG) VALUES
  (1, 'PC', 'PECA/PRODUTO', 'E'), (2, 'UN', 'UNIDADE', 'E');

INSERT INTO fiscalztr_unidade_tributaria (IduTRIB, uTRIB, NOME_uTRIBUTARIA, SIT_REG) VALUES
  (1, 'PC', 'PECA/PRODUTO', 'E'), (2, 'UN', 'UNIDADE', 'E');

INSERT INTO fiscal_rf_beneficio (cBenef, BENEFICIO_FISCAL, SIT_REG) VALUES
  (1, 'SEM BENEFICIO FISCAL', 'E');

-- two service products of type 5 (codes 50000 and 50001) to find by part number or name
INSERT INTO sis_produto (CODPROD, IDtprod, TC, CODIGO, COD_ITEM, DESCRICAO_PRODUTO, NOME_PRODUTO, NOME_PROD, cFABR,
  cMAR, cMODE, cDepto, cSetor, IduTRIB, IduCOM, IdTITEN, orig, ROHS, SFRP, CUS, DT_EM, HR_EM, DT_ATUA, SIT_REG) VALUES
  (1, 1, 'S', '50000', '50000', 'NOTEBOOK ALFA A100 PLACA MAE', 'NOTEBOOK ALFA A100 PLACA MAE', 'NB A100 PLACA',
   1, 1, 1, 6, 1, 1, 1, 9, 0, 'N', '1', 1, CURDATE(), '08:00:00', CURDATE(), 'E'),
  (2, 1, 'S', '50001', '50001', 'NOTEBOOK BETA B14 BATERIA', 'NOTEBOOK BETA B14 BATERIA', 'NB B14 BATERIA',
   2, 2, 3, 6, 2, 1, 1, 9, 0, 'S', '1', 1, CURDATE(), '08:10:00', CURDATE(), 'E');

INSERT INTO sis_produto_servico (CODPROD, EQP, CLPROD, DM, PM, HTEC, vPRODUTO, ETQ_PROD, QTD_ETQPROD, SIT_REG) VALUES
  (1, 5, 2, 'N', 'N', '60', 850.00, 'NORMAL', 1, 'E'),
  (2, 5, 3, 'R', 'N', '30', 320.50, 'BATERIA', 2, 'E');

INSERT INTO sis_produto_pncliente (CODPROD, TC, cPARTN, PN_CLIENTE, SIT_REG) VALUES
  (1, 'S', 1, 'A100-MB-01', 'E'),
  (2, 'S', 2, 'B14-BAT-02', 'E');
