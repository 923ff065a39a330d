// Account checks at login, computer access, user lookups, the single-session rule and the
// version check, against the private server.

#include "support/outra_estacao.h"
#include "support/suporte.h"

#include "core/acesso.h"
#include "core/alteracao_acesso.h"
#include "core/conexao.h"
#include "core/versao_modulo.h"

#include <QDir>
#include <QFile>

using namespace plataforma;
using namespace core;

namespace {

const QString NEGADO = "ACESSO NEGADO!!!!!!. CERTIFIQUE SE COM O SUPERVISOR O SEU ACESSO.  !";
const QString DEREC =
    " ACESSO NÃO PERMITIDO AO MODULO DEREC-VERIFIQUE O SEU MODELO DE ACESSO COM O SUPERVISOR DO SISTEMA";

class Acesso : public suporte::Teste {
protected:
    static void conta(long long cus, const QString& usuario, const QString& senha, const QVariant& pServ = "S",
                      const QString& sitReg = "E")
    {
        QString s = senha;
        Valor perm = pServ.isNull() ? Valor() : Valor(pServ.toString());
        suporte::executar(
            "INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, NA_SHA, SIT_REG, P_SERV) "
            "VALUES (?, ?, ?, 3, ?, ?)",
            {cus, usuario, EMBARALHAR_SENHA(s), sitReg, perm});
    }
    static void usuario(long long cus, const QString& nome, long long crs = 0, long long idtrs = 3, long long time = 2)
    {
        suporte::executar(
            "INSERT INTO SIS_SRS_USUARIO (CUS, NOME, cRS, IDtRS, cTIME, SIT_REG) VALUES (?, ?, ?, ?, ?, 'E')",
            {cus, nome, crs, idtrs, time});
    }
    long long login(const QString& u, const QString& senha, int cms = 11)
    {
        QString s = senha;
        return VALIDAR_LOGIN_USUARIO(u, s, cms, "INFORME A SENHA DO FUNCIONARIO");
    }
};

TEST_F(Acesso, LoginAnswersTheUserCodeOrRefusesWithTheRightMessage)
{
    conta(7, "joao", "segredo");
    conta(8, "velho", "segredo", "S", "X");
    conta(9, "semservico", "abc", "N");
    conta(10, "minusculo", "abc", "s");
    conta(11, "vazio", "abc", QVariant());

    EXPECT_EQ(login("joao", "segredo"), 7);
    EXPECT_EQ(login("joao", "  segredo "), 7);  // compared without the blanks around it

    struct Caso {
        const char* usuario;
        const char* senha;
        int cms;
        QString msg;
        int estilo;
        QString titulo;
    };
    const Caso casos[] = {
        {"joao", "errada", 11, NEGADO, ui::EXCLAMACAO, "ATENÇÃO"},
        {"ninguem", "segredo", 11, NEGADO, ui::EXCLAMACAO, "ATENÇÃO"},
        {"velho", "segredo", 11, NEGADO, ui::EXCLAMACAO, "ATENÇÃO"},  // only active rows
        {"semservico", "abc", 11, DEREC, ui::OK_SOMENTE, ""},
        {"minusculo", "abc", 11, DEREC, ui::OK_SOMENTE, ""},
        {"vazio", "abc", 11, DEREC, ui::OK_SOMENTE, ""},
    };
    for (const Caso& c : casos) {
        mensagens.esperar(c.msg, c.estilo, c.titulo);
        EXPECT_EQ(login(c.usuario, c.senha, c.cms), 0) << c.usuario;
    }
    EXPECT_EQ(login("semservico", "abc", 13), 9);  // module 13 has no permission test

    QString senha = "  segredo  ";
    VALIDAR_LOGIN_USUARIO("joao", senha, 11, "");
    EXPECT_EQ(senha, "segredo");  // the caller's variable is trimmed
}

// Each module opens to its own right only: an account with every other right still is refused it.
TEST_F(Acesso, EachModuleAsksItsOwnRight)
{
    const char* const DIREITOS[] = {"P_SIS", "P_ESTQ", "P_FIN", "P_VDA", "P_ADM", "P_FISCAL", "P_CTRLQP", "P_SGI",
                                    "P_CPRA", "P_DER", "P_SERV", "P_SPED", "P_FATLOG", "P_CONTAB", "P_FERR",
                                    "P_CHFABR"};
    const auto modulo = [](const char* nome) {
        return QStringLiteral(
                   " ACESSO NÃO PERMITIDO AO MODULO %1-VERIFIQUE O SEU MODELO DE ACESSO COM O SUPERVISOR DO SISTEMA")
            .arg(QString::fromUtf8(nome));
    };
    struct Caso {
        int cms;
        const char* direito;  // the one right left off; nullptr: every right on
        QString recusa;
    };
    const Caso casos[] = {
        {1, "P_SIS", modulo("DE PAINEL DE CONTROLE")}, {2, "P_ESTQ", modulo("FISCAL")},
        {6, "P_FISCAL", modulo("FISCAL")},             {7, "P_CTRLQP", modulo("CTRLQP")},
        {9, "P_CPRA", modulo("CTRLQP")},               {10, "P_DER", modulo("DEREC")},
        {11, "P_SERV", modulo("DEREC")},               {15, "P_CTRLQP", modulo("DEREC")},
        {16, "P_FATLOG", modulo("DEREC")},             {18, "P_CONTAB", modulo("DEREC")},
        {19, "P_FERR", modulo("FERRAMENTARIA")},       {20, "P_CHFABR", modulo("DEREC")},
        {11, "P_DER", {}},                             // another module's right off: no matter
        {13, "P_SERV", {}},                            // a module without a right of its own
        {11, nullptr, {}},
    };
    conta(7, "todos", "abc");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.cms) + " " + (c.direito ? c.direito : "-"));
        for (const char* d : DIREITOS)
            suporte::executar(QStringLiteral("UPDATE SISINI_ACESSO SET %1 = ? WHERE CUS = 7").arg(QLatin1String(d)),
                              {QString(c.direito && qstrcmp(d, c.direito) == 0 ? "N" : "S")});
        if (!c.recusa.isEmpty()) mensagens.esperar(c.recusa);
        EXPECT_EQ(login("todos", "abc", c.cms), c.recusa.isEmpty() ? 7 : 0);
        EXPECT_TRUE(mensagens.consumido());
    }
}

