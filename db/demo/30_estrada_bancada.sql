-- The road of a unit through the bench, walkable from the main window: the units of the
-- receiving demo's protocols 5001 and 5002 (orders 5101-5103, 5201, 5202, waiting to be sent)
-- and of the laboratory's sending 5009 (order 5109, sent) have the position row and the
-- return-invoice line the receiving program registers with each unit, so that "RMR" sends and
-- releases them and the bench finds them; a unit repaired at the bench waits for quality
-- control (order 91801, 400, with its row in the quality-control file), to be passed with
-- scripts/familia.sh passar_ctrlq OS=91801 AUDITOR=1 and then billed under "RMX".
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/33_catalogo_servico.sql).
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, StDEV, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (5101, 5001, 49, 1, 1, 1, '2024-03-10', '09:15:00', 'E'), (5102, 5001, 49, 1, 1, 1, '2024-03-10', '09:15:00', 'E'),
  (5103, 5001, 49, 1, 1, 1, '2024-03-10', '09:15:00', 'E'), (5201, 5002, 49, 1, 1, 1, '2024-03-12', '09:15:00', 'E'),
  (5202, 5002, 49, 1, 1, 1, '2024-03-12', '09:15:00', 'E'), (5109, 5009, 200, 1, 1, 1, '2024-03-08', '09:15:00', 'E');
UPDATE os SET CCSP = 19, DM = 'N' WHERE NR_OS IN (5101, 5102, 5103, 5201, 5202, 5109) AND CCSP IS NULL;
INSERT INTO fiscal_lfrelretorno (NR_OS, RMR, ITEM, CODPROD, NR_NFE, DT_NFE, IDtRS, CRS, CMZ, CCSP, CTRL_INTERNO, SIT_ITEM,
                                 NR_FISCAL, SPS, SIT_REG) VALUES
  (5101, 5001, 1, 5501, 1234, '2024-03-10', 1, 300, 300, 19, 'P005101', 'OK', 0, 49, 'E'),
  (5102, 5001, 2, 5501, 1234, '2024-03-10', 1, 300, 300, 19, 'P005102', 'OK', 0, 49, 'E'),
  (5103, 5001, 3, 5503, 1234, '2024-03-10', 1, 300, 300, 19, 'P005103', 'OK', 0, 49, 'E'),
  (5201, 5002, 1, 5501, 1235, '2024-03-12', 1, 100, 100, 19, 'P005201', 'OK', 0, 49, 'E'),
  (5202, 5002, 2, 5502, 1235, '2024-03-12', 1, 100, 100, 19, 'P005202', 'OK', 0, 49, 'E');

-- the production orders of their repairs
INSERT INTO ind_op_arq_reparo (NR_OP, RMR, CODPROD, SIT_REG) VALUES
  (5001, 5001, 5501, 'E'), (5002, 5001, 5503, 'E'), (5003, 5002, 5501, 'E'), (5004, 5002, 5502, 'E'),
  (5009, 5009, 5501, 'E');

-- a unit of the demo shipment customer repaired at the bench, waiting for quality control
INSERT INTO os (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG)
  VALUES (91801, 91601, 5501, 'P091801', 'SN-NB-0801', 'SC-91801', 19, 'N', 'OK', 1, '2026-12-02', '10:00:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, StDEV, CF_TEC, CUS, DT_EM, HR_EM, SIT_REG)
  VALUES (91801, 91601, 400, 3, 1, 1, 1, '2026-12-02', '10:00:00', 'E');
INSERT INTO fiscal_arqlf_relnota (IDpRNF, NR_FISCAL, Item, CODPROD, PN_CLIENTE, xProd, NCM, CFOP, uCOM, uTRIB, qCom, qTrib,
                                  vUnCom, vUnTrib, vProd, vNF, orig, SIT_REG)
  VALUES (91801, 91601, '5', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00,
          1850.00, 1850.00, '0', 'E');
INSERT INTO fiscal_lfrelretorno (NR_OS, ITEM, IDpRnf, CODPROD, PN_CLIENTE, NR_NFE, DT_NFE, vNFE, IDtRS, CRS, CMZ, CCSP,
                                 CTRL_INTERNO, SIT_ITEM, SPS, SIT_REG)
  VALUES (91801, 5, 91801, 5501, 'PN-NB100', 16001, '2026-12-02', 1850.00, 1, 1601, 1601, 19, 'P091801', 'OK', 505, 'E');
INSERT INTO ctrlq_arquivo (RMR, IDtRS, cRS, cMZ, NR_OS, NR_NFE, DT_NFE, CUS, DT_EM, HR_EM, SIT_REG)
  VALUES (91601, 1, 1601, 1601, 91801, 16001, '2026-12-02', 1, '2026-12-16', '16:00:00', 'E');

-- The receiving demo's protocols are years old: a protocol received today is not held back by
-- them (the oldest-pending rule still holds sendings older than this many days).
UPDATE confmrd_derec SET DIAS_RMR = '9000' WHERE cRSS = 1;
