-- The external road of the demo: a unit that the technician could not repair waits on the
-- supervisor desk (P883210 of "CLIENTE TERCERIZACAO DEMO LTDA", NF-e 16031, account 11 at 201,
-- product 5501, which the contract 8981 of "OFICINA ENVIO DEMO" prices here). "STEC TERCERIZAR"
-- and the number outsource it; the laboratory's "LB02-ENVIAR MATERIAL P/CTRLP" sends it to production control, whose "CP01-RECEBER RME NO
-- CTRLP" puts it at 380; the external-repair screen ("CTRL EPF") dispatches it ("Enviar"), ships
-- it ("Remessa CTRLEPF"); scripts/familia.sh emitir_nfe_remessa plays the invoice of the
-- remittance and the unit waits for the supplier (384); "Manutenção CTRLEPF" takes the supplier's
-- forecast and position; scripts/familia.sh retorno_fornecedor plays the unit's return to the
-- receiving program; the receipt protocol screen releases it back to the supervisor desk's
-- external-repair queue ("STEC CTRLEPF SEM CONSERTO"), which returns it to the customer (return
-- status 11); the shipment screen ("RMX", situation "SEM REPARO") bills it with its pre-note. P883230 waits in that queue already; P883240 waits at a
-- supplier without contract for the supplier's budget and the customer's decision.
-- P883260 is back from its first trip repaired and failed its tests on the bench: the desk
-- outsources it a second time, under the warranty of the first repair.

-- The customer, with the customer-specific handling (a unit it gets back without repair is
-- registered as available to leave at once), ready for billing, and the NF-e 16031 of
-- 02/12/2026 under which it sent the units in (receipt protocol 91631).
INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, ETIQUETA, SPS, SIT_REG) VALUES
  (1631, 1, 1, 1631, 'CLIENTE TERCERIZACAO DEMO LTDA', 'TERCERIZACAO DEMO', 825, 'E');
INSERT INTO sis_rs_cliente_especifico_ibm (IBM, CRS) VALUES ('S', 1631);
INSERT INTO sis_rs_cliente_fiscal (CRS, TENF) VALUES (1631, 'N');
INSERT INTO sis_rs_cliente_financeiro_fatserv (cRS, IDtOpFiscal, cTFC) VALUES (1631, 3, 1);
INSERT INTO sis_rs_cliente_fiscal_frete_serv (CRS, MODFRETE, IDtCTRLS) VALUES (1631, 9, 1);
INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, IDmDF, tpNf, CNOP, OFE, CFOP, IDF_EM, TLDF, SIT_REG) VALUES
  (91631, 1, 1631, 55, 1, 15, '35', '1.916', 1, 0, 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, IDdDFe, SIT_REG) VALUES
  (91631, 16031, '2026-12-02', 91631, 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro_chave (IDdDFe, CHAVE, cDV) VALUES
  (91631, '35261200000000000191550010000160311000160311', 1);
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (91631, 91631, 'E');
-- the NF-e's items of the road's units, which the shipment billing returns
INSERT INTO fiscal_arqlf_relnota (IDpRNF, NR_FISCAL, Item, CODPROD, PN_CLIENTE, xProd, NCM, CFOP, uCOM, uTRIB, qCom, qTrib,
                                  vUnCom, vUnTrib, vProd, vNF, orig, SIT_REG) VALUES
  (91721, 91631, '5', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00,
   1850.00, '0', 'E'),
  (91723, 91631, '6', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00,
   1850.00, '0', 'E'),
  (91724, 91631, '7', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00,
   1850.00, '0', 'E'),
  (91726, 91631, '8', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00,
   1850.00, '0', 'E');
INSERT INTO ind_op_arq_reparo (NR_OP, RMR, CODPROD, SIT_REG) VALUES (91631, 91631, 5501, 'E');

INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, CRS,
                DT_EM, HR_EM, SIT_REG) VALUES
  (88321, 91631, 5501, 'P883210', 'DEMO-X321', 'CLI-X321', 11, 'N', 'OK', 1, 1631, '2026-12-03', '10:20:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, StDEV, CF_TEC, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88321, 91631, 2, 3, 201, 1, 1, 1, '2026-12-03', '10:20:00', 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, NR_FISCAL, CRS, CMZ, IDtRS, CODPROD, CCSP, NR_NFE, DT_NFE, vNFE, RMR, ITEM,
                                 IDpRnf, PN_CLIENTE, CTRL_INTERNO, SERIE_PECA, SIT_REG) VALUES
  (1, 88321, 91631, 1631, 1631, 1, 5501, 11, 16031, '2026-12-02', 1850.00, 91631, 5, 91721, 'PN-100', 'P883210', 'DEMO-X321', 'E');