TEST_F(Acesso, LoginWithoutTheDatabaseShowsTheConnectionMessage)
{
    QFile::remove(QDir(suporte::pastaInstalacao()).filePath("MERIDANO18.INI"));
    mensagens.esperar(MSG_CONEXAO_NAO_ABERTA);
    EXPECT_EQ(login("joao", "segredo"), 0);
}

TEST_F(Acesso, ComputerAccessByUseType)
{
    usuario(7, "JOAO", 70);
    usuario(8, "MARIA", 80);
    suporte::executar(
        "INSERT INTO MERIDANO_COMPUTADOR (cCUMRD, COMPUTADOR, IDtCUMRD, SIT_REG) VALUES "
        "(1, 'LIVRE', 0, 'E'), (2, 'PESSOAL', 1, 'E'), (3, 'DEPTO', 2, 'E'), (4, 'SETOR', 3, 'E'), "
        "(5, 'SEMDONO', 1, 'E'), (6, 'TIPO4', 4, 'E'), (7, 'DESATIVADO', 1, 'X'), (8, 'SEMTIPO', NULL, 'E'), "
        "(9, 'DEPTOSEMDONO', 2, 'E'), (10, 'SETORSEMDONO', 3, 'E')");
    suporte::executar("INSERT INTO MERIDANO_COMPUTADOR_PERMISSAO_USUARIO (cCUMRD, CUS) VALUES (2, 7)");
    suporte::executar("INSERT INTO MERIDANO_COMPUTADOR_PERMISSAO_DEPTO (cCUMRD, DOE) VALUES (3, '20')");
    suporte::executar("INSERT INTO MERIDANO_COMPUTADOR_PERMISSAO_DEPTO_SETOR (cCUMRD, SETOR) VALUES (4, '21')");
    auto recusa = [](const char* quem) {
        return QString(
                   "POR MOTIVO DE SEGURANCA - CTRL PC - O SEU USUARIO , %1 NÃO ESTA HABILITADO A USAR ESTE PC "
                   ",VERIFICAR A SUA CONFIGURAÇÃO DE SEGURANÇA PARA PODER ACESSAR ESTE PC")
            .arg(quem)
            .replace("VERIFICAR", "VERIFIQUE");
    };
    const QString naoLocalizado =
        "Este Computador Não Foi Localizado ,Pelo Sistema ,Verifique Com o Supervisor Do "
        "Sistema O Acesso Deste PC,CADADSTRO NÃO LOCALIZADO";

    struct Caso {
        long long cus, computador;
        const char* setor;
        const char* doe;
        bool ok;
        QString msg;
    };
    const Caso casos[] = {
        {7, 1, "0", "0", true, {}},
        {7, 2, "0", "0", true, {}},
        {8, 2, "0", "0", false, recusa("-USUARIO-")},
        {8, 3, "0", "20", true, {}},
        {8, 3, "0", "99", false, recusa("DEPTO DO USUARIO")},
        {8, 4, "21", "20", true, {}},
        {8, 4, "0", "0", false, recusa("SETOR DO USUARIO")},  // 0 never equals a sector
        // kept for a user, department or sector it names none of: nobody passes, and is told so
        {7, 5, "0", "0", false, recusa("-USUARIO-")},
        {8, 9, "0", "20", false, recusa("DEPTO DO USUARIO")},
        {8, 10, "21", "20", false, recusa("SETOR DO USUARIO")},
        {7, 6, "0", "0", true, {}},
        {7, 8, "0", "0", true, {}},
        {7, 7, "0", "0", true, naoLocalizado},  // not active: as if not registered
        {7, 0, "0", "0", true, naoLocalizado},
    };
    for (const Caso& c : casos) {
        if (!c.msg.isEmpty()) mensagens.esperar(c.msg);
        EXPECT_EQ(VERIFICAR_ACESSO_COMPUTADOR(c.cus, c.computador, c.setor, c.doe), c.ok) << c.computador;
    }
}

