-- The family's fiscal program issues the return invoice's NF-e of a shipment protocol (RMX) from
-- the pre-note that the shipment billing left, with the invoice number @NFE: the NF-e row of the
-- pre-note, which this program reads as the pre-note's own NF-e.
-- Reads: @RMX (the shipment protocol), @NFE (the number of the invoice).
-- A protocol without a live pre-note, or whose pre-note has its NF-e already, is refused with a
-- message; nothing is written.

SET @falha = (SELECT CASE
                WHEN NOT EXISTS (SELECT 1 FROM fiscal_arqlf_arqsaida S
                                 JOIN fiscal_arqlf L ON L.NR_FISCAL = S.NR_FISCAL AND L.SIT_REG = 'E'
                                 WHERE S.RMX = @RMX AND S.SIT_REG = 'E')
                  THEN CONCAT('emitir_nfe_rmx: the shipment protocol ', COALESCE(@RMX, ''), ' has no live pre-note')
                WHEN EXISTS (SELECT 1 FROM fiscal_arqlf_arqsaida S
                             JOIN fiscal_arqlf_nfe_proprio N ON N.NR_FISCAL = S.NR_FISCAL AND N.SIT_REG = 'E'
                             WHERE S.RMX = @RMX AND S.SIT_REG = 'E')
                  THEN CONCAT('emitir_nfe_rmx: the pre-note of the shipment protocol ', COALESCE(@RMX, ''),
                              ' has its NF-e already')
              END);
EXECUTE IMMEDIATE IF(@falha IS NULL, 'DO 0', 'SIGNAL SQLSTATE ''45000'' SET MESSAGE_TEXT = @falha');

INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, DT_EM, HR_EM, CUS, CF_ENF, DT_ENF, HR_ENF, SIT_REG)
SELECT S.NR_FISCAL, @NFE, CURDATE(), CURDATE(), CURTIME(), 1, 1, CURDATE(), CURTIME(), 'E'
FROM fiscal_arqlf_arqsaida S
JOIN fiscal_arqlf L ON L.NR_FISCAL = S.NR_FISCAL AND L.SIT_REG = 'E'
WHERE S.RMX = @RMX AND S.SIT_REG = 'E';
