// The server's errors as the program's, a server that does not answer (the setting's wait, the
// servers that did not answer in the user's action) and the statements given up on, stopped on
// the server.

#include "db_interno.h"
#include "sistema.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <thread>

#include <mysql.h>

namespace plataforma::db {

using namespace interno;

namespace {

// How long the program waits for the server's answer (the setting "Banco/SegundosSemResposta",
// 30 seconds unless it holds a whole number from 1 up).
constexpr int SEGUNDOS_SEM_RESPOSTA_PADRAO = 30;

// The servers that did not answer during the user's action, with the seconds they were waited
// for: asked again only once the program waits for the user (the next turn of the event loop, and
// not one the program turns while a statement waits), so one action never waits for the same
// silent server twice (the error report's writes among them).
struct SemResposta {
    ParametrosConexao parametros;
    int segundos;
};
thread_local std::vector<SemResposta> t_semResposta;

// A server is one whatever database or login a connection asks of it: the error report's writes
// go to another database of the same server.
auto marcaDe(const ParametrosConexao& p)
{
    return std::find_if(t_semResposta.begin(), t_semResposta.end(),
                        [&p](const SemResposta& m) { return m.parametros.servidor == p.servidor; });
}

// A stop given up on goes on trying, beside, this many times at most (each try waits a few seconds
// for a server that does not answer; one refused at once waits a moment before the next).
constexpr int TENTATIVAS_DE_PARAR = 120;
constexpr int MS_ENTRE_TENTATIVAS = 250;
// How long a stop is waited for, the window answering, before the server is taken for silent.
constexpr qint64 MS_PARA_PARAR = 1000;
constexpr unsigned ERRO_SESSAO_DESCONHECIDA = 1094;

// One try at stopping the statement of session `sessao` from a session of its own (a few seconds'
// wait at most). Answers whether the server answered: the stop done, or refused for a statement
// already gone.
bool pararUmaVez(const ParametrosConexao& p, qint64 sessao, int segundos, bool sessaoInteira)
{
    MYSQL* m = mysql_init(nullptr);
    if (!m) return false;
    bool respondeu = false;
    if (conectarCliente(m, p, std::min(5, segundos))) {
        const QByteArray parar =
            (sessaoInteira ? QByteArrayLiteral("KILL CONNECTION ") : QByteArrayLiteral("KILL QUERY ")) +
            QByteArray::number(sessao);
        if (mysql_real_query(m, parar.constData(), static_cast<unsigned long>(parar.size())) == 0) {
            respondeu = true;
        } else {
            // (a session already gone is nothing to stop)
            if (mysql_errno(m) != ERRO_SESSAO_DESCONHECIDA)
                std::fprintf(stderr, "TALVEXO18: the abandoned statement was not stopped (%s)\n", mysql_error(m));
            respondeu = !erroDeConexao(mysql_errno(m));
        }
    }
    mysql_close(m);
    return respondeu;
}

}  // namespace

namespace interno {

bool erroDeConexao(const QSqlError& e)
{
    const QString c = e.nativeErrorCode();
    return c == "2006" || c == "2013" || c == "2002" || c == "2003" || c == "2055" ||
           e.type() == QSqlError::ConnectionError;
}

bool erroDeConexao(unsigned numero)
{
    return numero == 2006 || numero == 2013 || numero == 2002 || numero == 2003 || numero == 2055;
}

void marcarSemResposta(const ParametrosConexao& p, int segundos)
{
    if (marcaDe(p) != t_semResposta.end()) return;
    t_semResposta.push_back({p, segundos});
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [p] {
            depoisDaEspera([p] {
                std::erase_if(t_semResposta, [&p](const SemResposta& m) { return m.parametros.servidor == p.servidor; });
            });
        });
}

void exigirResposta(const ParametrosConexao& p)
{
    if (t_semResposta.empty()) return;
    if (const auto m = marcaDe(p); m != t_semResposta.end()) throw ServidorSemResposta(m->segundos);
}

void esquecerSemResposta()
{
    t_semResposta.clear();
}

bool pararNoServidor(const ParametrosConexao& p, qint64 sessao, int segundos, bool sessaoInteira,
                     std::shared_ptr<std::atomic<bool>> voltou, bool esperar)
{
    if (sessao <= 0) return false;
    if (!esperaAoLado()) return pararUmaVez(p, sessao, segundos, sessaoInteira);
    auto respondeu = std::make_shared<std::atomic<bool>>(false);
    const Desfecho d = esperarAParte(
        [p, sessao, segundos, sessaoInteira, voltou, respondeu] {
            mysql_thread_init();
            for (int vez = 0; vez < TENTATIVAS_DE_PARAR; ++vez) {
                if (pararUmaVez(p, sessao, segundos, sessaoInteira)) {
                    *respondeu = true;
                    break;
                }
                // without a call to wait for, one try; with one, until it came back by itself
                if (!voltou || *voltou) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(MS_ENTRE_TENTATIVAS));
                if (*voltou) break;
            }
            mysql_thread_end();
        },
        esperar ? MS_PARA_PARAR : 0);
    return d == Desfecho::Respondeu && *respondeu;
}

bool perguntarAoLado(const ParametrosConexao& p, int segundos)
{
    auto respondeu = std::make_shared<std::atomic<bool>>(false);
    const Desfecho d = esperarAParte(
        [p, segundos, respondeu] {
            mysql_thread_init();
            if (MYSQL* m = mysql_init(nullptr)) {
                *respondeu = conectarCliente(m, p, std::min(5, segundos)) && mysql_real_query(m, "DO 0", 4) == 0;
                mysql_close(m);
            }
            mysql_thread_end();
        },
        MS_PARA_PARAR);
    return d == Desfecho::Respondeu && *respondeu;
}