// The user's sector is the one every live sector row of his names, whatever order the rows were
// written in: two that disagree give none ("0", which no workstation's sector matches); a
// cancelled row does not count.
TEST_F(Acesso, TheUsersSectorIsTheOneHisLiveRowsAllName)
{
    usuario(7, "JOAO", 70, 3, 1);
    const struct {
        const char* linhas;  // SETOR:SIT_REG, in the order written
        const char* setor;
    } casos[] = {
        {"", "0"},
        {"21:E", "21"},
        {"21:E,22:E", "0"},
        {"22:E,21:E", "0"},
        {"21:E,22:X", "21"},
        {"22:X,21:E", "21"},
        {"21:E, 21 :E", "21"},
        {"21:E,:E", "0"},
        {"21:X", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linhas);
        suporte::executar("DELETE FROM SIS_RS_FUNCIONARIO_SETOR");
        for (const QString& linha : QString::fromLatin1(c.linhas).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QStringList l = linha.split(QLatin1Char(':'));
            suporte::executar("INSERT INTO SIS_RS_FUNCIONARIO_SETOR (cRS, SETOR, SIT_REG) VALUES (70, ?, ?)",
                              {l[0], l[1]});
        }
        EXPECT_EQ(BUSCAR_SETOR_USUARIO(7), QString::fromLatin1(c.setor));
    }
}

TEST_F(Acesso, OneValueLookupsAndTheirFallBacks)
{
    usuario(7, "JOAO", 70, 3, 1);
    usuario(8, "", 0, 5, 0);  // not an employee, empty name
    conta(7, "joao", "x");
    suporte::executar("UPDATE SISINI_ACESSO SET DT_ATUA = '2026-11-30' WHERE CUS = 7");
    conta(8, "sem", "x");
    suporte::executar("INSERT INTO SIS_RS_FUNCIONARIO_SETOR (cRS, SETOR, SIT_REG) VALUES (70, '21', 'E')");
    suporte::executar(
        "INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, DOE, SIT_REG) VALUES ('21', '20', 'E')");

    EXPECT_EQ(BUSCAR_NOME_USUARIO(7), "JOAO");
    EXPECT_EQ(BUSCAR_NOME_USUARIO(8), "");
    EXPECT_EQ(BUSCAR_NOME_USUARIO(99), "NÃO IDENTIFICADO");
    EXPECT_EQ(BUSCAR_SETOR_USUARIO(7), "21");
    EXPECT_EQ(BUSCAR_SETOR_USUARIO(8), "0");
    EXPECT_EQ(BUSCAR_DEPARTAMENTO_SETOR("21"), "20");
    EXPECT_EQ(BUSCAR_DEPARTAMENTO_SETOR("0"), "0");
    EXPECT_EQ(BUSCAR_TIME_USUARIO(7), 1);
    EXPECT_EQ(BUSCAR_TIME_USUARIO(99), 0);
    suporte::executar("UPDATE SISINI_ACESSO SET SIT_REG = 'X' WHERE CUS = 8");
    EXPECT_EQ(BUSCAR_DATA_ATUALIZACAO_SENHA(7), "30/11/2026");
    EXPECT_EQ(BUSCAR_DATA_ATUALIZACAO_SENHA(8), "");
    suporte::executar("UPDATE SISINI_ACESSO SET SIT_REG = 'E' WHERE CUS = 8");
    EXPECT_EQ(BUSCAR_DATA_ATUALIZACAO_SENHA(8), "17/12/2026");  // no date: today
    QString nome;
    OBTER_NOME_COMPUTADOR(nome);
    EXPECT_EQ(nome, "ESTACAO01");
}

