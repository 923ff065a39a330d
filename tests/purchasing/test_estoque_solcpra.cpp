// The purchase request's stock lookup at the procedure: which products a stock search lists, by
// the stock kind, the production kind, the balance option, the query kind and its input, and in
// which order; the cells of a product; when the stock options list again; the register rows of the
// "DG-" kinds; the picked product's detail; the open request of a part raised from service.

#include "support/suporte.h"

#include "purchasing/estoque_solcpra.h"

using namespace purchasing;
using registers::Casamento;

namespace {

class EstoqueSolcpraProcedimentos : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        // 1 and 2 in the repair stock (2 in the sale stock too), 3 without stock attributes, 6 of
        // another production kind; 4 a service product, 5 withdrawn: never listed
        suporte::executar(
            "INSERT INTO sis_produto (CODPROD, CODIGO, NOME_PRODUTO, DESCRICAO_PRODUTO, TC, cFABR, cMAR, cMODE, NCM, "
            "IduCOM, SIT_REG) VALUES "
            "(1, 'A-1', 'ALFA PLACA', 'PLACA ALFA DE TESTE', 'E', 1, 11, 21, '85044090', 1, 'E'), "
            "(2, 'B-2', 'BETA PLACA', NULL, 'E', 99, 12, NULL, NULL, NULL, 'E'), "
            "(3, 'C-3', 'GAMA FONTE', NULL, 'E', 1, NULL, NULL, NULL, NULL, 'E'), "
            "(4, 'D-4', 'DELTA PLACA', NULL, 'S', NULL, NULL, NULL, NULL, NULL, 'E'), "
            "(5, 'E-5', 'EPSILON PLACA', NULL, 'E', NULL, NULL, NULL, NULL, NULL, 'X'), "
            "(6, 'F-6', 'PLACA 100%', NULL, 'E', 1, NULL, NULL, NULL, NULL, 'E')");
        suporte::executar(
            "INSERT INTO sis_produto_estoque (CODPROD, ER, EV, cPE, CG, cTIT, cGRP, cCATEG, PARTNUMBER, SPE, SIT_REG) "
            "VALUES (1, 'S', 'N', 10, 5, 7, 8, 9, 'PN-A', 3, 'E'), (2, 'S', 'S', 10, NULL, NULL, NULL, NULL, NULL, "
            "NULL, "
            "'E'), (6, 'S', 'N', 20, NULL, NULL, NULL, NULL, NULL, NULL, 'E')");
        suporte::executar(
            "INSERT INTO sis_produto_estoque_qtde (CODPROD, QTD_ER, QTD_EV, QTD_SALDO, QTD_ATUAL, QTD_PEDIDO, "
            "QTD_RSVA, "
            "QTD_MTGE, QPEV, SIT_REG) VALUES (1, 3, 0, 3, 3, 1, 2, 1, 1, 'E'), (2, 0, 2, 0, 9, NULL, NULL, NULL, NULL, "
            "'E'), (6, 5, 0, 5, 5, NULL, NULL, NULL, NULL, 'E')");
        suporte::executar(
            "INSERT INTO sis_produto_estoque_valor (CODPROD, PRECO_VDA, PRECO_RVDA, SIT_REG) VALUES "
            "(1, 1234.5, 1000, 'E'), (6, 10, NULL, 'E')");
        suporte::executar(
            "INSERT INTO sis_produto_estoqueztr_producao (CPE, NOME_PRODUCAO, SIT_REG) VALUES (10, 'NORMAL', 'E'), "
            "(20, 'ESPECIAL', 'E')");
        suporte::executar("INSERT INTO sis_produto_estoqueztr_garantia (CG, GARANTIA) VALUES (5, 'SEIS MESES')");
        suporte::executar("INSERT INTO sis_produto_estoqueztr_spe (SPE, SITUACAO) VALUES (3, 'EM LINHA')");
        suporte::executar("INSERT INTO fiscalztr_unidade_comercial (IduCOM, uCOM, SIT_REG) VALUES (1, 'PC', 'E')");
        suporte::executar("INSERT INTO sis_produto_fabr (cFABR, FABRICANTE, SIT_REG) VALUES (1, 'FAB UM', 'E')");
    }
    static QStringList codigos(const std::vector<service::LinhaEstoque>& linhas)
    {
        QStringList r;
        for (const service::LinhaEstoque& l : linhas) r << l.chave;
        return r;
    }
};

