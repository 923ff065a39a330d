-- The volume of a mid-size service centre after a few years, in the shapes of the demo rows
-- (the numbers below are those of 100,000 items; the shape's item count scales the orders' own
-- rows alike, the desk's mail, agenda, tasks and failure reports stay at 100,000):
-- 100,000 service orders with their position, goods-in ticket, service record, restriction
-- step, two workflow rows each and a parts sale, 100,000 pending items (a fifth under one of
-- 2,000 customer purchase orders, the invoiced tenth with its exit control in one of 2,000 exit
-- protocols), 20,000 receipt protocols with five items each, 3,000 internal-transfer and 3,000
-- shipment items of some thousands of orders, 5,000 external-repair records,
-- over 1,000 products and 500 customers; 20,000 direct purchase orders with their supplier orders,
-- three items and three instalments each; 20,000 parts of the repair stock; an error log of
-- 50,000 errors with 20,000 correction requests.
-- Loaded after the schema, the installation and the demo rows; every key starts at 1,000,001
-- so no demo row is hit. Rows are made with INSERT ... SELECT over the server's sequence tables.

SET SESSION sql_mode = 'NO_ENGINE_SUBSTITUTION';
SET SESSION unique_checks = 0;
SET SESSION foreign_key_checks = 0;

-- The shape: the days the dates span back from 2026-12-17, the share (in hundredths) of the
-- items that one customer (1,000,007) holds, whether a few products hold most items, and a text
-- that lengthens the products' and customers' names; the number of service items, a number of
-- customers sharing every item alike (from 1,000,007 on, ten apart: each a headquarters), the
-- share (in hundredths) of the items in one peak month (June 2026), the internal-transfer items
-- and a length every product's and customer's name is filled to; and the exponent of a Zipf law
-- those customers share the items by instead (the first, 1,000,007, the largest; 1.1 over 50
-- customers gives it 26 %), or the number of them (the first ones) that hold the one customer's
-- share each, the others sharing the rest alike. Unset, the few years of a centre whose customers and products share
-- the work evenly; scripts/bench.sh loads two more shapes as well, one year of one big customer's
-- work and a bigger centre of 500,000 items, and on asking a centre of a million (their settings
-- before this file).
SET @volume_dias = IFNULL(@volume_dias, 730);
SET @volume_cliente_grande = IFNULL(@volume_cliente_grande, 0);
SET @volume_produtos_enviesados = IFNULL(@volume_produtos_enviesados, 0);
SET @volume_nomes = IFNULL(@volume_nomes, '');
SET @volume_itens = IFNULL(@volume_itens, 100000);
SET @volume_clientes = IFNULL(@volume_clientes, 0);
SET @volume_pico = IFNULL(@volume_pico, 0);
SET @volume_transferencias = IFNULL(@volume_transferencias, 3000);
SET @volume_tamanho_nome = IFNULL(@volume_tamanho_nome, 0);
SET @volume_zipf = IFNULL(@volume_zipf, 0);
SET @volume_clientes_grandes = IFNULL(@volume_clientes_grandes, 0);
SET SESSION max_heap_table_size = 256 * 1024 * 1024;

-- the customers' shares by the Zipf law: customer K (from 0) holds the items whose draw falls
-- under ATE (the shares of customers 0 to K summed, of 1)
CREATE TEMPORARY TABLE volume_zipf (K INT NOT NULL PRIMARY KEY, ATE DOUBLE NOT NULL, INDEX USING BTREE (ATE))
  ENGINE=MEMORY;
INSERT INTO volume_zipf
  SELECT seq - 1, SUM(POW(seq, -@volume_zipf)) OVER (ORDER BY seq) / SUM(POW(seq, -@volume_zipf)) OVER ()
  FROM seq_1_to_500 WHERE seq <= GREATEST(@volume_clientes, 1);

-- one row per item: N, its day back from 2026-12-17 (D; with a peak month, June 2026 (170 to 199
-- days back) holds its share and the other items the other days), its customer (C, the party 1,000,001 + C) and its product (P, the product
-- 1,000,001 + P); skewed, product 0 holds about a sixth of the items, the first ten a third and the
-- first hundred more than half
CREATE TEMPORARY TABLE volume_n (N INT NOT NULL PRIMARY KEY, D INT NOT NULL, C INT NOT NULL, P INT NOT NULL)
  ENGINE=MEMORY;
SET @volume_linhas = CONCAT(
  'INSERT INTO volume_n SELECT seq, IF(@volume_pico = 0, seq % @volume_dias, IF(seq % 100 < @volume_pico, ',
  '170 + (seq DIV 100) % 30, (200 + seq % (@volume_dias - 30)) % @volume_dias)), ',
  'IF(@volume_clientes > 0, 6 + IF(@volume_zipf > 0, IFNULL((SELECT MIN(Z.K) FROM volume_zipf AS Z ',
  'WHERE Z.ATE > (seq * 7919 % 1000003) / 1000003), @volume_clientes - 1), ',
  'IF(seq % 100 < @volume_clientes_grandes * @volume_cliente_grande, (seq % 100) DIV @volume_cliente_grande, ',
  '@volume_clientes_grandes + seq % (@volume_clientes - @volume_clientes_grandes))) * 10, ',
  'IF(seq % 100 < @volume_cliente_grande, 6, IF(@volume_cliente_grande > 0, (seq DIV 100) % 500, seq % 500))), ',
  'IF(@volume_produtos_enviesados, FLOOR(1000 * POW(seq * 7919 % 1000 / 1000, 4)), seq % 1000) ',
  'FROM seq_1_to_', @volume_itens);
PREPARE volume_linhas FROM @volume_linhas;
EXECUTE volume_linhas;
DEALLOCATE PREPARE volume_linhas;

-- products, with their part number and service register, in the demo's sectors
INSERT INTO sis_produto (CODPROD, TC, CODIGO, NOME_PRODUTO, cSetor, SIT_REG)
  SELECT 1000000 + N, 'S', CONCAT('V', N),
         IF(@volume_tamanho_nome > 0, RPAD(CONCAT('PRODUTO VOLUME ', N, @volume_nomes, ' '), @volume_tamanho_nome, 'X'),
            CONCAT('PRODUTO VOLUME ', N, @volume_nomes)), 7181 + N % 2, 'E'
  FROM volume_n WHERE N <= 1000;
INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG)
  SELECT 1000000 + N, CONCAT('PN-V', N), 'E' FROM volume_n WHERE N <= 1000;
