-- The RMA road of the demo: units of "CLIENTE TERCERIZACAO DEMO LTDA" (NF-e 16031, receipt
-- protocol 91631) that go back to their supplier in warranty.
--   P883410 (account 45, a unit sold by the centre, service 7) in repair at 211: "TECNICO", the
--     unit, "ENCERRAR" with the situation "PRODUTO COM DEFEITO-RMA AO FORNECEDOR" (241, the
--     supervisor desk's "STEC RMA"); "SUPERVISOR" › "STEC RMA", the unit, "Concluir",
--     "23-RMA AO FORNECEDOR EM GARANTIA", "Salvar" (256, its RMA record of type 3); the laboratory's
--     "LB02-ENVIAR MATERIAL P/CTRLP" (350) and production control's "CP01-RECEBER RME NO CTRLP"
--     (381, the RMA dispatch's wait); "CTRL EPF" › "Enviar" › "RMA", the unit, "Enviar", the supplier
--     and the transport, "Salvar" (382); "Remessa CTRLEPF" with the type "RMA" (383);
--     scripts/familia.sh emitir_nfe_remessa (384); "Manutenção CTRLEPF" › "Posição RMA":
--     "GARANTIA APROVADA" (399) or "GARANTIA REPROVADA" (387); scripts/familia.sh
--     retorno_fornecedor RMR=88343; the receipt desk's send and the laboratory's release: 209 (the
--     bench's tests, then quality control and billing) or 251 ("STEC CTRLEPF SEM CONSERTO" returns
--     it without repair and billing bills it).
--   P883420 (account 19) at 265, its technician asking for support: "SUPERVISOR" › "STEC SUPORTE
--     TECNICO", the unit, "Concluir", "SUPORTE DEVOLVER-RMA AO FORNECEDOR", "Salvar" (267); then
--     "STEC RMA" lists it and its road goes on as P883410's (the return RMR=88344).

-- The account of the units the centre sold, whose tests decide between the quality control of a
-- sale and the RMA to the supplier.
INSERT INTO osztr_conta (CCSP, NOME_CCSP, CS, SIT_REG)
  SELECT 45, 'VENDA GARANTIA FORNECEDOR', '7', 'E' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM osztr_conta WHERE CCSP = 45);
INSERT INTO osztr_servico (CS, NOME_SERVICO, SIT_REG)
  SELECT '7', 'VENDA', 'E' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM osztr_servico WHERE CS = '7');
INSERT INTO osztr_sts (STS, NOME_STS, CCSP, SPR, SIT_REG) VALUES
  (34, 'PRODUTO OK-AGUARDA CTRLQ VENDA', 45, 1, 'E'),
  (35, 'PRODUTO COM DEFEITO-RMA AO FORNECEDOR', 45, 2, 'E');

-- the NF-e's items of the road's units, which the shipment billing returns
INSERT INTO fiscal_arqlf_relnota (IDpRNF, NR_FISCAL, Item, CODPROD, PN_CLIENTE, xProd, NCM, CFOP, uCOM, uTRIB, qCom, qTrib,
                                  vUnCom, vUnTrib, vProd, vNF, orig, SIT_REG) VALUES
  (91727, 91631, '9', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00,
   1850.00, '0', 'E'),
  (91728, 91631, '10', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00,
   1850.00, 1850.00, '0', 'E');

INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, CRS,
                DT_EM, HR_EM, SIT_REG) VALUES
  (88341, 91631, 5501, 'P883410', 'DEMO-X341', 'CLI-X341', 45, 'N', 'OK', 1, 1631, '2026-12-03', '11:00:00', 'E'),
  (88342, 91631, 5501, 'P883420', 'DEMO-X342', 'CLI-X342', 19, 'N', 'OK', 1, 1631, '2026-12-03', '11:10:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, StDEV, CF_TEC, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88341, 91631, 2, 3, 211, 1, 1, 1, '2026-12-03', '11:00:00', 'E'),
  (88342, 91631, 2, 3, 265, 1, 1, 1, '2026-12-03', '11:10:00', 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, NR_FISCAL, CRS, CMZ, IDtRS, CODPROD, CCSP, NR_NFE, DT_NFE, vNFE, RMR, ITEM,
                                 IDpRnf, PN_CLIENTE, CTRL_INTERNO, SERIE_PECA, SPS, SIT_REG) VALUES
  (1, 88341, 91631, 1631, 1631, 1, 5501, 45, 16031, '2026-12-02', 1850.00, 91631, 9, 91727, 'PN-100', 'P883410', 'DEMO-X341',
   505, 'E'),
  (1, 88342, 91631, 1631, 1631, 1, 5501, 19, 16031, '2026-12-02', 1850.00, 91631, 10, 91728, 'PN-100', 'P883420',
   'DEMO-X342', 505, 'E');
INSERT INTO OS_ARQUIVO_SERVICO (NR_OS, TDA, OBS_DEFAPRESENTADO, OBS_CONCLUIR, STS, NDF, SIT_REG) VALUES
  (88341, 'S', 'NAO LIGA', NULL, NULL, 'N', 'E'),
  (88342, 'I', 'DESLIGA SOZINHO', NULL, NULL, 'N', 'E');
