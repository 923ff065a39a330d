-- Secondary indexes the service-invoice details read by: the own invoice's record by its
-- pre-invoice number and the links of its billing document, the received invoice's record by
-- its entry number, and the payable's expense entry, order links and external-repair records.
CREATE INDEX ixs_fiscal_arqlf_nfse_proprio_pr_nfse ON fiscal_arqlf_nfse_proprio (PR_NFSe);
CREATE INDEX ixs_fiscal_arqlf_nfse_proprio_rps_rps ON fiscal_arqlf_nfse_proprio_rps (RPS);
CREATE INDEX ixs_fatlog_faturamento_relfat_nfat ON fatlog_faturamento_relfat (nFat);
CREATE INDEX ixs_fiscal_arqlf_nfseter_terceiro_nr_lcdf ON fiscal_arqlf_nfseter_terceiro (NR_LCDF);
CREATE INDEX ixs_fiscal_arqlf_nfseter_terceiro_rps_rps ON fiscal_arqlf_nfseter_terceiro_rps (RPS_terc);
CREATE INDEX ixs_fin_despesa_nldesp ON fin_despesa (nLDesp);
CREATE INDEX ixs_fin_despesa_ocf_nr_despesa ON fin_despesa_ocf (NR_DESPESA);
CREATE INDEX ixs_fin_despesa_ctrlepf_nr_despesa ON fin_despesa_ctrlepf (NR_DESPESA);
