-- Fiscal documents of the other models for the lookups by number of "SERVIÇO › DOCUMENTO FISCAL",
-- and the fields the demo's NF-e left empty:
--  * 8751, an own CT-e (model 57) of 18/12/2026 carrying the customer 87110's goods (two items),
--    and 8752, a CT-e a carrier issued for the company ("1- Terceiros"), on "DETALHE CTe TERCEIRO";
--  * 8761, an own NFC-e (model 65) sold to the customer 87110, on "DETALHE NFCe PROPRIO", and
--    8762, an NFC-e the customer issued, on "DETALHE NFCe TERCEIRO";
--  each with its emission, version, items, additional data, transport with its volumes and its
--  receivable in instalments, so every tab of the detail screens shows data. The own NF-e 8711 and
--  the own inbound 8713 get their emission date, version, additional data and transport.

INSERT INTO fiscalztr_modelodocfiscal (IDmDF, mDF, MODELO_FISCAL, SIT_REG)
  SELECT 57, '57', 'Conhecimento de Transporte Eletrônico-CTe', 'E' FROM DUAL
  WHERE NOT EXISTS (SELECT 1 FROM fiscalztr_modelodocfiscal WHERE IDmDF = 57);
INSERT INTO fiscalztr_modelodocfiscal (IDmDF, mDF, MODELO_FISCAL, SIT_REG)
  SELECT 65, '65', 'Nota Fiscal de Consumidor Eletrônica-NFCe', 'E' FROM DUAL
  WHERE NOT EXISTS (SELECT 1 FROM fiscalztr_modelodocfiscal WHERE IDmDF = 65);
-- the carrier of freight payer 5 (05-TRANSPORTADORA), listed by the freight sub-form
INSERT INTO sis_rs_transportadora (CRS, RAZAO_SOCIAL, cFRETE, FFRETE, SIT_REG)
  VALUES (87501, 'TRANSPORTADORA FISCAL DEMO LTDA', 5, '5', 'E');

INSERT INTO fiscal_arqlf (NR_FISCAL, tpNF, IDF_EM, IDmDF, IDtRS, CRS, CMZ, DT_EM, HR_EM, DT_NFE, DT_VDF, dEmi, Versao,
  verProc, Serie, tpEmis, tpAmb, tpImp, idDest, FinNFe, indFinal, procEmi, CNOP, IDSITDF, vTotProd, vTotNF, CUS, SPS,
  SIT_REG) VALUES
  (87501, 1, 0, 57, 1, 87110, 87110, '2026-12-18', '08:30:00', '2026-12-18', '2027-01-18', '2026-12-18', '4.00',
   'MERIDANO 18.0', '1', '1', 2, 1, 1, '1', 0, 0, '5915', 1, 350, 350, 1, 540, 'E'),
  (87502, 1, 1, 57, 1, 87110, 87110, '2026-12-18', '11:00:00', '2026-12-18', NULL, '2026-12-18', '4.00',
   'EMISSOR TRANSPORTADORA', '1', '1', 2, 1, 1, '1', 0, 0, '5915', 1, 180, 180, 1, 540, 'E'),
  (87601, 1, 0, 65, 1, 87110, 87110, '2026-12-19', '10:00:00', '2026-12-19', NULL, '2026-12-19', '4.00',
   'MERIDANO 18.0', '1', '1', 2, 4, 1, '1', 1, 0, '5102', 1, 520, 520, 1, 540, 'E'),
  (87602, 1, 1, 65, 1, 87110, 87110, '2026-12-19', '15:30:00', '2026-12-19', NULL, '2026-12-19', '4.00',
   'EMISSOR CLIENTE', '1', '1', 2, 4, 1, '1', 1, 0, '5102', 1, 260, 260, 1, 540, 'E');
INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM, DT_DF, IDdDFe, SIT_REG) VALUES
  (87501, 8751, '2026-12-18', '2026-12-18', 87501, 'E'), (87502, 8752, '2026-12-18', '2026-12-18', 87502, 'E'),
  (87601, 8761, '2026-12-19', '2026-12-19', 87601, 'E'), (87602, 8762, '2026-12-19', '2026-12-19', 87602, 'E');
INSERT INTO fiscal_arqlf_nfe_proprio_chave (NR_DF, IDdDFe, CHAVE) VALUES
  (8751, 87501, '35261211222333000181570010000087511000087512'),
  (8752, 87502, '35261298765432000198570010000087521000087523'),
  (8761, 87601, '35261211222333000181650010000087611000087614'),
  (8762, 87602, '35261212345678000195650010000087621000087625');
