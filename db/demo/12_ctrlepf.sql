-- External repair in the demo: the supervisor desk's "CTRL EPF" opens the external-repair screen;
-- "Manutenção CTRLEPF" and an internal control number find a unit sent to the demo's partner
-- workshop (supplier 88960, contract 8896 with product 88010 at 150,00):
--   P889610 at 384, supplier account 1: the repair position ("REPARO EM CONTRATO" takes the
--           contract value), with its dispatch 8896 and a second unit of the same dispatch
--   P889620 at 384, account 3: the supplier's budget ("ORÇAMENTO ENVIADO", values typed)
--   P889630 at 385, account 3, a budget waiting for the customer: approve or refuse it; or, in the
--           pop-up menu's "ESTORNO", "ESTORNAR ORÇAMENTO CTRLEPF" undoes it
--   P889640 at 388, account 3, a budget the customer approved: "Prev For" adds a supplier forecast

INSERT IGNORE INTO meridano_anos (ANO, SIT_REG) VALUES ('2026', 'E'), ('2027', 'E');
INSERT IGNORE INTO os_ctrlepf_ztrccsf (cCSF, CONTA_SERFOR, SIT_REG) VALUES
  (1, 'FORNECEDOR COM CONTRATO', 'E'), (2, 'OFICINA', 'E'), (3, 'FORNECEDOR SEM CONTRATO', 'E');
INSERT IGNORE INTO os_ctrlepf_ztrposreparo (sREP, POSICAO_REPARO, cCSF, SIT_REG) VALUES
  (1, 'REPARO EM CONTRATO', 1, 'E'), (2, 'SEM CONSERTO', 1, 'E'), (3, 'AGUARDANDO PECA', 1, 'E'),
  (4, 'DEVOLVIDO SEM ANALISE', 1, 'E'), (6, 'ORÇAMENTO ENVIADO', 3, 'E');
INSERT INTO os_ctrlepf_sitorca (SIT_ORCA, SITUACAO_ORCA, SIT_REG)
  SELECT '1', 'APROVAR ORÇAMENTO', 'E' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM os_ctrlepf_sitorca WHERE SIT_ORCA = '1');
INSERT INTO os_ctrlepf_sitorca (SIT_ORCA, SITUACAO_ORCA, SIT_REG)
  SELECT '3', 'ORÇAMENTO REPROVADO  S/CONSERTO', 'E' FROM DUAL
  WHERE NOT EXISTS (SELECT 1 FROM os_ctrlepf_sitorca WHERE SIT_ORCA = '3');
INSERT INTO os_ctrlepf_sitorca (SIT_ORCA, SITUACAO_ORCA, SIT_REG)
  SELECT '9', 'AGUARDAR POSIÇÃO DO CLIENTE', 'E' FROM DUAL
  WHERE NOT EXISTS (SELECT 1 FROM os_ctrlepf_sitorca WHERE SIT_ORCA = '9');
INSERT INTO vendaztr_prazo_entrega (PRAZO_ENTREGA, SIT_REG)
  SELECT '15 DIAS', 'E' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM vendaztr_prazo_entrega WHERE PRAZO_ENTREGA = '15 DIAS');
INSERT INTO vendaztr_valpedido (VAL_PEDIDO, SIT_REG) VALUES ('10 DIAS', 'E'), ('30 DIAS', 'E');
INSERT INTO ztr_meioinfo (cMinfo, MEIO_INFO, SIT_REG) VALUES (1, 'TELEFONE', 'E'), (2, 'E-MAIL', 'E');
INSERT INTO ztr_estorno (CES, STATUS, PSE, SIT_REG) VALUES
  (11, 'ORÇAMENTO LANÇADO ERRADO', 9658, 'E'),
  (12, 'POSIÇÃO LANÇADA ERRADA', 9659, 'E'),
  (13, 'CLIENTE REVIU A DECISÃO', 9660, 'E');

INSERT INTO sis_rs_fornecedor (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, SIT_REG) VALUES
  (88960, 4, 3, 88960, 'OFICINA PARCEIRA DEMO LTDA', 'E');