INSERT INTO OS_ARQUIVO_SERVICO (NR_OS, TDA, OBS_DEFAPRESENTADO, OBS_CONCLUIR, STS, NDF, SIT_REG) VALUES
  (88321, 'S', 'NAO LIGA', 'CONTROLADORA SEM REPARO NO LABORATORIO', 2, 'N', 'E');

-- The supplier's contract prices the notebook, and the remittance invoice values each unit at
-- its product's dispatch value (the demo's other external-repair product too).
INSERT INTO fin_tabvalcontrato (NR_CTRATO, CODPROD, vSERV, PRZe, SIT_REG)
  SELECT 8981, 5501, 210.00, '15', 'E' FROM DUAL
  WHERE NOT EXISTS (SELECT 1 FROM fin_tabvalcontrato WHERE NR_CTRATO = 8981 AND CODPROD = 5501);
INSERT INTO sis_produto_servico (CODPROD, EQP, PM, vPRODUTO, SIT_REG)
  SELECT 5501, 5, 'N', 1850.00, 'E' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM sis_produto_servico WHERE CODPROD = 5501);
UPDATE sis_produto_servico SET vPRODUTO = 1850.00 WHERE CODPROD = 5501 AND vPRODUTO IS NULL;
UPDATE sis_produto_servico SET vPRODUTO = 180.00 WHERE CODPROD = 88010 AND vPRODUTO IS NULL;

-- A unit already back from the supplier without repair (P883230 at 251): the supervisor desk's
-- "STEC CTRLEPF SEM CONSERTO" lists it; "CTRLEPF-DEVOLVER S/CONSERTO" returns it to the customer
-- and the shipment screen ("RMX", the customer and the NF-e 16031) bills it.
INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, CRS,
                DT_EM, HR_EM, SIT_REG) VALUES
  (88323, 91631, 5501, 'P883230', 'DEMO-X323', 'CLI-X323', 11, 'N', 'OK', 1, 1631, '2026-12-03', '10:30:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, StDEV, CF_TEC, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88323, 91631, 17, 16, 251, 1, 1, 1, '2026-12-03', '10:30:00', 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, NR_FISCAL, CRS, CMZ, IDtRS, CODPROD, CCSP, NR_NFE, DT_NFE, vNFE, RMR, ITEM,
                                 IDpRnf, PN_CLIENTE, CTRL_INTERNO, SERIE_PECA, SPS, SIT_REG) VALUES
  (1, 88323, 91631, 1631, 1631, 1, 5501, 11, 16031, '2026-12-02', 1850.00, 91631, 6, 91723, 'PN-100', 'P883230', 'DEMO-X323', 505,
   'E');
INSERT INTO OS_ARQUIVO_SERVICO (NR_OS, TDA, OBS_DEFAPRESENTADO, OBS_CONCLUIR, STS, NDF, SIT_REG) VALUES
  (88323, 'S', 'NAO LIGA', 'CONTROLADORA SEM REPARO NO LABORATORIO', 2, 'N', 'E');
INSERT INTO os_ctrlepf (IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, HR_EM, SPS, SIT_REG, sREP, FORNECEDOR_INFORMOU, DT_POS,
                        HR_POS, CTRLEPF, CTRLE, NR_CTRLE, NR_NFR, DT_NFR, SIT_PAG) VALUES
  (1, 1, 88323, 1, '2026-12-04', '10:30:00', 953, 'F', 2, 'PEDRO', '2026-12-10', '11:00:00', 'TERZ', 'OS', 88323,
   7701, '2026-12-14', 9);

-- The item situations the supervisor desk gives a unit it returns without repair, among which
-- the shipment screen's search chooses.
-- the pre-note kind of a unit returned without repair (return status 11), which the shipment
-- screen names on its pre-note page
INSERT IGNORE INTO ztr_prenota (PRNF, NOME_PRENOTA, SIT_REG) VALUES (11, 'PRENOTA DEVOLUÇÃO SEM REPARO', 'E');
INSERT INTO osztr_sititem (SIT_ITEM, SIT_REG)
  SELECT I.SIT_ITEM, 'E'
  FROM (SELECT 'SEM REPARO' AS SIT_ITEM UNION ALL SELECT 'S/CONSERTO' UNION ALL SELECT 'S/C REPARO') AS I
  WHERE NOT EXISTS (SELECT 1 FROM osztr_sititem S WHERE S.SIT_ITEM = I.SIT_ITEM);

