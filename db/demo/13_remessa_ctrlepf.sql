-- The remittance of external-repair dispatches in the demo: on the external-repair screen (the
-- supervisor desk's "CTRL EPF"), "Remessa CTRLEPF" opens "CONTROLE DE REMESSA". Choosing
-- "653-REMESSA CTRLEPF" lists the dispatches waiting for a remittance; on the "Pesquisa" page the
-- supplier "OFICINA BETA DEMO" narrows them to dispatches 8897 (two units) and 8898 (one unit),
-- which share their transport and can be marked together; "ENVIAR" shows the note's defaults and
-- its staged item (product 88970 at 100,00 each), a delivery kind offers "Concluir". Dispatch
-- 8899 travels another way (freight mode 9) and is refused beside the other two; dispatch 8900
-- (the external-repair query's, db/demo/14_consulta_ctrlepf.sql) waits after them. The pop-up
-- menu's "REIMPRIMIR" and "ESTORNAR " reprint or reverse a concluded remittance by its RMX.

INSERT INTO ztr_estorno (CES, STATUS, PSE, SIT_REG) VALUES (14, 'REMESSA LANÇADA ERRADA', 9665, 'E');

INSERT IGNORE INTO os_ctrlepf_idtipo (IDtCTRLEPF, TIPO_CTRLEPF, SIT_REG) VALUES
  (1, 'TERCERIZAÇÃO', 'E'), (2, 'GAR.TERCZ', 'E'), (3, 'RMA', 'E');
INSERT IGNORE INTO sis_transporte_modfrete (ModFrete, MODALIDADE_FRETE, SIT_REG) VALUES
  (1, 'POR CONTA DO DESTINATARIO', 'E'), (9, 'SEM FRETE', 'E');
INSERT IGNORE INTO sis_transporte_frete (cFRETE, NOME_FRETE, SIT_REG) VALUES (2, 'FOB', 'E');
INSERT IGNORE INTO derec_ctrls_idtipo (IDtCTRLS, TIPO_CTRLS) VALUES
  (1, 'CR-CLIENTE RETIRA'), (2, 'EM-ENTREGA MATERIAL'), (3, 'CM-COLETA MATERIAL');
INSERT IGNORE INTO derec_embalagem_idtipo (IDtEMB, TIPO_EMB, SIT_REG) VALUES
  (1, '01-NORMAL', 'E'), (2, '02-AGRUPADA', 'E');
INSERT IGNORE INTO derec_ctrls_ttcm (TTCM, TIPO_COLETA, SIT_REG) VALUES
  (1, '01-COLETA AUTOMATICA-PROGRAMADA POR CLIENTE', 'E'),
  (2, '02-SOLICITAR COLETA - A TRANSPORTADORA DO CLIENTE', 'E'),
  (3, '03-INFORMAR AO CLIENTE QUE EXISTE COLETA PRONTA  NO CTRLSAIDA', 'E');
INSERT IGNORE INTO ztr_protocolo_envio_tipoentrega (IDtENTREGA, TIPO_ENTREGA, SIT_REG) VALUES
  (1, '1-EM MÃOS', 'E'), (2, '2-ELEVADOR', 'E');
INSERT IGNORE INTO ztr_prenota (PRNF, NOME_PRENOTA) VALUES (18, 'PRENOTA REMESSA CTRLEPF');
INSERT IGNORE INTO fiscalztr_ofe (OFE, OPERACAO_ESPECIFICA, IDtOFE) VALUES
  (34, 'REMESSA EM GARANTIA', 2), (37, 'REMESSA PARA CONSERTO', 2), (41, 'REMESSA RMA', 2);
INSERT INTO fiscalztr_natoperacao (CNOP, NATUREZA_OPERACAO, SIT_REG)
  SELECT '3', 'REMESSA PARA CONSERTO', 'E' FROM DUAL
  WHERE NOT EXISTS (SELECT 1 FROM fiscalztr_natoperacao WHERE CNOP = '3');
INSERT IGNORE INTO fiscalztr_tldf (TLDF, LDF) VALUES (1, 'LIVRO DE SAIDA');
INSERT IGNORE INTO sis_rs_transportadora (CRS, RAZAO_SOCIAL, SIT_REG) VALUES (88975, 'TRANSPORTADORA DEMO', 'E');

INSERT INTO sis_rs_fornecedor (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, ETIQUETA, TF_S, SIT_REG) VALUES
  (88970, 4, 1, 88970, 'OFICINA BETA DEMO', 'OFICINA BETA DEMO - SP', 'S', 'E');
INSERT INTO sis_rs_fornecedor_fiscal (CRS, PARTCOD) VALUES (88970, 'N');

-- (repaired at the laboratory's desktop sector, where the receiving desk sends it back from the
-- workshop)
INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, NOME_PROD, TC, NCM, orig, cDepto, cSetor, SIT_REG) VALUES
  (88970, 'MOD-BETA', 'MODULO BETA DEMO', 'MODULO BETA DEMO', 'S', '84733049', 0, 4, 22, 'E');
INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES (88970, 'PN-BETA-1', 'E');
INSERT INTO sis_produto_servico (CODPROD, vPRODUTO, SIT_REG) VALUES (88970, 100, 'E');

INSERT INTO os_ctrlepf_envio (NR_ENVIO, IDtCTRLEPF, IDtRS, cRS, ModFrete, cFrete, cTP, IDtCTRLS, IDtEMB, QTD_VOL,
                              TTCM, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (8897, 1, 4, 88970, 1, 2, 88975, 2, 1, 2, 1, 1, '2026-12-14', '10:00:00', 382, 'E'),
  (8898, 1, 4, 88970, 1, 2, 88975, 2, 1, 1, 1, 1, '2026-12-15', '10:00:00', 382, 'E'),
  (8899, 1, 4, 88970, 9, 2, 88975, 2, 1, 1, 1, 1, '2026-12-15', '11:00:00', 382, 'E');
INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88971, 88950, 88970, 'P889710', 'DEMO-R971', 'CLI-R971', 16, 'N', 'OK', 1, '2026-12-03', '09:00:00', 'E'),
  (88972, 88950, 88970, 'P889720', 'DEMO-R972', 'CLI-R972', 16, 'N', 'OK', 1, '2026-12-03', '09:05:00', 'E'),
  (88973, 88950, 88970, 'P889730', 'DEMO-R973', 'CLI-R973', 16, 'N', 'OK', 1, '2026-12-03', '09:10:00', 'E'),
  (88974, 88950, 88970, 'P889740', 'DEMO-R974', 'CLI-R974', 16, 'N', 'OK', 1, '2026-12-03', '09:15:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88971, 88950, 382, 1, '2026-12-14', '10:00:00', 'E'),
  (88972, 88950, 382, 1, '2026-12-14', '10:00:00', 'E'),
  (88973, 88950, 382, 1, '2026-12-15', '10:00:00', 'E'),
  (88974, 88950, 382, 1, '2026-12-15', '11:00:00', 'E');
INSERT INTO os_ctrlepf (NR_CTRLEPF, IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, HR_EM, SPS, SIT_REG, NR_ENVIO) VALUES
  (88971, 1, 1, 88971, 1, '2026-12-13', '09:00:00', 382, 'E', 8897),
  (88972, 1, 1, 88972, 1, '2026-12-13', '09:00:00', 382, 'E', 8897),
  (88973, 1, 1, 88973, 1, '2026-12-13', '09:00:00', 382, 'E', 8898),
  (88974, 1, 1, 88974, 1, '2026-12-13', '09:00:00', 382, 'E', 8899);