INSERT INTO sis_produto_servico (CODPROD, EQP, SIT_REG)
  SELECT 1000000 + N, CONCAT('EQP ', N % 20), 'E' FROM volume_n WHERE N <= 1000;

-- customers: headquarters every tenth, the others its branches
INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, SIT_REG)
  SELECT 1000000 + N, 1, IF(N % 10 = 1, 3, 4), 1000000 + N - (N - 1) % 10,
         IF(@volume_tamanho_nome > 0, RPAD(CONCAT('CLIENTE VOLUME ', N, @volume_nomes, ' '), @volume_tamanho_nome, 'X'),
            CONCAT('CLIENTE VOLUME ', N, @volume_nomes)), 'E'
  FROM volume_n WHERE N <= GREATEST(500, 10 * @volume_clientes);

-- receipt protocols, five orders each
INSERT INTO derec_rmr (RMR, IDtRMR, SPS, SIT_REG, DT_EM, QTD_Itens, CUS)
  SELECT 1000000 + N, 1, 200, 'E', DATE_SUB('2026-12-17', INTERVAL D DAY), 5, 1
  FROM volume_n WHERE N <= @volume_itens DIV 5;
INSERT INTO derec_rmr_reldados (RMR, SPS, SIT_REG, NR_OS, IDprod, ITEM, QTDE)
  SELECT 1000000 + (N - 1) DIV 5 + 1, 200, 'E', 1000000 + N, 1000000 + P + 1, (N - 1) % 5 + 1, 1
  FROM volume_n;

-- service orders and what each one carries
INSERT INTO os (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, SPS, CUS, DT_EM,
                SIT_REG, CRS, NR_NFE, DT_NFE)
  SELECT 1000000 + N, 1000000 + (N - 1) DIV 5 + 1, 1000000 + P + 1, CONCAT('P', LPAD(N, 6, '0')),
         CONCAT('SNV-', N), CONCAT('SCV-', N), NULL, 'N', 'PENDENTE', ELT(N % 4 + 1, 200, 250, 400, 515), 1,
         DATE_SUB('2026-12-17', INTERVAL D DAY), 'E', 1000000 + C + 1, 500000 + N,
         DATE_SUB('2026-12-17', INTERVAL D DAY)
  FROM volume_n;
-- the position spreads the orders over the bench's, the desk queues' and the invoicing statuses
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, S_PROD, StDEV, CF_TEC, SERIE_PECA, CUS, DT_EM, SIT_REG)
  SELECT 1000000 + N, 1000000 + (N - 1) DIV 5 + 1,
         ELT(N % 20 + 1, 200, 238, 240, 241, 244, 250, 251, 252, 253, 254, 262, 265, 400, 400, 400, 515, 515, 515,
             590, 600), 1, 1, 0, 1,
         CONCAT('SNV-', N), 1, DATE_SUB('2026-12-17', INTERVAL D DAY), 'E'
  FROM volume_n;
-- the technicians' work sessions: one per order, twenty technicians, finished on the order's day
INSERT INTO os_arquivo_servico_relfichatecnica (NR_OS, CF_TEC, DT_ITEC, HR_ITEC, DT_FTEC, HR_FTEC, TOT_HORA, SIT_REG)
  SELECT 1000000 + N, 1000 + N % 20, DATE_SUB('2026-12-17', INTERVAL D DAY), '08:00:00',
         DATE_SUB('2026-12-17', INTERVAL D DAY), '09:00:00', 60, 'E'
  FROM volume_n;
