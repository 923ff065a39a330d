-- The shipment billing screen in the demo: the main window's "RMX" opens "RMX - PROTOCOLO
-- REMESSA MATERIAL PARA EXPEDIÇÃO" on the send procedure, with the send (1220) and the refused
-- protocol (1221); its right-click menu offers the reversal (9236), the reprints (3381, 3382)
-- and the maintenance processes of the other procedure.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/33_catalogo_servico.sql).

-- The return statuses a unit is shipped under, as the material list and a shown protocol name them.
INSERT IGNORE INTO osztr_stdev (StDEV, ST_DEV, STATUS_DEV, SIT_REG) VALUES
  (1, 'GOOD-OK', 'DEVOLUÇÃO MATERIAL REPARADO', 'E'),
  (2, 'GOOD-SDEF', 'DEVOLUÇÃO MATERIAL SEM DEFEITO - RECOM', 'E'),
  (3, 'GOOD-NDF', 'DEVOLUÇÃO MATERIAL SEM DEFEITO - GARANTIA', 'E'),
  (4, 'GOOD-GAR', 'DEVOLUÇÃO MATERIAL EM GARANTIA', 'E'),
  (5, 'GOOD-DGAR', 'DEVOLUÇÃO MATERIAL EM GARANTIA - DOA', 'E'),
  (6, 'SCRAP', 'DEVOLUÇÃO MATERIAL S/C REPARO', 'E'),
  (7, 'DIVID-GOOD', 'DEVOLUÇÃO MATERIAL DIVERGENTE REPARADO', 'E'),
  (8, 'DIVID-BAD', 'DEVOLUÇÃO MATERIAL DIVERGENTE SEM REPARO', 'E'),
  (9, 'BAD-FOR', 'DEVOLUÇÃO MATERIAL S/CONSERTO', 'E'),
  (10, 'BAD-CLI', 'DEVOLUÇÃO MATERIAL S/CONSERTO CLIENTE', 'E'),
  (11, 'CANCEL', 'DEVOLUÇÃO MATERIAL SEM REPARO', 'E'),
  (12, 'SEM GARANTIA', 'DEVOLUÇÃO MATERIAL - GARANTIA NEGADA', 'E');
INSERT INTO osztr_sititem (SIT_ITEM, SIT_REG)
  SELECT 'OK', 'E' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM osztr_sititem WHERE SIT_ITEM = 'OK');
INSERT INTO osztr_sititem (SIT_ITEM, SIT_REG)
  SELECT 'DIVERGENTE', 'E' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM osztr_sititem WHERE SIT_ITEM = 'DIVERGENTE');
INSERT INTO osztr_sititem (SIT_ITEM, SIT_REG)
  SELECT 'SEM GARANTIA', 'E' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM osztr_sititem WHERE SIT_ITEM = 'SEM GARANTIA');

-- A customer ready for billing with repaired units to ship: "CLIENTE EXPEDIÇÃO DEMO LTDA"
-- (registration active, billing type 1, fiscal operation 3, an invoice's units shipped as each is
-- ready) sent them in on
-- its NF-e 16001 of 02/12/2026; four units of that invoice are released for shipping
-- (position 450) on service account 19, each with its return-note item, return status 1 and
-- the customer's purchase order "OC-DEMO-16". The user chooses the customer, types the invoice
-- and marks the units.
-- Its address is in Campinas - SP (CEP 13025-000), the state of the company: its pre-invoices are
-- within the state.
INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, ETIQUETA, IDcep, NUMERO, SPS, SIT_REG) VALUES
  (1601, 1, 1, 1601, 'CLIENTE EXPEDIÇÃO DEMO LTDA', 'EXPEDICAO DEMO', 2, '1600', 825, 'E');
INSERT INTO sis_rs_cliente_fiscal (CRS, TENF) VALUES (1601, 'N');
INSERT INTO sis_rs_cliente_financeiro_fatserv (cRS, IDtOpFiscal, cTFC) VALUES (1601, 3, 1);
INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, IDmDF, tpNf, CNOP, OFE, CFOP, IDF_EM, TLDF, SIT_REG) VALUES
  (91601, 1, 1601, 55, 1, 15, '35', '1.916', 1, 0, 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, IDdDFe, SIT_REG) VALUES
  (91601, 16001, '2026-12-02', 91601, 'E');
