-- The parts write-off window in the demo installation: unit 88004, in repair, has a parts sale
-- (88790) without items, so that the bench's "DESCARTE" (in "Retirar") opens the window on it and
-- the demo user writes the capacitors of his request 88700 off against it.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/33_catalogo_servico.sql).

INSERT INTO osvda (OSVDA, NR_OS, IDtVDA, CVDA, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (88790, 88004, 9, 9, 1, '2026-12-16', '14:00:00', 131, 'E');
