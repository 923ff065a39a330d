-- The receiving pending reports (forms launcher "Re&latorios Derec"): the identity of form 147,
-- its process 7804 with the reports 45 to 48 (45 is the report code the registry inquiry lists
-- too), the lists of its filters, and the pending items of the orders 7181 to 7187 of customer
-- 7181 and of the headquarters 7182 with its branch 7183: one in repair (report 45), the others
-- waiting for their invoice (report 46), one of them under the own NF-e 123 and the purchase
-- order "OC-7181".
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/32_catalogo_recepcao.sql).

INSERT INTO fiscalztr_modelodocfiscal (IDmDF, mDF, MODELO_FISCAL, SIT_REG) VALUES
  (7181, '55', 'Nota Fiscal Eletrônica-Nfe', 'E');
INSERT INTO osztr_sititem (SIT_ITEM, SIT_REG) VALUES ('PENDENTE', 'E'), ('DEVOLVIDO', 'E');
INSERT INTO fin_occ_idtipo (IDtOCC, TIPO_OC, SIT_REG) VALUES (7181, 'OCC SERVIÇO', 'E');
INSERT INTO fin_occ (NR_OCC, occ, DT_VAL, SIT_REG) VALUES (7181, 'OC-7181', '2027-01-31', 'E');
INSERT INTO sis_rs_empresa_diretoria_depto (cDepto, NOME_DEPTO, DOE, SIT_REG) VALUES (7181, 'DEREC', '7', 'E');
INSERT INTO sis_rs_empresa_diretoria_depto_setor (cSetor, NOME_SETOR, cDepto, SIT_REG) VALUES
  (7181, 'GERAL', 7181, 'E'), (7182, 'TRIAGEM', 7181, 'E');

INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, SIT_REG) VALUES
  (7181, 1, 1, NULL, 'CLIENTE PENDENTE LTDA', 'E'), (7182, 1, 3, 7182, 'MATRIZ PENDENTE SA', 'E'),
  (7183, 1, 4, 7182, 'FILIAL PENDENTE SA', 'E');
INSERT INTO sis_produto (CODPROD, TC, CODIGO, NOME_PRODUTO, cSetor, SIT_REG) VALUES
  (7181, 'S', '7181', 'PLACA PENDENTE', 7181, 'E'), (7182, 'S', '7182', 'FONTE PENDENTE', 7182, 'E'),
  (7183, 'S', '7183', 'MODULO PENDENTE', 7182, 'E');
INSERT INTO sis_produto_pncliente (CODPROD, PN_CLIENTE, SIT_REG) VALUES
  (7181, 'PN-501', 'E'), (7182, 'PN-502', 'E'), (7183, 'PN-503', 'E');
INSERT INTO fiscal_arqlf (NR_FISCAL, IDF_EM, tpNF, IDmDF, IDtRS, CRS, SIT_REG) VALUES (7181, 0, 1, 7181, 1, 7181, 'E');
INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM, SIT_REG) VALUES (7181, 123, '2026-12-10', 'E');

INSERT INTO os (NR_OS, CODPROD, CTRL_INTERNO, DT_EM, SIT_REG) VALUES
  (7181, 7181, 'P007181', '2026-12-01', 'E'), (7182, 7183, 'P000123', '2026-12-05', 'E'),
  (7183, 7182, 'P007183', '2026-11-10', 'E'), (7186, 7182, 'P007186', '2026-12-04', 'E'),
  (7187, 7182, 'P007187', '2026-12-04', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, SPS) VALUES (7181, 200), (7182, 400), (7183, 400), (7186, 400), (7187, 400);
INSERT INTO fiscal_lfrelretorno (QTDE, IDRNF, NR_OS, RMR, IDtRS, CRS, CMZ, CODPROD, NR_NFE, DT_NFE, CTRL_INTERNO, SERIE_PECA,
  SIT_ITEM, NR_OCC, NR_FISCAL, SPS, DT_EM, SIT_REG) VALUES
  (1, 7181, 7181, 5181, 1, 7181, NULL, 7181, 4711, '2026-12-01', 'P007181', 'SN-7181', 'PENDENTE', NULL, NULL, 200,
   '2026-12-01', 'E'),
  (1, 7182, 7182, 5182, 1, 7181, NULL, 7183, 4712, '2026-12-05', 'P000123', 'SN-7182', 'DEVOLVIDO', 7181, 7181, 400,
   '2026-12-05', 'E'),
  (1, 7183, 7183, 5183, 1, 7181, NULL, 7182, 4713, '2026-11-10', 'P007183', 'SN-7183', 'PENDENTE', NULL, NULL, 400,
   '2026-11-10', 'E'),
  (1, 7186, 7186, 5186, 1, 7182, 7182, 7182, 4716, '2026-12-04', 'P007186', 'SN-7186', 'PENDENTE', NULL, NULL, 400,
   '2026-12-04', 'E'),
  (1, 7187, 7187, 5187, 1, 7183, 7182, 7182, 4717, '2026-12-04', 'P007187', 'SN-7187', 'PENDENTE', NULL, NULL, 400,
   '2026-12-04', 'E');
-- quantities of the pending items, summed by the summed search
UPDATE fiscal_lfrelretorno SET QTDE = IF(IDRNF = 7182, 2, 1) WHERE IDRNF BETWEEN 7181 AND 7189;

-- A hundred and twenty more units of customer 7181 in repair (orders 7300 to 7419), so the repair
-- list runs over more than a screenful and its printout over three pages with their numbers.
INSERT INTO os (NR_OS, CODPROD, CTRL_INTERNO, DT_EM, SIT_REG)
  SELECT 7300 + n, 7181, CONCAT('P00', 7300 + n), '2026-12-02', 'E'
    FROM (SELECT d.i + 10 * c.i + 100 * m.i AS n
            FROM (SELECT 0 i UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4
                  UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) d,
                 (SELECT 0 i UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4
                  UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) c,
                 (SELECT 0 i UNION ALL SELECT 1) m) numeros
   WHERE n < 120;
INSERT INTO os_arquivo_posicao (NR_OS, SPS) SELECT NR_OS, 200 FROM os WHERE NR_OS BETWEEN 7300 AND 7419;
INSERT INTO fiscal_lfrelretorno (IDRNF, NR_OS, RMR, IDtRS, CRS, CMZ, CODPROD, NR_NFE, DT_NFE, CTRL_INTERNO, SERIE_PECA,
  SIT_ITEM, NR_OCC, NR_FISCAL, SPS, DT_EM, QTDE, SIT_REG)
  SELECT NR_OS, NR_OS, 5300, 1, 7181, NULL, 7181, 4730, '2026-12-02', CTRL_INTERNO, CONCAT('SN-', NR_OS), 'PENDENTE',
         NULL, NULL, 200, '2026-12-02', 1, 'E'
    FROM os WHERE NR_OS BETWEEN 7300 AND 7419;
