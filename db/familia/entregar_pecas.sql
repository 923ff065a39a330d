-- The central stock program of the family delivers a technician's parts request (STP, concluded
-- on the parts request screen at 120): each item of the request is handed over whole (delivered
-- and balance quantities, status 112 "PEÇA COM O TECNICO"), as many free units of each part of
-- the service stock (position 105) are handed to the request (its number, status 112), and the
-- part's counter of units with technicians grows by them. The bench then withdraws them for a
-- unit in repair ("Retirar", "STP").
-- Reads @STP (the request number).
-- A request with no item waiting to be delivered (120) is refused with a message; nothing is
-- written.
-- 

SET @falha = (SELECT IF(COUNT(*) = 0, CONCAT('entregar_pecas: the parts request ', COALESCE(@STP, ''),
                                             ' has no item waiting to be delivered (120)'), NULL)
              FROM osvda_stp_arqpedido WHERE NR_STP = @STP AND SPS = 120 AND SIT_REG = 'E');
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
  SET C.QTD_STP = COALESCE(C.QTD_STP, 0) + I.Q
  WHERE C.SIT_REG = 'E';

UPDATE osvda_stp_arqpedido SET QTD_SPE = QTDE, QTD_SALDO = QTDE, SPS = 112
  WHERE NR_STP = @STP AND SPS = 120 AND SIT_REG = 'E';
