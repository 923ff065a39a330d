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
    bool semConexao = false;  // it took no connection (else: it did not answer)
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
// The server's own errors of a session it ends: killed from another session, the server shutting
// down, an idle client ended.
constexpr unsigned ERRO_SESSAO_ENCERRADA = 1927;
constexpr unsigned ERRO_SERVIDOR_ENCERRANDO = 1053;
constexpr unsigned ERRO_CLIENTE_OCIOSO = 4031;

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

void marcar(const ParametrosConexao& p, int segundos, bool semConexao);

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

// A node of a cluster that lost its quorum refuses every statement on the family's tables (1047):
// met as a server lost, so the connection is opened again, on another node of a list.
bool sessaoPerdida(unsigned numero)
{
    return erroDeConexao(numero) || numero == ERRO_SESSAO_ENCERRADA || numero == ERRO_SERVIDOR_ENCERRANDO ||
           numero == ERRO_CLIENTE_OCIOSO || numero == ERRO_NO_SEM_QUORUM;
}

bool aberturaRecusada(unsigned numero)
{
    return erroDeConexao(numero) || numero == ERRO_SESSAO_ENCERRADA || numero == ERRO_SERVIDOR_ENCERRANDO ||
           numero == ERRO_NO_SEM_QUORUM;
}

void marcarSemResposta(const ParametrosConexao& p, int segundos)
{
    marcar(p, segundos, false);
}

void marcarSemConexao(const ParametrosConexao& p, int segundos)
{
    marcar(p, segundos, true);
}

