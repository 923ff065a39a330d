-- The service invoices in the demo, found with the fiscal document search ("FORMULARIOS ›
-- Detalhe Documento Fiscal", model "NFSe-Nota Fiscal de Serviço"):
-- - the own NFS-e 8721 (pre-invoice 87201, issuer "0-Emissão Propria", by its number or "NR
--   PRNFSe" 87201) of the customer 87110, billed by the billing document 87210 (record 87211 of
--   the NF-e 8711) into the receivable 87220 of two instalments paid by bank slip;
-- - the supplier's NFS-e 8723 (entry 87230, issuer "1-Emissão de Terceiros", by "NR LCDF"
--   87230 or "NR DESPESA" 87240) of the supplier 87120, booked as the payable 87240 of two
--   duplicates (the first paid), which pays for the external repair of service order 88963 under
--   the purchase order 87250 and the cost account 8724.
-- Each has its RPS, service code and description, and its receivable or payable one instalment
-- paid, so every field and tab the two detail screens fill shows data.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/35_catalogo_fiscal.sql).

INSERT INTO fiscalztr_nfse_tiporps (IDtRPS, TIPO_RPS) VALUES (1, 'RPS'), (2, 'RPS-MISTO'), (3, 'CUPOM');
INSERT INTO fiscalztr_naturezaopserv (cNopServ, NOME_NATUREZAOP) VALUES
  (1, 'TRIBUTACAO NO MUNICIPIO'), (2, 'TRIBUTACAO FORA DO MUNICIPIO');
INSERT INTO fatlog_fatfiscal_idtipo (IDtFAT, TIPO_FATURAMENTO) VALUES (2, 'FATURAMENTO SERVIÇO');
INSERT INTO sis_rs_psservico (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, SIT_REG) VALUES
  (87130, 26, 1, 'PRESTADOR SERVICO DEMO LTDA', 'E');

-- the own invoice, its billing and receivable
INSERT INTO fiscal_arqlf_nfse (PR_NFSe, nFat, IDF_EM, SPS, CF_EM, DT_EM, HR_EM, RPS, cNopServ, pCSLL, vTotCSLL,
  vTotCSLLRet, vTotBC_ISS, pISS, vTotIss, vTotIssRet, vTotDeducao, SIT_REG) VALUES
  (87201, 87210, 0, 526, 1, '2026-12-16', '11:20:00', '8721', 1, 1, 12.5, 0, 1250, 5, 62.5, 0, 0, 'E');
INSERT INTO fiscal_arqlf_nfse_proprio (PR_NFSe, NR_NFSe, DT_NFSe, SIT_REG) VALUES (87201, 8721, '2026-12-16', 'E');
INSERT INTO fiscal_arqlf_nfse_proprio_rps (RPS, IDtRPS, SERIE, Descricao_Servico) VALUES
  ('8721', 1, 'A', 'REPARO DE PLACA PRINCIPAL E TROCA DO CONECTOR DE CARGA');
INSERT INTO fatlog_faturamento (nFat, NR_NFFat, DT_NFFat, NR_RECEITA, IDtFat, vTotServ, vTotVda, vTotFat,
  vTotReceita) VALUES (87210, 8721, '2026-12-16', 87220, 2, 1250, 0, 1250, 1250);
INSERT INTO fatlog_faturamento_relfat (NR_FAT, nFat, SIT_REG) VALUES (87211, 87210, 'E');
INSERT INTO fatlog_fatfiscal (NR_FAT, IDtFat, NR_FISCAL, DT_EM, QTD_ITEM, vTotServ, vTotFat, vTotReceita, SPS,
  SIT_REG) VALUES (87211, 2, 87101, '2026-12-16', 1, 1250, 1250, 1250, 540, 'E');
INSERT INTO fatlog_fatfiscal_relfat (NR_FAT, IDFat, SIT_REG) VALUES (87211, 87212, 'E');
INSERT INTO fatlog_arqrelfat (IDFat, vRECEITA, DT_EM, SPS, SIT_REG) VALUES (87212, 1250, '2026-12-16', 540, 'E');
INSERT INTO fatlog_arqrelfat_serv (IDFat, NR_OS, SIT_REG) VALUES (87212, 88963, 'E');
INSERT INTO fin_receita (NR_RECEITA, CRS, IDtRS, cMZ, cMO, CFMO, vOrig, vDesc, vRECEITA, vPag, vTroco, fOPFI, OPFI,
  pOPFI, Tpar, DT_VCTO, SIT_REG) VALUES
  (87220, 87110, 1, 87110, 1, '1', 1250, 0, 1250, 625, 0, '1401', '42', 51, 2, '2027-01-15', 'E');
INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DUPLICATA, DT_VCTO, cMO, vFATURA, fOpfi, Opfi,
  vPAG, vTroco, SIT_REG) VALUES
  (87221, 87220, 1, '8721-1', '2027-01-15', 1, 625, '1401', '42', 625, 0, 'E'),
  (87222, 87220, 2, '8721-2', '2027-02-15', 1, 625, '1401', '42', NULL, NULL, 'E');
-- the NF-e payment codes of the receivable's operation and form, which the documents' payment
-- grids show under "MEIO DE PAGAMENTO" and "FORMA DO PAGAMENTO": a bank slip (15), paid in
-- instalments (1)
UPDATE finztr_opfi SET tPag = '15' WHERE Opfi = 42 AND tPag IS NULL;
UPDATE finztr_opfi_forma SET indPag = '1' WHERE fOPFI = 1401 AND indPag IS NULL;

-- the supplier's invoice, its payable and the repair it pays
INSERT INTO fiscal_arqlf_nfseter_terceiro (NR_LCDF, NR_DESPESA, NR_NFSe, DT_NFSe, nLDesp, RPS_terc, cNopServ, CF_EM,
  DT_EM, HR_EM, SPS, vTotFat, vTotBC_ISS, pISS, vTotIss, pIRPJ, vTotNFSe, SIT_REG) VALUES
  (87230, 87240, 8723, '2026-12-12', 87230, 'T8723', 2, 1, '2026-12-12', '16:40:00', 556, 480, 480, 5, 24, 1.5, 480,
   'E');
INSERT INTO fiscal_arqlf_nfseter_terceiro_rps (RPS_terc, IDtRPS, cNopServ, SERIE, Descricao_Servico) VALUES
  ('T8723', 1, 2, 'B', 'REPARO EXTERNO DE PLACA DE VIDEO DA ORDEM DE SERVICO 88963');
INSERT INTO fin_despesa_idtipo (IDtDespesa, TIPO_DESPESA, DESPESA) VALUES (87, 'SERVICO', 'SERVICO DE TERCEIROS');
INSERT INTO adm_estatistica (CCSP, NOME_CCSP, TPD) VALUES (8724, 'REPARO EXTERNO DE PLACAS', 1);
INSERT INTO fin_ocf (NR_OCF, OCF, IDtRS, CRS, DT_VALOC, vOCF, SIT_REG) VALUES
  (87250, 'OCF-87250 REPARO EXTERNO', 4, 87120, '2026-12-10', 480, 'E');
INSERT INTO fin_despesa_ocf (NR_DESPESA, NR_OCF) VALUES (87240, 87250);
INSERT INTO fin_despesa_arqldesp (nLDesp, IDtDespesa, IDmDF, NR_DF, DT_DF, DOCUMENTO) VALUES
  (87230, 87, 99, 8723, '2026-12-12', 'NFS-e 8723');
INSERT INTO fin_despesa (NR_DESPESA, nLDesp, IDtRS, CRS, cMZ, CCSP, vORIG, VDESPESA, vPag, vTroco, cMO, CFMO, fOpfi,
  OPFI, pOpfi, Tpar, DT_VCTO, SIT_REG) VALUES
  (87240, 87230, 4, 87120, 87120, 8724, 480, 480, 240, 0, 1, '1', '1401', '42', 51, '2', '2027-01-12', 'E');
INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, cMO, vDUPLICATA, fOPFI, OPFI, vPAG,
  vTroco, SIT_REG) VALUES
  (87241, 87240, 1, '2027-01-12', 1, 240, '1401', '42', 240, 0, 'E'),
  (87242, 87240, 2, '2027-02-12', 1, 240, '1401', '42', NULL, NULL, 'E');
INSERT INTO fin_despesa_ctrlepf (NR_DESPESA, NR_CTRLEPF, SIT_REG)
  SELECT 87240, NR_CTRLEPF, 'E' FROM os_ctrlepf WHERE NR_OS = 88963 ORDER BY NR_CTRLEPF LIMIT 1;
