-- The service billing program of the family values the service done on a repaired unit: one
-- billed record (FATLOG_ARQRELFAT, the value billed to the customer) covering the unit's service
-- order (FATLOG_ARQRELFAT_SERV). The shipment billing screen (RMX) reads it as the revenue of the
-- return invoice's pre-note; this program creates no billed record.
-- Reads @OS (the service order) and @VALOR (the service value).
-- An order that does not exist or is valued already, and a value that is no amount above zero (a
-- pre-note that bills the service refuses a revenue of nothing), are refused with a message;
-- nothing is written.
-- 

SET @falha = (SELECT CASE
                WHEN NOT EXISTS (SELECT 1 FROM os WHERE NR_OS = @OS AND SIT_REG = 'E')
                  THEN CONCAT('valorar_servico: no live service order ', COALESCE(@OS, ''))
                WHEN @VALOR IS NULL OR NOT (@VALOR > 0)
                  THEN CONCAT('valorar_servico: the service of the order ', COALESCE(@OS, ''),
                              ' cannot be valued at ', COALESCE(@VALOR, 'nothing'), ': the value must be more than zero')
                WHEN EXISTS (SELECT 1 FROM fatlog_arqrelfat_serv WHERE NR_OS = @OS AND SIT_REG = 'E')
                  THEN CONCAT('valorar_servico: the service of the order ', COALESCE(@OS, ''), ' is valued already')
              END);
EXECUTE IMMEDIATE IF(@falha IS NULL, 'DO 0', 'SIGNAL SQLSTATE ''45000'' SET MESSAGE_TEXT = @falha');

INSERT INTO fatlog_arqrelfat (IDFat, vFat, vSERV, vVDA, SIT_REG)
  SELECT (SELECT COALESCE(MAX(IDFat), 0) + 1 FROM fatlog_arqrelfat), @VALOR, @VALOR, NULL, 'E' FROM DUAL
  WHERE NOT EXISTS (SELECT 1 FROM fatlog_arqrelfat_serv WHERE NR_OS = @OS AND SIT_REG = 'E');
INSERT INTO fatlog_arqrelfat_serv (IDFat, NR_OS, SIT_REG)
  SELECT MAX(IDFat), @OS, 'E' FROM fatlog_arqrelfat
  HAVING NOT EXISTS (SELECT 1 FROM fatlog_arqrelfat_serv WHERE NR_OS = @OS AND SIT_REG = 'E');
