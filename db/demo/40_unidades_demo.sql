-- The rows every unit of the demo needs for the rest of its road, as the receiving program of the
-- family registers them for a unit it receives (db/familia/receber_unidade.sql): the production
-- order of the repair, which the bench's finish looks for; a return-invoice line related to the
-- item of the customer's NF-e it came with; and that NF-e booked on entry (model 55, the
-- customer's issue), which the shipment billing finds by its number and the customer. The demo's
-- other files place their units at the statuses their screens show; the roads on from there read
-- these rows. A unit whose protocol has no entry document came with the demo customer's NF-e 4321
-- (CLIENTE DEMONSTRACAO LTDA, 88100). Written for the units that lack them, so a unit that has
-- its own keeps them.

-- the production order of each repair: one per protocol and product
INSERT INTO ind_op_arq_reparo (NR_OP, RMR, CODPROD, SIT_REG)
  SELECT (SELECT COALESCE(MAX(NR_OP), 0) FROM ind_op_arq_reparo) + ROW_NUMBER() OVER (ORDER BY U.RMR, U.CODPROD),
         U.RMR, U.CODPROD, 'E'
  FROM (SELECT DISTINCT O.RMR, O.CODPROD FROM os O
        JOIN os_arquivo_posicao P ON P.NR_OS = O.NR_OS AND P.SIT_REG = 'E'
        WHERE O.SIT_REG = 'E' AND O.RMR IS NOT NULL AND O.CODPROD IS NOT NULL
          AND NOT EXISTS (SELECT 1 FROM ind_op_arq_reparo X
                          WHERE X.RMR = O.RMR AND X.CODPROD = O.CODPROD AND X.SIT_REG = 'E')) U;

-- a return-invoice line for a unit that has none, on the NF-e of its protocol (the lowest live
-- entry document), or on the demo customer's NF-e 4321
INSERT INTO fiscal_lfrelretorno (QTDE, NR_OS, RMR, ITEM, CODPROD, PN_CLIENTE, NR_NFE, DT_NFE, vNFE, IDtRS, CRS, CMZ, CCSP,
                                 CTRL_INTERNO, SIT_ITEM, NR_FISCAL, SPS, SIT_REG)
  SELECT 1, O.NR_OS, O.RMR, 1, O.CODPROD,
         (SELECT K.PN_CLIENTE FROM sis_produto_pncliente K WHERE K.CODPROD = O.CODPROD ORDER BY K.SIT_REG = 'E' DESC LIMIT 1),
         COALESCE(D.NR_DF, 4321), COALESCE(D.DT_DF, '2026-11-28'), 900, COALESCE(D.IDtRS, 1), COALESCE(D.CRS, 88100),
         COALESCE(D.CMZ, D.CRS, 88100), O.CCSP, O.CTRL_INTERNO, O.SIT_ITEM, 0, IF(P.SPS < 201, 49, 505), 'E'
  FROM os O
  JOIN os_arquivo_posicao P ON P.NR_OS = O.NR_OS AND P.SIT_REG = 'E'
  LEFT JOIN (SELECT E.RMR, T.NR_DF, T.DT_DF, F.IDtRS, F.CRS, F.CMZ FROM fiscal_arqlf_arqentrada E
             JOIN fiscal_arqlf F ON F.NR_FISCAL = E.NR_FISCAL AND F.SIT_REG = 'E'
             JOIN fiscal_arqlf_nfe_terceiro T ON T.NR_FISCAL = E.NR_FISCAL
             WHERE E.SIT_REG = 'E' AND F.CRS IS NOT NULL
               AND E.NR_FISCAL = (SELECT MIN(E2.NR_FISCAL) FROM fiscal_arqlf_arqentrada E2
                                  WHERE E2.RMR = E.RMR AND E2.SIT_REG = 'E')) D ON D.RMR = O.RMR
  WHERE O.SIT_REG = 'E' AND NOT EXISTS (SELECT 1 FROM fiscal_lfrelretorno L WHERE L.NR_OS = O.NR_OS AND L.SIT_REG = 'E');

