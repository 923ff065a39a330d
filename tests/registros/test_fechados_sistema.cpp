// The writers of the system's own records (the session and form logs, the error log, the internal
// mail, the correction and failure reports), each run on the user's records with a closed one
// beside each live one (fechados.h).

#include "fechados.h"

#include "support/suporte.h"

#include "core/log_sessao.h"
#include "core/passo_guardado.h"
#include "core/relatorio_erro.h"
#include "core/telas.h"
#include "desk/correio.h"
#include "desk/dsic.h"
#include "desk/rcfi.h"

#include "platform/erro.h"
#include "platform/globais.h"

using namespace suporte;
using registros::Caso;

namespace {

// Runs the writers of the session logs, error log, internal mail and reports as cases handed to
// registros::rodar. The fixture first readies the registered forms, the error reporting and a main
// window for user 7; sessoes() or registrosDoSistema() then inserts the live rows a case needs.
// Case lambdas are plain objects outside the fixture, so they reach its message-box script through
// the static roteiro, which is valid only between SetUp and TearDown.
class EscritorSistema : public suporte::Teste, public ::testing::WithParamInterface<Caso> {
protected:
    void SetUp() override
    {
        // The base class goes first, since the steps after it use what it sets up.
        suporte::Teste::SetUp();
        roteiro = &mensagens;
        core::REGISTRAR_TELAS();
        core::INSTALAR_RELATORIO_ERROS();
        // The 7 and the 5 are also the CUS and the cCUMRD of rows that registrosDoSistema()
        // inserts.
        janelaPrincipal(QStringLiteral("7"), QStringLiteral("0"), QStringLiteral("5"));
    }
    void TearDown() override
    {
        // Cleared before the base class tears down, so the static pointer never outlives the test
        // object whose member it points to.
        roteiro = nullptr;
        suporte::Teste::TearDown();
    }

public:
    // the message boxes the running case expects
    static inline suporte::RoteiroMensagens* roteiro = nullptr;
};

TEST_P(EscritorSistema, MovesTheLiveRecordAndLeavesTheClosedOnesAsTheyClosed)
{
    registros::rodar(GetParam());
}

// User 7's sessions on two workstations, a form of the first and its process and shipment logs.
void sessoes()
{
    // Two sessions, so that closing by workstation, which concerns only 7101, differs from closing
    // all the user's sessions, which also takes 7102.
    executar(
        "INSERT INTO meridano_log (NR_LOG, CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) VALUES "
        "(7101, 7, 11, 'ESTACAO01', 'MERIDANO', '2026-12-17', '08:00:00', 'E'), "
        "(7102, 7, 11, 'ESTACAO02', 'MERIDANO', '2026-12-17', '08:30:00', 'E')");
    // The log is a chain: form 7201 belongs to session 7101, process 7301 to form 7201, and the
    // shipment row points to both 7201 and 7301. The numbers must stay in step across these
    // inserts.
    executar(
        "INSERT INTO zxtemp_log (nLOG, NR_LOG, CMS, PRC, CUS, DT_EM, HR_EM, SIT_REG) VALUES "
        "(7201, 7101, 11, 2003, 7, '2026-12-17', '08:05:00', 'E')");
    executar(
        "INSERT INTO zxtemp_log_pse (nLOGPSE, nLOG, PSE, CUS, DT_EM, HR_EM, SIT_REG) VALUES "
        "(7301, 7201, 1220, 7, '2026-12-17', '08:06:00', 'E')");
    executar(
        "INSERT INTO zxtemp_log_pse_rmx (nLOG, nLOGPSE, CUS, DT_EM, HR_EM, SIT_REG) VALUES "
        "(7201, 7301, 7, '2026-12-17', '08:07:00', 'E')");
}

// An open error row of code K-0088-00012, a request of the correction register, an internal
// message read once, and a failure report.
void registrosDoSistema()
{
    executar("INSERT INTO sis_srs_usuario (CUS, NOME, SIT_REG) VALUES (7, 'TECNICO SETE', 'E')");
    executar("INSERT INTO meridano_computador (cCUMRD, COMPUTADOR, SIT_REG) VALUES (5, 'ESTACAO01', 'E')");
    // The count starts at 1 and the code is the one the error case raises again, so that error
    // meets an open row instead of a new code.
    executar(
        "INSERT INTO meridano_erro (NR_ERRO, COD_ERRO, PSE, PRC, CMS, QTDE, CUS, SPS, SIT_REG) VALUES "
        "(7401, 'K-0088-00012', 175, 2003, 11, 1, 7, 975, 'E')");
    executar(
        "INSERT INTO meridano_dsic (NR_DSIC, IDtDSIC, TITULO_DSIC, SPS, SIT_REG) VALUES (7501, 1, 'ANTES', 980, 'E')");
    executar("INSERT INTO sis_correio (NR_MSG, cUS_Dest, ASSUNTO, SPS, SIT_REG) VALUES (7601, 7, 'ANTES', 960, 'E')");
    // A read date and nothing about archiving: the message was read the day before the case
    // archives it.
    executar(
        "INSERT INTO sis_correio_arqposicao (NR_MSG, DT_LER, HR_LER, SIT_REG) VALUES (7601, '2026-12-16', '09:00:00', "
        "'E')");
    executar("INSERT INTO meridano_rcfi (RCFI, TITULO_RCFI, SPS, SIT_REG) VALUES (7701, 'ANTES', 970, 'E')");
}

// FECHAR_LOG appears in three cases because its first argument picks the level of the log to
// close. Each of those cases ends with the name of the one table it concerns; the cases without
// that field leave it at its default.
const std::vector<Caso> CASOS = registros::declarar({
    {"the user's session closed",
     {{"src/core/log_sessao.cpp", "FECHAR_LOG_USUARIO"}},
     sessoes,
     [] { core::FECHAR_LOG_USUARIO(QStringLiteral("MERIDANO"), 7, QStringLiteral("ESTACAO01")); }},
    {"every session of the user closed",
     {{"src/core/log_sessao.cpp", "FECHAR_SESSOES_USUARIO"}},
     sessoes,
     [] { core::FECHAR_SESSOES_USUARIO(7); }},
    // each level of the log its own table
    {"a form's log closed",
     {{"src/core/log_sessao.cpp", "FECHAR_LOG"}},
     sessoes,
     [] { core::FECHAR_LOG(QStringLiteral("FORMULARIO"), 7); },
     {},
     {"ZXTEMP_LOG"}},
    {"a form's process log closed",
     {{"src/core/log_sessao.cpp", "FECHAR_LOG"}},
     sessoes,
     [] { core::FECHAR_LOG(QStringLiteral("FORMULARIO_PSE"), 7); },
     {},
     {"ZXTEMP_LOG_PSE"}},
    {"a form's shipment log closed",
     {{"src/core/log_sessao.cpp", "FECHAR_LOG"}},
     sessoes,
     [] { core::FECHAR_LOG(QStringLiteral("FORMULARIO_PSE_RMX"), 7); },
     {},
     {"ZXTEMP_LOG_PSE_RMX"}},
    {"a shipment's log closed",
     {{"src/core/log_sessao.cpp", "FECHAR_LOG_RMX"}},
     sessoes,
     [] { core::FECHAR_LOG_RMX(7201, 7, 3101); }},
    {"an error of an open code counted",
     {{"src/core/relatorio_erro.cpp", "gravarErro"}},
     registrosDoSistema,
     [] {
         // The expected box must be scripted before the error is raised. Its number is 7401, the
         // row already open for this code, and not a new one.
         EscritorSistema::roteiro->esperarRelatorioErro(7401, QStringLiteral("K-0088-00012"),
                                                        QStringLiteral("BtSalvar_Click"));
         // The code and the procedure reach REGISTRAR_ERRO through globals, so both are set before
         // the call.
         G_COD_ERRO = QStringLiteral("K-0088-00012");
         G_PROCEDIMENTO = QStringLiteral("BtSalvar_Click");
         const plataforma::ErroExecucao erro(13, "Type mismatch");
         // Reporting the error ends the program, which shows here as an exception. Catching it
         // lets the case return normally to registros::rodar.
         EXPECT_THROW(core::REGISTRAR_ERRO(QStringLiteral("175"), QStringLiteral("2003"), &erro),
                      plataforma::ProgramaEncerrado);
     }},
    {"a request of the correction register changed, an error linked to it and another closed",
     {{"src/desk/dsic.cpp", "ATUALIZAR_MERIDANO_DSIC"},
      {"src/desk/dsic.cpp", "VINCULAR_ERRO_DSIC"},
      {"src/desk/dsic.cpp", "ENCERRAR_ERRO_DSIC"}},
     [] {
         registrosDoSistema();
         // A second error with another code, so that linking 7401 and closing 7402 act on
         // different rows.
         executar(
             "INSERT INTO meridano_erro (NR_ERRO, COD_ERRO, QTDE, CUS, SPS, SIT_REG) VALUES "
             "(7402, 'K-0088-00013', 1, 7, 975, 'E')");
     },
     [] {
         // The three writes run inside one guarded step, which must report success. Each is given
         // the status its row has now, 980 for the request and 975 for the errors, along with its
         // number.
         EXPECT_TRUE(core::PASSO_GUARDADO([] {
             desk::ATUALIZAR_MERIDANO_DSIC(7501, plataforma::Valor(980), QStringLiteral("DEPOIS"), 981);
             desk::VINCULAR_ERRO_DSIC(7401, plataforma::Valor(975), 7501);
             desk::ENCERRAR_ERRO_DSIC(7402, plataforma::Valor(975));
         }));
     }},
    {"an internal message archived",
     {{"src/desk/correio.cpp", "ATUALIZAR_SIS_CORREIO"}, {"src/desk/correio.cpp", "GRAVAR_SIS_CORREIO_ARQPOSICAO"}},
     registrosDoSistema,
     [] {
         // Two tables change: the message goes from 960 to 961, and its position row receives the
         // archiving date and time.
         desk::ATUALIZAR_SIS_CORREIO(7601, 961, false);
         desk::GRAVAR_SIS_CORREIO_ARQPOSICAO(7601, QStringLiteral("ARQUIVAR"), QDate(2026, 12, 17), QTime(10, 0));
     }},
    {"a failure report answered",
     {{"src/desk/rcfi.cpp", "CONCLUIR_RCFI"}},
     registrosDoSistema,
     [] {
         desk::ConclusaoRcfi c;
         c.RCFI = QStringLiteral("7701");
         c.SOLUCAO = QStringLiteral("CORRIGIDO");
         c.SPS = QStringLiteral("999");
         // The result is checked here, besides what registros::rodar does with the case.
         EXPECT_EQ(desk::CONCLUIR_RCFI(c), 1);
     }},
});

// Named by index, as the descriptions hold spaces and apostrophes that a test name cannot.
INSTANTIATE_TEST_SUITE_P(Escritores, EscritorSistema, ::testing::ValuesIn(CASOS),
                         [](const ::testing::TestParamInfo<Caso>& i) { return "writer" + std::to_string(i.index); });

}  // namespace