INSERT INTO os_fichaentrada (NRFE, RMR, NR_OS, SIT_REG)
  SELECT 1000000 + N, 1000000 + (N - 1) DIV 5 + 1, 1000000 + N, 'E' FROM volume_n;
INSERT INTO os_arquivo_servico (NR_OS, STS, CTR, SIT_REG, SPS, CRS, TIPO_RS, PARTNUMBER)
  SELECT 1000000 + N, 1, 1, 'E', ELT(N % 4 + 1, 200, 250, 400, 515), 1000000 + C + 1, 'CLIENTE',
         CONCAT('PN-V', P + 1) FROM volume_n;
INSERT INTO os_arquivo_restricao (RSTR, NR_OS, SIT_RSTR, SIT_REG)
  SELECT 1000000 + N, 1000000 + N * 10, 1, 'E' FROM volume_n WHERE N <= @volume_itens DIV 10;
INSERT INTO os_arquivo_restricao_posicao (NR_OS, SIT_REG)
  SELECT 1000000 + N * 10, 'E' FROM volume_n WHERE N <= @volume_itens DIV 10;
INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, IDflx, CFS, STATUS_FLX, PSE, CUS, DT_EM, SPS, SIT_REG, STATUS, NR_OS)
  SELECT 'OS', 1000000 + N, 1, 11, 'ENTRADA', 7804, 1, DATE_SUB('2026-12-17', INTERVAL D DAY), 200, 'E',
         'RECEBIDO', 1000000 + N
  FROM volume_n;
INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, IDflx, CFS, STATUS_FLX, PSE, CUS, DT_EM, SPS, SIT_REG, STATUS, NR_OS)
  SELECT 'OS', 1000000 + N, 2, 11, 'BANCADA', 7804, 1, DATE_SUB('2026-12-17', INTERVAL D DAY), 250, 'E',
         'EM REPARO', 1000000 + N
  FROM volume_n;
INSERT INTO osvda (OSVDA, NR_OS, IDtVDA, CUS, DT_EM, SPS, SIT_REG, CF_TEC)
  SELECT 1000000 + N, 1000000 + N * 2, 1, 1, DATE_SUB('2026-12-17', INTERVAL D DAY), 200, 'E', 1
  FROM volume_n WHERE N <= @volume_itens DIV 2;
INSERT INTO osvda_arqpedido (OSVDA, ITEM, SIT_REG)
  SELECT 1000000 + (N - 1) DIV 2 + 1, (N - 1) % 2 + 1, 'E' FROM volume_n;

-- the pending items of the orders (one each), their entry documents and a tenth invoiced
-- (the report centre's statistics read them received on their entry date, a tenth still open,
-- one in three of the warranty class)
INSERT INTO fiscal_lfrelretorno (IDRNF, NR_OS, RMR, ITEM, IDtRS, IDcRS, CRS, CMZ, CODPROD, QTDE, NR_NFE, DT_NFE, vNFE,
                                 CTRL_INTERNO, SERIE_PECA, DM, SIT_ITEM, NR_OCC, NR_FISCAL, SPS, DT_EM, SIT_REG,
                                 TIPO_RS, DT_RCTO, CS, SIT_FAT, SIT_FISCAL)
  SELECT 1000000 + N, 1000000 + N, 1000000 + (N - 1) DIV 5 + 1, (N - 1) % 5 + 1, 1, IF(C % 10 = 0, 3, 4),
         1000000 + C + 1, 1000000 + C + 1 - C % 10, 1000000 + P + 1, 1, 500000 + N,
         DATE_SUB('2026-12-17', INTERVAL D DAY), 100, CONCAT('P', LPAD(N, 6, '0')), CONCAT('SNV-', N), 'N',
         'PENDENTE', IF(N % 5 = 0, 1000000 + N % 2000 + 1, NULL), IF(N % 10 = 0, 1000000 + N, NULL),
         ELT(N % 4 + 1, 200, 250, 400, 515),
         DATE_SUB('2026-12-17', INTERVAL D DAY), 'E', 'CLIENTE', DATE_SUB('2026-12-17', INTERVAL D DAY),
         IF(N % 3 = 0, '10', '1'), IF(N % 10 = 7, 'E', 'F'), IF(N % 10 = 7, 'E', 'F')
  FROM volume_n;
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG)
  SELECT 1000000 + N, 2000000 + N, 'E' FROM volume_n WHERE N <= @volume_itens DIV 5;
INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM, SIT_REG)
  SELECT 1000000 + N * 10, 300000 + N, DATE_SUB('2026-12-17', INTERVAL D DAY), 'E' FROM volume_n
  WHERE N <= @volume_itens DIV 10;
INSERT INTO fiscal_arqlf_arqsaida (NR_FISCAL, RMX, SIT_REG)
  SELECT 1000000 + N * 10, 1000000 + N, 'E' FROM volume_n WHERE N <= @volume_itens DIV 10;