-- the key's numeric code and check digit as the key spells them (positions 36-43 and 44), and the
-- presence indicator: a freight document has none ("0-Não se aplica"), a consumer sale was made
-- at the counter ("1-Operação presencial")
UPDATE fiscal_arqlf_nfe_proprio_chave SET cNF = CAST(SUBSTRING(CHAVE, 36, 8) AS UNSIGNED),
  cDV = CAST(SUBSTRING(CHAVE, 44, 1) AS UNSIGNED) WHERE NR_DF IN (8751, 8752, 8761, 8762);
UPDATE fiscal_arqlf SET indPres = '0' WHERE NR_FISCAL IN (87501, 87502);
UPDATE fiscal_arqlf SET indPres = '1' WHERE NR_FISCAL IN (87601, 87602);
INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, Item, CODPROD, uCOM, qCom, vUnCom, vProd, vNF, CFOP, SIT_REG) VALUES
  (87501, '1', 5501, 'UN', 1, 200, 200, 200, '5915', 'E'), (87501, '2', 5503, 'UN', 1, 150, 150, 150, '5915', 'E'),
  (87502, '1', 5501, 'UN', 1, 180, 180, 180, '5915', 'E'),
  (87601, '1', 5501, 'UN', 1, 400, 400, 400, '5102', 'E'), (87601, '2', 5503, 'UN', 1, 120, 120, 120, '5102', 'E'),
  (87602, '1', 5503, 'UN', 2, 130, 260, 260, '5102', 'E');
INSERT INTO fiscal_arqlf_dadosad (NR_FISCAL, infAdFisco, infAdCpl, SIT_REG) VALUES
  (87101, 'DOCUMENTO EMITIDO POR EMPRESA OPTANTE DO REGIME NORMAL',
   'RETORNO MATERIAL REPARADO - PRENOTA -87101', 'E'),
  (87102, NULL, 'REMESSA DE MATERIAL PARA CONSERTO - NF 8712', 'E'),
  (87103, NULL, 'ENTRADA DE MATERIAL PARA CONSERTO - RMR 87130', 'E'),
  (87501, NULL, 'CTe DO TRANSPORTE DO MATERIAL REPARADO DA NFe 8711', 'E'),
  (87502, NULL, 'CTe DA COLETA DO MATERIAL DO CLIENTE', 'E'),
  (87601, 'TRIBUTOS APROXIMADOS CONFORME A LEI 12.741/2012', 'VENDA AO CONSUMIDOR - NFCe 8761', 'E'),
  (87602, NULL, 'VENDA DO CLIENTE - NFCe 8762', 'E');
INSERT INTO FISCAL_ARQLF_TRANSP (IDTransp, NR_FISCAL, ModFrete, cTP) VALUES
  (87101, 87101, 0, 87501), (87501, 87501, 0, 87501), (87502, 87502, 1, 87501), (87601, 87601, 9, NULL),
  (87602, 87602, 9, NULL);
-- the supplier's NF-e 8712 came by the demo carrier, its freight paid by the centre
INSERT INTO FISCAL_ARQLF_TRANSP (IDTransp, NR_FISCAL, ModFrete, cFrete, cTP) VALUES (87102, 87102, 1, 2, 87501);
INSERT INTO FISCAL_ARQLF_TRANSP_VOL (IDTransp, IDvolume, IDtEMB, QTD_VOL, ESPECIE_VOL, PESO_LIQUIDO, PESO_BRUTO, SIT_REG)
  VALUES (87101, 87101, 1, 3, 'CAIXA', 7.5, 8.2, 'E'), (87501, 87501, 1, 2, 'CAIXA', 5, 5.6, 'E'),
         (87502, 87502, 1, 1, 'CAIXA', 2.5, 2.8, 'E'), (87601, 87601, 1, 2, 'CAIXA', 3, 3.4, 'E'),
         (87602, 87602, 1, 1, 'CAIXA', 1.5, 1.7, 'E');
UPDATE fiscal_arqlf SET dEmi = '2026-12-16', Versao = '4.00', verProc = 'MERIDANO 18.0' WHERE NR_FISCAL = 87101;
UPDATE fiscal_arqlf SET dEmi = '2026-12-17', Versao = '4.00', verProc = 'MERIDANO 18.0' WHERE NR_FISCAL = 87103;
-- the customer's document 8721 (18_detalhe_cte_nfce.sql) is an NFC-e, as its key says
UPDATE fiscal_arqlf SET IDmDF = 65, dEmi = '2026-12-17', Versao = '4.00' WHERE NR_FISCAL = 87121;
-- the own CT-e carried the units of the shipment protocol 87410
INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (87410, 87501, 'E');
INSERT INTO fin_receita (NR_RECEITA, NR_FISCAL, CRS, IDtRS, vRECEITA, SIT_REG) VALUES
  (87501, 87501, 87110, 1, 350, 'E'), (87601, 87601, 87110, 1, 520, 'E');
