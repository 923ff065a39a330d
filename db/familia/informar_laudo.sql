-- The production-control program of the family informs the customer of the technical report of a
-- unit returned without repair of the customer's own handling (308 "INFORMAR LAUDO TECNICO", its
-- step 332; or 310, the impact report of a unit with a restriction, its step 338) and hands the
-- unit back to be returned to the customer: its position released for shipping (450), with the item
-- situation, return status and availability row the supervisor desk's return without repair of
-- that handling left it (an availability row is made, shipping-release flag SRE 'S', where the
-- unit has none), and its workflow row at the process that follows 450. The shipment billing
-- screen (RMX, process 1220) then lists it.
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

INSERT INTO os_disponivel (NR_OS, RMR, NR_NFE, DT_NFE, IDtRS, CRS, CMZ, CS, CCSP, CODPROD, PN_CLIENTE, QTDE, CTRL_INTERNO,
                           SERIE_PECA, DT_DISPO, HR_DISPO, SDISP, SIT_OS, DM, SIT_ITEM, PE, S_EMB, SE, SRE, SEXP, OS_AS,
                           SIT_FAT, PPS, SPS, SIT_REG)
  SELECT A.NR_OS, A.RMR, F.NR_NFE, F.DT_NFE, F.IDtRS, F.CRS, F.CMZ, C.CS, A.CCSP, A.CODPROD, F.PN_CLIENTE, 1,
         A.CTRL_INTERNO, A.SERIE_PECA, CURDATE(), CURTIME(), 'E', B.SIT_OS, A.DM, A.SIT_ITEM,
         IF(A.CCSP = 15, 'S', 'N'), 'S', 'N', 'S', 'E', IF(A.DM = 'R', A.NR_OS, NULL), IF(A.DM = 'R', 'R', 'E'),
         IF(A.SIT_ITEM = 'OK', 'S', 'N'), 450, 'E'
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
       COMENTARIO = 'LAUDO TECNICO INFORMADO AO CLIENTE -LIBERADO PARA EXPEDIÇÃO'
 WHERE CTRL = 'OS' AND NR_CTRL = @OS AND SIT_REG = 'E';

UPDATE os_arquivo_posicao B
  SET B.SPS = 450
  WHERE B.NR_OS = @OS AND B.SIT_REG = 'E' AND B.SPS IN (308, 310);
