#include "log_sessao.h"

#include "auxiliar.h"
#include "conexao.h"
#include "sessao.h"

#include "platform/db.h"
#include "platform/erro.h"
#include "platform/globais.h"
#include "platform/sistema.h"

namespace core {

using auxiliar::dataIso;
using auxiliar::horaTexto;

namespace {

const QString LOG = QStringLiteral("MERIDANO_LOG");

// Runs the INSERT in G_SQL on the log database and answers the key it got.
long long inserirNoLog(const plataforma::Parametros& valores)
{
    ConexaoDoEscopo conexao(LOG);
    G_CONEXAO.executar(G_SQL, valores);
    return G_CONEXAO.ultimoIdInserido();
}

void executarNoLog(const plataforma::Parametros& valores)
{
    ConexaoDoEscopo conexao(LOG);
    G_CONEXAO.executar(G_SQL, valores);
}

}  // namespace

long long ABRIR_LOG_USUARIO(long long CUS, long long CMS, const QString& COMPUTADOR)
{
    const QDateTime agora = plataforma::sistema::agora();
    G_SQL = QStringLiteral(
        "INSERT INTO MERIDANO_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) "
        "VALUES (?, ?, ?, 'MERIDANO', ?, ?, 'E')");
    return inserirNoLog({CUS, CMS, COMPUTADOR, dataIso(agora), horaTexto(agora)});
}

void FECHAR_LOG_USUARIO(const QString& TIPO_LOG, long long CUS, const QString& COMPUTADOR)
{
    const QDateTime agora = plataforma::sistema::agora();
    G_SQL = QStringLiteral(
        "UPDATE MERIDANO_LOG SET DT_FECHA = ?, HR_FECHA = ?, SIT_REG = 'F' "
        "WHERE SIT_REG = 'E' AND TIPO_LOG = ? AND CUS = ? AND COMPUTADOR = ?");
    executarNoLog({dataIso(agora), horaTexto(agora), TIPO_LOG, CUS, COMPUTADOR});
}

void REGISTRAR_ACAO_LOG(const QString& FORMULARIO, const QString& ACAO)
{
    // the action's date and time are one reading of the clock: past midnight the new day's date
    // with its time, never the day the session started on beside the clock's time
    const QDateTime agora = plataforma::sistema::agora();
    const Sessao& sessao = SESSAO();
    const long long cus = sessao.cus();
    const QString computador = sessao.COMPUTADOR;

    // The action belongs to this program's own session row, the one its main window opened: a
    // login of the same user on another workstation closes that row and opens its own, and the
    // actions done here must not be counted under the other workstation's session (nor under
    // none once that one closes too). 0 before the main window has opened a row.
    const long long nrLog = sessao.nrLog();

    ConexaoDoEscopo conexao(LOG);
    G_SQL = QStringLiteral(
        "INSERT INTO MERIDANO_LOG_DETALHE (NR_LOG, CUS, FORMULARIO, COMPUTADOR, ACAO, DT_ACAO, HR_ACAO) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)");
    G_CONEXAO.executar(G_SQL, {nrLog, cus, FORMULARIO, computador, ACAO, dataIso(agora), horaTexto(agora)});
}

long long ABRIR_LOG_FORMULARIO(long long, long long, long long, long long PRC, long long)
{
    const QDateTime agora = plataforma::sistema::agora();
    const Sessao& sessao = SESSAO();
    G_SQL = QStringLiteral(
        "INSERT INTO zxtemp_log (NR_LOG, cCUMRD, CMS, PRC, CUS, DT_EM, HR_EM, SIT_REG) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, 'E')");
    return inserirNoLog(
        {sessao.nrLog(), sessao.ccumrd(), sessao.cms(), PRC, sessao.cus(), dataIso(agora), horaTexto(agora)});
}

long long ABRIR_LOG_PROCESSO(long long nLOG, long long PSE, long long CUS)
{
    const QDateTime agora = plataforma::sistema::agora();
    G_SQL = QStringLiteral(
        "INSERT INTO zxtemp_log_PSE (nLOG, PSE, CUS, DT_EM, HR_EM, SIT_REG) VALUES (?, ?, ?, ?, ?, 'E')");
    return inserirNoLog({nLOG, PSE, CUS, dataIso(agora), horaTexto(agora)});
}

void FECHAR_SESSOES_USUARIO(long long CUS)
{
    const QDateTime agora = plataforma::sistema::agora();
    G_SQL = QStringLiteral(
        "UPDATE MERIDANO_LOG SET DT_FECHA = ?, HR_FECHA = ?, SIT_REG = 'F' WHERE SIT_REG = 'E' AND CUS = ?");
    executarNoLog({dataIso(agora), horaTexto(agora), CUS});
}

int FECHAR_LOG(const QString& NIVEL, long long CUS)
{
    if (NIVEL == QLatin1String("MERIDANO")) {
        FECHAR_SESSOES_USUARIO(CUS);
        return 0;
    }
    static const std::pair<const char*, const char*> TABELAS[] = {
        {"FORMULARIO", "zxtemp_log"},
        {"FORMULARIO_PSE", "zxtemp_log_PSE"},
        {"FORMULARIO_PSE_RMX", "zxtemp_log_pse_rmx"},
    };
    QString tabela;
    for (const auto& [nivel, t] : TABELAS)
        if (NIVEL == QLatin1String(nivel)) tabela = QString::fromLatin1(t);
    if (tabela.isEmpty()) throw plataforma::ErroExecucao(5, QStringLiteral("Invalid procedure call or argument"));

    const QDateTime agora = plataforma::sistema::agora();
    G_SQL = QStringLiteral("UPDATE %1 SET DT_FECHA = ?, HR_FECHA = ?, SIT_REG = 'F' WHERE SIT_REG = 'E' AND CUS = ?")
                .arg(tabela);
    executarNoLog({dataIso(agora), horaTexto(agora), CUS});
    return 0;
}

int FECHAR_LOG_RMX(long long nLOG, long long CUS, long long RMX)
{
    const QDateTime agora = plataforma::sistema::agora();
    G_SQL = QStringLiteral(
        "UPDATE zxtemp_log_pse_rmx SET RMX = ?, DT_FECHA = ?, HR_FECHA = ?, SIT_REG = 'F' "
        "WHERE SIT_REG = 'E' AND nLOG = ? AND CUS = ?");
    executarNoLog({RMX, dataIso(agora), horaTexto(agora), nLOG, CUS});
    return 0;
}

}  // namespace core
