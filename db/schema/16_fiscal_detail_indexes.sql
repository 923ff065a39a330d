-- Secondary indexes the own outgoing NF-e detail reads by: its one record statement joins these
-- tables on the document's fiscal number (or on the chain below it), and its payment grid reads
-- the card receipts of each instalment.
CREATE INDEX ix_fiscal_arqlf_import_nr_fiscal ON fiscal_arqlf_import (NR_FISCAL);
CREATE INDEX ix_fiscal_arqsf_nr_fiscal ON fiscal_arqsf (NR_FISCAL);
CREATE INDEX ix_fiscal_arqsf_aef_naef ON fiscal_arqsf_aef (nAEF);
CREATE INDEX ix_fiscal_arqlf_dadosad_nr_fiscal ON fiscal_arqlf_dadosad (NR_FISCAL);
CREATE INDEX ix_fiscal_arqlf_ref_prnf_nr_fiscal ON fiscal_arqlf_ref_prnf (NR_FISCAL);
CREATE INDEX ix_fiscal_arqlf_transp_nr_fiscal ON FISCAL_ARQLF_TRANSP (NR_FISCAL);
CREATE INDEX ix_fiscal_arqlf_transp_vol_idtransp ON FISCAL_ARQLF_TRANSP_VOL (IDTransp);
CREATE INDEX ix_fiscal_arqlf_transp_ctrls_idtransp ON fiscal_arqlf_transp_ctrls (IDTransp);
CREATE INDEX ix_fatlog_fatfiscal_nr_fiscal ON fatlog_fatfiscal (NR_FISCAL);
CREATE INDEX ix_derec_expedicao_nr_fiscal ON derec_expedicao (NR_FISCAL);
CREATE INDEX ix_fin_opfi_receita_crpc_nr_fatura ON fin_opfi_receita_crpc (NR_FATURA);
CREATE INDEX ix_fin_opfi_receita_crpc_cad_nr_rccd ON fin_opfi_receita_crpc_cadastro_cartao (NR_RCCD);
-- the commerce shipment grid: the protocol's items and the stock units of their sales
CREATE INDEX ix_derec_rmx_reldados_rmx ON DEREC_RMX_RELDADOS (RMX);
CREATE INDEX ix_fiscal_lfrelestqvda_nvda ON fiscal_lfrelestqvda (nVDA);
-- (the billed-items grid reads the return-note items and part numbers by the search indexes)
-- the referenced documents and the fiscal-book item entries of a document
CREATE INDEX ix_fiscal_arqlf_referencia_nr_fiscal ON fiscal_arqlf_referencia (NR_FISCAL);
CREATE INDEX ix_fiscal_arqsf_relnota_nr_fiscal ON fiscal_arqsf_relnota (NR_FISCAL);
-- the seals of a transport volume
CREATE INDEX ix_fiscal_arqlf_transp_vol_lacres_idvolume ON FISCAL_ARQLF_TRANSP_VOL_LACRES (IDvolume);
-- the production inputs and labour billed on a document
CREATE INDEX ix_ind_insumos_nr_fiscal ON ind_insumos (NR_FISCAL);
CREATE INDEX ix_ind_op_nr_op ON ind_op (NR_OP);
CREATE INDEX ix_ind_maodeobra_nr_fiscal ON ind_maodeobra (NR_FISCAL);
-- the received NF-e detail: its items, its receipt protocol and the purchase and payable of it
CREATE INDEX ix_fiscal_arqlf_relnota_nr_fiscal ON fiscal_arqlf_relnota (NR_FISCAL);
CREATE INDEX ix_fiscal_arqlf_arqentrada_nr_fiscal ON fiscal_arqlf_arqentrada (NR_FISCAL);
CREATE INDEX ix_fiscal_arqxml_entrada_rmr ON fiscal_arqxml_entrada (RMR);
CREATE INDEX ix_compra_rmr ON compra (RMR);
CREATE INDEX ix_compra_rmerc_rmr ON compra_rmerc (RMR);
CREATE INDEX ix_compra_rmerc_bxocf_rmr ON compra_rmerc_bxocf (RMR);
CREATE INDEX ix_fin_despesa_arqldesp_nldesp ON fin_despesa_arqldesp (nLDesp);
CREATE INDEX ix_fin_despesa_duplicata_nr_despesa ON fin_despesa_duplicata (NR_DESPESA);
CREATE INDEX ix_compra_rmerc_arqpedido_rmr ON compra_rmerc_arqpedido (RMR);
CREATE INDEX ix_compra_pcfor_ocf_nr_ocf ON compra_pcfor_ocf (NR_OCF);
CREATE INDEX ix_compra_pcfor_nr_pcfor ON compra_pcfor (NR_PCFOR);
CREATE INDEX ix_compra_pcfor_idpedido_idpcfor ON compra_pcfor_idpedido (IDpcfor);
-- The own inbound NF-e detail: its record is read by the own issue record's document number,
-- with the transport control row of its transport group.
CREATE INDEX ix_fiscal_arqlf_nfe_proprio_nr_df ON fiscal_arqlf_nfe_proprio (NR_DF);
CREATE INDEX ix_fiscal_arqlf_nfe_proprio_chave_nr_df ON fiscal_arqlf_nfe_proprio_chave (NR_DF);
CREATE INDEX ix_fiscal_arqlf_transp_ctrlr_idtransp ON fiscal_arqlf_transp_ctrlr (IDTransp);
