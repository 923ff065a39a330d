-- The status rows of every status the bench's and the supervisor desk's rules can write that the
-- screens' own demo files do not hold already, each with the queue (OUT_PSE) the order moves to:
-- the technician's queue (175), quality control (318), the support desk (2069) and production
-- control (176). tests/service/test_linhas_status.cpp fails when one is missing.
INSERT IGNORE INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES
  (212, 'TEC REPARANDO OIP', 175, 'E'),
  (222, 'OIP TECNICO PAROU O REPARO', 175, 'E'),
  (224, 'OIP AG.REINICIO TECNICO', 175, 'E'),
  (226, 'GAR NEGADA AG.REINICIO TECNICO', 175, 'E'),
  (227, 'GLAUDO NEGADO AG.REINICIO TECNICO', 175, 'E'),
  (228, 'REPROVADA CQ AG.REINICIO TECNICO', 175, 'E'),
  (241, 'AGUARDA SUPORTE TECNICO CONTRATO', 2069, 'E'),
  (244, 'TESTES CTRLEPF REPROVADO', 175, 'E'),
  (247, 'S.TEC DIAGNOSTICO TROCA', 2069, 'E'),
  (248, 'S.TEC DIAGNOSTICO', 2069, 'E'),
  (266, 'SUPORTE TECNICO LIBERADO', 176, 'E'),
  (267, 'SUPORTE TECNICO DEVOLVER', 176, 'E'),
  (402, 'SEM DEFEITO AGUARDA CTRLQ', 318, 'E'),
  (403, 'GARANTIA GSA CONFIRMADA AGUARDA CTRLQ', 318, 'E'),
  (406, 'CONTRATO AGUARDA CTRLQ', 318, 'E'),
  (413, 'AGUARDA CTRLQ VENDA', 318, 'E'),
  (425, 'TESTES CTRLEPF OK AGUARDA CTRLQ', 318, 'E'),
  (909, 'SCRAP AGUARDA CTRLP', 176, 'E'),
  (910, 'DIVERGENTE AGUARDA CTRLP', 176, 'E'),
  (911, 'DEVOLVER AGUARDA CTRLP', 176, 'E'),
  (912, 'DESCARTAR OIP AGUARDA CTRLP', 176, 'E');
