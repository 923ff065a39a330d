-- The task manager: a user's task lists (by the recipient's code and status), the catalogue task
-- by its code (a text) and by its name, the recipient's code by the employee's name, and the
-- address of a task's party in its register (customer and supplier by code; employee, carrier
-- and manufacturer by name). The print table's workstation index is in its own definition.
CREATE INDEX ix_sis_gerserv_cf_sps ON sis_gerserv (CF, SPS);
CREATE INDEX ix_sis_tarefa_cod ON sis_tarefa (COD_TAREFA);
CREATE INDEX ix_sis_tarefa_nome ON sis_tarefa (NOME_TAREFA);
CREATE INDEX ix_sis_rs_funcionario_nome ON sis_rs_funcionario (NOME_FUNCIONARIO);
CREATE INDEX ix_cliente_crs ON cliente (CRS);
CREATE INDEX ix_fornecedor_crs ON fornecedor (CRS);
CREATE INDEX ix_sis_rs_transportadora_razao ON sis_rs_transportadora (RAZAO_SOCIAL);
CREATE INDEX ix_sis_produto_fabr_fabricante ON sis_produto_fabr (FABRICANTE);
