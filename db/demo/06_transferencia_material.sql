-- The material the departments put on new internal transfers: two units production control
-- sends to the laboratory (330), and two stock items quality control released (441) for the
-- stock, with the audited-material send of its catalogue.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/32_catalogo_recepcao.sql).

INSERT INTO os (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, SIT_ITEM, SPS, SIT_REG, DT_EM) VALUES
  (9611, 5001, 5501, 'P009611', 'SN-9611', 'SC-9611', 19, 'DIVERGENTE', 330, 'E', CURDATE()),
  (9612, 5001, 5503, 'P009612', 'SN-9612', 'SC-9612', 19, 'DIVERGENTE', 330, 'E', CURDATE());
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG) VALUES (9611, 5001, 330, 'E'), (9612, 5001, 330, 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, RMR, ITEM, SUBITEM, IDpRnf, NR_NFE, DT_NFE, vNFE, IDtRS, CRS, CCSP, PN_CLIENTE,
  SIT_REG) VALUES
  (1, 9611, 5001, 1, '1', 99611, 1234, CURDATE(), 1850.00, 1, 300, 19, 'PN-100', 'E'),
  (1, 9612, 5001, 2, '1', 99612, 1234, CURDATE(), 2300.00, 1, 300, 19, 'PN-300', 'E');

INSERT INTO fiscal_lfrelestqvda (IDPROD, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, PN_CLIENTE, SPS, SIT_REG) VALUES
  (9621, 5012, 5502, 'P009621', 'SE-9621', 'PN-200', 441, 'E'),
  (9622, 5012, 5502, 'P009622', 'SE-9622', 'PN-200', 441, 'E');
INSERT INTO ctrlqp_arquivo_ctrlq_detalhe (NR_ICQ, ITEM, NR_OS, IDPROD, QTDE, CF_CQ, DT_CQ, HR_CQ, SPS, SIT_REG) VALUES
  (9620, 1, NULL, 9621, 1, 1, CURDATE(), '08:00:00', 441, 'E'),
  (9620, 2, NULL, 9622, 1, 1, CURDATE(), '08:05:00', 441, 'E');
