-- The customer approves a concluded budget: the family's sales program records the customer's
-- answer to the budget the supervisor concluded (status 374, "ORCA PRONTO -AG INFORMAR") and
-- clears it for repair. This program concludes the budget and repairs it; it sets neither the
-- approval nor 220.
-- Reads @OS, the service order whose budget the customer approved.
-- Writes what this program reads next: the order's workflow row handed to the process that follows
-- 220 (the technician's budget bench), the budget's situation 2 (approved by the customer) and the
-- order's position at 220, from which the budget bench offers the repair start. An order that does
-- not stand at 374 is refused with a message; nothing is written.

SET @falha = (SELECT IF(COUNT(*) = 0, CONCAT('aprovar_orcamento: the service order ', COALESCE(@OS, ''),
                                             ' has no concluded budget waiting for the customer (374)'), NULL)
              FROM os_arquivo_posicao P WHERE P.NR_OS = @OS AND P.SPS = 374 AND P.SIT_REG = 'E');
EXECUTE IMMEDIATE IF(@falha IS NULL, 'DO 0', 'SIGNAL SQLSTATE ''45000'' SET MESSAGE_TEXT = @falha');

UPDATE fluxo_trabalho
   SET SPS = 220,
       PSE = (SELECT Z.OUT_PSE FROM ztr_status Z WHERE Z.SPS = 220),
       COMENTARIO = 'ORÇAMENTO APROVADO PELO CLIENTE -AG.REPARO'
 WHERE CTRL = 'OS' AND NR_CTRL = @OS AND SIT_REG = 'E'
   AND EXISTS (SELECT 1 FROM os_arquivo_posicao P WHERE P.NR_OS = @OS AND P.SPS = 374 AND P.SIT_REG = 'E');

UPDATE os_orca_posicao
   SET SIT_ORCA = 2
 WHERE NR_OS = @OS
   AND EXISTS (SELECT 1 FROM os_arquivo_posicao P WHERE P.NR_OS = @OS AND P.SPS = 374 AND P.SIT_REG = 'E');

UPDATE os_arquivo_posicao SET SPS = 220 WHERE NR_OS = @OS AND SPS = 374 AND SIT_REG = 'E';