// The level every place decides by is the one of the user's live account row.
TEST_F(Acesso, TheLevelIsTheActiveAccountRows)
{
    struct Conta {
        long long cus;
        const char* nivel;  // nullptr: Null
        const char* sit;
    };
    const Conta contas[] = {
        {7, "1", "E"}, {7, "3", "X"},   // a live level 1 and a cancelled level 3
        {8, "3", "X"},                  // only a cancelled row
        {9, "3", "S"},                  // only a replaced row
        {10, "2", "E"},                 // one live row
        {11, "3", "E"}, {11, "1", "E"}, // two live rows: the lower
        {12, nullptr, "E"},             // a live row without a level
    };
    for (const Conta& c : contas)
        suporte::executar("INSERT INTO SISINI_ACESSO (CUS, USUARIO, NA_SHA, SIT_REG) VALUES (?, ?, ?, ?)",
                          {c.cus, QStringLiteral("u%1").arg(c.cus), c.nivel ? Valor(QString(c.nivel)) : Valor(),
                           QString(c.sit)});
    const std::pair<long long, long long> casos[] = {{7, 1}, {8, 0}, {9, 0}, {10, 2}, {11, 1}, {12, 0}, {99, 0}};
    for (const auto& [cus, nivel] : casos) EXPECT_EQ(BUSCAR_NIVEL_ACESSO(cus), nivel) << cus;
    // a step kept for the supervisor's level asks the same level again
    for (const auto& [cus, nivel] : casos)
        EXPECT_EQ(RECUSA_NIVEL_ACESSO(cus, 2, QStringLiteral("O PASSO")),
                  nivel >= 2 ? QString()
                             : QStringLiteral("O PASSO CABE A UM USUARIO DE NIVEL DE ACESSO 2 OU ACIMA - O SEU NIVEL "
                                              "EM VIGOR É %1: NADA FOI GRAVADO")
                                   .arg(nivel))
            << cus;
}

// Inside a step's unit of work the level is read as the account rows stand: another
// workstation's cancellation or lowering of the row, still being written while the step reads it,
// is waited for and counts; a plain read of the step's snapshot would have let the step through.
TEST_F(Acesso, AStepReadsTheLevelAsAnotherWorkstationLeavesIt)
{
    for (const char* mudanca : {"UPDATE SISINI_ACESSO SET SIT_REG = 'X' WHERE CUS = 10",
                                "UPDATE SISINI_ACESSO SET NA_SHA = 1 WHERE CUS = 10"}) {
        SCOPED_TRACE(mudanca);
        suporte::executar("DELETE FROM SISINI_ACESSO WHERE CUS = 10");
        suporte::executar("INSERT INTO SISINI_ACESSO (CUS, USUARIO, NA_SHA, SIT_REG) VALUES (10, 'u10', 2, 'E')");
        QString recusa;
        {
            db::UnidadeTrabalho unidade;
            // the step has read already (its snapshot is taken)
            ASSERT_EQ(BUSCAR_NIVEL_ACESSO(10), 2);
            suporte::aoRedor(true, [&] { suporte::executar(mudanca); },
                             [&] { recusa = RECUSA_NIVEL_ACESSO(10, 2, QStringLiteral("O PASSO")); });
            unidade.commit();
        }
        EXPECT_TRUE(recusa.startsWith(QStringLiteral("O PASSO CABE A UM USUARIO DE NIVEL DE ACESSO 2"))) << recusa.toStdString();
    }
}

