#include "db.h"
#include "sistema.h"
#include "texto.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QEventLoop>
#include <QPointer>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <array>
#include <atomic>
#include <iterator>
#include <limits>
#include <type_traits>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <optional>
#include <mutex>
#include <set>
#include <thread>

#include <mysql.h>

namespace plataforma::db {

// ---------------------------------------------------------------------------------------------
// Recordset

namespace {

// A character of a name as the case-blind comparison sees it (ASCII without a table).
inline char32_t semCaixa(char32_t c)
{
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
    return QChar::toCaseFolded(c);
}

}  // namespace

namespace {

// A UTF-8 name of ASCII alone (every literal name in the program) is read as Latin-1.
QAnyStringView semUtf8(QAnyStringView s)
{
    return s.visit([&s](auto v) -> QAnyStringView {
        if constexpr (std::is_same_v<decltype(v), QStringView> || std::is_same_v<decltype(v), QLatin1StringView>) {
            return s;
        } else {
            for (const auto c : v)
                if (static_cast<unsigned char>(c) >= 0x80) return s;
            return QLatin1StringView(reinterpret_cast<const char*>(v.data()), v.size());
        }
    });
}

template <typename C>
char32_t codigo(C c)
{
    if constexpr (std::is_same_v<C, QChar> || std::is_same_v<C, QLatin1Char>) return c.unicode();
    else return static_cast<unsigned char>(c);
}

}  // namespace

size_t Recordset::SemCaixa::operator()(QAnyStringView s) const
{
    size_t h = 1469598103934665603ull;
    bool utf8 = false;  // a UTF-8 text beyond ASCII: hashed as the same text in UTF-16
    semUtf8(s).visit([&](auto v) {
        if constexpr (std::is_same_v<decltype(v), QStringView> || std::is_same_v<decltype(v), QLatin1StringView>) {
            for (const auto c : v) h = (h ^ semCaixa(codigo(c))) * 1099511628211ull;
        } else {
            utf8 = true;
        }
    });
    return utf8 ? (*this)(QAnyStringView(s.toString())) : h;
}

bool Recordset::SemCaixa::operator()(QAnyStringView a, QAnyStringView b) const
{
    return semUtf8(a).visit([&](auto x) {
        return semUtf8(b).visit([&](auto y) {
            using X = decltype(x);
            using Y = decltype(y);
            constexpr bool simples = (std::is_same_v<X, QStringView> || std::is_same_v<X, QLatin1StringView>)&&(
                std::is_same_v<Y, QStringView> || std::is_same_v<Y, QLatin1StringView>);
            if constexpr (simples) {
                // one character for one: case folding keeps the length
                if (x.size() != y.size()) return false;
                for (qsizetype i = 0; i < x.size(); ++i)
                    if (semCaixa(codigo(x[i])) != semCaixa(codigo(y[i]))) return false;
                return true;
            } else {
                return QAnyStringView::compare(a, b, Qt::CaseInsensitive) == 0;
            }
        });
    });
}

Recordset::Recordset(QStringList colunas, std::vector<std::vector<Valor>> linhas) : colunas_(std::move(colunas))
{
    std::vector<Valor> celulas;
    celulas.reserve(linhas.size() * static_cast<size_t>(colunas_.size()));
    for (auto& linha : linhas) {
        linha.resize(static_cast<size_t>(colunas_.size()));
        std::move(linha.begin(), linha.end(), std::back_inserter(celulas));
    }
    *this = Recordset(colunas_, std::move(celulas));
}

Recordset::Recordset(QStringList colunas, std::vector<Valor> celulas)
    : Recordset(std::move(colunas), std::move(celulas), nullptr)
{
    // a result without rows has no field to read (a name asked of it is looked up along the
    // columns)
    if (linhas_ > 0) indice_ = indiceDe(colunas_);
}

Recordset::Recordset(QStringList colunas, std::vector<Valor> celulas, std::shared_ptr<const Indice> indice)
    : colunas_(std::move(colunas)), indice_(std::move(indice)), celulas_(std::move(celulas))
{
    linhas_ = colunas_.isEmpty() ? 0 : static_cast<long>(celulas_.size() / static_cast<size_t>(colunas_.size()));
}

std::shared_ptr<const Recordset::Indice> Recordset::indiceDe(const QStringList& colunas)
{
    // a few columns are found faster by looking along them than through a table
    if (colunas.size() <= COLUNAS_SEM_INDICE) return nullptr;
    auto indice = std::make_shared<Indice>();
    indice->reserve(static_cast<size_t>(colunas.size()));
    for (int i = 0; i < colunas.size(); ++i) indice->emplace(colunas[i], i);  // the first of two names stays
    return indice;
}

void Recordset::moveNext()
{
    if (eof()) throw ErroExecucao(3021, "Either BOF or EOF is True, or the current record has been deleted");
    ++pos_;
}

Recordset::Lembrados::Entrada* Recordset::Lembrados::conjunto(const void* dado)
{
    if (!tabela_) tabela_ = std::make_unique<std::array<Entrada, 2 * CONJUNTOS>>();
    // names side by side in memory land in different sets
    const auto h = static_cast<quint64>(reinterpret_cast<quintptr>(dado)) * 0x9E3779B97F4A7C15ull;
    return tabela_->data() + 2 * ((h >> 32) % CONJUNTOS);
}

int Recordset::indice(QAnyStringView nome) const
{
    Lembrados::Entrada* e = lembrados_.conjunto(nome.data());
    for (int k = 0; k < 2; ++k) {
        if (e[k].dado != nome.data() || e[k].tamanho != nome.size() || e[k].coluna < 0) continue;
        const QString& coluna = colunas_[e[k].coluna];
        if (QAnyStringView::equal(coluna, nome) || SemCaixa()(coluna, nome)) return e[k].coluna;
    }
    const int i = procurar(nome);
    if (i >= 0 && nome.size() <= std::numeric_limits<qint32>::max()) {
        e[1] = e[0];  // the newest first
        e[0] = {nome.data(), static_cast<qint32>(nome.size()), i};
    }
    return i;
}

int Recordset::procurar(QAnyStringView nome) const
{
    return procurar(colunas_, indice_.get(), nome);
}

int Recordset::procurar(const QStringList& colunas, const Indice* indice, QAnyStringView nome)
{
    if (!indice) {
        for (int i = 0; i < colunas.size(); ++i)
            if (SemCaixa()(colunas[i], nome)) return i;
        return -1;
    }
    const auto it = indice->find(nome);
    return it == indice->end() ? -1 : it->second;
}

int ColunasLidas::operator[](QAnyStringView nome) const
{
    const int i = Recordset::procurar(nomes_, indice_, nome);
    if (i < 0) throw ErroExecucao(3265, "Item cannot be found in the collection: " + nome.toString());
    return i;
}

// A row as the server sent it: each field's bytes (the text protocol's form) and the kind of value
// the Qt driver makes of its column, so that a field reads as that driver would give it.
struct LinhaLida::Bruta {
    const char* bytes = nullptr;
    const uint32_t* inicio = nullptr;  // of each field in `bytes`
    const int32_t* tamanho = nullptr;  // of each field; -1 Null
    const std::vector<QMetaType::Type>* tipos = nullptr;
};

namespace {

// What the Qt driver makes of a field it reads through the text protocol: its text read as the
// column's kind (the precise numbers as their text).
QVariant variantBruto(const char* dados, int32_t tamanho, QMetaType::Type tipo)
{
    if (tamanho < 0) return QVariant(QMetaType(tipo));
    if (tipo == QMetaType::QByteArray) return QVariant(QByteArray(dados, tamanho));
    QString val = QString::fromUtf8(dados, tamanho);
    switch (tipo) {
        case QMetaType::LongLong:
            return QVariant(val.toLongLong());
        case QMetaType::ULongLong:
            return QVariant(val.toULongLong());
        case QMetaType::Char:
        case QMetaType::Short:
        case QMetaType::Int:
            return QVariant(val.toInt());
        case QMetaType::UChar:
        case QMetaType::UShort:
        case QMetaType::UInt:
            return QVariant(val.toUInt());
        case QMetaType::QDate:
            return QVariant(QDate::fromString(val, Qt::ISODate));
        case QMetaType::QDateTime:
            if (val.isEmpty()) return QVariant(QDateTime());
            if (val.size() == 14)  // a TIMESTAMP as yyyyMMddhhmmss
                val.insert(4, u'-').insert(7, u'-').insert(10, u'T').insert(13, u':').insert(16, u':');
            return QVariant(QDateTime::fromString(val, Qt::ISODate));
        default:
            return QVariant(val);  // texts, times, and the precise numbers as their text
    }
}

}  // namespace

QVariant LinhaLida::campo(int coluna) const
{
    if (coluna < 0 || static_cast<size_t>(coluna) >= decimais_.size())
        throw ErroExecucao(3265, "Item cannot be found in the collection");
    if (bruta_)
        return variantBruto(bruta_->bytes + bruta_->inicio[coluna], bruta_->tamanho[coluna],
                            (*bruta_->tipos)[static_cast<size_t>(coluna)]);
    return q_->value(coluna);
}

bool LinhaLida::nulo(int coluna) const
{
    if (bruta_) {
        if (coluna < 0 || static_cast<size_t>(coluna) >= decimais_.size())
            throw ErroExecucao(3265, "Item cannot be found in the collection");
        return bruta_->tamanho[coluna] < 0;
    }
    return campo(coluna).isNull();
}

Valor LinhaLida::valor(int coluna) const
{
    return Valor::deVariant(campo(coluna), decimais_[static_cast<size_t>(coluna)]);
}

QString LinhaLida::texto(int coluna) const
{
    // a text as it came, without a value made on the way
    if (bruta_ && coluna >= 0 && static_cast<size_t>(coluna) < decimais_.size() &&
        (*bruta_->tipos)[static_cast<size_t>(coluna)] == QMetaType::QString && !decimais_[static_cast<size_t>(coluna)]) {
        const int32_t n = bruta_->tamanho[coluna];
        return n < 0 ? QString() : QString::fromUtf8(bruta_->bytes + bruta_->inicio[coluna], n);
    }
    const QVariant v = campo(coluna);
    if (v.isNull()) return {};
    // the kinds a list's cells come from, without a value made on the way; any other as its value
    switch (v.typeId()) {
        case QMetaType::QString:
            if (!decimais_[static_cast<size_t>(coluna)]) return v.toString();
            break;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
            return QString::number(v.toLongLong());
        case QMetaType::QDate:
            if (const QDate d = v.toDate(); d.isValid()) return texto::data(d);
            return {};
        default:
            break;
    }
    return Valor::deVariant(v, decimais_[static_cast<size_t>(coluna)]).texto();
}

const Valor& Recordset::campo(QAnyStringView nome) const
{
    int i = indice(nome);
    if (i < 0) throw ErroExecucao(3265, "Item cannot be found in the collection: " + nome.toString());
    return campo(i);
}

const Valor& Recordset::campo(int i) const
{
    if (eof() || bof()) throw ErroExecucao(3021, "Either BOF or EOF is True, or the current record has been deleted");
    if (i < 0 || i >= colunas_.size()) throw ErroExecucao(3265, "Item cannot be found in the collection");
    return celulas_[static_cast<size_t>(pos_) * static_cast<size_t>(colunas_.size()) + static_cast<size_t>(i)];
}

// ---------------------------------------------------------------------------------------------
// Physical connections

struct SessaoLeitura;

struct Fisica {
    QString nome;  // name of the driver connection
    QString banco;
    ParametrosConexao parametros;  // what it was opened with
    qint64 sessao = 0;             // the server's id of its session (CONNECTION_ID()); 0 unknown
    bool emTransacao = false;
    bool perdida = false;
    int segundos = 30;     // how long it waits for the server's answer (segundosSemResposta when opened)
    QElapsedTimer usada;   // since its last statement
    QSqlDatabase conexao;  // kept here: no lookup by name per statement
    // the idle sessions of the long searches read as their rows arrive, on the same server
    std::vector<std::shared_ptr<SessaoLeitura>> leituras;
    const QSqlDatabase& bd() const { return conexao; }
    // Lets the driver connection go (before it is removed by name).
    void soltar()
    {
        leituras.clear();
        if (conexao.isValid()) conexao.close();
        conexao = QSqlDatabase();
        QSqlDatabase::removeDatabase(nome);
    }
};

namespace {

std::atomic<int> g_contador{0};
std::atomic<int> g_ociosoAntesDeVerificar{1000};  // ms a kept connection may idle unchecked
std::function<void(const QString&)> g_observador;
std::function<void(bool)> g_avisoEspera;
std::function<void()> g_avisoResposta;
thread_local int t_leituras = 0;  // reads running on this thread (nested ones included)
thread_local int t_lendo = 0;     // reading statements running (consultar, percorrer), with their checks and opens

// A reading statement from before its connection is checked until its rows are in.
struct Lendo {
    Lendo() { ++t_lendo; }
    ~Lendo() { --t_lendo; }
    Lendo(const Lendo&) = delete;
    Lendo& operator=(const Lendo&) = delete;
};

// The busy notice of one reading statement, from before it is sent until its rows are in.
class Espera {
public:
    Espera()
        : aviso_(g_avisoEspera && t_leituras == 0 ? g_avisoEspera : nullptr),
          externa_(t_leituras == 0),
          excecoes_(std::uncaught_exceptions())
    {
        ++t_leituras;
        if (aviso_) aviso_(true);
    }
    ~Espera()
    {
        --t_leituras;
        if (aviso_) aviso_(false);
        // the server answered: the statement ends without an error
        if (externa_ && g_avisoResposta && std::uncaught_exceptions() == excecoes_) g_avisoResposta();
    }
    Espera(const Espera&) = delete;
    Espera& operator=(const Espera&) = delete;

private:
    std::function<void(bool)> aviso_;
    bool externa_;
    int excecoes_;
};

struct Unidade {
    int profundidade = 0;
    bool desfazer = false;
    // a lock conflict failed the unit: every later statement of it fails so, and it cannot commit
    std::optional<ConflitoBloqueio> conflito;
    std::vector<std::shared_ptr<Fisica>> participantes;
    std::vector<std::pair<std::shared_ptr<Fisica>, QString>> bloqueios;
};

struct Pool {
    // one per parameter set (a handful at most: looked along, no key text built per open)
    std::vector<std::shared_ptr<Fisica>> fisicas;
    ~Pool()
    {
        for (auto& f : fisicas) f->soltar();
    }
};

thread_local Pool t_pool;
thread_local Unidade t_unidade;
thread_local long long t_gravacoes = 0;  // outermost commits and writes outside a unit

constexpr long ERRO_IMPASSE = 1213;
constexpr long ERRO_ESPERA_BLOQUEIO = 1205;

// A lock conflict. A deadlock inside a unit of work fails the unit whole: the server rolled its
// transaction back already, so a statement after it would run in the server's autocommit. (A lock
// wait that ran out undid that statement alone; the unit fails when the error leaves it.)
[[noreturn]] void lancarConflito(long numero, const QString& texto)
{
    ConflitoBloqueio erro(numero, texto);
    if (numero == ERRO_IMPASSE && t_unidade.profundidade > 0 && !t_unidade.conflito) {
        t_unidade.conflito = erro;
        t_unidade.desfazer = true;
    }
    throw erro;
}

// A statement of a unit a lock conflict failed: the same error, at once.
void exigirUnidadeSemConflito()
{
    if (t_unidade.profundidade > 0 && t_unidade.conflito) throw *t_unidade.conflito;
}

// How long the program waits for the server's answer (the setting "Banco/SegundosSemResposta",
// 30 seconds unless it holds a whole number from 1 up), and for a lock another workstation holds,
// which ends before the server is taken for not answering.
constexpr int SEGUNDOS_SEM_RESPOSTA_PADRAO = 30;

int esperaBloqueio(int segundos)
{
    return std::max(1, segundos * 5 / 6);
}

// The servers that did not answer during the user's action, with the seconds they were waited
// for: asked again only once the program waits for the user (the next turn of the event loop), so
// one action never waits for the same silent server twice (the error report's writes among them).
struct SemResposta {
    ParametrosConexao parametros;
    int segundos;
};
thread_local std::vector<SemResposta> t_semResposta;

auto marcaDe(const ParametrosConexao& p)
{
    return std::find_if(t_semResposta.begin(), t_semResposta.end(),
                        [&p](const SemResposta& m) { return m.parametros == p; });
}

void marcarSemResposta(const ParametrosConexao& p, int segundos)
{
    if (marcaDe(p) != t_semResposta.end()) return;
    t_semResposta.push_back({p, segundos});
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [p] {
            std::erase_if(t_semResposta, [&p](const SemResposta& m) { return m.parametros == p; });
        });
}

void exigirResposta(const ParametrosConexao& p)
{
    if (t_semResposta.empty()) return;
    if (const auto m = marcaDe(p); m != t_semResposta.end()) throw ServidorSemResposta(m->segundos);
}

bool erroDeConexao(const QSqlError& e)
{
    const QString c = e.nativeErrorCode();
    return c == "2006" || c == "2013" || c == "2002" || c == "2003" || c == "2055" ||
           e.type() == QSqlError::ConnectionError;
}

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

// Where a session of the client goes: a server socket's path (the "Servidor" value holds a "/"),
// or a host and a port ("host:port"; no port: the client's own).
struct Endereco {
    QByteArray host = "localhost", soquete;
    unsigned int porta = 0;
};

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

// The driver connection for these parameters, not yet opened: the server as a socket path or
// "host[:port]", and the waits given.
QSqlDatabase driverPara(const ParametrosConexao& p, const QString& nome, int esperaConexao, int esperaResposta)
{
    QString opcoes = QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1;MYSQL_OPT_READ_TIMEOUT=%2;MYSQL_OPT_WRITE_TIMEOUT=%2")
                         .arg(esperaConexao)
                         .arg(esperaResposta);
    const Endereco e = enderecoDe(p.servidor);
    QSqlDatabase bd = QSqlDatabase::addDatabase("QMYSQL", nome);
    bd.setHostName(QString::fromLocal8Bit(e.host));
    if (!e.soquete.isEmpty()) opcoes += ";UNIX_SOCKET=" + QString::fromLocal8Bit(e.soquete);
    if (e.porta) bd.setPort(static_cast<int>(e.porta));
    bd.setConnectOptions(opcoes);
    bd.setUserName(p.usuario);
    bd.setPassword(p.senha);
    bd.setDatabaseName(p.banco);
    return bd;
}

// A statement given up on at the read timeout goes on running on the server (the client only
// stopped waiting): it is stopped there, from a session of its own, so a user who tries again
// does not stack them up. A server that does not answer this either is left as it is: the ask
// waits a few seconds at most.
// Answers whether the server answered (the stop done, or refused for a statement already gone).
bool pararNoServidor(const ParametrosConexao& p, qint64 sessao, int segundos)
{
    if (sessao <= 0) return false;
    const QString nome = QStringLiteral("talvexo_parar_%1").arg(++g_contador);
    bool respondeu = false;
    {
        const int espera = std::min(5, segundos);
        QSqlDatabase bd = driverPara(p, nome, espera, espera);
        if (bd.open()) {
            QSqlQuery q(bd);
            respondeu = q.exec(QStringLiteral("KILL QUERY %1").arg(sessao));
            if (!respondeu) {
                std::fprintf(stderr, "TALVEXO18: the abandoned statement was not stopped (%s)\n",
                             q.lastError().text().toLocal8Bit().constData());
                respondeu = !erroDeConexao(q.lastError());
            }
            bd.close();
        }
    }
    QSqlDatabase::removeDatabase(nome);
    return respondeu;
}

bool pararNoServidor(const Fisica& f)
{
    return pararNoServidor(f.parametros, f.sessao, f.segundos);
}

[[noreturn]] void lancar(const QSqlError& e, Fisica* f, const ParametrosConexao* p = nullptr,
                         const Cronometro* tempo = nullptr)
{
    if (f && erroDeConexao(e)) f->perdida = true;
    if (erroDeConexao(e) && tempo && tempo->esgotado()) {
        const ParametrosConexao& alvo = p ? *p : f->parametros;
        std::fprintf(stderr, "TALVEXO18: the database server did not answer (%s)\n",
                     (e.databaseText().isEmpty() ? e.driverText() : e.databaseText()).toLocal8Bit().constData());
        // a server that stopped the statement answers; one that did not is asked no more in this action
        if (!f || !pararNoServidor(*f)) marcarSemResposta(alvo, tempo->segundos);
        throw ServidorSemResposta(tempo->segundos, t_lendo > 0 && t_unidade.profundidade == 0);
    }
    bool ok = false;
    long numero = e.nativeErrorCode().toLong(&ok);
    if (!ok) numero = -2147467259;  // the generic provider error
    QString texto = e.databaseText().isEmpty() ? e.driverText() : e.databaseText();
    if (numero == ERRO_IMPASSE || numero == ERRO_ESPERA_BLOQUEIO) lancarConflito(numero, texto);
    throw ErroBanco(numero, texto);
}

std::shared_ptr<Fisica> conectar(const ParametrosConexao& p)
{
    exigirResposta(p);
    auto f = std::make_shared<Fisica>();
    f->nome = QStringLiteral("talvexo_%1").arg(++g_contador);
    f->banco = p.banco;
    f->parametros = p;
    const int limite = segundosSemResposta();
    f->segundos = limite;
    {
        // the handshake of a server that does not answer waits no longer than a statement would
        QSqlDatabase bd = driverPara(p, f->nome, std::min(10, limite), limite);
        const Cronometro abertura(std::min(10, limite));  // the handshake's wait
        if (!bd.open()) {
            QSqlError e = bd.lastError();
            bd = QSqlDatabase();
            QSqlDatabase::removeDatabase(f->nome);
            lancar(e, nullptr, &p, &abertura);
        }
        f->conexao = bd;
        QSqlQuery q(bd);
        // Each statement sees what others committed, as the program expects of a server
        // without transactions; numbering under a lock relies on it. A row another workstation
        // holds is waited for less long than a silent server, so a lock wait ends as one.
        for (const QString& ajuste :
             {QStringLiteral("SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED"),
              QStringLiteral("SET SESSION innodb_lock_wait_timeout = %1").arg(esperaBloqueio(limite))}) {
            const Cronometro sessao(limite);
            if (!q.exec(ajuste)) lancar(q.lastError(), f.get(), &p, &sessao);
        }
        // its session's id: a statement given up on is stopped by it
        {
            const Cronometro sessao(limite);
            if (!q.exec(QStringLiteral("SELECT CONNECTION_ID()"))) lancar(q.lastError(), f.get(), &p, &sessao);
            if (q.next()) f->sessao = q.value(0).toLongLong();
        }
        f->usada.start();
    }
    return f;
}

void participar(const std::shared_ptr<Fisica>& f)
{
    if (t_unidade.profundidade == 0 || f->emTransacao) return;
    QSqlDatabase bd = f->bd();
    const Cronometro tempo(f->segundos);
    if (!bd.transaction()) lancar(bd.lastError(), f.get(), nullptr, &tempo);
    f->emTransacao = true;
    t_unidade.participantes.push_back(f);
}

void liberarBloqueio(Fisica& f, const QString& nome)
{
    if (f.perdida) return;
    QSqlDatabase bd = f.bd();
    if (!bd.isOpen()) return;
    QSqlQuery q(bd);
    q.prepare("SELECT RELEASE_LOCK(?)");
    q.addBindValue(nome);
    q.exec();  // a lost lock is gone with its session anyway
}

void encerrarUnidade(bool confirmar)
{
    auto participantes = std::move(t_unidade.participantes);
    auto bloqueios = std::move(t_unidade.bloqueios);
    t_unidade = Unidade{};
    // the end of a transaction is waited on as a statement is (the busy notice)
    std::optional<Espera> espera;
    if (std::any_of(participantes.begin(), participantes.end(),
                    [](const auto& f) { return f->emTransacao && !f->perdida; }))
        espera.emplace();
    QSqlError falha;
    Fisica* fFalha = nullptr;
    std::optional<Cronometro> tempoFalha;  // how long the statement that failed waited
    for (auto& f : participantes) {
        if (!f->emTransacao) continue;
        // a lost session took its transaction with it: nothing to roll back or to commit, nor to
        // wait for
        if (f->perdida) {
            f->emTransacao = false;
            if (confirmar && !fFalha) {
                falha = QSqlError(QString(), QStringLiteral("MySQL server has gone away"), QSqlError::ConnectionError,
                                  QStringLiteral("2006"));
                fFalha = f.get();
                confirmar = false;
            }
            continue;
        }
        QSqlDatabase bd = f->bd();
        // the commit waits for the server as any statement does: a server that stopped answering
        // then is one that did not answer, not a dropped connection
        const Cronometro tempo(f->segundos);
        bool ok = confirmar ? bd.commit() : bd.rollback();
        f->emTransacao = false;
        if (!ok && !fFalha) {
            falha = bd.lastError();
            fFalha = f.get();
            tempoFalha = tempo;
            confirmar = false;  // roll back what is left
        }
    }
    for (auto& [f, nome] : bloqueios) liberarBloqueio(*f, nome);
    if (fFalha) lancar(falha, fFalha, nullptr, tempoFalha ? &*tempoFalha : nullptr);
}

// Whether the open unit of work holds a named lock in this physical connection's session.
bool bloqueiaNaUnidade(const Fisica& f)
{
    return std::any_of(t_unidade.bloqueios.begin(), t_unidade.bloqueios.end(),
                       [&f](const auto& b) { return b.first.get() == &f; });
}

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
        QSqlQuery q(f.bd());
        const Cronometro tempo(f.segundos);
        if (q.exec(QStringLiteral("DO 0"))) {
            f.usada.restart();
            return;
        }
        if (!erroDeConexao(q.lastError())) return;  // the statement itself will tell
        f.perdida = true;
        if (tempo.esgotado()) lancar(q.lastError(), &f, nullptr, &tempo);
    }
    std::shared_ptr<Fisica> nova = conectar(f.parametros);
    f.soltar();
    f.nome = nova->nome;
    f.conexao = nova->conexao;
    f.segundos = nova->segundos;
    f.sessao = nova->sessao;
    nova->conexao = QSqlDatabase();
    f.perdida = false;
    f.usada.restart();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Logical connection