INSERT INTO fin_occ (NR_OCC, OCC, SIT_REG) VALUES (91601, 'OC-DEMO-16', 'E');
INSERT INTO os_disponivel (NR_OS, IDtRS, CRS, CMZ, CCSP, CODPROD, PN_CLIENTE, CTRL_INTERNO, SERIE_PECA, NR_NFE, DT_NFE,
                           DT_DISPO, SIT_ITEM, SRE, SIT_REG) VALUES
  (91611, 1, 1601, 1601, 19, 5501, 'PN-NB100', 'P091611', 'SN-NB-0001', 16001, '2026-12-02', '2026-12-10', 'OK', 'S', 'E'),
  (91612, 1, 1601, 1601, 19, 5501, 'PN-NB100', 'P091612', 'SN-NB-0002', 16001, '2026-12-02', '2026-12-10', 'OK', 'S', 'E'),
  (91613, 1, 1601, 1601, 19, 5503, 'PN-NB300', 'P091613', 'SN-NB-0003', 16001, '2026-12-02', '2026-12-11', 'OK', 'S', 'E'),
  (91614, 1, 1601, 1601, 19, 5502, 'PN-DT200', 'P091614', 'SN-DT-0004', 16001, '2026-12-02', '2026-12-11', 'OK', 'S', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, SPS, StDEV, SIT_REG) VALUES
  (91611, 450, 1, 'E'), (91612, 450, 1, 'E'), (91613, 450, 1, 'E'), (91614, 450, 1, 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, ITEM, IDpRnf, CODPROD, NR_NFE, DT_NFE, vNFE, CRS, CTRL_INTERNO, SPS, SIT_REG) VALUES
  (1, 91611, 1, 91711, 5501, 16001, '2026-12-02', 1850.00, 1601, 'P091611', 505, 'E'),
  (1, 91612, 2, 91712, 5501, 16001, '2026-12-02', 1850.00, 1601, 'P091612', 505, 'E'),
  (1, 91613, 3, 91713, 5503, 16001, '2026-12-02', 2100.00, 1601, 'P091613', 505, 'E'),
  (1, 91614, 4, 91714, 5502, 16001, '2026-12-02', 1320.50, 1601, 'P091614', 505, 'E');
-- the items' party is the customer (type 1), as the incoming note names it
UPDATE fiscal_lfrelretorno SET IDtRS = 1 WHERE NR_OS IN (91611, 91612, 91613, 91614);
INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, NR_OS, CODPROD, ITEM, SIT_REG) VALUES
  (91601, 91611, 5501, 1, 'E'), (91601, 91612, 5501, 2, 'E'), (91601, 91613, 5503, 3, 'E'), (91601, 91614, 5502, 4, 'E');

-- What the confirmation of those units reads back: the invoice's access key and receipt
-- protocol, the production orders and repair sheets of the products, the return nature of
-- "RETORNO DE INDUSTRIALIZACAO" with its CFOPs, and the customer's freight defaults (no
-- freight, the customer collects). Confirming the four units shows the pre-note 7 with OFE 35
-- and CFOP 5.916; the delivery type then offers the conclusion.
INSERT INTO fiscal_arqlf_nfe_terceiro_chave (IDdDFe, CHAVE, cDV) VALUES
  (91601, '35261200000000000191550010000160011000160011', 1);
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (91601, 91601, 'E');
INSERT INTO ind_op_arq_reparo (NR_OP, RMR, CODPROD, SIT_REG) VALUES
  (91601, 91601, 5501, 'E'), (91602, 91601, 5502, 'E'), (91603, 91601, 5503, 'E');
INSERT INTO sis_produto_fichareparo (CODPROD, NR_FTR, TMPO, SIT_REG) VALUES
  (5501, 1, 'N', 'E'), (5502, 2, 'N', 'E'), (5503, 3, 'N', 'E');