// A superior's authorisation: a supervisor (an employee with a live supervisor row) other than the
// person who asked (another user code of his own party is still he); the account's level and
// rights play no part past the login's own check.
TEST_F(Acesso, AnAuthorisationNeedsASupervisorOtherThanTheRequester)
{
    usuario(20, "SUPERVISOR", 200);
    usuario(21, "OUTRO SUPERVISOR", 210);
    usuario(22, "FUNCIONARIO", 220);
    usuario(23, "CLIENTE", 230, 5);
    usuario(24, "SUPERVISOR ANTIGO", 240);
    suporte::executar("UPDATE SIS_SRS_USUARIO SET SIT_REG = 'X' WHERE CUS = 21");
    usuario(21, "OUTRO SUPERVISOR", 210);  // a cancelled record beside the live one
    usuario(25, "SEM REGISTRO VIVO", 250);
    suporte::executar("UPDATE SIS_SRS_USUARIO SET SIT_REG = 'X' WHERE CUS = 25");
    usuario(26, "SUPERVISOR, SEGUNDO CODIGO", 200);  // the supervisor's own party
    usuario(27, "CLIENTE DE MESMO CODIGO", 200, 1);  // party code 200 of another party type
    usuario(28, "FUNCIONARIO, SEGUNDO CODIGO", 220);
    usuario(29, "FUNCIONARIO ANTIGO", 210);  // 21's party, on a cancelled record only
    suporte::executar("UPDATE SIS_SRS_USUARIO SET SIT_REG = 'X' WHERE CUS = 29");
    usuario(30, "SUPERVISOR SEM PARTE", 0);
    usuario(31, "FUNCIONARIO SEM PARTE", 0);
    suporte::executar(
        "INSERT INTO SIS_SRS_SUPERVISOR (CRS, SIT_REG) VALUES (200, 'E'), (210, 'E'), (230, 'E'), (240, 'X'), "
        "(250, 'E'), (0, 'E')");
    struct Caso {
        long long cus, solicitante;
        QString recusa;
    };
    const Caso casos[] = {
        {20, 7, {}},                           // a supervisor for another user
        {21, 20, {}},                          // a supervisor for another supervisor
        {20, 20, MSG_AUTORIZACAO_PROPRIA},     // the requester himself
        {26, 20, MSG_AUTORIZACAO_PROPRIA},     // his second user code
        {20, 26, MSG_AUTORIZACAO_PROPRIA},     // asked under the second code
        {21, 29, MSG_AUTORIZACAO_PROPRIA},     // a party on a cancelled record is still his
        {20, 27, {}},                          // the same code of another party type
        {20, 28, {}},                          // another employee's second code
        {30, 31, {}},                          // no party is nobody's
        {22, 7, MSG_SEM_CADASTRO_SUPERVISOR},  // an employee without the supervisor row
        {22, 22, MSG_SEM_CADASTRO_SUPERVISOR},
        {23, 7, MSG_NAO_FUNCIONARIO},          // not an employee, supervisor row or not
        {24, 7, MSG_SEM_CADASTRO_SUPERVISOR},  // a cancelled supervisor row
        {25, 7, MSG_NAO_FUNCIONARIO},          // no live user record
        {99, 7, MSG_NAO_FUNCIONARIO},          // no user record at all
    };
    for (const Caso& c : casos) EXPECT_EQ(RECUSA_AUTORIZACAO(c.cus, c.solicitante), c.recusa) << c.cus;
}

class UsoExclusivo : public Acesso {
protected:
    static void sessao(long long cus, const QString& computador, int cms, const QString& tipo = "MERIDANO")
    {
        suporte::executar(
            "INSERT INTO MERIDANO_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) "
            "VALUES (?, ?, ?, ?, '2026-12-16', '08:00:00', 'E')",
            {cus, cms, computador, tipo});
    }
};

