// Physical connections (kept per thread and parameter set), their check after idling, and the
// logical connections over them.

#include "db_interno.h"

#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <thread>

#include <mysql.h>

namespace plataforma::db {

using namespace interno;

namespace interno {

std::atomic<int> g_contador{0};
std::atomic<int> g_ociosoAntesDeVerificar{1000};

}  // namespace interno

namespace {

// A connection whose calls go beside the window's thread waits for the server by the window's
// clock (db_espera.h): the client's own waits stand this much further, only so that a call the
// program gave up on still ends by itself.
constexpr int FOLGA_DO_CLIENTE = 10;
// A server that refuses a connection (not running, starting again) is asked again this often.
constexpr int MS_ENTRE_ABERTURAS = 100;

// Whether the server of an open session serves the family's statements: a node of a cluster that is
// not part of its primary component (its quorum lost) answers only a few (SET, the server's own
// variables) and refuses the rest (1047); a server that is no node (its wsrep off, or no such
// variable) serves them.
bool noPronto(const QSqlDatabase& bd)
{
    QSqlQuery q(bd);
    if (!q.exec(QStringLiteral("SELECT (SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_VARIABLES WHERE "
                               "VARIABLE_NAME = 'WSREP_ON'), (SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS "
                               "WHERE VARIABLE_NAME = 'WSREP_READY')")))
        return q.lastError().nativeErrorCode().toUInt() != ERRO_NO_SEM_QUORUM;
    const auto ligado = [](const QVariant& v) { return v.toString().compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0; };
    return !q.next() || !ligado(q.value(0)) || ligado(q.value(1));
}

struct Pool {
    // one per parameter set (a handful at most: looked along, no key text built per open)
    std::vector<std::shared_ptr<Fisica>> fisicas;
    ~Pool()
    {
        for (auto& f : fisicas) f->soltar();
    }
};

thread_local Pool t_pool;

// A kept connection the server may have dropped while it idled (a restart, a timeout) is checked
// before its next statement and opened again when it is gone, so the user's next action works
// once the server is back; also the first statement a unit of work sends on it (a save as the
// first action after a restart), since nothing of the unit is in that session yet. Never once the
// session holds part of an open unit (its transaction, a lock the unit took): that unit fails
// whole. With the server still down the open fails as any open does; a server that does not
// answer the check is not asked to open another session.
void reabrirSeCaiu(Fisica& f)
{
    if (f.emTransacao || bloqueiaNaUnidade(f)) return;
    if (!f.perdida) {
        if (f.usada.isValid() && f.usada.elapsed() < g_ociosoAntesDeVerificar) return;
        auto q = std::make_shared<QSqlQuery>(f.bd());
        const Cronometro tempo(f.segundos);
        if (pedir(f, f.segundos, Aposta::NadaGravado, [q] { return q->exec(QStringLiteral("DO 0")); })) {
            f.usada.restart();
            return;
        }
        const QSqlError e = q->lastError();
        if (!erroDeConexao(e) && !sessaoPerdida(e.nativeErrorCode().toUInt())) return;  // the statement itself will tell
        f.perdida = true;
        if (tempo.esgotado()) lancar(e, &f, nullptr, &tempo);
        // the server restarted, or ended the session: its other sessions of this program likely too
        suspeitarDoServidor(f.parametros);
    }
    // (of a list of servers, the one this session was lost on is tried last)
    std::shared_ptr<Fisica> nova = conectar(f.parametros, f.noServidor.servidor);
    f.soltar();
    f.nome = nova->nome;
    f.conexao = nova->conexao;
    f.segundos = nova->segundos;
    f.esperaDoCliente = nova->esperaDoCliente;
    f.sessao = nova->sessao;
    f.noServidor = nova->noServidor;
    f.cluster = nova->cluster;
    f.ajudante = std::move(nova->ajudante);
    nova->conexao = QSqlDatabase();
    f.perdida = false;
    f.usada.restart();
}

}  // namespace

namespace interno {

void suspeitarDoServidor(const ParametrosConexao& p)
{
    for (auto& f : t_pool.fisicas)
        if (f->parametros.servidor == p.servidor) f->usada.invalidate();
}

}  // namespace interno

void Fisica::soltar()
{
    leituras.clear();
    ajudante.reset();  // idle: it ends at once
    if (conexao.isValid()) conexao.close();
    conexao = QSqlDatabase();
    if (!nome.isEmpty()) QSqlDatabase::removeDatabase(nome);
}

namespace interno {

QStringList servidoresDe(const QString& valor)
{
    QStringList r;
    for (const QString& parte : valor.split(QLatin1Char(',')))
        if (const QString s = parte.trimmed(); !s.isEmpty()) r << s;
    if (r.isEmpty()) r << QString();
    return r;
}

ParametrosConexao comServidor(const ParametrosConexao& p, const QString& servidor)
{
    ParametrosConexao um = p;
    um.servidor = servidor;
    return um;
}

Endereco enderecoDe(const QString& valor)
{
    Endereco e;
    QString servidor = valor.trimmed();
    if (servidor.contains('/')) {
        e.soquete = servidor.toLocal8Bit();
        return e;
    }
    const int dp = servidor.lastIndexOf(':');
    if (dp > 0) {
        bool ok = false;
        const int n = servidor.mid(dp + 1).toInt(&ok);
        if (ok) {
            e.porta = static_cast<unsigned int>(n);
            servidor = servidor.left(dp);
        }
    }
    if (!servidor.isEmpty()) e.host = servidor.toLocal8Bit();
    return e;
}

// The driver connection (closed) pointed at one server, with the waits given.
void apontarDriver(QSqlDatabase& bd, const QString& servidor, int esperaConexao, int esperaResposta)
{
    QString opcoes = QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1;MYSQL_OPT_READ_TIMEOUT=%2;MYSQL_OPT_WRITE_TIMEOUT=%2")
                         .arg(esperaConexao)
                         .arg(esperaResposta);
    const Endereco e = enderecoDe(servidor);
    bd.setHostName(QString::fromLocal8Bit(e.host));
    if (!e.soquete.isEmpty()) opcoes += ";UNIX_SOCKET=" + QString::fromLocal8Bit(e.soquete);
    bd.setPort(e.porta ? static_cast<int>(e.porta) : -1);
    bd.setConnectOptions(opcoes);
}

QSqlDatabase driverPara(const ParametrosConexao& p, const QString& nome, int esperaConexao, int esperaResposta)
{
    // The Qt driver ends the client library once its last connection goes; the threads of this
    // layer (the long searches' fetches, the stops of statements given up on, the question whether
    // a server answers) use it beside the connections: a driver of no connection keeps it up.
    static const bool clienteMantido = [] {
        QSqlDatabase::addDatabase("QMYSQL", QStringLiteral("talvexo_cliente"));
        return true;
    }();
    (void)clienteMantido;
    QSqlDatabase bd = QSqlDatabase::addDatabase("QMYSQL", nome);
    apontarDriver(bd, servidoresDe(p.servidor).first(), esperaConexao, esperaResposta);
    bd.setUserName(p.usuario);
    bd.setPassword(p.senha);
    bd.setDatabaseName(p.banco);
    return bd;
}

bool conectarCliente(MYSQL* m, const ParametrosConexao& p, int segundos)
{
    const unsigned int espera = static_cast<unsigned int>(std::min(10, segundos));
    const unsigned int resposta = static_cast<unsigned int>(segundos);
    mysql_optionsv(m, MYSQL_OPT_CONNECT_TIMEOUT, &espera);
    mysql_optionsv(m, MYSQL_OPT_READ_TIMEOUT, &resposta);
    mysql_optionsv(m, MYSQL_OPT_WRITE_TIMEOUT, &resposta);
    mysql_optionsv(m, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    const Endereco e = enderecoDe(servidoresDe(p.servidor).first());
    const QByteArray usuario = p.usuario.toUtf8(), senha = p.senha.toUtf8(), banco = p.banco.toUtf8();
    return mysql_real_connect(m, e.host.constData(), usuario.constData(), senha.constData(), banco.constData(), e.porta,
                              e.soquete.isEmpty() ? nullptr : e.soquete.constData(), 0) != nullptr;
}

TentativaAbertura abrirAteAceitar(const ParametrosConexao& p, int segundos,
                                  const std::function<TentativaAbertura(const ParametrosConexao&, int)>& tentar,
                                  const std::atomic<bool>* fim, std::atomic<int>* motivo, int primeiro)
{
    QElapsedTimer desde;
    desde.start();
    const qint64 prazo = segundos * 1000LL;
    const QStringList servidores = servidoresDe(p.servidor);
    const int n = static_cast<int>(servidores.size());
    primeiro = n > 0 ? ((primeiro % n) + n) % n : 0;
    for (;;) {
        // one round of the servers, from the first to try; one left silent or refusing, the next
        std::optional<TentativaAbertura> silenciosa;
        TentativaAbertura t;
        for (int k = 0; k < n; ++k) {
            if (k > 0 && ((fim && *fim) || desde.elapsed() >= prazo)) break;
            const QString& servidor = servidores[(primeiro + k) % n];
            // the handshake of a server that does not answer waits no longer than a statement would
            const int resta = static_cast<int>((prazo - desde.elapsed() + 999) / 1000);
            t = tentar(comServidor(p, servidor), std::max(1, std::min(10, resta)));
            t.servidor = servidor;
            if (t.aberta) return t;
            if (t.esgotada) {
                if (!silenciosa) silenciosa = t;
                continue;
            }
            if (!aberturaRecusada(t.erro)) return t;
        }
        // a server that took the session and said nothing, none other opening: it did not answer
        if (silenciosa) return *silenciosa;
        // refused at once: the server is not running, not yet started again, or shutting down
        if (motivo) *motivo = static_cast<int>(MotivoEspera::SemConexao);
        for (int i = 0; i < MS_ENTRE_ABERTURAS / 20; ++i) {
            if ((fim && *fim) || desde.elapsed() >= prazo) return t;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if ((fim && *fim) || desde.elapsed() >= prazo) return t;
    }
}

std::shared_ptr<Fisica> conectar(const ParametrosConexao& p, const QString& evitar)
{
    exigirResposta(p);
    // Of a list of servers, those that did not answer in this action are left out (one action never
    // waits for the same silent server twice), and the one whose session was just lost is tried last.
    ParametrosConexao candidatos = p;
    int primeiro = 0;
    const QStringList servidores = servidoresDe(p.servidor);
    const bool lista = servidores.size() > 1;
    if (lista) {
        QStringList vivos;
        for (const QString& servidor : servidores) {
            try {
                exigirResposta(comServidor(p, servidor));
                vivos << servidor;
            } catch (const ErroExecucao&) {
            }
        }
        if (vivos.isEmpty()) exigirResposta(comServidor(p, servidores.first()));
        candidatos.servidor = vivos.join(QLatin1Char(','));
        if (const qsizetype i = vivos.indexOf(evitar); i >= 0) primeiro = static_cast<int>(i) + 1;
    }
    auto f = std::make_shared<Fisica>();
    f->nome = QStringLiteral("talvexo_%1").arg(++g_contador);
    f->banco = p.banco;
    f->parametros = p;
    const int limite = segundosSemResposta();
    f->segundos = limite;
    f->ajudante = novoAjudante();
    const int folga = f->ajudante ? FOLGA_DO_CLIENTE : 0;
    f->esperaDoCliente = limite + folga;
    // The session is opened on the thread beside, trying again while the server takes no connection,
    // for the setting's seconds: the bar says there is no connection yet, and Cancelar gives the
    // open up. (The driver connection is made here, and pointed at each server of a list in turn.)
    const int handshake = std::min(10, limite);
    QSqlDatabase bd = driverPara(p, f->nome, handshake + folga, limite + folga);
    f->conexao = bd;
    auto vigia = std::make_shared<Vigia>();
    auto resultado = std::make_shared<TentativaAbertura>();
    // the last refusal, for the error of an open the window's clock gave up while it was tried again
    struct Recusa {
        std::mutex m;
        long numero = 0;
        QString texto;
    };
    auto recusa = std::make_shared<Recusa>();
    const bool leitura = t_lendo > 0 && t_unidade.profundidade == 0;
    // a server that took no connection for the setting's seconds: the rest of the action (the error
    // report's writes) does not wait for it again
    const auto semConexao = [&](long numero, const QString& texto) {
        std::fprintf(stderr, "TALVEXO18: the database server took no connection in %d s (%ld: %s)\n", limite, numero,
                     texto.toLocal8Bit().constData());
        marcarSemConexao(p, limite);
        return ConexaoPerdida(numero, texto, leitura, true, {}, limite);
    };
    bool ok = false;
    try {
        ok = pedir(
            *f, limite, Aposta::NadaGravado,
            [candidatos, limite, handshake, folga, lista, primeiro, bd, vigia, resultado, recusa]() mutable {
                *resultado = abrirAteAceitar(
                    candidatos, limite,
                    [&bd, handshake, folga, limite, lista, recusa](const ParametrosConexao& um, int) {
                        TentativaAbertura t;
                        QElapsedTimer tempo;
                        tempo.start();
                        if (lista) apontarDriver(bd, um.servidor, handshake + folga, limite + folga);
                        t.aberta = bd.open();
                        // a node of a cluster that lost its quorum takes the session and refuses every
                        // statement on the family's tables: the next node is tried instead
                        if (t.aberta && lista && !noPronto(bd)) {
                            bd.close();
                            t.aberta = false;
                            t.erro = ERRO_NO_SEM_QUORUM;
                            t.texto = QStringLiteral("WSREP has not yet prepared node for application use");
                        } else if (t.aberta) {
                            return t;
                        } else {
                            const QSqlError e = bd.lastError();
                            t.erro = e.nativeErrorCode().toUInt();
                            t.texto = e.databaseText().isEmpty() ? e.driverText() : e.databaseText();
                            t.esgotada = erroDeConexao(e) && tempo.elapsed() >= handshake * 1000LL - 250;
                        }
                        const std::lock_guard<std::mutex> trava(recusa->m);
                        recusa->numero = static_cast<long>(t.erro);
                        recusa->texto = t.texto;
                        return t;
                    },
                    &vigia->fim, &vigia->motivo, primeiro);
                return resultado->aberta;
            },
            vigia);
    } catch (const ServidorSemResposta&) {
        // the setting's seconds over while the server refused every try: it takes no connection
        // (a server that took one and answered nothing did not answer)
        if (static_cast<MotivoEspera>(vigia->motivo.load()) != MotivoEspera::SemConexao) throw;
        const std::lock_guard<std::mutex> trava(recusa->m);
        throw semConexao(recusa->numero ? recusa->numero : (p.servidor.contains(QLatin1Char('/')) ? 2002 : 2003),
                         recusa->texto);
    }
    if (!ok) {
        bd = QSqlDatabase();
        f->soltar();
        const TentativaAbertura& t = *resultado;
        if (t.esgotada) {
            // a server that takes the connection and answers nothing: asked no more in this action
            std::fprintf(stderr, "TALVEXO18: the database server did not answer the open (%s)\n",
                         t.texto.toLocal8Bit().constData());
            marcarSemResposta(p, limite);
            throw ServidorSemResposta(limite, leitura, true);
        }
        if (aberturaRecusada(t.erro)) throw semConexao(static_cast<long>(t.erro), t.texto);
        throw ErroBanco(t.erro ? static_cast<long>(t.erro) : -2147467259, t.texto);
    }
    auto q = std::make_shared<QSqlQuery>(bd);
    // Each statement sees what others committed, as the program expects of a server
    // without transactions; numbering under a lock relies on it. A row another workstation
    // holds is waited for less long than a silent server, so a lock wait ends as one.
    for (const QString& ajuste : {QStringLiteral("SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED"),
                                  QStringLiteral("SET SESSION innodb_lock_wait_timeout = %1").arg(esperaBloqueio(limite)),
                                  // its session's id: a statement given up on is stopped by it; and
                                  // whether the server is a node of a cluster (a server built without
                                  // one has no such variable: nothing, not an error)
                                  QStringLiteral("SELECT CONNECTION_ID(), (SELECT VARIABLE_VALUE FROM "
                                                 "information_schema.SESSION_VARIABLES WHERE VARIABLE_NAME = "
                                                 "'WSREP_ON')")}) {
        const Cronometro sessao(limite);
        if (!pedir(*f, limite, Aposta::NadaGravado, [q, ajuste] { return q->exec(ajuste); }))
            lancar(q->lastError(), f.get(), &p, &sessao);
    }
    f->noServidor = comServidor(p, lista ? resultado->servidor : p.servidor);
    if (q->next()) {
        f->sessao = q->value(0).toLongLong();
        f->cluster = q->value(1).toString().compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0;
    }
    // A node applies the others' commits a moment after they were certified: each read and write
    // first waits until the node has applied every commit the cluster certified before it, so a
    // statement sees what another workstation committed on another node, as on one server.
    if (f->cluster) {
        const QString causal = QStringLiteral("SET SESSION wsrep_sync_wait = %1").arg(ESPERA_CAUSAL);
        const Cronometro sessao(limite);
        if (!pedir(*f, limite, Aposta::NadaGravado, [q, causal] { return q->exec(causal); }))
            lancar(q->lastError(), f.get(), &p, &sessao);
    }
    f->usada.start();
    return f;
}

}  // namespace interno

// ---------------------------------------------------------------------------------------------
// Logical connection

Conexao Conexao::abrir(const ParametrosConexao& p)
{
    exigirResposta(p);
    auto it = std::find_if(t_pool.fisicas.begin(), t_pool.fisicas.end(),
                           [&p](const std::shared_ptr<Fisica>& f) { return f->parametros == p; });
    if (it != t_pool.fisicas.end()) {
        const Fisica& f = **it;
        const bool valida = !f.perdida && f.bd().isValid() && f.bd().isOpen();
        if (!valida && !f.emTransacao) {
            (*it)->soltar();
            t_pool.fisicas.erase(it);
            it = t_pool.fisicas.end();
        }
    }
    if (it == t_pool.fisicas.end()) {
        const Espera espera;  // a session opened on the server is waited on as a statement is
        it = t_pool.fisicas.insert(t_pool.fisicas.end(), conectar(p));
    }
    Conexao c;
    c.estado_ = std::make_shared<Estado>();
    c.estado_->fisica = *it;
    return c;
}

Conexao Conexao::falha(const QString& causa, const ErroExecucao* erro)
{
    Conexao c;
    c.estado_ = std::make_shared<Estado>();
    c.estado_->causa = causa;
    if (const auto* silencio = dynamic_cast<const ServidorSemResposta*>(erro))
        c.estado_->semResposta = silencio->segundosEsperados();
    else if (const auto* perdida = dynamic_cast<const ConexaoPerdida*>(erro))
        c.estado_->perdida = std::make_shared<ConexaoPerdida>(*perdida);
    return c;
}

bool Conexao::nada() const
{
    return !estado_ || !estado_->fisica;
}

bool Conexao::aberta() const
{
    return !nada() && !estado_->fechada && !estado_->fisica->perdida;
}

Fisica& Conexao::fisica(bool verificar) const
{
    if (!estado_) throw ErroExecucao(91, "Object variable or With block variable not set");
    if (!estado_->fisica) {
        if (estado_->semResposta > 0)
            throw ServidorSemResposta(estado_->semResposta, t_lendo > 0 && t_unidade.profundidade == 0, true);
        // the open found no server taking connections: nothing was sent, so nothing was written
        if (const auto& perdida = estado_->perdida)
            throw ConexaoPerdida(perdida->numero(), perdida->textoDoServidor(), t_lendo > 0 && t_unidade.profundidade == 0,
                                 true, {}, perdida->segundosTentados());
        throw ErroExecucao(91, "Object variable or With block variable not set (the connection was not opened: " +
                                   estado_->causa + ")");
    }
    if (estado_->fechada) throw ErroExecucao(3704, "Operation is not allowed when the object is closed");
    Fisica& f = *estado_->fisica;
    exigirResposta(f.parametros);
    exigirUnidadeSemConflito();
    if (!verificar) return f;
    // a named lock this connection holds lives in its session: that session is never replaced
    if (estado_->bloqueios.empty()) reabrirSeCaiu(f);
    // a lost session that held part of a unit or a named lock: nothing of this statement is sent
    if (f.perdida) lancarPerdida(2006, QStringLiteral("MySQL server has gone away"), &f, Aposta::NadaGravado);
    f.usada.restart();
    return f;
}

QString Conexao::banco() const
{
    return nada() ? QString() : estado_->fisica->banco;
}

void Conexao::fechar()
{
    if (nada() || estado_->fechada) return;
    for (const QString& nome : estado_->bloqueios) liberarBloqueio(*estado_->fisica, nome);
    estado_->bloqueios.clear();
    esquecerSorteios(estado_.get());
    estado_->fechada = true;
}

void liberarTudo()
{
    esquecerSemResposta();
    UnidadeTrabalho::desfazerTudo();
    for (auto& f : t_pool.fisicas) f->soltar();
    t_pool.fisicas.clear();
}

QString nomeConexaoFisica(const ParametrosConexao& p)
{
    for (const auto& f : t_pool.fisicas)
        if (f->parametros == p && !f->perdida && f->bd().isOpen()) return f->nome;
    return {};
}

int definirVerificacaoAposOcioso(int milissegundos)
{
    return g_ociosoAntesDeVerificar.exchange(std::max(milissegundos, 0));
}

}  // namespace plataforma::db
