// The session log, the action log and the usage logs of screens, processes and shipments.

#include "support/suporte.h"

#include "core/correio.h"
#include "core/log_sessao.h"

using namespace plataforma;
using namespace core;

namespace {

class LogSessao : public suporte::Teste {
protected:
    // State of a row: "E" or "F", with the closing date and time.
    static QString estado(const QString& tabela, const QString& chave, long long valor)
    {
        db::Recordset rs = suporte::consultar(
            QStringLiteral("SELECT SIT_REG, DT_FECHA, HR_FECHA FROM %1 WHERE %2 = ?").arg(tabela, chave), {valor});
        if (rs.eof()) return "sem linha";
        return rs["SIT_REG"].texto() + " " + rs["DT_FECHA"].textoBruto() + " " + rs["HR_FECHA"].textoBruto();
    }

    static void sessaoNaJanelaPrincipal(const QString& cus, const QString& nrLog)
    {
        suporte::janelaPrincipal(cus, nrLog);
    }
};

TEST_F(LogSessao, EachSessionGetsTheRowItInserted)
{
    const long long a = ABRIR_LOG_USUARIO(7, 11, "ESTACAO01");
    sistema::definirNomeComputador("ESTACAO02");
    const long long b = ABRIR_LOG_USUARIO(7, 11, "ESTACAO02");  // same user, same second
    const long long c = ABRIR_LOG_USUARIO(7, 11, "ESTACAO01");  // even on the same workstation
    EXPECT_NE(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(b, c);
    db::Recordset rs = suporte::consultar("SELECT * FROM meridano_log WHERE NR_LOG = ?", {b});
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["COMPUTADOR"].texto(), "ESTACAO02");
    EXPECT_EQ(rs["CUS"].inteiro(), 7);
    EXPECT_EQ(rs["CMS"].inteiro(), 11);
    EXPECT_EQ(rs["TIPO_LOG"].texto(), "MERIDANO");
    EXPECT_EQ(rs["DT_ABRE"].textoBruto(), "2026-12-17");
    EXPECT_EQ(rs["HR_ABRE"].textoBruto(), "10:00:00");
    EXPECT_EQ(rs["SIT_REG"].texto(), "E");
    EXPECT_TRUE(rs["DT_FECHA"].ehNulo());
    EXPECT_TRUE(G_CONEXAO.nada());
}

// A workstation that leaves closes its own session rows of the kind: the same login's session on
// another workstation stays open, and so do other users' and other kinds'.
TEST_F(LogSessao, ClosingSessionsByKindUserAndWorkstation)
{
    const long long meu1 = ABRIR_LOG_USUARIO(7, 11, "ESTACAO01");
    const long long meu2 = ABRIR_LOG_USUARIO(7, 13, "OUTRA");
    const long long outro = ABRIR_LOG_USUARIO(8, 11, "ESTACAO01");
    suporte::executar(
        "INSERT INTO meridano_log (NR_LOG, CUS, COMPUTADOR, TIPO_LOG, SIT_REG) VALUES (900, 7, 'ESTACAO01', "
        "'PRENOTA', 'E')");
    sistema::avancarRelogio(90);

    FECHAR_LOG_USUARIO("MERIDANO", 7, "ESTACAO01");
    EXPECT_EQ(estado("meridano_log", "NR_LOG", meu1), "F 2026-12-17 10:01:30");
    EXPECT_EQ(estado("meridano_log", "NR_LOG", meu2), "E  ") << "the same login on another workstation";
    EXPECT_EQ(estado("meridano_log", "NR_LOG", outro), "E  ");
    EXPECT_EQ(estado("meridano_log", "NR_LOG", 900), "E  ");  // another kind stays open

    FECHAR_LOG("MERIDANO", 7);  // every kind, every workstation (the single-session rule's release)
    EXPECT_EQ(estado("meridano_log", "NR_LOG", 900), "F 2026-12-17 10:01:30");
    EXPECT_EQ(estado("meridano_log", "NR_LOG", meu2), "F 2026-12-17 10:01:30");
    EXPECT_EQ(estado("meridano_log", "NR_LOG", outro), "E  ");
}

// An action is counted under the session of the program that did it. A login of the same user on
// another workstation closes this workstation's session row (the single-session rule) and opens
// its own: what this program does afterwards stays under its own row, neither under the other
// workstation's nor under 0 once that one has closed too.
TEST_F(LogSessao, ActionRowsBelongToTheProgramsOwnSession)
{
    G_DATA_HOJE = "16/12/2026";  // the session's date, set when the main window started
    sessaoNaJanelaPrincipal("7", "0");
    REGISTRAR_ACAO_LOG("TECNICO", "ANTES DA SESSAO");  // no session row opened yet: 0
    const long long outroUsuario = ABRIR_LOG_USUARIO(8, 11, "ESTACAO01");
    const long long aqui = ABRIR_LOG_USUARIO(7, 11, "ESTACAO01");
    sessaoNaJanelaPrincipal("7", QString::number(aqui));
    REGISTRAR_ACAO_LOG("TECNICO", "MOSTRAR STATUS");
    // the same user logs in on another workstation: this workstation's row closes, that one opens
    FECHAR_SESSOES_USUARIO(7);
    const long long ali = ABRIR_LOG_USUARIO(7, 11, "ESTACAO02");
    sistema::avancarRelogio(5);
    REGISTRAR_ACAO_LOG("TECNICO", "DEPOIS DO OUTRO LOGIN");
    // and leaves again
    FECHAR_LOG_USUARIO("MERIDANO", 7, "ESTACAO02");
    sistema::avancarRelogio(5);
    REGISTRAR_ACAO_LOG("TECNICO", "DEPOIS DA SAIDA DO OUTRO");

    QStringList linhas;
    for (db::Recordset rs = suporte::consultar("SELECT * FROM meridano_log_detalhe ORDER BY HR_ACAO, ACAO"); !rs.eof();
         rs.moveNext())
        linhas << QStringLiteral("%1 %2").arg(rs["NR_LOG"].inteiro()).arg(rs["ACAO"].texto());
    EXPECT_EQ(linhas, (QStringList{"0 ANTES DA SESSAO", QStringLiteral("%1 MOSTRAR STATUS").arg(aqui),
                                   QStringLiteral("%1 DEPOIS DO OUTRO LOGIN").arg(aqui),
                                   QStringLiteral("%1 DEPOIS DA SAIDA DO OUTRO").arg(aqui)}))
        << "the other workstation's row " << ali << ", the other user's " << outroUsuario;
    db::Recordset rs = suporte::consultar("SELECT * FROM meridano_log_detalhe WHERE ACAO = 'MOSTRAR STATUS'");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["CUS"].inteiro(), 7);
    EXPECT_EQ(rs["FORMULARIO"].texto(), "TECNICO");
    EXPECT_EQ(rs["COMPUTADOR"].texto(), "ESTACAO01");
    // the action's moment is the clock's (the 17th), whatever day the session started on
    EXPECT_EQ(rs["DT_ACAO"].textoBruto(), "2026-12-17");
    EXPECT_EQ(rs["HR_ACAO"].textoBruto(), "10:00:00");
}