TEST_F(UsoExclusivo, AnOpenSessionOnThisComputerRefuses)
{
    sessao(7, "ESTACAO01", 11);
    mensagens.esperar(
        "POR MOTIVO DE SEGURANÇA SEU ACESSO AO SISTEMA  FOI BLOQUEADO,VOCE JA ESTA LOGADO EM OUTRO COMPUTADOR->>>>> "
        "ESTACAO01 >>>>> FECHE O SEU ACESSO ,PARA PODER ABRIR OUTRO,OU A SUA MAQUINA TEVE QUEDA DE ENERGIA OU O "
        "SISTEMA "
        "REINICIOU ,PREENCHA A RCFI PARA LIBERAR O SEU LOG,INFORMANDO CORRETAMENTE O QUE ACONTECEU,SE VOCE JA ESTA "
        "LOGADO EM OUTRO COMPUTADOR ,SAI DO MESMO OU UTILIZE O ACESSO LOGADO ,O SISTEMA NÃO PERMITE O ACESSO "
        "SIMULTANEO "
        "DE USUARIO AO MESMO PC");
    EXPECT_FALSE(VERIFICAR_USO_EXCLUSIVO("MERIDANO", 7, "ESTACAO01", 11));
    EXPECT_EQ(suporte::contar("MERIDANO_LOG", "SIT_REG = 'E'"), 1);
}

TEST_F(UsoExclusivo, SessionsElsewhereOrOfOtherModulesAreClosedAndTheLoginGoesOn)
{
    sessao(7, "OUTRAPC", 11);
    sessao(7, "ESTACAO01", 3);   // another program of the family on this computer
    sessao(8, "ESTACAO01", 11);  // another user
    sistema::definirRelogio(QDateTime(QDate(2026, 12, 17), QTime(14, 30, 5)));
    EXPECT_TRUE(VERIFICAR_USO_EXCLUSIVO("MERIDANO", 7, "ESTACAO01", 11));
    EXPECT_EQ(suporte::contar("MERIDANO_LOG", "CUS = 7 AND SIT_REG = 'E'"), 0);
    EXPECT_EQ(suporte::contar("MERIDANO_LOG",
                              "CUS = 7 AND SIT_REG = 'F' AND DT_FECHA = '2026-12-17' AND HR_FECHA = '14:30:05'"),
              2);
    EXPECT_EQ(suporte::contar("MERIDANO_LOG", "CUS = 8 AND SIT_REG = 'E'"), 1);
}

TEST_F(UsoExclusivo, OtherLogTypesNameTheHolder)
{
    usuario(8, "MARIA");
    sessao(8, "ESTACAO01", 11, "OS");
    sessao(9, "OUTRAPC", 11, "FISCAL");
    mensagens.esperar(
        "POR MOTIVO DE SEGURANÇA SEU ACESSO A REGISTRO DE SERVIÇO -GERAÇÃO DE OS  FOI BLOQUEADO "
        "INSTANTANEAMENTE PARA EVITAR DUPLICIDADE DE DADOS,AGUARDE UM INSTANTE E TENTE MAIS TARDE,EXISTE "
        "OUTRO USUARIO ->>>> MARIA >>> LOGADO NO COMPUTADOR->>>>> ESTACAO01 >>>>> AGUARDE O USUARIO "
        "DESCONECTAR PARA PROSSEGUIR");
    EXPECT_FALSE(VERIFICAR_USO_EXCLUSIVO("OS", 7, "ESTACAO01", 11));
    EXPECT_TRUE(VERIFICAR_USO_EXCLUSIVO("FISCAL", 7, "ESTACAO01", 11));  // held on another computer only
}

class Versao : public Acesso {
protected:
    void SetUp() override
    {
        Acesso::SetUp();
        sistema::definirVersao(2, 3, 40);
    }
    void TearDown() override
    {
        sistema::definirVersao(0, 0, 0);
        Acesso::TearDown();
    }
    static void registrada(int a, int b, int c)
    {
        suporte::executar(
            "INSERT INTO meridano18_modulo_renovadr (CMS, MAIOR, MENOR, REV, SIT_REG) VALUES (11, ?, ?, ?, 'E')",
            {a, b, c});
    }
};

TEST_F(Versao, ComparesMajorMinorAndRevisionInOrder)
{
    struct Caso {
        int a, b, c;
        const char* resposta;
    };
    const Caso casos[] = {
        {2, 3, 40, "ATUALIZADO-OK"}, {2, 3, 41, "SIM"}, {2, 4, 0, "SIM"}, {3, 0, 0, "SIM"}, {1, 9, 9, "SIM"}};
    for (const Caso& c : casos) {
        registrada(c.a, c.b, c.c);
        EXPECT_EQ(VERIFICAR_VERSAO_MODULO("11", 7), c.resposta) << c.a << "." << c.b << "." << c.c;
        suporte::executar("DELETE FROM meridano18_modulo_renovadr");
    }
    EXPECT_EQ(VERIFICAR_VERSAO_MODULO("11", 7), "SIM");  // no row
    EXPECT_EQ(suporte::contar("meridano18_modulo_renovadr_atualizacao"), 0);
}

