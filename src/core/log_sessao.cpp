#include "log_sessao.h"

#include "auxiliar.h"
#include "conexao.h"
#include "sessao.h"

#include "platform/db.h"
#include "platform/erro.h"
#include "platform/globais.h"
#include "platform/sistema.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cstdio>
#include <utility>
#include <vector>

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

struct Fechamento;
void guardarFechamento(const Fechamento& x, const QString& motivo);

}  // namespace

long long ABRIR_LOG_USUARIO(long long CUS, long long CMS, const QString& COMPUTADOR)
{
    const QDateTime agora = plataforma::sistema::agora();
    G_SQL = QStringLiteral(
        "INSERT INTO MERIDANO_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) "
        "VALUES (?, ?, ?, 'MERIDANO', ?, ?, 'E')");
    return inserirNoLog({CUS, CMS, COMPUTADOR, dataIso(agora), horaTexto(agora)});
}

namespace {

// A close the server could not take when the user left (it did not answer, or took no connection):
// kept in the installation folder, one line each, readable by its owner only, until the next login
// on this workstation does it.
QString arquivoFechamentos()
{
    return QDir(plataforma::sistema::pastaInstalacao()).filePath(ARQUIVO_SESSOES_A_FECHAR);
}

struct Fechamento {
    QString tipo, computador, data, hora;
    long long cus = 0;
    QJsonObject json() const
    {
        return {{"TIPO_LOG", tipo}, {"CUS", cus}, {"COMPUTADOR", computador}, {"DT_FECHA", data}, {"HR_FECHA", hora}};
    }
};

// The kept closes, and any line that reads as none (kept as it stands).
std::pair<std::vector<Fechamento>, std::vector<QByteArray>> lerFechamentos()
{
    std::vector<Fechamento> fechamentos;
    std::vector<QByteArray> danificadas;
    QFile f(arquivoFechamentos());
    if (!f.open(QIODevice::ReadOnly)) return {};
    while (!f.atEnd()) {
        const QByteArray linha = f.readLine().trimmed();
        if (linha.isEmpty()) continue;
        const QJsonDocument d = QJsonDocument::fromJson(linha);
        const QJsonObject o = d.object();
        if (!d.isObject() || o["TIPO_LOG"].toString().isEmpty()) {
            danificadas.push_back(linha);
            continue;
        }
        fechamentos.push_back({o["TIPO_LOG"].toString(), o["COMPUTADOR"].toString(), o["DT_FECHA"].toString(),
                               o["HR_FECHA"].toString(), o["CUS"].toInteger()});
    }
    return {fechamentos, danificadas};
}

bool escreverFechamentos(const std::vector<Fechamento>& fechamentos, const std::vector<QByteArray>& danificadas)
{
    if (fechamentos.empty() && danificadas.empty())
        return !QFile::exists(arquivoFechamentos()) || QFile::remove(arquivoFechamentos());
    QDir().mkpath(plataforma::sistema::pastaInstalacao());
    QSaveFile f(arquivoFechamentos());
    if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    for (const QByteArray& linha : danificadas) f.write(linha + '\n');
    for (const Fechamento& x : fechamentos) f.write(QJsonDocument(x.json()).toJson(QJsonDocument::Compact) + '\n');
    return f.commit();
}

void guardarFechamento(const Fechamento& x, const QString& motivo)
{
    std::fprintf(stderr, "TALVEXO18: the session row is closed at the next login (%s)\n", qPrintable(motivo));
    auto [fechamentos, danificadas] = lerFechamentos();
    fechamentos.push_back(x);
    if (!escreverFechamentos(fechamentos, danificadas))
        std::fprintf(stderr, "TALVEXO18: could not keep the session row's close in %s\n", qPrintable(arquivoFechamentos()));
}

}  // namespace

void FECHAR_LOG_USUARIO(const QString& TIPO_LOG, long long CUS, const QString& COMPUTADOR, const QDateTime& QUANDO)
{
    const QDateTime agora = QUANDO.isValid() ? QUANDO : plataforma::sistema::agora();
    G_SQL = QStringLiteral(
        "UPDATE MERIDANO_LOG SET DT_FECHA = ?, HR_FECHA = ?, SIT_REG = 'F' "
        "WHERE SIT_REG = 'E' AND TIPO_LOG = ? AND CUS = ? AND COMPUTADOR = ?");
    const Fechamento x{TIPO_LOG, COMPUTADOR, dataIso(agora), horaTexto(agora), CUS};
    try {
        executarNoLog({x.data, x.hora, x.tipo, x.cus, x.computador});
    } catch (const plataforma::db::ServidorIndisponivel& e) {
        if (QUANDO.isValid()) throw;  // a kept close done again stays kept by its caller
        guardarFechamento(x, e.descricao());
    } catch (const plataforma::db::EsperaCancelada&) {
        if (QUANDO.isValid()) throw;
        guardarFechamento(x, QStringLiteral("the user stopped waiting for the server"));
    }
}

int FECHAR_SESSOES_GUARDADAS()
{
    auto [fechamentos, danificadas] = lerFechamentos();
    if (fechamentos.empty()) return 0;
    int feitos = 0;
    std::vector<Fechamento> restantes;
    for (const Fechamento& x : fechamentos) {
        if (!restantes.empty()) {
            restantes.push_back(x);
            continue;
        }
        try {
            FECHAR_LOG_USUARIO(x.tipo, x.cus, x.computador,
                               QDateTime(QDate::fromString(x.data, Qt::ISODate), QTime::fromString(x.hora)));
            ++feitos;
        } catch (const plataforma::db::EsperaCancelada&) {
            restantes.push_back(x);
        } catch (const plataforma::ErroExecucao& e) {
            std::fprintf(stderr, "TALVEXO18: a session row kept to be closed is still open (%s)\n", e.what());
            restantes.push_back(x);
        }
    }
    if (feitos > 0 && !escreverFechamentos(restantes, danificadas))
        std::fprintf(stderr, "TALVEXO18: could not rewrite %s\n", qPrintable(arquivoFechamentos()));
    return feitos;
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
