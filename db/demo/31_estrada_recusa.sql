-- The refused shipment of the demo, walked by the demo user (1) from the main window's "RMX": two
-- repaired units of "CLIENTE EXPEDIÇÃO DEMO LTDA", sent in on its NF-e 16003 of 05/12/2026, are
-- released for shipping (position 450) and wait at the road's start.
--   1. "1220-ENVIAR MATERIAL PARA EMBALAGEM": the customer, the invoice 16003, both units marked,
--      "Confirmar", the delivery type on "Transporte", "Concluir": the protocol is sent (470, its
--      units at 474).
--   2. Packing refuses it (outside this program): scripts/familia.sh recusar_rmx RMX=<the protocol>
--      (473). Choosing 1220 now names the refused protocol.
--   3. "1221-RMX RECUSADO": a click on the protocol in its list (or its number and Enter); on
--      "PreNota" › "RMX Recusado" "RECEBER RMX-NÃO CONFORME" and an observation, "Salvar", "Sim": the protocol is taken back
--      (915) and its units are released for shipping again (450); or "RENVIAR RMX " sends it again
--      as it stands (470).
-- The units and their records mirror those of the invoice 16001 (16_faturamento_rmx.sql).

INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, IDmDF, tpNf, CNOP, OFE, CFOP, IDF_EM, TLDF, SIT_REG) VALUES
  (91692, 1, 1601, 55, 1, 15, '35', '1.916', 1, 0, 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, IDdDFe, SIT_REG) VALUES
  (91692, 16003, '2026-12-05', 91692, 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro_chave (IDdDFe, CHAVE, cDV) VALUES
  (91692, '35261200000000000191550010000160031000160039', 5);
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (91692, 91692, 'E');
INSERT INTO ind_op_arq_reparo (NR_OP, RMR, CODPROD, SIT_REG) VALUES (91694, 91692, 5501, 'E');
INSERT INTO fin_occ (NR_OCC, OCC, SIT_REG) VALUES (91692, 'OC-DEMO-16B', 'E');

INSERT INTO os_disponivel (NR_OS, IDtRS, CRS, CMZ, CCSP, CODPROD, PN_CLIENTE, CTRL_INTERNO, SERIE_PECA, NR_NFE, DT_NFE,
                           DT_DISPO, SIT_ITEM, SRE, SIT_REG) VALUES
  (91615, 1, 1601, 1601, 19, 5501, 'PN-NB100', 'P091615', 'SN-NB-0005', 16003, '2026-12-05', '2026-12-12', 'OK', 'S', 'E'),
  (91616, 1, 1601, 1601, 19, 5501, 'PN-NB100', 'P091616', 'SN-NB-0006', 16003, '2026-12-05', '2026-12-12', 'OK', 'S', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, SPS, StDEV, SIT_REG) VALUES
  (91615, 450, 1, 'E'), (91616, 450, 1, 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, ITEM, IDpRnf, CODPROD, NR_NFE, DT_NFE, vNFE, CRS, CTRL_INTERNO, SPS, SIT_REG) VALUES
  (1, 91615, 1, 91795, 5501, 16003, '2026-12-05', 1850.00, 1601, 'P091615', 505, 'E'),
  (1, 91616, 2, 91796, 5501, 16003, '2026-12-05', 1850.00, 1601, 'P091616', 505, 'E');
-- the items' party is the customer (type 1), as the incoming note names it
UPDATE fiscal_lfrelretorno SET IDtRS = 1 WHERE NR_OS IN (91615, 91616);
INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, NR_OS, CODPROD, ITEM, SIT_REG) VALUES
  (91692, 91615, 5501, 1, 'E'), (91692, 91616, 5501, 2, 'E');
INSERT INTO fiscal_arqlf_relnota (IDpRNF, NR_FISCAL, Item, CODPROD, PN_CLIENTE, xProd, NCM, CFOP, uCOM, uTRIB, qCom, qTrib,
                                  vUnCom, vUnTrib, vProd, vNF, orig, SIT_REG) VALUES
  (91795, 91692, '1', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00,
   1850.00, '0', 'E'),
  (91796, 91692, '2', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00,
   1850.00, '0', 'E');
INSERT INTO fatlog_arqrelfat (IDFat, vFat, vSERV, vVDA, SIT_REG) VALUES
  (91695, 350.00, 350.00, NULL, 'E'), (91696, 350.00, 350.00, NULL, 'E');
INSERT INTO fatlog_arqrelfat_serv (IDFat, NR_OS, SIT_REG) VALUES
  (91695, 91615, 'E'), (91696, 91616, 'E');