struct Conexao::Estado {
    std::shared_ptr<Fisica> fisica;  // none: a failed open
    QString causa;
    bool fechada = false;
    long long ultimoId = 0;
    std::vector<QString> bloqueios;
};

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

Conexao Conexao::falha(const QString& causa)
{
    Conexao c;
    c.estado_ = std::make_shared<Estado>();
    c.estado_->causa = causa;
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

Fisica& Conexao::fisica() const
{
    if (!estado_) throw ErroExecucao(91, "Object variable or With block variable not set");
    if (!estado_->fisica)
        throw ErroExecucao(91, "Object variable or With block variable not set (the connection was not opened: " +
                                   estado_->causa + ")");
    if (estado_->fechada) throw ErroExecucao(3704, "Operation is not allowed when the object is closed");
    Fisica& f = *estado_->fisica;
    exigirResposta(f.parametros);
    exigirUnidadeSemConflito();
    // a named lock this connection holds lives in its session: that session is never replaced
    if (estado_->bloqueios.empty()) reabrirSeCaiu(f);
    if (f.perdida) throw ErroBanco(2006, "MySQL server has gone away");
    f.usada.restart();
    return f;
}

QString Conexao::banco() const
{
    return nada() ? QString() : estado_->fisica->banco;
}

namespace {

// A value as a literal of the statement: numbers written by the program, every text (dates and
// times included) escaped by the client library for this connection and quoted, so no character
// of a value can change the statement.
QString literal(const QSqlDriver* driver, QSqlField& campo, const Valor& v)
{
    switch (v.tipo()) {
        case Valor::Tipo::Nulo:
            return QStringLiteral("NULL");
        case Valor::Tipo::Inteiro:
            return QString::number(v.inteiro());
        case Valor::Tipo::Decimal:
            return v.decimal().textoPonto();
        case Valor::Tipo::Real: {
            const double d = v.real();
            if (!std::isfinite(d)) throw ErroExecucao(6, "Overflow");
            return QString::number(d, 'g', 17);
        }
        default:
            campo.setValue(v.paraVariant().toString().toUtf8());
            return driver->formatValue(campo);
    }
}

// Puts the values in place of the "?" placeholders of the statement (not those inside quoted
// texts, quoted names or comments). A count that does not match is an error of the program.
QString comValores(const QSqlDriver* driver, const QString& sql, const Parametros& valores)
{
    QString r;
    r.reserve(sql.size() + 16 * static_cast<int>(valores.size()));
    QSqlField campo(QString(), QMetaType::fromType<QByteArray>());  // a text value on its way to the escaping
    size_t proximo = 0;
    const int n = sql.size();
    int copiado = 0;  // sql before this is in r already
    // the characters that may start a quote, a comment or a placeholder; any other is passed by
    static constexpr std::array<bool, 128> especiais = [] {
        std::array<bool, 128> t{};
        for (const char e : {'\'', '"', '`', '-', '?'}) t[static_cast<size_t>(e)] = true;
        return t;
    }();
    const QChar* const texto = sql.constData();
    for (int i = 0; i < n; ++i) {
        if (texto[i].unicode() >= especiais.size() || !especiais[texto[i].unicode()]) continue;
        const QChar c = sql[i];
        if (c == '\'' || c == '"' || c == '`') {
            // a quoted text or name, up to its closing quote ("''" and "\'" stay inside)
            int j = i + 1;
            for (; j < n; ++j) {
                if (sql[j] == '\\' && c != '`') {
                    ++j;
                    continue;
                }
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        ++j;
                        continue;
                    }
                    break;
                }
            }
            i = std::min(j, n - 1);
        } else if (c == '-' && i + 2 < n && sql[i + 1] == '-' && sql[i + 2].isSpace()) {
            int j = sql.indexOf('\n', i);
            i = j < 0 ? n - 1 : j;
        } else if (c == '?') {
            if (proximo >= valores.size()) throw ErroExecucao(3265, "More placeholders than values in: " + sql);
            r += QStringView(sql).mid(copiado, i - copiado);
            r += literal(driver, campo, valores[proximo++]);
            copiado = i + 1;
        }
    }
    r += QStringView(sql).mid(copiado);
    if (proximo != valores.size()) throw ErroExecucao(3265, "More values than placeholders in: " + sql);
    return r;
}

