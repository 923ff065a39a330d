-- The received NF-e of the demo in full: the note 8712 (fiscal number 87102) of the supplier
-- 87120, found in the fiscal document search with the issuer "1-Emissão de Terceiros", came in
-- under the receipt protocol 87201 (three notebooks of service orders 87211-87213, a fourth unit
-- cancelled), its XML file was entered by the demo user, it has three items and a payable 87301
-- in three instalments. Its detail shows every page; its print buttons print its FFD, FAEF and
-- product report.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/35_catalogo_fiscal.sql).

UPDATE fiscal_arqlf SET SPS = 8720, vTotProd = 300, vTotNF = 300, vTotICMS = 36, vTotBCICMS = 300, tpAmb = '1'
  WHERE NR_FISCAL = 87102;
INSERT INTO fiscal_arqlf_nfe_terceiro_chave (IDdDFe, CHAVE, cDV, cNF) VALUES
  (87102, '35261298765432000198550010000087121000087120', '0', '00008712');

-- the receipt protocol of the customer units and the XML file's entry
INSERT INTO derec_rmr (RMR, IDtRMR, IDtPSS, IDtRMERC, SPS, SIT_REG, DT_EM, HR_EM, CUS, QTD_Itens, QTD_TotItens, DT_EDF,
  HR_EDF, OBSERVACAO) VALUES
  (87201, 1, 1, 1, 8721, 'E', '2026-12-15', '15:30:00', 1, 3, 3, '2026-12-15', '15:20:00',
   'NOTA CONFERIDA COM O MATERIAL RECEBIDO');
-- the note was booked by the demo user
UPDATE fiscal_arqlf SET CUS = 1 WHERE NR_FISCAL = 87102;
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (87201, 87102, 'E');
INSERT INTO fiscal_arqxml_entrada (VNRXML, RMR, CUS, DT_EM, HR_EM) VALUES (87401, 87201, 1, '2026-12-15', '15:10:00');
INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, SIT_ITEM, CRS) VALUES
  (87211, 5501, 'CI-87211', 'SN-NB100-01', 'CLI-0001', 'COM DEFEITO', 87120),
  (87212, 5501, 'CI-87212', 'SN-NB100-02', 'CLI-0002', 'COM DEFEITO', 87120),
  (87213, 5503, 'CI-87213', 'SN-NB300-01', 'CLI-0003', 'SEM BATERIA', 87120),
  (87214, 5503, 'CI-87214', 'SN-NB300-02', 'CLI-0004', 'COM DEFEITO', 87120);
INSERT INTO DEREC_RMR_RELDADOS (RMR, nENVIO, ITEM, SUBITEM, NR_OS, QTDE, SPS, SIT_REG) VALUES
  (87201, 87251, 1, '1', 87211, 1, 8721, 'E'), (87201, 87251, 1, '2', 87212, 1, 8721, 'E'),
  (87201, 87251, 2, '1', 87213, 1, 8721, 'E'), (87201, 87251, 3, '1', 87214, 1, 8721, 'X');

-- the note's items
-- (their keys written out: a later file's items take the keys after them, which a cluster's stepped keys
-- would reach)
INSERT INTO fiscal_arqlf_relnota (IDpRNF, NR_FISCAL, Item, CODPROD, cProd, xProd, NCM, CFOP, uCOM, qCom, vUnCom, vProd,
  uTRIB, qTrib, vUnTrib, vBC_ICMS, pICMS, vICMS, vNF, SIT_REG) VALUES
  (91715, 87102, '1', 5501, 'NB-100', 'NOTEBOOK X', '84713012', '5915', 'UN', 2, 100, 200, 'UN', 2, 100, 200, 12, 24, 200, 'E'),
  (91716, 87102, '2', 5503, 'NB-300', 'NOTEBOOK Z', '84713012', '5915', 'UN', 1, 100, 100, 'UN', 1, 100, 100, 12, 12, 100, 'E');
INSERT INTO fiscal_arqsf_relnota (IDpRnf, NR_FISCAL, CFOP_E, vCONTABIL, VL_BC_ICMS, ALIQ_ICMS, VL_ICMS, SIT_REG)
  SELECT IDpRNF, NR_FISCAL, '1915', vProd, vBC_ICMS, pICMS, vICMS, 'E' FROM fiscal_arqlf_relnota WHERE NR_FISCAL = 87102;

-- the payable of the purchase, in three instalments
INSERT INTO finztr_opfi_forma (fOPFI, FORMA_OPFI, tOPFI, SIT_REG) VALUES ('8730', 'PARCELADO 3X', '3', 'E');
INSERT INTO compra (nCPRA, RMR, NR_DESPESA, SIT_REG) VALUES (87301, 87201, 87301, 'E');
-- the payable names its supplier, its operation (bank slip), its term and instalments: the
-- duplicates grid shows the supplier's name, the payment page its operation and term
INSERT INTO fin_despesa (NR_DESPESA, nLDesp, IDtRS, CRS, cMZ, fOpfi, OPFI, pOpfi, Tpar, DT_VCTO, DOCUMENTO, cMO, CFMO,
  vORIG, vDESPESA, SIT_REG) VALUES
  (87301, 87321, 4, 87120, 87120, '8730', '42', 52, '3', '2027-01-15', 'NF 8712', 1, 1, 300, 300, 'E');
INSERT INTO fin_despesa_arqldesp (nLDesp, NR_DF, DT_DF, DOCUMENTO, vTotVda, vTotLDesp) VALUES
  (87321, 8712, '2026-12-15', 'NF 8712', 300, 300);
INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, cMO, vDUPLICATA, fOPFI, OPFI, SIT_REG)
  VALUES (87311, 87301, 1, '2027-01-15', 1, 100, '8730', '42', 'E'),
  (87312, 87301, 2, '2027-02-15', 1, 100, '8730', '42', 'E'), (87313, 87301, 3, '2027-03-15', 1, 100, '8730', '42', 'E');
