-- The maintenance of external-repair records in the demo: the main window's "SERVIÇO › CTRLEPF"
-- opens "CENTRAL DE MANUTENÇÃO -CTRLEPF" in the mode of its entry, over the units of the demo's
-- partner workshop (12_ctrlepf.sql):
--   "MANUTENÇÃO"  "M03-ALTERAR POSIÇÃO FORNECEDOR", order 88961 (P889610, account 1): "Alterar",
--                 a position, the informant, date, time and "15 DIAS", then "Salvar"
--   "ESTORNO"     "E01-ESTORNAR ENVIO" with dispatch 8894 (two units waiting for their remittance,
--                 with purchase order 88940; dispatch 8896 is refused: its units are with the
--                 supplier); "E02-ESTORNAR ORÇAMENTO" with order 88963
--                 (a budget waiting for the customer); "E03-ESTORNAR POSIÇÃO REPARO" with order
--                 88966 (a repair position "AGUARDANDO PECA")
--   "REIMPRESSÃO" "R01-REIMPRIMIR PROTOCOLO CTRLEPF" or "R02-REIMPRIMIR CONTROLE DE ENVIO" with any
--                 of those orders

INSERT INTO ztr_estorno (CES, STATUS, PSE, SIT_REG) VALUES
  (15, 'ENVIO LANÇADO ERRADO', 9657, 'E'),
  (16, 'FOLHA EXTRAVIADA', 9656, 'E');

INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88966, 88950, 88010, 'P889660', 'DEMO-E966', 'CLI-E966', 16, 'N', 'OK', 1, '2026-12-02', '09:25:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88966, 88950, 2, 3, 390, 1, '2026-12-02', '09:25:00', 'E');
-- it went to the partner workshop in a dispatch of its own
INSERT INTO os_ctrlepf_envio (NR_ENVIO, IDtCTRLEPF, IDtRS, cRS, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (8966, 1, 4, 88960, 1, '2026-12-05', '14:30:00', 382, 'E');
INSERT INTO os_ctrlepf (IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, HR_EM, SPS, SIT_REG, NR_ENVIO, sREP, FORNECEDOR_INFORMOU,
  DT_POS, HR_POS, CF_IPFOR, DT_IPFOR, HR_IPFOR, PrzE, DT_PRZ, SIT_PAG, vSERV, vDESCONTO, vTERZ, vFRETE, vOUTROS, vDESC,
  vFATURA) VALUES
  (1, 1, 88966, 1, '2026-12-04', '10:25:00', 390, 'E', 8966, 3, 'PAULO', '2026-12-09', '11:00:00', 1, '2026-12-09',
   '11:02:00', 15, '2026-12-24', 9, 0, 0, 0, 0, 0, 0, 0);
