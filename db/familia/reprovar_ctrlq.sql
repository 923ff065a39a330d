-- The quality-control program of the family rejects a unit the bench finished: its audit takes
-- the unit by the position status it stands at (400 to 406, 413 and 416, as when it passes one)
-- and the auditor finds it not repaired; the position takes the rejection stamp and status 231
-- ("REPROVADA NO CTRLQ"), and the unit's workflow row goes back to the process that follows 231
-- (the technician's bench, whose start takes the unit again for its rework).
-- Reads @OS (the service order) and @AUDITOR (the quality-control auditor's user code).
-- A unit that is not waiting for quality control is refused with a message; nothing is written.
-- 

SET @falha = (SELECT IF(COUNT(*) = 0, CONCAT('reprovar_ctrlq: the service order ', COALESCE(@OS, ''),
                                             ' is not waiting for quality control (400 to 406, 413, 416)'),
                        NULL)
              FROM os A JOIN os_arquivo_posicao B ON B.NR_OS = A.NR_OS AND B.SIT_REG = 'E'
              WHERE A.NR_OS = @OS AND A.SIT_REG = 'E' AND B.SPS IN (400, 401, 402, 403, 404, 405, 406, 413, 416));
EXECUTE IMMEDIATE IF(@falha IS NULL, 'DO 0', 'SIGNAL SQLSTATE ''45000'' SET MESSAGE_TEXT = @falha');

UPDATE fluxo_trabalho
   SET SPS = 231,
       PSE = (SELECT Z.OUT_PSE FROM ztr_status Z WHERE Z.SPS = 231),
       COMENTARIO = 'REPROVADA NO CTRLQ -RETRABALHO TECNICO'
 WHERE CTRL = 'OS' AND NR_CTRL = @OS AND SIT_REG = 'E';

UPDATE os_arquivo_posicao B
  SET B.SPS = 231, B.CF_CQR = @AUDITOR, B.DT_CQR = CURDATE(), B.HR_CQR = CURTIME()
  WHERE B.NR_OS = @OS AND B.SIT_REG = 'E' AND B.SPS IN (400, 401, 402, 403, 404, 405, 406, 413, 416);