TEST_F(LogSessao, AnActionPastMidnightIsLoggedWithTheNewDaysDateAndItsTime)
{
    G_DATA_HOJE = "16/12/2026";  // the day the main window started on
    sessaoNaJanelaPrincipal("7", "0");
    sistema::definirRelogio(QDateTime(QDate(2026, 12, 17), QTime(0, 0, 5)));
    REGISTRAR_ACAO_LOG("TECNICO", "DEPOIS DA MEIA NOITE");
    db::Recordset rs = suporte::consultar("SELECT DT_ACAO, HR_ACAO FROM meridano_log_detalhe");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["DT_ACAO"].textoBruto() + ' ' + rs["HR_ACAO"].textoBruto(), "2026-12-17 00:00:05");
}

TEST_F(LogSessao, ScreenAndProcessRowsAndTheirClosingLevels)
{
    sessaoNaJanelaPrincipal("7", "41");
    // only the procedure code is taken from the arguments
    const long long tela = ABRIR_LOG_FORMULARIO(1, 2, 3, 97701, 4);
    db::Recordset rs = suporte::consultar("SELECT * FROM zxtemp_log WHERE nLOG = ?", {tela});
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["NR_LOG"].inteiro(), 41);
    EXPECT_EQ(rs["cCUMRD"].inteiro(), 3);
    EXPECT_EQ(rs["CMS"].inteiro(), 11);
    EXPECT_EQ(rs["PRC"].inteiro(), 97701);
    EXPECT_EQ(rs["CUS"].inteiro(), 7);
    EXPECT_EQ(rs["SIT_REG"].texto(), "E");

    const long long p1 = ABRIR_LOG_PROCESSO(tela, 9771, 7);
    const long long p2 = ABRIR_LOG_PROCESSO(tela, 9771, 7);  // same second, own row
    EXPECT_NE(p1, p2);
    rs = suporte::consultar("SELECT * FROM zxtemp_log_pse WHERE nLOGPSE = ?", {p2});
    EXPECT_EQ(rs["nLOG"].inteiro(), tela);
    EXPECT_EQ(rs["PSE"].inteiro(), 9771);
    EXPECT_EQ(rs["DT_EM"].textoBruto(), "2026-12-17");
    EXPECT_EQ(rs["HR_EM"].textoBruto(), "10:00:00");

    // each level closes the user's open rows of its own log only
    const long long outroUsuario = ABRIR_LOG_PROCESSO(tela, 9771, 8);
    suporte::executar("INSERT INTO zxtemp_log_pse_rmx (nLOG, CUS, SIT_REG) VALUES (?, 7, 'E'), (?, 8, 'E')",
                      {tela, tela});
    sistema::avancarRelogio(5);
    EXPECT_EQ(FECHAR_LOG("FORMULARIO_PSE", 7), 0);
    EXPECT_EQ(estado("zxtemp_log_pse", "nLOGPSE", p1), "F 2026-12-17 10:00:05");
    EXPECT_EQ(estado("zxtemp_log_pse", "nLOGPSE", p2), "F 2026-12-17 10:00:05");
    EXPECT_EQ(estado("zxtemp_log_pse", "nLOGPSE", outroUsuario), "E  ");
    EXPECT_EQ(estado("zxtemp_log", "nLOG", tela), "E  ");
    EXPECT_EQ(suporte::contar("zxtemp_log_pse_rmx", "SIT_REG = 'E'"), 2);

    EXPECT_EQ(FECHAR_LOG("FORMULARIO", 7), 0);
    EXPECT_EQ(estado("zxtemp_log", "nLOG", tela), "F 2026-12-17 10:00:05");
    EXPECT_EQ(FECHAR_LOG("FORMULARIO_PSE_RMX", 7), 0);
    EXPECT_EQ(suporte::contar("zxtemp_log_pse_rmx", "SIT_REG = 'F' AND CUS = 7 AND RMX IS NULL"), 1);
    EXPECT_EQ(suporte::contar("zxtemp_log_pse_rmx", "SIT_REG = 'E' AND CUS = 8"), 1);

    try {
        FECHAR_LOG("FORMULARIOS", 7);
        ADD_FAILURE() << "an unknown level must be refused";
    } catch (const ErroExecucao& e) {
        EXPECT_EQ(e.numero(), 5);
    }
}

