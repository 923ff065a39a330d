-- The roads of the receiving departments' transfers, walkable from the main window by the demo
-- user, each unit at the start of its road or at a status on it:
--   protocol 5002 (units 5201, 5202 at 49): "RMR" › "RC00-ENVIAR MATERIAL LABORATORIO", the
--     destination "11-FERRAMENTARIA", "Concluir" (353); "RMR" › "LB03-LIBERAR MATERIAL
--     FERRAMENTARIA", the sending, "LIBERADO", "Liberar" (the units 301, production control's).
--     Protocol 5015's sending waits there already (unit 5115 at 353).
--   P009641, an internal production order the bench handed back to return (911): "RME DEPTO" ›
--     "CTRLE PRODUCAO" › "CP02-ENVIAR MATERIAL P/EXPEDIÇÃO", the unit, "&Confirmar", the
--     destination "6-EXPEDIÇÃO", its department and sector, "Liberar" (451); "RME DEPTO" ›
--     "EMBALAGEM" › "EB01-RECEBER RME NA EMBALAGEM" (454), "EB03-INFORMAR VOLUMES DO RME" (499),
--     "EB02-LIBERAR RME P/EXPEDIÇÃO" (500); "RME DEPTO" › "EXPEDICAO" › "EX01-RECEBER RME NA
--     EXPEDIÇÃO", "LIBERADO" (450): "RMX" › "1220-ENVIAR MATERIAL PARA EMBALAGEM" lists it with the
--     customer CLIENTE EXPEDIÇÃO DEMO LTDA and its NF-e 16004. Transfers 9713, 9714 and 9715 wait
--     at 454, 499 and 500 with a unit each returned without repair (P009647 to P009649), which
--     1220 then ships with the pre-note of a unit not repaired; 9703 at 451 is the first of the road.
--   P009642, a divergent internal production order (910): "CP04-ENVIAR MATERIAL P/LABORATORIO"
--     lists it with the divergent products; the laboratory's "LB01-RECEBER RME NO LABORATORIO"
--     gives it 201, the bench's. The bench's own OIP P880002 reaches 910 by its finish "DIVERGENTE".
--   transfer 9711 (type 17, unit 9643) at 350: "CP01-RECEBER RME NO CTRLP", "LIBERADO" (339); the
--     unit and P009644 at 339 go on by "CP06-ENVIAR MATERIAL P/FERRAMENTARIA" (290), and the
--     tooling shop's "RME DEPTO" › "FERRAMENTARIA" › "FE01-RECEBER RME NA FERRAMENTARIA",
--     "LIBERADO", hands them back to production control (301); transfer 9712 waits there (290).
--   P009646 at 361: "CP03-ENVIAR MATERIAL P/ESTOQUE" (144); "RME" › "ESTORNAR" › "ES01-ESTORNAR RME"
--     of that transfer puts it back in CP03's list (361).
--   transfer 9716 (quality control's, type 27, unit 9650 with it) refused back to quality control (438):
--     "RME DEPTO" › "CTRL QUALIDADE" › "CQ09-RECEBER RME RECUSADO" closes it (999) and the unit
--     waits again for "CQ07-ENVIAR MATERIAL P/LABORATORIO" (431), with P009651.
--   transfer 9717 of a stock product (9623) refused back to the stock (120): "EQ04-RECEBER RME
--     RECUSADO" takes it back into the stock (104); transfers 9718 and 9719 of units refused back
--     to the expedition (648, P009652) and the tooling shop (291, P009653): "EX04-" hands its unit
--     to the shipment billing (450) and "FE06-RECEBER RME RECUSADO" hands its unit back to
--     production control (301).

-- the family's code rows these roads read: the expedition as a destination with its department,
-- the tooling shop's department, the departments a transfer's protocol type may come from, the
-- transfer types of production control's sends (type 8 takes a unit waiting at production control,
-- 301, to the laboratory's bench) and of its receipt of type 17 (which the expedition and the
-- tooling shop send it), and the protocol
-- types of quality control's sends and of the refused transfers below
INSERT INTO ztr_protocolo_destino (dPSS, DESTINO_PSS, SIT_REG) VALUES (6, '6-EXPEDIÇÃO', 'E');
INSERT INTO sis_rs_empresa_diretoria_depto (cDepto, NOME_DEPTO, dPSS, SEL_SERV, SIT_REG) VALUES
  (16, 'EXPEDIÇÃO', 6, 'N', 'E'), (17, 'FERRAMENTARIA', 11, 'N', 'E');
