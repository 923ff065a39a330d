-- The freight sub-form (form 265, its one process 1030), which the shipment billing and the
-- external-repair dispatch open over themselves: without these rows it shows the lookups' own
-- "NÃO OBTIDO-STR" and "SEM PSE".

INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
  (98265, 'FINANCEIRO FRETE', 265, 11, 'E');

INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, PROCESSO, CMER, SIT_REG) VALUES
  (1030, 98265, '1030-INFORMAR FRETE', NULL, NULL, 'E');
