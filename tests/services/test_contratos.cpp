// Service values by statistical account, contract prices and terms, and the contract kind of a
// product.

#include "support/suporte.h"

#include "core/conexao.h"
#include "services/contratos.h"

using namespace services;
using plataforma::Decimal;
using plataforma::Valor;

namespace {

class Contratos : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        // contracts: 600 party 100 (account 17, kind 1); 70000 headquarters 55 / party 300 (17,
        // kind 2); 800 headquarters 66 / party 400 (kind 1); 900 a customer's (type 2), cancelled 950
        suporte::executar(
            "INSERT INTO adm_contrato (NR_CTRATO, CRS, IDtRS, CMZ, CCSP, cCSF, SIT_REG) VALUES "
            "(600, 100, 4, 0, 17, 1, 'E'), (70000, 300, 4, 55, 17, 2, 'E'), "
            "(800, 400, 4, 66, 18, 1, 'E'), (900, 500, 2, 0, 17, 1, 'E'), "
            "(950, 600, 4, 0, 17, 1, 'X')");
        suporte::executar(
            "INSERT INTO FIN_TABVALCONTRATO (NR_CTRATO, CODPROD, CCSP, vSERV, PRZe, SIT_REG) VALUES "
            "(500, 10, 12, 210.5, '15', 'E'), (600, 10, 17, 320.1234, '', 'E'), "
            "(70000, 10, 17, 999, '30', 'E'), (800, 10, 18, 44, NULL, 'E'), "
            "(900, 10, 17, 55, '5', 'E'), (950, 10, 17, 66, '5', 'E'), (600, 20, 17, NULL, '7', 'E'), "
            "(600, 30, 17, 12, '9', 'X')");
        suporte::executar(
            "INSERT INTO FIN_TABVALSERV (CCSP, CODPROD, vSERV, SIT_REG) VALUES "
            "(11, 10, 150.25, 'E'), (15, 10, 90, 'E'), (11, 20, 7, 'X'), (11, 30, NULL, 'E')");
        suporte::executar("INSERT INTO os_orca (NR_OS, vSERV, SIT_REG) VALUES (1001, 75.5, 'E'), (1002, 80, 'X')");
    }
};

TEST_F(Contratos, ServiceValueComesFromTheSourceOfItsAccount)
{
    struct Caso {
        long long crs, cmz, ccsp, codprod, nrOs;
        const char* valor;  // as the gate reads it
    } casos[] = {
        {100, 0, 11, 10, 0, "150,25"},                                  // general price table
        {100, 0, 11, 99, 0, "0"},                                       // no price row
        {100, 0, 11, 20, 0, "0"},                                       // only a cancelled one
        {100, 0, 15, 10, 0, "90"},       {100, 0, 12, 10, 0, "210,5"},  // any contract of the account
        {100, 0, 17, 10, 0, "320,1234"},                                // the party's own contract
        {999, 0, 17, 10, 0, "0"},     // no contract: other contracts' prices do not count
        {600, 0, 17, 10, 0, "0"},     // its contract is cancelled
        {100, 55, 17, 10, 0, "999"},  // the headquarters code finds the contract, the party is ignored
        {300, 66, 17, 10, 0, "0"},    // headquarters 66 has no contract of account 17
        {400, 66, 18, 10, 0, "44"},      {0, 0, 13, 0, 1001, "75,5"},  // the order's budget
        {0, 0, 13, 0, 1002, "0"},                                      // cancelled budget
        {100, 0, 16, 10, 1001, "0"},     {100, 0, 45, 10, 1001, "0"},
    };
    core::ConexaoDoEscopo conexao("MERIDANO");
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "CCSP " << c.ccsp << " CRS " << c.crs << " CMZ " << c.cmz);
        const Valor v = BUSCAR_VALOR_SERVICO(c.crs, c.cmz, c.ccsp, c.codprod, c.nrOs);
        EXPECT_EQ(v.texto(), QString::fromUtf8(c.valor));
        EXPECT_TRUE(G_CONEXAO.aberta());  // the caller's connection stays open
    }
}

