-- The customer refuses a concluded budget: the family's sales program records the customer's
-- answer to the budget the supervisor concluded (status 374, "ORCA PRONTO -AG INFORMAR"), as it
-- records an approval (aprovar_orcamento), and hands the unit back to the supervisor desk to be
-- returned without repair. This program concludes the budget and returns the unit; it sets
-- neither the refusal nor 238.
-- Reads @OS, the service order whose budget the customer refused.
-- Writes what this program reads next: the order's workflow row handed to the process that
-- follows 238 (the desk's budget queue "STEC ORÇAMENTO TECNICO", which lists 238 to 240), the
-- budget's situation 3 (refused by the customer) and the order's position at 238, from which the
-- desk returns the unit without repair. An order that does not stand at 374 is refused with a
-- message; nothing is written.

SET @falha = (SELECT IF(COUNT(*) = 0, CONCAT('recusar_orcamento: the service order ', COALESCE(@OS, ''),
                                             ' has no concluded budget waiting for the customer (374)'), NULL)
              FROM os_arquivo_posicao P WHERE P.NR_OS = @OS AND P.SPS = 374 AND P.SIT_REG = 'E');
EXECUTE IMMEDIATE IF(@falha IS NULL, 'DO 0', 'SIGNAL SQLSTATE ''45000'' SET MESSAGE_TEXT = @falha');

UPDATE fluxo_trabalho
   SET SPS = 238,
       PSE = (SELECT Z.OUT_PSE FROM ztr_status Z WHERE Z.SPS = 238),
       COMENTARIO = 'ORÇAMENTO REPROVADO PELO CLIENTE -AG.SUPERVISOR'
 WHERE CTRL = 'OS' AND NR_CTRL = @OS AND SIT_REG = 'E'
   AND EXISTS (SELECT 1 FROM os_arquivo_posicao P WHERE P.NR_OS = @OS AND P.SPS = 374 AND P.SIT_REG = 'E');

UPDATE os_orca_posicao
   SET SIT_ORCA = 3
 WHERE NR_OS = @OS
   AND EXISTS (SELECT 1 FROM os_arquivo_posicao P WHERE P.NR_OS = @OS AND P.SPS = 374 AND P.SIT_REG = 'E');

UPDATE os_arquivo_posicao SET SPS = 238 WHERE NR_OS = @OS AND SPS = 374 AND SIT_REG = 'E';