-- the customers' purchase orders; each invoiced document's exit control, five to an exit protocol
INSERT INTO fin_occ (NR_OCC, occ, DT_VAL, SIT_REG)
  SELECT 1000000 + N, CONCAT('OC-V', N), '2027-06-30', 'E' FROM volume_n WHERE N <= 2000;
INSERT INTO derec_ctrls_protocolo (NR_ERM, DT_INI, HR_INI, DT_FIN, HR_FIN, CUS, DT_EM, HR_EM, CF_ERM)
  SELECT 1000000 + N, DATE_SUB('2026-12-17', INTERVAL D DAY), '08:00:00',
         DATE_SUB('2026-12-17', INTERVAL D DAY), '17:00:00', 1, DATE_SUB('2026-12-17', INTERVAL D DAY),
         '08:00:00', 1
  FROM volume_n WHERE N <= @volume_itens DIV 50;
INSERT INTO derec_ctrls (NR_CTRLS, NR_ERM, IDtCTRLS, CUS, DT_EM, HR_EM, CF_CTRLS)
  SELECT 1000000 + N, 1000000 + (N - 1) DIV 5 + 1, N % 3 + 1, 1, DATE_SUB('2026-12-17', INTERVAL D DAY),
         '08:00:00', 1
  FROM volume_n WHERE N <= @volume_itens DIV 10;
INSERT INTO derec_ctrls_arqpedido (NR_CTRLS, NR_FISCAL)
  SELECT 1000000 + N, 1000000 + N * 10 FROM volume_n WHERE N <= @volume_itens DIV 10;

-- the units available to leave five days after their entry, nine in ten flagged for production,
-- a tenth with its own exit NF-e
-- (the exit forecast reads their exit situation: the units of the last month still in the exit
-- processes, the older ones delivered, 15)
INSERT INTO os_disponivel (NR_OS, CODPROD, QTDE, DT_DISPO, PPS, NR_FISCAL, SIT_REG, SIT_OS, SPS, CS, SIT_ITEM, CCSP)
  SELECT 1000000 + N, 1000000 + P + 1, 1, DATE_SUB('2026-12-22', INTERVAL D DAY), IF(N % 10 = 5, 'N', 'S'),
         IF(N % 10 = 0 AND N <= 100000, 1000000 + N, NULL), 'E',
         IF(D < 30, ELT(N % 3 + 1, 'P', 'N', 'A'), '15'), ELT(N % 3 + 1, 360, 454, 300), IF(N % 3 = 0, 10, 1),
         'OK', 19
  FROM volume_n;

-- the internal transfers and shipments of some thousands of orders: 3,000 transfer items of 600
-- transfer protocols, the order's number kept as text the way the family's programs write it (some
-- with a leading zero or blanks around it), and 3,000 shipment items of 600 shipment protocols; a
-- twenty-fifth of those orders are the big customer's on the evenly shared shape
INSERT INTO derec_rme (RME, IDtRME, QTDE, CUS, DT_EM, SPS, SIT_REG)
  SELECT 1000000 + N, 1, 5, 1, DATE_SUB('2026-12-17', INTERVAL D DAY), 200, 'E' FROM volume_n
  WHERE N <= @volume_transferencias DIV 5;
INSERT INTO derec_rme_reldados (RME, ITEM, NR_OS, OS_UTIL, CODPROD, QTDE, SIT_ITEM, SPS, SIT_REG)
  SELECT 1000000 + (N - 1) DIV 5 + 1, (N - 1) % 5 + 1, 1000000 + N * 20 + 6,
         ELT(N % 3 + 1, CONCAT(1000000 + N * 20 + 6), CONCAT('0', 1000000 + N * 20 + 6),
             CONCAT(' ', 1000000 + N * 20 + 6, ' ')),
         1000000 + P + 1, 1, 'PENDENTE', 200, 'E'
  FROM volume_n WHERE N <= @volume_transferencias;
INSERT INTO derec_rmx_reldados (RMX, ITEM, OS_UTIL, CODPROD, QTDE, SIT_ITEM, SPS, SIT_REG)
  SELECT 1000000 + (N - 1) DIV 5 + 1, (N - 1) % 5 + 1, 1000000 + N * 20 + 7, 1000000 + P + 1, 1, 'OK', 474, 'E'
  FROM volume_n WHERE N <= 3000;

-- external repairs
INSERT INTO os_ctrlepf (NR_CTRLEPF, IDtCTRLEPF, cCSF, NR_OS, CUS, DT_EM, SPS, SIT_REG)
  SELECT 1000000 + N, 1, 1, 1000000 + N * 20, 1, DATE_SUB('2026-12-17', INTERVAL D DAY), 200, 'E'
  FROM volume_n WHERE N <= 5000;

