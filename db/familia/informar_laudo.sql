-- The production-control program of the family informs the customer of the technical report of a
-- unit returned without repair (308 "INFORMAR LAUDO TECNICO", its step 332; or 310, the impact
-- report of a unit with a restriction, its step 338) and hands the unit back to be returned to
-- the customer without repair, as the supervisor desk's "11-DEVOLVER SEM REPARO" leaves one: its
-- position released for shipping (450) with the return status 11 ("SEM REPARO") and the order
-- situation 5, the item "SEM REPARO" to be returned (DM 'R') on the order and its return-invoice
-- line, the unit registered as available to leave (its OS_DISPONIVEL row, shipping-release flag
-- SRE 'S') and its workflow row at the process that follows 450. The shipment billing screen
-- (RMX, process 1220) then lists it and gives it the pre-note of a unit not repaired.
-- Reads @OS (the service order).
-- A unit that is not waiting for production control's report (308, 310) is refused with a message;
-- nothing is written.
-- 

SET @falha = (SELECT IF(COUNT(*) = 0, CONCAT('informar_laudo: the service order ', COALESCE(@OS, ''),
                                             ' is not waiting for production control''s technical report (308, 310)'),
                        NULL)
              FROM os A JOIN os_arquivo_posicao B ON B.NR_OS = A.NR_OS AND B.SIT_REG = 'E'
              WHERE A.NR_OS = @OS AND A.SIT_REG = 'E' AND B.SPS IN (308, 310));
EXECUTE IMMEDIATE IF(@falha IS NULL, 'DO 0', 'SIGNAL SQLSTATE ''45000'' SET MESSAGE_TEXT = @falha');

UPDATE os SET SIT_ITEM = 'SEM REPARO', DM = 'R' WHERE NR_OS = @OS AND SIT_REG = 'E';
UPDATE fiscal_lfrelretorno SET SIT_ITEM = 'SEM REPARO', DM = 'R' WHERE NR_OS = @OS AND SIT_REG = 'E';

INSERT INTO os_disponivel (NR_OS, RMR, NR_NFE, DT_NFE, IDtRS, CRS, CMZ, CS, CCSP, CODPROD, PN_CLIENTE, QTDE, CTRL_INTERNO,
                           SERIE_PECA, DT_DISPO, HR_DISPO, SDISP, SIT_OS, DM, SIT_ITEM, PE, S_EMB, SE, SRE, SEXP, OS_AS,
                           SIT_FAT, PPS, SPS, SIT_REG)
  SELECT A.NR_OS, A.RMR, F.NR_NFE, F.DT_NFE, F.IDtRS, F.CRS, F.CMZ, C.CS, A.CCSP, A.CODPROD, F.PN_CLIENTE, 1,
         A.CTRL_INTERNO, A.SERIE_PECA, CURDATE(), CURTIME(), 'E', 5, 'R', 'SEM REPARO',
         IF(A.CCSP = 15, 'S', 'N'), 'S', 'N', 'S', 'E', A.NR_OS, 'R', 'N', 450, 'E'
  FROM os A
  JOIN os_arquivo_posicao B ON B.NR_OS = A.NR_OS AND B.SIT_REG = 'E' AND B.SPS IN (308, 310)
  LEFT JOIN fiscal_lfrelretorno F ON F.NR_OS = A.NR_OS AND F.SIT_REG = 'E'
  LEFT JOIN osztr_conta C ON C.CCSP = A.CCSP AND C.SIT_REG = 'E'
  WHERE A.NR_OS = @OS AND A.SIT_REG = 'E'
    AND NOT EXISTS (SELECT 1 FROM os_disponivel D WHERE D.NR_OS = A.NR_OS AND D.SIT_REG = 'E')
  LIMIT 1;

UPDATE fluxo_trabalho
   SET SPS = 450,
       PSE = (SELECT Z.OUT_PSE FROM ztr_status Z WHERE Z.SPS = 450),
       COMENTARIO = 'LAUDO TECNICO INFORMADO AO CLIENTE -DEVOLVER SEM REPARO'
 WHERE CTRL = 'OS' AND NR_CTRL = @OS AND SIT_REG = 'E';

UPDATE os_arquivo_posicao B
  SET B.SPS = 450, B.SIT_OS = 5, B.StDEV = 11
  WHERE B.NR_OS = @OS AND B.SIT_REG = 'E' AND B.SPS IN (308, 310);
