// Tax rates, base reduction, CFOP and exit nature on the workshop's tax tables, and the specific
// fiscal operation of a pre-note.

#include "support/oficina.h"
#include "support/suporte.h"

#include "fiscal/tributos.h"

#include "core/conexao.h"

#include "platform/erro.h"

using namespace fiscal;
using plataforma::Decimal;

namespace {

// Calls the tax lookups on the workshop's rows and edits those rows with SQL between calls to
// reach the inactive, missing and null cases. A rate that has no active row comes back as 0, while
// an active row with a null rate throws ErroExecucao. The edits add up within a test, so the order
// of its statements matters. The operation table at the end is a plain TEST without this fixture.
class Tributos : public oficina::Teste {
protected:
};

TEST_F(Tributos, PisAndCofinsOfTheRegime)
{
    // The first argument picks the regime and the second the row within it: regime 3 has a row for
    // 1 but none for 2.
    EXPECT_EQ(BUSCAR_ALIQUOTA_PIS(3, 1), Decimal::dePonto("1.65"));
    EXPECT_EQ(BUSCAR_ALIQUOTA_COFINS(3, 1), Decimal::dePonto("7.6"));
    EXPECT_EQ(BUSCAR_ALIQUOTA_PIS(1, 1), Decimal::dePonto("0.65"));  // Simples Nacional
    EXPECT_EQ(BUSCAR_ALIQUOTA_COFINS(2, 1), Decimal(3));
    EXPECT_EQ(BUSCAR_ALIQUOTA_PIS(3, 2), Decimal(0));  // no row
    EXPECT_TRUE(G_CONEXAO.nada());
    // stored with more than four decimals: rounded to four
    suporte::executar("UPDATE confmrd_fiscal_rn_tributos SET pPIS = 1.123456");
    // 1.123456 becomes 1.1235 because the fifth decimal is a 5; cutting the value off would give
    // 1.1234.
    EXPECT_EQ(BUSCAR_ALIQUOTA_PIS(3, 1), Decimal::dePonto("1.1235"));
    suporte::executar("UPDATE confmrd_fiscal_rn_tributos SET SIT_REG = 'X'");
    EXPECT_EQ(BUSCAR_ALIQUOTA_PIS(3, 1), Decimal(0));
    // an active row without a rate is a configuration error
    suporte::executar("UPDATE confmrd_fiscal_rn_tributos SET SIT_REG = 'E', pCOFINS = NULL");
    // The null must not pass for a rate of 0, which already means that no row was found. The
    // connection has to be closed on this path as well.
    EXPECT_THROW(BUSCAR_ALIQUOTA_COFINS(3, 1), plataforma::ErroExecucao);
    EXPECT_TRUE(G_CONEXAO.nada());
}

TEST_F(Tributos, IcmsRateBetweenStates)
{
    struct Caso {
        const char* origem;
        const char* destino;
        long long ncm, orig;
        const char* aliquota;
        bool regra;
    } casos[] = {
        {"SP", "SP", oficina::NCM, 0, "18", true},
        {"SP", "SP", oficina::NCM, 1, "18", true},   // inside a state the origin does not matter
        {"SP", "sp ", oficina::NCM, 1, "18", true},  // the same state, written otherwise
        {" sp", "SP", oficina::NCM, 0, "18", true},
        {"SP", "RJ", oficina::NCM, 1, "4", true},
        {"SP", "RJ", oficina::NCM, 3, "4", true},
        {"SP", "MG", oficina::NCM, 2, "4", false},  // imported goods: 4 without a rule too
        {"SP", "RJ", oficina::NCM, 0, "12", true},
        {"SP", "RJ", oficina::NCM, 8, "12", true},
        {"SP", "MG", oficina::NCM, 0, "0", false},  // no rule
        {"SP", "SP", 99999999, 0, "0", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.origem) + ">" + c.destino);
        // The "N" below makes the lookup work on the connection opened here and leave it open; the
        // scope closes it at the end of each round.
        core::ConexaoDoEscopo conexao("MERIDANO");
        const AliquotaIcms r = BUSCAR_ALIQUOTA_ICMS_UF(c.origem, c.destino, c.ncm, c.orig, "N");
        EXPECT_EQ(r.aliquota, Decimal::dePonto(c.aliquota));
        // The rate alone does not tell whether a rule exists: SP to MG gives 4 for origin 2 and 0
        // for origin 0, both with regraEncontrada false.
        EXPECT_EQ(r.regraEncontrada, c.regra);
        EXPECT_TRUE(G_CONEXAO.aberta());  // the caller's connection is left open
    }
    // With "S" the lookup opens and closes the connection itself, so no scope is needed around the
    // call.
    EXPECT_EQ(BUSCAR_ALIQUOTA_ICMS_UF("SP", "SP", oficina::NCM, 0, "S").aliquota, Decimal(18));
    EXPECT_TRUE(G_CONEXAO.nada());
    // a rule without its rate row gives 0
    suporte::executar("DELETE FROM FISCAL_RF_ICMS_ALQI WHERE NR_RF = 2");
    // Rule 2 itself is still there; with its rate row gone, the 12 found for SP to RJ above turns
    // into 0.
    EXPECT_EQ(BUSCAR_ALIQUOTA_ICMS_UF("SP", "RJ", oficina::NCM, 0, "S").aliquota, Decimal(0));
    // of two active rules the lowest number decides
    suporte::executar(
        "INSERT INTO FISCAL_RF (NR_RF, NCM, UF_Orig, UF_Dest, SIT_REG) VALUES (0, '84713012', 'SP', 'SP', 'E')");
    suporte::executar("INSERT INTO FISCAL_RF_ICMS_ALQI (NR_RF, pICMS_ORIG) VALUES (0, 17)");
    // Rule 0 now covers the same goods and states as the rule that gave 18, and its 17 wins.
    EXPECT_EQ(BUSCAR_ALIQUOTA_ICMS_UF("SP", "SP", oficina::NCM, 0, "S").aliquota, Decimal(17));
}

