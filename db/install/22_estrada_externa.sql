-- The external road: a unit outsourced on the supervisor desk, transferred to production
-- control, dispatched and shipped to an outside supplier, positioned by it and brought back.
-- The statuses of the road that no other file names: the unit back from the supplier after the
-- customer refused the supplier's budget (the laboratory's release of its receipt protocol
-- gives 254 for repair position 10; 2 or 7 give 251, 5 gives 252, 9 gives 253), and the
-- external-repair record closed by that release, with a charge (952) or without (953).

INSERT IGNORE INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES
  (254, 'CTRLEPF RETORNOU ORCA REPROVADO', 2076, 'E'),
  (952, 'CTRLEPF FINALIZADO', NULL, 'E'),
  (953, 'CTRLEPF FINALIZADO SEM COBRANCA', NULL, 'E');

-- The supplier's repair positions, each of the supplier account whose records the position
-- page offers it to (1 under the supplier's contract, 3 without contract: the supplier's
-- budget, or its return without repair, before or after the customer approved the budget), and
-- the position the customer's refusal of a budget gives the record (10), which no account offers:
-- the laboratory's release of the returned unit goes on by it (1, 3, 4 and 6 back to the bench, 2
-- and 7 to the desk's queue of units without repair, 10 to the queue of refused budgets). The
-- budget situations the position page and the customer's answer choose among.
INSERT IGNORE INTO os_ctrlepf_ztrposreparo (sREP, POSICAO_REPARO, cCSF, SIT_REG) VALUES
  (1, 'REPARO EM CONTRATO', 1, 'E'), (2, 'SEM CONSERTO', 1, 'E'), (3, 'AGUARDANDO PECA', 1, 'E'),
  (4, 'DEVOLVIDO SEM ANALISE', 1, 'E'), (6, 'ORÇAMENTO ENVIADO', 3, 'E'), (7, 'RETORNO SEM CONSERTO', 3, 'E'),
  (10, 'ORÇAMENTO REPROVADO PELO CLIENTE', NULL, 'E'),
  (11, 'GARANTIA APROVADA', 4, 'E'), (12, 'GARANTIA REPROVADA', 4, 'E');
-- An RMA to the supplier goes out under its own account (4, the supplier's warranty: nothing to
-- pay), whose positions are the supplier's answer to the RMA ("Posição RMA"): the warranty
-- granted (11, the unit back to the bench for its tests) or refused (12, back without repair).
INSERT IGNORE INTO os_ctrlepf_ztrccsf (cCSF, CONTA_SERFOR, SIT_REG) VALUES (4, 'RMA GARANTIA FORNECEDOR', 'E');
INSERT INTO os_ctrlepf_sitorca (SIT_ORCA, SITUACAO_ORCA, SIT_REG)
  SELECT S.SIT_ORCA, S.SITUACAO_ORCA, 'E'
  FROM (SELECT '1' AS SIT_ORCA, 'APROVAR ORÇAMENTO' AS SITUACAO_ORCA
        UNION ALL SELECT '3', 'ORÇAMENTO REPROVADO  S/CONSERTO'
        UNION ALL SELECT '9', 'AGUARDAR POSIÇÃO DO CLIENTE') AS S
  WHERE NOT EXISTS (SELECT 1 FROM os_ctrlepf_sitorca O WHERE O.SIT_ORCA = S.SIT_ORCA);

-- The record types the dispatch's type list offers ("T"), each with the short code its grids
-- show: an outsourced repair, the warranty of an earlier outsourced repair (the record a unit's
-- second trip to the workshop gets) and an RMA.
UPDATE os_ctrlepf_idtipo SET SEL = 'T' WHERE IDtCTRLEPF IN (1, 2, 3);
UPDATE os_ctrlepf_idtipo SET CTRLEPF = 'TERZ' WHERE IDtCTRLEPF = 1 AND CTRLEPF IS NULL;
UPDATE os_ctrlepf_idtipo SET CTRLEPF = 'GTER' WHERE IDtCTRLEPF = 2 AND CTRLEPF IS NULL;
UPDATE os_ctrlepf_idtipo SET CTRLEPF = 'RMA' WHERE IDtCTRLEPF = 3 AND CTRLEPF IS NULL;
