// The workshop's service-product register: the process catalogue of the product register
// (form 75), its classification registers and code tables, and three products of equipment
// type 5. See oficina.h.

#include "oficina.h"

#include "suporte.h"

namespace oficina {

// Fills the registers first and the products last, so that the codes the products carry can be
// looked up. Names are repeated on purpose under different parents, which makes a lookup by name
// alone pick the wrong row. Department 4, sector 21 and unit 1, used by products 50 and 51, are
// not inserted here and must come from other loaders.
void carregarCadastroProdutos()
{
    using suporte::executar;
    // two manufacturers with a brand "ALFA" each: N's comes first in the table
    executar(
        "INSERT INTO sis_produto_fabr (cFABR, FABRICANTE, IDFABR, SIT_REG) VALUES "
        "(1, 'FABRICANTE N', '0N', 'E'), (2, 'FABRICANTE M', '0M', 'E'), (3, 'FABRICANTE SEM MARCA', '03', 'E'), "
        "(4, 'FABRICANTE ANTIGO', '04', 'X')");
    // Both brands named ALFA are live, so the name must be read together with cFABR: 10 belongs to
    // manufacturer 1, 20 to manufacturer 2. Manufacturer 3 gets no brand, which gives an empty
    // brand list to test.
    executar(
        "INSERT INTO sis_produto_fabr_marca (cMAR, cFABR, MARCA, SIT_REG) VALUES "
        "(10, 1, 'ALFA', 'E'), (20, 2, 'ALFA', 'E'), (21, 2, 'BETA', 'E'), (22, 2, 'GAMA', 'E')");
    executar(
        "INSERT INTO sis_produto_servico_eqp (EQP, NOME_EQP, SIT_REG) VALUES "
        "(5, 'NOTEBOOK', 'E'), (6, 'MONITOR', 'E'), (7, 'IMPRESSORA', 'E')");
    // M's ALFA: notebooks and monitors; BETA: printers; N's ALFA: printers; GAMA: none
    executar(
        "INSERT INTO sis_produto_fabr_marca_eqp (cMAR, EQP, SIT_REG) VALUES "
        "(20, 5, 'E'), (20, 6, 'E'), (21, 7, 'E'), (10, 7, 'E')");
    // PLACA exists for printers (1) and for notebooks (2). A search by name without EQP could
    // return 1 for a notebook, where 2 is right.
    executar(
        "INSERT INTO sis_produto_servico_eqp_classeprod (CLPROD, CLASSE_PRODUTO, EQP, SIT_REG) VALUES "
        "(1, 'PLACA', 7, 'E'), (2, 'PLACA', 5, 'E'), (3, 'BATERIA', 5, 'E')");
    // Model X1 repeats in the same way: CMODE 1 under brand 10 and CMODE 2 under brand 20.
    executar(
        "INSERT INTO sis_produto_fabr_marca_mode (CMODE, NOME_MODELO, cMAR, SIT_REG) VALUES "
        "(1, 'X1', 10, 'E'), (2, 'X1', 20, 'E'), (3, 'X2', 20, 'E')");
    executar("INSERT INTO sis_produto_partn (cPARTN, PARTN, SIT_REG) VALUES (1, 'PADRAO', 'E'), (2, 'ESPECIAL', 'E')");
    // department 4 (the laboratory, offered to the service registers) is the receipt protocols'
    executar(
        "INSERT INTO sis_rs_empresa_diretoria_depto (cDepto, NOME_DEPTO, SEL_SERV, SIT_REG) VALUES "
        "(5, 'ADMINISTRAÇÃO', 'N', 'E')");
    executar(
        "INSERT INTO sis_rs_empresa_diretoria_depto_setor (cSetor, NOME_SETOR, cDepto, SIT_REG) VALUES "
        "(3, 'COMPRAS', 5, 'E')");
    executar("INSERT INTO ztr_cor (COR, NOME_COR, SIT_REG) VALUES (1, 'PRETO', 'E'), (2, 'CINZA', 'E')");
    executar("INSERT INTO derec_embalagem_produto (cCX, NOME_EMBALAGEM, SIT_REG) VALUES (1, 'CAIXA P', 'E')");
    // ORIG 0 is a real code here and products 50 and 51 use it, so zero must not be read as "not
    // filled in".
    executar(
        "INSERT INTO fiscalztr_origem (ORIG, ORIGEM_MERCADORIA, SIT_REG) VALUES (0, '0 - NACIONAL', 'E'), "
        "(1, '1 - ESTRANGEIRA', 'E')");
    // Code 0 is valid here too; products 50 and 51 carry 9.
    executar(
        "INSERT INTO fiscalztr_sped_tipoitem (IdTITEN, TIPO_ITEM, SIT_REG) VALUES "
        "(9, '09 – Serviços', 'E'), (0, '00 – Mercadoria para Revenda', 'E')");
    executar(
        "INSERT INTO fiscalztr_sped_codposse (CPOSSE, NOME_POSSE, SIT_REG) VALUES "
        "(0, 'PROPRIO', 'E'), (2, 'DE TERCEIROS', 'E'), (3, 'EM PODER DE TERCEIROS', 'E')");
    // unit 1 "UN" is the products' (oficina_produtos.cpp)
    executar(
        "INSERT INTO fiscalztr_unidade_comercial (IduCOM, uCOM, NOME_uCOMERCIAL, SIT_REG) VALUES "
        "(2, 'PC', 'PECA/PRODUTO', 'E')");
    executar(
        "INSERT INTO fiscalztr_unidade_tributaria (IduTRIB, uTRIB, NOME_uTRIBUTARIA, SIT_REG) VALUES "
        "(2, 'PC', 'PECA/PRODUTO', 'E')");
    executar("INSERT INTO fiscal_rf_beneficio (cBenef, BENEFICIO_FISCAL, SIT_REG) VALUES (1, 'SEM BENEFICIO', 'E')");

    // Product 50 resolves to manufacturer 2, brand 20 and model 2, that is FABRICANTE M, ALFA, X1;
    // product 51 differs in model 3, X2. Product 51 has a NULL weight, so a reader must cope with
    // a missing value. Product 52 is of TC 'E' and has no classification, which makes it the row
    // that a list of service products has to leave out.
    executar(
        "INSERT INTO sis_produto (CODPROD, IDtprod, TC, CODIGO, COD_ITEM, DESCRICAO_PRODUTO, NOME_PRODUTO, "
        "NOME_PROD, cFABR, cMAR, cMODE, cDepto, cSetor, IduTRIB, IduCOM, IdTITEN, orig, ROHS, SFRP, CUS, DT_EM, "
        "HR_EM, DT_ATUA, PESO_LIQUIDO, SIT_REG) VALUES "
        "(50, 1, 'S', '50000', '50000', 'NOTEBOOK ALFA PLACA', 'NOTEBOOK ALFA PLACA', 'NB PLACA', 2, 20, 2, 4, 21, "
        "1, 1, 9, 0, 'S', 'E', 7, '2024-03-05', '08:30:00', '2024-03-05', 1.5, 'E'), "
        "(51, 1, 'S', '50001', '50001', 'NOTEBOOK ALFA BATERIA', 'NOTEBOOK ALFA BATERIA', 'NB BATERIA', 2, 20, "
        "3, 4, 21, 1, 1, 9, 0, 'N', 'R', 7, '2024-03-06', '09:00:00', '2024-03-06', NULL, 'E'), "
        "(52, 1, 'E', '50002', '50002', 'PECA DE ESTOQUE', 'PECA DE ESTOQUE', 'PECA', NULL, NULL, NULL, NULL, "
        "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'E')");
    // Only 50 and 51 get a service row. Their CLPROD values 2 and 3 both belong to equipment 5,
    // and brand 20 is registered for that type, so the whole chain agrees. The value is NULL for
    // 50 and 1234.5 for 51, covering a product without a price and one with decimals.
    executar(
        "INSERT INTO sis_produto_servico (CODPROD, EQP, CLPROD, DM, PM, HTEC, vPRODUTO, ETQ_PROD, QTD_ETQPROD, "
        "SIT_REG) VALUES (50, 5, 2, 'N', 'S', '30', NULL, 'NORMAL', 1, 'E'), "
        "(51, 5, 3, 'R', 'N', '45', 1234.5, 'BATERIA', 2, 'E')");
    // product 51 carries a live part number and a retired one
    executar(
        "INSERT INTO sis_produto_pncliente (cPNCLIENTE, CODPROD, TC, cPARTN, PN_CLIENTE, SIT_REG) VALUES "
        "(500, 50, 'S', 1, 'PN-500', 'E'), (510, 51, 'S', 2, 'PN-100', 'E'), (511, 51, 'S', 2, 'PN-101', 'X')");
}

}  // namespace oficina