TEST_F(Tributos, BaseReduction)
{
    // The last argument selects one of two reductions, each with its own switch and rate: SP to SP
    // reduces for 1 and not for 2, SP to RJ the other way round.
    EXPECT_EQ(BUSCAR_REDUCAO_BASE_ICMS("SP", "SP", oficina::NCM, 1), Decimal::dePonto("33.33"));
    EXPECT_EQ(BUSCAR_REDUCAO_BASE_ICMS("SP", "SP", oficina::NCM, 2), Decimal(0));  // "N"
    EXPECT_EQ(BUSCAR_REDUCAO_BASE_ICMS("sp", "rj", oficina::NCM, 2), Decimal::dePonto("41.67"));
    EXPECT_EQ(BUSCAR_REDUCAO_BASE_ICMS("SP", "RJ", oficina::NCM, 1), Decimal(0));
    EXPECT_EQ(BUSCAR_REDUCAO_BASE_ICMS("SP", "MG", oficina::NCM, 1), Decimal(0));  // no rule
    suporte::executar("UPDATE FISCAL_RF_ICMS_RBC SET RBC_NV = 's' WHERE NR_RF = 1");
    EXPECT_EQ(BUSCAR_REDUCAO_BASE_ICMS("SP", "SP", oficina::NCM, 1), Decimal(0));  // the switch compares exactly
    suporte::executar("UPDATE FISCAL_RF_ICMS_RBC SET RBC_NV = 'S', pRedBC_ICMS_NV = NULL WHERE NR_RF = 1");
    // With the switch back at 'S' the rate is needed, so its null throws; a switch that is off
    // gives 0.
    EXPECT_THROW(BUSCAR_REDUCAO_BASE_ICMS("SP", "SP", oficina::NCM, 1), plataforma::ErroExecucao);
    EXPECT_TRUE(G_CONEXAO.nada());
}