INSERT INTO fiscalztr_natoperacao (CNOP, NATUREZA_OPERACAO, CFOPR_E, CFOPR_I, cNOP_S, SIT_REG)
  SELECT '15', 'RETORNO DE INDUSTRIALIZACAO', '5.916', '6.916', 16, 'E' FROM DUAL
  WHERE NOT EXISTS (SELECT 1 FROM fiscalztr_natoperacao WHERE CNOP = '15');
INSERT INTO fiscalztr_natoperacao (CNOP, NATUREZA_OPERACAO, SIT_REG)
  SELECT '16', 'RETORNO DE CONSERTO', 'E' FROM DUAL
  WHERE NOT EXISTS (SELECT 1 FROM fiscalztr_natoperacao WHERE CNOP = '16');
-- a unit returned without repair, or divergent, leaves under the exit nature 18 (CFOP 5.903)
INSERT INTO fiscalztr_natoperacao (CNOP, NATUREZA_OPERACAO, SIT_REG)
  SELECT '18', 'RETORNO DE MERCADORIA NAO APLICADA NA INDUSTRIALIZACAO', 'E' FROM DUAL
  WHERE NOT EXISTS (SELECT 1 FROM fiscalztr_natoperacao WHERE CNOP = '18');
INSERT IGNORE INTO ztr_prenota (PRNF, NOME_PRENOTA) VALUES (7, 'PRENOTA RETORNO INDUSTRIALIZACAO');
-- the kind of the pre-note a shipment writes, and the protocol kinds by the context the screen opens in
INSERT IGNORE INTO ztr_prenota_idtipo (IDtPRNF, TIPO_PRENOTA) VALUES (2, 'SAIDA');
INSERT INTO ztr_protocolo_idtipo (IDtPSS, TIPO_PROTOCOLO, SIT_REG)
  SELECT k.IDtPSS, k.TIPO_PROTOCOLO, 'E' FROM (
    SELECT 31 AS IDtPSS, '31-RMX-CTRLE DE PRODUÇÃO-EMBALAGEM' AS TIPO_PROTOCOLO UNION ALL
    SELECT 35, '35-RMX-SERVIÇO-EMBALAGEM' UNION ALL
    SELECT 36, '36-RMX-FATURAMENTO-EMBALAGEM') k
  WHERE NOT EXISTS (SELECT 1 FROM ztr_protocolo_idtipo z WHERE z.IDtPSS = k.IDtPSS);
INSERT INTO sis_rs_cliente_fiscal_frete_serv (CRS, MODFRETE, IDtCTRLS) VALUES (1601, 9, 1);

-- Two protocols of the demo customer to settle and to show:
--  * 16011, sent by the supervisor on 15/12/2026 and refused by packing (status 473), with its
--    pre-invoice and one unit: under "1221-RMX RECUSADO" the user clicks 16011 in the list (or
--    types it and Enter), and decides
--    on the page "RMX Recusado" (receive it back or send it again). It is not the demo user's
--    own, so it blocks none of the demo user's sends.
--  * 16010, concluded by the demo user on 12/12/2026 (status 470) with its pre-invoice 91620 and
--    two units: the right-click menu's "REIMPRIMIR", "3382-REIMPRIMIR ETIQUETAS RMX" and 16010
--    show it with its totals, creator, invoice 000016001 and units.
INSERT INTO derec_rmx_idtipo (IDtRMX, TIPO_RMX)
  SELECT 2, 'EMPRESA' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM derec_rmx_idtipo WHERE IDtRMX = 2);
INSERT INTO derec_rmx (RMX, IDtRMX, IDtPSS, CUS, DT_EM, HR_EM, DT_RRNC, SPS, SIT_REG) VALUES
  (16010, 1, 36, 1, '2026-12-12', '10:30:00', NULL, 470, 'E'),
  (16011, 1, 36, 2, '2026-12-15', '14:00:00', '2026-12-16', 473, 'E');
INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, CMZ, IDmDF, tpNf, IDtPRNF, PRNF, OFE, CNOP, CFOP, vTotProd, vTotNF, SPS,
                          SIT_REG) VALUES
  (91620, 1, 1601, 1601, 55, 1, 2, 7, '35', 16, '5.916', 3700.00, 3700.00, 470, 'E'),
  (91621, 1, 1601, 1601, 55, 1, 2, 7, '35', 16, '5.916', 2100.00, 2100.00, 473, 'E');
INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (16010, 91620, 'E'), (16011, 91621, 'E');
INSERT INTO derec_rmx_reldados (RMX, ITEM, NR_NFE, DT_NFE, vNFe, OS_ADECLI, CODPROD, PN_CLIENTE, QTDE, SIT_ITEM, NR_OCC,
                                SPS, SIT_REG) VALUES
  (16010, 1, 16001, '2026-12-02', 1850.00, 91631, 5501, 'PN-NB100', 1, 'OK', 91601, 474, 'E'),
  (16010, 2, 16001, '2026-12-02', 1850.00, 91632, 5501, 'PN-NB100', 1, 'OK', 91601, 474, 'E'),
  (16011, 1, 16001, '2026-12-02', 2100.00, 91633, 5503, 'PN-NB300', 1, 'OK', 91601, 473, 'E');

-- The return invoice's items of those units: each unit's item on the customer's invoice (sent
-- for repair, CFOP 5.915) and the billed service of each unit's order; the customer is billed
-- and charged (billing type "FOC"). Confirming the four units stages
-- three items (the two NB-100 together) with the return CFOP 5916, and shows the products
-- 7.120,50, the services 1.400,00 and the revenue 1.400,00, billed and charged; with the
-- delivery type chosen, Concluir writes the protocol, its pre-invoice and records and ships the
-- units (the customer collects: no carrier, one volume per unit).
INSERT INTO finztr_fat_tfc (cTFC, TFC)
  SELECT 1, 'FOC' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM finztr_fat_tfc WHERE cTFC = 1);
UPDATE sis_produto SET NCM = '84713012' WHERE CODPROD IN (5501, 5503) AND NCM IS NULL;
UPDATE sis_produto SET NCM = '84714100' WHERE CODPROD = 5502 AND NCM IS NULL;
INSERT INTO fiscal_arqlf_relnota (IDpRNF, NR_FISCAL, Item, CODPROD, PN_CLIENTE, xProd, NCM, CFOP, uCOM, uTRIB, qCom, qTrib,
                                  vUnCom, vUnTrib, vProd, vNF, orig, SIT_REG) VALUES
  (91711, 91601, '1', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00,
   1850.00, '0', 'E'),
  (91712, 91601, '2', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5.915', 'UN', 'UN', 1, 1, 1850.00, 1850.00, 1850.00,
   1850.00, '0', 'E'),
  (91713, 91601, '3', '5503', 'PN-NB300', 'NOTEBOOK Z', '84713012', '5.915', 'UN', 'UN', 1, 1, 2100.00, 2100.00, 2100.00,
   2100.00, '0', 'E'),
  (91714, 91601, '4', '5502', 'PN-DT200', 'DESKTOP Y', '84714100', '5.915', 'UN', 'UN', 1, 1, 1320.50, 1320.50, 1320.50,
   1320.50, '0', 'E');
INSERT INTO fatlog_arqrelfat (IDFat, vFat, vSERV, vVDA, SIT_REG) VALUES
  (91651, 350.00, 350.00, NULL, 'E'), (91652, 350.00, 350.00, NULL, 'E'), (91653, 350.00, 350.00, NULL, 'E'),
  (91654, 350.00, 350.00, NULL, 'E');
INSERT INTO fatlog_arqrelfat_serv (IDFat, NR_OS, SIT_REG) VALUES
  (91651, 91611, 'E'), (91652, 91612, 'E'), (91653, 91613, 'E'), (91654, 91614, 'E');

