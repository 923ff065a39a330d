-- The dispatch of external-repair units in the demo: on the external-repair screen (the supervisor
-- desk's "CTRL EPF"), "Enviar" opens "CTRLEPF -CONTROLE EXTERNO DE PRODUTO E FORNECEDOR".
-- "Terceriza" lists the records waiting for dispatch (among them P889310 to P889340 of the
-- customer "CLIENTE ENVIO DEMO"); choosing the item situation "OK" lets units be marked with a
-- click, "Enviar" shows them on the dispatch page, the supplier "OFICINA ENVIO DEMO" brings its
-- carrier and freight defaults (contract 8981 prices both products), the packing "POR ORDEM DE SERVIÇO"
-- counts one volume per unit and "Salvar" dispatches them at 382 (with the purchase-order switch "N").
-- The pop-up menu's "ESTORNO" turns the screen into its maintenance: "9657-ESTORNO ENVIO", the
-- service order 88936 and Enter show dispatch 8990, which a reason, the tick and "Estornar"
-- reverse.

INSERT INTO ztr_estorno (CES, STATUS, PSE, SIT_REG) VALUES (17, 'CLIENTE D''ORIGEM', 9657, 'E');
INSERT INTO os_ctrlepf_idtipo (IDtCTRLEPF, TIPO_CTRLEPF, CTRLEPF, SEL, SIT_REG) VALUES
  (1, 'TERCERIZAÇÃO', 'TERZ', 'T', 'E'), (3, 'RMA', 'RMA', 'T', 'E')
  ON DUPLICATE KEY UPDATE CTRLEPF = VALUES(CTRLEPF), SEL = 'T';
INSERT INTO osztr_sititem (SIT_ITEM, SIT_REG)
  SELECT 'OK', 'E' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM osztr_sititem WHERE SIT_ITEM = 'OK');
INSERT INTO osztr_sititem (SIT_ITEM, SIT_REG)
  SELECT 'DIVERGENTE', 'E' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM osztr_sititem WHERE SIT_ITEM = 'DIVERGENTE');
INSERT INTO confmrd_financeiro (CTRLEPF_OCF, cRSS, SIT_REG)
  SELECT 'N', 1, 'E' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM confmrd_financeiro WHERE cRSS = 1);

INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, SIT_REG) VALUES (88985, 1, 1, 'CLIENTE ENVIO DEMO', 'E');
-- the units came in under a receipt protocol of their own customer, whose NF-e the screens read the
-- customer from (the maintenance screen, the remittance's unit list) as the orders name it
INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, DT_EM, SIT_REG) VALUES
  (88951, 1, 88985, '2026-12-09', 'E');
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES
  (88951, 88951, 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES
  (88951, 4322, '2026-12-09', 'E');
INSERT INTO sis_rs_fornecedor (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, ETIQUETA, TF_S, SIT_REG) VALUES
  (88980, 4, 1, 'OFICINA ENVIO DEMO', 'OFICINA ENVIO DEMO - SP', 'S', 'E');
INSERT INTO adm_contrato (NR_CTRATO, CRS, IDtRS, cCSF, SIT_REG) VALUES (8981, 88980, 4, 1, 'E');
INSERT INTO fin_tabvalcontrato (NR_CTRATO, CODPROD, vSERV, PRZe, SIT_REG) VALUES
  (8981, 88970, 120.50, '15', 'E'), (8981, 88010, 79.50, '15', 'E');
INSERT INTO sis_rs_fornecedor_fiscal_frete_saida (cRS, ModFrete, cFrete, cTP, IDtCTRLS, TTCM) VALUES
  (88980, 1, 2, 88975, 2, NULL);

INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, CRS, DT_EM, HR_EM, SIT_REG) VALUES
  (88931, 88951, 88970, 'P889310', 'DEMO-V931', 'CLI-V931', 16, 'N', 'OK', 1, 88985, '2026-12-10', '09:00:00', 'E'),
  (88932, 88951, 88970, 'P889320', 'DEMO-V932', 'CLI-V932', 16, 'N', 'OK', 1, 88985, '2026-12-10', '09:05:00', 'E'),
  (88933, 88951, 88010, 'P889330', 'DEMO-V933', 'CLI-V933', 16, 'N', 'OK', 1, 88985, '2026-12-10', '09:10:00', 'E'),
  (88934, 88951, 88010, 'P889340', 'DEMO-V934', 'CLI-V934', 16, 'N', 'OK', 1, 88985, '2026-12-10', '09:15:00', 'E'),
  (88936, 88951, 88970, 'P889360', 'DEMO-V936', 'CLI-V936', 16, 'N', 'OK', 1, 88985, '2026-12-10', '09:20:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88931, 88951, 2, 3, 380, 1, '2026-12-10', '09:00:00', 'E'),
  (88932, 88951, 2, 3, 380, 1, '2026-12-10', '09:05:00', 'E'),
  (88933, 88951, 2, 3, 380, 1, '2026-12-10', '09:10:00', 'E'),
  (88934, 88951, 2, 3, 380, 1, '2026-12-10', '09:15:00', 'E'),
  (88936, 88951, 2, 3, 382, 1, '2026-12-10', '09:20:00', 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, RMR, ITEM, CRS, CODPROD, CTRL_INTERNO, SERIE_PECA, SIT_REG) VALUES
  (1, 88931, 88951, 1, 88985, 88970, 'P889310', 'DEMO-V931', 'E'),
  (1, 88932, 88951, 2, 88985, 88970, 'P889320', 'DEMO-V932', 'E'),
  (1, 88933, 88951, 3, 88985, 88010, 'P889330', 'DEMO-V933', 'E'),
  (1, 88934, 88951, 4, 88985, 88010, 'P889340', 'DEMO-V934', 'E'),
  (1, 88936, 88951, 5, 88985, 88970, 'P889360', 'DEMO-V936', 'E');
-- the items' party is the customer (type 1), as the incoming note names it
UPDATE fiscal_lfrelretorno SET IDtRS = 1 WHERE NR_OS IN (88931, 88932, 88933, 88934, 88936);
INSERT INTO os_ctrlepf_envio (NR_ENVIO, IDtCTRLEPF, IDtRS, cRS, ModFrete, cFrete, cTP, IDtCTRLS, IDtEMB, QTD_VOL,
                              CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (8990, 1, 4, 88980, 1, 2, 88975, 2, 1, 1, 1, '2026-12-12', '10:00:00', 382, 'E');
INSERT INTO os_ctrlepf (IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, HR_EM, SPS, SIT_REG, NR_ENVIO) VALUES
  (1, 0, 88931, 1, '2026-12-11', '10:00:00', 380, 'E', NULL),
  (1, 0, 88932, 1, '2026-12-11', '10:05:00', 380, 'E', NULL),
  (1, 0, 88933, 1, '2026-12-11', '10:10:00', 380, 'E', NULL),
  (1, 0, 88934, 1, '2026-12-11', '10:15:00', 380, 'E', NULL),
  (1, 1, 88936, 1, '2026-12-11', '10:20:00', 382, 'E', 8990);
