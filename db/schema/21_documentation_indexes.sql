-- The process documentation the help system browses: the joins of the process list (procedure,
-- topic, subject, form, module, status), the lists filtered by their parent (topics of a subject,
-- procedures of a topic, forms of a module), the lookups of a code by its name, and the count by
-- documentation status.
CREATE INDEX ix_doc_pse_processo_sel ON meridano_doc_pse_processo (SEL);
CREATE INDEX ix_doc_pse_processo_sit_idpse ON meridano_doc_pse_processo (SIT_REG, IDPSE);
CREATE INDEX ix_doc_ast_procedimento_top ON meridano_doc_ast_procedimento (TOP);
CREATE INDEX ix_doc_ast_procedimento_nome ON meridano_doc_ast_procedimento (NOME_PROCEDIMENTO);
CREATE INDEX ix_doc_ast_topico_top ON meridano_doc_ast_topico (TOP);
CREATE INDEX ix_doc_ast_topico_ast ON meridano_doc_ast_topico (AST);
CREATE INDEX ix_doc_ast_topico_nome ON meridano_doc_ast_topico (NOME_TOPICO);
CREATE INDEX ix_doc_ast_ast ON meridano_doc_ast (AST);
CREATE INDEX ix_doc_ast_assunto ON meridano_doc_ast (ASSUNTO);
CREATE INDEX ix_doc_pse_processo_status_idpse ON meridano_doc_pse_processo_status (IDPSE);
CREATE INDEX ix_meridano18_formulario_cfs ON meridano18_formulario (CFS);
CREATE INDEX ix_meridano18_formulario_cms ON meridano18_formulario (CMS);
CREATE INDEX ix_meridano18_formulario_nome ON meridano18_formulario (FORMULARIO);
CREATE INDEX ix_meridano18_modulo_cms ON meridano18_modulo (CMS);
CREATE INDEX ix_ztr_status_status ON ztr_status (STATUS);
-- the process manual: a process's report links, the catalogue row of each, a report's print
-- definitions
CREATE INDEX ix_doc_relatorio_pse_pse ON meridano_doc_relatorio_pse (PSE);
CREATE INDEX ix_doc_relatorio_crel ON meridano_doc_relatorio (cREL);
CREATE INDEX ix_doc_relatorio_rps_crel ON meridano_doc_relatorio_rps (cREL, dRS);
