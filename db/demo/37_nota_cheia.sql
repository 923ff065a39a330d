-- A customer who takes each incoming invoice back whole (full-invoice rule, TENF 'F'): "CLIENTE
-- NOTA CHEIA DEMO LTDA" (88110) sent three notebooks in on its NF-e 77001 of 10/12/2026 (receipt
-- protocol 98100), all of account 19. P098101 and P098102 are repaired and released for shipping
-- (450, valued); P098103 is still on the demo user's bench (211). The shipment billing ("RMX",
-- "1220-ENVIAR MATERIAL PARA EMBALAGEM", the customer, NF-e 77001) lists the two released units
-- and refuses their confirmation, naming P098103 and where it stands: the invoice waits for it.
-- The technician finishes P098103 on the bench ("ENCERRAR"), quality control passes it
-- (scripts/familia.sh passar_ctrlq OS=98103 AUDITOR=1), the service billing values it
-- (scripts/familia.sh valorar_servico OS=98103 VALOR=350), and the three units leave together.
INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, ETIQUETA, CLASSE, CNPJ, IE, SPS, SIT_REG) VALUES
  (88110, 1, 1, 88110, 'CLIENTE NOTA CHEIA DEMO LTDA', 'NOTA CHEIA DEMO', 'J', '88.110.000/0001-10', '110.088110.11',
   825, 'E');
INSERT INTO sis_rs_cliente_fiscal (CRS, TENF) VALUES (88110, 'F');
INSERT INTO sis_rs_cliente_financeiro_fatserv (cRS, IDtOpFiscal, cTFC) VALUES (88110, 3, 1);
INSERT INTO sis_rs_cliente_fiscal_frete_serv (CRS, MODFRETE, IDtCTRLS) VALUES (88110, 9, 1);

