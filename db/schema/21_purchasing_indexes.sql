-- Direct purchase orders: an order found by its supplier order's number, the supplier order's
-- items with their products' stock attributes, the forecast rows still to be paid and the
-- workflow entries of one process.
CREATE INDEX ix_compra_pcfor_ocf_nr_pcfor ON compra_pcfor_ocf (NR_PCFOR);
CREATE INDEX ix_compra_pcfor_pedido_nr_pcfor ON compra_pcfor_pedido (NR_PCFOR);
CREATE INDEX ix_sis_produto_estoque_codprod ON sis_produto_estoque (CODPROD);
CREATE INDEX ix_fin_ocf_previsao_sps ON fin_ocf_previsao (SPS, SIT_REG);
CREATE INDEX ix_fluxo_trabalho_pse ON fluxo_trabalho (PSE, SIT_REG);

-- The purchase request's stock lookup: a product by its code, manufacturer, brand or model, the
-- stock attributes by group, title and part number, the price row, a customer's and a supplier's
-- part number, and the open request for an awaited part by its code or name.
CREATE INDEX ix_sis_produto_codigo ON sis_produto (CODIGO);
CREATE INDEX ix_sis_produto_cfabr ON sis_produto (cFABR);
CREATE INDEX ix_sis_produto_cmar ON sis_produto (cMAR);
CREATE INDEX ix_sis_produto_cmode ON sis_produto (cMODE);
CREATE INDEX ix_sis_produto_estoque_cgrp ON sis_produto_estoque (cGRP);
CREATE INDEX ix_sis_produto_estoque_ctit ON sis_produto_estoque (cTIT);
CREATE INDEX ix_sis_produto_estoque_partnumber ON sis_produto_estoque (PARTNUMBER);
CREATE INDEX ix_sis_produto_estoque_valor_codprod ON sis_produto_estoque_valor (CODPROD);
CREATE INDEX ix_sis_produto_pncliente_pn ON sis_produto_pncliente (PN_CLIENTE);
CREATE INDEX ix_sis_produto_pnfornecedor_pn ON sis_produto_pnfornecedor (PN_FORN);
CREATE INDEX ix_estoque_scpra_pedido_c_peca ON estoque_scpra_pedido (C_PECA);
CREATE INDEX ix_estoque_scpra_pedido_nome_peca ON estoque_scpra_pedido (NOME_PECA);