-- The freight kinds the dispatch and remittance screens offer by name, and carriers of a kind,
-- which the freight sub-form lists for the kind chosen: the demo's carrier of the dispatches
-- takes their freight kind (2, the suppliers' default), another carrier third-party transport
-- (3); the label and fiscal demo carriers (08, 33) serve own transport (1) and kind 5.
INSERT IGNORE INTO sis_transporte_frete (cFRETE, NOME_FRETE, SIT_REG) VALUES
  (1, '01-TRANSPORTE PROPRIO', 'E'), (3, '02-TRANSPORTE TERCEIRO', 'E'), (5, '05-TRANSPORTADORA', 'E');
UPDATE sis_rs_transportadora SET cFRETE = 2, FFRETE = '2' WHERE CRS = 88975 AND cFRETE IS NULL;
UPDATE sis_rs_transportadora SET cFRETE = 3, FFRETE = '3' WHERE CRS = 500 AND cFRETE IS NULL;

-- The accounts the desk gives a unit of the contract account 11 it returns without repair: 511
-- returned without repair (450), 311 without repair of the customer's handling (257), which a
-- reversal of the outsourcing position keeps; the desk decides on a unit by its account's service.
INSERT INTO osztr_conta (CCSP, NOME_CCSP, CS, SIT_REG)
  SELECT A.CCSP, A.NOME_CCSP, '11', 'E'
  FROM (SELECT 311 AS CCSP, 'TERCERIZAR CONTRATO S/C REPARO' AS NOME_CCSP
        UNION ALL SELECT 511, 'TERCERIZAR CONTRATO SEM REPARO') AS A
  WHERE NOT EXISTS (SELECT 1 FROM osztr_conta C WHERE C.CCSP = A.CCSP);

-- Returned to the customer without repair (450), returned without repair of the
-- customer-specific handling (257), or outsourced again to another supplier (256).
INSERT INTO osztr_ststec (NOME_STEC, CCSP, STEC, PROCESSO, SIT_REG)
  SELECT A.NOME_STEC, NULL, A.STEC, A.PROCESSO, 'E'
  FROM (SELECT 'CTRLEPF-DEVOLVER S/CONSERTO' AS NOME_STEC, '7' AS STEC, '11-DEVOLVER SEM REPARO' AS PROCESSO
        UNION ALL SELECT 'CTRLEPF-DEVOLVER S/C REPARO', '7', '10-DEVOLVER S/C REPARO'
        UNION ALL SELECT 'CTRLEPF-ENCAMINHAR P/OUTRO FORNECEDOR', '27', '08-TERCERIZAR SERVIÇO') AS A
  WHERE NOT EXISTS (SELECT 1 FROM osztr_ststec S WHERE S.NOME_STEC = A.NOME_STEC);

-- A unit at the supplier that has no contract for it (P883240 at 384, supplier account 3, sent
-- to "OFICINA BETA DEMO" before the dispatch admitted only contract-priced units): "Manutenção
-- CTRLEPF" takes the supplier's budget ("Orçamento", "ORÇAMENTO ENVIADO"), then the customer's
-- approval or refusal ("Aprovar", "Reprovar"). Back repaired, it goes to the technician's bench
-- for its tests: the unit is of the warranty account (19, service 1), whose bench takes a unit back
-- from an outside repair (209) to its tests (219); quality control, the valuation and the shipment
-- screen ("RMX", the customer and the NF-e 16031, situation "OK") bill it with a pre-note of kind 7.
INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, CRS,
                DT_EM, HR_EM, SIT_REG) VALUES
  (88324, 91631, 5501, 'P883240', 'DEMO-X324', 'CLI-X324', 19, 'N', 'OK', 1, 1631, '2026-12-03', '10:40:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, StDEV, CF_TEC, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88324, 91631, 4, 15, 384, 1, 1, 1, '2026-12-03', '10:40:00', 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, NR_FISCAL, CRS, CMZ, IDtRS, CODPROD, CCSP, NR_NFE, DT_NFE, vNFE, RMR, ITEM,
                                 IDpRnf, PN_CLIENTE, CTRL_INTERNO, SERIE_PECA, SIT_REG) VALUES
  (1, 88324, 91631, 1631, 1631, 1, 5501, 19, 16031, '2026-12-02', 1850.00, 91631, 7, 91724, 'PN-100', 'P883240', 'DEMO-X324', 'E');
