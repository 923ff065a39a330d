-- The quality-control program of the family passes a unit waiting for it: its audit takes a unit
-- by the position status it stands at (the batch audit 400 to 406, 413 and 416: the bench's
-- finish, "AGUARDA CTRLQ" and its kinds, or the supervisor desk's warranty decisions 402, "SEM
-- DEFEITO AGUARDA CTRLQ", and 403, "GARANTIA GSA CONFIRMADA AGUARDA CTRLQ"; the audit of a return
-- from an outside repair 425 to 428); the auditor approves it, its position takes the approval
-- stamp and status 450 (released for shipping) and the unit is registered as available to leave
-- (its OS_DISPONIVEL row, shipping-release flag SRE 'S'), which is what the shipment billing
-- screen (RMX, process 1220) lists; a repaired unit whose position holds no return status takes
-- a repaired unit's, which the shipment reads.
-- Reads @OS (the service order) and @AUDITOR (the quality-control auditor's user code).
-- A unit that is not waiting for quality control is refused with a message; nothing is written.
-- 

SET @falha = (SELECT IF(COUNT(*) = 0, CONCAT('passar_ctrlq: the service order ', COALESCE(@OS, ''),
                                             ' is not waiting for quality control (400 to 406, 413, 416, 425 to 428)'),
                        NULL)
              FROM os A JOIN os_arquivo_posicao B ON B.NR_OS = A.NR_OS AND B.SIT_REG = 'E'
              WHERE A.NR_OS = @OS AND A.SIT_REG = 'E' AND B.SPS IN (400, 401, 402, 403, 404, 405, 406, 413, 416, 425, 426, 427, 428));
EXECUTE IMMEDIATE IF(@falha IS NULL, 'DO 0', 'SIGNAL SQLSTATE ''45000'' SET MESSAGE_TEXT = @falha');

INSERT INTO os_disponivel (NR_OS, RMR, NR_NFE, DT_NFE, IDtRS, CRS, CMZ, CS, CCSP, CODPROD, PN_CLIENTE, QTDE, CTRL_INTERNO,
                           SERIE_PECA, DT_DISPO, HR_DISPO, SDISP, SIT_OS, DM, SIT_ITEM, PE, S_EMB, SE, SRE, SEXP, SIT_FAT,
                           PPS, SPS, SIT_REG)
  SELECT A.NR_OS, A.RMR, F.NR_NFE, F.DT_NFE, F.IDtRS, F.CRS, F.CMZ, C.CS, A.CCSP, A.CODPROD, F.PN_CLIENTE, 1,
         A.CTRL_INTERNO, A.SERIE_PECA, CURDATE(), CURTIME(), 'E', B.SIT_OS, A.DM, A.SIT_ITEM,
         IF(A.CCSP = 15, 'S', 'N'), 'S', 'N', 'S', 'E', IF(A.DM = 'R', 'R', 'E'), IF(A.SIT_ITEM = 'OK', 'S', 'N'), 450, 'E'
  FROM os A
  JOIN os_arquivo_posicao B ON B.NR_OS = A.NR_OS AND B.SIT_REG = 'E'
  LEFT JOIN fiscal_lfrelretorno F ON F.NR_OS = A.NR_OS AND F.SIT_REG = 'E'
  LEFT JOIN osztr_conta C ON C.CCSP = A.CCSP AND C.SIT_REG = 'E'
  WHERE A.NR_OS = @OS AND A.SIT_REG = 'E'
    AND NOT EXISTS (SELECT 1 FROM os_disponivel D WHERE D.NR_OS = A.NR_OS AND D.SIT_REG = 'E')
  LIMIT 1;

-- a repaired unit (the bench's finish and its kinds, the tests of a unit back from an outside
-- repair) leaves with the return status of a repaired unit where its position holds none (a desk
-- reversal clears it): 1 for an "OK" unit, 7 for a divergent one; a return status the unit holds
-- is kept, and a desk decision waiting here (402, 403, 416) wrote its own
UPDATE os_arquivo_posicao B
  JOIN os A ON A.NR_OS = B.NR_OS AND A.SIT_REG = 'E'
  SET B.StDEV = IF(A.SIT_ITEM = 'DIVERGENTE', 7, 1)
  WHERE B.NR_OS = @OS AND B.SIT_REG = 'E' AND B.StDEV IS NULL
    AND B.SPS IN (400, 401, 404, 405, 406, 413, 425, 426, 427, 428);
-- the unit's workflow row goes with it, to the process that follows 450 (the shipment billing)
UPDATE fluxo_trabalho
   SET SPS = 450,
       PSE = COALESCE((SELECT Z.OUT_PSE FROM ztr_status Z WHERE Z.SPS = 450), 0),
       COMENTARIO = COALESCE((SELECT Z.STATUS FROM ztr_status Z WHERE Z.SPS = 450), COMENTARIO)
 WHERE CTRL = 'OS' AND NR_CTRL = @OS AND SIT_REG = 'E';

UPDATE os_arquivo_posicao B
  SET B.SPS = 450, B.CF_CQA = @AUDITOR, B.DT_CQA = CURDATE(), B.HR_CQA = CURTIME()
  WHERE B.NR_OS = @OS AND B.SIT_REG = 'E' AND B.SPS IN (400, 401, 402, 403, 404, 405, 406, 413, 416, 425, 426, 427, 428);
