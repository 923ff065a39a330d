// The long searches read as their rows arrive: a session of their own beside the connection's,
// the MariaDB client itself, and a thread that fetches the rows as the server sends them.

#include "db_interno.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include <mysql.h>

namespace plataforma::db {

using namespace interno;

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
    // the search's session lost (the server killed, restarted, the session ended from elsewhere): a
    // read, nothing written; the program's other sessions of that server are checked before their
    // next statement. (A session that was never opened is the open's own error, told by the opener.)
    if (sessao > 0 && sessaoPerdida(numero)) {
        std::fprintf(stderr, "TALVEXO18: the connection to the database server was lost (%u: %s)\n", numero,
                     texto.toLocal8Bit().constData());
        suspeitarDoServidor(p);
        throw ConexaoPerdida(static_cast<long>(numero), texto, t_unidade.profundidade == 0, true);
    }
    throw ErroBanco(static_cast<long>(numero), texto);
}

QString erroDe(MYSQL* m)
{
    return QString::fromUtf8(mysql_error(m));
}

// A text value quoted as the client library escapes it for the session `m`.
Aspas aspasDe(MYSQL* m)
{
    return [m](const QByteArray& texto) {
        QByteArray escapado(texto.size() * 2 + 1, Qt::Uninitialized);
        const unsigned long n =
            mysql_real_escape_string(m, escapado.data(), texto.constData(), static_cast<unsigned long>(texto.size()));
        return u'\'' + QString::fromUtf8(escapado.constData(), static_cast<qsizetype>(n)) + u'\'';
    };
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
    // how it failed: the server's error (with whether it came once the wait was over, that wait
    // and the session), or the program's before the statement went
    unsigned erro = 0;
    QString textoErro;
    bool esgotado = false;
    int segundosErro = 0;
    qint64 sessaoErro = 0;
    std::exception_ptr excecao;
    bool respondeu = false;                 // the server answered the session (taken or opened)
    bool avisado = false;                   // a wake of the program's on its way
    std::atomic<bool> cancelada{false};
    std::atomic<bool> servidorTerminou{false};  // every row was sent: nothing left to stop there
    bool paradaEnviada = false;             // the statement was told to stop (KILL QUERY)
    bool semConexao = false;                // (under m) no server took the search's session
    QObject* receptor = nullptr;            // where the program is woken (under m)
    std::function<void()> aoAcordar;        // run there
    // what the fetch works with: the statement, its values, its server, its wait, its session
    QString sql;
    Parametros valores;
    ParametrosConexao parametros;           // the one server of the connection's session
    bool cluster = false;                   // a node of a cluster: the session asks for causal reads
    int segundos = 30;
    qint64 sessao = 0;                      // (under m) the server's id of the session; 0 not yet
    std::shared_ptr<SessaoLeitura> sessaoLeitura;  // (under m)
    // the fetch is over: a stop the server did not answer yet is tried no more
    std::shared_ptr<std::atomic<bool>> voltou = std::make_shared<std::atomic<bool>>(false);
    long long entregues = 0;                // rows handed over to the reader
    std::vector<std::function<void()>> depoisDoEnvio;  // done beside once the first rows are shown

    // Wakes the program (once until it took what was ready).
    void acordar()
    {
        {
            const std::lock_guard<std::mutex> trava(m);
            if (avisado) return;
            avisado = true;
            if (receptor) QMetaObject::invokeMethod(receptor, aoAcordar, Qt::QueuedConnection);
        }
        cv.notify_all();
    }

    // The failure of the fetch (with the lock taken by the caller or not needed).
    void falhar(unsigned numero, const QString& texto, bool foiEsgotado, int espera, qint64 daSessao)
    {
        erro = numero;
        textoErro = texto;
        esgotado = foiEsgotado;
        segundosErro = espera;
        sessaoErro = daSessao;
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
// A new session for the search with the waits and the isolation of the program's own; nothing (the
// failure kept in `L`) when the server refuses it or does not answer.
std::shared_ptr<SessaoLeitura> abrirSessaoLeitura(Leitura& L)
{
    const ParametrosConexao& p = L.parametros;
    const int segundos = L.segundos;
    const auto falhar = [&L](unsigned numero, const QString& texto, bool esgotado, int espera, qint64 sessao) {
        const std::lock_guard<std::mutex> trava(L.m);
        L.falhar(numero, texto, esgotado, espera, sessao);
    };
    auto s = std::make_shared<SessaoLeitura>();
    // opened as every session of the program is: tried again while the server takes none (not
    // running, starting again), for the setting's seconds, until the search is stopped (Cancelar)
    const TentativaAbertura t = abrirAteAceitar(
        p, segundos,
        [&s, segundos](const ParametrosConexao& alvo, int espera) {
            TentativaAbertura r;
            if (s->m) mysql_close(s->m);
            s->m = mysql_init(nullptr);
            if (!s->m) {
                r.erro = 2008;
                r.texto = QStringLiteral("MySQL client ran out of memory");
                return r;
            }
            const Cronometro abertura(espera);
            r.aberta = conectarCliente(s->m, alvo, segundos);
            if (!r.aberta) {
                r.erro = mysql_errno(s->m);
                r.texto = erroDe(s->m);
                r.esgotada = erroDeConexao(r.erro) && abertura.esgotado();
            }
            return r;
        },
        &L.cancelada);
    if (!t.aberta) {
        if (aberturaRecusada(t.erro) && !t.esgotada) {
            // no server took the session in the setting's seconds (or the search was stopped meanwhile)
            const std::lock_guard<std::mutex> trava(L.m);
            L.semConexao = true;
        }
        falhar(t.erro, t.texto, t.esgotada, std::min(10, segundos), 0);
        return {};
    }
    s->id = static_cast<qint64>(mysql_thread_id(s->m));
    QList<QByteArray> ajustes{QByteArray("SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED"),
                              QByteArray("SET SESSION innodb_lock_wait_timeout = ") +
                                  QByteArray::number(esperaBloqueio(segundos))};
    if (L.cluster) ajustes << QByteArray("SET SESSION wsrep_sync_wait = ") + QByteArray::number(ESPERA_CAUSAL);
    for (const QByteArray& ajuste : ajustes) {
        const Cronometro tempo(segundos);
        if (mysql_real_query(s->m, ajuste.constData(), static_cast<unsigned long>(ajuste.size()))) {
            falhar(mysql_errno(s->m), erroDe(s->m), tempo.esgotado(), segundos, s->id);
            return {};
        }
    }
    s->usada.start();
    return s;
}

// The fetch, on a thread of its own: the session (the idle one given, checked when it idled, else
// a new one), the statement sent, the columns told, the rows gathered into batches handed over as
// the program takes them (the first at once, the next as soon as the program took the last one and
// this one grew enough or waited long enough), the errors kept. A search stopped before its
// statement went sends none.
void buscar(const std::shared_ptr<Leitura>& L, std::shared_ptr<SessaoLeitura> s)
{
    const int segundos = L->segundos;
    QElapsedTimer silencio;  // since the server last sent something
    qint64 sessao = 0;
    MYSQL* m = nullptr;
    const auto falhar = [&] {
        const std::lock_guard<std::mutex> trava(L->m);
        L->falhar(mysql_errno(m), erroDe(m), silencio.elapsed() >= segundos * 1000LL - 250, segundos, sessao);
    };
    const auto terminar = [&] {
        *L->voltou = true;
        {
            const std::lock_guard<std::mutex> trava(L->m);
            L->terminou = true;
            L->avisado = false;  // the last wake always goes
        }
        L->acordar();
    };
    if (s && s->usada.elapsed() >= g_ociosoAntesDeVerificar && mysql_ping(s->m) != 0) s.reset();
    if (!s) s = abrirSessaoLeitura(*L);
    if (!s) {
        terminar();
        return;
    }
    QByteArray sql;
    {
        const std::lock_guard<std::mutex> trava(L->m);
        L->respondeu = true;
        L->sessao = sessao = s->id;
        L->sessaoLeitura = s;
        if (L->cancelada) sql.clear();
        else {
            try {
                sql = (L->valores.empty() ? L->sql : comValores(aspasDe(s->m), L->sql, L->valores)).toUtf8();
            } catch (...) {
                L->excecao = std::current_exception();
            }
        }
    }
    if (sql.isEmpty()) {
        terminar();
        return;
    }
    m = s->m;
    silencio.start();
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

// Stops a long search's statement on the server, from a session of its own beside (the window
// waits for nothing: a server that does not answer takes the stop once it does, while the fetch
// still waits for it). False when it was stopped already.
bool pararLeitura(Leitura& L)
{
    qint64 sessao = 0;
    {
        const std::lock_guard<std::mutex> trava(L.m);
        if (L.cancelada.exchange(true)) return false;
        sessao = L.sessao;
    }
    L.paradaEnviada = !L.servidorTerminou && sessao > 0;
    if (L.paradaEnviada) pararNoServidor(L.parametros, sessao, L.segundos, false, L.voltou, false);
    return true;
}

// The fetch stopped or failed: it is waited for this long, the window answering, before it is let go
// with its session (a server that does not answer keeps it).
constexpr qint64 MS_ATE_SOLTAR_BUSCA = 1000;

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
    // the search runs on a session of its own: the connection's is neither checked nor used
    Fisica& f = fisica(false);
    if (g_observador) g_observador(sql);
    if (g_observadorValores) g_observadorValores(sql, valores);
    auto L = std::make_shared<Leitura>();
    L->sql = sql;
    L->valores = valores;
    L->parametros = f.noServidor;
    L->cluster = f.cluster;
    L->segundos = f.segundos;
    std::shared_ptr<SessaoLeitura> ociosa;
    if (!f.leituras.empty()) {
        ociosa = std::move(f.leituras.back());
        f.leituras.pop_back();
    }
    const std::shared_ptr<Fisica> fisica = estado_->fisica;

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
        // a search stopped takes nothing more: what the server still sends is only read past
        if (L->cancelada) {
            fim = true;
            return;
        }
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
    L->aoAcordar = [&] {
        if (fim || falha) return;
        try {
            tratar();
        } catch (...) {
            falha = std::current_exception();
        }
        if (fim || falha) laco.quit();
    };
    {
        const std::lock_guard<std::mutex> trava(L->m);
        L->receptor = comLaco ? &receptor : nullptr;
    }

    t_leiturasAtivas.push_back(L.get());
    L->depoisDoEnvio.swap(t_depoisDoEnvio);  // done beside, once this statement has gone
    std::thread busca(buscar, L, std::move(ociosa));
    // on every way out the fetch is over, or let go, before what it shares goes: a reader's failure
    // stops the statement on the server and waits for the fetch to end
    bool encerrada = false, juntada = false;
    const auto encerrar = [&] {
        encerrada = true;
        t_leiturasAtivas.erase(std::find(t_leiturasAtivas.begin(), t_leiturasAtivas.end(), L.get()));
        bool terminou = false;
        {
            const std::lock_guard<std::mutex> trava(L->m);
            terminou = L->terminou;
            L->receptor = nullptr;  // nothing more for the program's loop
        }
        if (!terminou) pararLeitura(*L);
        L->cv.notify_all();
        if (terminou || !comLaco) {
            busca.join();
            juntada = true;
        } else {
            auto fio = std::make_shared<std::thread>(std::move(busca));
            juntada = esperarAParte([fio] { fio->join(); }, MS_ATE_SOLTAR_BUSCA) == Desfecho::Respondeu;
        }
        comecarTrabalho();
        if (trabalho.joinable()) trabalho.join();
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
    if (juntada) {
        std::shared_ptr<SessaoLeitura> sessao = std::move(L->sessaoLeitura);
        // a session whose statement was told to stop is closed (the stop may still hang over it);
        // a lost one goes with its error; a statement's own error leaves it usable
        if (sessao && !L->paradaEnviada && !erroDeConexao(mysql_errno(sessao->m))) {
            sessao->usada.restart();
            fisica->leituras.push_back(std::move(sessao));
        }
    }
    if (falha) std::rethrow_exception(falha);
    if (cancelada) return FimLeitura::Cancelada;
    if (L->excecao) std::rethrow_exception(L->excecao);
    if (L->erro && L->semConexao) {
        std::fprintf(stderr, "TALVEXO18: the database server took no connection in %d s (%u: %s)\n", L->segundos,
                     L->erro, L->textoErro.toLocal8Bit().constData());
        // the rest of the action (the error report's writes) does not wait for it again
        marcarSemConexao(L->parametros, L->segundos);
        throw ConexaoPerdida(static_cast<long>(L->erro), L->textoErro, t_unidade.profundidade == 0, true, {},
                             L->segundos);
    }
    if (L->erro)
        lancarLeitura(L->erro, L->textoErro, L->esgotado, L->parametros, L->sessaoErro, L->segundosErro);
    // the server answered (the error report hears that a server which had not answered answers again)
    if (L->respondeu && g_avisoResposta && t_leituras == 0) g_avisoResposta();
    return FimLeitura::Completa;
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
    // at the turn the program waits for the user: not one it turns while a statement waits
    QTimer::singleShot(0, app, [] {
        depoisDaEspera([] {
            t_depoisNaVolta = false;
            fazer(t_depoisDoEnvio);
        });
    });
}

void cancelarLeitura()
{
    if (t_leiturasAtivas.empty()) return;
    Leitura& L = *t_leiturasAtivas.back();
    if (!pararLeitura(L)) return;
    {
        const std::lock_guard<std::mutex> trava(L.m);
        L.prontos.clear();
        L.linhasProntas = 0;
        L.avisado = false;
    }
    L.cv.notify_all();
    L.acordar();  // the read ends at once: the fetch is waited for a moment, then let go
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

}  // namespace plataforma::db
