-- The report centre (form 226), reached from the supervisor desk's "Gerenciador", the service-call
-- hub and the technician's launcher: the procedure of each of its modes with its processes, the
-- reports of the monthly production, and the units of March 2024 it lists: orders 7101 and 7102
-- (product "PLACA PRODUCAO", equipment NOTEBOOK) available on 10/03/2024, 7101 invoiced on the own
-- NF-e 555 and billed on the note 556, and 7103 (product "FONTE PRODUCAO" with two customer part
-- numbers, equipment MONITOR) on 15/03/2024; order 7104 became available in April and 7105 is
-- cancelled. The filters find the customer order "PO-123", a headquarters with its branch and a
-- manufacturer without brands. Catalogue rows are added once, also beside the workshop's.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/37_catalogo_relatorios.sql).

INSERT IGNORE INTO meridano_anos (ANO, SIT_REG) VALUES ('2023', 'E'), ('2024', 'E');
INSERT INTO sis_srs_usuario (CUS, NOME, SIT_REG) VALUES (7101, 'TEC PRODUCAO', 'E')
  ON DUPLICATE KEY UPDATE NOME = NOME;

-- products, their service register and a class: the equipment types are the register's own
-- NOTEBOOK (5) and MONITOR (6), the board's class its "PLACA MÃE" (2), of db/demo/03_cadastro_produto.sql
INSERT INTO sis_produto_servico_eqp_classeprod (CLPROD, CLASSE_PRODUTO, EQP, SIT_REG) VALUES
  (7102, 'FONTE', 6, 'E');
INSERT INTO sis_produto (CODPROD, TC, CODIGO, NOME_PRODUTO, cSetor, SIT_REG) VALUES
  (7101, 'S', 'P7101', 'PLACA PRODUCAO', 7181, 'E'), (7102, 'S', 'P7102', 'FONTE PRODUCAO', 7181, 'E');
INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES
  (7101, 'PN-7101', 'E'), (7102, 'PN-7102A', 'E'), (7102, 'PN-7102B', 'E');
INSERT INTO sis_produto_servico (CODPROD, EQP, CLPROD, SIT_REG) VALUES (7101, 5, 2, 'E'), (7102, 6, 7102, 'E');

-- the customer, a headquarters with its branch, the customer order and a manufacturer without brands
INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, SIT_REG) VALUES
  (7101, 1, 1, NULL, 'CLIENTE PRODUCAO LTDA', 'E'), (7102, 1, 3, 7102, 'MATRIZ PRODUCAO SA', 'E'),
  (7103, 1, 4, 7102, 'FILIAL PRODUCAO SA', 'E');
INSERT INTO fin_occ (NR_OCC, OCC, DT_VAL, SIT_REG) VALUES (7101, 'PO-123', '2024-03-20', 'E');
INSERT INTO sis_produto_fabr (cFABR, IDFABR, FABRICANTE, SIT_REG) VALUES (7101, 'Z1', 'FABRICANTE SEM MARCAS', 'E');

-- the orders, their position, service record, availability and return-note items
INSERT INTO os (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, SIT_ITEM, DT_EM, DT_NFE, SIT_REG) VALUES
  (7101, 7101, 'P007101', 'SN-7101', 'SC-7101', 19, 'OK', '2024-03-01', '2024-03-01', 'E'),
  (7102, 7101, 'P007102', 'SN-7102', 'SC-7102', 19, 'OK', '2024-03-02', '2024-03-02', 'E'),
  (7103, 7102, 'P007103', 'SN-7103', 'SC-7103', 19, 'OK', '2024-03-03', '2024-03-03', 'E'),
  (7104, 7101, 'P007104', 'SN-7104', 'SC-7104', 19, 'OK', '2024-03-20', '2024-03-20', 'E'),
  (7105, 7101, 'P007105', 'SN-7105', 'SC-7105', 19, 'OK', '2024-03-05', '2024-03-05', 'X');
INSERT INTO os_arquivo_posicao (NR_OS, SPS, CF_TEC, SIT_REG) VALUES
  (7101, 600, 7101, 'E'), (7102, 600, 7101, 'E'), (7103, 600, 7101, 'E'), (7104, 600, 7101, 'E'), (7105, 600, 7101, 'E');
INSERT INTO os_arquivo_servico (NR_OS, STS, SIT_REG) VALUES
  (7101, 1, 'E'), (7102, 1, 'E'), (7103, 1, 'E'), (7104, 1, 'E'),
  (7105, 1, 'E');
INSERT INTO os_disponivel (NR_OS, DT_DISPO, QTDE, PPS, NR_FISCAL, SIT_REG) VALUES
  (7101, '2024-03-10', 1, 'S', 7111, 'E'), (7102, '2024-03-10', 1, 'S', NULL, 'E'), (7103, '2024-03-15', 1, 'S', NULL, 'E'),
  (7104, '2024-04-02', 1, 'S', NULL, 'E'), (7105, '2024-03-12', 1, 'S', NULL, 'E');
INSERT INTO fiscal_lfrelretorno (IDRNF, NR_OS, IDtRS, CRS, CMZ, CODPROD, NR_NFE, DT_NFE, QTDE, SPS, DT_EM, SIT_REG) VALUES
  (7101, 7101, 1, 7101, NULL, 7101, 4801, '2024-03-01', 1, 600, '2024-03-01', 'E'),
  (7102, 7102, 1, 7101, NULL, 7101, 4801, '2024-03-02', 1, 600, '2024-03-02', 'E'),
  (7103, 7103, 1, 7101, NULL, 7102, 4802, '2024-03-03', 1, 600, '2024-03-03', 'E'),
  (7104, 7104, 1, 7101, NULL, 7101, 4803, '2024-03-20', 1, 600, '2024-03-20', 'E');

-- the exit of order 7101: the own NF-e 555 and its billing note 556 (model 1)
INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, DT_EM, SIT_REG) VALUES
  (7111, 555, '2024-03-10', '2024-03-10', 'E');
INSERT INTO fatlog_fatfiscal (NR_FAT, NR_FISCAL) VALUES (7111, 7111);
INSERT INTO fatlog_faturamento_relfat (NR_FAT, nFat, SIT_REG) VALUES (7111, 7111, 'E');
INSERT INTO fatlog_faturamento (nFat, NR_NFFat, DT_NFFat, mDFat, NR_CTRLS, NR_ERM) VALUES
  (7111, 556, '2024-03-11', 1, 7111, 7112);
