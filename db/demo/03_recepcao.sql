-- The receipt protocol screen (menu "RMR"): the detail's procedure and process in the catalogue
-- (the sendings and releases are installation rows), the code tables of its combos, protocol types, departments and sectors, and protocols and sendings at
-- each status the screen works on.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/32_catalogo_recepcao.sql).

INSERT INTO ztr_estorno (CES, STATUS, PSE, SIT_REG) VALUES
  (1, 'ENVIO INDEVIDO', 9236, 'E'),
  (2, 'SETOR ERRADO', 9236, 'E'),
  (3, 'LIBERACAO INDEVIDA', 9407, 'E');

INSERT INTO ztr_protocolo_destino (dPSS, DESTINO_PSS, SIT_REG) VALUES
  (2, '2-CONTROLE PRODUÇÃO', 'E'), (3, '3-ESTOQUE', 'E'), (4, '4-CTRL QUALIDADE', 'E'),
  (10, '10-LABORATORIO', 'E'), (11, '11-FERRAMENTARIA', 'E');
INSERT INTO ztr_protocolo_destino_posicao (SIT_LDP, POSICAO_LDP, SIT_REG) VALUES
  ('1', 'LIBERADO', 'E'), ('2', 'NÃO CONFORME', 'E');
INSERT INTO ztr_protocolo_motivo_recusa (sRNCP, RECUSA, SIT_REG) VALUES
  ('1', 'MATERIAL DIVERGENTE', 'E'), ('2', 'MATERIAL AVARIADO', 'E');
INSERT INTO ztr_protocolo_posicao_rnc (SIT_RNCP, POSICAO_PSS_RNCP, SIT_REG) VALUES
  ('1', 'REENVIAR AO DESTINO', 'E'), ('2', 'RETER NO RECEBIMENTO', 'E');
INSERT INTO ztr_protocolo_idtipo (IDtPSS, TIPO_PROTOCOLO, SIT_REG) VALUES
  (1, 'PROTOCOLO DE RECEBIMENTO', 'E');
INSERT INTO ztr_protocolo_envio_tipoentrega (IDtENTREGA, TIPO_ENTREGA, SIT_REG) VALUES
  (1, '1-EM MÃOS', 'E'), (2, '2-ELEVADOR', 'E');
INSERT INTO ztr_protocolo_envio (IDtENVIO, TIPO_ENVIO, SIT_REG) VALUES
  (1, '1-NORMAL', 'E'), (2, '2-URGENTE', 'E');
INSERT INTO derec_rmerc_idtipo (IDtRMERC, TIPO_RMERC) VALUES
  (1, 'RMERC DE SERVIÇO'), (7, 'RMERC DE COMPRA');
INSERT INTO sis_rs_idtipo (IDtRS, TIPO_RS, SIT_REG) VALUES
  (1, 'CLIENTE', 'E'), (4, 'FORNECEDOR', 'E'), (10, 'EMPRESA', 'E');

-- protocol types and the destinations each may be sent to
INSERT INTO derec_rmr_idtipo (IDtRMR, TIPO_RMR, LABO, ESTQ, CTRLQ, CTRLP, FERR, SIT_REG) VALUES
  (1, 'SERVIÇO', 'S', 'N', 'N', 'S', 'S', 'E'), (2, 'GARANTIA', 'N', 'N', 'S', 'N', 'N', 'E'),
  (3, 'CTRLEPF', 'S', 'N', 'S', 'N', 'N', 'E'), (4, 'ESTOQUE', 'N', 'S', 'S', 'N', 'N', 'E'),
  (5, 'COMPRA', 'N', 'S', 'S', 'N', 'N', 'E'), (6, 'DEVOLUÇÃO', 'N', 'N', 'S', 'N', 'N', 'E'),
  (7, 'CONTROLE PRODUÇÃO', 'S', 'N', 'N', 'S', 'S', 'E'), (8, 'AQUISIÇÃO', 'N', 'S', 'N', 'S', 'N', 'E'),
  (9, 'RETORNO', 'S', 'N', 'N', 'S', 'S', 'E'), (10, 'ORDEM INTERNA', 'S', 'N', 'N', 'S', 'S', 'E'),
  (11, 'CONSIGNAÇÃO', 'N', 'S', 'N', 'N', 'N', 'E'), (12, 'DEVOLUÇÃO DE MERCADORIA', 'N', 'S', 'S', 'N', 'N', 'E'),
  (13, 'QUALIDADE', 'N', 'N', 'S', 'S', 'N', 'E'), (14, 'MATERIAL', 'N', 'N', 'S', 'N', 'N', 'E'),
  (15, 'FERRAMENTAL', 'N', 'N', 'N', 'N', 'S', 'E');

