-- The external road: a unit outsourced on the supervisor desk, transferred to production
-- control, dispatched and shipped to an outside supplier, positioned by it and brought back.
-- The statuses each step of the road writes, and the supervisor desk's queues of the units
-- that came back from the supplier (by the supplier's repair position the laboratory's release
-- of their receipt protocol reads: 2 or 7 give 251, 5 gives 252, 9 gives 253, 10 gives 254).

-- (251 to 253, 350, 450 and 470, which the tests' workshop rows also write, have their texts in
-- the demo's rows of the road.)
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (47, 'CTRLEPF RETORNO AGUARDA ENVIO', 'E'),
  (254, 'CTRLEPF RETORNOU ORCA REPROVADO', 'E'),
  (256, 'AGUARDA TERCERIZAR', 'E'),
  (380, 'AGUARDA ENVIO CTRLEPF', 'E'),
  (382, 'ENVIADO CTRLEPF', 'E'),
  (383, 'REMESSA CTRLEPF CONCLUIDA', 'E'),
  (384, 'AGUARDA POSICAO FORNECEDOR', 'E'),
  (385, 'AGUARDA POSICAO CLIENTE', 'E'),
  (387, 'SEM CONSERTO FORNECEDOR', 'E'),
  (388, 'ORCAMENTO APROVADO', 'E'),
  (389, 'ORCAMENTO REPROVADO', 'E'),
  (390, 'AGUARDA PECA FORNECEDOR', 'E'),
  (398, 'DEVOLVIDO PELO FORNECEDOR', 'E'),
  (399, 'EM REPARO NO FORNECEDOR', 'E'),
  (952, 'CTRLEPF FINALIZADO', 'E'),
  (953, 'CTRLEPF FINALIZADO SEM COBRANCA', 'E');

-- the supervisor desk's queues of the units back from the supplier (procedure 8701)
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG)
  SELECT Q.PSE, 8701, Q.SEL, 'E'
  FROM (SELECT 2075 AS PSE, 'STEC CTRLEPF SEM CONSERTO' AS SEL
        UNION ALL SELECT 2076, 'STEC CTRLEPF ORCA REPROVADO'
        UNION ALL SELECT 2077, 'STEC CTRLEPF POSICAO 5'
        UNION ALL SELECT 2078, 'STEC CTRLEPF POSICAO 9') AS Q
  WHERE NOT EXISTS (SELECT 1 FROM meridano_doc_pse_processo P WHERE P.PSE = Q.PSE AND P.PRC = 8701);

-- the actions of the queue of the units that came back without repair: returned to the
-- customer without repair (billed at 450), returned without repair of the customer-specific
-- handling (257), or outsourced again to another supplier (256)
INSERT INTO osztr_ststec (NOME_STEC, CCSP, STEC, PROCESSO, SIT_REG)
  SELECT A.NOME_STEC, NULL, A.STEC, A.PROCESSO, 'E'
  FROM (SELECT 'CTRLEPF-DEVOLVER S/CONSERTO' AS NOME_STEC, '7' AS STEC, '11-DEVOLVER SEM REPARO' AS PROCESSO
        UNION ALL SELECT 'CTRLEPF-DEVOLVER S/C REPARO', '7', '10-DEVOLVER S/C REPARO'
        UNION ALL SELECT 'CTRLEPF-ENCAMINHAR P/OUTRO FORNECEDOR', '27', '08-TERCERIZAR SERVIÇO') AS A
  WHERE NOT EXISTS (SELECT 1 FROM osztr_ststec S WHERE S.NOME_STEC = A.NOME_STEC);

