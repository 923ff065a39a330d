-- The receiving program of the family receives a unit back from the outside supplier against the
-- supplier's return NF-e: it registers the entry document with its item, a receipt protocol of
-- the external-repair kind (RMR type 3, waiting to be sent: 47) with the unit's service order as
-- its item, and the return note on the unit's live external-repair record. The receipt protocol
-- screen of this program then sends the protocol to the laboratory, whose release closes the
-- record and hands the unit on by the supplier's repair position.
-- Reads @RMR (the new protocol), @OS (the unit's service order), @NFE (the supplier's return NF-e
-- number), @FORNECEDOR (the supplier, a party of sis_rs_fornecedor), @VALOR (the unit's value on
-- the NF-e).
-- An order without a live external-repair record, an unknown supplier or a protocol that exists
-- already is refused with a message; nothing is written.
-- 

SET @falha = (SELECT CASE
                WHEN NOT EXISTS (SELECT 1 FROM os_ctrlepf WHERE NR_OS = @OS AND SIT_REG = 'E')
                  THEN CONCAT('retorno_fornecedor: the service order ', COALESCE(@OS, ''),
                              ' has no live external-repair record')
                WHEN NOT EXISTS (SELECT 1 FROM sis_rs_fornecedor WHERE cRS = @FORNECEDOR)
                  THEN CONCAT('retorno_fornecedor: no supplier ', COALESCE(@FORNECEDOR, ''), ' in sis_rs_fornecedor')
                WHEN EXISTS (SELECT 1 FROM derec_rmr WHERE RMR = @RMR)
                  THEN CONCAT('retorno_fornecedor: the receipt protocol ', COALESCE(@RMR, ''), ' exists already')
              END);
EXECUTE IMMEDIATE IF(@falha IS NULL, 'DO 0', 'SIGNAL SQLSTATE ''45000'' SET MESSAGE_TEXT = @falha');

INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG)
  SELECT GREATEST((SELECT COALESCE(MAX(NR_FISCAL), 0) FROM fiscal_arqlf),
                  (SELECT COALESCE(MAX(NR_FISCAL), 0) FROM fiscal_arqlf_nfe_terceiro)) + 1, @NFE, CURDATE(), 'E'
  FROM DUAL;
INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, CMZ, IDmDF, tpNf, CNOP, OFE, CFOP, IDF_EM, TLDF, SIT_REG)
  VALUES ((SELECT MAX(T.NR_FISCAL) FROM fiscal_arqlf_nfe_terceiro T WHERE T.NR_DF = @NFE), 4, @FORNECEDOR, @FORNECEDOR, 55, 1, 15, '35', '1.916', 1, 0, 'E');
INSERT INTO fiscal_arqlf_relnota (IDpRNF, NR_FISCAL, Item, CODPROD, PN_CLIENTE, xProd, NCM, CFOP, uCOM, uTRIB, qCom, qTrib,
                                  vUnCom, vUnTrib, vProd, vNF, orig, SIT_REG)
  SELECT (SELECT COALESCE(MAX(IDpRNF), 0) + 1 FROM fiscal_arqlf_relnota), (SELECT MAX(T.NR_FISCAL) FROM fiscal_arqlf_nfe_terceiro T WHERE T.NR_DF = @NFE), 1, P.CODPROD, P.PN_CLIENTE,
         P.NOME_PRODUTO, P.NCM, '5.916', 'UN', 'UN', 1, 1, @VALOR, @VALOR, @VALOR, @VALOR, '0', 'E'
  FROM os A JOIN sis_produto P ON P.CODPROD = A.CODPROD
  WHERE A.NR_OS = @OS;

-- the receipt protocol with the unit as its one item, tied to its entry document
INSERT INTO derec_rmr (RMR, IDtRMR, IDtPSS, IDtRMERC, SPS, SIT_REG, DT_EM, HR_EM, CUS, QTD_Itens, QTD_TotItens)
  VALUES (@RMR, 3, 1, 1, 47, 'E', CURDATE(), CURTIME(), 1, 1, 1);
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (@RMR, (SELECT MAX(T.NR_FISCAL) FROM fiscal_arqlf_nfe_terceiro T WHERE T.NR_DF = @NFE), 'E');
INSERT INTO derec_rmr_reldados (RMR, ITEM, SUBITEM, NR_OS, QTDE, SPS, SIT_REG)
  VALUES (@RMR, 1, '0', @OS, 1, 47, 'E');

-- the supplier's return note on the unit's live external-repair record
UPDATE os_ctrlepf SET RMR = @RMR, NR_NFR = @NFE, DT_NFR = CURDATE()
WHERE NR_OS = @OS AND SIT_REG = 'E';
