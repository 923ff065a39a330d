-- The failure reports: the positioning list (open reports of a type), the search by filing or
-- closing date, by reporter and by the documented process, and the lookups of the code tables.
-- They change no result; bench/bench_volume checks at volume that the list and the report
-- display scan no large table.
CREATE INDEX ix_meridano_rcfi_sps ON meridano_rcfi (SPS, IDtRCFI);
CREATE INDEX ix_meridano_rcfi_dt_em ON meridano_rcfi (DT_EM);
CREATE INDEX ix_meridano_rcfi_dt_fim ON meridano_rcfi (DT_FIM);
CREATE INDEX ix_meridano_rcfi_cus ON meridano_rcfi (CUS);
CREATE INDEX ix_meridano_rcfi_pse ON meridano_rcfi (PSE);
CREATE INDEX ix_sis_srs_usuario_crs ON sis_srs_usuario (cRS);
CREATE INDEX ix_meridano_doc_ast_topico_top ON meridano_doc_ast_topico (TOP);
CREATE INDEX ix_meridano_doc_ast_topico_ast ON meridano_doc_ast_topico (AST);
CREATE INDEX ix_meridano_doc_ast_ast ON meridano_doc_ast (AST);
CREATE INDEX ix_meridano18_formulario_cfs ON meridano18_formulario (CFS);
