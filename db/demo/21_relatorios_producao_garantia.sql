-- The report centre's production statistics and service-warranty report over the units of March
-- 2024 (20_relatorio_servico.sql): the return-note items of orders 7101 to 7104 received on their
-- entry dates, 7101 billed and returned, 7102 and 7103 still open (7103 waiting for its budget),
-- 7104 of April; their availability rows in the exit situations the forecast counts; the
-- warranty reports of process "G-GARANTIA DE SERVIÇO" and the customer's NF-e 4801 in the fiscal
-- book, so that the invoice filter finds it. "A02" with "MES/ANO" 03/2024 counts four units,
-- "A04" three (7101 left), "A05" the three still open; the warranty report of "CLIENTE PRODUCAO
-- LTDA" lists the four. The defect-at-entry report (process "J-DEFEITO DE ENTRADA", report G04)
-- reads the orders' service records: three of PN-7101, one of PN-7102A.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/37_catalogo_relatorios.sql).

-- the return-note items as the statistics read them
UPDATE fiscal_lfrelretorno SET TIPO_RS = 'CLIENTE', DT_RCTO = DT_EM, CS = '1', CCSP = 19, RMR = 7140,
                               C_PROD = 'P7101', CODIGO = 'P7101', RAZAO_SOCIAL = 'CLIENTE PRODUCAO LTDA'
 WHERE IDRNF BETWEEN 7101 AND 7104;
UPDATE fiscal_lfrelretorno SET SIT_FAT = 'F', SIT_FISCAL = 'F', SIT_ITEM = 'OK', NDF = 'S', NR_FISCAL = 7111
 WHERE IDRNF = 7101;
UPDATE fiscal_lfrelretorno SET SIT_FAT = 'E', SIT_FISCAL = 'E', SIT_ITEM = 'OK' WHERE IDRNF IN (7102, 7104);
UPDATE fiscal_lfrelretorno SET SIT_FAT = 'E', SIT_FISCAL = 'E', SIT_ITEM = 'ORCAMENTO', C_PROD = 'P7102',
                               CODIGO = 'P7102'
 WHERE IDRNF = 7103;

-- the availability rows in their exit situations: 7101 delivered, 7102 to dispatch, 7103 to
-- approve, 7104 waiting at the expedition's status 454
UPDATE os_disponivel SET SIT_OS = '15', CS = 1, SIT_ITEM = 'OK', CCSP = 19, IDtRS = 1 WHERE NR_OS IN (7101, 7105);
UPDATE os_disponivel SET SIT_OS = 'P', SPS = 360, CS = 1, SIT_ITEM = 'OK', CCSP = 19, NDF = 'S', IDtRS = 1
 WHERE NR_OS = 7102;
UPDATE os_disponivel SET SIT_OS = 'A', SPS = 210, CS = 1, SIT_ITEM = 'ORCAMENTO', CCSP = 21, IDtRS = 1
 WHERE NR_OS = 7103;
UPDATE os_disponivel SET SIT_OS = 'P', SPS = 454, CS = 10, SIT_ITEM = 'OK', CCSP = 23, IDtRS = 1 WHERE NR_OS = 7104;

-- the customer's NF-e 4801 in the fiscal book, its entry protocol and the checklist of 7101
INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, IDmDF, tpNF, IDF_EM, SIT_REG) VALUES (7180, 1, 7101, 55, 1, 1, 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES (7180, 4801, '2024-03-01', 'E');
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (7140, 7180, 'E');
INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (7150, 7111, 'E');
INSERT INTO chklist_detalhe (CTRL, NR_CTRL, ANO, WEK, TP, SEQ, SIT_REG) VALUES ('OS', 7101, '24', '10', 'C', '0001', 'E');

-- the service records the defect report reads, and the customer in the older customer table
UPDATE os_arquivo_servico AS A JOIN os AS O ON O.NR_OS = A.NR_OS
   SET A.TIPO_RS = 'CLIENTE', A.CRS = 7101, A.CCSP = 19, A.PARTNUMBER = IF(O.CODPROD = 7102, 'PN-7102A', 'PN-7101'),
       A.C_PROD = IF(O.CODPROD = 7102, 'P7102', 'P7101'), A.DIA = DAY(O.DT_EM), A.MES = MONTH(O.DT_EM),
       A.ANO = YEAR(O.DT_EM), A.PROD_MES = DATE_FORMAT(O.DT_EM, '%m/%y'), A.DT_NFS = O.DT_EM
 WHERE A.NR_OS BETWEEN 7101 AND 7104;
INSERT INTO cliente (CRSTT, CRS, RAZAO_SOCIAL, CMZ) VALUES (7101, 7101, 'CLIENTE PRODUCAO LTDA', NULL);
