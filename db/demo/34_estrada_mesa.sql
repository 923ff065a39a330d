-- The side roads of the bench and the supervisor desk, walkable from the main window by the demo
-- user (1), technician and supervisor at once: units of "CLIENTE EXPEDIÇÃO DEMO LTDA" received on
-- its NF-e 16004 of 06/12/2026 (receipt protocol 91604; the confirmed warranty's unit on 16005,
-- protocol 91605, and the contract's on 16006, protocol 91606: the customer ships a whole invoice
-- at once, and one shipment holds units of one account), each at the start of its road; each road
-- ends in "RMX" › "1220-ENVIAR MATERIAL PARA EMBALAGEM" (the customer, the unit's invoice) with the
-- pre-note of the unit's return, or at a named end of the road.
--   P091821 (account 13) at 203: "TECNICO" › "Orçamento", "INICIAR"; "ENCERRAR" with the position
--     "SEM CONSERTO" (240); "SUPERVISOR" › "STEC ORÇAMENTO TECNICO", the unit, "Concluir",
--     "DEVOLVER S/CONSERTO CTRATO SERVIÇO", "Salvar" (450, returned without repair): billed with
--     the pre-note of a unit returned without repair (11).
--   P091822 and P091823 (account 16) at 262: "SUPERVISOR" › "STEC GARANTIA", the unit,
--     "Concluir", "03-CONFIRMAR GARANTIA GSA" (403; scripts/familia.sh passar_ctrlq OS=91822
--     AUDITOR=1, 450) or "05-NEGAR GARANTIA GSA" (450, the warranty denied): billed with the
--     pre-note of a confirmed warranty (9) or of a denied one (17).
--   P091824 (account 26, contract) at 201: "TECNICO", "Salvar" (211); "ENCERRAR" with the situation
--     "UNIDADE PRONTA-REPARADA" (406); passar_ctrlq OS=91824 AUDITOR=1: billed with the contract's
--     pre-note (55).
--   P091825 (account 12, contract service) at 234, back from the supervisor for rework: the bench
--     starts it (211) and refuses its finish, which gives it no next status.
--   P091826 (account 10, an internal production order) at 202: "TECNICO", "Salvar" (212);
--     "ENCERRAR" with the situation "SCRAP" and the solution "SEM PECA DE REPOSICAO" (909): the end
--     of its road.
--   P091827 (account 10) at 250: "SUPERVISOR" › "STEC LIBERAR LAUDO", the unit, "Concluir",
--     "10-DESCARTAR OIP-UNIDADE S/CONSERTO", "Salvar" (912): the end of its road.
--   P091821 again, its budget priced for the customer: "ENCERRAR" with the position "REPARO -
--     ORÇAMENTO AO CLIENTE" (260); "SUPERVISOR" › "&Orçamento", labour, term and payment,
--     "Salvar" (374); the customer refuses it (scripts/familia.sh recusar_orcamento OS=91821,
--     238); "STEC ORÇAMENTO TECNICO" returns it without repair (450) and it is billed with the
--     pre-note of a unit returned without repair (11).
--   P091841 (account 19) at 254, back from an outside workshop whose budget the customer refused:
--     "SUPERVISOR" › "STEC CTRLEPF ORCA REPROVADO", the unit, "Concluir", "DEVOLVER S/CONSERTO
--     CTRATO SERVIÇO", "Salvar" (450): billed with the pre-note of a unit returned without
--     repair (11).
--   P091828 and P091829 (account 19) at 400: quality control rejects the first
--     (scripts/familia.sh reprovar_ctrlq OS=91828 AUDITOR=1, 231); the second's finish is reversed
--     ("SUPERVISOR" › "Gerenciador" › the reversal "9600", 201); the bench repairs each again (400),
--     quality control passes it (passar_ctrlq), the repair is valued (valorar_servico) and it is
--     billed with the pre-note of a repaired unit (7).
--   P091842 (account 19) at 211: "TECNICO", "ENCERRAR" with the situation "UNIDADE SEM CONSERTO",
--     the reason "SEM PECA DE REPOSICAO" and the report (415); "SUPERVISOR" › "STEC LIBERAR
--     LAUDO", the unit, "Concluir", "DEVOLVER S/CONSERTO CTRATO SERVIÇO", "Salvar" (450): billed
--     with the pre-note of a unit returned without repair (11).
--   P091843 (account 40, service 4) at 211: "ENCERRAR" with the situation "DIAGNOSTICO TROCA",
--     the reason and the report (247); "STEC LIBERAR LAUDO" returns it the same way (450).
--   P091844 (account 19) at 265, waiting for the supervisor's support answer: "SUPERVISOR" › "STEC
--     SUPORTE TECNICO", the unit, "Concluir", "SUPORTE LIBERADO-AGUARDA DEPTO TECNICO DO CLIENTE",
--     "Salvar" (266, held for the customer's technical department); once the customer answered,
--     "TECNICO", the unit, "INICIAR", "Salvar" (211); "ENCERRAR" (400); passar_ctrlq, valorar_servico
--     and billed with the pre-note of a repaired unit (7).
--   P091845 (account 13) at 203: "TECNICO" › "Orçamento", "INICIAR"; "ENCERRAR" with the position
--     "TROCA DE PLACA" (264); "SUPERVISOR" › "&Orçamento", labour, term and payment, "Salvar"
--     (374); the customer approves it (scripts/familia.sh aprovar_orcamento OS=91845, 220).
--   P091846 (account 19) at 211, for a workshop with quality control switched off (UPDATE
--     confmrd_revkorvante SET CTRLQ = 'N'): "ENCERRAR" with "UNIDADE PRONTA-REPARADA" (273, released
--     for shipping by its finish); valorar_servico; billed with the pre-note of a repaired unit (7).

-- The accounts of these units, with their service codes, and the finish situations of every
-- account a demo unit carries (the bench lists the situations of the order's account).
INSERT INTO osztr_conta (CCSP, NOME_CCSP, CS, SIT_REG) VALUES
  (10, 'PRODUCAO INTERNA OIP', '11', 'E'),
  (26, 'CONTRATO MANUTENCAO', '9', 'E'),
  (316, 'GARANTIA GSA CONFIRMADA', '10', 'E'),
  (416, 'GARANTIA SEM DEFEITO', '10', 'E'),
  (511, 'DEVOLVER SEM REPARO', '1', 'E');
INSERT INTO osztr_servico (CS, NOME_SERVICO, SIT_REG) VALUES
  ('9', 'CONTRATO DE MANUTENCAO', 'E'),
  ('10', 'GARANTIA GSA', 'E'),
  ('11', 'PRODUCAO INTERNA', 'E'),
  ('12', 'CONTRATO DE SERVICO', 'E');
INSERT INTO osztr_sts (STS, NOME_STS, CCSP, SPR, SIT_REG) VALUES
  (1, 'UNIDADE PRONTA-REPARADA', 7, 1, 'E'), (2, 'UNIDADE SEM CONSERTO', 7, 2, 'E'), (12, 'SEM DEFEITO', 7, 3, 'E'),
  (1, 'UNIDADE PRONTA-REPARADA', 11, 1, 'E'), (2, 'UNIDADE SEM CONSERTO', 11, 2, 'E'), (12, 'SEM DEFEITO', 11, 3, 'E'),
  (1, 'UNIDADE PRONTA-REPARADA', 12, 1, 'E'), (2, 'UNIDADE SEM CONSERTO', 12, 2, 'E'),
  (1, 'UNIDADE PRONTA-REPARADA', 13, 1, 'E'), (2, 'UNIDADE SEM CONSERTO', 13, 2, 'E'), (12, 'SEM DEFEITO', 13, 3, 'E'),
  (1, 'UNIDADE PRONTA-REPARADA', 16, 1, 'E'), (12, 'SEM DEFEITO', 16, 3, 'E'),
  (1, 'UNIDADE PRONTA-REPARADA', 519, 1, 'E'), (2, 'UNIDADE SEM CONSERTO', 519, 2, 'E'),
  (1, 'UNIDADE PRONTA-REPARADA', 716, 1, 'E'), (2, 'UNIDADE SEM CONSERTO', 716, 2, 'E'),
  (20, 'SCRAP', 10, 2, 'E'), (21, 'DIVERGENTE', 10, 2, 'E'), (22, 'DEVOLVER', 10, 2, 'E'),
  (19, 'UNIDADE PRONTA-REPARADA', 26, 1, 'E'), (2, 'UNIDADE SEM CONSERTO', 26, 2, 'E');
-- each pre-note a unit of the demo's accounts returns under is named (the shipment billing's rule)
INSERT IGNORE INTO ztr_prenota (PRNF, NOME_PRENOTA, SIT_REG) VALUES
  (2, 'PRENOTA RETORNO SEM CONSERTO', 'E'),
  (3, 'PRENOTA RETORNO S/C REPARO', 'E'),
  (4, 'PRENOTA RETORNO DIVERGENTE', 'E'),
  (6, 'PRENOTA RETORNO CONTA TECNICA', 'E'),
  (9, 'PRENOTA RETORNO GARANTIA', 'E'),
  (10, 'PRENOTA RETORNO DIVERGENTE BAD', 'E'),
  (12, 'PRENOTA RETORNO GARANTIA SEM DEFEITO', 'E'),
  (19, 'PRENOTA RETORNO DIVERGENTE SEM GARANTIA', 'E'),
  (17, 'PRENOTA RETORNO GARANTIA NEGADA', 'E'),
  (55, 'PRENOTA RETORNO CONTRATO', 'E');

-- The customer's NF-e 16004, 16005 and 16006, each with its receipt protocol and the production
-- order of its repairs.
INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, IDmDF, tpNf, CNOP, OFE, CFOP, IDF_EM, TLDF, SIT_REG) VALUES
  (91604, 1, 1601, 55, 1, 15, '35', '1.916', 1, 0, 'E'),
  (91605, 1, 1601, 55, 1, 15, '35', '1.916', 1, 0, 'E'),
  (91606, 1, 1601, 55, 1, 15, '35', '1.916', 1, 0, 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, IDdDFe, SIT_REG) VALUES
  (91604, 16004, '2026-12-06', 91604, 'E'),
  (91605, 16005, '2026-12-06', 91605, 'E'),
  (91606, 16006, '2026-12-06', 91606, 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro_chave (IDdDFe, CHAVE, cDV) VALUES
  (91604, '35261200000000000191550010000160041000160045', 5),
  (91605, '35261200000000000191550010000160051000160051', 1),
  (91606, '35261200000000000191550010000160061000160068', 8);
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES
  (91604, 91604, 'E'), (91605, 91605, 'E'), (91606, 91606, 'E');
INSERT INTO derec_rmr (RMR, IDtRMR, IDtPSS, IDtRMERC, SPS, SIT_REG, DT_EM, HR_EM, CUS, QTD_Itens, QTD_TotItens) VALUES
  (91604, 1, 1, 1, 999, 'E', '2026-12-06', '09:00:00', 1, 7, 7),
  (91605, 1, 1, 1, 999, 'E', '2026-12-06', '09:00:00', 1, 1, 1),
  (91606, 1, 1, 1, 999, 'E', '2026-12-06', '09:00:00', 1, 1, 1);
INSERT INTO ind_op_arq_reparo (NR_OP, RMR, CODPROD, SIT_REG) VALUES
  (91604, 91604, 5501, 'E'), (91605, 91605, 5501, 'E'), (91606, 91606, 5501, 'E');

INSERT INTO os (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG)
  VALUES
  (91821, 91604, 5501, 'P091821', 'SN-NB-0821', 'SC-91821', 13, 'N', 'OK', 1, '2026-12-06', '09:00:00', 'E'),
  (91822, 91605, 5501, 'P091822', 'SN-NB-0822', 'SC-91822', 16, 'N', 'OK', 1, '2026-12-06', '09:00:00', 'E'),
  (91823, 91604, 5501, 'P091823', 'SN-NB-0823', 'SC-91823', 16, 'N', 'OK', 1, '2026-12-06', '09:00:00', 'E'),
  (91824, 91606, 5501, 'P091824', 'SN-NB-0824', 'SC-91824', 26, 'N', 'OK', 1, '2026-12-06', '09:00:00', 'E'),
  (91825, 91604, 5501, 'P091825', 'SN-NB-0825', 'SC-91825', 12, 'N', 'OK', 1, '2026-12-06', '09:00:00', 'E'),
  (91826, 91604, 5501, 'P091826', 'SN-NB-0826', 'SC-91826', 10, 'R', 'OK', 1, '2026-12-06', '09:00:00', 'E'),
  (91827, 91604, 5501, 'P091827', 'SN-NB-0827', 'SC-91827', 10, 'R', 'OK', 1, '2026-12-06', '09:00:00', 'E'),
  (91828, 91604, 5501, 'P091828', 'SN-NB-0828', 'SC-91828', 19, 'N', 'OK', 1, '2026-12-06', '09:00:00', 'E'),
  (91829, 91604, 5501, 'P091829', 'SN-NB-0829', 'SC-91829', 19, 'N', 'OK', 1, '2026-12-06', '09:00:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, S_PROD, StDEV, CF_TEC, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (91821, 91604, 203, 1, NULL, 1, NULL, 1, '2026-12-06', '09:00:00', 'E'),
  (91822, 91605, 262, 2, 3, 1, 1, 1, '2026-12-06', '09:00:00', 'E'),
  (91823, 91604, 262, 2, 3, 1, 1, 1, '2026-12-06', '09:00:00', 'E'),
  (91824, 91606, 201, 1, NULL, 1, NULL, 1, '2026-12-06', '09:00:00', 'E'),
  (91825, 91604, 234, 3, 5, 1, 1, 1, '2026-12-06', '09:00:00', 'E'),
  (91826, 91604, 202, 3, 5, 1, NULL, 1, '2026-12-06', '09:00:00', 'E'),
  (91827, 91604, 250, 2, 3, 1, 1, 1, '2026-12-06', '09:00:00', 'E'),
  (91828, 91604, 400, 3, 1, 1, 1, 1, '2026-12-06', '09:00:00', 'E'),
  (91829, 91604, 400, 3, 1, 1, 1, 1, '2026-12-06', '09:00:00', 'E');
INSERT INTO fiscal_arqlf_relnota (IDpRNF, NR_FISCAL, Item, CODPROD, PN_CLIENTE, xProd, NCM, CFOP, uCOM, uTRIB, qCom, qTrib,
                                  vUnCom, vUnTrib, vProd, vNF, orig, SIT_REG) VALUES
  (91821, 91604, '1', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00, 1850.00, '0', 'E'),
  (91822, 91605, '2', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00, 1850.00, '0', 'E'),
  (91823, 91604, '3', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00, 1850.00, '0', 'E'),
  (91824, 91606, '4', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00, 1850.00, '0', 'E'),
  (91825, 91604, '5', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00, 1850.00, '0', 'E'),
  (91828, 91604, '8', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00, 1850.00, '0', 'E'),
  (91829, 91604, '9', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00, 1850.00, '0', 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, RMR, ITEM, IDpRnf, CODPROD, PN_CLIENTE, NR_NFE, DT_NFE, vNFE, IDtRS, CRS, CMZ, CCSP,
                                 CTRL_INTERNO, SIT_ITEM, NR_FISCAL, SPS, SIT_REG) VALUES
  (1, 91821, 91604, 1, 91821, 5501, 'PN-NB100', 16004, '2026-12-06', 1850.00, 1, 1601, 1601, 13, 'P091821', 'OK', 0, 505, 'E'),
  (1, 91822, 91605, 2, 91822, 5501, 'PN-NB100', 16005, '2026-12-06', 1850.00, 1, 1601, 1601, 16, 'P091822', 'OK', 0, 505, 'E'),
  (1, 91823, 91604, 3, 91823, 5501, 'PN-NB100', 16004, '2026-12-06', 1850.00, 1, 1601, 1601, 16, 'P091823', 'OK', 0, 505, 'E'),
  (1, 91824, 91606, 4, 91824, 5501, 'PN-NB100', 16006, '2026-12-06', 1850.00, 1, 1601, 1601, 26, 'P091824', 'OK', 0, 505, 'E'),
  (1, 91825, 91604, 5, 91825, 5501, 'PN-NB100', 16004, '2026-12-06', 1850.00, 1, 1601, 1601, 12, 'P091825', 'OK', 0, 505, 'E'),
  (1, 91828, 91604, 8, 91828, 5501, 'PN-NB100', 16004, '2026-12-06', 1850.00, 1, 1601, 1601, 19, 'P091828', 'OK', 0, 505, 'E'),
  (1, 91829, 91604, 9, 91829, 5501, 'PN-NB100', 16004, '2026-12-06', 1850.00, 1, 1601, 1601, 19, 'P091829', 'OK', 0, 505, 'E');
-- what the technician found, as the bench and the desk show it
INSERT INTO os_arquivo_servico (NR_OS, TDA, OBS_DEFAPRESENTADO, OBS_CONCLUIR, STS, NDF, SIT_REG) VALUES
  (91822, 'S', 'NAO LIGA', 'FALHA DE FABRICA NA PLACA', 2, 'N', 'E'),
  (91823, 'S', 'NAO LIGA', 'CONECTOR QUEBRADO POR MAU USO', 2, 'N', 'E'),
  (91827, 'S', 'NAO LIGA', 'PLACA CARBONIZADA', 2, 'N', 'E'),
  (91828, 'S', 'NAO LIGA', 'CAPACITOR C12 SUBSTITUIDO', 1, 'N', 'E'),
  (91829, 'S', 'NAO LIGA', 'CAPACITOR C12 SUBSTITUIDO', 1, 'N', 'E');
INSERT INTO os_laudotecnico (NR_OS, CF_TEC, DT_TEC, HR_TEC, CHK1, CHK2, CHK3, CHK4, DETALHE, OBSERVACAO, SIT_REG) VALUES
  (91827, 1, '2026-12-07', '10:00:00', 'N', 'N', 'S', 'N', 'PLACA CARBONIZADA', 'SEM REPARO POSSIVEL', 'E');
INSERT INTO ctrlq_arquivo (RMR, IDtRS, cRS, cMZ, NR_OS, NR_NFE, DT_NFE, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (91604, 1, 1601, 1601, 91828, 16004, '2026-12-06', 1, '2026-12-16', '16:00:00', 'E'),
  (91604, 1, 1601, 1601, 91829, 16004, '2026-12-06', 1, '2026-12-16', '16:00:00', 'E');

-- The demo's accounts of the factory warranty (16, 716) and of the outsourcing contract (11) are
-- of the services whose bench rules they follow: the warranty service (10) and the warranty of
-- the factory (1).
UPDATE osztr_conta SET CS = '10' WHERE CCSP IN (16, 716);
UPDATE osztr_conta SET CS = '1' WHERE CCSP = 11;

-- P091841: the unit of account 19 back from the outside workshop at 254 (the customer refused
-- the supplier's budget: repair position 10), its external-repair record closed without a charge
-- (953) by the laboratory's release of its return, on the customer's NF-e 16004. The record keeps
-- the supplier's budget the customer refused (situation 3: 480,00 for a board swap), which the
-- desk's external-repair page and the inquiry's budget tab show.
INSERT INTO os (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG)
  VALUES (91841, 91604, 5501, 'P091841', 'SN-NB-0841', 'SC-91841', 19, 'N', 'OK', 1, '2026-12-06', '09:00:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, S_PROD, StDEV, CF_TEC, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (91841, 91604, 254, 4, 15, 1, 1, 1, '2026-12-06', '09:00:00', 'E');
INSERT INTO fiscal_arqlf_relnota (IDpRNF, NR_FISCAL, Item, CODPROD, PN_CLIENTE, xProd, NCM, CFOP, uCOM, uTRIB, qCom, qTrib,
                                  vUnCom, vUnTrib, vProd, vNF, orig, SIT_REG) VALUES
  (91841, 91604, '10', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00, 1850.00, '0', 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, RMR, ITEM, IDpRnf, CODPROD, PN_CLIENTE, NR_NFE, DT_NFE, vNFE, IDtRS, CRS, CMZ, CCSP,
                                 CTRL_INTERNO, SIT_ITEM, NR_FISCAL, SPS, SIT_REG) VALUES
  (1, 91841, 91604, 10, 91841, 5501, 'PN-NB100', 16004, '2026-12-06', 1850.00, 1, 1601, 1601, 19, 'P091841', 'OK', 0, 505, 'E');
INSERT INTO os_arquivo_servico (NR_OS, TDA, OBS_DEFAPRESENTADO, OBS_CONCLUIR, STS, NDF, SIT_REG) VALUES
  (91841, 'S', 'NAO LIGA', 'ORÇAMENTO DO FORNECEDOR REPROVADO PELO CLIENTE', 2, 'N', 'E');
INSERT INTO os_ctrlepf (IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, HR_EM, SPS, SIT_REG, sREP, FORNECEDOR_INFORMOU, DT_POS,
                        HR_POS, CTRLEPF, CTRLE, NR_CTRLE, SIT_ORCA, SIT_PAG, vSERV, vFATURA, CF_ORCA, DT_ORCA,
                        HR_ORCA, DESCRICAO_SERVOFICINA, OBSORCAMENTO, CLIENTE_INFORMOU, DT_PCLI, HR_PCLI) VALUES
  (1, 3, 91841, 1, '2026-12-07', '10:00:00', 953, 'F', 10, 'PEDRO', '2026-12-10', '11:00:00', 'TERZ', 'OS', 91841, 3, 9,
   480.00, 480.00, 1, '2026-12-09', '14:30:00', 'TROCA DA PLACA PRINCIPAL', 'PLACA SEM REPARO DE COMPONENTE',
   'CLIENTE RECUSOU O VALOR', '2026-12-10', '09:45:00');

-- P091842 to P091846: the ways on of the bench's finishes without repair (415; 247, of the
-- service 4 account 40 whose finish decides the warranty on the bench or hands its diagnosis to
-- the supervisor), of the support answer that waits for the customer (266), of a budget of a board
-- swap (264) and of a finish with quality control switched off (273), on the customer's NF-e
-- 16004.
INSERT INTO osztr_servico (CS, NOME_SERVICO, SIT_REG) VALUES ('4', 'GARANTIA DIAGNOSTICO', 'E');
INSERT INTO osztr_conta (CCSP, NOME_CCSP, CS, SIT_REG) VALUES (40, 'GARANTIA DIAGNOSTICO', '4', 'E');
INSERT INTO osztr_sts (STS, NOME_STS, CCSP, SPR, SIT_REG) VALUES
  (12, 'SEM DEFEITO', 40, 3, 'E'), (13, 'GARANTIA CONFIRMADA', 40, 1, 'E'),
  (14, 'DIAGNOSTICO DO SUPERVISOR', 40, 2, 'E'), (15, 'DIAGNOSTICO TROCA', 40, 2, 'E');
INSERT INTO os (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG)
  VALUES
  (91842, 91604, 5501, 'P091842', 'SN-NB-0842', 'SC-91842', 19, 'N', 'OK', 1, '2026-12-06', '09:00:00', 'E'),
  (91843, 91604, 5501, 'P091843', 'SN-NB-0843', 'SC-91843', 40, 'N', 'OK', 1, '2026-12-06', '09:00:00', 'E'),
  (91844, 91604, 5501, 'P091844', 'SN-NB-0844', 'SC-91844', 19, 'N', 'OK', 1, '2026-12-06', '09:00:00', 'E'),
  (91845, 91604, 5501, 'P091845', 'SN-NB-0845', 'SC-91845', 13, 'N', 'OK', 1, '2026-12-06', '09:00:00', 'E'),
  (91846, 91604, 5501, 'P091846', 'SN-NB-0846', 'SC-91846', 19, 'N', 'OK', 1, '2026-12-06', '09:00:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, S_PROD, StDEV, CF_TEC, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (91842, 91604, 211, 3, 1, 1, 1, 1, '2026-12-06', '09:00:00', 'E'),
  (91843, 91604, 211, 3, 1, 1, 1, 1, '2026-12-06', '09:00:00', 'E'),
  (91844, 91604, 265, 17, 3, 1, 1, 1, '2026-12-06', '09:00:00', 'E'),
  (91845, 91604, 203, 1, NULL, 1, NULL, 1, '2026-12-06', '09:00:00', 'E'),
  (91846, 91604, 211, 3, 1, 1, 1, 1, '2026-12-06', '09:00:00', 'E');
INSERT INTO fiscal_arqlf_relnota (IDpRNF, NR_FISCAL, Item, CODPROD, PN_CLIENTE, xProd, NCM, CFOP, uCOM, uTRIB, qCom, qTrib,
                                  vUnCom, vUnTrib, vProd, vNF, orig, SIT_REG) VALUES
  (91842, 91604, '11', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00, 1850.00, '0', 'E'),
  (91843, 91604, '12', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00, 1850.00, '0', 'E'),
  (91844, 91604, '13', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00, 1850.00, '0', 'E'),
  (91845, 91604, '14', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00, 1850.00, '0', 'E'),
  (91846, 91604, '15', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00, 1850.00, '0', 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, RMR, ITEM, IDpRnf, CODPROD, PN_CLIENTE, NR_NFE, DT_NFE, vNFE, IDtRS, CRS, CMZ, CCSP,
                                 CTRL_INTERNO, SIT_ITEM, NR_FISCAL, SPS, SIT_REG) VALUES
  (1, 91842, 91604, 11, 91842, 5501, 'PN-NB100', 16004, '2026-12-06', 1850.00, 1, 1601, 1601, 19, 'P091842', 'OK', 0, 505, 'E'),
  (1, 91843, 91604, 12, 91843, 5501, 'PN-NB100', 16004, '2026-12-06', 1850.00, 1, 1601, 1601, 40, 'P091843', 'OK', 0, 505, 'E'),
  (1, 91844, 91604, 13, 91844, 5501, 'PN-NB100', 16004, '2026-12-06', 1850.00, 1, 1601, 1601, 19, 'P091844', 'OK', 0, 505, 'E'),
  (1, 91845, 91604, 14, 91845, 5501, 'PN-NB100', 16004, '2026-12-06', 1850.00, 1, 1601, 1601, 13, 'P091845', 'OK', 0, 505, 'E'),
  (1, 91846, 91604, 15, 91846, 5501, 'PN-NB100', 16004, '2026-12-06', 1850.00, 1, 1601, 1601, 19, 'P091846', 'OK', 0, 505, 'E');
INSERT INTO os_arquivo_servico (NR_OS, TDA, OBS_DEFAPRESENTADO, OBS_CONCLUIR, STS, NDF, SIT_REG) VALUES
  (91844, 'S', 'NAO LIGA', 'FIRMWARE DO CLIENTE BLOQUEIA A PLACA', 2, 'N', 'E');
-- the technician's open work period on the units under repair, and the support request answered
INSERT INTO os_arquivo_servico_relfichatecnica (NR_OS, CF_TEC, DT_ITEC, HR_ITEC, SPR, SIT_REG) VALUES
  (91842, 1, '2026-12-07', '09:00:00', 10, 'E'),
  (91843, 1, '2026-12-07', '09:00:00', 10, 'E'),
  (91846, 1, '2026-12-07', '09:00:00', 10, 'E');
INSERT INTO os_stec_suporte_tecnico (NR_OS, IDtSupTec, SUPORTE_TECNICO, CUS, SIT_REG) VALUES
  (91844, 1, 'O FIRMWARE DO CLIENTE BLOQUEIA A PLACA: AGUARDAR A LIBERACAO DO DEPTO TECNICO DO CLIENTE', 1, 'E');