INSERT INTO sis_rs_empresa_diretoria_depto (cDepto, NOME_DEPTO, dPSS, SEL_SERV, SIT_REG) VALUES
  (4, 'LABORATORIO', 10, 'S', 'E'), (12, 'ESTOQUE', 3, 'N', 'E'), (14, 'CTRL QUALIDADE', 4, 'N', 'E'),
  (15, 'CTRL PRODUÇÃO', 2, 'N', 'E');
INSERT INTO sis_rs_empresa_diretoria_depto_setor (cSetor, NOME_SETOR, cDepto, SETOR, SIT_REG) VALUES
  (21, 'LAB NOTEBOOK', 4, '21', 'E'), (22, 'LAB DESKTOP', 4, '22', 'E'), (7, 'ESTOQUE', 12, '7', 'E'),
  (8, 'CTRL QUALIDADE', 14, '8', 'E'), (51, 'CTRL PRODUCAO', 15, '51', 'E');

-- waiting sendings older than this many days hold the others back
INSERT INTO confmrd_derec (DIAS_RMR, cRSS, SIT_REG) VALUES ('900', 1, 'E');

INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, SIT_REG) VALUES
  (100, 1, 1, 100, 'CLIENTE CEM LTDA', 'E'), (300, 1, 1, 300, 'CLIENTE TESTE LTDA', 'E');

-- protocols: two waiting to be sent (49), one behind each kind of sending
INSERT INTO derec_rmr (RMR, IDtRMR, IDtPSS, IDtRMERC, SPS, SIT_REG, DT_EM, HR_EM, CUS, QTD_Itens, QTD_TotItens) VALUES
  (5001, 1, 1, 1, 49, 'E', '2024-03-10', '09:15:00', 1, 3, 3),
  (5002, 1, 1, 1, 49, 'E', '2024-03-12', '09:15:00', 1, 2, 2),
  (5005, 3, 1, 1, 299, 'E', '2024-04-02', '09:15:00', 1, 1, 1),
  (5006, 4, 1, 1, 110, 'E', '2024-02-20', '09:15:00', 1, 1, 1),
  (5007, 5, 1, 1, 421, 'E', '2024-05-05', '09:15:00', 1, 1, 1),
  (5008, 8, 1, 1, 300, 'E', '2024-01-15', '09:15:00', 1, 1, 1),
  (5009, 1, 1, 1, 200, 'E', '2024-03-08', '09:15:00', 1, 1, 1),
  (5012, 12, 1, 1, 30, 'E', '2023-03-20', '09:15:00', 1, 1, 1);

