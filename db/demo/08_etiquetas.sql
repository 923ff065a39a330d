-- The label screen (menu "SERVIÇO › ETIQUETA"): its procedure and processes in the catalogue, the
-- company's tax regime, a carrier, the parties of the loose labels (a customer, a supplier, an own
-- company), and two own exit NF-e for the document mode: 1234 to CLIENTE ALFA (three numbered
-- volumes, invoice volume labels) and 2468 to a customer of the 52S labels (one volume per service
-- order, with the orders' checklist lines).
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/32_catalogo_recepcao.sql).

-- the company's fiscal configuration: its regime, and its state and town as the company's
-- address reads (db/demo/15_consulta_docfiscal.sql: CEP 01001-000, SAO PAULO - SP), which the
-- pre-invoices take as the issuer's
INSERT IGNORE INTO confmrd_fiscal (cRSS, cRT, idFISCAL, cMunFG, UF_Orig, SIT_REG) VALUES (1, 3, 1, 3550308, 'SP', 'E');
INSERT INTO confmrd_fiscal_nfe (idFISCAL, IDmDF, cUF, serie, verProc, tpAmb, procEmi, cRSS, SIT_REG)
  SELECT 1, 55, 35, '1', '1', '2', '0', 1, 'E' FROM DUAL
  WHERE NOT EXISTS (SELECT 1 FROM confmrd_fiscal_nfe WHERE idFISCAL = 1);
INSERT IGNORE INTO derec_embalagem_idtipo (IDtEMB, TIPO_EMB, SIT_REG) VALUES
  (1, 'POR ORDEM DE SERVIÇO', 'E'), (2, 'POR NOTA FISCAL', 'E');
INSERT IGNORE INTO ztr_prenota (PRNF, NOME_PRENOTA) VALUES (16, 'PRENOTA DE SERVIÇO SAIDA');
INSERT IGNORE INTO fiscalztr_cst_icms (IDcstICMS, CST_ICMS, NOME_CSTICMS, TICMS) VALUES (1, '00', 'TRIBUTADA', 'N');

-- the carrier of own transport (freight payer 1, 01-TRANSPORTE PROPRIO), listed by the freight sub-form
INSERT INTO sis_rs_transportadora (CRS, RAZAO_SOCIAL, cFRETE, FFRETE, SIT_REG)
  VALUES (26801, 'TRANSPORTADORA ETIQUETA LTDA', 1, '1', 'E');
INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, CLASSE, CNPJ, IE, CPF, RG, IDcep, NUMERO, TELEFONE,
  EMAIL, CONTATO_PRINCIPAL, SIT_REG) VALUES
  (26810, 1, 3, 26810, 'CLIENTE ALFA S/A', 'J', '12.345.678/0001-90', '111.222.333.444', NULL, NULL, 1, '100',
   '3333-4444', 'ALFA@EXEMPLO.COM', 'ANA', 'E'),
  (26811, 1, 3, NULL, 'CLIENTE BETA 52S LTDA', 'F', NULL, NULL, '529.982.247-25', '12.345.678-9', NULL, NULL, NULL, NULL,
   NULL, 'E');
INSERT INTO sis_rs_cliente_especifico_ibm (IBM, CRS) VALUES ('S', 26811);
INSERT INTO sis_rs_fornecedor (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, SIT_REG) VALUES
  (26820, 4, 3, 26820, 'FORNECEDOR GAMA LTDA', 'E');
INSERT INTO sis_rs_empresa (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, FANTASIA, EaSis, SIT_REG) VALUES
  (26830, 10, 3, 26830, 'EMPRESA DELTA COMERCIO LTDA', 'EMPRESA DELTA', 'N', 'E');

INSERT INTO fiscal_arqlf (NR_FISCAL, PRNF, IDtRS, CRS, CMZ, tpNF, IDF_EM, IDmDF, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (567, 16, 1, 26810, 26810, 1, 0, 55, '2026-12-15', '09:30:00', 510, 'E'),
  (569, 16, 1, 26811, NULL, 1, 0, 55, '2026-12-16', '10:00:00', 510, 'E');
INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM, SIT_REG) VALUES
  (567, 1234, '2026-12-15', 'E'), (569, 2468, '2026-12-16', 'E');
INSERT INTO derec_rmx (RMX, IDtRMX, SPS, SIT_REG) VALUES (26850, 1, 475, 'E'), (26851, 1, 475, 'E');
INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (26850, 567, 'E'), (26851, 569, 'E');
INSERT INTO fiscal_arqlf_transp (IDTransp, NR_FISCAL, cTP, SIT_REG) VALUES (26861, 567, 26801, 'E'), (26862, 569, 26801, 'E');
INSERT INTO fiscal_arqlf_transp_vol (IDvolume, IDtransp, IDtEMB, QTD_VOL, SIT_REG) VALUES
  (26871, 26861, 2, 3, 'E'), (26872, 26862, 1, 2, 'E');
INSERT INTO fiscal_arqlf_transp_vol_lacres (IDvolume, VOL_NF, VOL_TOTAL, QTD_VOL, MARCA, nVOL, PESO_LIQUIDO, PESO_BRUTO,
  NR_LACRE, OS_UTIL, SIT_REG) VALUES
  (26871, '1', '3', 1, 'ALFA', 1, 2.5, 3, 9001, '5101', 'E'),
  (26871, '2', '3', 1, 'ALFA', 2, 2.5, 3, 9002, '5101', 'E'),
  (26871, '3', '3', 1, 'ALFA', 3, 2.5, 3, 9003, '5101', 'E');
-- their keys written out: a later file's item takes key 4, which a cluster's stepped keys would reach
INSERT INTO derec_rmx_arqpedido (IDpRMX, RMX, Item, CODPROD, NCM, uCOM, qCom, uTRIB, qTrib, vUnCom, vUnTrib, vProd,
  IDcstICMS, infAdProd) VALUES
  (1, 26850, '1', '5501', '84713012', 'UN', 2, 'UN', 2, 12.3456789, 12.3456789, 1234.5, '1', 'RETORNO'),
  (2, 26851, '1', '5502', '84713012', 'UN', 2, 'UN', 2, 100, 100, 200, '1', 'RETORNO');
INSERT INTO derec_rmx_reldados (RMX, ITEM, OS_UTIL, SIT_ITEM, QTD_VOL, VOL_TOTAL, VOL_NF, SIT_REG) VALUES
  (26850, 1, 26901, 'OK', 1, 1, 1, 'E'),
  (26851, 1, 26901, 'OK', 1, 2, 1, 'E'),
  (26851, 2, 26902, 'OK', 1, 2, 2, 'E');
INSERT INTO chklist_detalhe (CTRL, NR_CTRL, SIT_REG, PN_CLIENTE, ANO, WEK, TP, SEQ) VALUES
  ('OS', 26901, 'E', '1234567', 24, '12', 'C', 1),
  ('OS', 26902, 'E', '7654321', 24, '13', 'D', 2);