-- After the fact: the concluded protocol 16010 keeps its return invoice's item (the two NB-100
-- as one item) and its units' service orders, so "3382-REIMPRIMIR ETIQUETAS RMX" and 16010
-- list the item and print each unit's label with its control number ("Reimprimir", Yes), and
-- "3381-REIMPRIMIR PROTOCOLO RMX" prints its sending protocol. The reversal "9236-ESTORNAR RMX"
-- offers the reasons of process 9236 (03_recepcao.sql): with 16010, a reason, a justification
-- and the box ticked, "Estornar" takes the protocol back. Its position row is the one its
-- conclusion wrote (sent by the demo user, normal delivery), on which packing stamps its receipt:
-- after "scripts/familia.sh receber_rmx RMX=16010 USUARIO=1" the reversal refuses, naming the
-- protocol's status "475-RMX RECEBIDO PELA EMBALAGEM", and "3383-MANUTENÇÃO RMX" shows its text.
INSERT INTO derec_rmx_posicao (RMX, IDtENTREGA, IDtENVIO, DT_EVP, HR_EVP, CF_EVP, SPS, SIT_REG) VALUES
  (16010, 1, 1, '2026-12-12', '10:30:00', 1, 470, 'E');
INSERT INTO derec_rmx_arqpedido (RMX, Item, CODPROD, PN_CLIENTE, xProd, NCM, CFOP, uCOM, uTRIB, qCom, qTrib, vUnCom,
                                 vUnTrib, vProd, vNF, SIT_REG) VALUES
  (16010, '1', '5501', 'PN-NB100', 'NOTEBOOK X', '84713012', '5916', 'UN', 'UN', 2, 2, 1850.00, 1850.00, 3700.00,
   3700.00, 'E');
INSERT INTO os (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG)
VALUES
  (91631, 5501, 'P091631', 'SN-NB-0031', NULL, 19, 'OK', 1, '2026-12-01', '09:00:00', 'E'),
  (91632, 5501, 'P091632', 'SN-NB-0032', NULL, 19, 'OK', 1, '2026-12-01', '09:05:00', 'E');
-- as its conclusion left them: each unit's position shipped (474) with its return status 1, its
-- availability shipped on 16010, and the protocol's service row, so a shown 16010 names its
-- return status ("DEVOLUÇÃO MATERIAL REPARADO" on the page "Prenota Fiscal", "GOOD-OK" on
-- "Produto(s)") and its reversal has them to put back (the units came with no return-ledger line)
INSERT INTO os_arquivo_posicao (NR_OS, SPS, StDEV, SIT_REG) VALUES (91631, 474, 1, 'E'), (91632, 474, 1, 'E');
INSERT INTO os_disponivel (NR_OS, IDtRS, CRS, CMZ, CCSP, CODPROD, PN_CLIENTE, CTRL_INTERNO, SERIE_PECA, NR_NFE, DT_NFE,
                           DT_DISPO, SIT_ITEM, SDISP, SIT_FAT, SE, SRE, RMX, NR_FISCAL, SIT_REG) VALUES
  (91631, 1, 1601, 1601, 19, 5501, 'PN-NB100', 'P091631', 'SN-NB-0031', 16001, '2026-12-02', '2026-12-11', 'OK',
   'F', 'P', 'N', 'P', 16010, 91620, 'E'),
  (91632, 1, 1601, 1601, 19, 5501, 'PN-NB100', 'P091632', 'SN-NB-0032', 16001, '2026-12-02', '2026-12-11', 'OK',
   'F', 'P', 'N', 'P', 16010, 91620, 'E');
INSERT INTO derec_rmx_serv (RMX, StDEV, SIT_ITEM, SIT_REG) VALUES (16010, 1, 'OK', 'E');

