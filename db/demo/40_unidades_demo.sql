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
-- that no protocol holds yet; one whose document the shipment does not read as booked on entry,
-- as protocol 5001's NF-e 1234, takes the document of its own of that NF-e above, which the
-- shipment reads)
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG)
  SELECT MIN(E.RMR), N.NR_FISCAL, 'E'
  FROM fiscal_arqlf_arqentrada E
  JOIN fiscal_arqlf F ON F.NR_FISCAL = E.NR_FISCAL
  JOIN fiscal_arqlf_nfe_terceiro T ON T.NR_FISCAL = E.NR_FISCAL
  JOIN fiscal_arqlf_nfe_terceiro TN ON TN.NR_DF = T.NR_DF
  JOIN fiscal_arqlf N ON N.NR_FISCAL = TN.NR_FISCAL AND N.CRS = F.CRS AND N.IDtRS = F.IDtRS
  WHERE E.SIT_REG = 'E' AND NOT (F.IDmDF <=> 55 AND F.TLDF <=> 0 AND F.IDF_EM <=> 1)
    AND N.IDmDF = 55 AND N.TLDF = 0 AND N.IDF_EM = 1 AND N.NR_FISCAL IN (SELECT NR_FISCAL FROM demo_documento_da_linha)
    AND NOT EXISTS (SELECT 1 FROM fiscal_arqlf_arqentrada X WHERE X.NR_FISCAL = N.NR_FISCAL)
  GROUP BY N.NR_FISCAL;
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

-- the customer of every live unit's return-invoice line is billable, as the shipment billing that
-- ends the unit's road asks (its registration active, 825, its fiscal type and billing terms, a
-- company with its CNPJ and IE, and its freight defaults; it takes an invoice's units back as each
-- is ready), and is listed as a head office where its register names no kind; a customer's own
-- register stays as it is
CREATE TEMPORARY TABLE demo_clientes_das_unidades AS
  SELECT DISTINCT L.CRS FROM fiscal_lfrelretorno L
  JOIN os_arquivo_posicao P ON P.NR_OS = L.NR_OS AND P.SIT_REG = 'E'
  WHERE L.SIT_REG = 'E' AND L.IDtRS = 1 AND L.CRS IS NOT NULL;
UPDATE sis_rs_cliente C JOIN demo_clientes_das_unidades U ON U.CRS = C.CRS
  SET C.SPS = COALESCE(C.SPS, 825), C.IDcRS = COALESCE(C.IDcRS, 1), C.CLASSE = COALESCE(C.CLASSE, 'J'),
      C.CNPJ = COALESCE(C.CNPJ, CONCAT(SUBSTR(LPAD(C.CRS, 8, '0'), 1, 2), '.', SUBSTR(LPAD(C.CRS, 8, '0'), 3, 3), '.',
                                       SUBSTR(LPAD(C.CRS, 8, '0'), 6, 3), '/0001-', LPAD(MOD(C.CRS, 100), 2, '0'))),
      C.IE = COALESCE(C.IE, CONCAT('110.', LPAD(C.CRS, 6, '0'), '.11'))
  WHERE C.IDtRS = 1;
INSERT INTO sis_rs_cliente_fiscal (CRS, TENF)
  SELECT U.CRS, 'N' FROM demo_clientes_das_unidades U
  WHERE NOT EXISTS (SELECT 1 FROM sis_rs_cliente_fiscal F WHERE F.CRS = U.CRS);
INSERT INTO sis_rs_cliente_financeiro_fatserv (cRS, IDtOpFiscal, cTFC)
  SELECT U.CRS, 3, 1 FROM demo_clientes_das_unidades U
  WHERE NOT EXISTS (SELECT 1 FROM sis_rs_cliente_financeiro_fatserv F WHERE F.cRS = U.CRS);
INSERT INTO sis_rs_cliente_fiscal_frete_serv (CRS, MODFRETE, IDtCTRLS)
  SELECT U.CRS, 9, 1 FROM demo_clientes_das_unidades U
  WHERE NOT EXISTS (SELECT 1 FROM sis_rs_cliente_fiscal_frete_serv F WHERE F.CRS = U.CRS);
DROP TEMPORARY TABLE demo_clientes_das_unidades;

