-- Secondary indexes the own NF-e lookup by number reads by: the document's receivable and the
-- receivable's instalments.
CREATE INDEX ixd_fin_receita_nr_fiscal ON fin_receita (NR_FISCAL);
CREATE INDEX ixd_fin_receita_relcredito_nr_receita ON fin_receita_relcredito (NR_RECEITA);
-- the further lists of a shown document: the pre-invoice's detail lines and the invoice body by
-- the fiscal number, their stock parts and part-number rules by the part code, the entry book by
-- the document number and the items of a receipt protocol
CREATE INDEX ixd_relprenotadetalhe_nr_fiscal ON relprenotadetalhe (NR_FISCAL);
CREATE INDEX ixd_relnota_nr_fiscal ON relnota (NR_FISCAL);
CREATE INDEX ixd_estoque_c_peca ON estoque (C_PECA);
CREATE INDEX ixd_estoque_partn_c_peca_partn ON estoque_partn (C_PECA, PARTN);
CREATE INDEX ixd_fiscal_arqlf_nr_df ON fiscal_arqlf (NR_DF);
CREATE INDEX ixd_fiscal_arqlf_relnota_rmr ON fiscal_arqlf_relnota (RMR);