// Runs one statement. Values go in as escaped literals through the text protocol: one round
// trip, and every column type arrives the same way whether the statement has values or not.
QSqlQuery preparar(Fisica& f, const QString& sql, const Parametros& valores)
{
    if (g_observador) g_observador(sql);
    QSqlQuery q(f.bd());
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    const QString texto = valores.empty() ? sql : comValores(f.bd().driver(), sql, valores);
    const Cronometro tempo(f.segundos);
    if (!q.exec(texto)) lancar(q.lastError(), &f, nullptr, &tempo);
    return q;
}

}  // namespace

namespace {

// The names of a result's columns, which of them hold exact decimals (sent as text) and the
// table of their names. The same columns come back statement after statement (a screen's list,
// a lookup run for each row): the last few descriptions are kept, each with the driver's record
// it was read from, and one is used again only for a record equal to it field by field (name,
// type, table, size), so nothing another statement's columns differ in is taken over.
struct DescricaoColunas {
    QSqlRecord registro;
    QStringList nomes;
    std::vector<char> decimais;
    std::shared_ptr<const Recordset::Indice> indice;  // none for a few columns
};

std::shared_ptr<const DescricaoColunas> colunasDe(const QSqlQuery& q)
{
    constexpr size_t GUARDADAS = 16;
    thread_local std::vector<std::shared_ptr<const DescricaoColunas>> guardadas;  // the newest first
    QSqlRecord reg = q.record();
    for (size_t k = 0; k < guardadas.size(); ++k) {
        if (guardadas[k]->registro != reg) continue;
        std::shared_ptr<const DescricaoColunas> d = guardadas[k];
        std::rotate(guardadas.begin(), guardadas.begin() + static_cast<std::ptrdiff_t>(k),
                    guardadas.begin() + static_cast<std::ptrdiff_t>(k) + 1);
        return d;
    }
    auto d = std::make_shared<DescricaoColunas>();
    const int n = reg.count();
    d->nomes.reserve(n);
    d->decimais.assign(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        const QSqlField campo = reg.field(i);
        d->nomes << campo.name();
        d->decimais[static_cast<size_t>(i)] = campo.metaType().id() == QMetaType::Double;
    }
    d->indice = Recordset::indiceDe(d->nomes);
    d->registro = std::move(reg);
    if (guardadas.size() == GUARDADAS) guardadas.pop_back();
    guardadas.insert(guardadas.begin(), d);
    return d;
}

}  // namespace