TEST_F(Versao, ANewerWorkstationRegistersItsVersion)
{
    for (auto [b, c, anterior] : {std::tuple{3, 39, "2.3.39"}, std::tuple{2, 99, "2.2.99"}}) {
        registrada(2, b, c);
        sistema::definirRelogio(QDateTime(QDate(2026, 12, 17), QTime(9, 15, 0)));
        mensagens.esperar(
            QString("SISTEMA FOI ATUALIZADO A SUA VERSAO NO BANCO DE DADOS - MERIDANO18 Versão Anterior >> "
                    "%1 Nova Versao 2.3.40")
                .arg(anterior));
        EXPECT_EQ(VERIFICAR_VERSAO_MODULO("11", 7), "ATUALIZAR");
        EXPECT_EQ(suporte::contar("meridano18_modulo_renovadr",
                                  "MAIOR = 2 AND MENOR = 3 AND REV = 40 AND CF_ATUA = 7 AND DT_ATUA = '2026-12-17' "
                                  "AND HR_ATUA = '09:15:00'"),
                  1);
        suporte::executar("DELETE FROM meridano18_modulo_renovadr");
    }
    EXPECT_EQ(suporte::contar("meridano18_modulo_renovadr_atualizacao",
                              "CMS = 11 AND MAIOR = 2 AND MENOR = 3 AND REV = 40 AND CF_ATUA = 7 AND SIT_REG = 'E'"),
              2);
}

}  // namespace

namespace {

TEST_F(Acesso, PasswordValidityCountsTheDaysFromTheLastChange)
{
    usuario(7, "JOAO");
    conta(7, "joao", "x");
    struct Caso {
        int dias;
        ValidadeSenha::Situacao situacao;
        long long faltam;
    };
    const Caso casos[] = {
        {0, ValidadeSenha::VALIDA, 30},      {27, ValidadeSenha::VALIDA, 3},      {28, ValidadeSenha::AVISAR, 2},
        {29, ValidadeSenha::AVISAR, 1},      {30, ValidadeSenha::TROCAR_HOJE, 0}, {31, ValidadeSenha::VENCIDA, -1},
        {400, ValidadeSenha::VENCIDA, -370},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dias);
        const QDate data = QDate(2026, 12, 17).addDays(-c.dias);
        suporte::executar("UPDATE SISINI_ACESSO SET DT_ATUA = ? WHERE CUS = 7", {data});
        const ValidadeSenha v = VERIFICAR_VALIDADE_SENHA(7, 30);
        EXPECT_EQ(v.situacao, c.situacao);
        EXPECT_EQ(v.dias, c.dias);
        EXPECT_EQ(v.faltam, c.faltam);
        EXPECT_EQ(v.data, data.toString("dd/MM/yyyy"));
    }
    // an account without a date counts from today; no account at all, too
    suporte::executar("UPDATE SISINI_ACESSO SET DT_ATUA = NULL WHERE CUS = 7");
    EXPECT_EQ(VERIFICAR_VALIDADE_SENHA(7, 30).dias, 0);
    EXPECT_EQ(VERIFICAR_VALIDADE_SENHA(99, 30).situacao, ValidadeSenha::VALIDA);
    EXPECT_EQ(VERIFICAR_VALIDADE_SENHA(99, 30).data, "17/12/2026");

    // an expired password blocks only the user's active record
    usuario(8, "MARIA");
    suporte::executar("INSERT INTO SIS_SRS_USUARIO (CUS, NOME, SPS, SIT_REG) VALUES (7, 'JOAO ANTIGO', 100, 'X')");
    BLOQUEAR_SENHA_VENCIDA(7);
    EXPECT_EQ(suporte::contar("SIS_SRS_USUARIO", "SPS = 858"), 1);
    EXPECT_EQ(suporte::contar("SIS_SRS_USUARIO", "CUS = 7 AND SIT_REG = 'E' AND SPS = 858"), 1);
}

}  // namespace
