// The one-statement runners on "MERIDANO": what each answers, the rows a query gives kept after
// the connection is closed, and the text left in G_SQL with the connection closed also when the
// statement fails.

#include "support/suporte.h"

#include "services/meridano.h"

#include "platform/erro.h"
#include "platform/globais.h"

#include <functional>

using plataforma::db::Recordset;

namespace {

class Meridano : public suporte::Teste {};

TEST_F(Meridano, AQueryKeepsItsRowsAfterTheConnectionIsClosed)
{
    suporte::executar(
        "INSERT INTO ztr_status (SPS, STATUS) VALUES (901, 'PRIMEIRO'), (902, 'SEGUNDO'), (903, 'OUTRO')");
    // Key 903 is inserted but not asked for, so a count of 2 shows that both values were bound.
    // The ORDER BY matters, because the checks below walk the rows in a fixed order.
    const QString sql = QStringLiteral("SELECT SPS, STATUS FROM ztr_status WHERE SPS IN (?, ?) ORDER BY SPS");
    Recordset rs = services::consultarMeridano(sql, {901, 902});
    EXPECT_TRUE(G_CONEXAO.nada()) << "the connection is closed and released";
    EXPECT_EQ(G_SQL, sql);
    ASSERT_EQ(rs.recordCount(), 2);
    // The connection is already released at this point, so these reads work only because the
    // Recordset carries its rows itself.
    EXPECT_EQ(rs["STATUS"].texto(), "PRIMEIRO");
    rs.moveNext();
    EXPECT_EQ(rs["SPS"].inteiro(), 902);
    EXPECT_EQ(rs["STATUS"].texto(), "SEGUNDO");
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
}

TEST_F(Meridano, AWriteAnswersTheRowsItChangedAndAnInsertItsNewKey)
{
    suporte::executar("INSERT INTO ztr_status (SPS, STATUS) VALUES (901, 'A'), (902, 'A'), (903, 'B')");
    // Values bind in the order of the question marks: C is the new status and A the one searched
    // for. Two of the three rows match, so the answer is 2, and the count below confirms it in the
    // table.
    EXPECT_EQ(
        services::executarMeridano(QStringLiteral("UPDATE ztr_status SET STATUS = ? WHERE STATUS = ?"), {"C", "A"}), 2);
    EXPECT_TRUE(G_CONEXAO.nada());
    EXPECT_EQ(suporte::consultar("SELECT COUNT(*) AS N FROM ztr_status WHERE STATUS = 'C'")["N"].inteiro(), 2);

    const QString insercao = QStringLiteral("INSERT INTO zxtemp_rmx_id (nLOG, SIT_REG) VALUES (?, 'E')");
    // The answer is the generated IDrmx, not a row count. Reading each row back by its key, 71 for
    // the first and 72 for the second, proves that the keys were not mixed up.
    const long long primeiro = services::inserirMeridano(insercao, {71});
    const long long segundo = services::inserirMeridano(insercao, {72});
    EXPECT_TRUE(G_CONEXAO.nada());
    EXPECT_EQ(G_SQL, insercao);
    EXPECT_GT(primeiro, 0);
    // each the key of its own row (a cluster steps its keys by its size: not one after the other)
    EXPECT_GT(segundo, primeiro);
    EXPECT_EQ(suporte::consultar("SELECT nLOG FROM zxtemp_rmx_id WHERE IDrmx = ?", {primeiro})["nLOG"].inteiro(), 71);
    EXPECT_EQ(suporte::consultar("SELECT nLOG FROM zxtemp_rmx_id WHERE IDrmx = ?", {segundo})["nLOG"].inteiro(), 72);
}

TEST_F(Meridano, AFailedStatementLeavesItsTextAndClosesTheConnection)
{
    // Wraps the three runners in one signature that drops their different answers, since only the
    // failure matters here.
    const struct {
        const char* nome;
        std::function<void(const QString&)> correr;
    } casos[] = {
        {"consultar", [](const QString& s) { services::consultarMeridano(s, {1}); }},
        {"executar", [](const QString& s) { services::executarMeridano(s, {1}); }},
        {"inserir", [](const QString& s) { services::inserirMeridano(s, {1}); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // All three cases run the same statement, so without this reset the text left by one case
        // would make the G_SQL check of the next pass by itself.
        G_SQL = QStringLiteral("antes");
        // The missing table makes the statement fail whichever runner sends it. The single bound
        // value matches the single question mark, so the parameter count is not what fails.
        const QString sql = QStringLiteral("UPDATE tabela_que_nao_existe SET X = ? WHERE 0");
        EXPECT_THROW(c.correr(sql), plataforma::ErroExecucao);
        EXPECT_EQ(G_SQL, sql) << "the failure report names the statement";
        EXPECT_TRUE(G_CONEXAO.nada()) << "the connection is closed also after a failure";
    }
}

}  // namespace
