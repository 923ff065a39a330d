-- A unit of "CLIENTE NOTA CHEIA DEMO LTDA" (its NF-e 77002, receipt protocol 98200) on the demo user's
-- bench (P098201, account 19, at 211 since this morning) with a fuse (88502) he withdrew for it:
-- its parts sale at 131, the fuse's unit gone from the shelf to the sale. The technician finds it
-- cannot be repaired: "ENCERRAR", "UNIDADE SEM CONSERTO", the reason and the report, "Salvar". The
-- finish asks whether the fuse was fitted and stays in the unit (Yes: the sale closes with it) or is
-- given back (No: it goes back on the shelf as "DEVOLVER PEÇA OSVDA" gives it back, a return
-- concluded), before the sale closes.
INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, IDmDF, tpNf, CNOP, OFE, CFOP, IDF_EM, TLDF, SIT_REG) VALUES
  (98200, 1, 88110, 55, 1, 15, '35', '1.916', 1, 0, 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, IDdDFe, SIT_REG) VALUES
  (98200, 77002, '2026-12-11', 98200, 'E');
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (98200, 98200, 'E');
INSERT INTO ind_op_arq_reparo (NR_OP, RMR, CODPROD, SIT_REG) VALUES (98200, 98200, 5501, 'E');
INSERT INTO os (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG)
  VALUES (98201, 98200, 5501, 'P098201', 'SN-NB-8201', 'SC-98201', 19, 'N', 'OK', 1, '2026-12-11', '09:00:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, S_PROD, StDEV, CF_TEC, CF_ITEC, DT_ITEC, HR_ITEC, CUS, DT_EM,
                                HR_EM, SIT_REG) VALUES
  (98201, 98200, 211, 3, 1, 1, 1, 1, '2026-12-17', '08:30:00', 1, '2026-12-11', '09:00:00', 'E');
INSERT INTO os_arquivo_servico_relfichatecnica (NR_OS, CF_TEC, DT_ITEC, HR_ITEC, DT_FTEC, HR_FTEC, SPR, TOT_HORA, SIT_REG)
  VALUES (98201, 1, '2026-12-17', '08:30:00', NULL, NULL, 10, NULL, 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, RMR, ITEM, CODPROD, PN_CLIENTE, NR_NFE, DT_NFE, vNFE, IDtRS, CRS, CMZ, CCSP,
                                 CTRL_INTERNO, SIT_ITEM, NR_FISCAL, SPS, SIT_REG) VALUES
  (1, 98201, 98200, 1, 5501, 'PN-NB100', 77002, '2026-12-11', 1850.00, 1, 88110, 88110, 19, 'P098201', 'OK', 98200, 505, 'E');
INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, IDflx, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  ('OS', 98201, 4, 'TECNICO EM SERVIÇO', 'NORMAL', 175, 1, '2026-12-17', '08:30:00', 211, 'E');

-- the fuse withdrawn for the unit: its sale and item at 131, and the fuse's unit in the repair
-- stock's book under the sale (off the shelf: the shelf's counters already count it out)
INSERT INTO osvda (OSVDA, NR_OS, IDtVDA, CVDA, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (98201, 98201, 9, 9, 1, '2026-12-17', '10:00:00', 131, 'E');
INSERT INTO osvda_arqpedido (IDpOSVDA, OSVDA, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, QTD_SALDO, vCPECA, vUnCom,
                             SPS, SIT_REG) VALUES
  (98201, 98201, 1, 88502, 1, 0, 0, 0, 0, 0.80, 1.04, 131, 'E');
INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES
  (88502, 0, 640, 'E', 'OSVDA', 98201);
