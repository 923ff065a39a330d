/*
 * Fills the code tables, the parties, the fiscal documents and the NCM list, then sets the main
 * window and the company code the program reads as a global. A header in fiscal_arqlf points to
 * its party by the pair IDtRS and CRS and to its codes by value, while its number sits in a
 * separate table picked by IDF_EM. Party numbers, code values and NR_FISCAL keys are therefore
 * shared between the helper functions and must be changed in all of them.
 */
#include "oficina_docfiscal.h"

#include "suporte.h"

#include "platform/globais.h"

namespace oficina {

using suporte::executar;

namespace {

void catalogo() {}

void tabelasDeCodigos()
{
    // Model 1 is live but has SEL 'N', so a list filtered by SIT_REG alone shows four models and
    // one filtered by SEL as well shows three.
    executar(
        "INSERT INTO fiscalztr_modelodocfiscal (IDmDF, mDF, MODELO_FISCAL, SIT_REG, SEL) VALUES "
        "(55, '55', 'Nota Fiscal Eletrônica-Nfe', 'E', 'S'), (3, '3', 'Nota Fiscal Avulsa', 'E', 'S'), "
        "(99, '99', 'NFSe-Nota Fiscal de Serviço', 'E', 'S'), (1, '1', 'Nota Fiscal Modelo 1', 'E', 'N')");
    executar(
        "INSERT INTO fiscalztr_idf_em (IDF_EM, IDENTIFICAO_EMISSOR, SIT_REG) VALUES "
        "(0, '0-Emissão Propria', 'E'), (1, '1-Emissão de Terceiros', 'E')");
    executar("INSERT INTO fiscalztr_tpnf (tpNF, TIPO_NF, SIT_REG) VALUES (0, '0-Entrada', 'E'), (1, '1-Saida', 'E')");
    // Code 9 is cancelled, which gives lists something to leave out.
    executar(
        "INSERT INTO fiscalztr_nfe_tpemis (tpEmis, TIPODE_EMISSAONFe, SIT_REG) VALUES "
        "(1, '1-Emissão normal', 'E'), (2, '2-Contingência FS-IA', 'E'), (9, '9-Antiga', 'X')");
    executar(
        "INSERT INTO fiscalztr_nfe_iddest (idDest, DESTINO_OPERACAO, SIT_REG) VALUES "
        "(1, '1-Operação interna', 'E'), (2, '2-Operação interestadual', 'E')");
    executar(
        "INSERT INTO fiscalztr_nfe_finalidade (finNFe, NOME_FINNFe, SIT_REG) VALUES "
        "(1, '1-NF-e normal', 'E'), (4, '4-Devolução de mercadoria', 'E')");
    // Each operation carries its own direction and purpose. 5915 and 5202 are both outbound and
    // differ in finNFe, so filtering by direction alone returns two of them, and adding the
    // purpose leaves one.
    executar(
        "INSERT INTO fiscalztr_natoperacao (CNOP, NATUREZA_OPERACAO, tpNF, finNFe, SIT_REG) VALUES "
        "('5915', 'REMESSA PARA CONSERTO', 1, '1', 'E'), ('5202', 'DEVOLUCAO DE COMPRA', 1, '4', 'E'), "
        "('1915', 'ENTRADA PARA CONSERTO', 0, '1', 'E')");
    executar("INSERT INTO ztr_prenota (PRNF, NOME_PRENOTA, SIT_REG) VALUES (16, 'PRENOTA DE SERVIÇO SAIDA', 'E')");
    executar("INSERT INTO fiscalztr_ofe_idtipo (IDtOFE, TIPO_OFE, SIT_REG) VALUES (2, 'SERVIÇO', 'E')");
    // Documents store OFE 20 and nothing of its type; IDtOFE 2, inserted just above, is reached
    // through this row.
    executar("INSERT INTO fiscalztr_ofe (OFE, OPERACAO_ESPECIFICA, IDtOFE, SIT_REG) VALUES (20, 'CONSERTO', 2, 'E')");
    executar("INSERT INTO fiscalztr_sitdf (IDsitDF, SITUACAO, SIT_REG) VALUES (1, 'DOCUMENTO REGULAR', 'E')");
    executar(
        "REPLACE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES "
        "(825, 'CADASTRO ATIVO E CONFERIDO', 'E')");
    // The type selects the party table: 1 is sis_rs_cliente, 3 sis_rs_funcionario, 4
    // sis_rs_fornecedor and 10 sis_rs_empresa. Type 26 has a name but no party in this file.
    executar(
        "INSERT INTO sis_rs_idtipo (IDtRS, TIPO_RS, SIT_REG) VALUES (1, 'CLIENTE', 'E'), (3, 'FUNCIONARIO', 'E'), "
        "(4, 'FORNECEDOR', 'E'), (10, 'EMPRESA', 'E'), (26, 'PRESTADOR SERVICO', 'E')");
    executar(
        "INSERT INTO sis_rs_idcadastro (IDcRS, CADASTRO) VALUES (1, 'CADASTRO UNICO'), (3, 'MATRIZ'), "
        "(4, 'FILIAL')");
    executar("INSERT INTO meridano_anos (ANO, SIT_REG) VALUES ('2026', 'E'), ('2027', 'E')");
}

// Goes from country down to CEP, each row naming the one above it. CEP 9001 leads to district 10,
// city 3550308, state 35 and country 1058; a missing link would cut off the rest of the address
// for inner joins.
void partes()
{
    // two address chains: CEP 9001 in SAO PAULO, 9002 in RIO DE JANEIRO
    executar("INSERT INTO ztr_pais (cPAIS, PAIS) VALUES (1058, 'BRASIL')");
    executar(
        "INSERT INTO ztr_uf (cUF, UF, ESTADO, cPAIS) VALUES (35, 'SP', 'SAO PAULO', 1058), "
        "(33, 'RJ', 'RIO DE JANEIRO', 1058)");
    executar(
        "INSERT INTO ztr_cidade (cMun, CIDADE, cUF) VALUES (3550308, 'SAO PAULO', 35), "
        "(3304557, 'RIO DE JANEIRO', 33)");
    executar("INSERT INTO ztr_cidade_ddd (cMun, DDD) VALUES (3550308, 11), (3304557, 21)");
    executar("INSERT INTO ztr_regiao (cREGIAO, REGIAO) VALUES (1, 'ZONA SUL'), (2, 'CENTRO')");
    // A district names both its city and its region. CENTRO is the name of district 20 and also of
    // region 2, so the text alone does not tell which column was read.
    executar(
        "INSERT INTO ztr_bairro (cBAIRRO, BAIRRO, cMun, cREGIAO) VALUES (10, 'VILA MARIANA', 3550308, 1), "
        "(20, 'CENTRO', 3304557, 2)");
    executar("INSERT INTO ztr_logradouro (CLG, LOGRADOURO) VALUES (1, 'RUA'), (2, 'AVENIDA')");
    executar(
        "INSERT INTO ztr_cep (IDcep, CEP, ENDERECO, CLG, cBAIRRO) VALUES "
        "(9001, '04101-000', 'DOMINGOS DE MORAIS', 1, 10), (9002, '20040-000', 'RIO BRANCO', 2, 20)");
    executar("INSERT INTO ztr_complemento (CCE, NOME_CCE) VALUES (1, 'SEM COMPLEMENTO'), (2, 'SALA')");
    executar("INSERT INTO sis_rs_cliente_especie (IDeRS, ESPECIE_RS) VALUES (1, 'INDUSTRIA')");
    // IDeRS 1 has one meaning for customers and another for the company, so the code must be
    // looked up in the table of the party's type.
    executar("INSERT INTO sis_rs_empresa_especie (IDeRS, ESPECIE_RS) VALUES (1, 'PRESTADORA DE SERVIÇO')");

    // CRS 1 is the value G_CRS_EMPRESA receives at the end of carregarDocFiscal(); the two must
    // stay equal for the company to be found.
    executar(
        "INSERT INTO sis_rs_empresa (CRS, IDtRS, IDcRS, IDeRS, RAZAO_SOCIAL, FANTASIA, NOME_FILIAL, CLASSE, CNPJ, IE, "
        "indIEDest, IDcep, NUMERO, CE_E, CE_F, EaSis, SPS, SIT_REG) VALUES "
        "(1, 10, 3, 1, 'OFICINA MODELO LTDA', 'OFICINA MODELO', 'MATRIZ', 'J', '11.222.333/0001-81', "
        "'111.222.333.444', '1', 9001, '10', 'S', 'S', 'N', 824, 'E')");
    // Customer 300 has nearly every column filled, while 301 has no CNPJ, address or contact.
    // Screens that show 301 must cope with Null, and an inner join on IDcep drops it.
    executar(
        "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, IDeRS, CMZ, RAZAO_SOCIAL, FANTASIA, CLASSE, CNPJ, IE, "
        "indIEDest, "
        "IDcep, NUMERO, CCE, COMPLEMENTO, COND, CE_E, CE_F, EMAIL, CONTATO_PRINCIPAL, DT_EM, DT_ATUA, DT_NIVER, SPS, "
        "SIT_REG) VALUES "
        "(300, 1, 1, 1, 300, 'CLIENTE ALFA S/A', 'ALFA', 'J', '12.345.678/0001-95', '123.456.789.110', '1', 9001, "
        "'200', 2, 'CONJ 5', '0', 'N', 'S', 'compras@alfa.com.br', 'MARIA', '2020-03-15', '2026-11-02', NULL, 825, "
        "'E'), "
        "(301, 1, 1, 1, 301, 'CLIENTE BETA LTDA', 'BETA', 'J', NULL, 'ISENTO', NULL, NULL, NULL, NULL, NULL, NULL, "
        "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'E')");
    // CMZ names the headquarters: 302 points to itself and its branch 303 to 302. Document 574 has
    // CRS 303 and CMZ 302, so a search by CMZ 302 finds it and one by CRS 302 does not.
    executar(
        "INSERT INTO sis_rs_cliente (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL, CLASSE, SIT_REG) VALUES "
        "(302, 1, 3, 302, 'REDE MATRIZ SA', NULL, 'J', 'E'), (303, 1, 4, 302, 'REDE MATRIZ SA', 'FILIAL NORTE', "
        "'J', 'E')");
    // The delivery address uses CEP 9002 and its own CNPJ, while the customer row uses 9001, so
    // mixing up the two shows another city and state.
    executar(
        "INSERT INTO sis_rs_cliente_entrega (CRS, IDcep, NUMERO, CCE, COMPLEMENTO, CNPJ, IE) VALUES "
        "(300, 9002, '900', 2, 'ANDAR 3', '12.345.678/0002-76', 'ISENTO')");
    // Two suppliers are needed because documents 590 and 591 carry the same invoice number, one
    // from each.
    executar(
        "INSERT INTO sis_rs_fornecedor (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, CLASSE, SPS, SIT_REG) VALUES "
        "(400, 4, 1, 'FORNECEDOR UM LTDA', 'J', 825, 'E'), (401, 4, 1, 'FORNECEDOR DOIS LTDA', 'J', 825, 'E')");
    executar(
        "INSERT INTO sis_rs_funcionario (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, CLASSE, CPF, RG, SIT_REG) VALUES "
        "(500, 3, 1, 'JOAO FUNCIONARIO', 'F', '529.982.247-25', '12.345.678-9', 'E')");
}

// Each header's IDF_EM must agree with the table that gets its number: 0 goes to
// fiscal_arqlf_nfe_proprio and 1 to fiscal_arqlf_nfe_terceiro.
void documentos()
{
    // header: key, direction, issuer, model, party type and code, date, NF-e date, due date
    executar(
        "INSERT INTO fiscal_arqlf (NR_FISCAL, tpNF, IDF_EM, IDmDF, IDtRS, CRS, CMZ, DT_EM, DT_NFE, DT_VDF, tpEmis, "
        "idDest, FinNFe, CNOP, PRNF, OFE, IDSITDF, vTotProd, vTotNF, SPS, SIT_REG) VALUES "
        "(567, 1, 0, 55, 1, 300, 300, '2026-12-10', '2026-12-10', '2027-01-09', '1', 1, '1', '5915', 16, 20, 1, "
        "1500.5, 1600, 540, 'E'), "
        "(568, 1, 0, 55, 1, 300, 300, '2026-12-05', '2026-12-05', '2027-01-04', '1', 1, '1', '5915', 16, 20, 1, "
        "100, 100, 540, 'E'), "
        "(570, 1, 0, 55, 1, 300, 300, '2026-11-20', '2026-11-20', '2026-12-20', '1', 1, '1', '5915', 16, 20, 1, "
        "200, 200, 540, 'E'), "
        "(571, 1, 0, 55, 1, 300, 300, '2026-12-12', '2026-12-12', '2027-01-11', '1', 1, '1', '5915', 16, 20, 1, "
        "300, 300, 540, 'X'), "
        "(572, 1, 0, 55, 1, 301, 301, '2026-12-11', '2026-12-11', '2027-01-10', '1', 2, '1', '5915', 16, 20, 1, "
        "400, 400, 540, 'E'), "
        "(580, 0, 0, 55, 4, 400, 400, '2026-12-14', '2026-12-14', NULL, '1', 1, '1', '1915', 16, 20, 1, "
        "50, 50, 540, 'E'), "
        "(590, 1, 1, 55, 4, 400, 400, '2026-12-01', '2026-12-02', NULL, '1', 1, '1', '1915', NULL, NULL, 1, "
        "10, 10, 540, 'E'), "
        "(591, 1, 1, 55, 4, 401, 401, '2026-12-03', '2026-12-03', NULL, '1', 1, '1', '1915', NULL, NULL, 1, "
        "20, 20, 540, 'E'), "
        "(592, 1, 1, 55, 4, 400, 400, '2026-12-04', '2026-12-04', NULL, '1', 1, '1', '1915', NULL, NULL, 1, "
        "30, 30, 540, 'E'), "
        "(574, 1, 0, 55, 1, 303, 302, '2026-12-08', '2026-12-08', NULL, '2', 1, '1', '5915', 16, 20, 1, "
        "70, 70, 540, 'E')");
    // Document 574 has no row here, so it is an own document without a number. Document 571 is
    // cancelled in this table as well as in its header. IDdDFe is NR_FISCAL plus 9000, for example
    // 567 and 9567, and the key table below relies on it.
    executar(
        "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, IDdDFe, SIT_REG) VALUES "
        "(567, 1234, '2026-12-10', 9567, 'E'), (568, 1235, '2026-12-05', 9568, 'E'), "
        "(570, 1236, '2026-11-20', 9570, 'E'), (571, 1237, '2026-12-12', 9571, 'X'), "
        "(572, 1238, '2026-12-11', 9572, 'E'), (580, 2001, '2026-12-14', 9580, 'E')");
    // The access key is matched by NR_DF and IDdDFe, not by NR_FISCAL. Documents 1234 and 2001 get
    // one; the other own documents can be used for the case without a key.
    executar(
        "INSERT INTO fiscal_arqlf_nfe_proprio_chave (NR_DF, IDdDFe, CHAVE) VALUES (1234, 9567, ?), (2001, 9580, ?)",
        {CHAVE_567, CHAVE_580});
    // Number 4321 appears twice, for suppliers 400 and 401, so a third-party invoice is identified
    // by number and supplier together. Number 5555 is unique and gives a single match.
    executar(
        "INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, IDdDFe, SIT_REG) VALUES "
        "(590, 4321, '2026-12-01', 9590, 'E'), (591, 4321, '2026-12-03', 9591, 'E'), "
        "(592, 5555, '2026-12-04', 9592, 'E')");
    // the inbound document came in under a receipt protocol
    executar("INSERT INTO derec_rmr (RMR, IDtRMR, SPS, SIT_REG, DT_EM) VALUES (6801, 1, 49, 'E', '2026-12-14')");
    // Document 580 is inbound (tpNF 0) yet issued by the company itself (IDF_EM 0), so the receipt
    // link does not imply a third-party number.
    executar("INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (6801, 580, 'E')");
    // an own service invoice
    executar(
        "INSERT INTO fiscal_arqlf_nfse_proprio (PR_NFSe, NR_NFSe, DT_NFSe, SIT_REG) VALUES "
        "(700, 7001, '2026-12-09', 'E')");
    // Service invoices are keyed by PR_NFSe 700 and have no fiscal_arqlf header here; the number
    // 7001 is in the other table, joined by the same key.
    executar("INSERT INTO fiscal_arqlf_nfse (PR_NFSe, IDF_EM, SPS, SIT_REG) VALUES (700, 0, 512, 'E')");
}

void ncm()
{
    // Code 85171231 occurs with EX '02' and with a Null EX, so the code alone does not identify a
    // row, and comparing EX by equality misses the Null one. Its name holds a percent sign, a
    // wildcard in LIKE, so a search for that text must escape it. The codes are quoted to keep the
    // leading zero of 01012100.
    executar(
        "INSERT INTO fiscalztr_ncm (NCM, NOME_CLASSEFISCAL, EX) VALUES "
        "('84713012', 'MAQUINAS PORTATEIS', '01'), ('01012100', 'CAVALOS REPRODUTORES', NULL), "
        "('85171231', 'TELEFONES 100% DIGITAIS', '02'), ('85171231', 'TELEFONES 100% DIGITAIS', NULL)");
}

}  // namespace

// Must run before carregarDetalheDocumento(), which updates document 567 and adds documents for
// parties created here.
void carregarDocFiscal()
{
    catalogo();
    tabelasDeCodigos();
    partes();
    documentos();
    ncm();
    suporte::janelaPrincipal(QStringLiteral("7"));
    // This is global state that outlives the call, so code run later in the same process sees
    // company 1 until something else assigns it.
    G_CRS_EMPRESA = QStringLiteral("1");
}

}  // namespace oficina
