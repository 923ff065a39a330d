-- The supervisor desk's search panel and the technician's launcher panel in the demo: a
-- headquarters customer with two branches (the branch picker opens when it is chosen) and a unit
-- of one branch on the warranty queue (P887050), the laboratory's sectors, the entry NF-e 4321 of
-- the demo customer (the launcher panel's form 163 is an installation row,
-- db/install/33_catalogo_servico.sql).

INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL, SIT_REG) VALUES
  (88401, 1, 3, 88401, 'REDE DEMONSTRACAO SA', NULL, 'E'),
  (88402, 1, 4, 88401, 'REDE DEMONSTRACAO SA', 'DEMONSTRACAO FILIAL NORTE', 'E'),
  (88403, 1, 4, 88401, 'REDE DEMONSTRACAO SA', 'DEMONSTRACAO FILIAL SUL', 'E');
INSERT INTO sis_rs_empresa_diretoria_depto_setor (cSetor, NOME_SETOR, cDepto, SIT_REG) VALUES
  (88411, 'BANCADA PLACAS', 887, 'E'),
  (88412, 'BANCADA FONTES', 887, 'E');

INSERT INTO fiscal_arqlf (NR_FISCAL, IDF_EM, IDtRS, CRS, CMZ, tpNF, IDmDF, SIT_REG) VALUES
  (88490, 1, 1, 88100, 88100, 1, 55, 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES
  (88490, 4321, '2026-11-28', 'E');

INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88705, 88950, 88010, 'P887050', 'DEMO-S705', 'CLI-S705', 16, 'N', 'OK', 1, '2026-12-04', '10:00:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, CF_TEC, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88705, 88950, 2, 3, 262, 1, 1, '2026-12-04', '10:00:00', 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, NR_FISCAL, CRS, CMZ, IDtRS, CODPROD, CCSP, NR_NFE, DT_NFE, RMR, SIT_REG) VALUES
  (1, 88705, 0, 88402, 88401, 1, 88010, 16, 4321, '2026-11-28', 88950, 'E');
-- the demo customer is a plain customer: the party list of the search shows it
UPDATE sis_rs_cliente SET IDcRS = 1 WHERE CRS = 88100 AND IDcRS IS NULL;
