-- Secondary indexes the own NF-e lookup by number reads by: the document's receivable and the
-- receivable's instalments.
CREATE INDEX ixd_fin_receita_nr_fiscal ON fin_receita (NR_FISCAL);
CREATE INDEX ixd_fin_receita_relcredito_nr_receita ON fin_receita_relcredito (NR_RECEITA);
