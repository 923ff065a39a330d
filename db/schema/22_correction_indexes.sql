-- The correction register: the error log's summary of the errors not closed (by status), the
-- error linked to a request (by the request's number), the occurrences of one day, and the
-- request already open for a documented process of one kind.
CREATE INDEX ix_meridano_erro_sps ON meridano_erro (SPS, SIT_REG);
CREATE INDEX ix_meridano_erro_nr_dsic ON meridano_erro (NR_DSIC);
CREATE INDEX ix_meridano_erro_reldetalhe_dt_em ON meridano_erro_reldetalhe (DT_EM);
CREATE INDEX ix_meridano_dsic_pse ON meridano_dsic (PSE, IDtDSIC);
