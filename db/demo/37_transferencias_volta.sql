-- The ways back of the internal transfers, each tried from the main window by the demo user on a
-- transfer its send left and nothing has received yet, one of each type the demo's sends send:
-- "RME" › "ESTORNAR" › "ES01-ESTORNAR RME" puts its items back where the send of their type lists
-- them, and the receipt that lists it refuses it back to its origin ("NÃO CONFORME", a reason,
-- "Recusar"), whose receipt of refused transfers takes it back; without a department of origin
-- (production control's sends set no protocol type) the refusal names the reversal instead.
--   9720, type 1 (CP02, P009654 at 451): ES01 puts the unit back at 360, CP02's list; EB01's
--     refusal names ES01.
--   9721, type 6 (CQ03, stock product 9624 at 451): ES01 puts it back in quality control's list
--     of what it inspected (441); EB01 refuses it back to quality control (438), CQ09 takes it back.
--   9722, type 8 (CP04, P009655 at 289): ES01 gives 301, LB01 refuses it back to production control.
--   9723, 9724, 9725, types 9, 10 and 26 (LB02, P009656 to P009658 at 350): ES01 gives 258, 257 and
--     259, the laboratory's lists; CP01 refuses them back to the laboratory (288), LB06 takes them back.
--   9726, type 11 (CP03, P009659 at 144): ES01 gives 361; EQ01's refusal names ES01.
--   9727, type 14 (the stock's, stock product 9625 at 289): no send of this program, so ES01 refuses;
--     LB01 refuses it back to the stock (120), EQ04 takes it into the stock (104).
--   9728, type 27 (CQ07, P009660 at 289): ES01 gives 431; LB01 refuses it back to quality control.
-- The demo's earlier transfers give the other types: 9701 (type 5, CP04), 9702 (type 25, LB02, its
-- unit's external-repair record with it), 9703 (type 1, quality control's), 9711 (type 17, no send
-- of this program: neither ES01 nor a refusal takes it back, CP01 receives it) and 9712 (type 20, CP06).

INSERT INTO os (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, SPS, SIT_REG, DT_EM) VALUES
  (9654, 91604, 5501, 'P009654', 'SN-9654', 'SC-9654', 19, 'N', 'OK', 451, 'E', CURDATE()),
  (9655, 88950, 88010, 'P009655', 'SN-9655', 'SC-9655', 19, 'N', 'OK', 289, 'E', CURDATE()),
  (9656, 88950, 88010, 'P009656', 'SN-9656', 'SC-9656', 19, 'N', 'OK', 350, 'E', CURDATE()),
  (9657, 88950, 88010, 'P009657', 'SN-9657', 'SC-9657', 19, 'N', 'OK', 350, 'E', CURDATE()),
  (9658, 88950, 88010, 'P009658', 'SN-9658', 'SC-9658', 19, 'N', 'OK', 350, 'E', CURDATE()),
  (9659, 88950, 88010, 'P009659', 'SN-9659', 'SC-9659', 19, 'N', 'OK', 144, 'E', CURDATE()),
  (9660, 88950, 88010, 'P009660', 'SN-9660', 'SC-9660', 19, 'N', 'OK', 289, 'E', CURDATE());
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, StDEV, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (9654, 91604, 451, 3, 1, 1, CURDATE(), '08:00:00', 'E'), (9655, 88950, 289, 3, 1, 1, CURDATE(), '08:00:00', 'E'),
  (9656, 88950, 350, 3, 1, 1, CURDATE(), '08:00:00', 'E'), (9657, 88950, 350, 3, 1, 1, CURDATE(), '08:00:00', 'E'),
  (9658, 88950, 350, 3, 1, 1, CURDATE(), '08:00:00', 'E'), (9659, 88950, 144, 3, 1, 1, CURDATE(), '08:00:00', 'E'),
  (9660, 88950, 289, 3, 1, 1, CURDATE(), '08:00:00', 'E');

-- the stock products: 9624 on quality control's send to packing (its inspection closed by the
-- send, its stock row with the transfer), 9625 on the stock's send to the laboratory
INSERT INTO fiscal_lfrelestqvda (IDPROD, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, PN_CLIENTE, SPS, SIT_REG) VALUES
  (9624, 5012, 5502, 'P009624', 'SE-9624', 'PN-200', 451, 'E'),
  (9625, 5012, 5502, 'P009625', 'SE-9625', 'PN-200', 289, 'E');
