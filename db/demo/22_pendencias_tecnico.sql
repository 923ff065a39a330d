-- The report centre's pending lists and technician list in the demo: process 7252 "C-PENDENCIA DE
-- REPARO" with its reports, report T01 of process 7670 "PRODUÇÃO TECNICA", and two units of
-- "CLIENTE PRODUCAO LTDA" entered in February 2024 that stand in repair (status 230) under the
-- customer's NF-e 4810, order 7106 with two work sessions of TEC PRODUCAO finished in March 2024.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/37_catalogo_relatorios.sql).

INSERT INTO os (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, SIT_ITEM, DT_EM, SIT_REG) VALUES
  (7106, 7101, 'P007106', 'SN-7106', 'SC-7106', 19, 'OK', '2024-02-20', 'E'),
  (7107, 7102, 'P007107', 'SN-7107', 'SC-7107', 19, 'OK', '2024-02-21', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, SPS, SIT_OS, SIT_REG) VALUES (7106, 230, 2, 'E'), (7107, 230, 2, 'E');
INSERT INTO fiscal_lfrelretorno (IDRNF, NR_OS, RMR, IDtRS, CRS, CODPROD, CODIGO, NR_NFE, DT_NFE, CCSP, SIT_ITEM, QTDE, SPS,
                                 DT_EM, SIT_REG) VALUES
  (7106, 7106, 7141, 1, 7101, 7101, 'P7101', 4810, '2024-02-20', 19, 'OK', 1, 505, '2024-02-20', 'E'),
  (7107, 7107, 7141, 1, 7101, 7102, 'P7102', 4810, '2024-02-21', 19, 'OK', 1, 505, '2024-02-21', 'E');
INSERT INTO os_arquivo_servico_relfichatecnica (NR_OS, CF_TEC, DT_ITEC, HR_ITEC, DT_FTEC, HR_FTEC, TOT_HORA, SIT_REG)
  VALUES (7106, 7101, '2024-03-04', '08:00:00', '2024-03-04', '09:00:00', 60, 'E'),
         (7106, 7101, '2024-03-05', '10:00:00', '2024-03-05', '10:30:00', 30, 'E');
