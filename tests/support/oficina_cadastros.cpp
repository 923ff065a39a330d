// The workshop's registers of manufacturers, equipment types, product classes, brand links and
// service customers: their process catalogue, the manufacturers with their suppliers, contacts,
// distributors, brands, categories and products, and the address chain of the parties. See
// oficina.h.

#include "oficina.h"

#include "suporte.h"

namespace oficina {

// Inserts the looked-up rows before the rows that name them: country, state, city, district and
// postal code first, then suppliers, manufacturers, brands and products. These are plain INSERTs
// with fixed codes, so a code added here must not clash with a row loaded earlier. Cancelled rows
// carry SIT_REG 'X' beside live ones, so that a query without that filter returns visibly too
// much.
void carregarCadastros()
{
    using suporte::executar;

    // the address chain: the postal code names another city than its district's
    executar("INSERT INTO ztr_pais (cPAIS, PAIS) VALUES (1058, 'BRASIL')");
    executar(
        "INSERT INTO ztr_uf (cUF, UF, ESTADO, cPAIS) VALUES (35, 'SP', 'SAO PAULO', 1058), "
        "(33, 'RJ', 'RIO DE JANEIRO', 1058)");
    executar(
        "INSERT INTO ztr_cidade (cMun, CIDADE, cUF) VALUES (3550308, 'SAO PAULO', 35), "
        "(3304557, 'RIO DE JANEIRO', 33)");
    // Rio gets no area code, so an inner join from city to area code drops its addresses.
    executar("INSERT INTO ztr_cidade_ddd (cMun, DDD) VALUES (3550308, '11')");
    executar("INSERT INTO ztr_regiao (cREGIAO, REGIAO) VALUES (1, 'CENTRAL')");
    executar(
        "INSERT INTO ztr_bairro (cBAIRRO, BAIRRO, cMun, cREGIAO) VALUES (2401, 'CENTRO', 3550308, 1), "
        "(2402, 'COPACABANA', 3304557, 1)");
    executar("INSERT INTO ztr_logradouro (CLG, LOGRADOURO) VALUES (1, 'RUA')");
    // Supplier 2410 names complement 1 (SALA) and its postal code 2401 names 2 (ANDAR), so the
    // text shown tells which of the two rows it was read from.
    executar("INSERT INTO ztr_complemento (CCE, NOME_CCE) VALUES (1, 'SALA'), (2, 'ANDAR')");
    // For postal code 2401 the row's own cMun leads to RIO DE JANEIRO and state RJ, while its
    // district 2401 leads to SAO PAULO and SP. Postal code 2402 has no cMun, so its city can be
    // reached through district 2402 alone, which gives Rio.
    executar(
        "INSERT INTO ztr_cep (IDcep, CEP, ENDERECO, CLG, cBAIRRO, CCE, cMun) VALUES "
        "(2401, '01001-000', 'RUA DAS FLORES', 1, 2401, 2, 3304557), (2402, '22010-000', 'AV ATLANTICA', 1, 2402, "
        "NULL, NULL)");

    // suppliers: a head office with a branch, and a person
    executar(
        "INSERT INTO sis_rs_fornecedor (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL, CLASSE, CNPJ, CPF, IE, RG, "
        "TELEFONE, FONE, EMAIL, CONTATO_PRINCIPAL, NUMERO, COMPLEMENTO, CCE, IDcep, SIT_REG) VALUES "
        "(2410, 4, 3, 2410, 'ACME DISTRIBUIDORA LTDA', NULL, 'J', '12.345.678/0001-95', NULL, '111.222.333.444', "
        "NULL, '3333-4444', '3333.4444', 'MATRIZ@ACMEDIST.COM', 'JOANA', '100', 'SALA 2', 1, 2401, 'E'), "
        "(2411, 4, 4, 2410, 'ACME DISTRIBUIDORA LTDA', 'ACME FILIAL SUL', 'J', '12.345.678/0002-76', NULL, NULL, "
        "NULL, '5555-6666', NULL, 'SUL@ACMEDIST.COM', 'PEDRO', '200', NULL, NULL, 2401, 'E'), "
        "(2412, 4, 3, 2412, 'OMEGA PECAS', NULL, 'F', NULL, '123.456.789-09', NULL, '12.345.678-9', NULL, NULL, "
        "NULL, NULL, NULL, NULL, NULL, 2402, 'E'), "
        "(2413, 4, 3, 2413, 'ACME EXTINTA LTDA', NULL, 'J', '98.765.432/0001-98', NULL, NULL, NULL, NULL, NULL, "
        "NULL, NULL, NULL, NULL, NULL, NULL, 'X')");
    executar("INSERT INTO sis_rs_contato_tipo (IDtipoctato, TIPO_CONTATO) VALUES (2401, 'COMERCIAL')");
    executar("INSERT INTO ztr_cargo (cCARGO, NOME_CARGO) VALUES (2401, 'GERENTE')");
    // Branch 2411 has three live contacts: ANA with type and post, BRUNO with neither and CARLA
    // with a type alone. Inner joins to the type and post tables would leave just ANA. DARIO is
    // cancelled, and EVA belongs to the head office 2410, so she appears under the branch if
    // contacts are gathered by CMZ.
    executar(
        "INSERT INTO sis_rs_contato (CTATO, NOME_CONTATO, CRS, FONE, CELULAR, EMAIL, IDtipoctato, cCARGO, DT_NIVER, "
        "DT_UCTO, DT_EM, SIT_REG) VALUES "
        "(1, 'ANA', 2411, '1111', '9111', 'ANA@ACMEDIST.COM', 2401, 2401, '1980-05-02', '2024-01-03', "
        "'2023-01-01', 'E'), "
        "(2, 'BRUNO', 2411, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'E'), "
        "(3, 'CARLA', 2411, '3333', NULL, NULL, 2401, NULL, NULL, NULL, NULL, 'E'), "
        "(4, 'DARIO', 2411, '4444', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'X'), "
        "(5, 'EVA', 2410, '5555', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'E')");

    // manufacturers: ACME linked to the branch, a deleted one, BRAVO without a supplier
    executar(
        "INSERT INTO sis_produto_fabr (cFABR, FABRICANTE, IDFABR, COD_BARRA, LC_RVDA, LC_VDA, LOGIN, SENHA, SITE, "
        "EMAIL, DT_ATUA, DT_UCTO, CUS, DT_EM, HR_EM, SIT_REG) VALUES "
        "(2401, 'ACME', 'AC', '789', 12.5, 30, 'ACMELOGIN', 'LEGADA', 'WWW.ACME.COM', 'VENDAS@ACME.COM', "
        "'2024-02-01', '2024-01-10', 7, '2024-01-10', '08:00:00', 'E'), "
        "(2402, 'ACME ANTIGA', 'AB', '788', NULL, NULL, NULL, NULL, NULL, 'ANTIGA@ACME.COM', NULL, NULL, 7, "
        "'2020-01-10', '08:00:00', 'X'), "
        "(2403, 'BRAVO', 'AD', '790', 5, 10, 'BRAVOLOGIN', NULL, NULL, 'BRAVO@BRAVO.COM', NULL, NULL, 7, "
        "'2024-03-01', '08:00:00', 'E')");
    // The link names the branch 2411, not the head office. Its CMZ 2410 is what leads from ACME to
    // the head office's own data, such as the contact JOANA.
    executar(
        "INSERT INTO sis_produto_fabr_fornecedor (cFABR, CRS, CUS, DT_EM, HR_EM, SIT_REG) VALUES "
        "(2401, 2411, 7, '2024-01-10', '08:00:00', 'E')");
    executar(
        "INSERT INTO sis_srs_forn_distr (cDISTR, DISTRIBUIDOR, CONTATO, FONE, SITE, PRODUTOS) VALUES "
        "(2401, 'DISTRIBUIDORA NORTE', 'LUIZ', '1234', 'WWW.NORTE.COM', 'NOTEBOOKS'), "
        "(2402, 'DISTRIBUIDORA SUL', 'RITA', '5678', NULL, NULL)");
    // Of ACME's three links the second is cancelled and the third names distributor 2499, which is
    // not inserted above. A live filter with an inner join leaves DISTRIBUIDORA NORTE alone, while
    // an outer join adds a row without a name.
    executar(
        "INSERT INTO sis_srs_forn_distr_fabricante (cDISTR, cFABR, SIT_REG) VALUES "
        "(2401, 2401, 'E'), (2402, 2401, 'X'), (2499, 2401, 'E')");
    // The doubled quote stores the name D'ALFA, which breaks any SQL text that pastes the brand in
    // instead of binding it. ACME has two live brands, 2401 and 2403; 2404 belongs to BRAVO.
    executar(
        "INSERT INTO sis_produto_fabr_marca (cMAR, cFABR, MARCA, RAMO_ATIVIDADE, SITE, PRODUTOS, SIT_REG) VALUES "
        "(2401, 2401, 'ACMEBOOK', 'INFORMATICA', 'WWW.ACMEBOOK.COM', 'NOTEBOOKS', 'E'), "
        "(2402, 2401, 'ACME VELHA', NULL, NULL, NULL, 'X'), "
        "(2403, 2401, 'D''ALFA', NULL, NULL, NULL, 'E'), "
        "(2404, 2403, 'BRAVO LINE', NULL, NULL, NULL, 'E')");
    // LC_RVDA and LC_VDA are 15 and 35 here against 12.5 and 30 on manufacturer 2401, so a result
    // shows which row supplied them.
    executar(
        "INSERT INTO sis_produto_estoque_cad_categoria (cCATEG, CATEGORIA, EV, ER, EC, EP, EA, LC_RVDA, LC_VDA, "
        "AT_COMGERAL, AT_KORVANTE, P_TEC, SIT_REG) VALUES "
        "(2401, 'PORTATEIS', 'S', 'N', 'N', 'S', 'N', '15', '35', 'S', 'N', '2', 'E')");
    executar("INSERT INTO sis_produto_estoque_cad_categoria_idc (cCATEG, IDC) VALUES (2401, 7)");
    // The link's SIT_REG and the brand's are separate conditions: the link to brand 2402 is live
    // although that brand is cancelled. With both checked, ACME keeps one pair, ACMEBOOK with
    // PORTATEIS; brand 2404 brings the same category to BRAVO.
    executar(
        "INSERT INTO sis_produto_fabr_marca_categoria (cCATEG, cMar, SIT_REG) VALUES "
        "(2401, 2401, 'E'), (2401, 2402, 'E'), (2001, 2401, 'X'), (2401, 2404, 'E')");
    // TC takes 'E', 'S', an unlisted 'X' and NULL among the four live products, so code that
    // splits on 'E' and 'S' must also place the other two. In SQL a test such as TC <> 'E' skips
    // the NULL of 2404. Product 2405 would count as a second 'E' if SIT_REG were ignored.
    executar(
        "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, TC, cFABR, cMAR, SIT_REG) VALUES "
        "(2401, 'AC-1', 'NOTEBOOK ACME', 'E', 2401, 2401, 'E'), "
        "(2402, 'AC-2', 'REPARO ACME', 'S', 2401, NULL, 'E'), "
        "(2403, 'AC-3', 'ITEM SEM TIPO', 'X', 2401, 2401, 'E'), "
        "(2404, 'AC-4', 'ITEM NULO', NULL, 2401, NULL, 'E'), "
        "(2405, 'AC-5', 'ITEM RETIRADO', 'E', 2401, 2401, 'X')");

    // equipment types and brand links beside the product register's: a deleted type, and a
    // cancelled link of ACMEBOOK to monitors
    executar("INSERT INTO sis_produto_servico_eqp (EQP, NOME_EQP, SIT_REG) VALUES (2701, 'SCANNER', 'X')");
    executar("INSERT INTO sis_produto_fabr_marca_eqp (cMAR, EQP, SIT_REG) VALUES (2401, 6, 'X')");

    // service customers: a company with a branch, a person and one without class, all active ('A'),
    // and one that is not; the family's older customer table and party register
    executar(
        "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL, CLASSE, CNPJ, CPF, IE, RG, "
        "TELEFONE, CONTATO_PRINCIPAL, EMAIL, NUMERO, COMPLEMENTO, CCE, IDcep, SIT_REG) VALUES "
        "(2701, 1, 3, 2701, 'COMERCIO SILVA LTDA', NULL, 'J', '11.444.777/0001-61', NULL, '123.456.789', NULL, "
        "'3333-1111', 'RITA', 'SILVA@COMERCIO.COM', '10', 'LOJA 1', 1, 2401, 'A'), "
        "(2702, 1, 4, 2701, 'COMERCIO SILVA LTDA', 'SILVA FILIAL NORTE', 'J', '11.444.777/0002-42', NULL, NULL, "
        "NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2402, 'A'), "
        "(2703, 1, 3, 2703, 'JOAO DA SILVA', NULL, 'F', NULL, '529.982.247-25', NULL, '11.222.333-4', NULL, NULL, "
        "NULL, NULL, NULL, NULL, NULL, 'A'), "
        "(2704, 1, 3, 2704, 'MARIA SILVA ME', NULL, NULL, NULL, NULL, NULL, NULL, '9999-0000', NULL, NULL, NULL, "
        "NULL, NULL, NULL, 'A'), "
        "(2705, 1, 3, 2705, 'SILVA INATIVA LTDA', NULL, 'J', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
        "NULL, NULL, 'E')");
    // These two reuse the CNPJ of customer 2701 and the CPF of customer 2703 under the codes 9001
    // and 9002. A search by document therefore gives a different code depending on the table it
    // reads.
    executar(
        "INSERT INTO cliente (CRS, RAZAO_SOCIAL, CNPJ, CPF) VALUES (9001, 'CLIENTE ANTIGO SA', "
        "'11.444.777/0001-61', NULL), (9002, 'PESSOA ANTIGA', NULL, '529.982.247-25')");
    // UNICA SA occurs twice, but once per IDtRS, so it is unique within type 1. The two DUPLICADA
    // LTDA rows are both of type 1 and differ in letter case, so they count as two matches under a
    // case-insensitive comparison and as one under an exact one.
    executar(
        "INSERT INTO sis_rs (CRS, RAZAO_SOCIAL, IDtRS, IDcRS) VALUES (9101, 'UNICA SA', 1, 3), "
        "(9102, 'DUPLICADA LTDA', 1, 3), (9103, 'duplicada ltda', 1, 3), (9104, 'UNICA SA', 2, 3)");
}

// Supplies the names behind the IDcRS values 3 and 4 that the suppliers and customers above carry.
// carregarCadastros does not call it, so a test that shows these names has to.
void tiposDeCadastro()
{
    // IGNORE lets a code that is already taken keep its existing row instead of failing the load.
    suporte::executar("INSERT IGNORE INTO sis_rs_idcadastro (IDcRS, CADASTRO) VALUES (3, 'MATRIZ'), (4, 'FILIAL')");
}

}  // namespace oficina