-- internal mail: 100,000 messages over 200 users with their read/archive log, 20,000 postal codes
-- and 5,000 cities
INSERT INTO sis_correio (NR_MSG, cUS_Dest, IDtREMT, NOME_REDATOR, NOME_EMITENTE, ASSUNTO, TEXTO, sMSG, CUS, DT_EM, HR_EM,
                         SPS, SIT_REG)
  SELECT 1000000 + N, 1000 + N % 200, 1, 'REDATOR', CONCAT('EMITENTE ', N % 37), CONCAT('ASSUNTO ', N), 'TEXTO',
         N % 3 + 1, 1000 + N % 199, DATE_SUB('2026-12-17', INTERVAL D DAY), '08:00:00',
         ELT(N % 3 + 1, 925, 926, 928), 'E'
  FROM volume_n WHERE N <= 100000;
INSERT INTO sis_correio_arqposicao (NR_MSG, DT_LER, HR_LER, SIT_REG)
  SELECT 1000000 + N, DATE_SUB('2026-12-17', INTERVAL D DAY), '09:00:00', 'E' FROM volume_n
  WHERE N % 3 <> 0 AND N <= 100000;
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
  FROM volume_n WHERE N <= 100000;
-- task manager: 100,000 tasks over 200 recipients, a catalogue of 1,000 tasks, 2,000 employees,
-- 5,000 customers and suppliers with their address, 1,000 carriers and manufacturers, and 20,000
-- sheet rows of 100 workstations
INSERT INTO sis_gerserv (NR_GERSERV, STATUS, NOME_REDATOR, NOME_EMITENTE, NOME_USUARIO, CF, DT_EM, HORA, TP_SERV, ACAO,
                         CODIGO_TAREFA, TEXTO, SPS)
  SELECT 1000000 + N, ELT(N % 3 + 1, 'URGENTE', 'IMEDIATO', 'NORMAL'), CONCAT('REDATOR ', N % 41),
         CONCAT('EMITENTE ', N % 37), CONCAT('FUNCIONARIO VOLUME ', N % 200), 1000 + N % 200,
         DATE_SUB('2026-12-17', INTERVAL D DAY), '08:00:00', 'INTERNO', 'OUTROS', CONCAT(N % 1000 + 1), 'TEXTO',
         ELT(N % 3 + 1, 850, 851, 852)
  FROM volume_n WHERE N <= 100000;
INSERT INTO sis_tarefa (COD_TAREFA, NOME_TAREFA, SIT_REG)
  SELECT CONCAT(N), CONCAT('TAREFA VOLUME ', N), 'E' FROM volume_n WHERE N <= 1000;
INSERT INTO sis_rs_funcionario (NOME_FUNCIONARIO, CF, RAZAO_SOCIAL, ENDERECO, CIDADE, SIT_REG)
  SELECT CONCAT('FUNCIONARIO VOLUME ', N), 1000 + N, CONCAT('FUNCIONARIO VOLUME ', N), 'RUA VOLUME', 'CIDADE VOLUME 1', 'E'
  FROM volume_n WHERE N <= 2000;
INSERT INTO cliente (CRS, RAZAO_SOCIAL, ENDERECO, CIDADE)
  SELECT 1000000 + N, CONCAT('CLIENTE VOLUME ', N), 'RUA VOLUME', 'CIDADE VOLUME 1' FROM volume_n WHERE N <= 5000;
INSERT INTO fornecedor (CRS, ENDERECO, CIDADE)
  SELECT 1000000 + N, 'RUA VOLUME', 'CIDADE VOLUME 1' FROM volume_n WHERE N <= 5000;
INSERT INTO sis_rs_transportadora (CRS, RAZAO_SOCIAL, ENDERECO, CIDADE, SIT_REG)
  SELECT 1000000 + N, CONCAT('TRANSPORTADORA VOLUME ', N), 'RODOVIA VOLUME', 'CIDADE VOLUME 1', 'E'
  FROM volume_n WHERE N <= 1000;
INSERT INTO sis_produto_fabr (FABRICANTE, EMAIL, SIT_REG)
  SELECT CONCAT('FABRICANTE VOLUME ', N), 'FABRICANTE@VOLUME.COM', 'E' FROM volume_n WHERE N <= 1000;
INSERT INTO imprcorreio (NR_MSG, STATUS, ASSUNTO, COMPUTADOR)
  SELECT 1000000 + N, 'NORMAL', 'OUTROS', CONCAT('ESTACAO', N % 100) FROM volume_n WHERE N <= 20000;

-- the process documentation of a family of programs: 40 subjects, 400 topics, 4,000 procedures
-- with their forms, 40,000 processes (a thirteenth of them without a valid status)
INSERT INTO meridano_doc_ast (AST, ASSUNTO, LAST, FAIXA, PASTA, SIT_REG)
  SELECT 1000000 + N, CONCAT('ASSUNTO VOLUME ', N), CONCAT('A-', N), '001-099', CONCAT('PASTA ', N), 'E'
  FROM volume_n WHERE N <= 40;
