-- The central stock program of the family delivers the parts a service order took straight from
-- the central stock: the bench closed them ("Estoque", then "Encerrar Pedido") into a parts sale at
-- 120 "PEDIDO GRAVADO", which holds the unit's finish until they are handed over. Each waiting item
-- is handed over whole (separated quantity, status 131, as a sale withdrawn against a parts request
-- stands, which the technician may still return) and so is its sale; as many free units of each
-- part of the service stock (position 105) go to the sale (CTRLS "OSVDA", its number, status 640),
-- and the part's counters lose them: no longer on order (QPER, QTD_PEDIDO), no longer on the shelf
-- (QTD_ER, QTD_ATUAL).
-- Reads @OS (the service order).
-- Fails with a message, changing nothing, when no parts sale of the order waits at 120.
-- 

SET @falha = (SELECT IF(COUNT(*) = 0, CONCAT('entregar_pecas_os: the service order ', COALESCE(@OS, ''),
                                             ' has no parts sale waiting to be delivered (120)'), NULL)
              FROM osvda_arqpedido I JOIN osvda H ON H.OSVDA = I.OSVDA
              WHERE H.NR_OS = @OS AND H.SPS = 120 AND H.SIT_REG = 'E' AND I.SPS = 120 AND I.SIT_REG = 'E');
EXECUTE IMMEDIATE IF(@falha IS NULL, 'DO 0', 'SIGNAL SQLSTATE ''45000'' SET MESSAGE_TEXT = @falha');

UPDATE fiscal_lfrelestqserv F
  JOIN (SELECT IDPROD, CODPROD, ROW_NUMBER() OVER (PARTITION BY CODPROD ORDER BY IDPROD) AS N
        FROM fiscal_lfrelestqserv WHERE (NR_STP IS NULL OR NR_STP = 0) AND SPS = 105 AND SIT_REG = 'E') L ON L.IDPROD = F.IDPROD
  JOIN (SELECT I.CODPROD, SUM(I.QTDE) AS Q, MIN(H.OSVDA) AS VENDA FROM osvda_arqpedido I JOIN osvda H ON H.OSVDA = I.OSVDA
        WHERE H.NR_OS = @OS AND H.SPS = 120 AND H.SIT_REG = 'E' AND I.SPS = 120 AND I.SIT_REG = 'E'
        GROUP BY I.CODPROD) P ON P.CODPROD = L.CODPROD
  SET F.CTRLS = 'OSVDA', F.NR_CTRLS = P.VENDA, F.SPS = 640
  WHERE L.N <= P.Q;

UPDATE sis_produto_estoque_qtde C
  JOIN (SELECT I.CODPROD, SUM(I.QTDE) AS Q FROM osvda_arqpedido I JOIN osvda H ON H.OSVDA = I.OSVDA
        WHERE H.NR_OS = @OS AND H.SPS = 120 AND H.SIT_REG = 'E' AND I.SPS = 120 AND I.SIT_REG = 'E'
        GROUP BY I.CODPROD) P ON P.CODPROD = C.CODPROD
  SET C.QPER = GREATEST(COALESCE(C.QPER, 0) - P.Q, 0), C.QTD_PEDIDO = GREATEST(COALESCE(C.QTD_PEDIDO, 0) - P.Q, 0),
      C.QTD_ER = GREATEST(COALESCE(C.QTD_ER, 0) - P.Q, 0), C.QTD_ATUAL = GREATEST(COALESCE(C.QTD_ATUAL, 0) - P.Q, 0)
  WHERE C.SIT_REG = 'E';

UPDATE osvda_arqpedido I JOIN osvda H ON H.OSVDA = I.OSVDA
  SET I.QTD_SPE = I.QTDE, I.SPS = 131
  WHERE H.NR_OS = @OS AND H.SPS = 120 AND H.SIT_REG = 'E' AND I.SPS = 120 AND I.SIT_REG = 'E';

UPDATE osvda SET SPS = 131 WHERE NR_OS = @OS AND SPS = 120 AND SIT_REG = 'E';
