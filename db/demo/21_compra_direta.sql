-- Direct purchase orders (form 387, "COMPRA DIRETA" on the SERVIÇO menu, opened with an empty
-- context): the screen's procedure with its processes of an empty CMER, the workflow process 162,
-- the reversal reasons, and four orders with a supplier: 801 open (its supplier order 901 with two
-- items, three instalments, two still forecast and one cancelled), 802 approved, 803 excluded,
-- 804 with its forecast paid; the workflow entries of 801 and 802.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/36_catalogo_compras.sql).

INSERT INTO ztr_estorno (CES, STATUS, PSE, SIT_REG) VALUES
  (96101, 'OCF EMITIDA COM ERRO', 1353, 'E'),
  (96102, 'FORNECEDOR CANCELOU O PEDIDO', 1353, 'E');

-- the supplier with its address (the postal code of db/demo/05_cadastros.sql) and documents
INSERT INTO sis_rs_fornecedor (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, CLASSE, CNPJ, IE, TELEFONE, EMAIL, NUMERO, IDcep,
                               SIT_REG) VALUES
  (96801, 4, 3, 96801, 'FORNECEDOR XYZ', 'J', '44.555.666/0001-77', '244.123.456.119', '3251-9000',
   'VENDAS@FORNECEDORXYZ.COM.BR', '820', 2, 'E');
INSERT INTO adm_estatistica_centrocusto (CCC, CENTRO_CUSTO) VALUES (301, 'COMPRAS');
INSERT INTO finztr_despesa_despcod (TPD, NOME_DESPCOD) VALUES (401, 'MATERIAL PARA REPARO');
INSERT INTO finztr_despesa_grd (GRD, GRUPO_DESPESA) VALUES (5, 'DESPESAS OPERACIONAIS');
INSERT INTO finztr_despesa_gasto (cGD, NOME_GASTO) VALUES (12, 'PEÇAS E COMPONENTES');
INSERT INTO compra_pcfor_idtipo (IDtCPRA, TIPO_CPRA) VALUES (1, 'COMPRA DIRETA');

INSERT INTO fin_ocf (NR_OCF, OCF, IDtRS, CRS, CMZ, DT_VALOC, vOCF, MOEDA_ORIGINAL, CFMO, OPFI, TPAR, SPS, CUS, DT_EM,
                     HR_EM, SIT_REG, TIPO_OPFI, FORMA_OPFI, PRAZO_OPFI, CCC, TPD, GRD, cGD) VALUES
  (801, 'OCF-801', 4, 96801, 96801, '2027-01-10', 1234.50, 'REAL', 1, 42, 3, 772, 1, '2026-12-10', '10:30:00', 'E',
   'PARCELADO', 'PARCELADO 3X', '30/60/90', 301, 401, 5, 12),
  (802, 'OCF-802', 4, 96801, 96801, '2027-01-12', 480.00, 'REAL', 1, 42, 1, 774, 1, '2026-12-12', '09:00:00', 'E',
   'FATURADO', 'FATURA 28 DDL', NULL, 301, 401, 5, 12),
  (803, 'OCF-803', 4, 96801, 96801, '2027-01-14', 95.00, 'REAL', 1, 42, 1, 772, 1, '2026-12-13', '11:00:00', 'X',
   'FATURADO', 'FATURA 28 DDL', NULL, 301, 401, 5, 12),
  (804, 'OCF-804', 4, 96801, 96801, '2027-01-15', 210.00, 'REAL', 1, 42, 2, 772, 1, '2026-12-14', '15:00:00', 'E',
   'PARCELADO', 'PARCELADO 3X', '30/60', 301, 401, 5, 12);
INSERT INTO compra_pcfor_ocf (NR_OCF, SPS, NR_PCFOR) VALUES
  (801, 770, 901), (802, 774, 902), (803, 770, 903), (804, 770, 904);
INSERT INTO compra_pcfor (NR_PCFOR, IDpcfor, TE, IDtCPRA, CUS, DT_EM, HR_EM) VALUES
  (901, 9901, 1, 1, 1, '2026-12-10', '10:30:00'),
  (902, 9902, 1, 1, 1, '2026-12-12', '09:00:00'),
  (904, 9904, 1, 1, 1, '2026-12-14', '15:00:00');
INSERT INTO compra_pcfor_idpedido (IDpcfor, NOME_VENDEDORFOR, PEDIDO_FOR, DT_PEDFOR, PRAZO_ENTREGA, DT_PRZ, PRAZO_VAL,
                                   DT_VAL, OBSERVACAO) VALUES
  (9901, 'CARLOS', 'PED-5521', '2026-12-09', '30 DIAS', '2027-01-09', '15 DIAS', '2026-12-24',
   'ENTREGAR NA RECEPÇÃO DO LABORATORIO'),
  (9902, 'CARLOS', 'PED-5530', '2026-12-11', '10 DIAS', '2026-12-22', '15 DIAS', '2026-12-26', NULL),
  (9904, 'MARTA', 'PED-5544', '2026-12-13', '10 DIAS', '2026-12-24', '20 DIAS', '2027-01-02', NULL);
INSERT INTO compra_pcfor_pedido (NR_PCFOR, ITEM, CODPROD, QTDE, MOEDA_ORIGINAL, CFMO, vCPRA, vStoCPRA) VALUES
  (901, 1, 96001, 2, 'REAL', '1', 150.00, 300.00),
  (901, 2, 96002, 3, 'REAL', '1', 311.50, 934.50),
  (902, 1, 96003, 48, 'REAL', '1', 10.00, 480.00),
  (904, 1, 96003, 21, 'REAL', '1', 10.00, 210.00);
-- the instalments: 801's third was cancelled, 804's are paid
INSERT INTO fin_ocf_previsao (NR_OCF, PARCELA, DT_PCX, vPCX, OPFI, SPS, SIT_REG) VALUES
  (801, '1', '2027-01-09', 411.50, 42, 770, 'E'),
  (801, '2', '2027-02-08', 823.00, 42, 770, 'E'),
  (801, '3', '2027-03-10', 411.50, 42, 770, 'X'),
  (802, '1', '2027-01-09', 480.00, 42, 770, 'E'),
  (804, '1', '2026-12-20', 105.00, 42, 775, 'E'),
  (804, '2', '2027-01-19', 105.00, 42, 775, 'E');

-- the workflow of the orders waiting for authorization (802's entry made by a user no longer
-- registered), and one entry of a supplier order
INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, CFS, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  ('OCF', 801, 387, 'OCF-801 FORNECEDOR XYZ', 'PENDENTE', 162, 1, '2026-12-10', '10:31:00', 772, 'E'),
  ('OCF', 802, 387, 'OCF-802 FORNECEDOR XYZ', 'PENDENTE', 162, 77, '2026-12-12', '09:01:00', 774, 'E'),
  ('PCFOR', 904, 387, 'PCFOR-904 FORNECEDOR XYZ', 'PENDENTE', 162, 1, '2026-12-14', '15:01:00', 772, 'E');
