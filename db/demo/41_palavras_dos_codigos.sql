-- The words of the codes the demo's records hold in the registers an installation fills for
-- itself: the nature of operation of the demo's NFC-e documents, so that the screens that show
-- it show its words beside it.
INSERT INTO fiscalztr_natoperacao (CNOP, NATUREZA_OPERACAO, SIT_REG)
  SELECT '5102', 'VENDA DE MERCADORIA', 'E' FROM DUAL
  WHERE NOT EXISTS (SELECT 1 FROM fiscalztr_natoperacao WHERE CNOP = '5102');

-- The words of the codes the family's programs keep in their code tables, which the demo plays,
-- for the codes this program writes or the demo's records hold: the material reservation of a
-- shipment's items (1 for a customer whose units of an incoming invoice all leave together, the
-- full invoice; 2 for every other, and for a remittance's items), the kinds of return (the same
-- three texts the pre-invoice detail prints for them) and the return kind the shipment billing
-- gives the material it sends to packing, under its window's caption.
INSERT IGNORE INTO osztr_reserva (RE, NOME_RESERVA) VALUES (1, 'NOTA CHEIA'), (2, 'SEM NOTA CHEIA');
INSERT IGNORE INTO osztr_reserva_tipo (RMD, NOME_RMD) VALUES
  (1, 'DEVOLUÇÃO OUTRO MATERIAL'), (2, 'DEVOLUÇÃO MESMO MATERIAL'), (3, 'DEVOLUÇÃO MATERIAL BACKUP');
INSERT IGNORE INTO osztr_tipodevolucao (DEVM, NOME_DEVM) VALUES (11, 'REMESSA MATERIAL PARA EXPEDIÇÃO');
-- the normal tax regime of the installation's fiscal configuration, and the specific operation
-- the tax rule gives an industrialisation return (the pre-note kind 7, or a return under the CFOP
-- group 902) of the demo's inbound and return pre-notes
INSERT IGNORE INTO fiscalztr_crt (CRT, REGIME_TRIBUTARIO) VALUES (3, 'REGIME NORMAL');
INSERT IGNORE INTO fiscalztr_ofe (OFE, OPERACAO_ESPECIFICA, SIT_REG) VALUES (35, 'RETORNO DE INDUSTRIALIZAÇÃO', 'E');