INSERT INTO fin_receita_relcredito (NR_RECEITA, NR_PAR, DUPLICATA, DT_VCTO, vFATURA, OPERACAO_FINANCEIRA, NR_FATURA)
  VALUES (87501, 1, '8751/1', '2027-01-18', 175, 'BOLETO', 875011), (87501, 2, '8751/2', '2027-02-18', 175, 'BOLETO', 875012),
         (87601, 1, '8761/1', '2026-12-19', 520, 'CARTAO', 876011);

-- The fields the details of the demo's NF-e showed empty because their rows lacked them:
--  * the print format and presence texts of the NF-e layout, and the freight modality 0 (the
--    sender's freight) the documents 8711 and 8713 carry;
--  * 8711: print format, presence, exit date and time, who issued, released and registered it,
--    and its three numbered volumes (packing 2, 8,2 kg in all), as the volume grid lists them;
--  * 8712 (received): its emission, versions, series, print format, presence and process;
--  * 8713: its pre-note (service pre-note, entry for repair), print format and presence;
--  * 8752, the CT-e a carrier issued: booked among the received documents, so "EMISSÃO TERCEIRO"
--    finds it (its own-issue record stays: the CT-e detail shows that record by its number).
INSERT INTO fiscalztr_nfe_danfe (tpImp, TIPO_IMPRESSAO)
  SELECT A.tpImp, A.TIPO_IMPRESSAO
  FROM (SELECT '0' AS tpImp, '0-Sem geração de DANFE' AS TIPO_IMPRESSAO UNION ALL SELECT '1', '1-DANFE normal, retrato'
        UNION ALL SELECT '2', '2-DANFE normal, paisagem' UNION ALL SELECT '3', '3-DANFE simplificado') AS A
  WHERE NOT EXISTS (SELECT 1 FROM fiscalztr_nfe_danfe D WHERE D.tpImp = A.tpImp);
INSERT INTO fiscalztr_nfe_indpres (indPres, INDICADOR_PRESENCA)
  SELECT A.indPres, A.INDICADOR_PRESENCA
  FROM (SELECT '0' AS indPres, '0-Não se aplica' AS INDICADOR_PRESENCA UNION ALL SELECT '1', '1-Operação presencial'
        UNION ALL SELECT '9', '9-Operação não presencial, outros') AS A
  WHERE NOT EXISTS (SELECT 1 FROM fiscalztr_nfe_indpres P WHERE P.indPres = A.indPres);
INSERT IGNORE INTO sis_transporte_modfrete (ModFrete, MODALIDADE_FRETE, SIT_REG) VALUES (0, 'POR CONTA DO EMITENTE', 'E');
INSERT INTO sis_srs_usuario (CUS, NOME) VALUES (87130, 'DEMO FISCAL') ON DUPLICATE KEY UPDATE NOME = NOME;

UPDATE fiscal_arqlf SET tpImp = 1, indPres = '0', dSaiEnt = '2026-12-16', hSaiEnt = '14:00:00' WHERE NR_FISCAL = 87101;
UPDATE fiscal_arqlf_nfe_proprio SET CUS = 87130, HR_EM = '10:20:00', CF_LNF = 87130, DT_LNF = '2026-12-16',
  HR_LNF = '10:40:00', CF_RNF = 87130, DT_RNF = '2026-12-16', HR_RNF = '11:05:00' WHERE NR_FISCAL = 87101;
UPDATE FISCAL_ARQLF_TRANSP_VOL SET IDtEMB = 2 WHERE IDvolume = 87101;
INSERT INTO fiscal_arqlf_transp_vol_lacres (IDvolume, NR_VOL, VOL_NF, VOL_TOTAL, QTD_VOL, MARCA, ESPECIE_VOL, nVOL,
  PESO_LIQUIDO, PESO_BRUTO, NR_LACRE, SIT_REG) VALUES
  (87101, 1, '1', '3', 1, 'OFICINA MODELO', 'CAIXA', 1, 2.3, 2.6, 871011, 'E'),
  (87101, 2, '2', '3', 1, 'OFICINA MODELO', 'CAIXA', 2, 2.5, 2.7, 871012, 'E'),
  (87101, 3, '3', '3', 1, 'OFICINA MODELO', 'CAIXA', 3, 2.7, 2.9, 871013, 'E');

UPDATE fiscal_arqlf SET dEmi = '2026-12-15', Versao = '4.00', verProc = 'EMISSOR FORNECEDOR 2.1', serie = '1',
  tpImp = 1, indPres = '1', indFinal = 0, procEmi = 0 WHERE NR_FISCAL = 87102;

UPDATE fiscal_arqlf SET PRNF = 1, IDtPRNF = 1, tpImp = 1, indPres = '0', indFinal = 0 WHERE NR_FISCAL = 87103;

INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, IDdDFe, SIT_REG) VALUES
  (87502, 8752, '2026-12-18', 87502, 'E');
