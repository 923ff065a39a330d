// Code and text lookups and the configuration readers: each lookup's value, and its answers for
// a missing row and for a Null column.

#include "support/suporte.h"

#include "core/conexao.h"

#include "services/consultas_gerais.h"

#include "platform/controles.h"

#include <functional>

using namespace services;
using plataforma::Decimal;
using plataforma::Valor;

namespace {

// Seeds rows with suporte::executar, calls the lookups and compares what they answer for a value,
// a Null, a cancelled row (SIT_REG 'X') and a missing row. The lookups follow two connection
// patterns. Where a test opens nothing itself, it checks that G_CONEXAO is empty again after the
// calls. Where a test holds a core::ConexaoDoEscopo, the lookup works on that connection and must
// leave it open. The repair result rule needs no rows, so it is checked from a table of cases and
// then by an exhaustive search over its inputs.
class Consultas : public suporte::Teste {};

// A lookup that answers a text, over a fixture with one row that has the value, one whose
// column is Null, and a key that no row has.
struct CasoTexto {
    const char* nome;
    // Statements separated by semicolons. The test splits the text at every semicolon, so a quoted
    // value in a fixture must not contain one.
    const char* fixture;
    std::function<QString(int chave)> consultar;  // keys: 1 the value, 2 the Null, 3 no row
    const char* valor;
    // The initializers give the no-row text before the Null text, although the test asks for the
    // Null key first. Both are plain strings, so swapping them still compiles and only shows up as
    // a failed comparison.
    const char* nenhum;
    const char* nulo;
};

TEST_F(Consultas, TextLookupsAnswerTheValueAndTheirOwnTextsForNoRowAndNull)
{
    // Key 3 reaches "no row" in two ways. The first two cases insert nothing for it, while the
    // selection and procedure cases insert a row with SIT_REG 'X', which must count as missing. In
    // the last case the key is the module code, with the form fixed at 7, so the fixture gives CMS
    // the same numbers as PRC.
    const CasoTexto casos[] = {
        {"partn",
         "INSERT INTO sis_rs_cliente_partn (CRS, cPARTN) VALUES (1, 10), (2, 20);"
         "INSERT INTO SIS_PRODUTO_PARTN (cPARTN, PARTN) VALUES (10, 'REGRA A'), (20, NULL)",
         [](int k) { return BUSCAR_PARTN_CLIENTE(k); }, "REGRA A", "AUSENTE", "AUSENTE"},
        {"status", "INSERT INTO ztr_status (SPS, STATUS) VALUES (1, 'TECNICO'), (2, NULL)",
         [](int k) { return BUSCAR_DESCRICAO_STATUS("MERIDANO", k); }, "TECNICO", "", ""},
        {"selecao",
         "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES "
         "(11, 1, 'INCLUIR', 'E'), (12, 2, NULL, 'E'), (13, 3, 'CANCELADO', 'X')",
         [](int k) { return BUSCAR_SELECAO_POR_PRC(k); }, "INCLUIR", "SEM PRC", "VERIFICAR CAMPO NULO"},
        {"procedimento",
         "INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES "
         "(1, 'ENTRADA', 7, 1, 'E'), (2, NULL, 7, 2, 'E'), (3, 'VELHO', 7, 3, 'X')",
         [](int k) { return BUSCAR_PROCEDIMENTO_POR_PRC(k); }, "ENTRADA", "NÃO OBTIDO-STR", "VERIFICAR CAMPO NULO"},
        {"procedimento do formulario",
         "INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES "
         "(1, 'ENTRADA', 7, 1, 'E'), (2, NULL, 7, 2, 'E'), (3, 'VELHO', 7, 3, 'X')",
         [](int k) { return BUSCAR_PROCEDIMENTO_POR_FORMULARIO_MODULO(Valor(7), k); }, "ENTRADA", "NÃO OBTIDO-STR",
         "VERIFICAR CAMPO NULO"},
    };
    for (const CasoTexto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The rows must be in place before the three lookups below.
        for (const QString& sql : QString::fromUtf8(c.fixture).split(';')) suporte::executar(sql);
        EXPECT_EQ(c.consultar(1), QString::fromUtf8(c.valor));
        EXPECT_EQ(c.consultar(2), QString::fromUtf8(c.nulo));
        EXPECT_EQ(c.consultar(3), QString::fromUtf8(c.nenhum));
        EXPECT_TRUE(G_CONEXAO.nada()) << "the connection is closed and released";
        // All cases run inside one test, so the tables are emptied by hand between them. The two
        // procedure cases insert the same PRC values 1 to 3, and leftovers from the first would
        // mix with the rows of the second.
        for (const char* t : {"sis_rs_cliente_partn", "SIS_PRODUTO_PARTN", "ztr_status", "meridano_doc_pse_processo",
                              "meridano_doc_ast_procedimento"})
            suporte::executar(QStringLiteral("DELETE FROM %1").arg(t));
    }
}

TEST_F(Consultas, CodeLookupsAnswerZeroForNoRowNullOrACancelledRow)
{
    // 'INCLUIR' belongs to two live processes, 704 under procedure 2 and 705 under procedure 1.
    // 'NULO' has a live row whose own code is Null, and 'VELHO' exists only as a cancelled row.
    suporte::executar(
        "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES "
        "(704, 2, 'INCLUIR', 'E'), (705, 1, 'INCLUIR', 'E'), (NULL, 1, 'NULO', 'E'), "
        "(706, 1, 'VELHO', 'X')");
    // the documentation stages 4 and 5 under the test's own texts, in place of the installation's
    suporte::executar("DELETE FROM meridano_doc_pse_processo_status WHERE IDPSE IN (4, 5)");
    suporte::executar(
        "INSERT INTO meridano_doc_pse_processo_status (IDPSE, STATUS_PROCESSO, SIT_REG) VALUES "
        "(4, 'ABERTO', 'E'), (5, 'FECHADO', 'X')");
    suporte::executar("INSERT INTO meridano_doc_ast_topico (TOP, NOME_TOPICO, SIT_REG) VALUES (8, 'ESTOQUE', 'E')");
    suporte::executar("INSERT INTO meridano_doc_ast (AST, ASSUNTO, SIT_REG) VALUES (9, 'PEÇAS', 'E')");
    // The doubled apostrophe is SQL quoting: the stored text is O'BRIEN with a single one, the
    // same text the lookup is given further down.
    suporte::executar("INSERT INTO meridano_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES (31, 'O''BRIEN', 'E')");
    suporte::executar("INSERT INTO ztr_status (SPS, STATUS, OUT_PSE) VALUES (9105, 'X', 1330), (9106, 'Y', NULL)");

    // Without a procedure both 704 and 705 match, so the test only requires some process and does
    // not fix which one.
    EXPECT_NE(BUSCAR_PSE_POR_SELECAO("INCLUIR"), 0);
    // a selection text shared by two procedures is each one's own process
    EXPECT_EQ(BUSCAR_PSE_POR_SELECAO("INCLUIR", "1"), 705);
    EXPECT_EQ(BUSCAR_PSE_POR_SELECAO("INCLUIR", "2"), 704);
    EXPECT_EQ(BUSCAR_PSE_POR_SELECAO("INCLUIR", "3"), 0);
    // Procedure 1 does have this text, but only on the cancelled row 706, so the answer is the
    // same 0 as for procedure 3, which has no row.
    EXPECT_EQ(BUSCAR_PSE_POR_SELECAO("VELHO", "1"), 0);
    // The row is found, but its PSE is Null, and that reads as 0 too.
    EXPECT_EQ(BUSCAR_PSE_POR_SELECAO("NULO"), 0);
    EXPECT_EQ(BUSCAR_PSE_POR_SELECAO("VELHO"), 0);
    EXPECT_EQ(BUSCAR_ID_STATUS_PROCESSO("ABERTO"), 4);
    EXPECT_EQ(BUSCAR_ID_STATUS_PROCESSO("FECHADO"), 0);
    EXPECT_EQ(BUSCAR_CODIGO_TOPICO("ESTOQUE"), 8);
    EXPECT_EQ(BUSCAR_CODIGO_ASSUNTO("PEÇAS"), 9);
    EXPECT_EQ(BUSCAR_CODIGO_ASSUNTO("PECAS X"), 0);
    // a text key with an apostrophe is looked up as that text
    EXPECT_EQ(BUSCAR_CODIGO_RELATORIO("O'BRIEN"), 31);
    EXPECT_EQ(BUSCAR_PSE_SAIDA_STATUS(9105), 1330);
    // A stored Null and an absent status both give 0 here, so a caller cannot tell them apart. The
    // lookups in the next test keep that difference.
    EXPECT_EQ(BUSCAR_PSE_SAIDA_STATUS(9106), 0);
    EXPECT_EQ(BUSCAR_PSE_SAIDA_STATUS(107), 0);
    EXPECT_TRUE(G_CONEXAO.nada());
}

TEST_F(Consultas, ValueLookupsKeepNoRowApartFromAStoredNull)
{
    // module 18 under the test's own name, in place of the installation's
    suporte::executar("DELETE FROM MERIDANO18_MODULO WHERE CMS = 18");
    // The second row has a name but no code, which makes "SEM" the case of a row that is found
    // with a Null value.
    suporte::executar("INSERT INTO MERIDANO18_MODULO (CMS, NOME_MODULO) VALUES (18, 'KORVANTE'), (NULL, 'SEM')");
    suporte::executar("INSERT INTO MERIDANO18_FORMULARIO (CFS, FORMULARIO) VALUES (461, 'KORVANTE_FRMTECNICO')");
    suporte::executar("INSERT INTO ztr_prazodias (PRAZO, DIAS) VALUES ('30 DIAS', 30), ('A VISTA', NULL)");

    const ValorConsulta modulo = BUSCAR_CODIGO_MODULO("KORVANTE");
    // ASSERT rather than EXPECT, because the next line reads through the answer and must not run
    // when there is none.
    ASSERT_TRUE(modulo.has_value());
    EXPECT_EQ(modulo->inteiro(), 18);
    const ValorConsulta nulo = BUSCAR_CODIGO_MODULO("SEM");
    ASSERT_TRUE(nulo.has_value());
    EXPECT_TRUE(nulo->ehNulo());
    const ValorConsulta nenhum = BUSCAR_CODIGO_MODULO("OUTRO");
    EXPECT_FALSE(nenhum.has_value());
    // an empty answer shows as nothing and reads as 0
    EXPECT_EQ(nenhum.value_or(Valor()).texto(), "");
    EXPECT_EQ(nenhum.value_or(Valor()).inteiro(), 0);

    // Read without a has_value check, so this depends on the row for code 461 inserted above.
    EXPECT_EQ(BUSCAR_CODIGO_FORMULARIO("KORVANTE_FRMTECNICO")->inteiro(), 461);
    EXPECT_FALSE(BUSCAR_CODIGO_FORMULARIO("X").has_value());
    EXPECT_EQ(BUSCAR_DIAS_PRAZO("30 DIAS")->inteiro(), 30);
    EXPECT_TRUE(BUSCAR_DIAS_PRAZO("A VISTA")->ehNulo());
    EXPECT_FALSE(BUSCAR_DIAS_PRAZO("90 DIAS").has_value());

    // a form that is not registered (empty code) names no procedure
    suporte::executar(
        "INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES "
        "(1, 'TECNICO', 461, 18, 'E')");
    // The answer of the form lookup is passed on as it comes, present or absent. Here it carries
    // 461, which together with module 18 selects the procedure row.
    EXPECT_EQ(BUSCAR_PROCEDIMENTO_POR_FORMULARIO_MODULO(BUSCAR_CODIGO_FORMULARIO("KORVANTE_FRMTECNICO"), 18),
              "TECNICO");
    EXPECT_EQ(BUSCAR_PROCEDIMENTO_POR_FORMULARIO_MODULO(BUSCAR_CODIGO_FORMULARIO("X"), 18), "NÃO OBTIDO-STR");
    EXPECT_TRUE(G_CONEXAO.nada());
}

TEST_F(Consultas, StatusTextOfEachKindFromItsOwnTable)
{
    // Code 3 is stored in five tables with a different text in each, so reading the wrong table
    // shows up as the wrong text. Three of the tables hold the code as text, yet the lookup is
    // given the number 3 for every kind.
    suporte::executar("INSERT INTO SIS_SITSAIDA (SSP, STATUS) VALUES ('3', 'SAIDA 3')");
    suporte::executar("INSERT INTO ztr_status (SPS, STATUS) VALUES (3, 'MERIDANO 3')");
    suporte::executar("INSERT INTO SIS_SITENTRADA (SEP, STATUS) VALUES ('3', 'ENTRADA 3')");
    suporte::executar("INSERT INTO OSZTR_STCTRLS (STCTRLS, STATUS) VALUES ('3', 'CTRLEPF 3')");
    suporte::executar("INSERT INTO ZTR_STRME (STRME, STATUS) VALUES (3, 'RME 3')");
    // The kind is matched exactly, including case: "MERIDANO" finds its text, while "meridano"
    // gets the empty text of an unknown kind.
    const struct {
        const char* tipo;
        const char* texto;
    } casos[] = {{"SAIDA", "SAIDA 3"},
                 {"MERIDANO", "MERIDANO 3"},
                 {"STATUS DE ENTRADA", "ENTRADA 3"},
                 {"CTRLEPF", "CTRLEPF 3"},
                 {"RME", "RME 3"},
                 {"meridano", ""},
                 {"OUTRO", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        // A marker that a query would overwrite. It is set again on each pass, so the check after
        // the loop only sees the last case, and an unknown kind has to stay last in the table.
        G_SQL = "antes";
        EXPECT_EQ(BUSCAR_DESCRICAO_STATUS(c.tipo, 3), c.texto);
    }
    EXPECT_EQ(G_SQL, "antes") << "another kind runs no query";
}

TEST_F(Consultas, DocumentationTextOfAControlsCode)
{
    suporte::executar(
        "INSERT INTO meridano_doc_ast (AST, ASSUNTO, SIT_REG) VALUES (4, 'ESTOQUE', 'E'), (5, NULL, 'E')");
    plataforma::ui::Rotulo rotulo;
    // The lookup takes its code from the text of the control, so each call first puts the code
    // into the one shared label.
    const auto texto = [&](const char* codigo) {
        rotulo.setText(codigo);
        return BUSCAR_TEXTO_POR_CODIGO_DOC(&rotulo, "meridano_doc_ast", "AST", "ASSUNTO");
    };
    EXPECT_EQ(texto("4"), "ESTOQUE");
    EXPECT_EQ(texto("5"), "VERIFICAR CAMPO NULO");
    EXPECT_EQ(texto("6"), "NÃO OBTIDO-STR");
    // The whole text has to be taken as one code, which no row has. If it became part of the
    // condition, rows would match and a stored text would come back.
    EXPECT_EQ(texto("4 OR 1=1"), "NÃO OBTIDO-STR");
    EXPECT_TRUE(G_CONEXAO.nada());
}

TEST_F(Consultas, InstalmentDaysOfTheLastRowOfATerm)
{
    // Nothing is inserted for instalment 4, so asking for it covers a term that is found but has
    // no days for that instalment.
    suporte::executar(
        "INSERT INTO FINZTR_OPFI_PRAZO_FATURA (PRAZO_OPFI, PRAZO_1, PRAZO_2, PRAZO_3, PRAZO_6) VALUES "
        "('30/60/90', 30, 60, 90, 180)");
    core::ConexaoDoEscopo conexao("MERIDANO");
    // The instalment number picks the column: 3 answers PRAZO_3, which is 90, and 6 answers 180.
    // Numbers outside the columns (0 and 7), an unfilled column and an unknown term all answer 0.
    const struct {
        const char* prazo;
        int parcela;
        long long dias;
    } casos[] = {{"30/60/90", 1, 30}, {"30/60/90", 3, 90}, {"30/60/90", 6, 180}, {"30/60/90", 4, 0},
                 {"30/60/90", 7, 0},  {"30/60/90", 0, 0},  {"A VISTA", 1, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.parcela);
        EXPECT_EQ(BUSCAR_PRAZO_PARCELA_FATURA(c.prazo, c.parcela), c.dias);
    }
    EXPECT_TRUE(G_CONEXAO.aberta()) << "the caller's connection stays open";
}

TEST_F(Consultas, ColumnAndAbsenceOnTheCallersConnection)
{
    suporte::executar(
        "INSERT INTO fiscal_arqlf_transp (NR_FISCAL, cTP, SIT_REG) VALUES "
        "(10, 7, 'E'), (11, 8, 'X'), (12, NULL, 'E')");
    core::ConexaoDoEscopo conexao("MERIDANO");
    // The arguments are the key value, the table, the column to answer and the key column: this
    // reads cTP where NR_FISCAL is 10.
    EXPECT_EQ(BUSCAR_VALOR_CAMPO(10, "fiscal_arqlf_transp", "cTP", "NR_FISCAL"), 7);
    EXPECT_EQ(BUSCAR_VALOR_CAMPO(11, "fiscal_arqlf_transp", "cTP", "NR_FISCAL"), 0);
    EXPECT_EQ(BUSCAR_VALOR_CAMPO(12, "fiscal_arqlf_transp", "cTP", "NR_FISCAL"), 0);
    EXPECT_EQ(VERIFICAR_REGISTRO_AUSENTE(10, "fiscal_arqlf_transp", "NR_FISCAL"), "NAO");
    // Row 11 exists but is cancelled, so it counts as absent, just like 13, which was never
    // inserted.
    EXPECT_EQ(VERIFICAR_REGISTRO_AUSENTE(11, "fiscal_arqlf_transp", "NR_FISCAL"), "SIM");
    EXPECT_EQ(VERIFICAR_REGISTRO_AUSENTE(13, "fiscal_arqlf_transp", "NR_FISCAL"), "SIM");
    // G_CONSULTA is shared state left by the last lookup, the one for 13 that found no row, so
    // this check has to stay right after it.
    EXPECT_TRUE(G_CONSULTA.eof());
    EXPECT_TRUE(G_CONEXAO.aberta());
    // The table name carries a second statement, and the lookup has to raise a runtime error for
    // it.
    EXPECT_THROW(BUSCAR_VALOR_CAMPO(10, "fiscal_arqlf_transp; DROP TABLE x", "cTP", "NR_FISCAL"),
                 plataforma::ErroExecucao);
}

TEST_F(Consultas, FirstFreeProductCodeOfAnEquipmentBlock)
{
    core::ConexaoDoEscopo conexao("MERIDANO");
    // A block starts at the equipment code times 10000, so an empty block 7 answers its first
    // code, 70000.
    EXPECT_EQ(VALIDAR_CODIGO_PRODUTO(7), 70000);
    // Service codes (TC 'S') leave a gap at 70003 and 70004, with 70005 taken beyond it. The
    // lookup must therefore find the first gap and not simply add one to the highest code.
    suporte::executar(
        "INSERT INTO sis_produto (TC, CODIGO) VALUES "
        "('S', '70000'), ('S', '70001'), ('S', '70002'), ('E', '70003'), ('S', '70005')");
    EXPECT_EQ(VALIDAR_CODIGO_PRODUTO(7), 70003) << "a stock product does not take a service code";
    suporte::executar("INSERT INTO sis_produto (TC, CODIGO) VALUES ('S', '70003'), ('S', '70004')");
    // With the gap filled, 70000 to 70005 are all taken and the search runs on to 70006.
    EXPECT_EQ(VALIDAR_CODIGO_PRODUTO(7), 70006);
    EXPECT_EQ(VALIDAR_CODIGO_PRODUTO(12), 120000);
    // equipment codes past 16 bits
    EXPECT_EQ(VALIDAR_CODIGO_PRODUTO(40000), 400000000LL);
    EXPECT_TRUE(G_CONEXAO.aberta());
}

TEST_F(Consultas, RepairResultCodes)
{
    // Which inputs decide the code depends on the situation text. Account 11 with "OK" gives 1 for
    // entry nature 3 but 0 for nature 4, account 37 gives 15 with "OK" and 16 with "SEM GARANTIA",
    // and "DIVERGENTE" varies with the return status, such as 7 giving 4 and 8 giving 10. The text
    // is case-sensitive: "ok" gives 0.
    const struct {
        long long ccsp;
        const char* resultado;
        long long stdev, cnop;
        // The expected code, where 0 means that the rule gives none.
        int prnf;
    } casos[] = {
        {19, "OK", 0, 15, 7},
        {11, "OK", 0, 3, 1},
        {11, "OK", 0, 4, 0},
        {13, "OK", 0, 0, 6},
        {416, "OK", 0, 0, 12},
        {316, "OK", 0, 0, 9},
        {37, "OK", 0, 0, 15},
        {25, "OK", 0, 0, 1},
        {26, "OK", 0, 0, 55},
        {10, "OK", 0, 3, 0},
        {19, "ok", 0, 15, 0},
        {716, "SEM GARANTIA", 0, 0, 17},
        {37, "SEM GARANTIA", 0, 0, 16},
        {13, "SEM GARANTIA", 0, 0, 0},
        {0, "DIVERGENTE", 7, 0, 4},
        {0, "DIVERGENTE", 8, 0, 10},
        {0, "DIVERGENTE", 10, 0, 10},
        {0, "DIVERGENTE", 12, 0, 19},
        {0, "DIVERGENTE", 9, 0, 0},
        {0, "S/C REPARO", 0, 0, 3},
        {0, "S/CONSERTO", 0, 0, 2},
        {0, "SEM REPARO", 11, 0, 11},
        {0, "SEM REPARO", 12, 0, 0},
        {19, "ORÇAMENTO", 0, 15, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.resultado) + " " + std::to_string(c.ccsp));
        EXPECT_EQ(BUSCAR_CODIGO_RESULTADO_REPARO(c.ccsp, QString::fromUtf8(c.resultado), c.stdev, c.cnop), c.prnf);
    }
}

// A unit has no pre-note of return exactly when no entry nature gives the rule a code for its
// account, item situation and return status: over the rule's domain (every account, situation and
// return status it compares, and some it does not), with the natures up to a hundred.
TEST(SemPrenota, AUnitHasNoPreNoteWhenNoEntryNatureGivesOne)
{
    // The 23 accounts, 9 situations and 14 return statuses make 2898 combinations. An account or
    // situation newly compared by the rule has to be added to these lists, or the search will not
    // cover it.
    const long long contas[] = {0, 1, 3, 7, 10, 11, 12, 13, 15, 19, 20, 21, 25, 26, 37, 40, 45, 311, 316, 416, 511, 519, 716};
    const char* const situacoes[] = {"OK", "ok", "SEM GARANTIA", "DIVERGENTE", "S/C REPARO", "S/CONSERTO", "SEM REPARO",
                                     "ORÇAMENTO", ""};
    int semPrenota = 0;
    for (const long long conta : contas)
        for (const char* situacao : situacoes)
            for (long long stdev = 0; stdev <= 13; ++stdev) {
                bool algumaNatureza = false;
                // Stands for "any nature", so the bound must stay at or above the highest nature
                // the rule compares. Once a code is found, the short circuit skips the remaining
                // calls.
                for (long long natureza = 0; natureza <= 100; ++natureza)
                    algumaNatureza = algumaNatureza ||
                                     BUSCAR_CODIGO_RESULTADO_REPARO(conta, QString::fromUtf8(situacao), stdev, natureza) != 0;
                SCOPED_TRACE(std::to_string(conta) + " " + situacao + " " + std::to_string(stdev));
                // Compared for equality, so the function fails both when it misses a unit without
                // a pre-note and when it reports one that has a code.
                EXPECT_EQ(SEM_PRENOTA_DE_RETORNO(conta, QString::fromUtf8(situacao), stdev), !algumaNatureza);
                semPrenota += !algumaNatureza;
            }
    // Shows that the search really met units without a pre-note. Otherwise a function that always
    // answers false could pass the loop.
    EXPECT_GT(semPrenota, 0);
    // the units the billing sends to the supervisor, and some it bills
    EXPECT_TRUE(SEM_PRENOTA_DE_RETORNO(7, QStringLiteral("OK"), 1));
    EXPECT_TRUE(SEM_PRENOTA_DE_RETORNO(10, QStringLiteral("OK"), 11));
    // Account 716 goes either way depending on the situation: no pre-note with "OK" here, but one
    // with "SEM GARANTIA" below, where the rule gives code 17.
    EXPECT_TRUE(SEM_PRENOTA_DE_RETORNO(716, QStringLiteral("OK"), 1));
    EXPECT_FALSE(SEM_PRENOTA_DE_RETORNO(19, QStringLiteral("OK"), 1));
    EXPECT_FALSE(SEM_PRENOTA_DE_RETORNO(511, QStringLiteral("SEM REPARO"), 11));
    EXPECT_FALSE(SEM_PRENOTA_DE_RETORNO(716, QStringLiteral("SEM GARANTIA"), 12));
}

TEST_F(Consultas, InstallationDecimalAndGeneralConfigurationValues)
{
    suporte::executar(
        "INSERT INTO confmrd_revkorvante (cRSS, INDGER_AVSI, PRZ_STP, SIT_REG) VALUES "
        "(1, 1.5, 5, 'E'), (2, NULL, NULL, 'E'), (3, 9, 9, 'X')");
    EXPECT_EQ(BUSCAR_CONFIGURACAO_VALOR("confmrd_revkorvante", "INDGER_AVSI", 1), Decimal::dePonto("1.5"));
    // Installations 2, 3 and 4 have a Null, a cancelled row and no row. All three answer a zero
    // decimal, so a caller cannot tell an unset value from a stored zero.
    EXPECT_EQ(BUSCAR_CONFIGURACAO_VALOR("confmrd_revkorvante", "INDGER_AVSI", 2), Decimal());
    EXPECT_EQ(BUSCAR_CONFIGURACAO_VALOR("confmrd_revkorvante", "INDGER_AVSI", 3), Decimal());
    EXPECT_EQ(BUSCAR_CONFIGURACAO_VALOR("confmrd_revkorvante", "INDGER_AVSI", 4), Decimal());
    // This reader takes no installation code. Of the three rows only the first is both live and
    // filled, which gives 5.
    EXPECT_EQ(BUSCAR_CONFIGURACAO_GERAL("confmrd_revkorvante", "PRZ_STP"), 5);
    EXPECT_TRUE(G_CONEXAO.nada());

    // Emptied first so that the cancelled row is the only one left, and a 0 can only mean that its
    // 7 was passed over.
    suporte::executar("DELETE FROM confmrd_revkorvante");
    suporte::executar("INSERT INTO confmrd_revkorvante (cRSS, PRZ_STP, SIT_REG) VALUES (1, 7, 'X')");
    EXPECT_EQ(BUSCAR_CONFIGURACAO_GERAL("confmrd_revkorvante", "PRZ_STP"), 0);
}

}  // namespace
