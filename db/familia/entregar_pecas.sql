-- The central stock program of the family delivers a technician's parts request (STP, concluded
-- on the parts request screen at 120): each item of the request is handed over whole (delivered
-- and balance quantities, status 112 "PEÇA COM O TECNICO"), and as many free units of each part of
-- the service stock (position 105) are handed to the request (its number, status 112). The bench
-- then withdraws them for a unit in repair ("Retirar", "STP").
-- The part's counters follow its units: they leave the shelf (QTD_ER, QTD_ATUAL) and the request's
-- order is filled (QPER, QTD_PEDIDO, raised by the request screen's pick), the free balance is
-- worked out again; the units stay held by the technician's request (QTD_STP), which the pick
-- already counted, so it does not change.
-- Reads @STP (the request number).
-- Refused with a message, nothing written: a request with no item waiting to be delivered (120),
-- and one that asks for more units of a part than the service stock has free.
-- 

SET @falha = (SELECT IF(COUNT(*) = 0, CONCAT('entregar_pecas: the parts request ', COALESCE(@STP, ''),
                                             ' has no item waiting to be delivered (120)'), NULL)
              FROM osvda_stp_arqpedido WHERE NR_STP = @STP AND SPS = 120 AND SIT_REG = 'E');
SET @falha = COALESCE(@falha,
  (SELECT CONCAT('entregar_pecas: the parts request ', @STP, ' asks for ', TRIM(TRAILING '.' FROM TRIM(TRAILING '0' FROM I.Q)), ' of the part ', I.CODPROD,
                 ' and the service stock has ', COALESCE(L.N, 0), ' free (105)')
   FROM (SELECT CODPROD, SUM(QTDE) AS Q FROM osvda_stp_arqpedido
         WHERE NR_STP = @STP AND SPS = 120 AND SIT_REG = 'E' GROUP BY CODPROD) I
   LEFT JOIN (SELECT CODPROD, COUNT(*) AS N FROM fiscal_lfrelestqserv
              WHERE (NR_STP IS NULL OR NR_STP = 0) AND SPS = 105 AND SIT_REG = 'E' GROUP BY CODPROD) L
     ON L.CODPROD = I.CODPROD
   WHERE COALESCE(L.N, 0) < I.Q ORDER BY I.CODPROD LIMIT 1));
EXECUTE IMMEDIATE IF(@falha IS NULL, 'DO 0', 'SIGNAL SQLSTATE ''45000'' SET MESSAGE_TEXT = @falha');

UPDATE fiscal_lfrelestqserv F
  JOIN (SELECT IDPROD, CODPROD, ROW_NUMBER() OVER (PARTITION BY CODPROD ORDER BY IDPROD) AS N
        FROM fiscal_lfrelestqserv WHERE (NR_STP IS NULL OR NR_STP = 0) AND SPS = 105 AND SIT_REG = 'E') L ON L.IDPROD = F.IDPROD
  JOIN (SELECT CODPROD, SUM(QTDE) AS Q FROM osvda_stp_arqpedido
        WHERE NR_STP = @STP AND SPS = 120 AND SIT_REG = 'E' GROUP BY CODPROD) I ON I.CODPROD = L.CODPROD
  SET F.NR_STP = @STP, F.SPS = 112
  WHERE L.N <= I.Q;

UPDATE sis_produto_estoque_qtde C
  JOIN (SELECT CODPROD, SUM(QTDE) AS Q FROM osvda_stp_arqpedido
        WHERE NR_STP = @STP AND SPS = 120 AND SIT_REG = 'E' GROUP BY CODPROD) I ON I.CODPROD = C.CODPROD
  SET C.QTD_ER = C.QTD_ER - I.Q, C.QTD_ATUAL = C.QTD_ATUAL - I.Q,
      C.QPER = C.QPER - I.Q, C.QTD_PEDIDO = COALESCE(C.QTD_PEDIDO - I.Q, 0), C.SIT_REG = 'E';

UPDATE sis_produto_estoque_qtde C
  JOIN (SELECT DISTINCT CODPROD FROM osvda_stp_arqpedido WHERE NR_STP = @STP AND SPS = 120 AND SIT_REG = 'E') I
    ON I.CODPROD = C.CODPROD
  SET C.QTD_SALDO = C.QTD_ATUAL - (C.QTD_PEDIDO + C.QTD_RSVA);

UPDATE osvda_stp_arqpedido SET QTD_SPE = QTDE, QTD_SALDO = QTDE, SPS = 112
  WHERE NR_STP = @STP AND SPS = 120 AND SIT_REG = 'E';
