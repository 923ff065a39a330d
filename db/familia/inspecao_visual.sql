-- The quality-control program of the family makes the visual inspection of the failure analysis of
-- a warranty unit its release of the receipt protocol left at 430 ("INSPEÇÃO VISUAL"), and hands
-- the unit back released for shipping, as its audit passes a finished unit: the position takes the
-- inspector's approval stamp and status 450, the unit is registered as available to leave (its
-- OS_DISPONIVEL row, shipping-release flag SRE 'S') and its return-invoice line, which the release
-- left at 430, is released for billing (505), which the shipment billing screen (RMX, process 1220)
-- lists and bills.
-- Reads @OS (the service order) and @AUDITOR (the quality-control inspector's user code).
-- A unit that is not waiting for the visual inspection (430) is refused with a message; nothing is
-- written.
-- 

SET @falha = (SELECT IF(COUNT(*) = 0, CONCAT('inspecao_visual: the service order ', COALESCE(@OS, ''),
                                             ' is not waiting for the visual inspection (430)'),
                        NULL)
              FROM os A JOIN os_arquivo_posicao B ON B.NR_OS = A.NR_OS AND B.SIT_REG = 'E'
              WHERE A.NR_OS = @OS AND A.SIT_REG = 'E' AND B.SPS = 430);
EXECUTE IMMEDIATE IF(@falha IS NULL, 'DO 0', 'SIGNAL SQLSTATE ''45000'' SET MESSAGE_TEXT = @falha');

INSERT INTO os_disponivel (NR_OS, RMR, NR_NFE, DT_NFE, IDtRS, CRS, CMZ, CS, CCSP, CODPROD, PN_CLIENTE, QTDE, CTRL_INTERNO,
                           SERIE_PECA, DT_DISPO, HR_DISPO, SDISP, SIT_OS, DM, SIT_ITEM, PE, S_EMB, SE, SRE, SEXP, SIT_FAT,
                           PPS, SPS, SIT_REG)
  SELECT A.NR_OS, A.RMR, F.NR_NFE, F.DT_NFE, F.IDtRS, F.CRS, F.CMZ, C.CS, A.CCSP, A.CODPROD, F.PN_CLIENTE, 1,
         A.CTRL_INTERNO, A.SERIE_PECA, CURDATE(), CURTIME(), 'E', B.SIT_OS, A.DM, A.SIT_ITEM,
         IF(A.CCSP = 15, 'S', 'N'), 'S', 'N', 'S', 'E', IF(A.DM = 'R', 'R', 'E'), IF(A.SIT_ITEM = 'OK', 'S', 'N'), 450, 'E'
  FROM os A
  JOIN os_arquivo_posicao B ON B.NR_OS = A.NR_OS AND B.SIT_REG = 'E' AND B.SPS = 430
  LEFT JOIN fiscal_lfrelretorno F ON F.NR_OS = A.NR_OS AND F.SIT_REG = 'E'
  LEFT JOIN osztr_conta C ON C.CCSP = A.CCSP AND C.SIT_REG = 'E'
  WHERE A.NR_OS = @OS AND A.SIT_REG = 'E'
    AND NOT EXISTS (SELECT 1 FROM os_disponivel D WHERE D.NR_OS = A.NR_OS AND D.SIT_REG = 'E')
  LIMIT 1;

-- the return-invoice line the release left waiting for the inspection (430) is released for billing
UPDATE fiscal_lfrelretorno F
  SET F.SPS = 505
  WHERE F.NR_OS = @OS AND F.SIT_REG = 'E' AND F.SPS = 430;

-- the unit's workflow row goes with it, to the process that follows 450 (the shipment billing)
UPDATE fluxo_trabalho
   SET SPS = 450,
       PSE = COALESCE((SELECT Z.OUT_PSE FROM ztr_status Z WHERE Z.SPS = 450), 0),
       COMENTARIO = COALESCE((SELECT Z.STATUS FROM ztr_status Z WHERE Z.SPS = 450), COMENTARIO)
 WHERE CTRL = 'OS' AND NR_CTRL = @OS AND SIT_REG = 'E';

UPDATE os_arquivo_posicao B
  SET B.SPS = 450, B.CF_CQA = @AUDITOR, B.DT_CQA = CURDATE(), B.HR_CQA = CURTIME()
  WHERE B.NR_OS = @OS AND B.SIT_REG = 'E' AND B.SPS = 430;
