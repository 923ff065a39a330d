-- The volume of a mid-size service centre after a few years, in the shapes of the demo rows:
-- 100,000 service orders with their position, goods-in ticket, service record, restriction
-- step, two workflow rows each and a parts sale, 100,000 pending items, 20,000 receipt protocols
-- with five items each and 5,000 external-repair records, over 1,000 products and 500 customers.
-- Loaded after the schema, the installation and the demo rows; every key starts at 1,000,001
-- so no demo row is hit. Rows are made with INSERT ... SELECT over the server's sequence tables.

SET SESSION sql_mode = 'NO_ENGINE_SUBSTITUTION';
SET SESSION unique_checks = 0;
SET SESSION foreign_key_checks = 0;

CREATE TEMPORARY TABLE volume_n (N INT NOT NULL PRIMARY KEY) ENGINE=MEMORY;
INSERT INTO volume_n SELECT seq FROM seq_1_to_100000;

-- products, with their part number and service register, in the demo's sectors
INSERT INTO sis_produto (CODPROD, TC, CODIGO, NOME_PRODUTO, cSetor, SIT_REG)
  SELECT 1000000 + N, 'S', CONCAT('V', N), CONCAT('PRODUTO VOLUME ', N), 7181 + N % 2, 'E'
  FROM volume_n WHERE N <= 1000;
INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG)
  SELECT 1000000 + N, CONCAT('PN-V', N), 'E' FROM volume_n WHERE N <= 1000;
INSERT INTO sis_produto_servico (CODPROD, EQP, SIT_REG)
  SELECT 1000000 + N, CONCAT('EQP ', N % 20), 'E' FROM volume_n WHERE N <= 1000;

-- customers: headquarters every tenth, the others its branches
INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, SIT_REG)
  SELECT 1000000 + N, 1, IF(N % 10 = 1, 3, 4), 1000000 + N - (N - 1) % 10, CONCAT('CLIENTE VOLUME ', N), 'E'
  FROM volume_n WHERE N <= 500;

-- receipt protocols, five orders each
INSERT INTO derec_rmr (RMR, IDtRMR, SPS, SIT_REG, DT_EM, QTD_Itens, CUS)
  SELECT 1000000 + N, 1, 200, 'E', DATE_SUB('2026-12-17', INTERVAL N % 730 DAY), 5, 1
  FROM volume_n WHERE N <= 20000;
INSERT INTO derec_rmr_reldados (RMR, SPS, SIT_REG, NR_OS, IDprod, ITEM, QTDE)
  SELECT 1000000 + (N - 1) DIV 5 + 1, 200, 'E', 1000000 + N, 1000000 + N % 1000 + 1, (N - 1) % 5 + 1, 1
  FROM volume_n;

-- service orders and what each one carries
INSERT INTO os (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, SPS, CUS, DT_EM,
                SIT_REG, CRS, NR_NFE, DT_NFE)
  SELECT 1000000 + N, 1000000 + (N - 1) DIV 5 + 1, 1000000 + N % 1000 + 1, CONCAT('P', LPAD(N, 6, '0')),
         CONCAT('SNV-', N), CONCAT('SCV-', N), NULL, 'N', 'PENDENTE', ELT(N % 4 + 1, 200, 250, 400, 515), 1,
         DATE_SUB('2026-12-17', INTERVAL N % 730 DAY), 'E', 1000000 + N % 500 + 1, 500000 + N,
         DATE_SUB('2026-12-17', INTERVAL N % 730 DAY)
  FROM volume_n;
-- the position spreads the orders over the bench's, the desk queues' and the invoicing statuses
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, S_PROD, StDEV, CF_TEC, SERIE_PECA, CUS, DT_EM, SIT_REG)
  SELECT 1000000 + N, 1000000 + (N - 1) DIV 5 + 1,
         ELT(N % 20 + 1, 200, 238, 240, 241, 244, 250, 251, 252, 253, 254, 262, 265, 400, 400, 400, 515, 515, 515,
             590, 600), 1, 1, 0, 1,
         CONCAT('SNV-', N), 1, DATE_SUB('2026-12-17', INTERVAL N % 730 DAY), 'E'
  FROM volume_n;
INSERT INTO os_fichaentrada (NRFE, RMR, NR_OS, SIT_REG)
  SELECT 1000000 + N, 1000000 + (N - 1) DIV 5 + 1, 1000000 + N, 'E' FROM volume_n;
INSERT INTO os_arquivo_servico (NR_OS, STS, CTR, SIT_REG, SPS, CRS)
  SELECT 1000000 + N, 1, 1, 'E', ELT(N % 4 + 1, 200, 250, 400, 515), 1000000 + N % 500 + 1 FROM volume_n;
