-- External repair types: 1 outsourced repair, 2 warranty of an earlier outsourced
-- repair, 3 RMA or warranty of an earlier RMA.
INSERT INTO os_ctrlepf_idtipo (IDtCTRLEPF, TIPO_CTRLEPF, SIT_REG) VALUES
  (1, 'TERCERIZAÇÃO', 'E'),
  (2, 'GAR.TERCZ', 'E'),
  (3, 'RMA', 'E');