// A process row belongs to the screen row it is opened for: with two screens of the user open
// (and another user's), each process row names the screen row the screen handed over and the user,
// whichever of them was opened first or last.
TEST_F(LogSessao, AProcessRowBelongsToTheScreenRowItIsOpenedFor)
{
    sessaoNaJanelaPrincipal("8", "40");
    const long long outraTela = ABRIR_LOG_FORMULARIO(0, 0, 0, 97701, 0);
    sessaoNaJanelaPrincipal("7", "41");
    const long long primeira = ABRIR_LOG_FORMULARIO(0, 0, 0, 97701, 0);
    const long long segunda = ABRIR_LOG_FORMULARIO(0, 0, 0, 97702, 0);
    struct Caso {
        long long tela;
        long long cus;
    };
    const Caso casos[] = {{segunda, 7}, {primeira, 7}, {outraTela, 8}, {segunda, 7}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tela);
        const long long processo = ABRIR_LOG_PROCESSO(c.tela, 9771, c.cus);
        db::Recordset rs = suporte::consultar("SELECT nLOG, CUS, PSE FROM zxtemp_log_pse WHERE nLOGPSE = ?", {processo});
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs["nLOG"].inteiro(), c.tela);
        EXPECT_EQ(rs["CUS"].inteiro(), c.cus);
        EXPECT_EQ(rs["PSE"].inteiro(), 9771);
    }
}

