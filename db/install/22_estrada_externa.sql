-- The external road: a unit outsourced on the supervisor desk, transferred to production
-- control, dispatched and shipped to an outside supplier, positioned by it and brought back.
-- The statuses of the road that no other file names: the unit back from the supplier after the
-- customer refused the supplier's budget (the laboratory's release of its receipt protocol
-- gives 254 for repair position 10; 2 or 7 give 251, 5 gives 252, 9 gives 253), and the
-- external-repair record closed by that release, with a charge (952) or without (953).

INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (254, 'CTRLEPF RETORNOU ORCA REPROVADO', 'E'),
  (952, 'CTRLEPF FINALIZADO', 'E'),
  (953, 'CTRLEPF FINALIZADO SEM COBRANCA', 'E');
