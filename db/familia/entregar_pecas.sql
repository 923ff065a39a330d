-- The central stock delivers a technician's parts request (the family's stock program).
-- Reads @STP, the request number (OSVDA_STP.NR_STP).
-- Each live item of the request still at 120 (PEDIDO GRAVADO) goes to 112 (with the technician),
-- its delivered quantity its balance; as many repair-stock units of each part as the request
-- asks, on the shelf (status 105, held by no request), are handed to it (NR_STP, status 112).
-- The parts-request screen lists the items in the technician's keeping and the withdrawal
-- against the request counts the units.

CREATE TEMPORARY TABLE zxfamilia_entrega AS
  SELECT CODPROD, SUM(QTDE) AS QTDE FROM osvda_stp_arqpedido
  WHERE NR_STP = @STP AND SIT_REG = 'E' AND SPS = 120 AND CODPROD IS NOT NULL
  GROUP BY CODPROD;

CREATE TEMPORARY TABLE zxfamilia_unidades AS
  SELECT U.IDPROD FROM (
    SELECT S.IDPROD, S.CODPROD, ROW_NUMBER() OVER (PARTITION BY S.CODPROD ORDER BY S.IDPROD) AS N
    FROM fiscal_lfrelestqserv S
    WHERE S.SIT_REG = 'E' AND S.SPS = 105 AND (S.NR_STP IS NULL OR S.NR_STP = 0)
      AND S.CODPROD IN (SELECT CODPROD FROM zxfamilia_entrega)
  ) U JOIN zxfamilia_entrega E ON E.CODPROD = U.CODPROD
  WHERE U.N <= E.QTDE;

UPDATE fiscal_lfrelestqserv SET NR_STP = @STP, SPS = 112
  WHERE IDPROD IN (SELECT IDPROD FROM zxfamilia_unidades);

UPDATE osvda_stp_arqpedido SET SPS = 112, QTD_SPE = QTDE, QTD_SALDO = QTDE
  WHERE NR_STP = @STP AND SIT_REG = 'E' AND SPS = 120;

DROP TEMPORARY TABLE zxfamilia_unidades;
DROP TEMPORARY TABLE zxfamilia_entrega;