-- the incoming NF-e booked on entry, its access key, its receipt protocol and the repairs'
-- production order
INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, IDmDF, tpNf, CNOP, OFE, CFOP, IDF_EM, TLDF, SIT_REG) VALUES
  (98100, 1, 88110, 55, 1, 15, '35', '1.916', 1, 0, 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, IDdDFe, SIT_REG) VALUES
  (98100, 77001, '2026-12-10', 98100, 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro_chave (IDdDFe, CHAVE, cDV) VALUES
  (98100, '35261288110000000155550010000770011000770011', 1);
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (98100, 98100, 'E');
INSERT INTO ind_op_arq_reparo (NR_OP, RMR, CODPROD, SIT_REG) VALUES (98100, 98100, 5501, 'E');

-- the three units: their orders, positions (return status 1, received for repair), items of the
-- customer's invoice and return-invoice lines
INSERT INTO os (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, CRS, DT_EM, HR_EM,
                SIT_REG) VALUES
  (98101, 98100, 5501, 'P098101', 'SN-NC-8101', 'SC-98101', 19, 'N', 'OK', 1, 88110, '2026-12-10', '09:00:00', 'E'),
  (98102, 98100, 5501, 'P098102', 'SN-NC-8102', 'SC-98102', 19, 'N', 'OK', 1, 88110, '2026-12-10', '09:00:00', 'E'),
  (98103, 98100, 5501, 'P098103', 'SN-NC-8103', 'SC-98103', 19, 'N', 'OK', 1, 88110, '2026-12-10', '09:00:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, S_PROD, StDEV, CF_TEC, CF_ITEC, DT_ITEC, HR_ITEC, CUS, DT_EM,
                                HR_EM, SIT_REG) VALUES
  (98101, 98100, 450, 3, 1, 1, 1, 1, '2026-12-14', '09:00:00', 1, '2026-12-10', '09:00:00', 'E'),
  (98102, 98100, 450, 3, 1, 1, 1, 1, '2026-12-14', '10:00:00', 1, '2026-12-10', '09:00:00', 'E'),
  (98103, 98100, 211, 3, 1, 1, 1, 1, '2026-12-17', '09:00:00', 1, '2026-12-10', '09:00:00', 'E');
INSERT INTO fiscal_arqlf_relnota (IDpRNF, NR_FISCAL, Item, CODPROD, PN_CLIENTE, xProd, NCM, CFOP, uCOM, uTRIB, qCom, qTrib,
                                  vUnCom, vUnTrib, vProd, vNF, orig, SIT_REG) VALUES
  (98101, 98100, '1', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00,
   1850.00, '0', 'E'),
  (98102, 98100, '2', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00,
   1850.00, '0', 'E'),
  (98103, 98100, '3', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00,
   1850.00, '0', 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, RMR, ITEM, IDpRnf, CODPROD, PN_CLIENTE, NR_NFE, DT_NFE, vNFE, IDtRS, CRS, CMZ,
                                 CCSP, CTRL_INTERNO, SERIE_PECA, SIT_ITEM, NR_FISCAL, SPS, SIT_REG) VALUES
  (1, 98101, 98100, 1, 98101, 5501, 'PN-NB100', 77001, '2026-12-10', 1850.00, 1, 88110, 88110, 19, 'P098101',
   'SN-NC-8101', 'OK', 98100, 505, 'E'),
  (1, 98102, 98100, 2, 98102, 5501, 'PN-NB100', 77001, '2026-12-10', 1850.00, 1, 88110, 88110, 19, 'P098102',
   'SN-NC-8102', 'OK', 98100, 505, 'E'),
  (1, 98103, 98100, 3, 98103, 5501, 'PN-NB100', 77001, '2026-12-10', 1850.00, 1, 88110, 88110, 19, 'P098103',
   'SN-NC-8103', 'OK', 98100, 505, 'E');

-- the two released units: available to leave, their repair valued by the service billing
INSERT INTO os_disponivel (NR_OS, RMR, IDtRS, CRS, CMZ, CCSP, CODPROD, PN_CLIENTE, QTDE, CTRL_INTERNO, SERIE_PECA, NR_NFE,
                           DT_NFE, DT_DISPO, HR_DISPO, SDISP, DM, SIT_ITEM, S_EMB, SE, SRE, SEXP, SIT_FAT, SPS,
                           SIT_REG) VALUES
  (98101, 98100, 1, 88110, 88110, 19, 5501, 'PN-NB100', 1, 'P098101', 'SN-NC-8101', 77001, '2026-12-10', '2026-12-15',
   '10:00:00', 'E', 'N', 'OK', 'S', 'N', 'S', 'E', 'E', 450, 'E'),
  (98102, 98100, 1, 88110, 88110, 19, 5501, 'PN-NB100', 1, 'P098102', 'SN-NC-8102', 77001, '2026-12-10', '2026-12-15',
   '11:00:00', 'E', 'N', 'OK', 'S', 'N', 'S', 'E', 'E', 450, 'E');
INSERT INTO fatlog_arqrelfat (IDFat, vFat, vSERV, vVDA, SIT_REG) VALUES
  (98101, 350.00, 350.00, NULL, 'E'), (98102, 350.00, 350.00, NULL, 'E');
INSERT INTO fatlog_arqrelfat_serv (IDFat, NR_OS, SIT_REG) VALUES (98101, 98101, 'E'), (98102, 98102, 'E');

-- the third unit in work on the demo user's bench, started this morning
INSERT INTO os_arquivo_servico_relfichatecnica (NR_OS, CF_TEC, DT_ITEC, HR_ITEC, DT_FTEC, HR_FTEC, SPR, TOT_HORA, SIT_REG)
  VALUES (98103, 1, '2026-12-17', '09:00:00', NULL, NULL, 10, NULL, 'E');
INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, IDflx, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  ('OS', 98103, 4, 'TECNICO EM SERVIÇO', 'NORMAL', 175, 1, '2026-12-17', '09:00:00', 211, 'E');
