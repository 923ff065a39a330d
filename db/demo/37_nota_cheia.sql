-- A customer who takes each incoming invoice back whole (full-invoice rule, TENF 'F'): "CLIENTE
-- NOTA CHEIA DEMO LTDA" (88110) sent three notebooks in on its NF-e 77001 of 10/12/2026 (receipt
-- protocol 97100), all of account 19. P097101 and P097102 are repaired and released for shipping
-- (450, valued); P097103 is still on the demo user's bench (211). The shipment billing ("RMX",
-- "1220-ENVIAR MATERIAL PARA EMBALAGEM", the customer, NF-e 77001) lists the two released units
-- and refuses their confirmation, naming P097103 and where it stands: the invoice waits for it.
-- The technician finishes P097103 on the bench ("ENCERRAR"), quality control passes it
-- (scripts/familia.sh passar_ctrlq OS=97103 AUDITOR=1), the service billing values it
-- (scripts/familia.sh valorar_servico OS=97103 VALOR=350), and the three units leave together.
INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, ETIQUETA, CLASSE, CNPJ, IE, SPS, SIT_REG) VALUES
  (88110, 1, 1, 88110, 'CLIENTE NOTA CHEIA DEMO LTDA', 'NOTA CHEIA DEMO', 'J', '88.110.000/0001-10', '110.088110.11',
   825, 'E');
INSERT INTO sis_rs_cliente_fiscal (CRS, TENF) VALUES (88110, 'F');
INSERT INTO sis_rs_cliente_financeiro_fatserv (cRS, IDtOpFiscal, cTFC) VALUES (88110, 3, 1);
INSERT INTO sis_rs_cliente_fiscal_frete_serv (CRS, MODFRETE, IDtCTRLS) VALUES (88110, 9, 1);

