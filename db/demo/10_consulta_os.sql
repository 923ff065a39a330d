-- The service-order inquiry of the demo: its process, and for the bench's order 88003 (P880003,
-- technician repairing) the exit 52S label of its check list and an internal transfer item, so
-- that the bench's "&Detalhe" finds the demo's orders by control number and shows their tabs;
-- and an earlier trip of the position screen's unit P887410: order 88740, closed (SIT_REG 'F',
-- position 999), whose scrap restriction stays on record; the list of P887410 under "TODOS"
-- offers it beside the live 88741, and its tab "Restrição" shows the restriction.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/33_catalogo_servico.sql).

INSERT INTO chklist_detalhe (CTRL, NR_CTRL, SIT_REG, PN_CLIENTE, ANO, WEK, TP, SEQ, CODPROD, CTRL_INTERNO, SERIE_PECA) VALUES
  ('OS', 88003, 'E', 'DM88003', '26', '50', 'C', '003', 88010, 'P880003', 'DEMO-0003');

INSERT INTO derec_rme_reldados (RME, SPS, CTRL, NR_CTRL, SIT_REG) VALUES
  (88301, 211, 'OS', 88003, 'E');

INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88740, NULL, 88010, 'P887410', 'DEMO-L741', 'CLI-L741', 19, 'N', 'OK', 1, '2026-06-10', '10:00:00', 'F');
INSERT INTO os_arquivo_posicao (NR_OS, SIT_OS, S_PROD, SPS, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88740, 2, 3, 999, 1, '2026-06-10', '10:00:00', 'E');
INSERT INTO os_arquivo_restricao (RSTR, NR_OS, CF_RSTR, DT_RSTR, HR_RSTR, SIT_REG) VALUES
  (3, 88740, 1, '2026-06-15', '15:20:00', 'E');