Recordset Conexao::consultar(const QString& sql, const Parametros& valores) const
{
    const Espera espera;
    const Lendo lendo;
    Fisica& f = fisica();
    participar(estado_->fisica);
    QSqlQuery q = preparar(f, sql, valores);
    const std::shared_ptr<const DescricaoColunas> colunas = colunasDe(q);
    const std::vector<char>& decimais = colunas->decimais;
    const int n = colunas->nomes.size();
    // the rows one after the other in one store
    std::vector<Valor> celulas;
    if (q.size() > 0) celulas.reserve(static_cast<size_t>(q.size()) * static_cast<size_t>(n));
    while (q.next())
        for (int i = 0; i < n; ++i) celulas.push_back(Valor::deVariant(q.value(i), decimais[static_cast<size_t>(i)]));
    if (q.lastError().isValid()) lancar(q.lastError(), &f);
    return Recordset(colunas->nomes, std::move(celulas), colunas->indice);
}

void Conexao::percorrer(const QString& sql, const Parametros& valores,
                        const std::function<void(const Recordset&)>& linha) const
{
    const Espera espera;
    const Lendo lendo;
    Fisica& f = fisica();
    participar(estado_->fisica);
    QSqlQuery q = preparar(f, sql, valores);
    const std::shared_ptr<const DescricaoColunas> colunas = colunasDe(q);
    const std::vector<char>& decimais = colunas->decimais;
    const size_t n = static_cast<size_t>(colunas->nomes.size());
    // one recordset of one row, filled again for every row: the names found for the first row
    // are known for the others
    Recordset r(colunas->nomes, std::vector<Valor>(n), colunas->indice);
    if (n == 0) return;
    while (q.next()) {
        for (size_t i = 0; i < n; ++i) r.celulas_[i] = Valor::deVariant(q.value(static_cast<int>(i)), decimais[i]);
        r.pos_ = 0;
        r.linhas_ = 1;
        linha(r);
    }
    if (q.lastError().isValid()) lancar(q.lastError(), &f);
}

