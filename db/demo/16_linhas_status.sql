-- The status rows of every status the bench's and the supervisor desk's rules can write that the
-- screens' own demo files do not hold already, each with the queue (OUT_PSE) the order moves to:
-- the technician's queue (175), quality control (318), the support desk (2069) and production
-- control (176). tests/service/test_linhas_status.cpp fails when one is missing.
INSERT IGNORE INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES
  (224, 'OIP AG.REINICIO TECNICO', 175, 'E'),
  (226, 'GAR NEGADA AG.REINICIO TECNICO', 175, 'E'),
  (227, 'GLAUDO NEGADO AG.REINICIO TECNICO', 175, 'E'),
  (228, 'REPROVADA CQ AG.REINICIO TECNICO', 175, 'E');
