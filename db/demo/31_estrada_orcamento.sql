-- The budget road of the demo, walked from the main window by the demo user (1), who is
-- technician and supervisor at once: P886010, a unit of account 13 (a customer's budget) that
-- the laboratory released for budgeting (203), waits at the start.
--   1. "TECNICO" › "Orçamento", P886010, "Iniciar": the budget starts (210).
--   2. The same unit, "ENCERRAR": defect, position "REPARO - ORÇAMENTO AO CLIENTE", hours,
--      detail and service, "Salvar": the budget is ready for the supervisor (260).
--   3. "SUPERVISOR" › "&Orçamento", P886010: labour, delivery term, payment, "Salvar": the budget
--      is concluded and waits for the customer (374).
--   4. The customer's approval is the family's sales program:
--      scripts/familia.sh aprovar_orcamento OS=88601 clears the budget for repair (220); its
--      refusal, scripts/familia.sh recusar_orcamento OS=88601, hands the unit back to the
--      supervisor desk's "STEC ORÇAMENTO TECNICO" (238), which returns it without repair.
--   5. "TECNICO" › "Orçamento", P886010, "Iniciar": the repair starts (230); "ENCERRAR", a
--      solution, the defect found and the conclusion, "Salvar": the repair is finished (400).

-- The technician's position that sends a budget to the supervisor, and the situations of a
-- budget the customer approved or refused (the family's code tables).
INSERT INTO os_orca_ptec (pOTec, POSICAO_ORCA, SIT_REG) VALUES
  (1, 'REPARO - ORÇAMENTO AO CLIENTE', 'E');
INSERT INTO os_orca_sitorca (SIT_ORCA, SITUACAO) VALUES
  (2, 'ORÇAMENTO APROVADO PELO CLIENTE'),
  (3, 'ORÇAMENTO REPROVADO PELO CLIENTE');
INSERT INTO osztr_conta (CCSP, NOME_CCSP, CS, SIT_REG)
  SELECT 13, 'CONTA TECNICA', '1', 'E' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM osztr_conta WHERE CCSP = 13);

-- The unit, received on the demo customer's receipt protocol 88950 (NF-e 4321).
INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88601, 88950, 88010, 'P886010', 'DEMO-O601', 'CLI-O601', 13, 'N', 'OK', 1, '2026-12-04', '09:00:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, CF_TEC, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88601, 88950, 203, NULL, 1, '2026-12-04', '09:00:00', 'E');