// The products a search lists: a live stock product (TC 'E') of the stock kind's flag, of the
// production kind unless "TODOS", with a balance under "Atual", under the condition of the query
// kind and its input, in the order chosen.
TEST_F(EstoqueSolcpraProcedimentos, TheProductsASearchListsAndTheirOrder)
{
    const FiltroEstoqueSolcpra base{
        "3", "10", false, false, "DIRETO GRID", "", "", "PLACA", Casamento::QualquerParte, "DESCRIÇÃO"};
    struct Caso {
        const char* nome;
        std::function<void(FiltroEstoqueSolcpra&)> mudar;
        QStringList produtos;
    };
    const Caso casos[] = {
        {"the repair stock of the normal production", [](FiltroEstoqueSolcpra&) {}, {"1", "2"}},
        {"every production kind", [](FiltroEstoqueSolcpra& f) { f.producaoTodos = true; }, {"1", "2", "6"}},
        {"the production kind of a product shown (ESPECIAL)", [](FiltroEstoqueSolcpra& f) { f.CPE = "20"; }, {"6"}},
        {"the sale stock's flag", [](FiltroEstoqueSolcpra& f) { f.TE = "1"; }, {"2"}},
        {"a kind without a flag",
         [](FiltroEstoqueSolcpra& f) {
             f.TE = "5";
             f.producaoTodos = true;
         },
         {"1", "2", "6"}},
        {"no stock kind",
         [](FiltroEstoqueSolcpra& f) {
             f.TE = "";
             f.producaoTodos = true;
             f.pesquisa = "";
         },
         {"1", "2", "3", "6"}},
        {"Atual: a balance in the repair stock",
         [](FiltroEstoqueSolcpra& f) {
             f.atual = true;
             f.producaoTodos = true;
         },
         {"1", "6"}},
        {"Atual without a stock kind: the balance",
         [](FiltroEstoqueSolcpra& f) {
             f.TE = "";
             f.atual = true;
             f.producaoTodos = true;
         },
         {"1", "6"}},
        {"a name's beginning",
         [](FiltroEstoqueSolcpra& f) {
             f.casamento = Casamento::Comeco;
             f.producaoTodos = true;
         },
         {"6"}},
        {"a name's end", [](FiltroEstoqueSolcpra& f) { f.casamento = Casamento::Fim; }, {"1", "2"}},
        {"a per-cent sign typed is a wildcard",
         [](FiltroEstoqueSolcpra& f) {
             f.pesquisa = "A%PLACA";
             f.casamento = Casamento::Comeco;
         },
         {"1"}},
        {"no match position: no name condition",
         [](FiltroEstoqueSolcpra& f) {
             f.pesquisa = "NADA";
             f.casamento = Casamento::Nenhum;
         },
         {"1", "2"}},
        {"a title",
         [](FiltroEstoqueSolcpra& f) {
             f.consulta = "TITULO";
             f.codProcura = "7";
         },
         {"1"}},
        {"a title not chosen yet", [](FiltroEstoqueSolcpra& f) { f.consulta = "TITULO"; }, {"1", "2"}},
        {"a group",
         [](FiltroEstoqueSolcpra& f) {
             f.consulta = "GRUPO";
             f.codProcura = "8";
         },
         {"1"}},
        {"a category",
         [](FiltroEstoqueSolcpra& f) {
             f.consulta = "CATEGORIA";
             f.codProcura = "9";
         },
         {"1"}},
        {"a manufacturer",
         [](FiltroEstoqueSolcpra& f) {
             f.consulta = "FABRICANTE";
             f.codProcura = "99";
         },
         {"2"}},
        {"a brand",
         [](FiltroEstoqueSolcpra& f) {
             f.consulta = "MARCA";
             f.codProcura = "12";
         },
         {"2"}},
        {"a model",
         [](FiltroEstoqueSolcpra& f) {
             f.consulta = "MODELO";
             f.codProcura = "21";
         },
         {"1"}},
        {"a register entry's code handed back",
         [](FiltroEstoqueSolcpra& f) {
             f.consulta = "DG-MARCA";
             f.codProcura = "11";
         },
         {"1"}},
        {"a sales table: no product column",
         [](FiltroEstoqueSolcpra& f) {
             f.consulta = "TABELA";
             f.codProcura = "5";
         },
         {"1", "2"}},
        {"a code",
         [](FiltroEstoqueSolcpra& f) {
             f.consulta = "CODIGO";
             f.codigo = "B-2";
         },
         {"2"}},
        {"a product key",
         [](FiltroEstoqueSolcpra& f) {
             f.consulta = "CODPROD";
             f.codigo = "1";
         },
         {"1"}},
        {"a product key that is no number",
         [](FiltroEstoqueSolcpra& f) {
             f.consulta = "CODPROD";
             f.codigo = "1X";
         },
         {}},
        {"a part number",
         [](FiltroEstoqueSolcpra& f) {
             f.consulta = "PARTNUMBER";
             f.codigo = "PN-A";
         },
         {"1"}},
        {"a customer's part number found",
         [](FiltroEstoqueSolcpra& f) {
             f.consulta = "PN CLIENTE";
             f.codProcura = "2";
         },
         {"2"}},
        {"a customer's part number not found", [](FiltroEstoqueSolcpra& f) { f.consulta = "PN CLIENTE"; }, {}},
        {"a kind the lookup does not know", [](FiltroEstoqueSolcpra& f) { f.consulta = "SERIE"; }, {"1", "2"}},
        {"the largest stock first",
         [](FiltroEstoqueSolcpra& f) {
             f.ordem = "ESTOQUE MAIOR";
             f.producaoTodos = true;
         },
         {"2", "6", "1"}},
        {"the smallest stock first",
         [](FiltroEstoqueSolcpra& f) {
             f.ordem = "ESTOQUE MENOR";
             f.producaoTodos = true;
         },
         {"1", "6", "2"}},
        {"by code",
         [](FiltroEstoqueSolcpra& f) {
             f.ordem = "CODIGO";
             f.producaoTodos = true;
         },
         {"1", "2", "6"}},
        {"by the sale price",
         [](FiltroEstoqueSolcpra& f) {
             f.ordem = "PREÇO";
             f.producaoTodos = true;
         },
         {"2", "6", "1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FiltroEstoqueSolcpra f = base;
        c.mudar(f);
        EXPECT_EQ(codigos(LER_ESTOQUE_SOLCPRA(f)), c.produtos);
    }
}

// The sixteen cells of a product: prices masked, the counter of the stock kind as "DISPONIVEL"
// (none without a kind), a missing warranty or manufacturer "Descadastrado".
TEST_F(EstoqueSolcpraProcedimentos, TheCellsOfAProduct)
{
    FiltroEstoqueSolcpra f{"3", "10", false, false, "CODIGO", "", "A-1", "", Casamento::QualquerParte, ""};
    auto linhas = LER_ESTOQUE_SOLCPRA(f);
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].texto, (QStringList{"A-1", "ALFA PLACA", "1.234,50", "1.000,00", "3", "1", "3", "SEIS MESES",
                                            "NORMAL", "PN-A", "", "FAB UM", "2", "1", "", "1"}));
    EXPECT_FALSE(linhas[0].opcao);
    f.codigo = "B-2";
    f.TE = "1";
    linhas = LER_ESTOQUE_SOLCPRA(f);
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].texto, (QStringList{"B-2", "BETA PLACA", "", "", "2", "", "9", "Descadastrado", "NORMAL", "",
                                            "", "Descadastrado", "", "", "", "2"}));
    f.TE = "";
    EXPECT_EQ(LER_ESTOQUE_SOLCPRA(f).at(0).texto.at(4), "") << "no stock kind, no counter";
    f.TE = "0";
    EXPECT_EQ(LER_ESTOQUE_SOLCPRA(f).at(0).texto.at(4), "0") << "another kind: the balance";
}