INSERT INTO meridano_doc_ast_topico (TOP, NOME_TOPICO, AST, SIT_REG)
  SELECT 1000000 + N, CONCAT('TOPICO VOLUME ', N), 1000000 + (N - 1) DIV 10 + 1, 'E' FROM volume_n WHERE N <= 400;
INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, TOP, CMS, SIT_REG)
  SELECT 1000000 + N, CONCAT('PROCEDIMENTO VOLUME ', N), 1000000 + N, 1000000 + (N - 1) DIV 10 + 1, 11, 'E'
  FROM volume_n WHERE N <= 4000;
INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, IDPSE, NR_DSIC, SIT_REG)
  SELECT 1000000 + N, 1000000 + (N - 1) DIV 10 + 1, CONCAT('PROCESSO VOLUME ', N), CONCAT('PROCESSO ', N), N % 13,
         NULL, 'E'
  FROM volume_n WHERE N <= 40000;
INSERT INTO meridano18_formulario (CFS, FORMULARIO, DATA_REVISAO, FORMULARIO_VB, CMS, REV19, SPS, SIT_REG)
  SELECT 1000000 + N, CONCAT('FORMULARIO VOLUME ', N), DATE_SUB('2026-12-17', INTERVAL D DAY), CONCAT('FRM_', N),
         N % 18 + 1, IF(N % 3 = 0, 'OK', NULL), 200, 'E'
  FROM volume_n WHERE N <= 4000;
-- the report catalogue: 1,000 reports with three print definitions each, 20,000 process links
INSERT INTO meridano_doc_relatorio (cREL, RELATORIO, SIT_REG)
  SELECT 1000000 + N, CONCAT('RELATORIO VOLUME ', N), 'E' FROM volume_n WHERE N <= 1000;
INSERT INTO meridano_doc_relatorio_rps (cREL, dRS, PRINT, NOME_REL, AGRUPADA_POR, SIT_REG)
  SELECT 1000000 + (N - 1) DIV 3 + 1, CONCAT('RPS-', N), CONCAT('ESPECIFICACAO ', N % 3), CONCAT('NOME ', N), NULL, 'E'
  FROM volume_n WHERE N <= 3000;
INSERT INTO meridano_doc_relatorio_pse (PSE, cREL, SIT_REG)
  SELECT 1000000 + (N - 1) DIV 2 + 1, 1000000 + N % 1000 + 1, 'E' FROM volume_n WHERE N <= 20000;

-- direct purchase orders: each with its supplier order of three items and three instalments; one
-- order in twenty still to be paid (status 770), one in ten waiting in the workflow (process 162)
INSERT INTO sis_produto_estoque (CODPROD, EV, PARTNUMBER)
  SELECT 1000000 + N, 'S', CONCAT('PN-V', N) FROM volume_n WHERE N <= 1000;
INSERT INTO fin_ocf (NR_OCF, OCF, IDtRS, CRS, CMZ, DT_VALOC, vOCF, OPFI, TPAR, SPS, CUS, DT_EM, HR_EM, SIT_REG, TIPO_OPFI,
                     FORMA_OPFI, PRAZO_OPFI)
  SELECT 1000000 + N, CONCAT('OCF-', N), 4, 1000000 + N % 500 + 1, 1000000 + N % 500 + 1,
         DATE_ADD('2026-12-17', INTERVAL 30 - D DAY), 300, 42, 3, 772, 1, DATE_SUB('2026-12-17', INTERVAL D DAY),
         '10:00:00', IF(N % 50 = 0, 'X', 'E'), 'PARCELADO', 'PARCELADO 3X', '30/60/90'
  FROM volume_n WHERE N <= 20000;
INSERT INTO compra_pcfor_ocf (NR_OCF, SPS, NR_PCFOR)
  SELECT 1000000 + N, IF(N % 20 = 0, 770, 776), 1000000 + N FROM volume_n WHERE N <= 20000;
INSERT INTO compra_pcfor (NR_PCFOR, IDpcfor, TE, IDtCPRA, CUS, DT_EM, HR_EM)
  SELECT 1000000 + N, 1000000 + N, 1, 1, 1, DATE_SUB('2026-12-17', INTERVAL D DAY), '10:00:00'
  FROM volume_n WHERE N <= 20000;
INSERT INTO compra_pcfor_idpedido (IDpcfor, NOME_VENDEDORFOR, PEDIDO_FOR, DT_PEDFOR, PRAZO_ENTREGA, DT_PRZ)
  SELECT 1000000 + N, 'VENDEDOR VOLUME', CONCAT('PED-', N), DATE_SUB('2026-12-17', INTERVAL D DAY), '30 DIAS',
         DATE_ADD('2026-12-17', INTERVAL 30 - D DAY)
  FROM volume_n WHERE N <= 20000;
INSERT INTO compra_pcfor_pedido (NR_PCFOR, ITEM, CODPROD, QTDE, MOEDA_ORIGINAL, CFMO, vCPRA, vStoCPRA)
  SELECT 1000000 + (N - 1) DIV 3 + 1, (N - 1) % 3 + 1, 1000000 + N % 1000 + 1, 2, 'REAL', '1', 50, 100
  FROM volume_n WHERE N <= 60000;
