-- An own inbound NF-e in the demo: "FORMULARIOS › Detalhe Documento Fiscal", direction
-- "0-Entrada", "NR DF" 8713 opens the own inbound NF-e detail (form 056) of the fiscal record
-- 87103, issued on 17/12/2026 for the customer 87110's goods received under protocol 87130, with
-- its items, purchase 8713, payable 87131 in two duplicates, its fiscal-book entry and a carrier
-- transport with two sealed volumes.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/35_catalogo_fiscal.sql).
INSERT INTO sis_srs_usuario (CUS, NOME) VALUES (87130, 'DEMO FISCAL') ON DUPLICATE KEY UPDATE NOME = NOME;
INSERT INTO fiscal_arqlf (NR_FISCAL, tpNF, IDF_EM, IDmDF, IDtRS, CRS, CMZ, serie, CFOP, nAEF, DT_EM, HR_EM, CUS,
  tpEmis, tpAmb, idDest, FinNFe, CNOP, vTotProd, vTotNF, SPS, SIT_REG) VALUES
  (87103, 0, 0, 55, 1, 87110, 87110, 1, '2915', 87103, '2026-12-17', '09:30:00', 87130, '1', '1', 2, '1', '2915',
   480, 480, 572, 'E');
INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, CUS, DT_EM, HR_EM, DT_DF, IDdDFe, SIT_REG) VALUES
  (87103, 8713, 87130, '2026-12-17', '09:30:00', '2026-12-17', 87103, 'E');
INSERT INTO fiscal_arqlf_nfe_proprio_chave (NR_DF, IDdDFe, CHAVE) VALUES
  (8713, 87103, '35261211222333000181550010000087131000087130');
INSERT INTO fiscal_arqsf_aef (nAEF, AAMM) VALUES (87103, '2612');
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (87130, 87103, 'E');
INSERT INTO compra (RMR, nCPRA, NR_DESPESA, SIT_REG) VALUES (87130, 8713, 87131, 'E');
INSERT INTO fin_moeda (cMO, MOEDA_ORIGINAL, INDICE, SIGLA) VALUES (87130, 'REAL', '1', 'R$');
INSERT INTO fin_despesa (NR_DESPESA, nLDesp, cMO, vDESPESA, SIT_REG) VALUES (87131, 87131, 87130, 480, 'E');
INSERT INTO fin_despesa_arqldesp (nLDesp, DOCUMENTO) VALUES (87131, 'NF-e 8713');
INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, NR_PAR, cMO, vDUPLICATA, DT_VCTO, SIT_REG) VALUES
  (871311, 87131, 1, 87130, 240, '2027-01-16', 'E'), (871312, 87131, 2, 87130, 240, '2027-02-15', 'E');
INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO) VALUES (87130, 'DEMO-8713', 'PLACA MAE DEMO');
INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, Item, CODPROD, qCom, vUnCom, vProd, IDpRnf) VALUES
  (87103, '1', '87130', 2, 240, 480, 87131);
INSERT INTO fiscal_arqsf_relnota (NR_FISCAL, IDpRnf, SIT_REG) VALUES (87103, 87131, 'E');
INSERT INTO compra_rmerc_arqpedido (RMR, ITEM, CODPROD, QTDE, vUNITARIO, vTOTAL, SIT_REG) VALUES
  (87130, 1, 87130, 2, 240, 480, 'E');
INSERT INTO FISCAL_ARQLF_TRANSP (IDTransp, NR_FISCAL, ModFrete) VALUES (87130, 87103, 0);
INSERT INTO FISCAL_ARQLF_TRANSP_VOL (IDTransp, IDvolume, IDtEMB, QTD_VOL) VALUES (87130, 87130, 2, 2);
INSERT INTO FISCAL_ARQLF_TRANSP_VOL_LACRES (IDvolume, IDlacre, NR_LACRE, SIT_REG) VALUES
  (87130, 871301, 871301, 'E'), (87130, 871302, 871302, 'E');
