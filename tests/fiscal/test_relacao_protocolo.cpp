// The link of a fiscal document to its protocol.

#include "support/suporte.h"

#include "fiscal/relacao_protocolo.h"

#include <stdexcept>

using namespace fiscal;

namespace {

// Writes links with GRAVAR_RELACAO_PROTOCOLO_FISCAL to the outgoing and the incoming table and
// reads the rows back with SQL, then checks that other table names throw std::logic_error and
// leave no row. Both tests also check G_CONEXAO.nada(): the call must not leave the shared
// connection open.
class RelacaoProtocolo : public suporte::Teste {};

TEST_F(RelacaoProtocolo, WritesALiveLinkWithTheProtocolFirst)
{
    // The arguments run table, fiscal number, protocol: 120 must land in NR_FISCAL and 45 in RMX,
    // which is RMR in the incoming table.
    GRAVAR_RELACAO_PROTOCOLO_FISCAL("fiscal_arqlf_arqsaida", 120, 45);
    EXPECT_TRUE(G_CONEXAO.nada());
    auto rs = suporte::consultar("SELECT RMX, NR_FISCAL, SIT_REG FROM fiscal_arqlf_arqsaida");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["RMX"].inteiro(), 45);
    EXPECT_EQ(rs["NR_FISCAL"].inteiro(), 120);
    EXPECT_EQ(rs["SIT_REG"].texto(), "E");

    GRAVAR_RELACAO_PROTOCOLO_FISCAL("fiscal_arqlf_arqentrada", 120, 45);
    rs = suporte::consultar("SELECT RMR, NR_FISCAL, SIT_REG FROM fiscal_arqlf_arqentrada");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["RMR"].inteiro(), 45);
    EXPECT_EQ(rs["NR_FISCAL"].inteiro(), 120);

    // the same link again: a second live row
    GRAVAR_RELACAO_PROTOCOLO_FISCAL("fiscal_arqlf_arqsaida", 120, 45);
    EXPECT_EQ(suporte::contar("fiscal_arqlf_arqsaida", "RMX = 45 AND NR_FISCAL = 120 AND SIT_REG = 'E'"), 2);
}

TEST_F(RelacaoProtocolo, AnyOtherTableIsAProgrammingError)
{
    // The name is matched with its case, so the upper-case spelling of an accepted table is
    // refused too.
    for (const char* tabela : {"FISCAL_ARQLF_ARQSAIDA", "fiscal_arqlf", ""}) {
        SCOPED_TRACE(tabela);
        EXPECT_THROW(GRAVAR_RELACAO_PROTOCOLO_FISCAL(tabela, 120, 45), std::logic_error);
        EXPECT_TRUE(G_CONEXAO.nada());  // never opened
    }
    EXPECT_EQ(suporte::contar("fiscal_arqlf_arqsaida"), 0);
}

}  // namespace
