-- Packing sends a shipment protocol (RMX) it received on to the expedition: the family's packing
-- program moves the protocol to the expedition's queue (status 501) and stamps the send on the
-- protocol's position row, the step this program reads as "packing sent it to expedition".
-- Reads @RMX, the protocol (it must stand at 475, received by packing), and @USUARIO, packing's
-- user.
-- A protocol that packing has not received (475) is refused with a message; nothing is written.

SET @falha = (SELECT IF(COUNT(*) = 0, CONCAT('expedir_rmx: the shipment protocol ', COALESCE(@RMX, ''),
                                             ' is not received by packing (475)'), NULL)
              FROM derec_rmx H JOIN derec_rmx_posicao P ON P.RMX = H.RMX AND P.SIT_REG = 'E'
              WHERE H.RMX = @RMX AND H.SPS = 475 AND H.SIT_REG = 'E');
EXECUTE IMMEDIATE IF(@falha IS NULL, 'DO 0', 'SIGNAL SQLSTATE ''45000'' SET MESSAGE_TEXT = @falha');

UPDATE derec_rmx_posicao SET CF_EPP = @USUARIO, DT_EPP = CURDATE(), HR_EPP = CURTIME(), SPS = 501
WHERE RMX = @RMX AND SIT_REG = 'E';
UPDATE derec_rmx SET SPS = 501 WHERE RMX = @RMX AND SPS = 475 AND SIT_REG = 'E';
