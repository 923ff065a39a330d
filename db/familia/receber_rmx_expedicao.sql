-- The expedition receives a shipment protocol (RMX) that packing sent on: the family's
-- expedition program takes it (status 502) and stamps its receipt on the protocol's position row,
-- the step this program reads as "the expedition received it".
-- Reads @RMX, the protocol (it must stand at 501, sent to the expedition), and @USUARIO, the
-- expedition's user.
-- A protocol that does not wait for the expedition (501) is refused with a message; nothing is
-- written.

SET @falha = (SELECT IF(COUNT(*) = 0, CONCAT('receber_rmx_expedicao: the shipment protocol ', COALESCE(@RMX, ''),
                                             ' is not sent to the expedition (501)'), NULL)
              FROM derec_rmx H JOIN derec_rmx_posicao P ON P.RMX = H.RMX AND P.SIT_REG = 'E'
              WHERE H.RMX = @RMX AND H.SPS = 501 AND H.SIT_REG = 'E');
EXECUTE IMMEDIATE IF(@falha IS NULL, 'DO 0', 'SIGNAL SQLSTATE ''45000'' SET MESSAGE_TEXT = @falha');

UPDATE derec_rmx_posicao SET CF_LDP = @USUARIO, DT_LDP = CURDATE(), HR_LDP = CURTIME(), SPS = 502
WHERE RMX = @RMX AND SIT_REG = 'E';
UPDATE derec_rmx SET SPS = 502 WHERE RMX = @RMX AND SPS = 501 AND SIT_REG = 'E';