INSERT INTO fin_ocf_previsao (NR_OCF, PARCELA, DT_PCX, vPCX, OPFI, SPS, SIT_REG)
  SELECT 1000000 + (N - 1) DIV 3 + 1, (N - 1) % 3 + 1, DATE_SUB('2026-12-17', INTERVAL D DAY), 100, 42,
         IF(((N - 1) DIV 3 + 1) % 20 = 0, 770, 775), 'E'
  FROM volume_n WHERE N <= 60000;
INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, CFS, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, SPS, SIT_REG)
  SELECT 'OCF', 1000000 + N * 10, 387, CONCAT('OCF-', N * 10), 'PENDENTE', 162, 1,
         DATE_SUB('2026-12-17', INTERVAL D DAY), '10:01:00', 772, 'E'
  FROM volume_n WHERE N <= 2000;

-- the purchase request's stock lookup: 20,000 parts of the repair stock (the demo's normal
-- production kind), in 50 groups, 20 titles and 1,000 manufacturers and brands, each with its
-- counters, price, code in the stock part register and a customer's and a supplier's part number;
-- one part in twenty asked for by an open request raised from service
INSERT INTO sis_produto (CODPROD, TC, CODIGO, NOME_PRODUTO, cFABR, cMAR, cMODE, SIT_REG)
  SELECT 2000000 + N, 'E', CONCAT('E', N), CONCAT('PECA VOLUME ', N), N % 1000 + 1, N % 1000 + 1, N % 500 + 1, 'E'
  FROM volume_n WHERE N <= 20000;
INSERT INTO sis_produto_estoque (CODPROD, ER, cPE, cGRP, cTIT, cCATEG, PARTNUMBER, CG, SPE, SIT_REG)
  SELECT 2000000 + N, 'S', 88373, 2000000 + N % 50, 2000000 + N % 20, 88373, CONCAT('PNE-', N), 88376, NULL, 'E'
  FROM volume_n WHERE N <= 20000;
INSERT INTO sis_produto_estoque_qtde (CODPROD, QTD_ER, QTD_ATUAL, QTD_PEDIDO, QTD_SALDO, QTD_RSVA, QTD_MTGE, QPEV, SIT_REG)
  SELECT 2000000 + N, N % 7, N % 7, 0, N % 7, 0, 0, N % 7, 'E' FROM volume_n WHERE N <= 20000;
INSERT INTO sis_produto_estoque_valor (CODPROD, PRECO_VDA, PRECO_RVDA, vAQCPRA, cMO, SIT_REG)
  SELECT 2000000 + N, 10 + N % 90, 8 + N % 90, 5, 1, 'E' FROM volume_n WHERE N <= 20000;
INSERT INTO sis_produto_estoque_cad_grupo (cGRP, NOME_GRUPO, SIT_REG)
  SELECT 2000000 + N, CONCAT('GRUPO VOLUME ', N), 'E' FROM volume_n WHERE N < 50;
INSERT INTO sis_produto_estoque_cad_titulo (cTIT, NOME_TITULO, SIT_REG)
  SELECT 2000000 + N, CONCAT('TITULO VOLUME ', N), 'E' FROM volume_n WHERE N < 20;
INSERT INTO estoque (C_PECA, PARTNUMBER, NOME_PECA)
  SELECT CONCAT('E', N), CONCAT('PNE-', N), CONCAT('PECA VOLUME ', N) FROM volume_n WHERE N <= 20000;
INSERT INTO sis_produto_pncliente (CODPROD, TC, cPARTN, PN_CLIENTE, SIT_REG)
  SELECT 2000000 + N, 'E', 10, CONCAT('PNC-', N), 'E' FROM volume_n WHERE N <= 20000;
INSERT INTO sis_produto_pnfornecedor (PN_FORN, CODPROD, cPARTN)
  SELECT CONCAT('PNF-', N), 2000000 + N, 11 FROM volume_n WHERE N <= 20000;
INSERT INTO estoque_scpra_pedido (NR_SCPRA, ITEM, C_PECA, NOME_PECA, QTD_SCPRA, SIT_SCPRA, SIT_OCF, SIT_REG)
  SELECT 2000000 + N DIV 20, 1, CONCAT('E', N), CONCAT('PECA VOLUME ', N), 1, 'I', 'E', IF(N % 40 = 0, 'F', 'E')
  FROM volume_n WHERE N <= 20000 AND N % 20 = 0;

