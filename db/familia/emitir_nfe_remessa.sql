-- The family's fiscal program issues the NF-e of an external-repair remittance from the pre-note
-- that the remittance screen left (shipment protocol @RMX) with the invoice number @NFE, and the
-- units leave for the supplier: their external-repair records and positions wait for the
-- supplier's position (384).
-- Reads: @RMX (the remittance's shipment protocol, RMX), @NFE (the number of the invoice).
-- A protocol without a pre-note, or whose records do not wait for its invoice (383), is refused with
-- a message; nothing is written.
-- 

SET @falha = (SELECT CASE
                WHEN NOT EXISTS (SELECT 1 FROM fiscal_arqlf_arqsaida S WHERE S.RMX = @RMX AND S.SIT_REG = 'E')
                  THEN CONCAT('emitir_nfe_remessa: the shipment protocol ', COALESCE(@RMX, ''), ' has no pre-note')
                WHEN NOT EXISTS (SELECT 1 FROM os_ctrlepf C JOIN os_ctrlepf_rmt R ON R.NR_RMT = C.NR_RMT
                                 WHERE R.RMX = @RMX AND C.SIT_REG = 'E' AND C.SPS = 383)
                  THEN CONCAT('emitir_nfe_remessa: no external-repair record of the shipment protocol ',
                              COALESCE(@RMX, ''), ' waits for its invoice (383)')
              END);
EXECUTE IMMEDIATE IF(@falha IS NULL, 'DO 0', 'SIGNAL SQLSTATE ''45000'' SET MESSAGE_TEXT = @falha');

INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, DT_EM, HR_EM, CUS, CF_ENF, DT_ENF, HR_ENF, SIT_REG)
SELECT S.NR_FISCAL, @NFE, CURDATE(), CURDATE(), CURTIME(), 1, 1, CURDATE(), CURTIME(), 'E'
FROM fiscal_arqlf_arqsaida S
WHERE S.RMX = @RMX AND S.SIT_REG = 'E';

UPDATE os_arquivo_posicao P
JOIN os_ctrlepf C ON C.NR_OS = P.NR_OS AND C.SIT_REG = 'E'
JOIN os_ctrlepf_rmt R ON R.NR_RMT = C.NR_RMT
SET P.SPS = 384
WHERE R.RMX = @RMX AND P.SIT_REG = 'E' AND P.SPS = 383;

UPDATE os_ctrlepf C
JOIN os_ctrlepf_rmt R ON R.NR_RMT = C.NR_RMT
SET C.SPS = 384
WHERE R.RMX = @RMX AND C.SIT_REG = 'E' AND C.SPS = 383;