INSERT INTO os_ctrlepf_envio (NR_ENVIO, IDtCTRLEPF, IDtRS, cRS, ModFrete, cFrete, cTP, IDtCTRLS, IDtEMB, QTD_VOL,
                              CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (8832, 1, 4, 88970, 1, 2, 88975, 2, 1, 1, 1, '2026-12-06', '10:00:00', 383, 'E');
INSERT INTO os_ctrlepf (IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, HR_EM, SPS, SIT_REG, NR_ENVIO, CTRLEPF, CTRLE, NR_CTRLE)
VALUES (1, 3, 88324, 1, '2026-12-04', '10:40:00', 384, 'E', 8832, 'TERZ', 'OS', 88324);

-- A unit back from its first trip to the workshop (P883260, account 11): the supplier repaired it
-- under its contract, the laboratory's release closed its external-repair record (952) and sent
-- it back to the bench, whose tests it failed (244). The supervisor desk's "STEC TERCERIZAR" and
-- the number outsource it a second time: within 90 days of the supplier's return note the new
-- record is of the warranty of the first repair (type 2, "GAR.TERCZ"), which the dispatch lists
-- under that type; the first record, its dispatch and its remittance stay as they closed (952 'F': the
-- laboratory's release closed them with the trip's one unit).
INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, CRS,
                DT_EM, HR_EM, SIT_REG) VALUES
  (88326, 91631, 5501, 'P883260', 'DEMO-X326', 'CLI-X326', 11, 'N', 'OK', 1, 1631, '2026-12-01', '10:50:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, StDEV, CF_TEC, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88326, 91631, 2, 3, 244, 1, 1, 1, '2026-12-01', '10:50:00', 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, NR_FISCAL, CRS, CMZ, IDtRS, CODPROD, CCSP, NR_NFE, DT_NFE, vNFE, RMR, ITEM,
                                 IDpRnf, PN_CLIENTE, CTRL_INTERNO, SERIE_PECA, SPS, SIT_REG) VALUES
  (1, 88326, 91631, 1631, 1631, 1, 5501, 11, 16031, '2026-12-02', 1850.00, 91631, 8, 91726, 'PN-100', 'P883260', 'DEMO-X326', 505,
   'E');
INSERT INTO OS_ARQUIVO_SERVICO (NR_OS, TDA, OBS_DEFAPRESENTADO, OBS_CONCLUIR, STS, NDF, SIT_REG) VALUES
  (88326, 'S', 'NAO LIGA', 'CONTROLADORA TROCADA PELO FORNECEDOR, TESTES REPROVADOS', 2, 'N', 'E');
INSERT INTO os_ctrlepf_envio (NR_ENVIO, IDtCTRLEPF, IDtRS, cRS, ModFrete, cFrete, cTP, IDtCTRLS, IDtEMB, QTD_VOL,
                              CUS, DT_EM, HR_EM, SPS, NR_RMT, SIT_REG) VALUES
  (8836, 1, 4, 88980, 1, 2, 88975, 2, 1, 1, 1, '2026-12-03', '09:00:00', 952, 8836, 'F');
INSERT INTO os_ctrlepf_rmt (NR_RMT, IDtCTRLEPF, cFOR, ModFrete, cFRETE, cTP, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (8836, 1, 88980, 1, 2, 88975, 1, '2026-12-03', '11:00:00', 952, 'F');
INSERT INTO os_ctrlepf (IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, HR_EM, SPS, SIT_REG, NR_ENVIO, NR_RMT, sREP,
                        FORNECEDOR_INFORMOU, DT_POS, HR_POS, vSERV, vTERZ, vFATURA, SIT_PAG, CTRLEPF, CTRLE, NR_CTRLE,
                        NR_NFR, DT_NFR) VALUES
  (1, 1, 88326, 1, '2026-12-02', '10:50:00', 952, 'F', 8836, 8836, 1, 'PEDRO', '2026-12-08', '14:00:00', 210.00,
   210.00, 210.00, 1, 'TERZ', 'OS', 88326, 7706, '2026-12-14');
