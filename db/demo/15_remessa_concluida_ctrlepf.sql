-- A concluded remittance of the demo, for its maintenance: units P889370 and P889380 of the
-- customer "CLIENTE ENVIO DEMO" (NF-e 4322, receipt protocol 88951) went to "OFICINA BETA DEMO"
-- in dispatch 8902 (two volumes, one per unit) and left in remittance 8838, protocol RMX 88380
-- with its pre-note 88381 (two units of product 88970 at 100,00), which waits for its invoice
-- (383). On the external-repair screen (the supervisor desk's "CTRL EPF"), "Remessa CTRLEPF" and
-- the pop-up menu's "REIMPRIMIR" offer "9663-REIMPRIMIR PROTOCOLO RMX" and "9664-REIMPRIMIR
-- ETIQUETAS", "ESTORNAR " offers "9665-ESTORNAR REMESSA CTRLEPF": the number 88380 shows the
-- protocol, its pre-note's issuer and supplier, its two items and its transport.

-- the workshop's address, by which its pre-note and the remittance's recipient page name its state
UPDATE sis_rs_fornecedor SET IDcep = 1, NUMERO = '500' WHERE CRS = 88970 AND IDcep IS NULL;

-- the units, their dispatch and records as the remittance left them (383, the records in it)
INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, CRS, DT_EM, HR_EM, SIT_REG) VALUES
  (88937, 88951, 88970, 'P889370', 'DEMO-V937', 'CLI-V937', 16, 'N', 'OK', 1, 88985, '2026-12-10', '09:25:00', 'E'),
  (88938, 88951, 88970, 'P889380', 'DEMO-V938', 'CLI-V938', 16, 'N', 'OK', 1, 88985, '2026-12-10', '09:30:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88937, 88951, 2, 3, 383, 1, '2026-12-10', '09:25:00', 'E'),
  (88938, 88951, 2, 3, 383, 1, '2026-12-10', '09:30:00', 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, RMR, ITEM, CRS, CODPROD, CTRL_INTERNO, SERIE_PECA, SIT_REG) VALUES
  (1, 88937, 88951, 6, 88985, 88970, 'P889370', 'DEMO-V937', 'E'),
  (1, 88938, 88951, 7, 88985, 88970, 'P889380', 'DEMO-V938', 'E');
-- the items' party is the customer (type 1), as the incoming note names it
UPDATE fiscal_lfrelretorno SET IDtRS = 1 WHERE NR_OS IN (88937, 88938);
INSERT INTO os_ctrlepf_envio (NR_ENVIO, IDtCTRLEPF, IDtRS, cRS, ModFrete, cFrete, cTP, IDtCTRLS, IDtEMB, QTD_VOL,
                              TTCM, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (8902, 1, 4, 88970, 1, 2, 88975, 2, 1, 2, 1, 1, '2026-12-16', '10:00:00', 383, 'E');
INSERT INTO os_ctrlepf (NR_CTRLEPF, IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, HR_EM, SPS, SIT_REG, NR_ENVIO, NR_RMT) VALUES
  (88937, 1, 1, 88937, 1, '2026-12-15', '09:00:00', 383, 'E', 8902, 8838),
  (88938, 1, 1, 88938, 1, '2026-12-15', '09:05:00', 383, 'E', 8902, 8838);

-- what the remittance's conclusion wrote: the protocol (470) with its position, its two items
-- and its note item, the pre-note with its link, its reference to the remittance, its transport,
-- exit control, carrier and volumes, and the remittance record
INSERT INTO derec_rmx (RMX, IDtRMX, IDtPSS, QTD_I, QTD_TotI, CUS, DT_EM, HR_EM, SPS, SIT_REG)
  VALUES (88380, 3, 31, 1, 2.0000, 1, '2026-12-16', '15:00:00', 470, 'E');
INSERT INTO derec_rmx_posicao (RMX, IDtENTREGA, IDtENVIO, CF_EVP, DT_EVP, HR_EVP, SPS, SIT_REG)
  VALUES (88380, 1, 1, 1, '2026-12-16', '15:00:00', 470, 'E');
INSERT INTO derec_rmx_reldados (IDpdRMX, RMX, ITEM, SUBITEM, nVDA, OS_ADECLI, OS_UTIL, OS_SIS, CODPROD, PN_CLIENTE, QTDE, QTDE_TRIB, RE, RMD, QTD_VOL, VOL_TOTAL, VOL_NF, SPS, SIT_REG)
  VALUES (88383, 88380, 1, 1, 0, 88937, 88937, 88937, 88970, 'PN-BETA-1', 1.0000, 1.0000, 2, 2, 1, 2, 1, 470, 'E');
INSERT INTO derec_rmx_reldados (IDpdRMX, RMX, ITEM, SUBITEM, nVDA, OS_ADECLI, OS_UTIL, OS_SIS, CODPROD, PN_CLIENTE, QTDE, QTDE_TRIB, RE, RMD, QTD_VOL, VOL_TOTAL, VOL_NF, SPS, SIT_REG)
  VALUES (88384, 88380, 2, 2, 0, 88938, 88938, 88938, 88970, 'PN-BETA-1', 1.0000, 1.0000, 2, 2, 1, 2, 2, 470, 'E');
INSERT INTO derec_rmx_arqpedido (RMX, Item, OP_CTRL, infAdProd, CODPROD, PN_CLIENTE, cPROD, xProd, cEan, cEanTrib, NCM, CFOP, qCom, vUnCom, vProd, qTrib, vUnTrib, vNF, INDTOT, orig, OP_ICMS, IDcstICMS, OP_IST, OP_IPI, OP_PIS, IDcstPIS, OP_COFINS, IDcstCOFINS, EnfAMCV, CUS, DT_EM, HR_EM, SPS, SIT_REG, IDpRMX)
  VALUES (88380, 1, 'REMESSA', '', 88970, 'PN-BETA-1', 'MOD-BETA', 'MODULO BETA DEMO', 'SEM GTIN', 'SEM GTIN', 84733049, 6915, 2.0000, 100.0000000000, 200.0000, 2.0000, 100.0000000000, 200.0000, 1, 0, 'S', 14, 'N', 'N', 'S', 8, 'S', 8, 'N', 1, '2026-12-16', '15:00:00', 470, 'E', 4);
INSERT INTO fiscal_arqlf (NR_FISCAL, PRNF, IDtPRNF, QTD_IPRNF, TLDF, OFE, cPART, CE, IDtRS, IDcRS, CRS, CMZ, tpNF, IDF_EM, IDmDF, IDSITDF, Serie, NF_SF, DT_LDF, DT_VDF, CNOP, Versao, id, cUF, indPag, idDest, cMunFG, tpImp, tpEmis, tpAmb, FinNFe, indFinal, indPres, procEmi, verProc, PSE, CUS, DT_EM, HR_EM, SPS, SIT_REG, vTotProd, vTotNF)
  VALUES (88381, 18, 2, 2.0000, 1, 37, 0, '', 4, 1, 88970, 88970, 1, 0, 0, 1, 0, 'N', '2026-12-16', '2031-12-21', 3, 4.00, 'NFe', 0, 1, 2, 0, 1, 1, 1, 1, 0, 9, 3, 0, 653, 1, '2026-12-16', '15:00:00', 470, 'E', 200.0000, 200.0000);
INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG)
  VALUES (88380, 88381, 'E');
INSERT INTO fiscal_arqlf_ref_prnf (NR_FISCAL, CTRL, NR_CTRL, DT_CTRL, SIT_REG)
  VALUES (88381, 'NR RMT', 8838, '2026-12-16', 'E');
INSERT INTO fiscal_arqlf_transp (IDTransp, NR_FISCAL, ModFrete, cTP, cFrete, SIT_REG)
  VALUES (88382, 88381, 1, 88975, 2, 'E');
INSERT INTO fiscal_arqlf_transp_ctrls (IDTransp, IDtCTRLS, TTCM, SIT_REG)
  VALUES (88382, 2, 1, 'E');
INSERT INTO fiscal_arqlf_transp_portador (IDTransp, TRANSPORTADOR, SIT_REG)
  VALUES (88382, 'TRANSPORTADORA DEMO', 'E');
INSERT INTO fiscal_arqlf_transp_vol (IDvolume, IDtransp, IDtEMB, QTD_VOL, SIT_REG)
  VALUES (88382, 88382, 1, 2.0000, 'E');
INSERT INTO os_ctrlepf_rmt (NR_RMT, RMX, CUS, DT_EM, HR_EM, cFOR, IDtCTRLEPF, ModFrete, cFRETE, cTP, SPS, SIT_REG)
  VALUES (8838, 88380, 1, '2026-12-16', '15:00:00', 88970, 1, 1, 2, 88975, 470, 'E');
