-- The service-order inquiry of the demo: its process, and for the bench's order 88003 (P880003,
-- technician repairing) the exit 52S label of its check list and an internal transfer item, so
-- that the bench's "&Detalhe" finds the demo's orders by control number and shows their tabs.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/33_catalogo_servico.sql).

INSERT INTO chklist_detalhe (CTRL, NR_CTRL, SIT_REG, PN_CLIENTE, ANO, WEK, TP, SEQ, CODPROD, CTRL_INTERNO, SERIE_PECA) VALUES
  ('OS', 88003, 'E', 'DM88003', '26', '50', 'C', '003', 88010, 'P880003', 'DEMO-0003');

INSERT INTO derec_rme_reldados (RME, SPS, CTRL, NR_CTRL, SIT_REG) VALUES
  (88301, 211, 'OS', 88003, 'E');
