-- The parts write-off window in the demo installation: unit 88004, in repair, has a parts sale
-- (88790), so that the bench's "DESCARTE" (in "Retirar") opens the window on it and the demo user
-- writes the capacitors of his request 88700 off against it. As every sale, it holds what was
-- withdrawn for the unit: a fuse, given back since. The bench's finish closes a sale with the
-- items its list shows, and the shipment billing takes only a unit whose sale is closed.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/33_catalogo_servico.sql).

INSERT INTO osvda (OSVDA, NR_OS, IDtVDA, CVDA, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (88790, 88004, 9, 9, 1, '2026-12-16', '14:00:00', 131, 'E');
INSERT INTO osvda_arqpedido (OSVDA, ITEM, CODPROD, QTDE, QTD_DEV, QTD_SPE, QTD_BAIXA, QTD_SALDO, SPS, SIT_REG) VALUES
  (88790, 1, 88502, 1, 1, 0, 0, 0, 121, 'E');