// When "Atual" and "Geral" list the search in force again: a register code chosen for the kinds
// that list by it, the code typed for "CODIGO" and "PARTNUMBER", the name typed for "DIRETO GRID".
TEST_F(EstoqueSolcpraProcedimentos, WhenTheStockOptionsListAgain)
{
    struct Caso {
        const char* consulta;
        const char *chave, *codigo, *pesquisa;
        bool recarrega;
    };
    const Caso casos[] = {
        {"GRUPO", "1", "", "", true},         {"GRUPO", "", "X", "X", false},     {"TITULO", "1", "", "", true},
        {"MODELO", "1", "", "", true},        {"FABRICANTE", "1", "", "", true},  {"TABELA", "1", "", "", true},
        {"DESCRIÇÃO", "1", "", "", true},     {"CATEGORIA", "1", "", "", false},  {"MARCA", "1", "", "", false},
        {"PROMOÇÃO", "1", "", "", false},     {"CODIGO", "", "X", "", true},      {"PARTNUMBER", "", "X", "", true},
        {"CODIGO", "1", "", "X", false},      {"CODPROD", "", "1", "", false},    {"DIRETO GRID", "", "", "X", true},
        {"DIRETO GRID", "1", "X", "", false}, {"DG-TITULO", "1", "", "X", false}, {"PN CLIENTE", "1", "", "", false},
        {"SERIE", "1", "1", "1", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.consulta) + " " + c.chave + "/" + c.codigo + "/" + c.pesquisa);
        EXPECT_EQ(RECARREGAR_COM_OPCAO(QString::fromUtf8(c.consulta), QString::fromLatin1(c.chave),
                                       QString::fromLatin1(c.codigo), QString::fromLatin1(c.pesquisa)),
                  c.recarrega);
    }
}

