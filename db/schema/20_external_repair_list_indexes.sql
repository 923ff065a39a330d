-- Secondary indexes of the external-repair lists (the query's and the report screen's): the
-- remittance's outgoing fiscal document by its shipment protocol, the records of a dispatch and
-- the records by their date. They change no result; bench/bench_volume checks at volume that
-- the lists scan none of these tables.
CREATE INDEX ix_arqlf_arqsaida_rmx ON fiscal_arqlf_arqsaida (RMX);
CREATE INDEX ix_os_ctrlepf_nr_envio ON os_ctrlepf (NR_ENVIO);
CREATE INDEX ix_os_ctrlepf_dt_em ON os_ctrlepf (DT_EM);
-- The records of a remittance (its reversal, the readers of what acted on it since) and the
-- sendings of a receipt protocol (the step that lists a unit back from the workshop).
CREATE INDEX ix_os_ctrlepf_nr_rmt ON os_ctrlepf (NR_RMT);
CREATE INDEX ix_derec_rmr_posicao_rmr ON derec_rmr_posicao (RMR);
