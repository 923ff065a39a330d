-- The internal transfer screen (menus "RME" and "RME DEPTO"): the procedures and processes of
-- the expedition, the tool shop and the detail in the catalogue, the code tables of its lists, transfer and protocol types
-- (the laboratory's send to production control offers its four types: 9 for a unit at 258, 10
-- for a unit returned without repair at 257, 25 for an outsourcing at 256, 26 for 259), and transfers at the
-- statuses its departments work on: waiting for the laboratory (289), for production control
-- (350), for packaging (451), for the expedition (497), refused (349).
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/32_catalogo_recepcao.sql).

-- transfers older than this many days hold the others back
UPDATE confmrd_derec SET DIAS_RME = '900';

INSERT INTO derec_rme_idtipo (IDtRME, TIPO_RME, DESTINO, PASSAGEM, CTRLP, EXP, ESTQ, CTRLQ, LABO, FERT, SIT_REG) VALUES
  (1, '1-ORDEM DE SERVIÇO-FATURAMENTO', 'EXPEDICAO', 'EMBALAGEM', 'S', 'N', 'N', 'S', 'N', 'N', 'E'),
  (5, '5-ORDEM DE SERVICO-PRODUTOS DIVERGENTE P/REPARO', 'LABORATORIO', NULL, 'S', 'N', 'N', 'N', 'N', 'N', 'E'),
  (6, '6-IDPROD-PRODUTO DO ESTOQUE-AUDITADO OK', 'ESTOQUE', 'EMBALAGEM', 'N', 'N', 'N', 'S', 'N', 'N', 'E'),
  (9, '9-ORDEM DE SERVIÇO-RETRABALHO CTRLP', 'CTRLP', NULL, 'N', 'N', 'N', 'N', 'S', 'N', 'E'),
  (10, '10-ORDEM DE SERVIÇO-REALIZAR LAUDO TECNICO', 'CTRLP', NULL, 'N', 'N', 'N', 'N', 'S', 'N', 'E'),
  (25, '25-ORDEM DE SERVIÇO -P/TERCERIZAR CTRLEPF', 'CTRLP', NULL, 'N', 'N', 'N', 'N', 'S', 'N', 'E'),
  (26, '26-ORDEM DE SERVIÇO-LIBERADA P/EXPEDIÇÃO', 'CTRLP', NULL, 'N', 'N', 'N', 'N', 'S', 'N', 'E'),
  (27, '27-ORDEM DE SERVIÇO GAR P/REPARO ', 'LABORATORIO', NULL, 'N', 'N', 'N', 'S', 'N', 'N', 'E');
INSERT INTO ztr_protocolo_idtipo (IDtPSS, TIPO_PROTOCOLO, oPSS, psPSS, dPSS, SIT_REG) VALUES
  (21, '21-RME-CTRLE DE QUALIDADE-EMBALAGEM-ESTOQUE', 4, 1, 3, 'E'),
  (26, '26-RME-LABORATORIO-CTRLE DE PRODUÇÃO', 6, NULL, 2, 'E'),
  (28, '28-RME-CTRLE DE PRODUÇÃO-LABORATORIO', 2, NULL, 10, 'E');
INSERT INTO ztr_protocolo_origem (oPSS, ORIGEM_PSS) VALUES
  (2, 'CTRLE PRODUÇÃO'), (4, 'CTRLE QUALIDADE'), (6, 'LABORATORIO');
INSERT INTO ztr_protocolo_passagem (psPSS, PASSAGEM_PSS) VALUES (1, 'EMBALAGEM');
INSERT INTO ztr_protocolo_passagem_posicao (SIT_RPP, POSICAO_RPP, SIT_REG) VALUES
  ('1', 'OK-LIBERAR', 'E'), ('2', 'NÃO CONFORME', 'E');
INSERT INTO ztr_protocolo_posicao_lncp (SIT_LNCP, POSICAO_PSS_LNCP, SIT_REG) VALUES
  ('1', 'OK-LIBERADO', 'E'), ('2', 'NÃO CONFORME', 'E');

-- the units the transfers carry
INSERT INTO os (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, SIT_ITEM, SPS, SIT_REG, DT_EM) VALUES
  (9601, 5001, 5501, 'P009601', 'SN-9601', 'SC-9601', 19, 'OK', 289, 'E', CURDATE()),
  (9602, 5001, 5501, 'P009602', 'SN-9602', 'SC-9602', 19, 'OK', 289, 'E', CURDATE()),
  (9603, 5001, 5503, 'P009603', 'SN-9603', 'SC-9603', 19, 'OK', 350, 'E', CURDATE()),
  (9604, 5002, 5502, 'P009604', 'SN-9604', 'SC-9604', 19, 'OK', 451, 'E', CURDATE()),
  (9605, 5002, 5502, 'P009605', 'SN-9605', 'SC-9605', 19, 'OK', 497, 'E', CURDATE()),
  (9606, 5002, 5501, 'P009606', 'SN-9606', 'SC-9606', 19, 'OK', 349, 'E', CURDATE());
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_REG) VALUES
  (9601, 5001, 289, 'E'), (9602, 5001, 289, 'E'), (9603, 5001, 350, 'E'), (9604, 5002, 451, 'E'),
  (9605, 5002, 497, 'E'), (9606, 5002, 349, 'E');