void Conexao::percorrer(const QString& sql, const Parametros& valores,
                        const std::function<void(const ColunasLidas&)>& colunas,
                        const std::function<void(const LinhaLida&)>& linha) const
{
    const Espera espera;
    const Lendo lendo;
    Fisica& f = fisica();
    participar(estado_->fisica);
    QSqlQuery q = preparar(f, sql, valores);
    const std::shared_ptr<const DescricaoColunas> d = colunasDe(q);
    colunas(ColunasLidas(d->nomes, d->indice.get()));
    const LinhaLida atual(q, d->decimais);
    while (q.next()) linha(atual);
    if (q.lastError().isValid()) lancar(q.lastError(), &f);
}

// ---------------------------------------------------------------------------------------------
// Long searches read as their rows arrive

// A session of the long searches: the MariaDB client's own handle, whose rows are fetched from the
// server as it sends them (the Qt driver stores a result whole before it gives its first row).
struct SessaoLeitura {
    MYSQL* m = nullptr;
    qint64 id = 0;
    QElapsedTimer usada;
    SessaoLeitura() = default;
    SessaoLeitura(const SessaoLeitura&) = delete;
    SessaoLeitura& operator=(const SessaoLeitura&) = delete;
    ~SessaoLeitura()
    {
        if (m) mysql_close(m);
    }
};

