-- The report centre's statistics and service-warranty searches: the month's receipts, the items
-- still open or fiscally open, the customer invoice's and the order's entry dates, and the
-- checklist line of an order; the exit situation of the availability rows (the forecast leaves
-- the delivered ones out).
CREATE INDEX ix_lfrelretorno_dt_rcto ON fiscal_lfrelretorno (DT_RCTO);
CREATE INDEX ix_lfrelretorno_sit_fiscal ON fiscal_lfrelretorno (SIT_FISCAL);
CREATE INDEX ix_lfrelretorno_sit_fat ON fiscal_lfrelretorno (SIT_FAT);
CREATE INDEX ix_lfrelretorno_dt_nfe ON fiscal_lfrelretorno (DT_NFE);
CREATE INDEX ix_lfrelretorno_dt_em ON fiscal_lfrelretorno (DT_EM);
CREATE INDEX ix_os_dt_em ON os (DT_EM);
CREATE INDEX ix_chklist_detalhe_nr_ctrl ON chklist_detalhe (NR_CTRL);
CREATE INDEX ix_os_disponivel_sit_os ON os_disponivel (SIT_OS);
-- the defect report's service records of a party, the customer table's rows of a party, the open
-- purchase-order data
CREATE INDEX ix_os_arquivo_servico_crs ON os_arquivo_servico (CRS);
CREATE INDEX ix_os_arquivo_servico_cmz ON os_arquivo_servico (CMZ);
CREATE INDEX ix_ordemcompra_reldados_sit_fat ON sis_ordemcompra_reldados (SIT_FAT);
-- The technician production list: a technician's sessions by their finish date, and an
-- order's sessions; the repair pendency's work rows by workstation (in its table's DDL).
CREATE INDEX ix_relfichatecnica_tec_dt_ftec ON os_arquivo_servico_relfichatecnica (CF_TEC, DT_FTEC);
CREATE INDEX ix_relfichatecnica_nr_os ON os_arquivo_servico_relfichatecnica (NR_OS);