-- The refused protocol's unit as the supervisor's send and packing's refusal left it, so that the
-- take-back (1221, "RECEBER RMX-NÃO CONFORME") has its records to cancel and puts the unit where
-- "1220-ENVIAR MATERIAL PARA EMBALAGEM" lists it again: P091633 (NB-300, item 6 of the customer's
-- NF-e 16001) shipped under 16011 (474, not available, its return-ledger line on pre-invoice
-- 91621), its billed service on that pre-invoice's billing record, the protocol's service row,
-- its position with the send step and its workflow row waiting for packing, where the send left it.
INSERT INTO os (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG)
VALUES (91633, 91601, 5503, 'P091633', 'SN-NB-0033', NULL, 19, 'OK', 1, '2026-12-01', '09:10:00', 'E');
INSERT INTO fiscal_arqlf_relnota (IDpRNF, NR_FISCAL, Item, CODPROD, PN_CLIENTE, xProd, NCM, CFOP, uCOM, uTRIB, qCom, qTrib,
                                  vUnCom, vUnTrib, vProd, vNF, orig, SIT_REG) VALUES
  (91710, 91601, '6', '5503', 'PN-NB300', 'NOTEBOOK Z', '84713012', '5.915', 'UN', 'UN', 1, 1, 2100.00, 2100.00, 2100.00,
   2100.00, '0', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, StDEV, SIT_REG) VALUES (91633, 91601, 474, 1, 'E');
INSERT INTO os_disponivel (NR_OS, RMR, IDtRS, CRS, CMZ, CCSP, CODPROD, PN_CLIENTE, CTRL_INTERNO, SERIE_PECA, NR_NFE, DT_NFE,
                           DT_DISPO, SIT_ITEM, SDISP, SIT_FAT, SE, SRE, RMX, NR_FISCAL, SIT_REG) VALUES
  (91633, 91601, 1, 1601, 1601, 19, 5503, 'PN-NB300', 'P091633', 'SN-NB-0033', 16001, '2026-12-02', '2026-12-14', 'OK',
   'F', 'P', 'N', 'P', 16011, 91621, 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, RMR, ITEM, IDpRnf, CODPROD, NR_NFE, DT_NFE, vNFE, CRS, CTRL_INTERNO, SIT_FAT,
                                 NR_FISCAL, SPS, SIT_REG) VALUES
  (1, 91633, 91601, 6, 91710, 5503, 16001, '2026-12-02', 2100.00, 1601, 'P091633', 'P', 91621, 474, 'E');
-- the items' party is the customer (type 1), as the incoming note names it
UPDATE fiscal_lfrelretorno SET IDtRS = 1 WHERE NR_OS IN (91633);
INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, NR_OS, CODPROD, ITEM, SIT_REG) VALUES (91601, 91633, 5503, 6, 'E');
INSERT INTO fatlog_arqrelfat (IDFat, vFat, vSERV, vVDA, SIT_REG) VALUES (91655, 350.00, 350.00, NULL, 'E');
INSERT INTO fatlog_arqrelfat_serv (IDFat, NR_OS, SIT_REG) VALUES (91655, 91633, 'E');
INSERT INTO fatlog_fatfiscal (NR_FAT, IDtFat, NR_FISCAL, RMX, NR_NFE, DT_NFE, CCSP, QTD_ITEM, vTotServ, vTotFat, DT_EM,
                              HR_EM, CUS, SPS, SIT_REG) VALUES
  (91661, 1, 91621, 16011, 16001, '2026-12-02', 19, 1, 350.00, 350.00, '2026-12-15', '14:00:00', 2, 719, 'E');
INSERT INTO fatlog_fatfiscal_relfat (NR_FAT, IDFat, SIT_REG) VALUES (91661, 91655, 'E');
INSERT INTO derec_rmx_serv (RMX, StDEV, SIT_ITEM, SIT_REG) VALUES (16011, 1, 'OK', 'E');
INSERT INTO derec_rmx_posicao (RMX, IDtENTREGA, IDtENVIO, CF_EVP, DT_EVP, HR_EVP, SPS, SIT_REG) VALUES
  (16011, 1, 1, 2, '2026-12-15', '14:00:00', 470, 'E');
INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, IDflx, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  ('RMX', 16011, 3, 'EMBALAGEM - RECEBER O PROTOCOLO RMX', 'NORMAL', 1222, 2, '2026-12-15', '14:00:00', 470, 'E');
