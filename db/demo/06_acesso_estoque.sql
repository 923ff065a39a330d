-- The stock windows of the service orders in the demo installation: from the bench, a unit in
-- repair (88003, 88004) withdraws parts with "Retirar", and "Estoque" opens the stock access
-- window on the repair stock, its search preset to a name typed ("DIRETO GRID"). The two demo
-- parts are of the production kind "NORMAL" the window starts with, carry a fiscal class and
-- are sold at the margin of their stock category.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/33_catalogo_servico.sql).

INSERT IGNORE INTO confmrd_vendas (cRSS, SIT_REG, SELVDAAUTO) VALUES
  (1, 'E', 'DIRETO GRID');
UPDATE confmrd_revkorvante SET IAVSI = '2' WHERE cRSS = 1;

INSERT IGNORE INTO sis_produto_estoqueztr_producao (CPE, NOME_PRODUCAO, SIT_REG) VALUES
  (88373, 'NORMAL', 'E');
INSERT IGNORE INTO sis_produto_estoque_cad_categoria (cCATEG, CATEGORIA, LC_VDA, SIT_REG) VALUES
  (88373, 'PEÇAS DE REPARO', '30', 'E');

UPDATE sis_produto SET NCM = '85322200' WHERE CODPROD IN (88501, 88502);
UPDATE sis_produto_estoque SET cPE = 88373, cCATEG = 88373 WHERE CODPROD IN (88501, 88502);
