-- The internal mail: a user's mailbox, a message's read/archive log (which has no key of its own),
-- the city and postal-code lookups of a new contact's address, and the telephone search of the
-- mail's party search.
CREATE INDEX ix_sis_correio_dest ON sis_correio (cUS_Dest, SIT_REG, SPS);
CREATE INDEX ix_sis_correio_arqposicao_msg ON sis_correio_arqposicao (NR_MSG);
CREATE INDEX ix_ztr_cidade_cidade ON ztr_cidade (CIDADE);
CREATE INDEX ix_ztr_cep_cep ON ztr_cep (CEP);
CREATE INDEX ix_sis_rs_cliente_telefone ON sis_rs_cliente (TELEFONE);
CREATE INDEX ix_sis_rs_fornecedor_fone ON sis_rs_fornecedor (FONE);
