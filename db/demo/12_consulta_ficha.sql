-- The goods-in ticket inquiry of the demo: "SUPERVISOR TECNICO" › "Ficha de Entrada" (or the
-- bench's "Detalhe" › "Ficha de Entrada"). Choose "ALTERAR FICHA" (the correction) or
-- "CONSULTAR FICHA" (view only), open the "Pesquisar" page and type a control number with Enter:
-- 593001 (a notebook of a plain customer), 593002 (a printer of the customer with its own labels),
-- 288002 (a unit of customer 43, whose ticket keeps a branch and a client) or 288001 (an order
-- closed at 601, which the correction refuses); "NR.SERIE" finds DEMO-FE-01 by its serial.
-- "Alterar" opens the ticket for correction. Keys use the 28800 range.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/33_catalogo_servico.sql).

INSERT IGNORE INTO meridano_anos (ANO, SIT_REG) VALUES
  ('2024', 'E'), ('2025', 'E'), ('2026', 'E'), ('2027', 'E'), ('2028', 'E');

-- customer 43 with its receipt protocol's fiscal document and invoice
INSERT INTO sis_rs_cliente (CRS, IDtRS, RAZAO_SOCIAL, SIT_REG) VALUES (43, 1, 'CLIENTE QUARENTA E TRES DEMO', 'E');
INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, CMZ, DT_EM, SIT_REG) VALUES (28802, 1, 43, 1, '2026-12-14', 'E');
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (28802, 28802, 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES (28802, 8802, '2026-12-14', 'E');

-- an order closed at 601 and the unit of customer 43 (the notebook of the goods-in ticket's demo)
INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (28801, 59300, 59310, 'P288001', 'DEMO-CF-01', 19, 'N', 'OK', 1, '2026-12-09', '10:00:00', 'E'),
  (28802, 28802, 59310, 'P288002', 'DEMO-CF-02', 19, 'N', 'OK', 1, '2026-12-14', '11:00:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, S_PROD, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (28801, 59300, 601, 1, 1, 1, '2026-12-09', '10:00:00', 'E'),
  (28802, 28802, 201, 1, 1, 1, '2026-12-14', '11:00:00', 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, NR_FISCAL, CRS, CMZ, IDtRS, CODPROD, CCSP, SERIE_PECA, CTRL_INTERNO, SIT_ITEM, RMR, SIT_REG) VALUES
  (1, 28801, 59300, 59300, 2, 1, 59310, 19, 'DEMO-CF-01', 'P288001', 'OK', 59300, 'E'),
  (1, 28802, 28802, 43, 1, 1, 59310, 19, 'DEMO-CF-02', 'P288002', 'OK', 28802, 'E');
INSERT INTO os_fichaentrada (NRFE, RMR, NR_OS, OBS_FENTRADA, TP_SERV, PRAZO_AGSERV, TDM, CDEF, OBS_DEFMENCIONADO, FILIAL_CLI, CLIENTE_CLI, SIT_REG) VALUES
  (28802, 28802, 28802, 'UNIDADE DA AGENCIA CENTRO', 'NORMAL', 'NORMAL', 'S', 1, 'NAO LIGA', 'FILIAL 0043', 'AGENCIA CENTRO', 'E');