void marcar(const ParametrosConexao& p, int segundos, bool semConexao)
{
    if (const auto m = marcaDe(p); m != t_semResposta.end()) {
        // an open given up on by the window's clock, found refused on every try: it took no connection
        if (semConexao) *m = {p, segundos, true};
        return;
    }
    t_semResposta.push_back({p, segundos, semConexao});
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
    const auto m = marcaDe(p);
    if (m == t_semResposta.end()) return;
    // nothing is sent: nothing of this statement is written (a unit it belongs to rolls back)
    const bool leitura = t_lendo > 0 && t_unidade.profundidade == 0;
    if (m->semConexao) throw ConexaoPerdida(2002, QString(), leitura, true, {}, m->segundos);
    throw ServidorSemResposta(m->segundos, leitura, true);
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

[[noreturn]] void lancarPerdida(long numero, const QString& texto, Fisica* f, Aposta aposta)
{
    std::fprintf(stderr, "TALVEXO18: the connection to the database server was lost (%ld: %s)\n", numero,
                 texto.toLocal8Bit().constData());
    const bool leitura = t_lendo > 0 && t_unidade.profundidade == 0;
    const bool naUnidade = t_unidade.profundidade > 0;
    if (f) {
        f->perdida = true;
        // the server's other sessions of this program likely went with it
        suspeitarDoServidor(f->parametros);
    }
    // what the unit wrote in its other sessions can only be rolled back: they are given up too
    if (naUnidade) abandonarUnidade();
    // a write outside a unit that may have been done before the session went: its end is unknown
    if (aposta == Aposta::EmDuvida && !naUnidade)
        throw ConexaoPerdida(numero, texto, false, false, duvidaConhecida(DestinoGravacao::Desconhecido));
    throw ConexaoPerdida(numero, texto, leitura, leitura || naUnidade || aposta == Aposta::NadaGravado);
}

[[noreturn]] void lancar(const QSqlError& e, Fisica* f, const ParametrosConexao* p, const Cronometro* tempo,
                         Aposta aposta)
{
    if (f && erroDeConexao(e)) f->perdida = true;
    if (erroDeConexao(e) && tempo && tempo->esgotado()) {
        const ParametrosConexao& alvo = p ? *p : f->noServidor;
        std::fprintf(stderr, "TALVEXO18: the database server did not answer (%s)\n",
                     (e.databaseText().isEmpty() ? e.driverText() : e.databaseText()).toLocal8Bit().constData());
        // a server that stopped the statement answers; one that did not is asked no more in this action
        if (!f || !pararNoServidor(f->noServidor, f->sessao, f->segundos)) marcarSemResposta(alvo, tempo->segundos);
        throw ServidorSemResposta(tempo->segundos, t_lendo > 0 && t_unidade.profundidade == 0);
    }
    bool ok = false;
    long numero = e.nativeErrorCode().toLong(&ok);
    if (!ok) numero = -2147467259;  // the generic provider error
    QString texto = e.databaseText().isEmpty() ? e.driverText() : e.databaseText();
    if (numero == ERRO_IMPASSE || numero == ERRO_ESPERA_BLOQUEIO) lancarConflito(numero, texto);
    // a number drawn that another workstation's commit took first: the action runs again and draws
    // the next
    if (numero == ERRO_CHAVE_DUPLICADA && numeroSorteado(texto)) lancarConflito(numero, texto);
    // a value typed that its column cannot hold: the user's to correct, the screen stays
    if (numero == ERRO_TEXTO_LONGO || numero == ERRO_FORA_DA_FAIXA) throw ValorNaoCabe(numero, texto);
    // (an open refused has no session to lose: the caller tells what it was)
    if (f && ok && sessaoPerdida(static_cast<unsigned>(numero))) lancarPerdida(numero, texto, f, aposta);
    throw ErroBanco(numero, texto);
}

namespace {

// What the statement of session `sessao` waits on, as one question to the server: its transaction
// waiting for a row another holds, or its state a wait for another's lock (a named lock, the table);
// anything else is the statement at work.
MotivoEspera motivoDaSessao(MYSQL* m, qint64 sessao)
{
    const QByteArray id = QByteArray::number(sessao);
    const QByteArray pergunta =
        "SELECT (SELECT trx_state FROM information_schema.INNODB_TRX WHERE trx_mysql_thread_id = " + id +
        " LIMIT 1), (SELECT STATE FROM information_schema.PROCESSLIST WHERE ID = " + id + ")";
    const QByteArray semTransacoes = "SELECT NULL, (SELECT STATE FROM information_schema.PROCESSLIST WHERE ID = " + id + ")";
    // (the transactions' table asks a right the program's account may not have: the state alone then)
    if (mysql_real_query(m, pergunta.constData(), static_cast<unsigned long>(pergunta.size())) != 0 &&
        mysql_real_query(m, semTransacoes.constData(), static_cast<unsigned long>(semTransacoes.size())) != 0)
        return erroDeConexao(mysql_errno(m)) ? MotivoEspera::SemResposta : MotivoEspera::Trabalhando;
    MYSQL_RES* r = mysql_store_result(m);
    if (!r) return MotivoEspera::SemResposta;
    MotivoEspera motivo = MotivoEspera::Trabalhando;
    if (MYSQL_ROW linha = mysql_fetch_row(r)) {
        const QByteArray transacao = linha[0] ? QByteArray(linha[0]) : QByteArray();
        const QByteArray estado = linha[1] ? QByteArray(linha[1]) : QByteArray();
        if (transacao == "LOCK WAIT" || estado == "User lock" || estado == "Waiting for table metadata lock" ||
            estado == "Waiting for table level lock")
            motivo = MotivoEspera::Bloqueio;
    }
    mysql_free_result(r);
    return motivo;
}

constexpr int MS_ENTRE_VIGIAS = 500;

}  // namespace

void vigiarSessao(const ParametrosConexao& p, qint64 sessao, Vigia& vigia)
{
    mysql_thread_init();
    MYSQL* m = nullptr;
    while (!vigia.fim) {
        if (!m) {
            m = mysql_init(nullptr);
            // a server that does not take this session in a second or two is one that does not answer
            if (m && !conectarCliente(m, p, 2)) {
                mysql_close(m);
                m = nullptr;
            }
        }
        if (m) {
            const MotivoEspera motivo = motivoDaSessao(m, sessao);
            if (!vigia.fim) vigia.motivo = static_cast<int>(motivo);
            if (motivo == MotivoEspera::SemResposta) {
                mysql_close(m);
                m = nullptr;
            }
        } else if (!vigia.fim) {
            vigia.motivo = static_cast<int>(MotivoEspera::SemResposta);
        }
        for (int i = 0; i < MS_ENTRE_VIGIAS / 50 && !vigia.fim; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (m) mysql_close(m);
    mysql_thread_end();
}

std::shared_ptr<Vigia> vigiaDe(const Fisica& f)
{
    if (f.sessao <= 0 || !f.ajudante) return {};
    auto v = std::make_shared<Vigia>();
    const ParametrosConexao p = f.noServidor;
    const qint64 sessao = f.sessao;
    v->vigiar = [p, sessao](Vigia& vigia) { vigiarSessao(p, sessao, vigia); };
    return v;
}

Aposta apostaDe(bool escreve)
{
    return !escreve || t_unidade.profundidade > 0 ? Aposta::NadaGravado : Aposta::EmDuvida;
}

bool abandonarSessao(Fisica& f, bool esperar)
{
    const qint64 sessao = f.sessao;
    const ParametrosConexao p = f.noServidor;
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
    const ParametrosConexao p = f.noServidor;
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

QString mensagemConexaoPerdida(int segundos)
{
    if (segundos > 0)
        return QStringLiteral("O SERVIDOR DE BANCO DE DADOS NÃO ACEITOU A CONEXÃO EM %1 SEGUNDOS").arg(segundos);
    return QStringLiteral("A CONEXÃO COM O SERVIDOR DE BANCO DE DADOS FOI PERDIDA");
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