-- a line that names no NF-e or no customer takes its protocol's, or the demo customer's; the NF-e
-- a line names stays its own
UPDATE fiscal_lfrelretorno L
  JOIN os_arquivo_posicao P ON P.NR_OS = L.NR_OS AND P.SIT_REG = 'E'
  LEFT JOIN (SELECT E.RMR, MIN(T.NR_DF) AS NR_DF, MIN(T.DT_DF) AS DT_DF, MIN(F.CRS) AS CRS FROM fiscal_arqlf_arqentrada E
             JOIN fiscal_arqlf F ON F.NR_FISCAL = E.NR_FISCAL AND F.SIT_REG = 'E' AND F.CRS IS NOT NULL
             JOIN fiscal_arqlf_nfe_terceiro T ON T.NR_FISCAL = E.NR_FISCAL
             WHERE E.SIT_REG = 'E' GROUP BY E.RMR) D ON D.RMR = L.RMR
  SET L.NR_NFE = COALESCE(L.NR_NFE, D.NR_DF, 4321), L.DT_NFE = COALESCE(L.DT_NFE, D.DT_DF, '2026-11-28'),
      L.IDtRS = COALESCE(L.IDtRS, 1), L.CRS = COALESCE(L.CRS, D.CRS, 88100), L.CMZ = COALESCE(L.CMZ, L.CRS, D.CRS, 88100)
  WHERE L.SIT_REG = 'E' AND (L.NR_NFE IS NULL OR L.CRS IS NULL OR L.IDtRS IS NULL);

-- what the receiving program registers on every line, and the laboratory's send moves on: the
-- line's status (49 waiting to be sent, 505 from the laboratory on), the unit's internal control
-- number and the line's item (its item on the customer's invoice, else 1)
UPDATE fiscal_lfrelretorno L
  JOIN os_arquivo_posicao P ON P.NR_OS = L.NR_OS AND P.SIT_REG = 'E'
  LEFT JOIN os O ON O.NR_OS = L.NR_OS AND O.SIT_REG = 'E'
  SET L.SPS = IF(P.SPS < 200, 49, 505)
  WHERE L.SIT_REG = 'E' AND P.SPS < 600 AND (L.SPS IS NULL OR (L.SPS = 49 AND P.SPS >= 200));
UPDATE fiscal_lfrelretorno L
  JOIN os O ON O.NR_OS = L.NR_OS AND O.SIT_REG = 'E'
  SET L.CTRL_INTERNO = O.CTRL_INTERNO
  WHERE L.SIT_REG = 'E' AND L.CTRL_INTERNO IS NULL AND O.CTRL_INTERNO IS NOT NULL;
UPDATE fiscal_lfrelretorno L
  LEFT JOIN fiscal_arqlf_relnota R ON R.IDpRNF = L.IDpRnf AND R.SIT_REG = 'E'
  SET L.ITEM = COALESCE(CAST(R.Item AS UNSIGNED), 1)
  WHERE L.SIT_REG = 'E' AND L.ITEM IS NULL
    AND EXISTS (SELECT 1 FROM os_arquivo_posicao P WHERE P.NR_OS = L.NR_OS AND P.SIT_REG = 'E');

-- the return status the receiving program registers with a unit it receives for repair (1, a
-- repaired return), on the positions of the units that are "OK" and have none; the supervisor
-- desk's decisions write their own
UPDATE os_arquivo_posicao P
  JOIN os O ON O.NR_OS = P.NR_OS AND O.SIT_REG = 'E'
  SET P.StDEV = 1
  WHERE P.SIT_REG = 'E' AND P.StDEV IS NULL AND O.SIT_ITEM = 'OK';

-- the entry document of a unit's protocol that holds the unit's NF-e, booked as an NF-e of the
-- customer's issue where it is not yet
UPDATE fiscal_arqlf F
  JOIN fiscal_arqlf_nfe_terceiro T ON T.NR_FISCAL = F.NR_FISCAL
  SET F.IDmDF = 55, F.tpNF = 1, F.IDF_EM = 1, F.TLDF = 0, F.CNOP = COALESCE(F.CNOP, '15'), F.OFE = COALESCE(F.OFE, 35),
      F.CFOP = COALESCE(F.CFOP, '1.916'), F.IDtRS = COALESCE(F.IDtRS, 1)
  WHERE F.SIT_REG = 'E' AND F.IDmDF IS NULL
    AND EXISTS (SELECT 1 FROM fiscal_lfrelretorno L JOIN os_arquivo_posicao P ON P.NR_OS = L.NR_OS AND P.SIT_REG = 'E'
                WHERE L.SIT_REG = 'E' AND L.NR_NFE = T.NR_DF AND L.CRS = F.CRS);