namespace {

bool erroDeConexao(unsigned numero)
{
    return numero == 2006 || numero == 2013 || numero == 2002 || numero == 2003 || numero == 2055;
}

// A failure of a long search: a connection error that came only once the wait was over is the
// server not answering (the statement stopped there as at any read timeout), anything else the
// server's error.
[[noreturn]] void lancarLeitura(unsigned numero, const QString& texto, bool esgotado, const ParametrosConexao& p,
                                qint64 sessao, int segundos)
{
    if (erroDeConexao(numero) && esgotado) {
        std::fprintf(stderr, "TALVEXO18: the database server did not answer (%s)\n", texto.toLocal8Bit().constData());
        if (!pararNoServidor(p, sessao, segundos)) marcarSemResposta(p, segundos);
        throw ServidorSemResposta(segundos, t_unidade.profundidade == 0);
    }
    throw ErroBanco(static_cast<long>(numero), texto);
}

QString erroDe(MYSQL* m)
{
    return QString::fromUtf8(mysql_error(m));
}

// Opens a client session on `m` (made by mysql_init) with the program's waits: the handshake ten
// seconds at the most, every answer `segundos`.
bool conectar(MYSQL* m, const ParametrosConexao& p, int segundos)
{
    const unsigned int espera = static_cast<unsigned int>(std::min(10, segundos));
    const unsigned int resposta = static_cast<unsigned int>(segundos);
    mysql_optionsv(m, MYSQL_OPT_CONNECT_TIMEOUT, &espera);
    mysql_optionsv(m, MYSQL_OPT_READ_TIMEOUT, &resposta);
    mysql_optionsv(m, MYSQL_OPT_WRITE_TIMEOUT, &resposta);
    mysql_optionsv(m, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    const Endereco e = enderecoDe(p.servidor);
    const QByteArray usuario = p.usuario.toUtf8(), senha = p.senha.toUtf8(), banco = p.banco.toUtf8();
    return mysql_real_connect(m, e.host.constData(), usuario.constData(), senha.constData(), banco.constData(), e.porta,
                              e.soquete.isEmpty() ? nullptr : e.soquete.constData(), 0) != nullptr;
}

// A new session for these parameters with the waits and the isolation of the program's own.
std::shared_ptr<SessaoLeitura> abrirSessaoLeitura(const ParametrosConexao& p, int segundos)
{
    auto s = std::make_shared<SessaoLeitura>();
    s->m = mysql_init(nullptr);
    if (!s->m) throw ErroBanco(2008, QStringLiteral("MySQL client ran out of memory"));
    const Cronometro abertura(std::min(10, segundos));
    if (!conectar(s->m, p, segundos)) {
        const unsigned numero = mysql_errno(s->m);
        const QString texto = erroDe(s->m);
        if (erroDeConexao(numero) && abertura.esgotado()) marcarSemResposta(p, abertura.segundos);
        lancarLeitura(numero, texto, abertura.esgotado(), p, 0, abertura.segundos);
    }
    s->id = static_cast<qint64>(mysql_thread_id(s->m));
    for (const QByteArray& ajuste :
         {QByteArray("SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED"),
          QByteArray("SET SESSION innodb_lock_wait_timeout = ") + QByteArray::number(esperaBloqueio(segundos))}) {
        const Cronometro tempo(segundos);
        if (mysql_real_query(s->m, ajuste.constData(), static_cast<unsigned long>(ajuste.size())))
            lancarLeitura(mysql_errno(s->m), erroDe(s->m), tempo.esgotado(), p, s->id, segundos);
    }
    s->usada.start();
    return s;
}

// An idle session of the connection's (one that idled checked first), else a new one.
std::shared_ptr<SessaoLeitura> tomarSessaoLeitura(Fisica& f)
{
    while (!f.leituras.empty()) {
        std::shared_ptr<SessaoLeitura> s = std::move(f.leituras.back());
        f.leituras.pop_back();
        if (s->usada.elapsed() < g_ociosoAntesDeVerificar || mysql_ping(s->m) == 0) return s;
    }
    return abrirSessaoLeitura(f.parametros, f.segundos);
}

// The rows that arrived and are not handed over yet, each field's bytes one after the other.
struct Lote {
    std::vector<char> bytes;
    std::vector<uint32_t> inicio;
    std::vector<int32_t> tamanho;
    size_t linhas = 0;
};

constexpr size_t LINHAS_POR_LOTE = 4096;      // at most, in one hand-over
constexpr size_t LINHAS_ESPERANDO = 16384;    // the fetch waits while this many are not handed over
constexpr qint64 MS_ATE_ENTREGAR = 25;        // a batch the program waits for goes at most this late
constexpr qint64 MS_POR_ENTREGA = 25;         // the reader's work on one turn of the event loop, at most…
constexpr size_t LINHAS_ENTRE_RELOGIOS = 64;  // …looked at every so many rows

// One long search: what its fetch (a thread of its own, on the search's session) and the program
// share.
struct Leitura {
    std::mutex m;
    std::condition_variable cv;
    std::deque<Lote> prontos;
    size_t linhasProntas = 0;
    bool colunasProntas = false;
    QStringList nomes;
    std::vector<QMetaType::Type> tipos;
    std::vector<char> decimais;
    bool terminou = false;
    unsigned erro = 0;
    QString textoErro;
    bool esgotado = false;
    bool avisado = false;                   // a wake of the program's on its way
    std::atomic<bool> cancelada{false};
    std::atomic<bool> servidorTerminou{false};  // every row was sent: nothing left to stop there
    bool paradaEnviada = false;             // the statement was told to stop (KILL QUERY)
    QObject* receptor = nullptr;            // where the program is woken (alive while the fetch runs)
    std::function<void()> aoAcordar;        // run there
    std::shared_ptr<Fisica> fisica;
    qint64 sessao = 0;
    long long entregues = 0;                // rows handed over to the reader
    std::vector<std::function<void()>> depoisDoEnvio;  // done beside once the first rows are shown

    // Wakes the program (once until it took what was ready).
    void acordar()
    {
        {
            const std::lock_guard<std::mutex> trava(m);
            if (avisado) return;
            avisado = true;
        }
        cv.notify_all();
        if (receptor) QMetaObject::invokeMethod(receptor, aoAcordar, Qt::QueuedConnection);
    }
};

thread_local std::vector<Leitura*> t_leiturasAtivas;  // the innermost last
// the work left for the next long search's statement (depoisDoProximoEnvio), and whether a turn
// of the event loop is to do it if no such search takes it first
thread_local std::vector<std::function<void()>> t_depoisDoEnvio;
thread_local bool t_depoisNaVolta = false;

void fazer(std::vector<std::function<void()>>& trabalhos)
{
    std::vector<std::function<void()>> agora;
    agora.swap(trabalhos);
    for (std::function<void()>& t : agora) {
        try {
            t();
        } catch (...) {
            // freeing memory throws nothing a caller could act on
        }
        t = nullptr;  // what it captured goes here too
    }
}
thread_local int t_entregando = 0;                    // a search's reader running (its columns, rows, batches)

// The type of value the Qt driver gives a column of this kind (read through the text protocol).
QMetaType::Type tipoDoCampo(const MYSQL_FIELD& c)
{
    const bool semSinal = c.flags & UNSIGNED_FLAG;
    switch (c.type) {
        case MYSQL_TYPE_TINY:
            return semSinal ? QMetaType::UChar : QMetaType::Char;
        case MYSQL_TYPE_SHORT:
            return semSinal ? QMetaType::UShort : QMetaType::Short;
        case MYSQL_TYPE_LONG:
        case MYSQL_TYPE_INT24:
            return semSinal ? QMetaType::UInt : QMetaType::Int;
        case MYSQL_TYPE_YEAR:
            return QMetaType::Int;
        case MYSQL_TYPE_LONGLONG:
            return semSinal ? QMetaType::ULongLong : QMetaType::LongLong;
        case MYSQL_TYPE_FLOAT:
        case MYSQL_TYPE_DOUBLE:
        case MYSQL_TYPE_DECIMAL:
        case MYSQL_TYPE_NEWDECIMAL:
            return QMetaType::Double;
        case MYSQL_TYPE_DATE:
        case MYSQL_TYPE_NEWDATE:
            return QMetaType::QDate;
        case MYSQL_TYPE_DATETIME:
        case MYSQL_TYPE_TIMESTAMP:
            return QMetaType::QDateTime;
        case MYSQL_TYPE_BIT:
        case MYSQL_TYPE_STRING:
        case MYSQL_TYPE_VAR_STRING:
        case MYSQL_TYPE_VARCHAR:
        case MYSQL_TYPE_BLOB:
        case MYSQL_TYPE_TINY_BLOB:
        case MYSQL_TYPE_MEDIUM_BLOB:
        case MYSQL_TYPE_LONG_BLOB:
        case MYSQL_TYPE_GEOMETRY:
        case MYSQL_TYPE_JSON:
            return (c.flags & BINARY_FLAG) ? QMetaType::QByteArray : QMetaType::QString;
        default:
            return QMetaType::QString;  // times, enums, sets
    }
}

// The fetch, on a thread of its own: the statement sent, the columns told, the rows gathered into
// batches handed over as the program takes them (the first at once, the next as soon as the
// program took the last one and this one grew enough or waited long enough), the errors kept.
void buscar(const std::shared_ptr<Leitura>& L, MYSQL* m, const QByteArray& sql, int segundos)
{
    QElapsedTimer silencio;  // since the server last sent something
    silencio.start();
    const auto falhar = [&] {
        const std::lock_guard<std::mutex> trava(L->m);
        L->erro = mysql_errno(m);
        L->textoErro = erroDe(m);
        L->esgotado = silencio.elapsed() >= segundos * 1000LL - 250;
    };
    const auto terminar = [&] {
        {
            const std::lock_guard<std::mutex> trava(L->m);
            L->terminou = true;
            L->avisado = false;  // the last wake always goes
        }
        L->acordar();
    };
    if (mysql_real_query(m, sql.constData(), static_cast<unsigned long>(sql.size()))) {
        falhar();
        terminar();
        return;
    }
    MYSQL_RES* resultado = mysql_use_result(m);
    if (!resultado) {
        if (mysql_field_count(m) != 0) falhar();
        else L->servidorTerminou = true;
        terminar();
        return;
    }
    const unsigned n = mysql_num_fields(resultado);
    {
        const MYSQL_FIELD* campos = mysql_fetch_fields(resultado);
        const std::lock_guard<std::mutex> trava(L->m);
        for (unsigned i = 0; i < n; ++i) {
            L->nomes << QString::fromUtf8(campos[i].name, static_cast<qsizetype>(campos[i].name_length));
            L->tipos.push_back(tipoDoCampo(campos[i]));
            L->decimais.push_back(L->tipos.back() == QMetaType::Double);
        }
        L->colunasProntas = true;
    }
    L->acordar();
    Lote atual;
    size_t limite = 1;  // the first row goes at once, the next batches grow
    QElapsedTimer desdeInicio;
    while (MYSQL_ROW linha = mysql_fetch_row(resultado)) {
        silencio.restart();
        if (L->cancelada) continue;  // what is left of a stopped statement is only read past
        const unsigned long* tamanhos = mysql_fetch_lengths(resultado);
        if (atual.linhas == 0) desdeInicio.start();
        for (unsigned i = 0; i < n; ++i) {
            atual.inicio.push_back(static_cast<uint32_t>(atual.bytes.size()));
            if (!linha[i]) {
                atual.tamanho.push_back(-1);
                continue;
            }
            atual.tamanho.push_back(static_cast<int32_t>(tamanhos[i]));
            atual.bytes.insert(atual.bytes.end(), linha[i], linha[i] + tamanhos[i]);
        }
        ++atual.linhas;
        bool entregar = atual.linhas >= LINHAS_POR_LOTE;
        if (!entregar && (atual.linhas >= limite || desdeInicio.elapsed() >= MS_ATE_ENTREGAR)) {
            const std::lock_guard<std::mutex> trava(L->m);
            entregar = L->prontos.empty();  // the program took the last batch
        }
        if (!entregar) continue;
        {
            std::unique_lock<std::mutex> trava(L->m);
            // the program is behind: the server waits for it rather than the rows piling up here
            L->cv.wait(trava, [&] { return L->linhasProntas < LINHAS_ESPERANDO || L->cancelada; });
            if (L->cancelada) continue;
            L->linhasProntas += atual.linhas;
            L->prontos.push_back(std::move(atual));
        }
        atual = Lote();
        limite = std::min(LINHAS_POR_LOTE, limite < 48 ? 48 : limite * 2);
        L->acordar();
    }
    if (mysql_errno(m)) falhar();
    else L->servidorTerminou = true;
    mysql_free_result(resultado);
    if (atual.linhas > 0 && !L->cancelada) {
        const std::lock_guard<std::mutex> trava(L->m);
        L->linhasProntas += atual.linhas;
        L->prontos.push_back(std::move(atual));
    }
    terminar();
}

// Stops a long search's statement on the server from the program's own session (idle while the
// rows come), or from one of its own when that cannot.
void pararLeitura(Leitura& L)
{
    if (L.servidorTerminou || L.sessao <= 0) return;
    const QString kill = QStringLiteral("KILL QUERY %1").arg(L.sessao);
    Fisica& f = *L.fisica;
    if (!f.perdida && f.bd().isOpen()) {
        QSqlQuery q(f.bd());
        if (q.exec(kill) || !erroDeConexao(q.lastError())) return;
    }
    pararNoServidor(f.parametros, L.sessao, f.segundos);
}

}  // namespace

FimLeitura Conexao::lerAosPoucos(const QString& sql, const Parametros& valores,
                                 const std::function<void(const ColunasLidas&)>& colunas,
                                 const std::function<void(const LinhaLida&)>& linha,
                                 const std::function<void()>& lote) const
{
    if (UnidadeTrabalho::aberta()) {
        // the unit's own session sees what the unit wrote
        percorrer(sql, valores, colunas, linha);
        if (lote) lote();
        return FimLeitura::Completa;
    }
    const Lendo lendo;
    Fisica& f = fisica();
    if (g_observador) g_observador(sql);
    const QString texto = valores.empty() ? sql : comValores(f.bd().driver(), sql, valores);
    std::shared_ptr<SessaoLeitura> sessao;
    {
        const Espera espera;  // a session opened is waited on as a statement is
        sessao = tomarSessaoLeitura(f);
    }
    auto L = std::make_shared<Leitura>();
    L->fisica = estado_->fisica;
    L->sessao = sessao->id;
    const int segundos = f.segundos;
    const ParametrosConexao parametros = f.parametros;

    // what the program does with what arrived: the columns once, then one batch at each turn, so
    // that the user's input and the painting run between two batches
    QEventLoop laco;
    QObject receptor;
    const bool comLaco = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    std::exception_ptr falha;
    bool colunasDitas = false, fim = false;
    LinhaLida::Bruta bruta;
    // the work left for this statement (depoisDoProximoEnvio): on a thread beside, once the first
    // two batches were handed over (the first row, then 48) and the program's events had their
    // turns (the first screenful painted), or at the end; freeing a million rows beside took the
    // memory allocator's lock from the program as it made and painted the first rows
    std::thread trabalho;
    int lotesEntregues = 0;
    const auto comecarTrabalho = [&] {
        if (!L->depoisDoEnvio.empty() && !trabalho.joinable()) trabalho = std::thread([L] { fazer(L->depoisDoEnvio); });
    };
    // the batch being handed over: a batch is handed over in pieces of a few hundredths of a second
    // of the reader's work each, with the program's events between two pieces (4,096 rows of long
    // names made into cells took a tenth of a second on a busy machine)
    Lote pronto;
    size_t proximaLinha = 0;
    bool temLote = false;
    const auto tratar = [&] {
        bool terminou = false, colunasProntas = false;
        {
            const std::lock_guard<std::mutex> trava(L->m);
            L->avisado = false;
            colunasProntas = L->colunasProntas;
            if (colunasDitas && !temLote && !L->prontos.empty()) {
                pronto = std::move(L->prontos.front());
                L->prontos.pop_front();
                L->linhasProntas -= pronto.linhas;
                proximaLinha = 0;
                temLote = true;
            }
            terminou = L->terminou && L->prontos.empty() && !temLote;
        }
        L->cv.notify_all();  // room for the fetch
        ++t_entregando;
        const auto entregue = qScopeGuard([] { --t_entregando; });
        if (!colunasDitas && colunasProntas) {
            colunasDitas = true;
            bruta.tipos = &L->tipos;
            const std::shared_ptr<const Recordset::Indice> indice = Recordset::indiceDe(L->nomes);
            colunas(ColunasLidas(L->nomes, indice.get()));
            L->acordar();  // the rows that came meanwhile
            return;
        }
        if (temLote && L->cancelada) temLote = false;
        if (temLote) {
            const LinhaLida atual(bruta, L->decimais);
            const size_t n = L->tipos.size();
            bruta.bytes = pronto.bytes.data();
            QElapsedTimer fatia;
            fatia.start();
            while (proximaLinha < pronto.linhas && !L->cancelada) {
                bruta.inicio = pronto.inicio.data() + proximaLinha * n;
                bruta.tamanho = pronto.tamanho.data() + proximaLinha * n;
                linha(atual);
                ++L->entregues;
                ++proximaLinha;
                if ((proximaLinha & (LINHAS_ENTRE_RELOGIOS - 1)) == 0 && fatia.elapsed() >= MS_POR_ENTREGA) break;
            }
            if (proximaLinha >= pronto.linhas || L->cancelada) {
                temLote = false;
                pronto = Lote();
            }
            if (lote) lote();
            if (++lotesEntregues == 3) comecarTrabalho();
        }
        if (terminou) {
            fim = true;
            return;
        }
        bool mais = temLote;
        {
            const std::lock_guard<std::mutex> trava(L->m);
            mais = mais || !L->prontos.empty() || L->terminou;
        }
        if (mais) L->acordar();
    };
    L->receptor = comLaco ? &receptor : nullptr;
    L->aoAcordar = [&] {
        if (fim || falha) return;
        try {
            tratar();
        } catch (...) {
            falha = std::current_exception();
        }
        if (fim || falha) laco.quit();
    };

    t_leiturasAtivas.push_back(L.get());
    L->depoisDoEnvio.swap(t_depoisDoEnvio);  // done beside, once this statement has gone
    std::thread busca(buscar, L, sessao->m, texto.toUtf8(), segundos);
    // on every way out the fetch is over before what it shares goes: a reader's failure stops the
    // statement on the server and waits for the fetch to end
    bool encerrada = false;
    const auto encerrar = [&] {
        encerrada = true;
        t_leiturasAtivas.erase(std::find(t_leiturasAtivas.begin(), t_leiturasAtivas.end(), L.get()));
        bool terminou = false;
        {
            const std::lock_guard<std::mutex> trava(L->m);
            terminou = L->terminou;
        }
        if (!terminou && !L->cancelada.exchange(true)) {
            L->paradaEnviada = true;
            pararLeitura(*L);
        }
        L->cv.notify_all();
        busca.join();
        comecarTrabalho();
        if (trabalho.joinable()) trabalho.join();
        L->receptor = nullptr;
    };
    const auto garantia = qScopeGuard([&] {
        if (!encerrada) encerrar();
    });
    if (comLaco) {
        laco.exec();
    } else {
        while (!fim && !falha) {
            {
                std::unique_lock<std::mutex> trava(L->m);
                L->cv.wait(trava, [&] { return L->avisado; });
            }
            try {
                tratar();
            } catch (...) {
                falha = std::current_exception();
            }
        }
    }
    encerrar();

    const bool cancelada = L->cancelada;
    if (L->paradaEnviada && !erroDeConexao(mysql_errno(sessao->m))) {
        // a stop that reached the server as the statement ended may still hang over the session:
        // it is spent on a statement that does nothing
        for (int i = 0; i < 2; ++i)
            if (mysql_real_query(sessao->m, "DO 0", 4) == 0 || mysql_errno(sessao->m) != 1317) break;
    }
    const unsigned estado = mysql_errno(sessao->m);
    // a lost session goes with its error; a statement's own error leaves it usable
    if (!erroDeConexao(estado)) {
        sessao->usada.restart();
        f.leituras.push_back(std::move(sessao));
    }
    if (falha) std::rethrow_exception(falha);
    if (L->erro && !cancelada) lancarLeitura(L->erro, L->textoErro, L->esgotado, parametros, L->sessao, segundos);
    return cancelada ? FimLeitura::Cancelada : FimLeitura::Completa;
}

void depoisDoProximoEnvio(std::function<void()> trabalho)
{
    if (!trabalho) return;
    t_depoisDoEnvio.push_back(std::move(trabalho));
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        fazer(t_depoisDoEnvio);
        return;
    }
    if (t_depoisNaVolta) return;
    t_depoisNaVolta = true;
    QTimer::singleShot(0, app, [] {
        t_depoisNaVolta = false;
        fazer(t_depoisDoEnvio);
    });
}