// The register rows of a "DG-" kind: the live entries whose name matches, with the register's word
// and code; none for a kind that searches no register.
TEST_F(EstoqueSolcpraProcedimentos, TheRegisterRowsOfADgKind)
{
    suporte::executar(
        "INSERT INTO sis_produto_estoque_cad_titulo (cTIT, NOME_TITULO, SIT_REG) VALUES (7, 'PLACAS', 'E'), "
        "(8, 'PLACAS VELHAS', 'X'), (9, 'FONTES', 'E')");
    suporte::executar(
        "INSERT INTO sis_produto_servico_modelo (cMODE, NOME_MODELO, SIT_REG) VALUES (31, 'MODELO DE SERVICO', 'E')");
    auto linhas = LER_REGISTROS_SOLCPRA(QStringLiteral("DG-TITULO"), QStringLiteral("PLACA"), Casamento::QualquerParte);
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_TRUE(linhas[0].opcao);
    EXPECT_EQ(linhas[0].chave, "7");
    EXPECT_EQ(linhas[0].texto, (QStringList{service::MARCA_OPCAO, "TITULO", "7", "PLACAS"}));
    EXPECT_EQ(LER_REGISTROS_SOLCPRA(QStringLiteral("DG-TITULO"), QStringLiteral("TES"), Casamento::Fim).size(), 1u);
    EXPECT_TRUE(LER_REGISTROS_SOLCPRA(QStringLiteral("DG-TITULO"), QStringLiteral("TES"), Casamento::Comeco).empty());
    // the service models' register, not the brands' models
    linhas = LER_REGISTROS_SOLCPRA(QStringLiteral("DG-MODELO"), QStringLiteral("SERVICO"), Casamento::QualquerParte);
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].texto.at(1), "MODELO");
    EXPECT_TRUE(
        LER_REGISTROS_SOLCPRA(QStringLiteral("TITULO"), QStringLiteral("PLACA"), Casamento::QualquerParte).empty());
}

