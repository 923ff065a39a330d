-- Packing refuses a shipment protocol (RMX) that billing sent: the family's packing side records
-- the refusal (status 473), which this program's shipment billing settles under "1221-RMX
-- RECUSADO" by taking the protocol back or sending it again; the refusal itself is set outside
-- this program.
-- Reads @RMX, the protocol refused (it must stand at 470, sent and not yet received).
-- Writes what this program reads: the protocol's status 473 and its refusal date (today), which
-- also hold back the sender's next sends after the day of the refusal. A protocol that does not
-- stand at 470 is refused with a message; nothing is written.

SET @falha = (SELECT IF(COUNT(*) = 0, CONCAT('recusar_rmx: the shipment protocol ', COALESCE(@RMX, ''),
                                             ' is not sent to packing (470)'), NULL)
              FROM derec_rmx WHERE RMX = @RMX AND SPS = 470 AND SIT_REG = 'E');
EXECUTE IMMEDIATE IF(@falha IS NULL, 'DO 0', 'SIGNAL SQLSTATE ''45000'' SET MESSAGE_TEXT = @falha');

UPDATE derec_rmx SET SPS = 473, DT_RRNC = CURDATE() WHERE RMX = @RMX AND SPS = 470 AND SIT_REG = 'E';