void cancelarLeitura()
{
    if (t_leiturasAtivas.empty()) return;
    Leitura& L = *t_leiturasAtivas.back();
    if (L.cancelada.exchange(true)) return;
    L.paradaEnviada = !L.servidorTerminou;
    pararLeitura(L);
    {
        const std::lock_guard<std::mutex> trava(L.m);
        L.prontos.clear();
        L.linhasProntas = 0;
    }
    L.cv.notify_all();
}

bool lendoAosPoucos()
{
    return !t_leiturasAtivas.empty();
}

bool entregandoLinhas()
{
    return t_entregando > 0;
}

long long linhasLidas()
{
    return t_leiturasAtivas.empty() ? 0 : t_leiturasAtivas.back()->entregues;
}

long long Conexao::executar(const QString& sql, const Parametros& valores) const
{
    const Espera espera;
    Fisica& f = fisica();
    participar(estado_->fisica);
    QSqlQuery q = preparar(f, sql, valores);
    if (!UnidadeTrabalho::aberta()) ++t_gravacoes;
    QVariant id = q.lastInsertId();
    if (id.isValid() && id.toLongLong() != 0) estado_->ultimoId = id.toLongLong();
    return q.numRowsAffected();
}

long long Conexao::ultimoIdInserido() const
{
    fisica();
    return estado_->ultimoId;
}