-- the NF-e of a unit's line that no document books: a document of its own (numbers from 97001)
CREATE TEMPORARY TABLE demo_nfe_sem_documento AS
  SELECT 97000 + ROW_NUMBER() OVER (ORDER BY N.CRS, N.NR_NFE) AS NR_FISCAL, N.NR_NFE, N.IDtRS, N.CRS, N.DT_NFE
  FROM (SELECT L.NR_NFE, L.IDtRS, L.CRS, MIN(L.DT_NFE) AS DT_NFE FROM fiscal_lfrelretorno L
        JOIN os_arquivo_posicao P ON P.NR_OS = L.NR_OS AND P.SIT_REG = 'E'
        WHERE L.SIT_REG = 'E' AND L.NR_NFE IS NOT NULL
          AND NOT EXISTS (SELECT 1 FROM fiscal_arqlf F JOIN fiscal_arqlf_nfe_terceiro T ON T.NR_FISCAL = F.NR_FISCAL
                          WHERE T.NR_DF = L.NR_NFE AND F.IDmDF = 55 AND F.tpNF = 1 AND F.IDtRS = L.IDtRS
                            AND F.CRS = L.CRS AND F.SIT_REG = 'E')
        GROUP BY L.NR_NFE, L.IDtRS, L.CRS) N;
INSERT INTO fiscal_arqlf (NR_FISCAL, IDtRS, CRS, CMZ, IDmDF, tpNF, CNOP, OFE, CFOP, IDF_EM, TLDF, DT_LDF, SIT_REG)
  SELECT NR_FISCAL, IDtRS, CRS, CRS, 55, 1, '15', 35, '1.916', 1, 0, DT_NFE, 'E' FROM demo_nfe_sem_documento
  ORDER BY NR_FISCAL;
INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, IDdDFe, SIT_REG)
  SELECT NR_FISCAL, NR_NFE, DT_NFE, NR_FISCAL, 'E' FROM demo_nfe_sem_documento ORDER BY NR_FISCAL;
DROP TEMPORARY TABLE demo_nfe_sem_documento;

-- the unit's item on that NF-e, and its line related to it
INSERT INTO fiscal_arqlf_relnota (IDpRNF, NR_FISCAL, Item, CODPROD, PN_CLIENTE, xProd, NCM, CFOP, uCOM, uTRIB, qCom, qTrib,
                                  vUnCom, vUnTrib, vProd, vNF, orig, SIT_REG)
  SELECT 9000000 + L.NR_OS,
         (SELECT MIN(F.NR_FISCAL) FROM fiscal_arqlf F JOIN fiscal_arqlf_nfe_terceiro T ON T.NR_FISCAL = F.NR_FISCAL
          WHERE T.NR_DF = L.NR_NFE AND F.IDmDF = 55 AND F.tpNF = 1 AND F.IDtRS = L.IDtRS AND F.CRS = L.CRS
            AND F.SIT_REG = 'E'),
         L.NR_OS, L.CODPROD, L.PN_CLIENTE, S.NOME_PRODUTO, S.NCM, '5.915', 'UN', 'UN', 1, 1,
         COALESCE(L.vNFE, 900), COALESCE(L.vNFE, 900), COALESCE(L.vNFE, 900), COALESCE(L.vNFE, 900), '0', 'E'
  FROM fiscal_lfrelretorno L
  JOIN os_arquivo_posicao P ON P.NR_OS = L.NR_OS AND P.SIT_REG = 'E'
  LEFT JOIN sis_produto S ON S.CODPROD = L.CODPROD
  WHERE L.SIT_REG = 'E'
    AND NOT EXISTS (SELECT 1 FROM fiscal_arqlf_relnota R WHERE R.IDpRNF = L.IDpRnf AND R.SIT_REG = 'E');
UPDATE fiscal_lfrelretorno L
  JOIN fiscal_arqlf_relnota R ON R.IDpRNF = 9000000 + L.NR_OS
  SET L.IDpRnf = R.IDpRNF
  WHERE L.SIT_REG = 'E' AND NOT EXISTS (SELECT 1 FROM fiscal_arqlf_relnota X WHERE X.IDpRNF = L.IDpRnf AND X.SIT_REG = 'E');

