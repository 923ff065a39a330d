-- The own NF-e lookup by number in the demo: "SERVIÇO › DOCUMENTO FISCAL › DETALHE CTe PROPRIO"
-- opens form 469 in its start mode; process "NFe" (879) asks for the number and 8711 + Enter shows
-- the own outgoing NF-e of 15_consulta_docfiscal.sql with its items (NB-100 ×2, NB-300), its
-- shipment protocol 87410 (service orders 5101 and 5102 of the receiving demo, the second used
-- again for the third row) and its receivable 87430 in two instalments. "NFCe" answers that the
-- lookup is not in this version.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/35_catalogo_fiscal.sql).

UPDATE fiscal_arqlf SET Serie = '1', tpAmb = 2, tpImp = 1, indFinal = 0, procEmi = 0, CUS = 1
  WHERE NR_FISCAL = 87101;
INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (87410, 87101, 'E');
INSERT INTO derec_rmx (RMX, IDtRMX, SIT_REG) VALUES (87410, 1, 'E');
INSERT INTO derec_rmx_reldados (RMX, ITEM, SUBITEM, CODPROD, PN_CLIENTE, OS_ADECLI, OS_UTIL, SIT_ITEM) VALUES
  (87410, 1, 1, 5501, 'PN-NB100', 5101, NULL, 'LIBERADO'), (87410, 2, 1, 5501, 'PN-NB100', 5102, 5102, 'LIBERADO'),
  (87410, 3, 1, 5503, 'PN-NB300', 5103, NULL, 'LIBERADO');
-- the note's items as the NF-e carries them (its "Produto(s) › RelNota" grid): code, description,
-- the customer's part number the protocol's items were billed under (the product register's first
-- part numbers are PN-100 and PN-300), classification, CFOP, taxable unit and the ICMS of the
-- operation
-- (their keys written out: a later file's items take the keys after them, which a cluster's stepped keys
-- would reach)
INSERT INTO fiscal_arqlf_relnota (IDpRNF, NR_FISCAL, Item, CODPROD, cPROD, xProd, PN_CLIENTE, NCM, CFOP, orig, uCOM,
  qCom, vUnCom, vProd, uTRIB, qTrib, vUnTrib, vNF, IDcstICMS, vBC_ICMS, pICMS, vICMS, SIT_REG) VALUES
  (91717, 87101, '1', 5501, 'NB-100', 'NOTEBOOK X', 'PN-NB100', '84713012', '5916', '0', 'UN', 2, 400, 800, 'UN', 2, 400, 800,
   '1', 800, 18, 144, 'E'),
  (91718, 87101, '2', 5503, 'NB-300', 'NOTEBOOK Z', 'PN-NB300', '84713012', '5916', '0', 'UN', 1, 450, 450, 'UN', 1, 450, 450,
   '1', 450, 18, 81, 'E');
INSERT INTO fin_receita (NR_RECEITA, NR_FISCAL, CRS, IDtRS, vRECEITA, SIT_REG) VALUES
  (87430, 87101, 87110, 1, 1250, 'E');
INSERT INTO fin_receita_relcredito (NR_RECEITA, NR_PAR, DUPLICATA, DT_VCTO, vFATURA, OPERACAO_FINANCEIRA, NR_FATURA)
  VALUES (87430, 1, '8711/1', '2027-01-15', 625, 'BOLETO', 874301),
         (87430, 2, '8711/2', '2027-02-15', 625, 'BOLETO', 874302);

-- 8711 returns the units the customer sent under the NF-e 8713: it references that note, and the
-- fiscal bookkeeping booked its items (period 2612), so its "Ref. Documentos Fiscais" and "ArqSF"
-- pages show them and the FAEF prints them
UPDATE fiscal_arqlf SET refnfe = 'S', nAEF = 87101 WHERE NR_FISCAL = 87101;
INSERT INTO fiscal_arqsf_aef (nAEF, AAMM) VALUES (87101, '2612');
INSERT INTO fiscal_arqlf_referencia (NR_FISCAL, ITEM, Tipo_RefDF, CHAVE, cUF, UF, AAMM, CNPJ, mDF, SERIE, NUM_DOC, DT_DOC,
  SIT_REG) VALUES
  (87101, 1, 'NFe', '35261211222333000181550010000087131000087130', 35, 'SP', '2612', '11.222.333/0001-81', '55', '1',
   8713, '2026-12-17', 'E');
INSERT INTO fiscal_arqsf_relnota (IDpRnf, NR_FISCAL, CFOP_E, vCONTABIL, vBC_DEB_ICMS, pICMS, vDEB_ICMS, VL_BC_ICMS,
  ALIQ_ICMS, VL_ICMS, SIT_REG)
  SELECT IDpRNF, NR_FISCAL, '5916', vProd, 0, 0, 0, 0, 0, 0, 'E' FROM fiscal_arqlf_relnota WHERE NR_FISCAL = 87101;
