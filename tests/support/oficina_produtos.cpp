/*
 * Fills the product registers that the stock search reads: products with their stock, counters and
 * prices, the part numbers of customers and suppliers, the cadastral lists and the list of search
 * modes, then customers, suppliers and companies. Nearly everything hangs on product 2001, which
 * has a value in each optional link, while its neighbours leave links null or lack whole rows.
 * Names, prices and cancelled rows are set so that the kind of match, the sort column and the
 * SIT_REG filter each give a different result.
 */
#include "oficina_produtos.h"

#include "suporte.h"

namespace oficina {

void carregarProdutos()
{
    using suporte::executar;
    // 'PLACA' stands at the start of 2001, in the middle of 2002 and at the end of 2003. Among
    // live products of TC 'E' a prefix search finds 2001 alone, and a contains search finds all
    // three. 2004 is cancelled, 2005 is TC 'S' and 2006 does not match.
    executar(
        "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, TC, cFABR, cMAR, NCM, IduCOM, IduTRIB, SIT_REG) "
        "VALUES (2001, 'PL-2001', 'PLACA MAE ATX', 'E', 2001, 2001, '84718000', 1, 1, 'E'), "
        "(2002, 'PL-2002', 'CONTROLADORA PLACA VIDEO', 'E', NULL, NULL, NULL, NULL, NULL, 'E'), "
        "(2003, 'PL-2003', 'SUPORTE PARA PLACA', 'E', NULL, NULL, NULL, NULL, NULL, 'E'), "
        "(2004, 'PL-2004', 'PLACA CANCELADA', 'E', NULL, NULL, NULL, NULL, NULL, 'X'), "
        "(2005, 'PL-2005', 'PLACA DE SERVICO', 'S', NULL, NULL, NULL, NULL, NULL, 'E'), "
        "(2006, 'GB-2006', 'GABINETE TORRE', 'E', NULL, NULL, NULL, NULL, NULL, 'E')");
    // 2005 has no stock row, so an inner join leaves it out. Group 2001 holds 2001, 2002 and the
    // cancelled 2004, whose stock row is itself live: the cancellation shows only in the product
    // table.
    executar(
        "INSERT INTO sis_produto_estoque (CODPROD, EV, ER, cGRP, cTIT, cCATEG, cPE, SPE, PARTNUMBER, SIT_REG) VALUES "
        "(2001, 'S', 'S', 2001, 2001, 2001, 2001, 1, 'OEM-2001', 'E'), "
        "(2002, 'S', 'N', 2001, NULL, NULL, NULL, NULL, NULL, 'E'), "
        "(2003, 'S', 'S', 2003, NULL, NULL, NULL, NULL, NULL, 'E'), "
        "(2004, 'S', 'N', 2001, NULL, NULL, NULL, NULL, NULL, 'E'), "
        "(2006, 'S', 'N', 2002, NULL, NULL, 2002, NULL, NULL, 'E')");
    // 2002 has no counters at all, while 2003 has a row of zeros.
    executar(
        "INSERT INTO sis_produto_estoque_qtde (CODPROD, QTD_ATUAL, QTD_EV, QTD_ER, QTD_SALDO, SIT_REG) VALUES "
        "(2001, 5, 5, 1, 5, 'E'), (2003, 0, 0, 0, 0, 'E'), (2004, 3, 3, 0, 3, 'E'), (2006, 2, 2, 0, 2, 'E')");
    // Prices give the order 2002, 2003, 2001; names give 2002, 2001, 2003; codes give 2001, 2002,
    // 2003. A sort on the wrong column is therefore visible.
    executar(
        "INSERT INTO sis_produto_estoque_valor (CODPROD, PRECO_VDA, SIT_REG) VALUES "
        "(2001, 300, 'E'), (2002, 100, 'E'), (2003, 200, 'E')");
    executar(
        "INSERT INTO sis_produto_partn (cPARTN, PARTN, IDtRS, SIT_REG) VALUES "
        "(2031, 'PN CLIENTE CEM', 1, 'E'), (2032, 'PN CLIENTE OUTRO', 1, 'E'), (2033, 'PN FORNECEDOR UM', 4, 'E')");
    // Product 2001 has three numbers, two under rule 2031 and one under 2032, so a plain join
    // returns it three times, or twice when limited to 2031. PNS-1 belongs to the same rule but to
    // the service product.
    executar(
        "INSERT INTO sis_produto_pncliente (cPNCLIENTE, CODPROD, cPARTN, PN_CLIENTE, NOME_PNCLIENTE, SIT_REG) VALUES "
        "(2011, 2001, 2031, 'PNC-A', 'PLACA MAE DO CLIENTE A', 'E'), "
        "(2012, 2001, 2031, 'PNC-B', 'PLACA MAE DO CLIENTE B', 'E'), "
        "(2013, 2001, 2032, 'PNC-C', 'PLACA MAE DO CLIENTE C', 'E'), "
        "(2014, 2005, 2031, 'PNS-1', 'PLACA DE SERVICO DO CLIENTE', 'E')");
    executar("INSERT INTO sis_produto_pnfornecedor (PN_FORN, CODPROD, cPARTN) VALUES ('PNF-9', 2003, 2033)");
    // For 'PL' a prefix search over live groups gives PLACAS and PLASTICOS; PLUGS is cancelled,
    // and 'CABOS PL' appears only when the text may stand anywhere.
    executar(
        "INSERT INTO sis_produto_estoque_cad_grupo (cGRP, NOME_GRUPO, SIT_REG) VALUES "
        "(2001, 'PLACAS', 'E'), (2002, 'PLASTICOS', 'E'), (2003, 'SUPORTES', 'E'), (2004, 'PLUGS', 'X'), "
        "(2005, 'CABOS PL', 'E')");
    executar(
        "INSERT INTO sis_produto_estoque_cad_titulo (cTIT, NOME_TITULO, SIT_REG) VALUES "
        "(2001, 'PLACAS DE VIDEO', 'E'), (2002, 'PLACAS DE REDE', 'E')");
    executar(
        "INSERT INTO sis_produto_estoque_cad_categoria (cCATEG, CATEGORIA, SIT_REG) VALUES (2001, 'INFORMATICA', 'E')");
    executar("INSERT INTO sis_produto_fabr (cFABR, FABRICANTE, SIT_REG) VALUES (2001, 'FABRICANTE PLACAS', 'E')");
    executar(
        "INSERT INTO sis_produto_fabr_marca (cMAR, cFABR, MARCA, SIT_REG) VALUES (2001, 2001, 'MARCA PLACAX', 'E')");
    // The column list ends with cMAR, so the last 2001 is the brand and the one before it the
    // model.
    executar(
        "INSERT INTO sis_produto_fabr_marca_mode (NOME_MODELO, CMODE, SIT_REG, cMAR) VALUES ('MODELO ATX', 2001, 'E', "
        "2001)");
    executar(
        "INSERT INTO sis_produto_servico_modelo (cMODE, NOME_MODELO, SIT_REG) VALUES (2001, 'MODELO PLACA SERVICO', "
        "'E')");
    executar(
        "INSERT INTO sis_produto_estoqueztr_producao (CPE, NOME_PRODUCAO, SIT_REG) VALUES "
        "(2001, 'LINHA PLACAS', 'E'), (2002, 'LINHA GABINETES', 'E')");
    executar(
        "INSERT INTO sis_produto_estoque_tabela (cTABVDA, TABELA_VENDA, SIT_REG) VALUES (2001, 'TABELA PLACAS', 'E')");
    executar("INSERT INTO sis_produto_estoque_oferta (NOME_OFERTA, cORF, SIT_REG) VALUES ('OFERTA PLACAS', 2001, 'E')");
    executar("INSERT INTO sis_produto_estoqueztr_spe (SPE, SITUACAO) VALUES (1, 'DISPONIVEL')");
    executar("INSERT INTO fiscalztr_unidade_comercial (IduCOM, uCOM, NOME_uCOMERCIAL) VALUES (1, 'UN', 'UNIDADE')");
    executar("INSERT INTO fiscalztr_unidade_tributaria (IduTRIB, uTRIB, NOME_uTRIBUTARIA) VALUES (1, 'UN', 'UNIDADE')");
    executar("INSERT INTO estoqueztr_tipo (TE, NOME_ESTOQUE) VALUES (1, 'ESTOQUE DE VENDA'), (3, 'ESTOQUE DE REPARO')");
    // Only mode 20 has P_SIS 'N'; a list limited to 'S' shows 19 of the 20.
    executar(
        "INSERT INTO estoqueztr_consulta (cCSTE, NOME_CONSULTA, P_SIS, SIT_REG) VALUES "
        "(1, 'DIRETO GRID', 'S', 'E'), (2, 'CODIGO', 'S', 'E'), (3, 'CODPROD', 'S', 'E'), "
        "(4, 'PARTNUMBER', 'S', 'E'), (5, 'PN CLIENTE', 'S', 'E'), (6, 'PN FORNECEDOR', 'S', 'E'), "
        "(7, 'GRUPO', 'S', 'E'), (8, 'TITULO', 'S', 'E'), (9, 'CATEGORIA', 'S', 'E'), "
        "(10, 'FABRICANTE', 'S', 'E'), (11, 'MARCA', 'S', 'E'), (12, 'MODELO', 'S', 'E'), "
        "(13, 'TABELA', 'S', 'E'), (14, 'PROMOÇÃO', 'S', 'E'), (15, 'DG-TITULO', 'S', 'E'), "
        "(16, 'DG-GRUPO', 'S', 'E'), (17, 'DG-MARCA', 'S', 'E'), (18, 'DG-MODELO', 'S', 'E'), "
        "(19, 'DG-FABRICANTE', 'S', 'E'), (20, 'PESQUISA', 'N', 'E')");

    // Heads have CRS equal to CMZ and no branch name; branches point to the head through CMZ and
    // share the first eight digits of its CNPJ. 502 and 503 have the same company and branch name,
    // so only CRS or CNPJ tells them apart. The doubled quote is SQL escaping: the stored name is
    // D'ALVA, which breaks a query that pastes it in unescaped.
    executar(
        "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL, CNPJ, SIT_REG) VALUES "
        "(500, 1, 3, 500, 'GRUPO QUINHENTOS SA', NULL, '11111111000100', 'E'), "
        "(501, 1, 4, 500, 'GRUPO QUINHENTOS SA', 'D''ALVA', '11111111000201', 'E'), "
        "(502, 1, 4, 500, 'GRUPO QUINHENTOS SA', 'CENTRO', '11111111000302', 'E'), "
        "(503, 1, 4, 500, 'GRUPO QUINHENTOS SA', 'CENTRO', '11111111000403', 'E'), "
        "(510, 1, 3, 510, 'GRUPO QUINHENTOS E DEZ SA', NULL, '22222222000100', 'E'), "
        "(511, 1, 4, 510, 'GRUPO QUINHENTOS E DEZ SA', 'NORTE', '22222222000201', 'E')");
    // Suppliers and companies repeat the head and branch pattern with IDtRS 4 and 10. Their CRS
    // numbers do not overlap with the customers' above, so a number found in the wrong table is
    // noticed.
    executar(
        "INSERT INTO sis_rs_fornecedor (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL, CNPJ, SIT_REG) VALUES "
        "(600, 4, 3, 600, 'FORNECEDOR SEISCENTOS LTDA', NULL, '33333333000100', 'E'), "
        "(601, 4, 4, 600, 'FORNECEDOR SEISCENTOS LTDA', 'SUL', '33333333000201', 'E')");
    executar(
        "INSERT INTO sis_rs_empresa (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL, CNPJ, SIT_REG) VALUES "
        "(700, 10, 3, 700, 'OFICINA MODELO LTDA', NULL, '44444444000100', 'E'), "
        "(701, 10, 4, 700, 'OFICINA MODELO LTDA', 'FILIAL SP', '44444444000201', 'E')");
}

}  // namespace oficina
