-- The own company's establishment: the class-4 row under the installation's company (CRS 1), the
-- one the pending reports' party kind "EMPRESA" lists (the establishments, not the group's other
-- companies).
INSERT INTO sis_rs_empresa (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, FANTASIA, NOME_FILIAL, EaSis, SIT_REG) VALUES
  (2, 10, 4, 1, 'OFICINA MODELO LTDA', 'OFICINA MODELO - CENTRO', 'CENTRO', 'S', 'E');
