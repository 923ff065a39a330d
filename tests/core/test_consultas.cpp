// Form identity, code lookups, the last key of a table, the installation's configuration
// values and the date-time text with the offset from UTC.

#include "support/suporte.h"

#include "core/conexao.h"
#include "core/consultas.h"

using namespace plataforma;
using namespace core;

namespace {

class Consultas : public suporte::Teste {
protected:
    void SetUp() override
    {
        suporte::Teste::SetUp();
        // the forms 88, 111 and 482 under the test's own procedures, in place of the installation's
        suporte::executar("DELETE FROM meridano_doc_ast_procedimento WHERE CFS IN (88, 111, 482)");
        // and the processes 175, 1760, 2033 and 4890 as the test has them (or has them not)
        suporte::executar("DELETE FROM meridano_doc_pse_processo WHERE PSE IN (175, 1760, 2033, 4890)");
        suporte::executar(
            "INSERT INTO meridano_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES "
            "(2001, 'ATUALIZAR SENHA', 482, 'E'), (2002, 'BANCADA ANTIGA', 88, 'X'), "
            "(2003, 'BANCADA TECNICA', 88, 'E'), (2004, NULL, 111, 'E')");
        suporte::executar(
            "INSERT INTO meridano_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES "
            "(2033, 2001, 'TROCAR SENHA', 'E'), (175, 2003, 'EXECUTAR SERVIÇO', 'X'), (1760, 2003, NULL, 'E')");
        suporte::executar(
            "INSERT INTO sis_srs_usuario (CUS, NOME, cTIME, SIT_REG) VALUES "
            "(7, 'JOÃO D''ÁVILA', 4, 'E'), (8, NULL, NULL, 'X')");
        suporte::executar(
            "INSERT INTO meridano_computador (cCUMRD, COMPUTADOR, SIT_REG) VALUES (5, 'ESTACAO01', 'E'), "
            "(6, 'ESTACAO 02', 'E')");
        suporte::executar(
            "INSERT INTO confmrd_seguranca (cRSS, SIT_REG, CTRL_PC, CTRL_VS, PRZ_VS) VALUES "
            "(1, 'E', 'S', NULL, 30), (2, 'X', 'S', 'S', 45), (3, 'E', NULL, 'S', NULL)");
    }

    ui::Rotulo& rotulo(const QString& texto)
    {
        rotulo_.setText(texto);
        return rotulo_;
    }