-- the error log: 50,000 errors of the mail's process over 200 users, all but one in fifty closed
-- with their correction request, two occurrences each; 20,000 correction requests of the three
-- kinds over 5,000 processes
INSERT INTO meridano_erro (NR_ERRO, COD_ERRO, PSE, PRC, CMS, ERRO, QTDE, CUS, DT_EM, HR_EM, SPS, SIT_REG, NR_DSIC)
  SELECT 1000000 + N, CONCAT('S-', LPAD(N % 900, 4, '0'), '-', LPAD(N, 5, '0')), 4890, 98111, 11,
         CONCAT('PROCEDIMENTO_', N % 500), 2, 1000 + N % 200, DATE_SUB('2026-12-17', INTERVAL D DAY), '10:00:00',
         IF(N % 50 = 0, 975, 999), 'E', IF(N % 50 = 0, NULL, 1000000 + N % 20000 + 1)
  FROM volume_n WHERE N <= 50000;
INSERT INTO meridano_erro_reldetalhe (NR_ERRO, cCUMRD, COMPUTADOR, CUS, USUARIO, DT_EM, HR_EM, SIT_REG)
  SELECT 1000000 + (N - 1) % 50000 + 1, 3, 'ESTACAO01', 1000 + N % 200, CONCAT('USUARIO ', N % 200),
         DATE_SUB('2026-12-17', INTERVAL D DAY), '10:00:00', 'E'
  FROM volume_n WHERE N <= 100000;
INSERT INTO meridano_dsic (NR_DSIC, IDtDSIC, PSE, PRC, CMS, TITULO_DSIC, DESCRICAO_DSIC, CUS, DT_EM, HR_EM, SPS, SIT_REG)
  SELECT 1000000 + N, 1 + N % 3, 100000 + N % 5000, 98111, 11, CONCAT('DSIC VOLUME ', N), 'DETALHE', 1000 + N % 200,
         DATE_SUB('2026-12-17', INTERVAL D DAY), '10:00:00', IF(N % 10 = 0, 947, 999), 'E'
  FROM volume_n WHERE N <= 20000;

-- failure reports: 100,000 over 200 users (of 20 employee parties), of the four types, on the
-- demo's documented processes; one in fifty still open (970), the others concluded with their
-- answer and closing date
INSERT INTO sis_srs_usuario (CUS, NOME, cRS, IDtRS, cTIME, SIT_REG)
  SELECT 1000 + N, CONCAT('USUARIO VOLUME ', N), 1000000 + N % 20, 3, 0, 'E' FROM volume_n WHERE N <= 200;
INSERT INTO meridano_rcfi (RCFI, IDtRCFI, CMS, CFS, PSE, PRI, TITULO_RCFI, DETALHE_RCFI, CUS, DT_EM, HR_EM, SPS, SIT_REG,
                           pTecSis, sTecSis, jRCFI, DT_FIM, SOLUCAO)
  SELECT 1000000 + N, N % 4 + 1, 11, 224, ELT(N % 3 + 1, 4890, 9951, 9917),
         ELT(N % 4 + 1, 'BAIXA', 'MEDIA', 'ALTA', 'SUPER ALTA'), CONCAT('RCFI VOLUME ', N), 'DETALHE DO RCFI',
         1000 + N % 200, DATE_SUB('2026-12-17', INTERVAL D DAY), '09:00:00',
         IF(N % 50 = 0, 970, ELT(N % 3 + 1, 999, 971, 972)), 'E', IF(N % 50 = 0, NULL, N % 3 + 1),
         IF(N % 50 = 0, NULL, 10), IF(N % 50 = 0, NULL, '100'),
         IF(N % 50 = 0, NULL, DATE_SUB('2026-12-17', INTERVAL N % 700 DAY)), IF(N % 50 = 0, NULL, 'SOLUCAO')
  FROM volume_n WHERE N <= 100000;
ANALYZE TABLE meridano_rcfi, sis_srs_usuario;

-- the product register's classification: a brand of each volume manufacturer and 20,000 models,
-- twenty to a brand
INSERT INTO sis_produto_fabr_marca (cMAR, cFABR, MARCA, SIT_REG)
  SELECT 1000000 + N, F.cFABR, CONCAT('MARCA VOLUME ', N), 'E'
  FROM volume_n JOIN sis_produto_fabr F ON F.FABRICANTE = CONCAT('FABRICANTE VOLUME ', N) WHERE N <= 1000;
INSERT INTO sis_produto_fabr_marca_mode (CMODE, NOME_MODELO, cMAR, SIT_REG)
  SELECT 1000000 + N, CONCAT('MODELO VOLUME ', N), 1000000 + (N - 1) % 1000 + 1, 'E' FROM volume_n WHERE N <= 20000;
ANALYZE TABLE sis_produto_fabr_marca, sis_produto_fabr_marca_mode;

DROP TEMPORARY TABLE volume_n;
DROP TEMPORARY TABLE volume_zipf;

ANALYZE TABLE fin_ocf, compra_pcfor_ocf, compra_pcfor, compra_pcfor_idpedido, compra_pcfor_pedido, fin_ocf_previsao,
  sis_produto_estoque, fluxo_trabalho, sis_produto, sis_produto_estoque_qtde, sis_produto_estoque_valor, estoque,
  sis_produto_pncliente, sis_produto_pnfornecedor, estoque_scpra_pedido;
