-- The parts return screen in the demo installation: form 375 with its two processes, the status of
-- a returned part, and a part of the demo user's parts sale 88791 (order 88010) still in his hands
-- beside the capacitors of his request 88700, so that "&Devolver" on the technician's panel (the
-- bench's "CTRLE TECNICO") returns parts of either kind.

INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (37501, 'DEVOLUÇÃO PEÇA -TECNICO', 375, 11, 'E');
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, SIT_REG) VALUES
  (1570, 37501, 'DEVOLVER PEÇA OSVDA', 'DEVOLUÇÃO DAS PEÇAS DA VENDA DA OS', 'E'),
  (1571, 37501, 'DEVOLVER PEÇA STP', 'DEVOLUÇÃO DAS PEÇAS DO STP', 'E');
INSERT IGNORE INTO ztr_status (SPS, STATUS, OUT_PSE, SIT_REG) VALUES
  (121, 'PEÇA DEVOLVIDA', NULL, 'E');

INSERT INTO osvda (OSVDA, NR_OS, IDtVDA, CVDA, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (88791, 88010, 9, 9, 1, '2026-12-16', '15:00:00', 131, 'E');
INSERT INTO osvda_arqpedido (OSVDA, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, QTD_SALDO, SPS, SIT_REG) VALUES
  (88791, 1, 88502, 2, 0, 2, 0, 0, 131, 'E');
