-- The fiscal lookups in the demo: "FORMULARIOS › Detalhe Documento Fiscal" opens the fiscal
-- document search (form 166, process 6270). The own outgoing NF-e 8711 (fiscal number 87101, of
-- 16/12/2026, key 35261211222333000181550010000087111000087110) of the customer 87110 "CLIENTE
-- FISCAL DEMO LTDA" is found by its number, its key or the filters (customer, "Data Emissão"
-- December 2026), and the received NF-e 8712 (87102) of the supplier 87120 "FORNECEDOR FISCAL
-- DEMO LTDA" with the issuer "1-Emissão de Terceiros" (its receipt, items and payable in
-- 17_nfe_terceiro.sql). Their detail screens open the fiscal party detail (form 346) of the
-- document's party or of the own company 1. The product register's NCM button opens the NCM
-- picker (form 180) on a few classifications.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/35_catalogo_fiscal.sql).

-- the code tables the search lists, with the family's texts, every row active
UPDATE fiscalztr_modelodocfiscal SET MODELO_FISCAL = 'Nota Fiscal Eletrônica-Nfe', SEL = 'S' WHERE IDmDF = 55;
INSERT INTO fiscalztr_modelodocfiscal (IDmDF, mDF, MODELO_FISCAL, SIT_REG, SEL) VALUES
  (3, '3', 'Nota Fiscal Avulsa', 'E', 'S'), (99, '99', 'NFSe-Nota Fiscal de Serviço', 'E', 'S');
INSERT INTO fiscalztr_idf_em (IDF_EM, IDENTIFICAO_EMISSOR, SIT_REG) VALUES
  (0, '0-Emissão Propria', 'E'), (1, '1-Emissão de Terceiros', 'E')
  ON DUPLICATE KEY UPDATE IDENTIFICAO_EMISSOR = VALUES(IDENTIFICAO_EMISSOR), SIT_REG = VALUES(SIT_REG);
INSERT INTO fiscalztr_tpnf (tpNF, TIPO_NF, SIT_REG) VALUES (0, '0-Entrada', 'E'), (1, '1-Saida', 'E');
INSERT INTO fiscalztr_nfe_tpemis (tpEmis, TIPODE_EMISSAONFe, SIT_REG) VALUES
  (1, '1-Emissão normal', 'E'), (2, '2-Contingência FS-IA', 'E'), (9, '9-Contingência off-line da NFC-e', 'E');
INSERT INTO fiscalztr_nfe_iddest (idDest, DESTINO_OPERACAO, SIT_REG) VALUES
  (1, '1-Operação interna', 'E'), (2, '2-Operação interestadual', 'E'), (3, '3-Operação com exterior', 'E');
INSERT INTO fiscalztr_nfe_finalidade (finNFe, NOME_FINNFe, SIT_REG) VALUES
  (1, '1-NF-e normal', 'E'), (2, '2-NF-e complementar', 'E'), (3, '3-NF-e de ajuste', 'E'),
  (4, '4-Devolução de mercadoria', 'E');
INSERT INTO fiscalztr_natoperacao (CNOP, NATUREZA_OPERACAO, tpNF, finNFe, SIT_REG) VALUES
  ('5915', 'REMESSA PARA CONSERTO', 1, '1', 'E'), ('5916', 'RETORNO DE CONSERTO', 1, '1', 'E'),
  ('5202', 'DEVOLUCAO DE COMPRA', 1, '4', 'E'), ('2915', 'ENTRADA PARA CONSERTO - INTERESTADUAL', 0, '1', 'E');
UPDATE ztr_prenota SET SIT_REG = 'E' WHERE SIT_REG IS NULL;
UPDATE fiscalztr_ofe SET SIT_REG = 'E' WHERE SIT_REG IS NULL;
UPDATE fiscalztr_ofe_idtipo SET SIT_REG = 'E' WHERE SIT_REG IS NULL;
UPDATE fiscalztr_sitdf SET SIT_REG = 'E' WHERE SIT_REG IS NULL;
INSERT INTO sis_rs_idtipo (IDtRS, TIPO_RS, SIT_REG) VALUES (3, 'FUNCIONARIO', 'E'), (26, 'PRESTADOR SERVICO', 'E');
INSERT IGNORE INTO sis_rs_idcadastro (IDcRS, CADASTRO) VALUES (1, 'CADASTRO UNICO'), (3, 'MATRIZ'), (4, 'FILIAL');