INSERT INTO ctrlqp_arquivo_ctrlq_detalhe (NR_ICQ, ITEM, NR_OS, IDPROD, QTDE, CF_CQ, DT_CQ, HR_CQ, SPS, SIT_REG) VALUES
  (9620, 3, NULL, 9624, 1, 1, CURDATE(), '08:10:00', 999, 'E');

INSERT INTO derec_rme (RME, IDtRME, IDtPSS, IDtENVIO, IDtENTREGA, QTDE, OBSERVACAO, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (9720, 1, NULL, 1, 2, 1, NULL, 1, CURDATE(), '10:00:00', 451, 'E'),
  (9721, 6, 21, 1, 2, 1, NULL, 1, CURDATE(), '10:05:00', 451, 'E'),
  (9722, 8, 28, 1, 2, 1, NULL, 1, CURDATE(), '10:10:00', 289, 'E'),
  (9723, 9, 26, 1, 2, 1, NULL, 1, CURDATE(), '10:15:00', 350, 'E'),
  (9724, 10, 26, 1, 2, 1, NULL, 1, CURDATE(), '10:20:00', 350, 'E'),
  (9725, 26, 26, 1, 2, 1, NULL, 1, CURDATE(), '10:25:00', 350, 'E'),
  (9726, 11, NULL, 1, 2, 1, NULL, 1, CURDATE(), '10:30:00', 144, 'E'),
  (9727, 14, 33, 1, 2, 1, NULL, 1, CURDATE(), '10:35:00', 289, 'E'),
  (9728, 27, 51, 1, 2, 1, NULL, 1, CURDATE(), '10:40:00', 289, 'E');
INSERT INTO derec_rme_posicao (RME, IDtENTREGA, IDtENVIO, dPSS, cDepto, cSetor, CF_EVP, DT_EVP, HR_EVP, SPS, SIT_REG) VALUES
  (9720, 2, 1, 6, 16, 61, 1, CURDATE(), '10:00:00', 451, 'E'),
  (9721, 2, 1, 3, 12, 7, 1, CURDATE(), '10:05:00', 451, 'E'),
  (9722, 2, 1, 10, 4, 21, 1, CURDATE(), '10:10:00', 289, 'E'),
  (9723, 2, 1, 2, 15, 51, 1, CURDATE(), '10:15:00', 350, 'E'),
  (9724, 2, 1, 2, 15, 51, 1, CURDATE(), '10:20:00', 350, 'E'),
  (9725, 2, 1, 2, 15, 51, 1, CURDATE(), '10:25:00', 350, 'E'),
  (9726, 2, 1, 3, 12, 7, 1, CURDATE(), '10:30:00', 144, 'E'),
  (9727, 2, 1, 10, 4, 21, 1, CURDATE(), '10:35:00', 289, 'E'),
  (9728, 2, 1, 10, 4, 21, 1, CURDATE(), '10:40:00', 289, 'E');
INSERT INTO derec_rme_reldados (RME, ITEM, CTRL, NR_CTRL, QTDE, CODPROD, PN_CLIENTE, CTRL_INTERNO, SERIE_PECA, SIT_ITEM,
                                SPS, SIT_REG) VALUES
  (9720, 1, 'OS', 9654, 1, 5501, 'PN-NB100', 'P009654', 'SN-9654', 'OK', 451, 'E'),
  (9721, 1, 'IDPROD', 9624, 1, 5502, 'PN-200', 'P009624', 'SE-9624', NULL, 451, 'E'),
  (9722, 1, 'OS', 9655, 1, 88010, 'PN-DEMO-1', 'P009655', 'SN-9655', 'OK', 289, 'E'),
  (9723, 1, 'OS', 9656, 1, 88010, 'PN-DEMO-1', 'P009656', 'SN-9656', 'OK', 350, 'E'),
  (9724, 1, 'OS', 9657, 1, 88010, 'PN-DEMO-1', 'P009657', 'SN-9657', 'OK', 350, 'E'),
  (9725, 1, 'OS', 9658, 1, 88010, 'PN-DEMO-1', 'P009658', 'SN-9658', 'OK', 350, 'E'),
  (9726, 1, 'OS', 9659, 1, 88010, 'PN-DEMO-1', 'P009659', 'SN-9659', 'OK', 144, 'E'),
  (9727, 1, 'IDPROD', 9625, 1, 5502, 'PN-200', 'P009625', 'SE-9625', NULL, 289, 'E'),
  (9728, 1, 'OS', 9660, 1, 88010, 'PN-DEMO-1', 'P009660', 'SN-9660', 'OK', 289, 'E');