TEST_F(Contratos, NoPriceIsTheWholeNumberZeroAndAnEmptyPriceStaysEmpty)
{
    core::ConexaoDoEscopo conexao("MERIDANO");
    const Valor semPreco = BUSCAR_VALOR_SERVICO(100, 0, 11, 99, 0);
    EXPECT_EQ(semPreco.tipo(), Valor::Tipo::Inteiro);
    EXPECT_EQ(semPreco.inteiro(), 0);
    EXPECT_TRUE(BUSCAR_VALOR_SERVICO(100, 0, 11, 30, 0).ehNulo());
    EXPECT_EQ(BUSCAR_VALOR_SERVICO(100, 0, 17, 10, 0).decimal(), Decimal::dePonto("320.1234"));
}

TEST_F(Contratos, AccountsWithoutASourceReadNothing)
{
    // no connection at all: a statement would be runtime error 91
    EXPECT_EQ(BUSCAR_VALOR_SERVICO(100, 0, 16, 10, 1001).inteiro(), 0);
}

TEST_F(Contratos, ContractValueOfAProductForASupplier)
{
    EXPECT_EQ(BUSCAR_VALOR_CONTRATO_CLIENTE(100, 10), Decimal::dePonto("320.1234"));
    EXPECT_TRUE(G_CONEXAO.nada());                                    // opened and released its own connection
    EXPECT_EQ(BUSCAR_VALOR_CONTRATO_CLIENTE(300, 10), Decimal(999));  // the contract by party code
    EXPECT_EQ(BUSCAR_VALOR_CONTRATO_CLIENTE(100, 99), Decimal(0));    // no price for the product
    EXPECT_EQ(BUSCAR_VALOR_CONTRATO_CLIENTE(500, 10), Decimal(0));    // a customer's contract (type 2)
    EXPECT_EQ(BUSCAR_VALOR_CONTRATO_CLIENTE(100, 30), Decimal(0));    // cancelled price row
    try {
        BUSCAR_VALOR_CONTRATO_CLIENTE(100, 20);
        FAIL() << "a price row without a value is a runtime error";
    } catch (const plataforma::ErroExecucao& e) {
        EXPECT_EQ(e.numero(), 94);
    }
    EXPECT_TRUE(G_CONEXAO.nada());

    core::ConexaoDoEscopo conexao("MERIDANO");
    EXPECT_EQ(BUSCAR_VALOR_CONTRATO_CLIENTE_CONEXAO(400, 10), Decimal(44));
    EXPECT_TRUE(G_CONEXAO.aberta());
}

TEST_F(Contratos, TermOfAProductUnderAContract)
{
    core::ConexaoDoEscopo conexao("MERIDANO");
    EXPECT_EQ(BUSCAR_PRAZO_CONTRATO(500, 10), 15);
    EXPECT_EQ(BUSCAR_PRAZO_CONTRATO(70000, 10), 30);  // contract numbers past 16 bits
    EXPECT_EQ(BUSCAR_PRAZO_CONTRATO(600, 10), 0);     // empty term
    EXPECT_EQ(BUSCAR_PRAZO_CONTRATO(800, 10), 0);     // Null term
    EXPECT_EQ(BUSCAR_PRAZO_CONTRATO(600, 30), 0);     // cancelled row
    EXPECT_EQ(BUSCAR_PRAZO_CONTRATO(12345, 10), 0);
}

TEST_F(Contratos, ContractKindOfAProduct)
{
    struct Caso {
        long long codprod, crs, cmz;
        int tipo;
    } casos[] = {
        {10, 100, 0, 1},     // kind 1 with a price row
        {99, 100, 0, 3},     // kind 1 without one
        {10, 300, 0, 3},     // kind 2, even with a price row
        {10, 12345, 66, 1},  // by headquarters code, the party ignored
        {10, 100, 55, 3},    // headquarters 55: kind 2
        {10, 500, 0, 3},     // only a customer's contract (type 2)
        {10, 600, 0, 3},     // only a cancelled contract
        {10, 777, 0, 3},     // no contract
    };
    core::ConexaoDoEscopo conexao("MERIDANO");
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "product " << c.codprod << " CRS " << c.crs << " CMZ " << c.cmz);
        EXPECT_EQ(VERIFICAR_CONTRATO_PRODUTO(c.codprod, c.crs, c.cmz), c.tipo);
    }
}

}  // namespace
