-- The other stock exits in the demo installation: form 374 with its closed-order exit and the
-- manager's internal request, and two units of the demo customer's receipt: 88020 (P880020) closed
-- at 600 by the demo user, whose parts may be taken from the repair stock, and 88021 (P880021)
-- still at 229, which the lookup refuses. The way in: menu "SUPERVISOR TECNICO", "CTRL Peça
-- Supervisor", "Estoque Outra Saida"; the parts come from the stock access window (06_acesso_estoque).
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/33_catalogo_servico.sql).

INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88020, 88950, 88010, 'P880020', 'DEMO-0020', 'CLI-0020', 19, 'N', 'OK', 1, '2026-12-02', '09:00:00', 'E'),
  (88021, 88950, 88010, 'P880021', 'DEMO-0021', 'CLI-0021', 19, 'N', 'OK', 1, '2026-12-02', '09:05:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, S_PROD, CF_TEC, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88020, 88950, 600, NULL, 1, 1, 1, '2026-12-02', '09:00:00', 'E'),
  (88021, 88950, 229, NULL, 1, 1, 1, '2026-12-02', '09:05:00', 'E');