TEST_F(Tributos, CfopAndExitNatureOfANature)
{
    EXPECT_EQ(BUSCAR_CFOP_NATUREZA_OPERACAO(56, "SP", "SP"), QString("5916"));
    EXPECT_EQ(BUSCAR_CFOP_NATUREZA_OPERACAO(56, "RJ", "SP"), QString("6916"));
    EXPECT_EQ(BUSCAR_CFOP_NATUREZA_OPERACAO(56, "sp", "SP"), QString("5916"));
    // Nature 57 exists, so its empty CFOP comes back as the text "0"; the unknown nature 99 gives
    // an empty optional instead.
    EXPECT_EQ(BUSCAR_CFOP_NATUREZA_OPERACAO(57, "RJ", "SP"), QString("0"));  // empty interstate CFOP
    EXPECT_FALSE(BUSCAR_CFOP_NATUREZA_OPERACAO(99, "SP", "SP").has_value());
    EXPECT_EQ(BUSCAR_NATUREZA_OPERACAO_SAIDA(56), 57);
    // 0 stands both for a nature without an exit nature and for an unknown one, so the result
    // cannot tell them apart.
    EXPECT_EQ(BUSCAR_NATUREZA_OPERACAO_SAIDA(57), 0);
    EXPECT_EQ(BUSCAR_NATUREZA_OPERACAO_SAIDA(99), 0);
    EXPECT_TRUE(G_CONEXAO.nada());
}

TEST(OperacaoEspecifica, OfeOfAPreNoteKindAndCfop)
{
    // The CFOP is compared as written, dot and spaces included: kind 20 gives 2 for "5102" but 12
    // for "5.102", and kind 4 gives 30 for "5916" but 0 with a leading space. The nature counts
    // for kind 2, where "5.949" gives 55 with nature 56 and 32 with 0 or 57.
    struct Caso {
        long long prnf;
        const char* cfop;
        long long cnop, ofe;
    } casos[] = {
        {1, "", 0, 30},       {2, "5.949", 56, 55}, {2, "5.949", 0, 32}, {2, "5.949", 57, 32}, {2, "5.102", 0, 0},
        {3, "6916", 0, 30},   {11, "6.903", 0, 36}, {20, "5102", 0, 2},  {20, "5.102", 0, 12}, {20, "", 0, 12},
        {68, "6949", 0, 55},  {68, "6.949", 0, 0},  {68, "5915", 0, 57}, {68, "5.915", 0, 0},  {70, "1915", 0, 20},
        {70, "1.915", 0, 0},  {70, "6.915", 0, 20}, {71, "2949", 0, 22}, {71, "5949", 0, 0},   {71, "1915", 0, 21},
        {13, "6.902", 0, 35}, {13, "5903", 0, 0},   {6, "5903", 0, 36},  {4, " 5916", 0, 0},   {4, "5916", 0, 30},
        {5, "x", 0, 89},      {7, "", 0, 35},       {8, "", 0, 30},      {9, "5916", 0, 31},   {17, "6949", 0, 32},
        {15, "5949", 0, 33},  {16, "6.916", 0, 30}, {18, "", 0, 37},     {62, "", 0, 1},       {69, "", 0, 25},
        {72, "", 0, 23},      {73, "", 0, 27},      {21, "5916", 0, 0},  {64, "5916", 0, 0},   {74, "5916", 0, 0},
        {79, "5916", 0, 0},   {0, "5916", 0, 0},    {-1, "5916", 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.prnf << " \"" << c.cfop << "\" " << c.cnop);
        EXPECT_EQ(DEFINIR_OFE_PRENOTA(c.prnf, QString::fromLatin1(c.cfop), c.cnop), c.ofe);
    }
}

}  // namespace
