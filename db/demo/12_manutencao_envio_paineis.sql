-- The dispatch maintenance's search panels, sheets and reversal (menu "RMR - MANUTENÇÃO ENVIO"):
-- a chain of customers (headquarters 5401 "REDE CINQUENTA E QUATRO SA" and its branch "FILIAL
-- NORTE"), a service and a stock product, and three protocols with one sending each:
--   54001, service (type 1) of the headquarters, sent to the laboratory with three items: reprint
--     its protocol sheet with "RI03-REIMPRIMIR PROTOCOLO DE ENVIO", or undo the send with
--     "ES01-ESTORNAR ENVIO RMR";
--   54002, purchase (type 8) of the branch, sent to stock with two stock units: its "RelEstoque"
--     page lists them and "RELESTQ" prints them;
--   54003, service of the headquarters, released by the laboratory (999) with four items, one
--     cancelled: reverse the release with "ES02-ESTORNAR LIBERACAO LABORATORIO".
-- The sendings take the next free numbers; the result list of the search tab shows them.

INSERT IGNORE INTO meridano_anos (ANO, SIT_REG) VALUES ('2024', 'E');

INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL, SIT_REG) VALUES
  (5401, 1, 3, 5401, 'REDE CINQUENTA E QUATRO SA', 'MATRIZ', 'E'),
  (5402, 1, 4, 5401, 'REDE CINQUENTA E QUATRO SA', 'FILIAL NORTE', 'E');

INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, TC, cDepto, cSetor, SIT_REG) VALUES
  (54501, 'SV5401', 'PLACA DE SERVICO CINQUENTA', 'S', 4, 21, 'E'),
  (54502, 'ES5402', 'MODULO DE ESTOQUE CINQUENTA', 'E', 12, 7, 'E');
INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES
  (54501, 'PN-54-SERV', 'E'), (54502, 'PN-54-ESTQ', 'E');

INSERT INTO derec_rmr (RMR, IDtRMR, IDtPSS, IDtRMERC, SPS, SIT_REG, DT_EM, HR_EM, CUS, QTD_Itens, QTD_TotItens) VALUES
  (54001, 1, 1, 1, 200, 'E', '2024-06-10', '08:00:00', 1, 3, 3),
  (54002, 8, 1, 7, 300, 'E', '2024-06-11', '08:00:00', 1, 2, 2),
  (54003, 1, 1, 1, 999, 'E', '2024-06-12', '08:00:00', 1, 4, 4);
INSERT INTO fiscal_arqlf (NR_FISCAL, IDF_EM, IDtRS, CRS, CMZ, SIT_REG) VALUES
  (54301, 1, 1, 5401, 5401, 'E'), (54302, 1, 1, 5402, 5401, 'E'), (54303, 1, 1, 5401, 5401, 'E');
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES
  (54001, 54301, 'E'), (54002, 54302, 'E'), (54003, 54303, 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES
  (54301, 5431, '2024-06-10', 'E'), (54302, 5432, '2024-06-11', 'E'), (54303, 5433, '2024-06-12', 'E');

-- the purchase of 54002: stock type 1 (the sales book), its invoice item and its units
INSERT INTO compra (nCPRA, RMR, TE, SIT_REG) VALUES (5401, 54002, 1, 'E');
INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, Item, CODPROD, qCom, SIT_REG) VALUES (54302, '1', '54502', 2, 'E');
INSERT INTO fiscal_lfrelestqvda (IDPROD, RMR, ITEM, CODPROD, CTRL_INTERNO, SERIE_PECA, SIT_REG) VALUES
  (54601, 54002, 1, 54502, 'P054601', 'SE-54601', 'E'),
  (54602, 54002, 2, 54502, 'P054602', 'SE-54602', 'E');

INSERT INTO os (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, SIT_ITEM, SIT_REG) VALUES
  (54201, 54001, 54501, 'P054201', 'SN-54201', 'SC-54201', 19, 'OK', 'E'),
  (54202, 54001, 54501, 'P054202', 'SN-54202', 'SC-54202', 19, 'OK', 'E'),
  (54203, 54001, 54501, 'P054203', 'SN-54203', 'SC-54203', 19, 'OK', 'E'),
  (54204, 54003, 54501, 'P054204', 'SN-54204', 'SC-54204', NULL, 'OK', 'E'),
  (54205, 54003, 54501, 'P054205', 'SN-54205', 'SC-54205', NULL, 'OK', 'E'),
  (54206, 54003, 54501, 'P054206', 'SN-54206', 'SC-54206', NULL, 'OK', 'E'),
  (54207, 54003, 54501, 'P054207', 'SN-54207', 'SC-54207', NULL, 'OK', 'E');

-- 54001's units as goods-in made them and the send left them: at the laboratory's door (200, as
-- the send to it writes them), each with its service account and its line of the entry note's
-- return, so that the release, the bench and the shipment carry them on
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (54201, 54001, 200, 1, 1, '2024-06-10', '08:00:00', 'E'),
  (54202, 54001, 200, 1, 1, '2024-06-10', '08:00:00', 'E'),
  (54203, 54001, 200, 1, 1, '2024-06-10', '08:00:00', 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, NR_FISCAL, CRS, IDtRS, CODPROD, CCSP, NR_NFE, DT_NFE, SIT_REG) VALUES
  (1, 54201, 54301, 5401, 1, 54501, 19, 5431, '2024-06-10', 'E'),
  (1, 54202, 54301, 5401, 1, 54501, 19, 5431, '2024-06-10', 'E'),
  (1, 54203, 54301, 5401, 1, 54501, 19, 5431, '2024-06-10', 'E');

INSERT INTO derec_rmr_posicao (RMR, IDtENTREGA, IDtENVIO, dPSS, cSetor, DT_EVP, HR_EVP, CF_EVP, DT_LDP, HR_LDP, CF_LDP,
                               SIT_LDP, QTDE, SPS, SIT_REG) VALUES
  (54001, 2, 1, 10, 21, '2024-06-13', '09:00:00', 1, NULL, NULL, NULL, NULL, 3, 200, 'E'),
  (54002, 2, 1, 3, 7, '2024-06-13', '09:10:00', 1, NULL, NULL, NULL, NULL, 2, 300, 'E'),
  (54003, 2, 1, 10, 21, '2024-06-13', '09:20:00', 1, '2024-06-14', '10:00:00', 1, 1, 4, 999, 'E');

INSERT INTO derec_rmr_reldados (RMR, ITEM, SUBITEM, NR_OS, IDprod, nENVIO, QTDE, SPS, SIT_REG)
  SELECT p.RMR, i.ITEM, '0', i.NR_OS, i.IDPROD, p.nENVIO, 1, p.SPS, i.SIT_REG
  FROM derec_rmr_posicao p
  JOIN (SELECT 54001 AS RMR, 1 AS ITEM, 54201 AS NR_OS, NULL AS IDPROD, 'E' AS SIT_REG
        UNION ALL SELECT 54001, 2, 54202, NULL, 'E' UNION ALL SELECT 54001, 3, 54203, NULL, 'E'
        UNION ALL SELECT 54003, 1, 54204, NULL, 'E' UNION ALL SELECT 54003, 2, 54205, NULL, 'E'
        UNION ALL SELECT 54003, 3, 54206, NULL, 'X' UNION ALL SELECT 54003, 4, 54207, NULL, 'E'
        UNION ALL SELECT 54002, 1, NULL, 54601, 'E' UNION ALL SELECT 54002, 2, NULL, 54602, 'E') i
    ON i.RMR = p.RMR
  WHERE p.RMR IN (54001, 54002, 54003);