// The picked product's detail: a Null text is empty, a Null counter "0", a product without a stock
// record has no production kind, warranty or situation; a withdrawn one is not found. Its stock is
// the units on the shelf (3), not the one unit on an open sale order.
TEST_F(EstoqueSolcpraProcedimentos, TheDetailOfAPickedProduct)
{
    const auto a = BUSCAR_PRODUTO_SOLCPRA(1);
    ASSERT_TRUE(a);
    EXPECT_EQ((QStringList{a->CODIGO, a->NOME_PRODUTO, a->DESCRICAO_PRODUTO, a->CPE, a->uCOM, a->NCM, a->PARTNUMBER,
                           a->CG, a->GARANTIA, a->SITUACAO, a->QTD_ATUAL, a->QTD_RSVA, a->QTD_MTGE, a->QTD_SALDO}),
              (QStringList{"A-1", "ALFA PLACA", "PLACA ALFA DE TESTE", "10", "PC", "85044090", "PN-A", "5",
                           "SEIS MESES", "EM LINHA", "3", "2", "1", "3"}));
    const auto c = BUSCAR_PRODUTO_SOLCPRA(3);
    ASSERT_TRUE(c);
    EXPECT_EQ((QStringList{c->DESCRICAO_PRODUTO, c->CPE, c->uCOM, c->CG, c->SITUACAO, c->QTD_ATUAL, c->QTD_RSVA, c->QTD_MTGE,
                           c->QTD_SALDO}),
              (QStringList{"", "", "", "", "", "0", "0", "0", "0"}));
    EXPECT_FALSE(BUSCAR_PRODUTO_SOLCPRA(5)) << "withdrawn";
    EXPECT_FALSE(BUSCAR_PRODUTO_SOLCPRA(77));
}

// The open request of a part raised from service: by code an item not finished, by name (a part
// outside the register) an item whose request situation is not finished.
TEST_F(EstoqueSolcpraProcedimentos, TheOpenRequestOfAPart)
{
    suporte::executar(
        "INSERT INTO estoque_scpra_pedido (NR_SCPRA, ITEM, C_PECA, NOME_PECA, SIT_SCPRA, SIT_REG) VALUES "
        "(9001, 1, 'A-1', 'ALFA PLACA', 'I', 'E'), (9002, 1, 'B-2', 'BETA PLACA', 'I', 'F'), "
        "(9003, 1, 'C-3', NULL, NULL, NULL), (9004, 1, NULL, 'PECA LIVRE', 'F', 'E'), "
        "(9005, 1, NULL, 'NOVA PECA', NULL, 'E')");
    struct Caso {
        bool porNome;
        const char* valor;
        std::optional<QString> numero;
    };
    const Caso casos[] = {{false, "A-1", "9001"},       {false, "B-2", std::nullopt},
                          {false, "C-3", "9003"},       {false, "Z-9", std::nullopt},
                          {true, "NOVA PECA", "9005"},  {true, "PECA LIVRE", std::nullopt},
                          {true, "BETA PLACA", "9002"}, {true, "NENHUMA", std::nullopt}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        const QString v = QString::fromLatin1(c.valor);
        EXPECT_EQ(c.porNome ? SOLICITACAO_ABERTA_DO_NOME(v) : SOLICITACAO_ABERTA_DA_PECA(v), c.numero);
    }
    EXPECT_EQ(AVISO_SOLICITACAO_ABERTA(QStringLiteral("9001")),
              QStringLiteral("POR FAVOR VERIFIQUE ,JA EXITE UMA SOLICITAÇÃO DE COMPRA DESTE PRODUTO -NR SCPRA >>9001"));
}

}  // namespace