INSERT INTO adm_contrato (NR_CTRATO, CRS, IDtRS, SIT_REG) VALUES (8896, 88960, 4, 'E');
INSERT INTO fin_tabvalcontrato (NR_CTRATO, CODPROD, vSERV, SIT_REG) VALUES (8896, 88010, 150, 'E');

INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88961, 88950, 88010, 'P889610', 'DEMO-E961', 'CLI-E961', 16, 'N', 'OK', 1, '2026-12-02', '09:00:00', 'E'),
  (88962, 88950, 88010, 'P889620', 'DEMO-E962', 'CLI-E962', 16, 'N', 'OK', 1, '2026-12-02', '09:05:00', 'E'),
  (88963, 88950, 88010, 'P889630', 'DEMO-E963', 'CLI-E963', 16, 'N', 'OK', 1, '2026-12-02', '09:10:00', 'E'),
  (88964, 88950, 88010, 'P889640', 'DEMO-E964', 'CLI-E964', 16, 'N', 'OK', 1, '2026-12-02', '09:15:00', 'E'),
  (88965, 88950, 88010, 'P889650', 'DEMO-E965', 'CLI-E965', 16, 'N', 'OK', 1, '2026-12-02', '09:20:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88961, 88950, 2, 3, 384, 1, '2026-12-02', '09:00:00', 'E'),
  (88962, 88950, 2, 3, 384, 1, '2026-12-02', '09:05:00', 'E'),
  (88963, 88950, 2, 3, 385, 1, '2026-12-02', '09:10:00', 'E'),
  (88964, 88950, 2, 3, 388, 1, '2026-12-02', '09:15:00', 'E'),
  (88965, 88950, 2, 3, 382, 1, '2026-12-02', '09:20:00', 'E');
INSERT INTO os_ctrlepf_envio (NR_ENVIO, IDtCTRLEPF, IDtRS, cRS, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (8896, 1, 4, 88960, 1, '2026-12-05', '14:00:00', 382, 'E');
INSERT INTO os_ctrlepf (IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, HR_EM, SPS, SIT_REG, NR_ENVIO) VALUES
  (1, 1, 88961, 1, '2026-12-04', '10:00:00', 384, 'E', 8896),
  (1, 3, 88962, 1, '2026-12-04', '10:05:00', 384, 'E', 8896),
  (1, 1, 88965, 1, '2026-12-04', '10:20:00', 382, 'E', 8896);
INSERT INTO os_ctrlepf (IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, HR_EM, SPS, SIT_REG, NR_ENVIO, sREP, FORNECEDOR_INFORMOU,
  DT_POS, HR_POS, CF_IPFOR, DT_IPFOR, HR_IPFOR, PrzE, DT_PRZ, SIT_ORCA, DT_ORCA, HR_ORCA, CF_ORCA, PRZ_ORCA, DT_VAL,
  OBSORCAMENTO, DESCRICAO_SERVOFICINA, vSERV, vDESCONTO, vTERZ, vFRETE, vOUTROS, vDESC, vFATURA) VALUES
  (1, 3, 88963, 1, '2026-12-04', '10:10:00', 385, 'E', 8896, 6, 'CARLOS', '2026-12-08', '15:00:00', 1, '2026-12-08',
   '15:05:00', 15, '2026-12-23', '9', '2026-12-08', '15:00:00', 1, 10, '2026-12-18', 'TROCA DA FONTE',
   'SUBSTITUICAO DA FONTE E TESTE', 480, 30, 450, 25, 0, 0, 475),
  -- the budget the customer approved: the supplier repairs the unit and sends it back
  (1, 3, 88964, 1, '2026-12-04', '10:15:00', 388, 'E', 8896, 6, 'CARLOS', '2026-12-08', '16:00:00', 1, '2026-12-08',
   '16:05:00', 15, '2026-12-23', '1', '2026-12-08', '16:00:00', 1, 10, '2026-12-18', 'TROCA DO INVERSOR',
   'SUBSTITUICAO DO INVERSOR E TESTE', 380, 20, 360, 25, 0, 0, 385);