INSERT INTO os_arquivo_restricao (RSTR, NR_OS, SIT_RSTR, SIT_REG)
  SELECT 1000000 + N, 1000000 + N * 10, 1, 'E' FROM volume_n WHERE N <= 10000;
INSERT INTO os_arquivo_restricao_posicao (NR_OS, SIT_REG)
  SELECT 1000000 + N * 10, 'E' FROM volume_n WHERE N <= 10000;
INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, IDflx, CFS, STATUS_FLX, PSE, CUS, DT_EM, SPS, SIT_REG, STATUS, NR_OS)
  SELECT 'OS', 1000000 + N, 1, 11, 'ENTRADA', 7804, 1, DATE_SUB('2026-12-17', INTERVAL N % 730 DAY), 200, 'E',
         'RECEBIDO', 1000000 + N
  FROM volume_n;
INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, IDflx, CFS, STATUS_FLX, PSE, CUS, DT_EM, SPS, SIT_REG, STATUS, NR_OS)
  SELECT 'OS', 1000000 + N, 2, 11, 'BANCADA', 7804, 1, DATE_SUB('2026-12-17', INTERVAL N % 730 DAY), 250, 'E',
         'EM REPARO', 1000000 + N
  FROM volume_n;
INSERT INTO osvda (OSVDA, NR_OS, IDtVDA, CUS, DT_EM, SPS, SIT_REG, CF_TEC)
  SELECT 1000000 + N, 1000000 + N * 2, 1, 1, DATE_SUB('2026-12-17', INTERVAL N % 730 DAY), 200, 'E', 1
  FROM volume_n WHERE N <= 50000;
INSERT INTO osvda_arqpedido (OSVDA, ITEM, SIT_REG)
  SELECT 1000000 + (N - 1) DIV 2 + 1, (N - 1) % 2 + 1, 'E' FROM volume_n;

-- the pending items of the orders (one each), their entry documents and a tenth invoiced
INSERT INTO fiscal_lfrelretorno (IDRNF, NR_OS, RMR, ITEM, IDtRS, IDcRS, CRS, CMZ, CODPROD, QTDE, NR_NFE, DT_NFE, vNFE,
                                 CTRL_INTERNO, SERIE_PECA, DM, SIT_ITEM, NR_OCC, NR_FISCAL, SPS, DT_EM, SIT_REG)
  SELECT 1000000 + N, 1000000 + N, 1000000 + (N - 1) DIV 5 + 1, (N - 1) % 5 + 1, 1, IF(N % 500 % 10 = 0, 3, 4),
         1000000 + N % 500 + 1, 1000000 + N % 500 + 1 - N % 500 % 10, 1000000 + N % 1000 + 1, 1, 500000 + N,
         DATE_SUB('2026-12-17', INTERVAL N % 730 DAY), 100, CONCAT('P', LPAD(N, 6, '0')), CONCAT('SNV-', N), 'N',
         'PENDENTE', NULL, IF(N % 10 = 0, 1000000 + N, NULL), ELT(N % 4 + 1, 200, 250, 400, 515),
         DATE_SUB('2026-12-17', INTERVAL N % 730 DAY), 'E'
  FROM volume_n;
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG)
  SELECT 1000000 + N, 2000000 + N, 'E' FROM volume_n WHERE N <= 20000;
INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM, SIT_REG)
  SELECT 1000000 + N * 10, 300000 + N, DATE_SUB('2026-12-17', INTERVAL N % 730 DAY), 'E' FROM volume_n WHERE N <= 10000;
INSERT INTO fiscal_arqlf_arqsaida (NR_FISCAL, RMX, SIT_REG)
  SELECT 1000000 + N * 10, 1000000 + N, 'E' FROM volume_n WHERE N <= 10000;

-- the units available to leave five days after their entry, nine in ten flagged for production,
-- a tenth with its own exit NF-e
INSERT INTO os_disponivel (NR_OS, CODPROD, QTDE, DT_DISPO, PPS, NR_FISCAL, SIT_REG)
  SELECT 1000000 + N, 1000000 + N % 1000 + 1, 1, DATE_SUB('2026-12-22', INTERVAL N % 730 DAY), IF(N % 10 = 5, 'N', 'S'),
         IF(N % 10 = 0 AND N <= 100000, 1000000 + N, NULL), 'E'
  FROM volume_n;

