-- Packing receives a shipment protocol (RMX) that billing sent: the family's packing program
-- takes the protocol on (status 475) and stamps its receipt on the protocol's position row, the
-- step this program reads as "packing received the protocol" (user, date, time).
-- Reads @RMX, the protocol received (it must stand at 470, sent and not yet received), and
-- @USUARIO, packing's user.
-- A protocol that does not stand at 470, or has no live position row, is refused with a message;
-- nothing is written.

SET @falha = (SELECT CASE
                WHEN NOT EXISTS (SELECT 1 FROM derec_rmx WHERE RMX = @RMX AND SPS = 470 AND SIT_REG = 'E')
                  THEN CONCAT('receber_rmx: the shipment protocol ', COALESCE(@RMX, ''), ' is not sent to packing (470)')
                WHEN NOT EXISTS (SELECT 1 FROM derec_rmx_posicao WHERE RMX = @RMX AND SIT_REG = 'E')
                  THEN CONCAT('receber_rmx: the shipment protocol ', COALESCE(@RMX, ''), ' has no live position row')
              END);
EXECUTE IMMEDIATE IF(@falha IS NULL, 'DO 0', 'SIGNAL SQLSTATE ''45000'' SET MESSAGE_TEXT = @falha');

UPDATE derec_rmx_posicao SET CF_RPP = @USUARIO, DT_RPP = CURDATE(), HR_RPP = CURTIME(), SPS = 475
WHERE RMX = @RMX AND SIT_REG = 'E';
UPDATE derec_rmx SET SPS = 475 WHERE RMX = @RMX AND SPS = 470 AND SIT_REG = 'E';