[[noreturn]] void lancar(const QSqlError& e, Fisica* f, const ParametrosConexao* p, const Cronometro* tempo)
{
    if (f && erroDeConexao(e)) f->perdida = true;
    if (erroDeConexao(e) && tempo && tempo->esgotado()) {
        const ParametrosConexao& alvo = p ? *p : f->parametros;
        std::fprintf(stderr, "TALVEXO18: the database server did not answer (%s)\n",
                     (e.databaseText().isEmpty() ? e.driverText() : e.databaseText()).toLocal8Bit().constData());
        // a server that stopped the statement answers; one that did not is asked no more in this action
        if (!f || !pararNoServidor(f->parametros, f->sessao, f->segundos)) marcarSemResposta(alvo, tempo->segundos);
        throw ServidorSemResposta(tempo->segundos, t_lendo > 0 && t_unidade.profundidade == 0);
    }
    bool ok = false;
    long numero = e.nativeErrorCode().toLong(&ok);
    if (!ok) numero = -2147467259;  // the generic provider error
    QString texto = e.databaseText().isEmpty() ? e.driverText() : e.databaseText();
    if (numero == ERRO_IMPASSE || numero == ERRO_ESPERA_BLOQUEIO) lancarConflito(numero, texto);
    throw ErroBanco(numero, texto);
}

Aposta apostaDe(bool escreve)
{
    return !escreve || t_unidade.profundidade > 0 ? Aposta::NadaGravado : Aposta::EmDuvida;
}

bool abandonarSessao(Fisica& f, bool esperar)
{
    const qint64 sessao = f.sessao;
    const ParametrosConexao p = f.parametros;
    const int segundos = f.segundos;
    auto voltou = std::make_shared<std::atomic<bool>>(!f.ajudante);
    QSqlDatabase bd = std::exchange(f.conexao, QSqlDatabase());
    const QString nome = std::exchange(f.nome, QString());
    f.leituras.clear();
    f.perdida = true;
    f.sessao = 0;
    // the driver's connection goes once the call under way came back (at once without one)
    auto soltar = [bd = std::move(bd), nome]() mutable {
        if (bd.isValid()) bd.close();
        bd = QSqlDatabase();
        if (!nome.isEmpty()) QSqlDatabase::removeDatabase(nome);
    };
    if (f.ajudante)
        Ajudante::abandonar(std::move(f.ajudante), [voltou, soltar = std::move(soltar)]() mutable {
            *voltou = true;
            soltar();
        });
    else soltar();
    if (sessao <= 0) return false;
    // the whole session: what it was running stops, and the server rolls back what it had of a
    // unit and lets its locks go
    return pararNoServidor(p, sessao, segundos, true, voltou, esperar);
}

bool abandonar(Fisica& f, bool esperar)
{
    const bool respondeu = abandonarSessao(f, esperar);
    if (t_unidade.profundidade > 0) abandonarUnidade();
    return respondeu;
}

[[noreturn]] void desistir(Fisica& f, Desfecho desfecho, Aposta aposta, int segundos)
{
    const bool leitura = t_lendo > 0 && t_unidade.profundidade == 0;
    if (desfecho == Desfecho::Cancelada) {
        std::fprintf(stderr, "TALVEXO18: the user stopped waiting for the database server\n");
        abandonar(f, false);
        throw EsperaCancelada();
    }
    std::fprintf(stderr, "TALVEXO18: the database server did not answer in %d s\n", segundos);
    const ParametrosConexao p = f.parametros;
    // a server that stops the statement answers the rest of the action; one that does not is
    // asked no more in it
    if (!abandonar(f, true)) marcarSemResposta(p, segundos);
    throw ServidorSemResposta(segundos, leitura, aposta == Aposta::NadaGravado);
}

}  // namespace interno

int segundosSemResposta()
{
    bool ok = false;
    const int s = sistema::lerConfiguracao(QStringLiteral("Banco"), QStringLiteral("SegundosSemResposta"),
                                           SEGUNDOS_SEM_RESPOSTA_PADRAO)
                      .toInt(&ok);
    return ok && s >= 1 ? s : SEGUNDOS_SEM_RESPOSTA_PADRAO;
}

QString mensagemSemResposta(int segundos)
{
    return QStringLiteral("O SERVIDOR DE BANCO DE DADOS NÃO RESPONDEU EM %1 SEGUNDOS").arg(segundos);
}

namespace {
std::atomic<bool> g_perguntando{false};
}  // namespace

bool perguntarSeResponde(const ParametrosConexao& p, std::function<void(bool)> resposta)
{
    if (g_perguntando.exchange(true)) return false;
    const int segundos = segundosSemResposta();
    // the thread is let go: a silent server may keep it past the program's end, which does not
    // wait for it
    std::thread([p, segundos, resposta = std::move(resposta)] {
        mysql_thread_init();
        bool responde = false;
        if (MYSQL* m = mysql_init(nullptr)) {
            if (conectarCliente(m, p, segundos) && mysql_real_query(m, "SELECT 1", 8) == 0) {
                MYSQL_RES* r = mysql_store_result(m);
                responde = r != nullptr;
                if (r) mysql_free_result(r);
            }
            mysql_close(m);
        }
        mysql_thread_end();
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [resposta, responde] { resposta(responde); }, Qt::QueuedConnection);
        g_perguntando = false;
    }).detach();
    return true;
}

void esperarPergunta()
{
    while (g_perguntando) QThread::msleep(5);
}

}  // namespace plataforma::db