-- external repairs
INSERT INTO os_ctrlepf (NR_CTRLEPF, IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, SPS, SIT_REG)
  SELECT 1000000 + N, 1, 1, 1000000 + N * 20, 1, DATE_SUB('2026-12-17', INTERVAL N % 730 DAY), 200, 'E'
  FROM volume_n WHERE N <= 5000;

-- internal mail: 100,000 messages over 200 users with their read/archive log, 20,000 postal codes
-- and 5,000 cities
INSERT INTO sis_correio (NR_MSG, cUS_Dest, IDtREMT, NOME_REDATOR, NOME_EMITENTE, ASSUNTO, TEXTO, sMSG, CUS, DT_EM, HR_EM,
                         SPS, SIT_REG)
  SELECT 1000000 + N, 1000 + N % 200, 1, 'REDATOR', CONCAT('EMITENTE ', N % 37), CONCAT('ASSUNTO ', N), 'TEXTO',
         N % 3 + 1, 1000 + N % 199, DATE_SUB('2026-12-17', INTERVAL N % 730 DAY), '08:00:00',
         ELT(N % 3 + 1, 925, 926, 928), 'E'
  FROM volume_n;
INSERT INTO sis_correio_arqposicao (NR_MSG, DT_LER, HR_LER, SIT_REG)
  SELECT 1000000 + N, DATE_SUB('2026-12-17', INTERVAL N % 730 DAY), '09:00:00', 'E' FROM volume_n WHERE N % 3 <> 0;
INSERT INTO ztr_cidade (cMun, CIDADE, cUF, SIT_REG)
  SELECT 9000000 + N, CONCAT('CIDADE VOLUME ', N), 35, 'E' FROM volume_n WHERE N <= 5000;
INSERT INTO ztr_cep (IDcep, CEP, ENDERECO, cBAIRRO)
  SELECT 1000000 + N, CONCAT(LPAD(50000 + N, 5, '0'), '-000'), CONCAT('RUA VOLUME ', N), 1 FROM volume_n WHERE N <= 20000;

-- the contacts agenda: 100,000 contacts over 200 users
INSERT INTO sis_agenda (NR_CONTATO, CF, TIPO_CONTATO, APELIDO, RAZAO_SOCIAL, ENDERECO, CEP, BAIRRO, CIDADE, ESTADO,
                        teleFONE, CELULAR, FAX, DT_CADE)
  SELECT 1000000 + N, 1000 + N % 200, ELT(N % 3 + 1, 'F', 'P', 'T'), CONCAT('APELIDO ', N), CONCAT('CONTATO VOLUME ', N),
         CONCAT('RUA VOLUME ', N % 20000), '50001-000', 'CENTRO', 'SAO PAULO', 'SP', '3232.1000', '____.____',
         '____.____', '01/12/2026'
  FROM volume_n;

-- failure reports: 100,000 over 200 users (of 20 employee parties), of the four types, on the
-- demo's documented processes; one in fifty still open (970), the others concluded with their
-- answer and closing date
INSERT INTO sis_srs_usuario (CUS, NOME, cRS, IDtRS, cTIME, SIT_REG)
  SELECT 1000 + N, CONCAT('USUARIO VOLUME ', N), 1000000 + N % 20, 3, 0, 'E' FROM volume_n WHERE N <= 200;
INSERT INTO meridano_rcfi (RCFI, IDtRCFI, CMS, CFS, PSE, PRI, TITULO_RCFI, DETALHE_RCFI, CUS, DT_EM, HR_EM, SPS, SIT_REG,
                           pTecSis, sTecSis, jRCFI, DT_FIM, SOLUCAO)
  SELECT 1000000 + N, N % 4 + 1, 11, 224, ELT(N % 3 + 1, 29011, 29012, 9951),
         ELT(N % 4 + 1, 'BAIXA', 'MEDIA', 'ALTA', 'SUPER ALTA'), CONCAT('RCFI VOLUME ', N), 'DETALHE DO RCFI',
         1000 + N % 200, DATE_SUB('2026-12-17', INTERVAL N % 730 DAY), '09:00:00',
         IF(N % 50 = 0, 970, ELT(N % 3 + 1, 999, 971, 972)), 'E', IF(N % 50 = 0, NULL, N % 3 + 1),
         IF(N % 50 = 0, NULL, 10), IF(N % 50 = 0, NULL, '100'),
         IF(N % 50 = 0, NULL, DATE_SUB('2026-12-17', INTERVAL N % 700 DAY)), IF(N % 50 = 0, NULL, 'SOLUCAO')
  FROM volume_n;
ANALYZE TABLE meridano_rcfi, sis_srs_usuario;

DROP TEMPORARY TABLE volume_n;