-- the parties: the own company, a customer and a supplier, each at an address of the demo's
-- postal codes (db/demo/05_cadastros.sql), which their party detail shows
INSERT INTO sis_rs_empresa (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, FANTASIA, CLASSE, CNPJ, IE, indIEDest, IDcep, NUMERO, CE_E,
  CE_F, EaSis, SPS, SIT_REG) VALUES
  (1, 10, 3, 'OFICINA MODELO LTDA', 'OFICINA MODELO', 'J', '11.222.333/0001-81', '111.222.333.444', '1', 1, '100', 'S',
   'S', 'S', 824, 'E');
INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, FANTASIA, CLASSE, CNPJ, IE, indIEDest, IDcep, NUMERO,
  CE_E, CE_F, EMAIL, CONTATO_PRINCIPAL, DT_EM, SPS, SIT_REG) VALUES
  (87110, 1, 1, 87110, 'CLIENTE FISCAL DEMO LTDA', 'FISCAL DEMO', 'J', '12.345.678/0001-95', '123.456.789.110', '1', 2,
   '450', 'S', 'S', 'fiscal@demo.com.br', 'ANA', '2024-05-02', 825, 'E');
INSERT INTO sis_rs_fornecedor (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, CLASSE, CNPJ, IE, indIEDest, IDcep, NUMERO, TELEFONE,
  EMAIL, DT_EM, SPS, SIT_REG) VALUES
  (87120, 4, 1, 'FORNECEDOR FISCAL DEMO LTDA', 'J', '98.765.432/0001-98', 'ISENTO', '2', 1, '250', '(11) 3333-4444',
   'fornecedor@demo.com.br', '2024-03-01', 825, 'E');

-- the documents
INSERT INTO fiscal_arqlf (NR_FISCAL, tpNF, IDF_EM, IDmDF, IDtRS, CRS, CMZ, DT_EM, HR_EM, DT_NFE, DT_VDF, tpEmis, idDest,
  FinNFe, CNOP, PRNF, IDSITDF, vTotProd, vTotNF, SPS, SIT_REG) VALUES
  (87101, 1, 0, 55, 1, 87110, 87110, '2026-12-16', '10:15:00', '2026-12-16', '2027-01-15', '1', 1, '1', '5916', 16, 1,
   1250, 1250, 540, 'E'),
  (87102, 1, 1, 55, 4, 87120, 87120, '2026-12-15', '14:00:00', '2026-12-15', NULL, '1', 1, '1', '5915', NULL, 1,
   300, 300, 540, 'E');
INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM, DT_DF, IDdDFe, SIT_REG) VALUES
  (87101, 8711, '2026-12-16', '2026-12-16', 87101, 'E');
INSERT INTO fiscal_arqlf_nfe_proprio_chave (NR_DF, IDdDFe, CHAVE) VALUES
  (8711, 87101, '35261211222333000181550010000087111000087110');
INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, IDdDFe, SIT_REG) VALUES
  (87102, 8712, '2026-12-15', 87102, 'E');

-- the NCM classifications the picker finds
INSERT INTO fiscalztr_ncm (NCM, NOME_CLASSEFISCAL, EX) VALUES
  ('84713012', 'MAQUINAS AUTOMATICAS PARA PROCESSAMENTO DE DADOS, PORTATEIS', NULL),
  ('84717012', 'UNIDADES DE DISCOS RIGIDOS', NULL),
  ('85171231', 'TELEFONES CELULARES PORTATEIS', NULL),
  ('85285200', 'MONITORES PARA MAQUINAS DE PROCESSAMENTO DE DADOS', '01');