INSERT INTO os_disponivel (NR_OS, SPS, SRE, SEXP, RME, SIT_REG) VALUES
  (9601, 289, 'N', 'N', 9701, 'E'), (9602, 289, 'N', 'N', 9701, 'E'), (9603, 350, 'N', 'N', 9702, 'E'),
  (9604, 451, 'N', 'N', 9703, 'E'), (9605, 497, 'N', 'N', 9704, 'E'), (9606, 349, 'N', 'N', 9705, 'E');
-- the unit outsourced on the desk and sent by the laboratory to production control (type 25)
-- travels with its external-repair record, at the transfer's status, which production control's
-- receipt moves on to the dispatch to the supplier
INSERT INTO os_ctrlepf (IDtCTRLEPF, NR_OS, CUS, DT_EM, HR_EM, SPS, SIT_REG, OBS_ENVIOSTEC) VALUES
  (1, 9603, 1, CURDATE(), '08:45:00', 350, 'E', 'CONTROLADORA SEM REPARO INTERNO');

INSERT INTO derec_rme (RME, IDtRME, IDtPSS, IDtENVIO, IDtENTREGA, QTDE, OBSERVACAO, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  (9701, 5, 28, 1, 2, 2, 'PLACAS PARA REPARO', 1, CURDATE(), '08:30:00', 289, 'E'),
  (9702, 25, 26, 1, 2, 1, NULL, 1, CURDATE(), '09:00:00', 350, 'E'),
  (9703, 1, 21, 1, 2, 1, NULL, 1, CURDATE(), '09:30:00', 451, 'E'),
  (9704, 1, 21, 1, 2, 1, NULL, 1, CURDATE(), '10:00:00', 497, 'E'),
  (9705, 5, 28, 1, 2, 1, NULL, 1, CURDATE(), '10:30:00', 349, 'E');
INSERT INTO derec_rme_posicao (RME, IDtENTREGA, IDtENVIO, dPSS, cDepto, cSetor, CF_EVP, DT_EVP, HR_EVP, OBS_EVP,
  CF_RPP, DT_RPP, HR_RPP, SIT_RPP, CF_RNCP, DT_RNCP, HR_RNCP, OBS_RNCP, sRNCP, SPS, SIT_REG) VALUES
  (9701, 2, 1, 10, 4, 21, 1, CURDATE(), '08:30:00', 'PLACAS PARA REPARO', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 289, 'E'),
  (9702, 2, 1, 2, 15, 51, 1, CURDATE(), '09:00:00', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 350, 'E'),
  (9703, 2, 1, 3, 12, 7, 1, CURDATE(), '09:30:00', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 451, 'E'),
  (9704, 2, 1, 3, 12, 7, 1, CURDATE(), '10:00:00', NULL, 1, CURDATE(), '10:15:00', '1', NULL, NULL, NULL, NULL, NULL, 497, 'E'),
  (9705, 2, 1, 10, 4, 21, 1, CURDATE(), '10:30:00', NULL, NULL, NULL, NULL, NULL, 1, CURDATE(), '11:00:00',
   'EMBALAGEM DANIFICADA', '2', 349, 'E');
-- the laboratory received the refused transfer as not conforming (its destination position), as
-- its refusal writes: production control takes it back on the refusal's page
UPDATE derec_rme_posicao SET SIT_LDP = '2' WHERE RME = 9705;
INSERT INTO derec_rme_reldados (RME, ITEM, CTRL, NR_CTRL, QTDE, CODPROD, PN_CLIENTE, CTRL_INTERNO, SERIE_PECA, SIT_ITEM,
  SPS, SIT_REG) VALUES
  (9701, 1, 'OS', 9601, 1, 5501, 'PN-100', 'P009601', 'SN-9601', NULL, 289, 'E'),
  (9701, 2, 'OS', 9602, 1, 5501, 'PN-100', 'P009602', 'SN-9602', NULL, 289, 'E'),
  (9702, 1, 'OS', 9603, 1, 5503, 'PN-300', 'P009603', 'SN-9603', NULL, 350, 'E'),
  (9703, 1, 'OS', 9604, 1, 5502, 'PN-200', 'P009604', 'SN-9604', 'OK', 451, 'E'),
  (9704, 1, 'OS', 9605, 1, 5502, 'PN-200', 'P009605', 'SN-9605', 'OK', 497, 'E'),
  (9705, 1, 'OS', 9606, 1, 5501, 'PN-100', 'P009606', 'SN-9606', NULL, 349, 'E');

INSERT INTO fluxo_trabalho (CTRL, NR_CTRL, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
  ('RME', 9701, 'RME ENVIADO AO LABORATORIO', 'NORMAL', 440, 1, CURDATE(), '08:30:00', 289, 'E'),
  ('RME', 9702, 'RME DEVOLVIDO AO CTRLP', 'NORMAL', 440, 1, CURDATE(), '09:00:00', 350, 'E');
