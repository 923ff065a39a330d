-- The units returned without repair after the technician's report, P887410 and P887420
-- (db/demo/11_laudo_tecnico.sql) and P887610 and P887620 (db/demo/12_posicao_os.sql), all at 240
-- "DEVOLVER SEM CONSERTO", came in on the NF-e 4321 of "CLIENTE DEMONSTRACAO LTDA" (88100), the
-- document of receipt protocol 88950 (db/demo/06_orcamento.sql): their items of that NF-e, so the
-- desk shows the customer and the invoice and the road goes on to billing:
-- "SUPERVISOR" › "STEC ORÇAMENTO TECNICO", the unit, "Concluir", "DEVOLVER S/CONSERTO CTRATO
-- SERVIÇO", "Salvar" (450), then "RMX" › "1220-ENVIAR MATERIAL PARA EMBALAGEM" with the customer
-- and the NF-e 4321: the pre-note of a unit returned without repair.
INSERT INTO fiscal_arqlf_relnota (IDpRNF, NR_FISCAL, Item, CODPROD, PN_CLIENTE, xProd, NCM, CFOP, uCOM, uTRIB, qCom, qTrib,
                                  vUnCom, vUnTrib, vProd, vNF, orig, SIT_REG) VALUES
  (88741, 88950, '41', '88010', 'PN-DEMO-1', 'PLACA CONTROLADORA DEMO', '85371090', '5.915', 'UN', 'UN', 1, 1, 900.00, 900.00, 900.00, 900.00, '0', 'E'),
  (88742, 88950, '42', '88010', 'PN-DEMO-1', 'PLACA CONTROLADORA DEMO', '85371090', '5.915', 'UN', 'UN', 1, 1, 900.00, 900.00, 900.00, 900.00, '0', 'E'),
  (88761, 88950, '61', '88010', 'PN-DEMO-1', 'PLACA CONTROLADORA DEMO', '85371090', '5.915', 'UN', 'UN', 1, 1, 900.00, 900.00, 900.00, 900.00, '0', 'E'),
  (88762, 88950, '62', '88010', 'PN-DEMO-1', 'PLACA CONTROLADORA DEMO', '85371090', '5.915', 'UN', 'UN', 1, 1, 900.00, 900.00, 900.00, 900.00, '0', 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, RMR, ITEM, IDpRnf, CODPROD, PN_CLIENTE, NR_NFE, DT_NFE, vNFE, IDtRS, CRS, CMZ, CCSP,
                                 CTRL_INTERNO, SIT_ITEM, NR_FISCAL, SPS, SIT_REG) VALUES
  (1, 88741, 88950, 41, 88741, 88010, 'PN-DEMO-1', 4321, '2026-11-28', 900.00, 1, 88100, 1, 19, 'P887410', 'OK', 0, 505, 'E'),
  (1, 88742, 88950, 42, 88742, 88010, 'PN-DEMO-1', 4321, '2026-11-28', 900.00, 1, 88100, 1, 19, 'P887420', 'OK', 0, 505, 'E'),
  (1, 88761, 88950, 61, 88761, 88010, 'PN-DEMO-1', 4321, '2026-11-28', 900.00, 1, 88100, 1, 19, 'P887610', 'OK', 0, 505, 'E'),
  (1, 88762, 88950, 62, 88762, 88010, 'PN-DEMO-1', 4321, '2026-11-28', 900.00, 1, 88100, 1, 19, 'P887620', 'OK', 0, 505, 'E');
-- the NF-e 4321 booked in the entry book as the customer's other NF-e are (model 55, entry,
-- third-party issue), so the shipment billing finds it
UPDATE fiscal_arqlf SET IDmDF = 55, tpNf = 1, CNOP = 15, OFE = '35', CFOP = '1.916', IDF_EM = 1, TLDF = 0
  WHERE NR_FISCAL = 88950 AND IDmDF IS NULL;
UPDATE fiscal_arqlf_nfe_terceiro SET IDdDFe = 88950 WHERE NR_FISCAL = 88950 AND IDdDFe IS NULL;
INSERT INTO fiscal_arqlf_nfe_terceiro_chave (IDdDFe, CHAVE, cDV) VALUES
  (88950, '35261100000000000191550010000043211000043217', 7);