-- the entry NF-e of each protocol, with its customer (the sendings' lists name it)
INSERT INTO fiscal_arqlf (NR_FISCAL, IDF_EM, IDtRS, CRS, CMZ, SIT_REG) VALUES
  (9001, 1, 1, 300, 300, 'E'), (9002, 1, 1, 100, 100, 'E'), (9009, 1, 1, 300, 300, 'E');
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES
  (5001, 9001, 'E'), (5002, 9002, 'E'), (5009, 9009, 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES
  (9001, 1234, '2024-03-10', 'E'), (9002, 1235, '2024-03-12', 'E'), (9009, 1233, '2024-03-08', 'E');

INSERT INTO derec_rmr_reldados (RMR, ITEM, SUBITEM, NR_OS, QTDE, SPS, SIT_REG) VALUES
  (5001, 1, '0', 5101, 1, 49, 'E'), (5001, 2, '0', 5102, 1, 49, 'E'), (5001, 3, '0', 5103, 1, 49, 'E'),
  (5002, 1, '0', 5201, 1, 49, 'E'), (5002, 2, '0', 5202, 1, 49, 'E');

INSERT INTO derec_rmr_posicao (RMR, IDtENTREGA, IDtENVIO, dPSS, cSetor, DT_EVP, HR_EVP, CF_EVP, QTDE, SPS, SIT_REG) VALUES
  (5009, 2, 1, 10, 21, '2024-03-09', '09:30:00', 1, 1, 200, 'E'),
  (5008, 2, 1, 2, 51, '2024-01-16', '09:30:00', 1, 1, 300, 'E'),
  (5005, 2, 1, 11, NULL, '2024-04-03', '09:30:00', 1, 1, 299, 'E'),
  (5007, 2, 1, 4, 8, '2024-05-06', '09:30:00', 1, 1, 421, 'E'),
  (5006, 2, 1, 3, 7, '2024-02-21', '09:30:00', 1, 1, 110, 'E'),
  (5012, 2, 1, 3, 7, '2023-03-21', '09:30:00', 1, 1, 30, 'E');

-- what the display shows of them: products and service orders of the items, the items that went
-- with each sending, the entry document of 5001 in full, the goods return of 5012, the purchase
-- of 5007 and the entry invoice of 5008
INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, TC, cDepto, cSetor, SIT_REG) VALUES
  (5501, 'NB-100', 'NOTEBOOK X', 'S', 4, 21, 'E'), (5502, 'DT-200', 'DESKTOP Y', 'S', 4, 22, 'E'),
  (5503, 'NB-300', 'NOTEBOOK Z', 'S', 4, 21, 'E');
INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES
  (5501, 'PN-100', 'E'), (5502, 'PN-200', 'E'), (5503, 'PN-300', 'E');
INSERT INTO os (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, SIT_ITEM, SIT_REG) VALUES
  (5101, 5001, 5501, 'P005101', 'SN-5101', 'SC-5101', 'OK', 'E'), (5102, 5001, 5501, 'P005102', 'SN-5102', 'SC-5102', 'OK', 'E'),
  (5103, 5001, 5503, 'P005103', 'SN-5103', 'SC-5103', 'OK', 'E'), (5201, 5002, 5501, 'P005201', 'SN-5201', 'SC-5201', 'OK', 'E'),
  (5202, 5002, 5502, 'P005202', 'SN-5202', 'SC-5202', 'OK', 'E'), (5109, 5009, 5501, 'P005109', 'SN-5109', 'SC-5109', 'OK', 'E'),
  (5105, 5005, 5501, 'P005105', 'SN-5105', 'SC-5105', 'OK', 'E'), (5106, 5006, 5502, 'P005106', 'SN-5106', 'SC-5106', 'OK', 'E');
INSERT INTO fiscal_lfrelestqvda (IDPROD, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA) VALUES
  (7001, 5012, 5502, 'P007001', 'SE-7001'), (7002, 5007, 5501, 'P007002', 'SE-7002');
INSERT INTO derec_rmr_reldados (RMR, ITEM, SUBITEM, NR_OS, IDprod, nENVIO, QTDE, SPS, SIT_REG) VALUES
  (5009, 1, '0', 5109, NULL, 1, 1, 200, 'E'), (5005, 1, '0', 5105, NULL, 3, 1, 299, 'E'),
  (5006, 1, '0', 5106, NULL, 5, 1, 110, 'E'), (5007, 1, '0', NULL, 7002, 4, 1, 421, 'E'),
  (5012, 1, '0', NULL, 7001, 6, 1, 30, 'E');

UPDATE fiscal_arqlf SET PRNF = 1, IDtPRNF = 1, CNOP = '1915', tpNF = 0, OFE = 20, TLDF = 1, IDsitDF = 1, IDmDF = 55,
  DT_LDF = '2024-03-10', dSaiEnt = '2024-03-10', hSaiEnt = '08:30:00' WHERE NR_FISCAL = 9001;
INSERT INTO ztr_prenota (PRNF, NOME_PRENOTA) VALUES (1, 'PRENOTA DE SERVIÇO');
INSERT INTO ztr_prenota_idtipo (IDtPRNF, TIPO_PRENOTA) VALUES (1, 'ENTRADA PARA REPARO');
INSERT INTO fiscalztr_natoperacao (CNOP, NATUREZA_OPERACAO) VALUES ('1915', 'ENTRADA PARA CONSERTO');
INSERT INTO fiscalztr_idf_em (IDF_EM, IDENTIFICAO_EMISSOR) VALUES (0, 'EMISSAO PROPRIA'), (1, 'EMISSAO DE TERCEIROS');
INSERT INTO fiscalztr_modelodocfiscal (IDmDF, mDF, MODELO_FISCAL, SIT_REG) VALUES (55, '55', 'NOTA FISCAL ELETRONICA', 'E');
INSERT INTO fiscalztr_ofe (OFE, OPERACAO_ESPECIFICA, IDtOFE) VALUES (20, 'CONSERTO', 2);
INSERT INTO fiscalztr_ofe_idtipo (IDtOFE, TIPO_OFE) VALUES (2, 'SERVIÇO');
INSERT INTO fiscalztr_sitdf (IDsitDF, SITUACAO) VALUES (1, 'DOCUMENTO REGULAR');
INSERT INTO fiscalztr_tldf (TLDF, LDF) VALUES (1, 'LIVRO DE ENTRADA');
INSERT INTO fiscal_arqlf_transp (NR_FISCAL, ModFrete, cFrete, cTP, SIT_REG) VALUES (9001, 1, 2, 500, 'E');
INSERT INTO sis_transporte_modfrete (ModFrete, MODALIDADE_FRETE, SIT_REG) VALUES (1, 'POR CONTA DO DESTINATARIO', 'E');
INSERT INTO sis_transporte_frete (cFrete, NOME_FRETE, SIT_REG) VALUES (2, 'FOB', 'E');
INSERT INTO sis_rs_transportadora (CRS, RAZAO_SOCIAL, SIT_REG) VALUES (500, 'TRANSPORTES RAPIDOS', 'E');
INSERT INTO fiscal_arqxml_entrada (VNRXML, RMR, CUS, DT_EM, HR_EM) VALUES (77, 5001, 1, '2024-03-10', '09:20:00');

INSERT INTO devmerc (nDevMerc, IDtDevMerc, IDeDevMerc, Tp_Dev, mDevMerc, sEmbDevMerc, aDevMerc, IDtRS, CRS, TE, SPS, SIT_REG) VALUES
  (1, 1, 1, '1', '2', '1', '1', 1, 300, 1, 30, 'E');
INSERT INTO devmerc_arqlf_entrada (nDevMerc, RMR) VALUES (1, 5012);
INSERT INTO devmercztr_idtipo (IDtDevMerc, TIPO_DEVMERC) VALUES (1, 'DEVOLUÇÃO TOTAL');
INSERT INTO devmercztr_idespecie (IDeDevMerc, ESPECIE_DEVMERC) VALUES (1, 'DEVOLUÇÃO DE CLIENTE');
INSERT INTO devmercztr_dev (Tp_Dev, TIPO_DEV) VALUES ('1', 'DEVOLUÇÃO FISICA');
INSERT INTO devmerc_motivo (mDevMerc, MOTIVO_DevMerc) VALUES ('2', 'PRODUTO COM DEFEITO');
INSERT INTO devmercztr_embalagem (sEmbDevMerc, SITUACAO_EMBDevMerc) VALUES ('1', 'EMBALAGEM ORIGINAL');
INSERT INTO devmercztr_acao (aDevMerc, ACAO_DevMerc) VALUES ('1', 'RETORNAR AO ESTOQUE');
INSERT INTO estoqueztr_tipo (TE, NOME_ESTOQUE) VALUES (1, 'ESTOQUE DE REVENDA'), (2, 'ESTOQUE DE USO');

INSERT INTO compra (nCPRA, RMR, TE, SIT_REG) VALUES (1, 5007, 1, 'E');
INSERT INTO fiscal_arqlf (NR_FISCAL, IDF_EM, SIT_REG) VALUES (9008, 1, 'E');
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (5008, 9008, 'E');
INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, Item, CODPROD, qCom, SIT_REG) VALUES
  (9008, '1', '5502', 2, 'E'), (9008, '2', '5502', 2, 'E'), (9008, '3', '5501', 1, 'E');
-- the purchase of 5008 went to the resale stock: its five units in the sales-stock book, the stock
-- relation the receipt screens list for it
INSERT INTO compra (nCPRA, RMR, TE, SIT_REG) VALUES (2, 5008, 1, 'E');
INSERT INTO fiscal_lfrelestqvda (IDPROD, RMR, ITEM, nCPRA, CODPROD, CTRL_INTERNO, SERIE_PECA, PN_CLIENTE, SIT_REG) VALUES
  (7011, 5008, 1, 2, 5502, 'P007011', 'SE-7011', 'PN-200', 'E'), (7012, 5008, 1, 2, 5502, 'P007012', 'SE-7012', 'PN-200', 'E'),
  (7013, 5008, 2, 2, 5502, 'P007013', 'SE-7013', 'PN-200', 'E'), (7014, 5008, 2, 2, 5502, 'P007014', 'SE-7014', 'PN-200', 'E'),
  (7015, 5008, 3, 2, 5501, 'P007015', 'SE-7015', 'PN-100', 'E');
