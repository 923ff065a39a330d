-- The internal mail: a user's mailbox, a message's read/archive log (which has no key of its own),
-- the city and postal-code lookups of a new contact's address, and the telephone search of the
-- mail's party search.
CREATE INDEX ix_sis_correio_dest ON sis_correio (cUS_Dest, SIT_REG, SPS);
CREATE INDEX ix_sis_correio_arqposicao_msg ON sis_correio_arqposicao (NR_MSG);
CREATE INDEX ix_ztr_cidade_cidade ON ztr_cidade (CIDADE);
CREATE INDEX ix_ztr_cep_cep ON ztr_cep (CEP);
CREATE INDEX ix_sis_rs_cliente_telefone ON sis_rs_cliente (TELEFONE);
CREATE INDEX ix_sis_rs_fornecedor_fone ON sis_rs_fornecedor (FONE);
-- The party searches by document (the mail's and the manufacturer register's supplier search):
-- a CNPJ or CPF compared on the bare column with the forms it may be stored in.
CREATE INDEX ix_sis_rs_cliente_cnpj ON sis_rs_cliente (CNPJ);
CREATE INDEX ix_sis_rs_cliente_cpf ON sis_rs_cliente (CPF);
CREATE INDEX ix_sis_rs_fornecedor_cnpj ON sis_rs_fornecedor (CNPJ);
CREATE INDEX ix_sis_rs_fornecedor_cpf ON sis_rs_fornecedor (CPF);