INSERT INTO sis_rs_empresa_diretoria_depto_setor (cSetor, NOME_SETOR, cDepto, SETOR, SIT_REG) VALUES
  (61, 'EXPEDICAO', 16, '61', 'E'), (71, 'FERRAMENTARIA', 17, '71', 'E');
INSERT INTO ztr_protocolo_origem (oPSS, ORIGEM_PSS) VALUES
  (3, 'ESTOQUE'), (5, 'EXPEDIÇÃO'), (7, 'FERRAMENTARIA'), (8, 'EMBALAGEM');
INSERT INTO derec_rme_idtipo (IDtRME, TIPO_RME, DESTINO, PASSAGEM, CTRLP, EXP, ESTQ, CTRLQ, LABO, FERT, SIT_REG) VALUES
  (8, '8-ORDEM DE SERVIÇO-P/REPARO', 'LABORATORIO', NULL, 'S', 'N', 'N', 'N', 'N', 'N', 'E'),
  (11, '11-ORDEM DE SERVIÇO-ESTOQUE', 'ESTOQUE', NULL, 'S', 'N', 'N', 'N', 'N', 'N', 'E'),
  (14, '14-IDPROD-MATERIAL DO ESTOQUE', 'LABORATORIO', NULL, 'N', 'N', 'S', 'N', 'N', 'N', 'E'),
  (17, '17-ORDEM DE SERVIÇO-RECEBER NO CTRLP', 'CTRLP', NULL, 'N', 'S', 'N', 'N', 'N', 'S', 'E'),
  (20, '20-ORDEM DE SERVIÇO-FERRAMENTARIA', 'FERRAMENTARIA', NULL, 'S', 'N', 'N', 'N', 'N', 'N', 'E');
INSERT INTO ztr_protocolo_idtipo (IDtPSS, TIPO_PROTOCOLO, oPSS, psPSS, dPSS, SIT_REG) VALUES
  (51, '51-RME-CTRLE QUALIDADE-LABORATORIO', 4, NULL, 10, 'E'),
  (55, '55-RME-CTRLE QUALIDADE-ESTOQUE', 4, NULL, 3, 'E'),
  (33, '33-RME-ESTOQUE-LABORATORIO', 3, NULL, 10, 'E'),
  (45, '45-RME-EXPEDIÇÃO-CTRLE DE PRODUÇÃO', 5, NULL, 2, 'E'),
  (47, '47-RME-FERRAMENTARIA-CTRLE DE PRODUÇÃO', 7, NULL, 2, 'E');

