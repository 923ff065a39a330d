-- The parts return screen in the demo installation: a part of the demo user's parts sale 88791 (order 88010) still in his hands
-- beside the capacitors of his request 88700, so that "&Devolver" on the technician's panel (the
-- bench's "CTRLE TECNICO") returns parts of either kind.

INSERT INTO osvda (OSVDA, NR_OS, IDtVDA, CVDA, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (88791, 88010, 9, 9, 1, '2026-12-16', '15:00:00', 131, 'E');
INSERT INTO osvda_arqpedido (OSVDA, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, QTD_SALDO, SPS, SIT_REG) VALUES
  (88791, 1, 88502, 2, 0, 2, 0, 0, 131, 'E');
-- the two parts of the sale, consumed by it in the repair stock: a part given back goes back on
-- the shelf from here
INSERT INTO fiscal_lfrelestqserv (CODPROD, NR_STP, SPS, SIT_REG, CTRLS, NR_CTRLS) VALUES
  (88502, 0, 640, 'E', 'OSVDA', 88791), (88502, 0, 640, 'E', 'OSVDA', 88791);
