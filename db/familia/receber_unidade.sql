-- The receiving program of the family receives a customer's unit for repair against the
-- customer's inbound NF-e: it registers the entry document with its item, the receipt protocol
-- (RMR, service type, waiting to be sent: 49) with the unit as its item, the production order of
-- the repair, the unit's service order with its position and its return-invoice line; the NF-e
-- with its access key. The receipt protocol screen of this program then sends the protocol to
-- the laboratory and the laboratory releases it to the bench.
-- Reads @RMR (the new protocol), @OS (the new service order), @NFE (the customer's NF-e number,
-- one entry document per number and customer), @CLIENTE (a customer of sis_rs_cliente),
-- @PRODUTO (a service product of sis_produto), @VALOR (the unit's value on the NF-e), @CONTA
-- (the unit's service account of osztr_conta: 19 warranty, 13 budget, 12 contract …).
-- Optional: @TIPO (the protocol's type of derec_rmr_idtipo, 1 service when not given: 2 a
-- warranty protocol, which goes to quality control, 11 a consignment, which goes to stock …),
-- @SERIE (the unit's serial, "SN-" + its order when not given: a unit back within the warranty of
-- an earlier repair comes with the serial it had then).
-- The unit takes the internal control number "P" + its order number in six digits.
-- An unknown customer, product or protocol type, a type whose items are no service orders, or an
-- order or protocol that exists already, is refused with a message; nothing is written.
-- 

SET @falha = (SELECT CASE
                WHEN NOT EXISTS (SELECT 1 FROM sis_rs_cliente WHERE CRS = @CLIENTE)
                  THEN CONCAT('receber_unidade: no customer ', COALESCE(@CLIENTE, ''), ' in sis_rs_cliente')
                WHEN NOT EXISTS (SELECT 1 FROM sis_produto WHERE CODPROD = @PRODUTO)
                  THEN CONCAT('receber_unidade: no product ', COALESCE(@PRODUTO, ''), ' in sis_produto')
                WHEN EXISTS (SELECT 1 FROM os WHERE NR_OS = @OS)
                  THEN CONCAT('receber_unidade: the service order ', COALESCE(@OS, ''), ' exists already')
                WHEN EXISTS (SELECT 1 FROM derec_rmr WHERE RMR = @RMR)
                  THEN CONCAT('receber_unidade: the receipt protocol ', COALESCE(@RMR, ''), ' exists already')
                WHEN @TIPO IS NOT NULL AND NOT EXISTS (SELECT 1 FROM derec_rmr_idtipo WHERE IDtRMR = @TIPO AND SIT_REG = 'E')
                  THEN CONCAT('receber_unidade: no protocol type ', @TIPO, ' in derec_rmr_idtipo')
                WHEN COALESCE(@TIPO, 1) IN (3, 4, 5, 8, 12, 14)
                  THEN CONCAT('receber_unidade: a protocol of type ', @TIPO, ' carries no unit of its own with its service order')
              END);
EXECUTE IMMEDIATE IF(@falha IS NULL, 'DO 0', 'SIGNAL SQLSTATE ''45000'' SET MESSAGE_TEXT = @falha');

INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, IDdDFe, SIT_REG)
  SELECT N.NR, @NFE, CURDATE(), N.NR, 'E'
  FROM (SELECT GREATEST((SELECT COALESCE(MAX(NR_FISCAL), 0) FROM fiscal_arqlf),
                        (SELECT COALESCE(MAX(NR_FISCAL), 0) FROM fiscal_arqlf_nfe_terceiro)) + 1 AS NR) N
  WHERE NOT EXISTS (SELECT 1 FROM fiscal_arqlf_nfe_terceiro T JOIN fiscal_arqlf L ON L.NR_FISCAL = T.NR_FISCAL
                    WHERE T.NR_DF = @NFE AND L.CRS = @CLIENTE AND T.SIT_REG = 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro_chave (IDdDFe, CHAVE, cDV)
  SELECT T.IDdDFe, CONCAT('35', DATE_FORMAT(T.DT_DF, '%y%m'), '00000000000191', '55', '001', LPAD(@NFE, 9, '0'), '1',
                          LPAD(@NFE, 8, '0'), '1'), 1
  FROM fiscal_arqlf_nfe_terceiro T
  WHERE T.NR_DF = @NFE AND NOT EXISTS (SELECT 1 FROM fiscal_arqlf L WHERE L.NR_FISCAL = T.NR_FISCAL);
INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, CMZ, IDmDF, tpNf, CNOP, OFE, CFOP, IDF_EM, TLDF, SIT_REG)
  SELECT T.NR_FISCAL, 1, @CLIENTE, @CLIENTE, 55, 1, 15, '35', '1.916', 1, 0, 'E' FROM fiscal_arqlf_nfe_terceiro T
  WHERE T.NR_DF = @NFE AND NOT EXISTS (SELECT 1 FROM fiscal_arqlf L WHERE L.NR_FISCAL = T.NR_FISCAL);

-- the unit's item on the NF-e (sent for repair)
INSERT INTO fiscal_arqlf_relnota (IDpRNF, NR_FISCAL, Item, CODPROD, PN_CLIENTE, xProd, NCM, CFOP, uCOM, uTRIB, qCom, qTrib,
                                  vUnCom, vUnTrib, vProd, vNF, orig, SIT_REG)
  SELECT (SELECT COALESCE(MAX(IDpRNF), 0) + 1 FROM fiscal_arqlf_relnota), T.NR_FISCAL,
         (SELECT COUNT(*) + 1 FROM fiscal_arqlf_relnota R WHERE R.NR_FISCAL = T.NR_FISCAL),
         P.CODPROD,
         COALESCE(P.PN_CLIENTE, (SELECT K.PN_CLIENTE FROM sis_produto_pncliente K
                                 WHERE K.CODPROD = P.CODPROD AND K.SIT_REG = 'E' LIMIT 1)),
         P.NOME_PRODUTO, P.NCM, '5.915', 'UN', 'UN', 1, 1, @VALOR, @VALOR, @VALOR, @VALOR, '0', 'E'
  FROM fiscal_arqlf_nfe_terceiro T JOIN fiscal_arqlf L ON L.NR_FISCAL = T.NR_FISCAL
  JOIN sis_produto P ON P.CODPROD = @PRODUTO
  WHERE T.NR_DF = @NFE AND L.CRS = @CLIENTE AND T.SIT_REG = 'E';

-- the receipt protocol with its one item, tied to its entry document, at the status its type
-- waits at to be sent (the status the sends of this program ask of it: 49 for a service protocol,
-- 48 for a warranty, 38 for a consignment …)
SET @espera = CASE COALESCE(@TIPO, 1) WHEN 2 THEN 48 WHEN 6 THEN 44 WHEN 7 THEN 36 WHEN 9 THEN 40 WHEN 10 THEN 39
                                       WHEN 11 THEN 38 WHEN 13 THEN 42 ELSE 49 END;
INSERT INTO derec_rmr (RMR, IDtRMR, IDtPSS, IDtRMERC, SPS, SIT_REG, DT_EM, HR_EM, CUS, QTD_Itens, QTD_TotItens)
  VALUES (@RMR, COALESCE(@TIPO, 1), 1, 1, @espera, 'E', CURDATE(), CURTIME(), 1, 1, 1);
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG)
  SELECT @RMR, T.NR_FISCAL, 'E' FROM fiscal_arqlf_nfe_terceiro T JOIN fiscal_arqlf L ON L.NR_FISCAL = T.NR_FISCAL
  WHERE T.NR_DF = @NFE AND L.CRS = @CLIENTE AND T.SIT_REG = 'E';
