-- The side screens of the service area: the service-call hub (menu ATENDIMENTO), the commercial
-- management screen (GESTOR COMERCIAL), the internal statistics chooser (INTERNO), the commission
-- query and the contract screen; customer contracts and products for the contract terms.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/33_catalogo_servico.sql).

INSERT INTO CONTRATO (CRS, RAZAO_SOCIAL, SIT_REG, NR_CONTRATO, VALOR_CONTRATO, TP_CTR, PERIODO, DIA_VENCIMENTO) VALUES
  (1, 'OFICINA MODELO LTDA', 'A', 1001, 12000.00, 'SERVICO MANUTENÇÃO', 'M', 10);

INSERT INTO OS_PRODUTO (NOME_PRODUTO, C_PROD, CLPROD) VALUES
  ('NOTEBOOK ALFA A100', '50000', 2),
  ('NOTEBOOK BETA B14', '50001', 3);