    ui::Rotulo rotulo_;
};

TEST_F(Consultas, FormIdentityFromTheDocumentationTables)
{
    struct Formulario {
        long long cfs;
        const char* nome;
        long long prc;
    };
    const Formulario formularios[] = {
        {482, "ATUALIZAR SENHA", 2001},
        {88, "BANCADA TECNICA", 2003},     // only the active row counts
        {111, "VERIFICAR CAMPO NULO", 0},  // a name that is Null
        {999, "NÃO OBTIDO-STR", 0},        // no documentation row: procedure 0
    };
    for (const Formulario& f : formularios) {
        const QString nome = BUSCAR_PROCEDIMENTO_POR_FORMULARIO(f.cfs);
        EXPECT_EQ(nome, QString::fromUtf8(f.nome)) << f.cfs;
        EXPECT_EQ(BUSCAR_PRC_POR_PROCEDIMENTO(nome), f.prc) << f.cfs;
    }
    EXPECT_EQ(BUSCAR_PRC_POR_PROCEDIMENTO("BANCADA ANTIGA"), 0);  // inactive

    struct Processo {
        long long pse;
        const char* sel;
    };
    const Processo processos[] = {
        {2033, "TROCAR SENHA"}, {175, "SEM PSE"}, {1760, "VERIFICAR CAMPO NULO"}, {4890, "SEM PSE"}};
    for (const Processo& p : processos) EXPECT_EQ(BUSCAR_SELECAO_POR_PSE(p.pse), QString::fromUtf8(p.sel)) << p.pse;
}

TEST_F(Consultas, TextByCodeReadsTheControlAsANumber)
{
    struct Caso {
        const char* texto;
        const char* esperado;
    };
    const Caso casos[] = {
        {"7", "JOÃO D'ÁVILA"},         {" 7 ", "JOÃO D'ÁVILA"},
        {"8", "VERIFICAR CAMPO NULO"},                          // any SIT_REG; the name is Null
        {"9", "NÃO OBTIDO-STR"},       {"", "NÃO OBTIDO-STR"},  // an empty label names no key
        {"7A", "NÃO OBTIDO-STR"},      {"7 OR 1=1", "NÃO OBTIDO-STR"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(BUSCAR_TEXTO_POR_CODIGO(&rotulo(c.texto), "SIS_SRS_USUARIO", "CUS", "NOME"),
                  QString::fromUtf8(c.esperado))
            << c.texto;
    // a number column comes back as its text
    EXPECT_EQ(BUSCAR_TEXTO_POR_CODIGO(&rotulo("7"), "sis_srs_usuario", "CUS", "cTIME"), "4");
    EXPECT_THROW(BUSCAR_TEXTO_POR_CODIGO(&rotulo("7"), "SIS_SRS_USUARIO", "CUS", "NOME; DROP"), std::exception);
}

TEST_F(Consultas, CodeByTextComparesTheControlsTextAsText)
{
    ui::CaixaTexto caixa;
    struct Caso {
        const char* texto;
        const char* tabela;
        const char* chave;
        const char* campo;
        long long esperado;
    };
    const Caso casos[] = {
        {"ESTACAO01", "MERIDANO_COMPUTADOR", "COMPUTADOR", "cCUMRD", 5},
        {"ESTACAO 02", "MERIDANO_COMPUTADOR", "COMPUTADOR", "cCUMRD", 6},
        {"ESTACAO1", "MERIDANO_COMPUTADOR", "COMPUTADOR", "cCUMRD", 0},
        {"' OR ''='", "MERIDANO_COMPUTADOR", "COMPUTADOR", "cCUMRD", 0},
        {"JOÃO D'ÁVILA", "SIS_SRS_USUARIO", "NOME", "CUS", 7},
        {"JOÃO D'ÁVILA", "SIS_SRS_USUARIO", "NOME", "cTIME", 4},
    };
    for (const Caso& c : casos) {
        caixa.setText(QString::fromUtf8(c.texto));
        EXPECT_EQ(BUSCAR_CODIGO_POR_TEXTO(&caixa, c.tabela, c.chave, c.campo), c.esperado) << c.texto;
    }
    suporte::executar("UPDATE sis_srs_usuario SET cTIME = NULL WHERE CUS = 7");
    EXPECT_EQ(BUSCAR_CODIGO_POR_TEXTO(QString::fromUtf8("JOÃO D'ÁVILA"), "SIS_SRS_USUARIO", "NOME", "cTIME"), 0);
}

// The code of a text is its live row's: a withdrawn row of the same text read first is no longer
// that code, a row never marked is found as before, and a code table without SIT_REG is read whole
// when the call says so.
TEST_F(Consultas, CodeByTextReadsTheLiveRow)
{
    suporte::executar("DELETE FROM meridano_computador WHERE cCUMRD = 5");
    suporte::executar(
        "INSERT INTO meridano_computador (cCUMRD, COMPUTADOR, SIT_REG) VALUES (3, 'ESTACAO01', 'X'), "
        "(5, 'ESTACAO01', 'E'), (8, 'ESTACAO 08', NULL), (9, 'ESTACAO 09', 'X')");
    const struct {
        const char* texto;
        long long esperado;
    } casos[] = {{"ESTACAO01", 5}, {"ESTACAO 08", 8}, {"ESTACAO 09", 0}};
    for (const auto& c : casos)
        EXPECT_EQ(BUSCAR_CODIGO_POR_TEXTO(QString::fromUtf8(c.texto), "MERIDANO_COMPUTADOR", "COMPUTADOR", "cCUMRD"),
                  c.esperado)
            << c.texto;
    suporte::executar("INSERT INTO estoqueztr_tipo (TE, NOME_ESTOQUE) VALUES (4, 'ESTOQUE DE CONSUMO')");
    EXPECT_EQ(BUSCAR_CODIGO_POR_TEXTO(QStringLiteral("ESTOQUE DE CONSUMO"), "ESTOQUEZTR_TIPO", "NOME_ESTOQUE", "TE",
                                      Linhas::SemSituacao),
              4);
}

TEST_F(Consultas, LookupsReleaseTheSharedConnectionAndTheLastKeyKeepsIt)
{
    ABRIR_CONEXAO("MERIDANO");
    ASSERT_TRUE(G_CONEXAO_ABERTA);
    BUSCAR_TEXTO_POR_CODIGO(&rotulo("7"), "SIS_SRS_USUARIO", "CUS", "NOME");
    EXPECT_TRUE(G_CONEXAO.nada());
    ABRIR_CONEXAO("MERIDANO");
    BUSCAR_TEXTO_POR_CODIGO(&rotulo("x"), "SIS_SRS_USUARIO", "CUS", "NOME");  // also when nothing is read
    EXPECT_TRUE(G_CONEXAO.nada());

    ABRIR_CONEXAO("MERIDANO");
    EXPECT_EQ(BUSCAR_ULTIMO_CODIGO("meridano_erro", "NR_ERRO"), 0);  // empty table
    G_CONEXAO.executar("INSERT INTO meridano_erro (NR_ERRO, COD_ERRO) VALUES (3, 'A'), (10, 'B'), (7, 'C')");
    EXPECT_EQ(BUSCAR_ULTIMO_CODIGO("MERIDANO_ERRO", "NR_ERRO"), 10);
    EXPECT_TRUE(G_CONEXAO.aberta());  // the caller's connection stays open
    FECHAR_CONEXAO();
    // without an open connection it is a runtime error, as any statement is
    EXPECT_THROW(BUSCAR_ULTIMO_CODIGO("MERIDANO_ERRO", "NR_ERRO"), ErroExecucao);
}

TEST_F(Consultas, ConfigurationValuesOfTheInstallationAndTheirFallBacks)
{
    struct Caso {
        const char* campo;
        long long crss;
        const char* texto;
        long long numero;
    };
    const Caso casos[] = {
        {"CTRL_PC", 1, "S", 0}, {"PRZ_VS", 1, "30", 30}, {"CTRL_VS", 1, "N", 0},  // Null reads as a switch that is off
        {"CTRL_PC", 2, "N", 0},                                                   // only the active row counts
        {"PRZ_VS", 2, "N", 0},  {"PRZ_VS", 3, "N", 0},                            // Null number
        {"CTRL_VS", 3, "S", 0}, {"CTRL_PC", 9, "N", 0},                           // no row for that company
        {"PRZ_VS", 9, "N", 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(BUSCAR_CONFIGURACAO_TEXTO("CONFMRD_SEGURANCA", c.campo, c.crss), c.texto) << c.campo << c.crss;
        if (QByteArray(c.campo) == "PRZ_VS") {
            EXPECT_EQ(BUSCAR_CONFIGURACAO_NUMERO("CONFMRD_SEGURANCA", c.campo, c.crss), c.numero) << c.crss;
        }
    }
    // a number kept in a text column and left empty reads as 0, never as a runtime error
    suporte::executar("UPDATE confmrd_seguranca SET CTRL_PC = '' WHERE cRSS = 1 AND SIT_REG = 'E'");
    EXPECT_EQ(BUSCAR_CONFIGURACAO_NUMERO("CONFMRD_SEGURANCA", "CTRL_PC", 1), 0);
    suporte::executar("UPDATE confmrd_seguranca SET CTRL_PC = ' 12 ' WHERE cRSS = 1 AND SIT_REG = 'E'");
    EXPECT_EQ(BUSCAR_CONFIGURACAO_NUMERO("CONFMRD_SEGURANCA", "CTRL_PC", 1), 12);
    EXPECT_TRUE(G_CONEXAO.nada());
    EXPECT_THROW(BUSCAR_CONFIGURACAO_TEXTO("CONFMRD_SEGURANCA", "NAO_EXISTE", 1), ErroExecucao);
}

TEST_F(Consultas, DateTimeTextCarriesTheInstallationsOffset)
{
    EXPECT_EQ(FORMATAR_DATAHORA_UTC("16/12/2026", "09:05:30"), "2026-12-16T09:05:30");  // no row
    struct Caso {
        const char* hv;
        const char* utc;
        const char* sufixo;
    };
    const Caso casos[] = {{"N", "ADT", "-03:00"}, {"S", "ADT", "-02:00"}, {"S", "BRT", ""},
                          {"s", "ADT", ""},       {"N", "adt", ""},       {nullptr, "ADT", ""}};
    for (const Caso& c : casos) {
        suporte::executar("DELETE FROM confmrd_geral");
        suporte::executar("INSERT INTO confmrd_geral (HV, UTC) VALUES (?, ?)",
                          {c.hv ? Valor(c.hv) : Valor(), Valor(c.utc)});
        EXPECT_EQ(FORMATAR_DATAHORA_UTC("16/12/2026", "09:05:30"), QString("2026-12-16T09:05:30") + c.sufixo)
            << (c.hv ? c.hv : "null") << c.utc;
    }
}

}  // namespace
