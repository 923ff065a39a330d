-- The CT-e third-party and NFC-e details in the demo: "SERVIÇO › DOCUMENTO FISCAL" opens each of
-- "DETALHE CTe TERCEIRO" (form 471), "DETALHE NFCe PROPRIO" (465) and "DETALHE NFCe TERCEIRO" (466)
-- at its entry band. Each looks up the documents of its own model (the CT-e's 57, the NFC-e's 65),
-- so the NF-e 8711 is not found there: the CT-e 8751 and 8752 and the NFC-e 8761 and 8762 are in
-- 33_documentos_fiscais.sql. The document below, 8721 (an NFC-e once 33_documentos_fiscais.sql
-- gives it its model), was issued by the customer 87110 on the company's NF-e records ("1-
-- Terceiros": the customer as issuer, the company as recipient on the NFC-e third-party detail),
-- with two items.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/35_catalogo_fiscal.sql).

INSERT INTO fiscal_arqlf (NR_FISCAL, tpNF, IDF_EM, IDmDF, IDtRS, CRS, CMZ, DT_EM, HR_EM, DT_NFE, DT_VDF, Serie, tpEmis,
  tpAmb, tpImp, idDest, FinNFe, indFinal, procEmi, CNOP, IDSITDF, vTotProd, vTotNF, CUS, SPS, SIT_REG) VALUES
  (87121, 1, 1, 55, 1, 87110, 87110, '2026-12-17', '09:30:00', '2026-12-17', NULL, '1', '1', 2, 4, 1, '1', 1, 0,
   '5915', 1, 640, 640, 1, 540, 'E');
INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM, DT_DF, IDdDFe, SIT_REG) VALUES
  (87121, 8721, '2026-12-17', '2026-12-17', 87121, 'E');
INSERT INTO fiscal_arqlf_nfe_proprio_chave (NR_DF, IDdDFe, CHAVE) VALUES
  (8721, 87121, '35261212345678000195650010000087211000087215');
-- (their keys written out: a later file's items take the keys after them, which a cluster's stepped keys
-- would reach)
INSERT INTO fiscal_arqlf_relnota (IDpRNF, NR_FISCAL, Item, CODPROD, uCOM, qCom, vUnCom, vProd, SIT_REG) VALUES
  (91719, 87121, '1', 5501, 'UN', 1, 400, 400, 'E'), (91720, 87121, '2', 5503, 'UN', 1, 240, 240, 'E');
