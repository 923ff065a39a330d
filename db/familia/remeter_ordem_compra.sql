-- The purchasing program of the family takes on a dispatch sent to a contract supplier with a
-- purchase order (its units and external-repair records at 770 "ENVIADO COM ORDEM DE COMPRA"): it
-- settles the supplier's purchase order and issues the remittance of the units to the supplier
-- under it, and hands the units back to this program waiting for the supplier's position (384),
-- as the remittance's invoice leaves the units of a dispatch without purchase order: their live
-- external-repair records and their positions take 384, which the external-repair maintenance
-- (652) lists.
-- Reads @ENVIO (the dispatch, OS_CTRLEPF_ENVIO's NR_ENVIO).
-- A dispatch without a purchase order, or whose records do not wait for it (770), is refused with a
-- message; nothing is written.
-- 

SET @falha = (SELECT CASE
                WHEN NOT EXISTS (SELECT 1 FROM ctrlepf_envio_ocf O WHERE O.NR_ENVIO = @ENVIO AND O.SIT_REG = 'E')
                  THEN CONCAT('remeter_ordem_compra: the dispatch ', COALESCE(@ENVIO, ''), ' has no purchase order')
                WHEN NOT EXISTS (SELECT 1 FROM os_ctrlepf C WHERE C.NR_ENVIO = @ENVIO AND C.SIT_REG = 'E' AND C.SPS = 770)
                  THEN CONCAT('remeter_ordem_compra: no external-repair record of the dispatch ', COALESCE(@ENVIO, ''),
                              ' waits for its purchase order (770)')
              END);
EXECUTE IMMEDIATE IF(@falha IS NULL, 'DO 0', 'SIGNAL SQLSTATE ''45000'' SET MESSAGE_TEXT = @falha');

UPDATE os_arquivo_posicao P
JOIN os_ctrlepf C ON C.NR_OS = P.NR_OS AND C.SIT_REG = 'E'
SET P.SPS = 384
WHERE C.NR_ENVIO = @ENVIO AND C.SPS = 770 AND P.SIT_REG = 'E' AND P.SPS = 770;

UPDATE os_ctrlepf C
SET C.SPS = 384
WHERE C.NR_ENVIO = @ENVIO AND C.SIT_REG = 'E' AND C.SPS = 770;
