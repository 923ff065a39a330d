-- The service billing program of the family values the service done on a repaired unit: one
-- billed record (FATLOG_ARQRELFAT, the value billed to the customer) covering the unit's service
-- order (FATLOG_ARQRELFAT_SERV). The shipment billing screen (RMX) reads it as the revenue of the
-- return invoice's pre-note; this program creates no billed record.
-- Reads @OS (the service order) and @VALOR (the service value).
-- 

INSERT INTO fatlog_arqrelfat (IDFat, vFat, vSERV, vVDA, SIT_REG)
  SELECT (SELECT COALESCE(MAX(IDFat), 0) + 1 FROM fatlog_arqrelfat), @VALOR, @VALOR, NULL, 'E' FROM DUAL
  WHERE NOT EXISTS (SELECT 1 FROM fatlog_arqrelfat_serv WHERE NR_OS = @OS AND SIT_REG = 'E');
INSERT INTO fatlog_arqrelfat_serv (IDFat, NR_OS, SIT_REG)
  SELECT MAX(IDFat), @OS, 'E' FROM fatlog_arqrelfat
  HAVING NOT EXISTS (SELECT 1 FROM fatlog_arqrelfat_serv WHERE NR_OS = @OS AND SIT_REG = 'E');