-- the receipt protocol's sending the laboratory's option routed to the tool room
INSERT INTO derec_rmr (RMR, IDtRMR, IDtPSS, IDtRMERC, SPS, SIT_REG, DT_EM, HR_EM, CUS, QTD_Itens, QTD_TotItens) VALUES
  (5015, 1, 1, 1, 999, 'E', CURDATE(), '08:00:00', 1, 1, 1);
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (5015, 9002, 'E');
INSERT INTO os (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, SIT_REG) VALUES
  (5115, 5015, 5501, 'P005115', 'SN-5115', 'SC-5115', 19, 'N', 'OK', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, StDEV, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (5115, 5015, 353, 1, 1, 1, CURDATE(), '08:00:00', 'E');
INSERT INTO derec_rmr_posicao (RMR, IDtENTREGA, IDtENVIO, dPSS, cSetor, DT_EVP, HR_EVP, CF_EVP, QTDE, SPS, SIT_REG) VALUES
  (5015, 2, 1, 11, NULL, CURDATE(), '08:30:00', 1, 1, 353, 'E');
INSERT INTO derec_rmr_reldados (RMR, ITEM, SUBITEM, NR_OS, nENVIO, QTDE, SPS, SIT_REG) VALUES
  (5015, 1, '0', 5115, LAST_INSERT_ID(), 1, 353, 'E');

-- the units of production control's sends, of the demo customer's NF-e 4321 (protocol 88950), and
-- those billed at the road's end of CLIENTE EXPEDIÇÃO DEMO LTDA's NF-e 16004 (protocol 91604)
INSERT INTO os (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, SPS, SIT_REG, DT_EM) VALUES
  (9641, 91604, 5501, 'P009641', 'SN-9641', 'SC-9641', 10, 'R', 'OK', 911, 'E', CURDATE()),
  (9642, 88950, 88010, 'P009642', 'SN-9642', 'SC-9642', 10, 'R', 'DIVERGENTE', 910, 'E', CURDATE()),
  (9643, 88950, 88010, 'P009643', 'SN-9643', 'SC-9643', 19, 'N', 'OK', 350, 'E', CURDATE()),
  (9644, 88950, 88010, 'P009644', 'SN-9644', 'SC-9644', 19, 'N', 'OK', 339, 'E', CURDATE()),
  (9645, 88950, 88010, 'P009645', 'SN-9645', 'SC-9645', 19, 'N', 'OK', 290, 'E', CURDATE()),
  (9646, 88950, 88010, 'P009646', 'SN-9646', 'SC-9646', 19, 'N', 'OK', 361, 'E', CURDATE()),
  (9647, 91604, 5501, 'P009647', 'SN-9647', 'SC-9647', 19, 'N', 'SEM REPARO', 454, 'E', CURDATE()),
  (9648, 91604, 5501, 'P009648', 'SN-9648', 'SC-9648', 19, 'N', 'SEM REPARO', 499, 'E', CURDATE()),
  (9649, 91604, 5501, 'P009649', 'SN-9649', 'SC-9649', 19, 'N', 'SEM REPARO', 500, 'E', CURDATE()),
  (9650, 88950, 88010, 'P009650', 'SN-9650', 'SC-9650', 19, 'N', 'OK', 438, 'E', CURDATE()),
  (9651, 88950, 88010, 'P009651', 'SN-9651', 'SC-9651', 19, 'N', 'OK', 431, 'E', CURDATE());
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, S_PROD, StDEV, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (9641, 91604, 911, 7, 3, 11, 1, CURDATE(), '08:00:00', 'E'), (9642, 88950, 910, 7, 3, 1, 1, CURDATE(), '08:00:00', 'E'),
  (9643, 88950, 350, 3, NULL, 1, 1, CURDATE(), '08:00:00', 'E'), (9644, 88950, 339, 3, NULL, 1, 1, CURDATE(), '08:00:00', 'E'),
  (9645, 88950, 290, 3, NULL, 1, 1, CURDATE(), '08:00:00', 'E'), (9646, 88950, 361, 3, NULL, 1, 1, CURDATE(), '08:00:00', 'E'),
  (9647, 91604, 454, 3, NULL, 11, 1, CURDATE(), '08:00:00', 'E'), (9648, 91604, 499, 3, NULL, 11, 1, CURDATE(), '08:00:00', 'E'),
  (9649, 91604, 500, 3, NULL, 11, 1, CURDATE(), '08:00:00', 'E'), (9650, 88950, 438, 3, NULL, 1, 1, CURDATE(), '08:00:00', 'E'),
  (9651, 88950, 431, 3, NULL, 1, 1, CURDATE(), '08:00:00', 'E');
-- their availability, as the receiving program registered it with the unit (the transfers'
-- units with their transfer)
INSERT INTO os_disponivel (NR_OS, RMR, NR_NFE, DT_NFE, IDtRS, CRS, CMZ, CS, CCSP, CODPROD, PN_CLIENTE, QTDE, CTRL_INTERNO,
                           SERIE_PECA, SDISP, DM, SIT_ITEM, SRE, SEXP, RME, SPS, SIT_REG) VALUES
  (9641, 91604, 16004, '2026-12-06', 1, 1601, 1601, 11, 10, 5501, 'PN-NB100', 1, 'P009641', 'SN-9641', 'E', 'R', 'OK', 'N', 'N', 0, 911, 'E'),
  (9647, 91604, 16004, '2026-12-06', 1, 1601, 1601, 1, 19, 5501, 'PN-NB100', 1, 'P009647', 'SN-9647', 'E', 'N', 'SEM REPARO', 'F', 'F', 9713, 454, 'E'),
  (9648, 91604, 16004, '2026-12-06', 1, 1601, 1601, 1, 19, 5501, 'PN-NB100', 1, 'P009648', 'SN-9648', 'E', 'N', 'SEM REPARO', 'F', 'F', 9714, 499, 'E'),
  (9649, 91604, 16004, '2026-12-06', 1, 1601, 1601, 1, 19, 5501, 'PN-NB100', 1, 'P009649', 'SN-9649', 'E', 'N', 'SEM REPARO', 'F', 'R', 9715, 500, 'E');

-- the units returned without repair carry the restriction of their return, as the supervisor
-- desk wrote it
INSERT INTO os_arquivo_restricao (RSTR, NR_OS, CF_RSTR, DT_RSTR, HR_RSTR, SIT_REG) VALUES
  (3, 9647, 1, CURDATE(), '08:00:00', 'E'), (3, 9648, 1, CURDATE(), '08:00:00', 'E'),
  (3, 9649, 1, CURDATE(), '08:00:00', 'E');

-- the divergent internal production order carries the receipt's restriction (1) of a divergent
-- item, which its shipment reads, with the part number it really is (one of its own product's, as
-- the receiving program registers a divergent unit: the bench finds its product by it)
INSERT INTO os_arquivo_restricao (RSTR, NR_OS, PN_DIVERGE, CODPROD_DIV, CF_RSTR, DT_RSTR, HR_RSTR, SIT_REG) VALUES
  (1, 9642, 'PN-DEMO-1', 88010, 1, CURDATE(), '08:00:00', 'E');

-- the transfers on their roads
INSERT INTO derec_rme (RME, IDtRME, IDtPSS, IDtENVIO, IDtENTREGA, QTDE, OBSERVACAO, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (9711, 17, 26, 1, 2, 1, NULL, 1, CURDATE(), '08:30:00', 350, 'E'),
  (9712, 20, NULL, 1, 2, 1, NULL, 1, CURDATE(), '08:40:00', 290, 'E'),
  (9713, 1, 21, 1, 2, 1, NULL, 1, CURDATE(), '08:50:00', 454, 'E'),
  (9714, 1, 21, 1, 2, 1, NULL, 1, CURDATE(), '09:00:00', 499, 'E'),
  (9715, 1, 21, 1, 2, 1, NULL, 1, CURDATE(), '09:10:00', 500, 'E'),
  (9716, 27, 51, 1, 2, 1, NULL, 1, CURDATE(), '09:20:00', 438, 'E'),
  (9717, 14, 33, 1, 2, 1, NULL, 1, CURDATE(), '09:30:00', 120, 'E'),
  (9718, 17, 45, 1, 2, 1, NULL, 1, CURDATE(), '09:40:00', 648, 'E'),
  (9719, 17, 47, 1, 2, 1, NULL, 1, CURDATE(), '09:50:00', 291, 'E');
INSERT INTO derec_rme_posicao (RME, IDtENTREGA, IDtENVIO, dPSS, cDepto, cSetor, CF_EVP, DT_EVP, HR_EVP, CF_RPP, DT_RPP,
                               HR_RPP, SIT_RPP, CF_EPP, DT_EPP, HR_EPP, CF_RNCP, DT_RNCP, HR_RNCP, OBS_RNCP, sRNCP, SPS,
                               SIT_REG) VALUES
  (9711, 2, 1, 2, 15, 51, 1, CURDATE(), '08:30:00', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 350, 'E'),
  (9712, 2, 1, 11, 17, 71, 1, CURDATE(), '08:40:00', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 290, 'E'),
  (9713, 2, 1, 6, 16, 61, 1, CURDATE(), '08:50:00', 1, CURDATE(), '08:55:00', '1', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 454, 'E'),
  (9714, 2, 1, 6, 16, 61, 1, CURDATE(), '09:00:00', 1, CURDATE(), '09:05:00', '1', 1, CURDATE(), '09:06:00', NULL, NULL, NULL, NULL, NULL, 499, 'E'),
  (9715, 2, 1, 6, 16, 61, 1, CURDATE(), '09:10:00', 1, CURDATE(), '09:15:00', '1', 1, CURDATE(), '09:16:00', NULL, NULL, NULL, NULL, NULL, 500, 'E'),
  (9716, 2, 1, 10, 4, 21, 1, CURDATE(), '09:20:00', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, CURDATE(), '09:25:00', 'FALTA O LAUDO DO CTRLQ', '1', 438, 'E'),
  (9717, 2, 1, 10, 4, 21, 1, CURDATE(), '09:30:00', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, CURDATE(), '09:35:00', 'MATERIAL TROCADO', '1', 120, 'E'),
  (9718, 2, 1, 2, 15, 51, 1, CURDATE(), '09:40:00', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, CURDATE(), '09:45:00', 'CAIXA AVARIADA', '2', 648, 'E'),
  (9719, 2, 1, 2, 15, 51, 1, CURDATE(), '09:50:00', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, CURDATE(), '09:55:00', 'SEM IDENTIFICAÇÃO', '1', 291, 'E');
INSERT INTO derec_rme_reldados (RME, ITEM, CTRL, NR_CTRL, QTDE, CODPROD, PN_CLIENTE, CTRL_INTERNO, SERIE_PECA, SIT_ITEM,
                                SPS, SIT_REG) VALUES
  (9711, 1, 'OS', 9643, 1, 88010, 'PN-DEMO-1', 'P009643', 'SN-9643', 'OK', 350, 'E'),
  (9712, 1, 'OS', 9645, 1, 88010, 'PN-DEMO-1', 'P009645', 'SN-9645', 'OK', 290, 'E'),
  (9713, 1, 'OS', 9647, 1, 5501, 'PN-NB100', 'P009647', 'SN-9647', 'SEM REPARO', 454, 'E'),
  (9714, 1, 'OS', 9648, 1, 5501, 'PN-NB100', 'P009648', 'SN-9648', 'SEM REPARO', 499, 'E'),
  (9715, 1, 'OS', 9649, 1, 5501, 'PN-NB100', 'P009649', 'SN-9649', 'SEM REPARO', 500, 'E'),
  (9716, 1, 'OS', 9650, 1, 88010, 'PN-DEMO-1', 'P009650', 'SN-9650', 'OK', 438, 'E'),
  (9717, 1, 'IDPROD', 9623, 1, 5502, 'PN-200', 'P009623', 'SE-9623', NULL, 120, 'E'),
  (9718, 1, 'OS', 9652, 1, 5501, 'PN-NB100', 'P009652', 'SN-9652', 'OK', 648, 'E'),
  (9719, 1, 'OS', 9653, 1, 88010, 'PN-DEMO-1', 'P009653', 'SN-9653', 'OK', 291, 'E');

-- the stock product on the transfer refused back to the stock, and the units on those refused
-- back to the expedition (ready to ship: the customer's NF-e 16004) and to the tooling shop, each
-- at its transfer's status
INSERT INTO fiscal_lfrelestqvda (IDPROD, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, PN_CLIENTE, SPS, SIT_REG) VALUES
  (9623, 5012, 5502, 'P009623', 'SE-9623', 'PN-200', 120, 'E');
INSERT INTO os (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, SPS, SIT_REG, DT_EM) VALUES
  (9652, 91604, 5501, 'P009652', 'SN-9652', 'SC-9652', 19, 'N', 'OK', 648, 'E', CURDATE()),
  (9653, 88950, 88010, 'P009653', 'SN-9653', 'SC-9653', 19, 'N', 'OK', 291, 'E', CURDATE());
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, StDEV, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (9652, 91604, 648, 3, 1, 1, CURDATE(), '08:00:00', 'E'), (9653, 88950, 291, 3, 1, 1, CURDATE(), '08:00:00', 'E');
INSERT INTO os_disponivel (NR_OS, RMR, NR_NFE, DT_NFE, IDtRS, CRS, CMZ, CS, CCSP, CODPROD, PN_CLIENTE, QTDE, CTRL_INTERNO,
                           SERIE_PECA, SDISP, DM, SIT_ITEM, SRE, SEXP, RME, SPS, SIT_REG) VALUES
  (9652, 91604, 16004, '2026-12-06', 1, 1601, 1601, 1, 19, 5501, 'PN-NB100', 1, 'P009652', 'SN-9652', 'E', 'N', 'OK', 'N', 'N', 9718, 648, 'E');