-- the incoming NF-e booked on entry, its access key, its receipt protocol and the repairs'
-- production order
INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, IDmDF, tpNf, CNOP, OFE, CFOP, IDF_EM, TLDF, SIT_REG) VALUES
  (97100, 1, 88110, 55, 1, 15, '35', '1.916', 1, 0, 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, IDdDFe, SIT_REG) VALUES
  (97100, 77001, '2026-12-10', 97100, 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro_chave (IDdDFe, CHAVE, cDV) VALUES
  (97100, '35261288110000000155550010000770011000770011', 1);
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (97100, 97100, 'E');
INSERT INTO ind_op_arq_reparo (NR_OP, RMR, CODPROD, SIT_REG) VALUES (97100, 97100, 5501, 'E');

-- the three units: their orders, positions (return status 1, received for repair), items of the
-- customer's invoice and return-invoice lines
INSERT INTO os (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, CRS, DT_EM, HR_EM,
                SIT_REG) VALUES
  (97101, 97100, 5501, 'P097101', 'SN-NC-7101', 'SC-97101', 19, 'N', 'OK', 1, 88110, '2026-12-10', '09:00:00', 'E'),
  (97102, 97100, 5501, 'P097102', 'SN-NC-7102', 'SC-97102', 19, 'N', 'OK', 1, 88110, '2026-12-10', '09:00:00', 'E'),
  (97103, 97100, 5501, 'P097103', 'SN-NC-7103', 'SC-97103', 19, 'N', 'OK', 1, 88110, '2026-12-10', '09:00:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, S_PROD, StDEV, CF_TEC, CF_ITEC, DT_ITEC, HR_ITEC, CUS, DT_EM,
                                HR_EM, SIT_REG) VALUES
  (97101, 97100, 450, 3, 1, 1, 1, 1, '2026-12-14', '09:00:00', 1, '2026-12-10', '09:00:00', 'E'),
  (97102, 97100, 450, 3, 1, 1, 1, 1, '2026-12-14', '10:00:00', 1, '2026-12-10', '09:00:00', 'E'),
  (97103, 97100, 211, 3, 1, 1, 1, 1, '2026-12-17', '09:00:00', 1, '2026-12-10', '09:00:00', 'E');
INSERT INTO fiscal_arqlf_relnota (IDpRNF, NR_FISCAL, Item, CODPROD, PN_CLIENTE, xProd, NCM, CFOP, uCOM, uTRIB, qCom, qTrib,
                                  vUnCom, vUnTrib, vProd, vNF, orig, SIT_REG) VALUES
  (97101, 97100, '1', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00,
   1850.00, '0', 'E'),
  (97102, 97100, '2', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00,
   1850.00, '0', 'E'),
  (97103, 97100, '3', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00,
   1850.00, '0', 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, RMR, ITEM, IDpRnf, CODPROD, PN_CLIENTE, NR_NFE, DT_NFE, vNFE, IDtRS, CRS, CMZ,
                                 CCSP, CTRL_INTERNO, SERIE_PECA, SIT_ITEM, NR_FISCAL, SPS, SIT_REG) VALUES
  (1, 97101, 97100, 1, 97101, 5501, 'PN-NB100', 77001, '2026-12-10', 1850.00, 1, 88110, 88110, 19, 'P097101',
   'SN-NC-7101', 'OK', 97100, 505, 'E'),
  (1, 97102, 97100, 2, 97102, 5501, 'PN-NB100', 77001, '2026-12-10', 1850.00, 1, 88110, 88110, 19, 'P097102',
   'SN-NC-7102', 'OK', 97100, 505, 'E'),
  (1, 97103, 97100, 3, 97103, 5501, 'PN-NB100', 77001, '2026-12-10', 1850.00, 1, 88110, 88110, 19, 'P097103',
   'SN-NC-7103', 'OK', 97100, 505, 'E');

-- the two released units: available to leave, their repair valued by the service billing
INSERT INTO os_disponivel (NR_OS, RMR, IDtRS, CRS, CMZ, CCSP, CODPROD, PN_CLIENTE, QTDE, CTRL_INTERNO, SERIE_PECA, NR_NFE,
                           DT_NFE, DT_DISPO, HR_DISPO, SDISP, SIT_OS, DM, SIT_ITEM, PE, S_EMB, SE, SRE, SEXP, SIT_FAT, PPS,
                           SPS, SIT_REG) VALUES
  (97101, 97100, 1, 88110, 88110, 19, 5501, 'PN-NB100', 1, 'P097101', 'SN-NC-7101', 77001, '2026-12-10', '2026-12-15',
   '10:00:00', 'E', 3, 'N', 'OK', 'N', 'S', 'N', 'S', 'E', 'E', 'S', 450, 'E'),
  (97102, 97100, 1, 88110, 88110, 19, 5501, 'PN-NB100', 1, 'P097102', 'SN-NC-7102', 77001, '2026-12-10', '2026-12-15',
   '11:00:00', 'E', 3, 'N', 'OK', 'N', 'S', 'N', 'S', 'E', 'E', 'S', 450, 'E');
INSERT INTO fatlog_arqrelfat (IDFat, vFat, vSERV, vVDA, SIT_REG) VALUES
  (97101, 350.00, 350.00, NULL, 'E'), (97102, 350.00, 350.00, NULL, 'E');
INSERT INTO fatlog_arqrelfat_serv (IDFat, NR_OS, SIT_REG) VALUES (97101, 97101, 'E'), (97102, 97102, 'E');

-- the third unit in work on the demo user's bench, started this morning
INSERT INTO os_arquivo_servico_relfichatecnica (NR_OS, CF_TEC, DT_ITEC, HR_ITEC, DT_FTEC, HR_FTEC, SPR, TOT_HORA, SIT_REG)
  VALUES (97103, 1, '2026-12-17', '09:00:00', NULL, NULL, 10, NULL, 'E');
INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, IDflx, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  ('OS', 97103, 4, 'TECNICO EM SERVIÇO', 'NORMAL', 175, 1, '2026-12-17', '09:00:00', 211, 'E');