TEST_F(LogSessao, AConcludedShipmentClosesTheRowsOfItsScreenWithItsNumber)
{
    suporte::executar(
        "INSERT INTO zxtemp_log_pse_rmx (nLOG, nLOGPSE, CUS, SIT_REG) VALUES "
        "(50, 1, 7, 'E'), (50, 2, 7, 'E'), (51, 3, 7, 'E'), (50, 4, 8, 'E'), (50, 5, 7, 'F')");
    sistema::avancarRelogio(60);
    EXPECT_EQ(FECHAR_LOG_RMX(50, 7, 3210), 0);
    db::Recordset rs =
        suporte::consultar("SELECT nLOGPSE, RMX, SIT_REG, HR_FECHA FROM zxtemp_log_pse_rmx ORDER BY nLOGPSE");
    QStringList linhas;
    for (; !rs.eof(); rs.moveNext())
        linhas << rs["nLOGPSE"].texto() + ":" + rs["RMX"].texto() + ":" + rs["SIT_REG"].texto() + ":" +
                      rs["HR_FECHA"].textoBruto();
    EXPECT_EQ(linhas, QStringList({"1:3210:F:10:01:00", "2:3210:F:10:01:00", "3::E:", "4::E:", "5::F:"}));
}

}  // namespace

namespace {

TEST_F(LogSessao, ClosingAllOfAUsersSessionsClosesEveryKindOnEveryWorkstationAndNoOneElses)
{
    const long long a = ABRIR_LOG_USUARIO(7, 11, "ESTACAO01");
    const long long b = ABRIR_LOG_USUARIO(7, 13, "OUTRA");
    suporte::executar(
        "INSERT INTO MERIDANO_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, SIT_REG) "
        "VALUES (7, 11, 'ESTACAO01', 'PRENOTA', 'E')");
    const long long outro = ABRIR_LOG_USUARIO(8, 11, "ESTACAO01");
    sistema::avancarRelogio(90);
    FECHAR_SESSOES_USUARIO(7);
    EXPECT_EQ(estado("MERIDANO_LOG", "NR_LOG", a), "F 2026-12-17 10:01:30");
    EXPECT_EQ(estado("MERIDANO_LOG", "NR_LOG", b), "F 2026-12-17 10:01:30");
    EXPECT_EQ(suporte::contar("MERIDANO_LOG", "TIPO_LOG = 'PRENOTA' AND SIT_REG = 'F'"), 1);
    EXPECT_EQ(estado("MERIDANO_LOG", "NR_LOG", outro), "E  ");
    EXPECT_TRUE(G_CONEXAO.nada());
}

TEST_F(LogSessao, UnreadMailIsMailAtItsUnreadStatusForThatUser)
{
    struct Caso {
        long long destino;
        const char* sitReg;
        long long sps;
        bool pendente;
    };
    const Caso casos[] = {{7, "E", 925, true}, {7, "E", 926, false}, {7, "X", 925, false}, {8, "E", 925, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.destino);
        suporte::executar("DELETE FROM SIS_CORREIO");
        suporte::executar("INSERT INTO SIS_CORREIO (cUS_Dest, SPS, SIT_REG) VALUES (?, ?, ?)",
                          {c.destino, c.sps, c.sitReg});
        EXPECT_EQ(VERIFICAR_CORREIO_PENDENTE(7), c.pendente);
    }
}

}  // namespace