-- what the shipment's confirmation reads of a unit's NF-e as the entry book holds it (the lowest
-- booked document of its number and customer): the receipt protocol that document entered with
-- (the lowest unit's of its lines, where the document has none), the production order of that
-- protocol for the unit's product, and the NF-e's access key
CREATE TEMPORARY TABLE demo_documento_da_linha AS
  SELECT L.NR_OS, L.CODPROD, COALESCE(L.RMR, O.RMR) AS RMR, L.NR_NFE,
         (SELECT MIN(F.NR_FISCAL) FROM fiscal_arqlf F JOIN fiscal_arqlf_nfe_terceiro T ON T.NR_FISCAL = F.NR_FISCAL
          WHERE T.NR_DF = L.NR_NFE AND F.IDtRS = L.IDtRS AND F.CRS = L.CRS AND F.IDmDF = 55 AND F.TLDF = 0
            AND F.IDF_EM = 1 AND T.SIT_REG = 'E') AS NR_FISCAL
  FROM fiscal_lfrelretorno L
  JOIN os_arquivo_posicao P ON P.NR_OS = L.NR_OS AND P.SIT_REG = 'E'
  LEFT JOIN os O ON O.NR_OS = L.NR_OS AND O.SIT_REG = 'E'
  WHERE L.SIT_REG = 'E' AND L.NR_NFE IS NOT NULL;
-- (a protocol enters with one document: one that has none takes the lowest of its lines' documents
-- that no protocol holds yet)
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG)
  SELECT D.RMR, MIN(D.NR_FISCAL), 'E' FROM demo_documento_da_linha D
  WHERE D.NR_FISCAL IS NOT NULL AND D.RMR IS NOT NULL
    AND NOT EXISTS (SELECT 1 FROM fiscal_arqlf_arqentrada E WHERE E.NR_FISCAL = D.NR_FISCAL)
    AND NOT EXISTS (SELECT 1 FROM fiscal_arqlf_arqentrada E WHERE E.RMR = D.RMR)
  GROUP BY D.RMR;
INSERT INTO ind_op_arq_reparo (NR_OP, RMR, CODPROD, SIT_REG)
  SELECT (SELECT COALESCE(MAX(NR_OP), 0) FROM ind_op_arq_reparo) + ROW_NUMBER() OVER (ORDER BY U.RMR, U.CODPROD),
         U.RMR, U.CODPROD, 'E'
  FROM (SELECT DISTINCT (SELECT MIN(E.RMR) FROM fiscal_arqlf_arqentrada E WHERE E.NR_FISCAL = D.NR_FISCAL) AS RMR,
               D.CODPROD
        FROM demo_documento_da_linha D WHERE D.NR_FISCAL IS NOT NULL AND D.CODPROD IS NOT NULL) U
  WHERE U.RMR IS NOT NULL
    AND NOT EXISTS (SELECT 1 FROM ind_op_arq_reparo X WHERE X.RMR = U.RMR AND X.CODPROD = U.CODPROD AND X.SIT_REG = 'E');
UPDATE fiscal_arqlf_nfe_terceiro T SET T.IDdDFe = T.NR_FISCAL
  WHERE T.IDdDFe IS NULL AND T.NR_FISCAL IN (SELECT NR_FISCAL FROM demo_documento_da_linha);
INSERT INTO fiscal_arqlf_nfe_terceiro_chave (IDdDFe, CHAVE, cDV)
  SELECT DISTINCT T.IDdDFe, CONCAT('35261200000000000191550010', LPAD(T.NR_DF, 9, '0'), '1', LPAD(T.NR_DF, 8, '0'), '0'), 0
  FROM fiscal_arqlf_nfe_terceiro T
  WHERE T.NR_FISCAL IN (SELECT NR_FISCAL FROM demo_documento_da_linha)
    AND NOT EXISTS (SELECT 1 FROM fiscal_arqlf_nfe_terceiro_chave C WHERE C.IDdDFe = T.IDdDFe);
DROP TEMPORARY TABLE demo_documento_da_linha;

-- the NCM of a unit's product, which the shipment's pre-note item carries (the staging refuses a
-- product without one)
UPDATE sis_produto S SET S.NCM = '84733049'
  WHERE S.NCM IS NULL
    AND S.CODPROD IN (SELECT O.CODPROD FROM os O JOIN os_arquivo_posicao P ON P.NR_OS = O.NR_OS AND P.SIT_REG = 'E'
                      WHERE O.SIT_REG = 'E');

-- the repair sheet of each product of a unit, which the bench's finish of a repaired unit reads
-- (no part is a mandatory exchange: TMPO "N")
INSERT INTO sis_produto_fichareparo (CODPROD, NR_FTR, TMPO, SIT_REG)
  SELECT DISTINCT O.CODPROD, O.CODPROD, 'N', 'E' FROM os O
  JOIN os_arquivo_posicao P ON P.NR_OS = O.NR_OS AND P.SIT_REG = 'E'
  WHERE O.SIT_REG = 'E' AND O.CODPROD IS NOT NULL
    AND NOT EXISTS (SELECT 1 FROM sis_produto_fichareparo F WHERE F.CODPROD = O.CODPROD AND F.SIT_REG = 'E');

-- order 88982 lost its only external-repair record (cancelled): it waits for the technician again
UPDATE os_arquivo_posicao SET SPS = 201 WHERE NR_OS = 88982 AND SIT_REG = 'E' AND SPS = 380
  AND NOT EXISTS (SELECT 1 FROM os_ctrlepf C WHERE C.NR_OS = 88982 AND C.SIT_REG = 'E');
