#pragma once
// What the files of the database layer share among themselves (db.h is what the rest of the
// program sees): the physical connections, the unit of work's state, the busy notice, the errors
// and the servers that did not answer. Only src/platform/db_*.cpp include it.
//
//   db_recordset.cpp   recordsets, and the rows and columns read by position
//   db_conexao.cpp     physical connections, their check after idling, logical connections
//   db_comandos.cpp    statements: values bound, reads, writes, batches, the busy notice
//   db_unidade.cpp     the unit of work
//   db_bloqueios.cpp   named locks and numbering under them, lock conflicts
//   db_silencio.cpp    the server's errors, a server that does not answer and its given-up statements
//   db_leitura.cpp     the long searches read as their rows arrive
//   db_espera.cpp      the wait: every call to the server off the window's thread (db_espera.h)
//   db_duvida.cpp      the saves given up on that the server may still carry out, and their end

#include "db.h"
#include "db_espera.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

class QSqlDriver;
struct st_mysql;  // the MariaDB client's session (MYSQL)

namespace plataforma::db {

struct SessaoLeitura;

// A physical connection: one server session, kept per thread and parameter set behind the logical
// connections.
struct Fisica {
    QString nome;  // name of the driver connection
    QString banco;
    ParametrosConexao parametros;  // what it was opened with
    // the same with the one server its session reached (of the list `parametros` may name): the
    // stops, watches and questions about its session go there
    ParametrosConexao noServidor;
    qint64 sessao = 0;             // the server's id of its session (CONNECTION_ID()); 0 unknown
    bool emTransacao = false;
    bool perdida = false;
    // the server is a node of a cluster (@@wsrep_on): its session asks for causal reads
    bool cluster = false;
    int segundos = 30;     // how long it waits for the server's answer (segundosSemResposta when opened)
    int esperaDoCliente = 0;  // the client library's own wait for an answer (seconds; 0 none set)
    QElapsedTimer usada;   // since its last statement
    QSqlDatabase conexao;  // kept here: no lookup by name per statement
    // the idle sessions of the long searches read as their rows arrive, on the same server
    std::vector<std::shared_ptr<SessaoLeitura>> leituras;
    // the thread beside the window's that sends its calls (none on any other thread)
    std::unique_ptr<interno::Ajudante> ajudante;
    const QSqlDatabase& bd() const { return conexao; }
    // Lets the driver connection go (before it is removed by name).
    void soltar();
};

// A row as the server sent it: each field's bytes (the text protocol's form) and the kind of value
// the Qt driver makes of its column, so that a field reads as that driver would give it.
struct LinhaLida::Bruta {
    const char* bytes = nullptr;
    const uint32_t* inicio = nullptr;  // of each field in `bytes`
    const int32_t* tamanho = nullptr;  // of each field; -1 Null
    const std::vector<QMetaType::Type>* tipos = nullptr;
};

struct Conexao::Estado {
    std::shared_ptr<Fisica> fisica;  // none: a failed open
    QString causa;
    int semResposta = 0;  // the open failed as the server did not answer in so many seconds
    std::shared_ptr<const ConexaoPerdida> perdida;  // the open failed as the server took no connection
    bool fechada = false;
    long long ultimoId = 0;
    std::vector<QString> bloqueios;
};

namespace interno {

// ---------------------------------------------------------------------------------------------
// Settings and hooks (db_conexao.cpp, db_comandos.cpp)

extern std::atomic<int> g_contador;                // names of driver connections
extern std::atomic<int> g_ociosoAntesDeVerificar;  // ms a kept connection may idle unchecked
extern std::function<void(const QString&)> g_observador;
extern std::function<void(const QString&, const Parametros&)> g_observadorValores;
extern std::function<void(bool)> g_avisoEspera;
extern std::function<void()> g_avisoResposta;
extern thread_local int t_leituras;  // statements waited on on this thread (nested ones included)
extern thread_local int t_lendo;     // reading statements running (consultar, percorrer), with their checks and opens

// A reading statement from before its connection is checked until its rows are in.
struct Lendo {
    Lendo() { ++t_lendo; }
    ~Lendo() { --t_lendo; }
    Lendo(const Lendo&) = delete;
    Lendo& operator=(const Lendo&) = delete;
};

// The busy notice of one statement, from before it is sent until its rows are in; the server's
// answer told when it ends without an error.
class Espera {
public:
    Espera();
    ~Espera();
    Espera(const Espera&) = delete;
    Espera& operator=(const Espera&) = delete;

private:
    std::function<void(bool)> aviso_;
    bool externa_;
    int excecoes_;
};

// ---------------------------------------------------------------------------------------------
// The unit of work (db_unidade.cpp)

struct Unidade {
    int profundidade = 0;
    bool desfazer = false;
    // a lock conflict failed the unit: every later statement of it fails so, and it cannot commit
    std::optional<ConflitoBloqueio> conflito;
    std::vector<std::shared_ptr<Fisica>> participantes;
    std::vector<std::pair<std::shared_ptr<Fisica>, QString>> bloqueios;
    // the numbers proximoNumero drew in it (their digits)
    std::vector<QString> sorteios;
};
extern thread_local Unidade t_unidade;
extern thread_local long long t_gravacoes;  // outermost commits and writes outside a unit

// The physical connection joins the open unit's transaction (nothing when none is open).
void participar(const std::shared_ptr<Fisica>& f);
// A statement of a unit a lock conflict failed: the same error, at once.
void exigirUnidadeSemConflito();
// Whether the open unit of work holds a named lock in this physical connection's session.
bool bloqueiaNaUnidade(const Fisica& f);
// The open unit's sessions given up on (a call of one was given up): each is closed, so the
// server rolls back what the unit wrote in it and lets its locks go, and the unit can only roll
// back.
void abandonarUnidade();

// ---------------------------------------------------------------------------------------------
// Locks (db_bloqueios.cpp)

constexpr long ERRO_IMPASSE = 1213;
constexpr long ERRO_ESPERA_BLOQUEIO = 1205;
constexpr long ERRO_CHAVE_DUPLICADA = 1062;
// A value its column cannot hold (db::ValorNaoCabe).
constexpr long ERRO_TEXTO_LONGO = 1406;
constexpr long ERRO_FORA_DA_FAIXA = 1264;
// A lock conflict. A deadlock, or a number drawn that another workstation's commit took first,
// inside a unit of work fails the unit whole.
[[noreturn]] void lancarConflito(long numero, const QString& texto);
// Whether a duplicate key the server refused (1062, its text "Duplicate entry 'a-b' for key ...")
// is on a number this thread drew with proximoNumero, in the open unit of work or outside any on a
// logical connection still open: on a cluster a node's commit of that number came first.
bool numeroSorteado(const QString& texto);
// The numbers drawn outside any unit on that logical connection are forgotten (it closed).
void esquecerSorteios(const void* dono);
// How long a lock another workstation holds is waited for: five sixths of the server's wait.
int esperaBloqueio(int segundos);
// Lets a named lock go (a lost lock is gone with its session anyway).
void liberarBloqueio(Fisica& f, const QString& nome);

// ---------------------------------------------------------------------------------------------
// Errors and servers that do not answer (db_silencio.cpp)

// How long a statement or an open ran: a connection error that came only once the wait set for
// it was over is the server not answering (its client library tells a timeout and a dropped
// connection apart by neither number nor text).
struct Cronometro {
    explicit Cronometro(int segundos) : segundos(segundos) { relogio.start(); }
    bool esgotado() const { return relogio.elapsed() >= segundos * 1000LL - 250; }
    void reiniciar() { relogio.restart(); }
    int segundos;
    QElapsedTimer relogio;
};

bool erroDeConexao(const QSqlError& e);
bool erroDeConexao(unsigned numero);
// Whether an error means the session is gone: the connection lost or refused (2002, 2003, 2006,
// 2013, 2055), the session killed from elsewhere (1927), the server shutting down (1053) or ending
// an idle client (4031).
bool sessaoPerdida(unsigned numero);
// Whether an open that failed so is worth another try once the server takes connections again: the
// server not running or not yet listening, lost in the handshake, shutting down, killing sessions.
bool aberturaRecusada(unsigned numero);
// Every kept connection of that server (its sessions likely gone with the one that was lost) is
// checked before its next statement, whatever it idled.
void suspeitarDoServidor(const ParametrosConexao& p);
// The server of these parameters did not answer in this action: asked again only once the program
// waits for the user (see db_silencio.cpp).
void marcarSemResposta(const ParametrosConexao& p, int segundos);
// The same for a server that took no connection for the setting's seconds: every open and statement
// on it meanwhile fails at once with that error.
void marcarSemConexao(const ParametrosConexao& p, int segundos);
void exigirResposta(const ParametrosConexao& p);
// Forgets every such server (the end of the program, tests).
void esquecerSemResposta();
// A statement given up on is stopped on the server, from a session of its own (KILL QUERY, or the
// whole session with `sessaoInteira`). Answers whether the server answered: the stop done, or
// refused for a statement already gone. On the window's thread the stop is sent from a thread
// beside it, waited for a second at most while the window answers (not at all without
// `esperar`); given `voltou`, a stop the server does not answer is tried again there until it
// does, or until `voltou` tells that the call it was to stop came back anyway.
bool pararNoServidor(const ParametrosConexao& p, qint64 sessao, int segundos, bool sessaoInteira = false,
                     std::shared_ptr<std::atomic<bool>> voltou = {}, bool esperar = true);
// Whether the server answers a session of its own (opened and asked "DO 0" beside the window's
// thread, waited for a second at most while the window answers).
bool perguntarAoLado(const ParametrosConexao& p, int segundos);
// Throws the database error `e` came with: a lock conflict, the server not answering (when the
// statement failed by its connection only once `tempo` was over: it is stopped on the server, and
// the server is asked no more in this action when it does not answer that either), else the
// server's error.
// A session lost (sessaoPerdida) under a call that risks `aposta` is a ConexaoPerdida: inside a unit
// of work the unit's other sessions are given up (it can only roll back), and a write outside a unit
// that may have been done leaves a save whose end is unknown.
[[noreturn]] void lancar(const QSqlError& e, Fisica* f, const ParametrosConexao* p = nullptr,
                         const Cronometro* tempo = nullptr, Aposta aposta = Aposta::NadaGravado);
// The same for an error number and text (the client library's own).
[[noreturn]] void lancarPerdida(long numero, const QString& texto, Fisica* f, Aposta aposta);

// ---------------------------------------------------------------------------------------------
// Opening a session on the server, waiting for a server that does not take one yet

// One try at opening a session: done, or the error that refused it and whether the try took all the
// time it was given (a server that takes the connection and answers nothing).
struct TentativaAbertura {
    bool aberta = false;
    unsigned erro = 0;
    QString texto;
    bool esgotada = false;
    QString servidor;  // the one server tried last (the one opened, when it opened)
};
// The servers a "Servidor" value names: one ("host", "host:port", a socket's path), or several
// separated by commas (the nodes of a cluster, tried in turn).
QStringList servidoresDe(const QString& valor);
// The parameters with one server of their list.
ParametrosConexao comServidor(const ParametrosConexao& p, const QString& servidor);
constexpr unsigned ERRO_NO_SEM_QUORUM = 1047;
// The statements a node of a cluster makes wait for the commits certified before them: reads
// (SELECT, and the start of a transaction) 1, UPDATE and DELETE 2, INSERT and REPLACE 4.
constexpr int ESPERA_CAUSAL = 1 | 2 | 4;
// Opens a session on the server the parameters name, through `tentar` (one try at one server, given
// how many seconds it may wait for the handshake), trying again every tenth of a second while the
// server refuses it (aberturaRecusada: not running, not yet started again, shutting down) for
// `segundos` at most, until `fim` is set (the wait given up: Cancelar, or its end). `motivo`
// (MotivoEspera) tells the bar there is no connection yet once a try was refused. This is the one
// place the program's sessions are opened (the connections' own, the long searches', the stops and
// the questions). Parameters that name several servers have each tried in turn, from the first
// (`primeiro`, an index into servidoresDe), the next at once when one refuses the session, takes it
// and answers nothing for its handshake, or is a node without its cluster's quorum (1047): one
// round of them all refused is one refusal of the one server, waited a tenth of a second before the
// next round.
TentativaAbertura abrirAteAceitar(const ParametrosConexao& p, int segundos,
                                  const std::function<TentativaAbertura(const ParametrosConexao& p, int espera)>& tentar,
                                  const std::atomic<bool>* fim = nullptr, std::atomic<int>* motivo = nullptr,
                                  int primeiro = 0);
// What a wait waits on, watched from a session of its own beside it while the bar may stand: the
// statement of session `sessao` waiting for a lock another session holds, at work, or nothing found
// (the server does not answer). Runs until `vigia.fim`.
void vigiarSessao(const ParametrosConexao& p, qint64 sessao, Vigia& vigia);
// The server did not answer a call of `f` within its wait, or the user stopped waiting: the
// session is given up (see abandonar) and the call's error thrown: EsperaCancelada, or
// ServidorSemResposta once the stop of the statement had a second to be answered (the server that
// answers it is not silent).
[[noreturn]] void desistir(Fisica& f, Desfecho desfecho, Aposta aposta, int segundos);
// The session of `f` given up on: the server is told to end it, the call still under way lets it
// go on its own thread once it returns, and `f` stands lost (opened again before its next
// statement, as a session the server dropped). Inside a unit of work every session of the unit
// goes alike. Answers whether the server answered the stop within a second (nothing when
// `esperar` is false).
bool abandonar(Fisica& f, bool esperar = false);
// The watch of what a call of `f` waits on (vigiarSessao on its session); none without a session.
std::shared_ptr<Vigia> vigiaDe(const Fisica& f);

// Runs one call of `f` to the server (a statement, an open, a commit), beside the window's thread
// when this is it, waiting for it as db_espera.h says; gives up as desistir() says. `segundos` is
// how long it is waited for.
template <typename F>
void chamar(Fisica& f, int segundos, Aposta aposta, F&& chamada, std::shared_ptr<Vigia> vigia = {})
{
    if (!vigia) vigia = vigiaDe(f);
    const Desfecho d = esperar(f.ajudante.get(), std::forward<F>(chamada), segundos, aposta, std::move(vigia));
    if (d != Desfecho::Respondeu) desistir(f, d, aposta, segundos);
}

// The same for a call that answers yes or no (the driver's calls): its answer. What the call uses
// it holds itself (captured by value), since a call given up on goes on after the caller left.
template <typename F>
bool pedir(Fisica& f, int segundos, Aposta aposta, F chamada, std::shared_ptr<Vigia> vigia = {})
{
    auto resposta = std::make_shared<bool>(false);
    chamar(
        f, segundos, aposta, [resposta, chamada = std::move(chamada)]() mutable { *resposta = chamada(); },
        std::move(vigia));
    return *resposta;
}

// What a call of a statement risks when it is given up on: nothing inside a unit of work before
// its commit (the unit is rolled back), nor for a read; a write outside one may still be done.
Aposta apostaDe(bool escreve);

// One session given up on, as abandonar() says, without the rest of its unit.
bool abandonarSessao(Fisica& f, bool esperar);

// ---------------------------------------------------------------------------------------------
// Saves in doubt (db_duvida.cpp)

// How long the client waits for the answer to a call that may write, sent beside the window's
// thread: once the program has given it up, its session still waits for the server's own word
// (what the save became) this long before the client drops it.
constexpr int SEGUNDOS_PELA_RESPOSTA = 3600;

// The answer a call that may write came back with, as its thread beside the window's tells it.
struct RespostaGravacao {
    void responder(DestinoGravacao d);
    // Waits (off the window's thread) until the call came back.
    DestinoGravacao esperar();
    DestinoGravacao destino();

private:
    std::mutex m_;
    std::condition_variable cv_;
    DestinoGravacao destino_ = DestinoGravacao::Pendente;
};
// A call's answer: done; refused by the server (what it wrote undone); or its session gone without
// an answer.
DestinoGravacao destinoDe(bool ok, const QSqlError& erro);

// The client library's session behind a driver connection (nullptr when there is none), and its
// wait for answers from the next one on.
::st_mysql* clienteDe(const QSqlDatabase& bd);
void definirEsperaDoCliente(::st_mysql* cliente, int segundos);

// The call of `f` that may write given up on (the server did not answer it within its wait): not
// stopped on the server; its session waits beside the program for the server's answer, then lets
// its driver connection go, and the save in doubt is told. The server is asked once, from a session
// of its own, whether it answers at all (a second at most, the window answering): one that does
// not is asked no more in this action. Throws ServidorSemResposta carrying the save in doubt.
// A unit's commit (`unidade`) says whether an earlier session of the unit committed already; the
// unit's other sessions are then told with seguirDuvida, and encerrarDuvida closes the count.
struct DaUnidade {
    bool antesGravada = false;
};
[[noreturn]] void desistirEmDuvida(Fisica& f, const std::shared_ptr<RespostaGravacao>& resposta, int segundos,
                                   const DaUnidade* unidade = nullptr);
// A later session of the unit whose commit is in doubt follows that commit's answer beside the
// window's thread: it commits once that one was done, else it ends (its transaction rolled back by
// the server); the save in doubt counts it. A session of the unit that only holds a named lock
// (`participante` false) ends once the answer came, letting the lock go then.
void seguirDuvida(Fisica& f, const GravacaoEmDuvida& duvida, bool participante);
// Every session of the unit told: the save's destino is known once they answered.
void encerrarDuvida(const GravacaoEmDuvida& duvida);
// A save whose end is already known (a commit lost with its session: Desconhecido; a unit whose
// earlier session committed before a later one was lost: EmParte).
std::shared_ptr<const GravacaoEmDuvida> duvidaConhecida(DestinoGravacao destino);
// A save given up on inside a screen's action, told to the program's acompanhamento
// (definirAcompanhamentoDuvida): the action waits where it stands for the server's answer. Answers
// true once the save was done (the caller goes on as after an answer at once); throws
// AcaoInterrompida, the user told, for any other end; answers false (the caller throws `erro` on)
// where no acompanhamento takes it.
bool acompanharNoLugar(const ServidorSemResposta& erro);
// Whether a save the server may still carry out offers Cancelar while it waits (EsperaDesistivel).
bool gravacaoDesistivel();

// A call that may write (Aposta::EmDuvida: a commit, a write outside a unit), run as pedir runs a
// call: sent beside the window's thread with the client waiting as long as the server takes (its
// own wait put back once it answers), so a call given up on still gets the server's word, and
// given up on as desistirEmDuvida says. `destino` tells, on the thread that ran the call, what its
// answer (true or false) made of the save. Answers the call's answer.
template <typename F, typename D>
bool pedirGravacao(Fisica& f, int segundos, F chamada, D destino, const DaUnidade* unidade = nullptr)
{
    auto resposta = std::make_shared<RespostaGravacao>();
    auto ok = std::make_shared<bool>(false);
    ::st_mysql* cliente = f.ajudante && esperaAoLado() ? clienteDe(f.bd()) : nullptr;
    const int espera = f.esperaDoCliente;
    const Desfecho d = esperar(
        f.ajudante.get(),
        [resposta, ok, cliente, espera, chamada = std::move(chamada), destino = std::move(destino)]() mutable {
            if (cliente) definirEsperaDoCliente(cliente, SEGUNDOS_PELA_RESPOSTA);
            *ok = chamada();
            if (cliente) definirEsperaDoCliente(cliente, espera);
            resposta->responder(destino(*ok));
        },
        segundos, Aposta::EmDuvida, vigiaDe(f));
    if (d != Desfecho::Respondeu) desistirEmDuvida(f, resposta, segundos, unidade);
    return *ok;
}

// ---------------------------------------------------------------------------------------------
// Statements (db_comandos.cpp)

// A text value (its UTF-8 bytes) as the quoted literal the client library escapes it to for one
// connection.
using Aspas = std::function<QString(const QByteArray& texto)>;
Aspas aspasDo(const QSqlDriver* driver);
// Puts the values in place of the "?" placeholders of the statement (not those inside quoted
// texts, quoted names or comments). A count that does not match is an error of the program.
QString comValores(const Aspas& aspas, const QString& sql, const Parametros& valores);
// Runs one statement. Values go in as escaped literals through the text protocol: one round
// trip, and every column type arrives the same way whether the statement has values or not.
QSqlQuery preparar(Fisica& f, const QString& sql, const Parametros& valores, Aposta aposta);

// ---------------------------------------------------------------------------------------------
// Physical connections (db_conexao.cpp)

// Where a session of the client goes: a server socket's path (the "Servidor" value holds a "/"),
// or a host and a port ("host:port"; no port: the client's own).
struct Endereco {
    QByteArray host = "localhost", soquete;
    unsigned int porta = 0;
};
Endereco enderecoDe(const QString& valor);
// Opens a session of the MariaDB client itself on `m` (made by mysql_init) with the program's
// waits: the handshake ten seconds at the most, every answer `segundos`.
bool conectarCliente(::st_mysql* m, const ParametrosConexao& p, int segundos);
// The driver connection for these parameters, not yet opened: the server as a socket path or
// "host[:port]", and the waits given.
QSqlDatabase driverPara(const ParametrosConexao& p, const QString& nome, int esperaConexao, int esperaResposta);
// A new physical connection. Of the servers the parameters name, the tries start at the one after
// `evitar` (a server whose session was just lost) and go round the list.
std::shared_ptr<Fisica> conectar(const ParametrosConexao& p, const QString& evitar = {});

}  // namespace interno
}  // namespace plataforma::db