-- a live unit whose item is divergent names the part number it really is, as the receiving
-- program registers it with its restriction (the bench finds its product by that part number):
-- a part number of the unit's own product, under the receipt's restriction (1), which the shipment
-- of an item not OK reads
INSERT INTO os_arquivo_restricao (RSTR, NR_OS, PN_DIVERGE, CODPROD_DIV, CF_RSTR, DT_RSTR, HR_RSTR, SIT_REG)
  SELECT 1, O.NR_OS,
         (SELECT K.PN_CLIENTE FROM sis_produto_pncliente K WHERE K.CODPROD = O.CODPROD AND K.SIT_REG = 'E'
          ORDER BY K.cPNCLIENTE LIMIT 1),
         O.CODPROD, 1, CURDATE(), '08:00:00', 'E'
  FROM os O
  JOIN os_arquivo_posicao P ON P.NR_OS = O.NR_OS AND P.SIT_REG = 'E'
  WHERE O.SIT_REG = 'E' AND O.SIT_ITEM = 'DIVERGENTE' AND P.SPS < 600
    AND EXISTS (SELECT 1 FROM sis_produto_pncliente K WHERE K.CODPROD = O.CODPROD AND K.SIT_REG = 'E')
    AND NOT EXISTS (SELECT 1 FROM os_arquivo_restricao R WHERE R.NR_OS = O.NR_OS AND R.PN_DIVERGE IS NOT NULL);

-- the contract of the dispatch's supplier (8981, OFICINA ENVIO DEMO) prices every product of a
-- live unit, so that any unit the desk outsources can be dispatched to it
INSERT INTO fin_tabvalcontrato (NR_CTRATO, CODPROD, vSERV, PRZe, SIT_REG)
  SELECT DISTINCT 8981, O.CODPROD, 95.00, '15', 'E' FROM os O
  JOIN os_arquivo_posicao P ON P.NR_OS = O.NR_OS AND P.SIT_REG = 'E'
  WHERE O.SIT_REG = 'E' AND O.CODPROD IS NOT NULL AND P.SPS < 600
    AND NOT EXISTS (SELECT 1 FROM fin_tabvalcontrato V WHERE V.NR_CTRATO = 8981 AND V.CODPROD = O.CODPROD
                    AND V.SIT_REG = 'E');

-- the availability the transfer demo gives its units (db/demo/06_transferencia.sql) holds only the
-- transfer: a unit back on its way to repair (below 400) is not available to leave, and its row is
-- closed; a unit on packing's road (released, 400 on) carries its customer, NF-e, account, product
-- and item as the availability the release wrote, from its order and its return-invoice line
UPDATE os_disponivel D
  JOIN os_arquivo_posicao P ON P.NR_OS = D.NR_OS AND P.SIT_REG = 'E'
  SET D.SIT_REG = 'F'
  WHERE D.SIT_REG = 'E' AND D.CRS IS NULL AND P.SPS BETWEEN 200 AND 399;
UPDATE os_disponivel D
  JOIN os_arquivo_posicao P ON P.NR_OS = D.NR_OS AND P.SIT_REG = 'E'
  JOIN fiscal_lfrelretorno L ON L.NR_OS = D.NR_OS AND L.SIT_REG = 'E'
  LEFT JOIN os O ON O.NR_OS = D.NR_OS AND O.SIT_REG = 'E'
  SET D.RMR = COALESCE(D.RMR, O.RMR, L.RMR), D.NR_NFE = L.NR_NFE, D.DT_NFE = L.DT_NFE, D.IDtRS = L.IDtRS,
      D.CRS = L.CRS, D.CMZ = COALESCE(L.CMZ, L.CRS), D.CCSP = COALESCE(D.CCSP, O.CCSP, L.CCSP),
      D.CODPROD = COALESCE(D.CODPROD, O.CODPROD, L.CODPROD), D.PN_CLIENTE = COALESCE(D.PN_CLIENTE, L.PN_CLIENTE),
      D.QTDE = COALESCE(D.QTDE, 1), D.CTRL_INTERNO = COALESCE(D.CTRL_INTERNO, O.CTRL_INTERNO, L.CTRL_INTERNO),
      D.SERIE_PECA = COALESCE(D.SERIE_PECA, O.SERIE_PECA), D.SIT_ITEM = COALESCE(D.SIT_ITEM, O.SIT_ITEM, L.SIT_ITEM),
      D.DT_DISPO = COALESCE(D.DT_DISPO, CURDATE())
  WHERE D.SIT_REG = 'E' AND D.CRS IS NULL AND P.SPS >= 400 AND P.SPS < 600;

-- a received item carries the code and the customer's part number its customer's invoice gives it
-- (the receiving program copies both from the invoice's item): the lines above that name neither
-- take the product's code and the customer's part number registered for the product
UPDATE fiscal_lfrelretorno L
  JOIN sis_produto P ON P.CODPROD = L.CODPROD
  SET L.CODIGO = COALESCE(L.CODIGO, P.CODIGO),
      L.PN_CLIENTE = COALESCE(L.PN_CLIENTE,
                              (SELECT K.PN_CLIENTE FROM sis_produto_pncliente K WHERE K.CODPROD = L.CODPROD
                               ORDER BY K.SIT_REG = 'E' DESC, K.cPNCLIENTE LIMIT 1))
  WHERE L.SIT_REG = 'E' AND (L.CODIGO IS NULL OR L.PN_CLIENTE IS NULL);