void Conexao::bloquear(const QString& chave) const
{
    const Espera espera;
    Fisica& f = fisica();
    const QString nome = QStringLiteral("talvexo.%1.%2").arg(f.banco, chave.toLower()).left(64);
    QSqlQuery q =
        preparar(f, "SELECT GET_LOCK(?, ?)", {Valor(nome), Valor(static_cast<long long>(esperaBloqueio(f.segundos)))});
    if (!q.next() || q.value(0).toInt() != 1)
        lancarConflito(ERRO_ESPERA_BLOQUEIO, "Lock wait timeout exceeded while waiting for " + chave);
    if (UnidadeTrabalho::aberta()) t_unidade.bloqueios.emplace_back(estado_->fisica, nome);
    else estado_->bloqueios.push_back(nome);
}

long long Conexao::proximoNumero(const QString& tabela, const QString& coluna, const QString& filtro,
                                 const Parametros& valores) const
{
    identificador(tabela);
    identificador(coluna);
    // The named lock serialises the numbering of one table among all workstations.
    bloquear(tabela);
    const QString onde = filtro.isEmpty() ? QString() : " WHERE " + filtro;
    Recordset rs = consultar("SELECT MAX(" + coluna + ") AS ULTIMO FROM " + tabela + onde, valores);
    // Numbers kept in a text column compare as numbers ("10" after "9"); a text that is no
    // number counts as 0.
    if (rs.campo(0).tipo() == Valor::Tipo::Texto)
        rs = consultar("SELECT MAX(CAST(" + coluna + " AS SIGNED)) AS ULTIMO FROM " + tabela + onde, valores);
    return rs.campo(0).inteiro() + 1;
}

void Conexao::fechar()
{
    if (nada() || estado_->fechada) return;
    for (const QString& nome : estado_->bloqueios) liberarBloqueio(*estado_->fisica, nome);
    estado_->bloqueios.clear();
    estado_->fechada = true;
}

void Conexao::executarScript(const QString& script) const
{
    executarLote(dividirScript(script));
}

void Conexao::executarLote(const QStringList& comandos) const
{
    if (comandos.isEmpty()) return;
    const Espera espera;
    Fisica& f = fisica();
    if (g_observador)
        for (const QString& comando : comandos) g_observador(comando);
    // The server takes several statements in one text and answers each in turn.
    QSqlQuery q(f.bd());
    q.setForwardOnly(true);
    Cronometro tempo(f.segundos);
    if (!q.exec(comandos.join(QStringLiteral(";\n")))) lancar(q.lastError(), &f, nullptr, &tempo);
    // each later statement's answer is waited for in turn
    for (tempo.reiniciar(); q.nextResult(); tempo.reiniciar()) {}
    if (q.lastError().isValid()) lancar(q.lastError(), &f, nullptr, &tempo);
    if (!UnidadeTrabalho::aberta()) ++t_gravacoes;
}

QStringList dividirScript(const QString& script)
{
    QStringList comandos;
    QString atual;
    const QStringList linhas = script.split('\n');
    for (const QString& bruta : linhas) {
        QString linha = bruta;
        if (linha.endsWith('\r')) linha.chop(1);
        const QString limpa = linha.trimmed();
        if (limpa.startsWith("--") || limpa.isEmpty()) continue;
        atual += linha + '\n';
        if (limpa.endsWith(';')) {
            atual = atual.trimmed();
            atual.chop(1);
            if (!atual.trimmed().isEmpty()) comandos << atual;
            atual.clear();
        }
    }
    if (!atual.trimmed().isEmpty()) comandos << atual.trimmed();
    return comandos;
}

// ---------------------------------------------------------------------------------------------
// Unit of work

UnidadeTrabalho::UnidadeTrabalho()
{
    ++t_unidade.profundidade;
}

UnidadeTrabalho::~UnidadeTrabalho()
{
    if (encerrada_ || t_unidade.profundidade == 0) return;  // ended by commit() or desfazerTudo()
    if (!confirmada_) t_unidade.desfazer = true;
    if (--t_unidade.profundidade == 0) {
        try {
            encerrarUnidade(false);
        } catch (...) {
            // rolling back: nothing more to do
        }
    }
}

void UnidadeTrabalho::commit()
{
    if (confirmada_ || t_unidade.profundidade == 0) return;
    confirmada_ = true;
    if (t_unidade.profundidade > 1) return;
    encerrada_ = true;
    --t_unidade.profundidade;
    bool confirmar = !t_unidade.desfazer;
    const std::optional<ConflitoBloqueio> conflito = t_unidade.conflito;
    encerrarUnidade(confirmar);
    if (conflito) throw *conflito;
    if (!confirmar) throw ErroExecucao(3219, "The unit of work was rolled back by an inner failure");
    ++t_gravacoes;
}

bool UnidadeTrabalho::aberta()
{
    return t_unidade.profundidade > 0;
}

void UnidadeTrabalho::desfazerTudo()
{
    if (t_unidade.profundidade == 0) return;
    try {
        encerrarUnidade(false);
    } catch (...) {
    }
}

// ---------------------------------------------------------------------------------------------

const QString& identificador(const QString& nome)
{
    static const QRegularExpression re("^[A-Za-z_][A-Za-z0-9_]{0,63}$");
    if (!re.match(nome).hasMatch()) throw ErroExecucao(5, "Invalid identifier: " + nome);
    return nome;
}

void liberarTudo()
{
    t_semResposta.clear();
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

std::function<void(const QString&)> definirObservador(std::function<void(const QString&)> observador)
{
    std::swap(g_observador, observador);
    return observador;
}

void definirAvisoResposta(std::function<void()> aviso)
{
    g_avisoResposta = std::move(aviso);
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
            if (conectar(m, p, segundos) && mysql_real_query(m, "SELECT 1", 8) == 0) {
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

void definirAvisoEspera(std::function<void(bool)> aviso)
{
    g_avisoEspera = std::move(aviso);
}

long long gravacoesConfirmadas()
{
    return t_gravacoes;
}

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

int definirVerificacaoAposOcioso(int milissegundos)
{
    return g_ociosoAntesDeVerificar.exchange(std::max(milissegundos, 0));
}

void avisarEspera(bool ocupado)
{
    // a printout under way: paper an action run again would print again
    if (ocupado) sistema::marcarEfeitoExterno();
    if (g_avisoEspera) g_avisoEspera(ocupado);
}

}  // namespace plataforma::db
