-- The failure reports: the positioning list (open reports of a type), the search by filing or
-- closing date, by reporter and by the documented process, and the users of a party (the search
-- by party). The documentation tables' own indexes are 21_documentation_indexes.sql's. They
-- change no result; bench/bench_volume checks at volume that the list and the report display
-- scan no large table.
CREATE INDEX ix_meridano_rcfi_sps ON meridano_rcfi (SPS, IDtRCFI);
CREATE INDEX ix_meridano_rcfi_dt_em ON meridano_rcfi (DT_EM);
CREATE INDEX ix_meridano_rcfi_dt_fim ON meridano_rcfi (DT_FIM);
CREATE INDEX ix_meridano_rcfi_cus ON meridano_rcfi (CUS);
CREATE INDEX ix_meridano_rcfi_pse ON meridano_rcfi (PSE);
CREATE INDEX ix_sis_srs_usuario_crs ON sis_srs_usuario (cRS);