INSERT INTO derec_rmr_reldados (RMR, ITEM, SUBITEM, NR_OS, QTDE, SPS, SIT_REG)
  VALUES (@RMR, 1, '0', @OS, 1, @espera, 'E');

-- the production order of the repair, one per protocol and product
INSERT INTO ind_op_arq_reparo (NR_OP, RMR, CODPROD, SIT_REG)
  SELECT (SELECT COALESCE(MAX(NR_OP), 0) + 1 FROM ind_op_arq_reparo), @RMR, @PRODUTO, 'E' FROM DUAL
  WHERE NOT EXISTS (SELECT 1 FROM ind_op_arq_reparo WHERE RMR = @RMR AND CODPROD = @PRODUTO AND SIT_REG = 'E');

-- the service order, its position and its return-invoice line
INSERT INTO os (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG)
  VALUES (@OS, @RMR, @PRODUTO, CONCAT('P', LPAD(@OS, 6, '0')), COALESCE(@SERIE, CONCAT('SN-', @OS)), CONCAT('SC-', @OS),
          @CONTA, 'N', 'OK', 1,
          CURDATE(), CURTIME(), 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SPS, SIT_OS, StDEV, CUS, DT_EM, HR_EM, SIT_REG)
  VALUES (@OS, @RMR, 49, 1, 1, 1, CURDATE(), CURTIME(), 'E');
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, RMR, ITEM, IDpRnf, CODPROD, PN_CLIENTE, NR_NFE, DT_NFE, vNFE, IDtRS, CRS, CMZ, CCSP,
                                 CTRL_INTERNO, SIT_ITEM, NR_FISCAL, SPS, SIT_REG)
  SELECT 1, @OS, @RMR, R.Item, R.IDpRNF, @PRODUTO, R.PN_CLIENTE, @NFE, T.DT_DF, @VALOR, 1, @CLIENTE, @CLIENTE, @CONTA,
         CONCAT('P', LPAD(@OS, 6, '0')), 'OK', 0, 49, 'E'
  FROM fiscal_arqlf_nfe_terceiro T JOIN fiscal_arqlf L ON L.NR_FISCAL = T.NR_FISCAL
  JOIN fiscal_arqlf_relnota R ON R.NR_FISCAL = T.NR_FISCAL
  WHERE T.NR_DF = @NFE AND L.CRS = @CLIENTE AND T.SIT_REG = 'E'
    AND R.IDpRNF = (SELECT MAX(R2.IDpRNF) FROM fiscal_arqlf_relnota R2 WHERE R2.NR_FISCAL = T.NR_FISCAL);
