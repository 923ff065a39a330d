-- Secondary indexes of the searches, reports, lists and lookups: the join and filter columns
-- that would otherwise make a statement read a whole large table (service orders and what they
-- carry, pending items, receipt protocols, external repairs). They change no result; no primary
-- or unique key of a table other programs write is added or changed here. bench/ checks at
-- volume that the statements of the pending reports, the pending-items inquiry, the
-- service-order inquiry and the supervisor desk's queues scan none of these tables.

-- pending items: by order, protocol, fiscal document, party and product
CREATE INDEX ix_lfrelretorno_rmr ON fiscal_lfrelretorno (RMR);
CREATE INDEX ix_lfrelretorno_nr_fiscal ON fiscal_lfrelretorno (NR_FISCAL);
CREATE INDEX ix_lfrelretorno_crs ON fiscal_lfrelretorno (CRS);
CREATE INDEX ix_lfrelretorno_cmz ON fiscal_lfrelretorno (CMZ);
CREATE INDEX ix_lfrelretorno_codprod ON fiscal_lfrelretorno (CODPROD);
CREATE INDEX ix_lfrelretorno_nr_nfe ON fiscal_lfrelretorno (NR_NFE);

-- what a service order carries, by its order
CREATE INDEX ix_os_arquivo_posicao_sps ON os_arquivo_posicao (SPS);
CREATE INDEX ix_os_arquivo_servico_nr_os ON os_arquivo_servico (NR_OS);
CREATE INDEX ix_os_fichaentrada_nr_os ON os_fichaentrada (NR_OS);
CREATE INDEX ix_os_laudotecnico_nr_os ON os_laudotecnico (NR_OS);
CREATE INDEX ix_osvda_nr_os ON osvda (NR_OS);
CREATE INDEX ix_os_ctrlepf_nr_os ON os_ctrlepf (NR_OS);
CREATE INDEX ix_fluxo_trabalho_nr_os ON fluxo_trabalho (NR_OS);
CREATE INDEX ix_fluxo_trabalho_ctrl ON fluxo_trabalho (CTRL, NR_CTRL);

-- the service order's own search keys
CREATE INDEX ix_os_ctrl_interno ON os (CTRL_INTERNO);
CREATE INDEX ix_os_serie_peca ON os (SERIE_PECA);
CREATE INDEX ix_os_serial_cliente ON os (SERIAL_CLIENTE);
CREATE INDEX ix_os_rmr ON os (RMR);

-- receipt protocols and their items
CREATE INDEX ix_derec_rmr_rmr ON derec_rmr (RMR);
CREATE INDEX ix_derec_rmr_reldados_rmr ON derec_rmr_reldados (RMR);
CREATE INDEX ix_derec_rmr_reldados_nr_os ON derec_rmr_reldados (NR_OS);
CREATE INDEX ix_derec_rmx_reldados_os_util ON derec_rmx_reldados (OS_UTIL);
CREATE INDEX ix_derec_rme_reldados_os_util ON derec_rme_reldados (OS_UTIL);
-- the live transfer items of a service order, read by the order: the transfer a unit travels
-- on, which the supervisor desk names and the reversals read
CREATE INDEX ix_derec_rme_reldados_ctrl ON derec_rme_reldados (NR_CTRL, CTRL);
-- the internal transfer's item keeps the order it carries as text (OS_UTIL, as the family's
-- programs write it): a search that matches it to an order's number compares it as a number (a
-- text with leading zeros or blanks is that number), which no index on the text serves. Its
-- number is kept beside it in a generated column, indexed: a whole number written with blanks
-- around it, a sign or leading zeros is that number, any other text (and Null) none. The column
-- is invisible: a statement that lists no columns (an INSERT of every column, a SELECT *) sees
-- the table as it was, and no text a writer stores can fail its computation.
ALTER TABLE derec_rme_reldados
  ADD COLUMN OS_UTIL_NR BIGINT AS (CASE WHEN OS_UTIL REGEXP '^ *[+-]?0*[0-9]{1,18} *$' THEN CAST(OS_UTIL AS SIGNED) END)
    VIRTUAL INVISIBLE,
  ADD INDEX ix_derec_rme_reldados_os_util_nr (OS_UTIL_NR);

-- fiscal documents of the pending items
CREATE INDEX ix_arqlf_arqsaida_nr_fiscal ON fiscal_arqlf_arqsaida (NR_FISCAL);
CREATE INDEX ix_ctrls_arqpedido_nr_fiscal ON derec_ctrls_arqpedido (NR_FISCAL);
CREATE INDEX ix_ctrls_nr_ctrls ON derec_ctrls (NR_CTRLS);
CREATE INDEX ix_ctrls_protocolo_nr_erm ON derec_ctrls_protocolo (NR_ERM);

-- products of the lists
CREATE INDEX ix_produto_servico_codprod ON sis_produto_servico (CODPROD);

-- the party's kind by its code (a few rows, read by a list for each of its rows)
CREATE INDEX ix_sis_rs_idtipo_idtrs ON sis_rs_idtipo (IDtRS);

-- the pending-items reports read every pending item with its order's position, restriction,
-- part number and entry note: these carry the columns the reports show, so each row is read from
-- the index alone, and the position's index gives the items in order number without a sort
CREATE INDEX ix_os_arquivo_posicao_nr_os_situacao ON os_arquivo_posicao (NR_OS, SPS, SIT_OS, StDEV, S_PROD);
CREATE INDEX ix_restricao_posicao_nr_os_lacre ON os_arquivo_restricao_posicao (NR_OS, VEM_IBM, NR_LACRE);
CREATE INDEX ix_produto_pncliente_codprod_pn ON sis_produto_pncliente (CODPROD, PN_CLIENTE);
CREATE INDEX ix_arqlf_arqentrada_rmr_nr_fiscal ON fiscal_arqlf_arqentrada (RMR, NR_FISCAL);
-- the sector, cost account and purchase order of each item, by their codes
CREATE INDEX ix_setor_csetor ON sis_rs_empresa_diretoria_depto_setor (cSetor);
CREATE INDEX ix_osztr_conta_ccsp ON OSZTR_CONTA (cCSP);
CREATE INDEX ix_fin_occ_nr_occ ON FIN_OCC (NR_OCC);

-- purchase requests: the supervisor's list (type and status) and the items of a product
CREATE INDEX ix_compra_scpra_tipo_sps ON compra_scpra (IDtSCPRA, SPS);
CREATE INDEX ix_compra_scpra_arqpedido_prod ON compra_scpra_arqpedido (NR_SCPRA, CODPROD);

-- the report centre's monthly production: the availability rows of a period
CREATE INDEX ix_os_disponivel_dt_dispo ON os_disponivel (DT_DISPO);
