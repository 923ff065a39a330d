/*
 * Gives a test executable its own database schema and temporary folder, and drives the program's
 * windows the way a user would. Ambiente loads the schema and the installation's rows once and
 * registers observar, which sees the program's statements. comecarDoNivel and nivel mostly just
 * record which tier of rows a test wants; materializar restores the tables when the first
 * statement arrives, through the Auxiliar thread. Teste::SetUp installs scripted message boxes,
 * windows, menus and printers, and TearDown takes them away after unloading the forms. The tier
 * state is shared under g_mutex, and a snapshot has to be taken while the tables still hold
 * exactly that tier's rows.
 */
#include "suporte.h"

#include "niveis.h"

#include "core/ABERTURA.h"
#include "core/conexao.h"
#include "core/sessao.h"
#include "platform/controles.h"
#include "platform/controle_grade.h"
#include "platform/cp1252.h"
#include "platform/aparencia.h"
#include "platform/impressao.h"
#include "platform/mapa_cores.h"
#include "tela_virtual.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QDialog>
#include <QPointer>
#include <QMouseEvent>
#include <QThread>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <set>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace plataforma;

namespace suporte {

namespace {

Servidor g_servidor;
QString g_schema;
// Deletes the folder from disk when reset, which Ambiente::TearDown does last.
std::unique_ptr<QTemporaryDir> g_pasta;

// An empty variable counts as unset. The process ends here with status 2, so code after the call
// can rely on a non-empty value.
QString exigir(const char* nome)
{
    QString v = qEnvironmentVariable(nome);
    if (v.isEmpty()) {
        std::fprintf(stderr,
                     "%s is not set: run the tests through scripts/test.sh, which starts the private "
                     "database server.\n",
                     nome);
        std::exit(2);
    }
    return v;
}

// --- Tiers of fixture rows -------------------------------------------------------------------
//
// A tier is the installation's rows plus the rows of a chain of loaders. Each tier is loaded once
// per executable; the tables it wrote are then copied into a snapshot schema of its own. A test
// starts from the installation tier unless it asks for another; the tables are brought to the
// tier the test asked for on the first statement the test runs (before that statement), by
// restoring only the tables that differ: those written since the last restore and those whose
// rows differ between the tier the tables hold and the one asked for.

struct Nivel {
    QString chave;  // "oficina", "oficina+ctrlepf", … ("" the installation)
    // Index into g_niveis. A tier is appended after its parent, so the index is smaller than the
    // tier's own and a walk along pai ends at -1.
    int pai = -1;
    std::set<QString> proprias;               // tables whose rows this tier set (over its parent's)
    QString snapshot;                         // the schema holding a copy of those tables
    std::map<QString, long long> contadores;  // AUTO_INCREMENT of its own tables that have one
};

// Recursive because the holders call each other: observar calls enviarLote and materializar with
// it held, and nivel keeps it while a loader calls executar, which locks again.
std::recursive_mutex g_mutex;
std::vector<Nivel> g_niveis;  // [0]: the installation
int g_atual = 0;              // the tier the tables hold, but for the tables in g_sujas
int g_pedido = 0;             // the tier the running test starts from
bool g_pendente = false;      // the tables are not yet at g_pedido
int g_carregando = 0;         // a loader is running (nested loaders are plain rows)
// Off while the schema scripts run and during teardown: observar then neither marks tables nor
// starts a restore.
bool g_gravarSujas = false;
std::set<QString> g_sujas;        // tables written since the tables last held a tier
// Filled only by statements that can move a counter, so a table that was merely updated or deleted
// from is restored without an ALTER TABLE.
std::set<QString> g_inseridas;    // tables whose AUTO_INCREMENT may have moved since
std::set<QString> g_comContador;  // tables with an AUTO_INCREMENT column
std::set<QString> g_doEsquema;    // the schema's tables (a test may create more)
EstatisticaRestauro g_estatistica;

void materializar();
// The thread that asks for a restore holds g_mutex while it waits for the harness's thread.
// observar tests this flag before it locks; otherwise the restore's own statements would wait for
// that mutex and both threads would hang.
thread_local bool t_auxiliar = false;  // the harness's own thread: its statements are not observed

// A loader's plain statements, sent together as one script when the loader ends, or before any
// other statement reaches the server (a loader that reads what it wrote still sees it).
QStringList g_lote;

// Sends the queued statements over one connection, in the order they were queued; with nothing
// queued it opens none.
void enviarLote()
{
    std::lock_guard<std::recursive_mutex> trava(g_mutex);
    if (g_lote.isEmpty()) return;
    QStringList lote;
    // The queue is emptied before anything is sent, so an observer call made during the batch that
    // comes back here finds nothing to send and returns.
    lote.swap(g_lote);
    db::Conexao c = db::Conexao::abrir({g_servidor.socket, g_servidor.usuario, g_servidor.senha, g_schema});
    c.executarLote(lote);
    c.fechar();
}

// Runs a loader; its rows reach the server before the outermost loader returns.
void carregando(const std::function<void()>& carga)
{
    // g_carregando is a depth, not a flag. With one loader inside another it goes 1, 2, 1, 0, and
    // the batch is sent only at 0, so both loaders' rows travel together.
    ++g_carregando;
    try {
        carga();
    } catch (...) {
        --g_carregando;
        // Statements still queued are dropped with the failed loader; left in g_lote they would be
        // sent ahead of the next statement, in the middle of some other work.
        g_lote.clear();
        throw;
    }
    if (--g_carregando == 0) enviarLote();
}

// Called with a statement before it runs. Group 1 of the pattern is the verb and group 2 the
// table: "INSERT IGNORE INTO `Clientes` ..." marks clientes, in lower case like the names read
// from information_schema. A SELECT or a CREATE matches nothing and marks nothing, but it still
// triggers the pending restore.
void observar(const QString& sql)
{
    static const QRegularExpression re(
        R"(^\s*(INSERT(?:\s+IGNORE)?\s+INTO|REPLACE\s+INTO|UPDATE(?:\s+IGNORE)?|DELETE\s+FROM|TRUNCATE(?:\s+TABLE)?)\s+`?([A-Za-z0-9_]+)`?)",
        QRegularExpression::CaseInsensitiveOption);
    if (t_auxiliar) return;
    std::lock_guard<std::recursive_mutex> trava(g_mutex);
    enviarLote();
    if (!g_gravarSujas) return;
    // The restore comes before the marking because materializar ends by clearing g_sujas. The
    // other way round, the mark of this very statement would be lost and its table left out of the
    // next restore.
    if (g_pendente) materializar();
    auto m = re.match(sql);
    if (m.hasMatch()) {
        const QString tabela = m.captured(2).toLower();
        g_sujas.insert(tabela);
        const QChar k = m.captured(1).at(0).toUpper();
        // The first letter tells the verbs apart: INSERT and REPLACE can advance the counter and
        // TRUNCATE sets it back, while UPDATE and DELETE are taken to leave it alone.
        if (k == 'I' || k == 'R' || k == 'T') g_inseridas.insert(tabela);
    }
}

// Full paths of the scripts in one folder under db, sorted by name, which is the order they are
// run in: 01_a.sql goes before 02_b.sql. A folder that does not exist gives an empty list, not an
// error.
QStringList arquivosSql(const QString& pasta)
{
    QDir d(QStringLiteral(TALVEXO_SOURCE_DIR) + "/db/" + pasta);
    QStringList r;
    for (const QString& n : d.entryList({"*.sql"}, QDir::Files, QDir::Name)) r << d.filePath(n);
    return r;
}

// The file is decoded as UTF-8. One that cannot be opened throws, so a missing script stops the
// load instead of passing for an empty one.
QString lerTexto(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + caminho.toStdString());
    return QString::fromUtf8(f.readAll());
}

// Names no schema, because it serves to create and drop the schema itself.
db::Conexao conexaoServidor()
{
    return db::Conexao::abrir({g_servidor.socket, g_servidor.usuario, g_servidor.senha, QString()});
}

// The harness's own thread for restores and snapshots: its connection stays outside the program's
// connections and units of work (units belong to the thread that opens them), so a restore never
// joins a test's transaction, whichever thread ran the test's first statement.
class Auxiliar {
public:
    Auxiliar() : fio_([this] { laco(); }) {}
    ~Auxiliar()
    {
        {
            // The flag is set under the mutex so that the thread cannot test it, find it false and
            // fall asleep just after the notification went out.
            std::lock_guard<std::mutex> t(m_);
            fim_ = true;
        }
        cv_.notify_all();
        fio_.join();
    }

    // Runs F on the harness's connection and waits for it; its failure is rethrown here.
    void rodar(const std::function<void(const db::Conexao&)>& f)
    {
        std::unique_lock<std::mutex> t(m_);
        // Only a pointer is kept: the caller's function outlives the task because the caller is
        // blocked until tarefa_ is null again. One caller at a time, since the wait releases m_
        // and a second caller would replace the task; materializar and nivel hold g_mutex around
        // the call. The task runs with m_ held by the thread, so it must not call rodar on this
        // object itself.
        tarefa_ = &f;
        erro_ = nullptr;
        cv_.notify_all();
        cv_.wait(t, [this] { return tarefa_ == nullptr; });
        if (erro_) std::rethrow_exception(erro_);
    }

private:
    void laco()
    {
        t_auxiliar = true;
        std::unique_lock<std::mutex> t(m_);
        for (;;) {
            cv_.wait(t, [this] { return fim_ || tarefa_; });
            // A task still waiting when fim_ is set is run first; the loop ends only when there is
            // none.
            if (!tarefa_) break;
            try {
                db::Conexao c = conexao();
                // Set once for the thread, which counts on conexao() giving this thread the same
                // server session each time. The flag goes up only after the SET succeeds, so a
                // failed one is tried again with the next task.
                if (!preparada_) {
                    // rows are copied as they are: a key 0 stays 0, no reference is checked
                    c.executar(
                        "SET SESSION sql_mode = 'NO_AUTO_VALUE_ON_ZERO,NO_ENGINE_SUBSTITUTION', "
                        "foreign_key_checks = 0");
                    preparada_ = true;
                }
                (*tarefa_)(c);
                c.fechar();
            } catch (...) {
                // An exception that left the thread's function would end the process, so it is
                // kept for rodar to rethrow on the caller's side. tarefa_ is cleared below in both
                // cases, or the caller would wait forever.
                erro_ = std::current_exception();
            }
            tarefa_ = nullptr;
            cv_.notify_all();
        }
        db::liberarTudo();
    }

    std::mutex m_;
    std::condition_variable cv_;
    const std::function<void(const db::Conexao&)>* tarefa_ = nullptr;
    std::exception_ptr erro_;
    bool fim_ = false;
    bool preparada_ = false;
    // Declared last on purpose: members are built in order of declaration, and the thread starts
    // using the mutex, the condition and the flags as soon as it is constructed.
    std::thread fio_;
};

std::unique_ptr<Auxiliar> g_auxiliar;

void rodar(const db::Conexao& c, const QString& sql)
{
    // Counted before it runs, so a statement that fails is in the statistics too.
    ++g_estatistica.comandos;
    c.executar(sql);
}

QString nomeTabela(const QString& t)
{
    // The names come from observar's pattern, which admits only letters, digits and underscores,
    // so there is no backtick inside them to escape.
    return "`" + t + "`";
}

// The tier whose snapshot holds the rows of table T for tier N (-1: the table is empty).
int fonte(int n, const QString& t)
{
    // Walks from the tier towards the installation, and the nearest tier that set the table wins.
    // With tier 2 on 1 on 0, where 2 set b, 1 set a and b, and 0 set c: b gives 2, a gives 1, c
    // gives 0, and a table none of them set gives -1.
    for (; n >= 0; n = g_niveis[n].pai)
        if (g_niveis[n].proprias.count(t)) return n;
    return -1;
}

// The tables set by the tier or by one of its ancestors. A table outside this set is empty in that
// tier.
std::set<QString> tabelasDaCadeia(int n)
{
    std::set<QString> r;
    for (; n >= 0; n = g_niveis[n].pai) r.insert(g_niveis[n].proprias.begin(), g_niveis[n].proprias.end());
    return r;
}

// Brings the tables to the tier asked for.
void materializar()
{
    std::lock_guard<std::recursive_mutex> trava(g_mutex);
    if (!g_pendente) return;
    g_pendente = false;
    const int alvo = g_pedido;
    // Tables written since the last restore are restored whatever the target, even when it is the
    // tier the tables already hold.
    std::set<QString> restaurar = g_sujas;
    std::set<QString> contadorMudou = g_inseridas;
    if (g_atual != alvo) {
        std::set<QString> todas = tabelasDaCadeia(g_atual);
        const std::set<QString> doAlvo = tabelasDaCadeia(alvo);
        todas.insert(doAlvo.begin(), doAlvo.end());
        // A table needs copying only if its rows come from different snapshots. Going from a tier
        // that set clientes back to the installation, clientes is restored (1 against 0), while a
        // table only the installation set gives 0 on both sides and is left alone. Its counter may
        // differ between the tiers as well, hence the second set.
        for (const QString& t : todas)
            if (fonte(g_atual, t) != fonte(alvo, t)) {
                restaurar.insert(t);
                contadorMudou.insert(t);
            }
    }
    if (!restaurar.empty()) {
        // each table: emptied, its tier's rows copied back, and (a table a test created may have
        // a counter too) the next key the one a fresh load gives
        std::vector<std::pair<QString, QStringList>> comandos;
        for (const QString& t : restaurar) {
            // The DELETE has to stay first in the list: it clears the way for the copied keys, and
            // the fallback below uses it to find out whether the table still exists.
            QStringList c{"DELETE FROM " + nomeTabela(t)};
            const int f = fonte(alvo, t);
            if (f >= 0)
                c << "INSERT INTO " + nomeTabela(t) + " SELECT * FROM `" + g_niveis[f].snapshot + "`." + nomeTabela(t);
            if (contadorMudou.count(t) && (g_comContador.count(t) || !g_doEsquema.count(t))) {
                // DELETE does not set the counter back, so it is set explicitly. If the tier's
                // snapshot recorded 42, the next key is 42 again; a table that is empty in the
                // tier, or has no recorded counter, starts at 1.
                long long proximo = 1;
                if (f >= 0) {
                    auto it = g_niveis[f].contadores.find(t);
                    if (it != g_niveis[f].contadores.end()) proximo = it->second;
                }
                c << "ALTER TABLE " + nomeTabela(t) + " AUTO_INCREMENT = " + QString::number(proximo);
            }
            comandos.emplace_back(t, std::move(c));
        }
        g_auxiliar->rodar([&](const db::Conexao& c) {
            g_estatistica.tabelas += static_cast<long long>(comandos.size());
            // all of them in one round trip; should one fail (a table the test dropped), one
            // table after the other, the dropped ones left out
            QStringList lote;
            for (const auto& [t, cs] : comandos) lote << cs;
            try {
                c.executarLote(lote);
                // Added only once the whole batch has gone through. When it fails, the fallback
                // counts its statements one by one in rodar.
                g_estatistica.comandos += lote.size();
                return;
            } catch (const ErroBanco&) {
            }
            // Starts again from the first table, including those the failed batch may already have
            // restored: each list begins by emptying its table, so doing it twice gives the same
            // rows.
            for (const auto& [t, cs] : comandos) {
                try {
                    rodar(c, cs.front());
                } catch (const ErroBanco& e) {
                    // The server's error for a table that does not exist. It is met at the DELETE,
                    // so the table's INSERT and ALTER are skipped with it; other errors go on to
                    // the caller.
                    if (e.numero() == 1146) continue;
                    throw;
                }
                for (qsizetype i = 1; i < cs.size(); ++i) rodar(c, cs[i]);
            }
        });
    }
    // Reached only when the restore succeeded, so a failure leaves g_atual and the marked tables
    // as they were.
    g_atual = alvo;
    g_sujas.clear();
    g_inseridas.clear();
}

// Keeps a copy of the tables tier N wrote.
void fotografar(Nivel& n)
{
    // n.proprias and n.snapshot must be filled in by now, and the tables must still hold the
    // tier's rows. A snapshot schema left under the same name is dropped first.
    g_auxiliar->rodar([&](const db::Conexao& c) {
        rodar(c, "DROP DATABASE IF EXISTS `" + n.snapshot + "`");
        rodar(c, "CREATE DATABASE `" + n.snapshot + "`");
        QStringList comContador;
        QStringList copias;
        for (const QString& t : n.proprias) {
            const QString copia = "`" + n.snapshot + "`." + nomeTabela(t);
            copias << "CREATE TABLE " + copia + " LIKE " + nomeTabela(t)
                   << "INSERT INTO " + copia + " SELECT * FROM " + nomeTabela(t);
            // CREATE TABLE ... LIKE does not bring the counter's current value along, so it is
            // read separately below for the tables that have one.
            if (g_comContador.count(t)) comContador << "'" + t + "'";
        }
        g_estatistica.comandos += copias.size();
        c.executarLote(copias);
        // With no names the query below would end in "IN ()", which the server rejects as a syntax
        // error.
        if (comContador.isEmpty()) return;
        ++g_estatistica.comandos;
        // Read from the live schema, not from the copy. The names are lower-cased to match the
        // keys materializar looks up.
        for (db::Recordset rs =
                 c.consultar("SELECT LOWER(TABLE_NAME) AS T, AUTO_INCREMENT AS A FROM information_schema.TABLES "
                             "WHERE TABLE_SCHEMA = ? AND LOWER(TABLE_NAME) IN (" +
                                 comContador.join(',') + ")",
                             {g_schema});
             !rs.eof(); rs.moveNext())
            n.contadores[rs["T"].texto()] = rs["A"].inteiro();
    });
}

void carregarInstalacao(db::Conexao& c)
{
    for (const QString& arq : arquivosSql("install")) c.executarScript(lerTexto(arq));
}

// GoogleTest runs SetUp before the first test and TearDown after the last. The order inside SetUp
// matters: schema first, then the table lists read from it, then the harness's thread, and only
// then the recorded load of the installation and its snapshot.
class Ambiente : public ::testing::Environment {
public:
    void SetUp() override
    {
        g_servidor.socket = exigir("TALVEXO_DB_SOCKET");
        g_servidor.porta = qEnvironmentVariableIntValue("TALVEXO_DB_PORT");
        g_servidor.usuario = exigir("TALVEXO_DB_USER");
        g_servidor.senha = exigir("TALVEXO_DB_PASSWORD");
        // The name is built from the executable and the process: Test-Vendas.exe run as process
        // 4321 gives t_test_vendas_4321, so executables running side by side do not share tables.
        QString exe = QFileInfo(QCoreApplication::applicationFilePath()).baseName().toLower();
        exe.replace(QRegularExpression("[^a-z0-9_]"), "_");
        g_schema = QStringLiteral("t_%1_%2").arg(exe).arg(::getpid());

        auto inicio = std::chrono::steady_clock::now();
        db::Conexao adm = conexaoServidor();
        adm.executar("DROP DATABASE IF EXISTS `" + g_schema + "`");
        adm.executar("CREATE DATABASE `" + g_schema + "` CHARACTER SET utf8mb4");
        adm.fechar();
        // Already registered while the schema scripts run, but with g_gravarSujas off they mark no
        // table.
        db::definirObservador(observar);
        db::Conexao c = conexao();
        for (const QString& arq : arquivosSql("schema")) c.executarScript(lerTexto(arq));
        g_sujas.clear();
        g_inseridas.clear();
        g_niveis.clear();
        g_comContador.clear();
        g_doEsquema.clear();
        for (db::Recordset rs = c.consultar(
                 "SELECT LOWER(TABLE_NAME) AS T FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?", {g_schema});
             !rs.eof(); rs.moveNext())
            g_doEsquema.insert(rs["T"].texto());
        for (db::Recordset rs = c.consultar("SELECT DISTINCT LOWER(TABLE_NAME) AS T FROM information_schema.COLUMNS "
                                            "WHERE TABLE_SCHEMA = ? AND EXTRA LIKE '%auto_increment%'",
                                            {g_schema});
             !rs.eof(); rs.moveNext())
            g_comContador.insert(rs["T"].texto());
        g_auxiliar = std::make_unique<Auxiliar>();
        // From here on writes are recorded, so that the installation scripts leave in g_sujas
        // exactly the tables that make up tier 0.
        g_gravarSujas = true;
        carregarInstalacao(c);
        c.fechar();
        Nivel instalacao;
        instalacao.proprias = std::move(g_sujas);
        instalacao.snapshot = g_schema + "_n0";
        g_niveis.push_back(std::move(instalacao));
        fotografar(g_niveis[0]);
        // A set that was moved from is in an unspecified state, so it is cleared before being used
        // again.
        g_sujas.clear();
        g_inseridas.clear();
        g_atual = g_pedido = 0;
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        std::fprintf(stderr, "schema %s loaded in %.2f s\n", qPrintable(g_schema), s);

        g_pasta = std::make_unique<QTemporaryDir>();
        qputenv("KALDO_DIR", g_pasta->path().toLocal8Bit());
        // The program's settings store lives in the temporary folder too, never in the
        // settings of the user who runs the tests.
        const QString configuracao = QDir(g_pasta->path()).filePath("configuracao");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configuracao);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configuracao);
    }

    void TearDown() override
    {
        // Removed before the clean-up, so the statements below are not observed and cannot start a
        // restore.
        db::definirObservador(nullptr);
        g_gravarSujas = false;
        // The forms go while the schema still exists, in case unloading one of them runs a query.
        ui::Registro::descarregarTudo();
        try {
            db::Conexao adm = conexaoServidor();
            adm.executar("DROP DATABASE IF EXISTS `" + g_schema + "`");
            // The snapshots are schemas of their own, so dropping the main one does not remove
            // them.
            for (const Nivel& n : g_niveis) adm.executar("DROP DATABASE IF EXISTS `" + n.snapshot + "`");
            adm.fechar();
        } catch (const std::exception& e) {
            // A failed drop is only reported; it does not change the result of the tests that have
            // already run.
            std::fprintf(stderr, "could not drop %s: %s\n", qPrintable(g_schema), e.what());
        }
        std::fprintf(stderr, "tiers loaded: %d; restores: %lld tables, %lld statements\n",
                     static_cast<int>(g_niveis.size()), g_estatistica.tabelas, g_estatistica.comandos);
        g_auxiliar.reset();
        g_niveis.clear();
        g_atual = g_pedido = 0;
        g_pendente = false;
        g_sujas.clear();
        g_inseridas.clear();
        db::liberarTudo();
        g_pasta.reset();
    }
};

// Every test starts from the installation's rows unless it asks for a tier.
class InicioDeTeste : public ::testing::EmptyTestEventListener {
    // GoogleTest calls this before the fixture is built, so statements run from a fixture's SetUp
    // already find the restored rows.
    void OnTestStart(const ::testing::TestInfo&) override { comecarDoNivel(); }
};

}  // namespace

const Servidor& servidor()
{
    return g_servidor;
}
QString schema()
{
    return g_schema;
}
// Empty before Ambiente::SetUp has made the folder and after TearDown has removed it.
QString pastaInstalacao()
{
    return g_pasta ? g_pasta->path() : QString();
}

db::ParametrosConexao parametros()
{
    return {g_servidor.socket, g_servidor.usuario, g_servidor.senha, g_schema};
}

db::Conexao conexao()
{
    return db::Conexao::abrir(parametros());
}

void comecarDoNivel()
{
    std::lock_guard<std::recursive_mutex> trava(g_mutex);
    if (g_niveis.empty()) return;  // before the schema is loaded
    // Only the request is recorded. The restore waits for a statement, so a test that does not
    // touch the database costs nothing here.
    g_pedido = 0;
    g_pendente = true;
}

// Puts the running test on the tier that the loader builds on top of the current one. The loader
// runs the first time the tier is asked for; after that its rows come from the snapshot and the
// loader is not called. A loader should therefore do nothing but write rows, since other effects
// would be missing from the later tests.
void nivel(const QString& nome, const std::function<void()>& carga)
{
    std::unique_lock<std::recursive_mutex> trava(g_mutex);
    // Inside another loader, or after the test wrote rows of its own: plain rows of this test.
    if (g_carregando > 0 || g_niveis.empty() || (!g_pendente && !g_sujas.empty())) {
        carregando(carga);
        return;
    }
    // A request still pending counts as the base, so calls can be chained before any statement
    // runs: nivel("oficina") and then nivel("ctrlepf") gives the key "oficina+ctrlepf".
    const int base = g_pendente ? g_pedido : g_atual;
    const QString chave = g_niveis[base].chave.isEmpty() ? nome : g_niveis[base].chave + "+" + nome;
    for (size_t i = 0; i < g_niveis.size(); ++i)
        if (g_niveis[i].pai == base && g_niveis[i].chave == chave) {
            g_pedido = static_cast<int>(i);
            g_pendente = true;  // restored at the test's first statement
            return;
        }
    // First use: the tables at the parent tier, the loader's rows, a snapshot of what it wrote.
    g_pedido = base;
    // Does nothing if the tables are already at the base tier, which are unmarked in that case
    // because marked ones took the plain path above. Either way g_sujas is empty when the loader
    // starts, so afterwards it holds just the tables this tier set.
    materializar();
    carregando(carga);
    Nivel n;
    n.chave = chave;
    n.pai = base;
    n.proprias = g_sujas;
    // Numbered by the index the tier is about to get: with only the installation loaded, the name
    // ends in _n1.
    n.snapshot = QStringLiteral("%1_n%2").arg(g_schema).arg(g_niveis.size());
    // The snapshot comes before the tier is added to the list, so a loader or a copy that fails
    // leaves no half-made tier for later tests to find.
    fotografar(n);
    g_niveis.push_back(std::move(n));
    // The tables already hold the new tier's rows, so nothing is left pending.
    g_atual = g_pedido = static_cast<int>(g_niveis.size()) - 1;
    g_sujas.clear();
    g_inseridas.clear();
}

QString nivelAtual()
{
    std::lock_guard<std::recursive_mutex> trava(g_mutex);
    // Tells the tier the test will see, even if the restore has not happened yet.
    return g_niveis.empty() ? QString() : g_niveis[g_pendente ? g_pedido : g_atual].chave;
}

EstatisticaRestauro estatisticaRestauro()
{
    std::lock_guard<std::recursive_mutex> trava(g_mutex);
    return g_estatistica;
}

// Writes one settings file into the installation folder. An empty value leaves its line out, so a
// test can produce an incomplete file; the last line is the folder alone, with no key. Lines end
// in CR LF and a previous file is overwritten.
void escreverIni(const QString& arquivo, const QString& servidorValor, const QString& usuario,
                 const QString& senhaPlana, const QString& banco, const QString& pastaFinal)
{
    QByteArray b;
    auto linha = [&](const QString& l) { b += l.toLatin1() + "\r\n"; };
    if (!servidorValor.isEmpty()) linha("Servidor = " + servidorValor);
    if (!usuario.isEmpty()) linha("usuario=" + usuario);
    if (!senhaPlana.isEmpty()) {
        QString s = senhaPlana;
        QString embaralhada = core::EMBARALHAR_SENHA(s);
        QByteArray bytes;
        // The scrambled password is written byte by byte in code page 1252 instead of through
        // linha. Latin-1 has no euro sign, for instance, which the code page keeps at 0x80, and
        // toLatin1 would lose such a character.
        for (QChar ch : embaralhada) bytes += static_cast<char>(plataforma::cp1252::codigo(ch));
        b += "Senha =" + bytes + "\r\n";
    }
    if (!banco.isEmpty()) linha("Banco =" + banco);
    linha(pastaFinal);
    QFile f(QDir(pastaInstalacao()).filePath(arquivo));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write ini");
    f.write(b);
    // The file holds the password, and this leaves it readable and writable by its owner only.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

// The files all point at this executable's schema. Teste::SetUp calls this for each test, so what
// one test writes to them does not reach the next.
void escreverInisPadrao()
{
    const QString pasta = QDir(pastaInstalacao()).filePath("dados");
    for (const char* arq :
         {"MERIDANO18.INI", "MERIDANO18_LOG.INI", "MERIDANO18_DOC.INI", "MERIDANO18_CONFMRD.INI", "MERIDANO18_IMPR.INI",
          "MERIDANO18_CEP.INI", "MERIDANO18_SPED.INI", "MERIDANO18_ZTR.INI", "FINANCEIRO.INI"})
        escreverIni(arq, g_servidor.socket, g_servidor.usuario, g_servidor.senha, g_schema, pasta);
}

// Inside a loader a statement without values is only queued. It then returns 0, not the number of
// rows, and an error in it shows up when the batch is sent, not at this call. A statement with
// values goes out at once; observar sends the queue ahead of it, so the order is kept.
long long executar(const QString& sql, const Parametros& valores)
{
    {
        std::lock_guard<std::recursive_mutex> trava(g_mutex);
        if (g_carregando > 0 && valores.empty()) {
            g_lote << sql;
            return 0;
        }
    }
    db::Conexao c = conexao();
    long long n = c.executar(sql, valores);
    c.fechar();
    return n;
}

// The table's counter, not its highest key plus one: the two differ once the newest rows have been
// deleted.
QString proximaChave(const QString& tabela)
{
    return QString::number(consultar(QStringLiteral("SELECT AUTO_INCREMENT AS N FROM information_schema.TABLES WHERE "
                                                    "TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ?"),
                                     {tabela.toLower()})["N"]
                               .inteiro());
}

db::Recordset consultar(const QString& sql, const Parametros& valores)
{
    db::Conexao c = conexao();
    db::Recordset rs = c.consultar(sql, valores);
    // The connection is closed before the rows are handed over, so the caller has nothing to
    // close.
    c.fechar();
    return rs;
}

// The condition is tested at least once, even with ms at 0, and then about every 10 ms. The wait
// does not run the event loop, so something that depends on this thread's timers or queued calls
// has to be processed by the condition itself.
bool ateQue(const std::function<bool()>& condicao, int ms)
{
    QElapsedTimer relogio;
    relogio.start();
    for (;;) {
        if (condicao()) return true;
        if (relogio.elapsed() >= ms) return false;
        QThread::msleep(10);
    }
}

// The condition goes into the statement as SQL, with its values passed separately for the question
// marks; only the table name goes through db::identificador.
long long contar(const QString& tabela, const QString& condicao, const Parametros& valores)
{
    QString sql = "SELECT COUNT(*) AS N FROM " + db::identificador(tabela);
    if (!condicao.isEmpty()) sql += " WHERE " + condicao;
    return consultar(sql, valores).campo(0).inteiro();
}

::testing::AssertionResult gradeInteiraNaPlanilha(const ui::ModeloGrade& grade, const QString& caminho)
{
    const std::vector<LinhasFolhaXlsx> folhas = contarLinhasXlsx(caminho);
    // Filled rows are compared as runs: the title in row 1, row 2 blank, the grid from row 3. A
    // grid of 5 rows must give 1-1 and 3-7.
    const std::vector<std::pair<long long, long long>> esperadas = {{1, 1}, {3, grade.Rows() + 2LL}};
    if (folhas.size() == 1 && folhas[0].trechos == esperadas) return ::testing::AssertionSuccess();
    auto r = ::testing::AssertionFailure() << "the grid's " << grade.Rows() << " rows (the sheet's rows 3 to "
                                           << grade.Rows() + 2 << " under its title) against";
    for (const LinhasFolhaXlsx& f : folhas) {
        r << " sheet \"" << f.nome.toStdString() << "\":";
        for (const auto& [de, ate] : f.trechos) r << " " << de << "-" << ate;
    }
    return r;
}

ListaLonga::ListaLonga(ui::ModeloGrade& grade) : grade_(grade)
{
    // Columns of width 0 are hidden and stay out of the export, so the k-th entry here is the
    // sheet's k-th column.
    for (int c = 0; c < grade.Cols(); ++c)
        if (grade.ColWidth(c) != 0) colunas_.push_back(c);
    cabecalho_ = std::max(grade.FixedRows(), 1);
    // Index of the first grid row that goes to the second sheet. Were LINHAS_FOLHA 1000, grid rows
    // 0 to 997 would fill the sheet's rows 3 to 1000 and row 998 would open the next sheet.
    naPrimeira_ = LINHAS_FOLHA - 2;  // from the first sheet's row 3
    if (colunas_.empty()) return;
    ui::ModeloGrade::Bloco bloco(grade);
    grade.setRows(LINHAS);
    // The rows on both sides of the sheet break and the last one are marked in the first and last
    // visible columns, so a lost, repeated or cut-off row shows. With a single visible column the
    // second text replaces the first, which does no harm because naPlanilha compares against the
    // grid itself.
    const std::pair<int, const char*> marcadas[] = {{naPrimeira_ - 1, "ULTIMA DA PRIMEIRA FOLHA"},
                                                    {naPrimeira_, "PRIMEIRA DA SEGUNDA FOLHA"},
                                                    {LINHAS - 1, "ULTIMA DA LISTA"}};
    for (const auto& [linha, texto] : marcadas) {
        grade.setTextMatrix(linha, colunas_.front(), QString::fromLatin1(texto));
        grade.setTextMatrix(linha, colunas_.back(), QString::fromLatin1(texto) + " (FIM DA LINHA)");
    }
}

namespace {

// The sheet's column of the export's k-th column (from 0): A … Z, AA …
QString letraDaColuna(int k)
{
    QString r;
    // Letters count from 1 with no zero digit, hence the k - 1 at each step. For k = 27: 28 gives
    // B and leaves 1, which gives A, so the result is AB; 25 gives Z and 26 gives AA.
    for (++k; k > 0; k = (k - 1) / 26) r.prepend(QChar('A' + (k - 1) % 26));
    return r;
}

}  // namespace

::testing::AssertionResult ListaLonga::naPlanilha(const QString& caminho) const
{
    if (colunas_.empty()) return ::testing::AssertionFailure() << "the grid has no column the export takes";
    using Trechos = std::vector<std::pair<long long, long long>>;
    // The second sheet repeats the headings and then takes the remaining rows. With 1100 grid
    // rows, 998 of them on the first sheet and one heading row, it ends at row 103.
    const long long naSegunda = cabecalho_ + (LINHAS - naPrimeira_);
    const std::vector<LinhasFolhaXlsx> folhas = contarLinhasXlsx(caminho);
    // The shape of the workbook is checked first; the cell comparison below relies on both sheets
    // having the expected rows.
    const bool contadas = folhas.size() == 2 && folhas[0].trechos == Trechos{{1, 1}, {3, LINHAS_FOLHA}} &&
                          folhas[1].trechos == Trechos{{1, naSegunda}} && folhas[1].nome == folhas[0].nome + " (2)";
    if (!contadas) {
        auto r = ::testing::AssertionFailure()
                 << "the grid's " << LINHAS << " rows: expected sheet 1 rows 1-1 3-" << LINHAS_FOLHA
                 << " and sheet 2 (its name and \" (2)\") rows 1-" << naSegunda << ", found";
        for (const LinhasFolhaXlsx& f : folhas) {
            r << " sheet \"" << f.nome.toStdString() << "\" (" << f.linhas << " rows):";
            for (const auto& [de, ate] : f.trechos) r << " " << de << "-" << ate;
        }
        return r;
    }

    // the grid's rows looked at, each where the export puts it: sheet, row
    struct Lugar {
        int linhaGrade, folha, linha;
    };
    // Grid row r sits in row r + 3 of the first sheet. The second has no title, so its headings
    // start at row 1 and grid row naPrimeira_ comes right below them.
    std::vector<Lugar> lugares = {{0, 1, 3}, {1, 1, 4}, {naPrimeira_ - 1, 1, LINHAS_FOLHA}};
    for (int h = 0; h < cabecalho_; ++h) lugares.push_back({h, 2, h + 1});
    lugares.push_back({naPrimeira_, 2, cabecalho_ + 1});
    lugares.push_back({LINHAS - 1, 2, static_cast<int>(naSegunda)});
    std::map<std::pair<int, int>, FolhaXlsx> lidas;  // the rows read, by sheet and row
    const auto ler = [&](int folha, int linha) -> const FolhaXlsx& {
        // A row asked for again is not read from the workbook a second time. References into a
        // std::map stay valid as entries are added, so the one returned can be kept.
        auto [it, nova] = lidas.try_emplace({folha, linha});
        if (nova) it->second = lerXlsx(caminho, folha, linha, linha);
        return it->second;
    };
    // The first column past the exported ones: three visible columns fill A to C, and D must hold
    // no cell.
    const QString fora = letraDaColuna(static_cast<int>(colunas_.size()));
    for (const Lugar& l : lugares) {
        const FolhaXlsx& f = ler(l.folha, l.linha);
        for (size_t k = 0; k < colunas_.size(); ++k) {
            const QString ref = letraDaColuna(static_cast<int>(k)) + QString::number(l.linha);
            const QString esperado = grade_.TextMatrix(l.linhaGrade, colunas_[k]);
            // the marked columns are text throughout; a number or date the search wrote into the
            // others is stored as its value, so only their headings and marks are compared
            const bool marcada = k == 0 || k + 1 == colunas_.size();
            if (!marcada && l.linhaGrade >= cabecalho_) continue;
            if (f.texto(ref) != esperado)
                return ::testing::AssertionFailure()
                       << "the grid's row " << l.linhaGrade << " column " << colunas_[k] << " (\""
                       << esperado.toStdString() << "\") at sheet " << l.folha << " " << ref.toStdString()
                       << " reads \"" << f.texto(ref).toStdString() << "\"";
        }
        const auto primeira = f.celulas.find(letraDaColuna(0) + QString::number(l.linha));
        if (l.linhaGrade < cabecalho_ && (primeira == f.celulas.end() || !primeira->second.negrito))
            return ::testing::AssertionFailure() << "the heading at sheet " << l.folha << " row " << l.linha
                                                 << " is not bold";
        const QString alem = fora + QString::number(l.linha);
        if (f.celulas.count(alem))
            return ::testing::AssertionFailure() << "sheet " << l.folha << " " << alem.toStdString()
                                                 << " holds a cell past the grid's visible columns";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ListaLonga::exportadaPeloBotao(Form& tela, const std::vector<QString>& abertos,
                                                          FolhaXlsx& inicio, const QString& botao) const
{
    // abertos has to be the list that the click itself fills, since the new workbook is recognised
    // by the list growing by one.
    const size_t antes = abertos.size();
    clicar(tela, botao);
    if (abertos.size() != antes + 1)
        return ::testing::AssertionFailure() << botao.toStdString() << " opened " << abertos.size() - antes
                                             << " documents, not the one workbook";
    const QString caminho = abertos.back();
    // The workbook is deleted on the way out, whether the check passed or not, so what the caller
    // wants from it is read into inicio before returning. If the check fails, inicio stays as it
    // was.
    const auto remover = qScopeGuard([&] { QFile::remove(caminho); });
    ::testing::AssertionResult inteira = naPlanilha(caminho);
    if (inteira) inicio = lerXlsx(caminho, 1, 1, 4);
    return inteira;
}

// ---------------------------------------------------------------------------------------------

void RoteiroMensagens::esperar(const QString& texto, int estilo, const QString& titulo, int resposta)
{
    // A negative resposta asks for the usual answer. The low three bits of the style are the set
    // of buttons: yes for a yes/no box, OK for other sets, so a box with different buttons needs
    // its answer given.
    if (resposta < 0) resposta = (estilo & 7) == ui::SIM_NAO ? ui::RESP_SIM : ui::RESP_OK;
    esperadas_.push_back({{texto, estilo, titulo.isEmpty() ? ui::TITULO_APLICACAO : titulo}, resposta});
}

void RoteiroMensagens::esperarRelatorioErro(long long nr, const QString& codigo, const QString& nome)
{
    // With nr 12, codigo 7 and nome X this reads "12 CODIGO 7 -X". The two boxes are expected in
    // this order, and mostrar compares whole texts, so each space and sign in them counts.
    const QString dados = QString::number(nr) + " CODIGO " + codigo + " -" + nome;
    esperar("ERRO DE SISTEMA ATENÇÃO !! ANOTE O ERRO -NR >> " + dados +
                "################################################### ERRO DE SISTEMA "
                "##############################################!!!!!!!!!!"
                "???????????????????????????????????????"
                "!",
            ui::OK_SOMENTE | ui::CRITICO, QStringLiteral("CIS->9999<- ATENÇÃO-ERRO DE SISTEMA MERIDANO"));
    esperar("O SISTEMA MERIDANO VAI VERIFICAR - FIQUE SOSSEGADO !! ANOTE O ERRO -NR >> " + dados +
                "- ESTA INFORMAÇÃO JA FOI REGISTRADA NO SISTEMA ,DESEJANDO ACOMPANHAR A SITUAÇÃO DO "
                "PROCESSO ,ANOTE OS DADOS DO ERRO E UTILIZE O FORMULARIO RCFI,PARA MAIORES DETALHES "
                "INFORME SE COM O SUPERVISOR TECNICO DO SISTEMA MERIDANO !",
            ui::OK_SOMENTE | ui::CRITICO, QStringLiteral("CIS->0002<-ATENÇÃO - MENSAGEM DE AJUDA DO SISTEMA MERIDANO"));
}

namespace {
// One watcher for the whole process, empty until definirOlheiro is called. Without it, message
// boxes are not shown at all and forms are not shown by the test host.
Olheiro g_olheiro;
}

void definirOlheiro(Olheiro olheiro)
{
    g_olheiro = std::move(olheiro);
}

// Answers a message box from the script. Boxes must come in the order they were scripted, with the
// same text, style and title. The box is recorded before it is checked, so an unexpected one can
// be found in mostradas_ too.
int RoteiroMensagens::mostrar(const ui::CaixaMensagem& c)
{
    mostradas_.push_back(c);
    if (g_olheiro) {
        // the box the user would meet, shown for real while the watcher reads it
        const std::unique_ptr<QDialog> caixa = ui::montarCaixa(c);
        caixa->setWindowModality(Qt::ApplicationModal);
        caixa->show();
        g_olheiro(*caixa, QStringLiteral("caixa \"%1\"").arg(c.titulo + QStringLiteral(": ") + c.texto.left(60)));
        caixa->hide();
    }
    auto descrever = [](const ui::CaixaMensagem& m) {
        return QStringLiteral("\"%1\" (style %2, title \"%3\")").arg(m.texto).arg(m.estilo).arg(m.titulo).toStdString();
    };
    if (proxima_ >= esperadas_.size()) {
        std::string msg = "unscripted message box: " + descrever(c);
        // The failure is recorded as well as thrown: should a handler of the program catch the
        // exception, the test still fails.
        ADD_FAILURE() << msg;
        throw FalhaTeste(msg);
    }
    const Esperada& e = esperadas_[proxima_++];
    if (e.caixa.texto != c.texto || e.caixa.estilo != c.estilo || e.caixa.titulo != c.titulo) {
        std::string msg = "message box " + descrever(c) + " where " + descrever(e.caixa) + " was expected";
        ADD_FAILURE() << msg;
        throw FalhaTeste(msg);
    }
    return e.resposta;
}

// Runs one of several cases within a single test, so that an exception in one does not keep the
// others from running. A case that ends normally returns at once and leaves its windows, script
// and transactions to the next; only a stopped case is cleaned up after.
void Teste::caso(const std::string& nome, const std::function<void()>& corpo)
{
    SCOPED_TRACE(nome);
    try {
        corpo();
        return;
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the case \"" << nome << "\" stopped: " << e.what();
    } catch (...) {
        ADD_FAILURE() << "the case \"" << nome << "\" stopped on an exception of no kind";
    }
    // what the stopped case left behind does not reach the next
    db::UnidadeTrabalho::desfazerTudo();
    // Rethrown only to take it out of the pending place; the case has already been recorded as
    // failed.
    try {
        ui::relancarPendente();
    } catch (...) {
    }
    mensagens.limpar();
    telas.limpar();
    menus.limpar();
}

void RoteiroMensagens::limpar()
{
    esperadas_.clear();
    mostradas_.clear();
    proxima_ = 0;
}

void AnfitriaoTeste::escolherProdutoNaConsulta(const QString& nome)
{
    // Has to be called before the click that opens the search form, because it only registers what
    // to do when that form appears. nome is captured by value since the handler runs later, when
    // the caller's string may be gone.
    aoAbrir(QStringLiteral("SIS_FRMACESSO_CSTPRODUTO"), [nome](Form& d) {
        digitar(d, QStringLiteral("TXTPESQUISA"), nome);
        teclar(d, QStringLiteral("TXTPESQUISA"), 13);
        clicarGrade(d, QStringLiteral("GRIDESTOQUE"), 1, 3);
        clicar(d, QStringLiteral("BTCONFIRMAR"));
    });
}

// Stands in for the user at a newly opened form. It does not wait, even for a modal one: the
// registered handler acts on the form, and then control goes back to the program. A form with no
// handler is only recorded.
void AnfitriaoTeste::mostrar(Form& tela, bool modal)
{
    aberturas_.push_back({tela.nomeTela(), G_CONTEXTO, G_PROCESSO, G_OCIOSO, modal});
    if (g_olheiro) {
        // on the display as the real host shows it: modal ones over the program, until the
        // handler has done with them
        tela.setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
        tela.show();
        g_olheiro(tela, QStringLiteral("tela ") + tela.nomeTela());
    }
    // Turns null if the handler destroys the form, so the last line does not touch a deleted
    // object.
    const QPointer<Form> mostrada(&tela);  // the handler may unload it
    auto it = acoes_.find(tela.nomeTela());
    if (it != acoes_.end()) it->second(tela);
    if (g_olheiro && modal && mostrada && mostrada->isVisible()) mostrada->hide();
}

void AnfitriaoTeste::limpar()
{
    aberturas_.clear();
    acoes_.clear();
}

void AnfitriaoMenusTeste::mostrar(Form& tela, ui::ItemMenu& menu)
{
    mostrados_.push_back(menu.objectName());
    auto it = escolhas_.find(menu.objectName());
    // A menu with no scripted choice is recorded and closed again, as if the user had picked
    // nothing.
    if (it == escolhas_.end()) return;
    QAction* item = tela.controleComo<QAction>(it->second);
    bool noMenu = false;
    // Climbs from the item through its submenus to the popup, and each level must be visible and
    // enabled. The climb stops at the popup's own action without testing it, so a menu kept hidden
    // in the menu bar can still pop up.
    for (QAction* a = item; a && !noMenu;) {
        if (!a->isVisible() || !a->isEnabled())
            throw FalhaTeste("menu item " + it->second.toStdString() + " cannot be chosen");
        QAction* pai = nullptr;
        for (QObject* o : a->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(o)) pai = m->menuAction();
        noMenu = pai == &menu;
        a = pai;
    }
    if (!noMenu)
        throw FalhaTeste("menu item " + it->second.toStdString() + " is not in " + menu.objectName().toStdString());
    item->trigger();
}

void AnfitriaoMenusTeste::limpar()
{
    mostrados_.clear();
    escolhas_.clear();
}

// ---------------------------------------------------------------------------------------------

void Teste::SetUp()
{
    // Kept so that TearDown can undo the form factories a test replaces.
    fabricasAntes_ = ui::Registro::fabricasAtuais();
    resetarGlobais();
    core::ENCERRAR_SESSAO();
    mensagens.limpar();
    telas.limpar();
    menus.limpar();
    ui::definirAnfitriaoMenus(&menus);
    programasIniciados.clear();
    ui::definirProvedorMensagens(&mensagens);
    ui::definirAnfitriao(&telas);
    ui::definirRelatorErro(nullptr);
    sistema::definirRelogio(QDateTime(QDate(2026, 12, 17), QTime(10, 0, 0)));
    sistema::definirNomeComputador("ESTACAO01");
    // An exception takes the place of ending the process, so a test can check that the program
    // would have closed.
    sistema::definirEncerramento([] { throw ProgramaEncerrado(); });
    sistema::definirIniciador([this](const QString& c) { programasIniciados.push_back(c); });
    documentosAbertos.clear();
    // A test sets this to false to play a document that could not be opened; the path is recorded
    // either way.
    abrirDocumentos = true;
    sistema::definirAbridorDocumentos([this](const QString& c) {
        documentosAbertos.push_back(c);
        return abrirDocumentos;
    });
    progresso.limpar();
    plataforma::progresso::definirMostrador(&progresso);
    impressoras.limpar();
    impressao::definirProvedor(&impressoras);
    impressao::definirImpressoraAtual({});
    impressao::Printer().reiniciar();
    escreverInisPadrao();
    QSettings("MERIDANO", "TALVEXO18").clear();  // the program's settings start empty
    // a run on a display of its own that reads every window the user would meet (tela_virtual.h),
    // and the same run with the windows' colours as Qt gives them, the fault it proves mended
    if (qEnvironmentVariableIsSet("TALVEXO_TESTES_OLHAR")) olharJanelasNoServidor(qEnvironmentVariable("TALVEXO_TESTES_OLHAR"));
    if (qEnvironmentVariableIsSet("TALVEXO_TESTES_SEM_MAPA_CORES")) ui::definirMapaDeCoresDaTela(false);
}

void Teste::TearDown()
{
    // An error a handler left pending would otherwise go unnoticed; here it fails the test.
    if (ui::temPendente()) {
        try {
            ui::relancarPendente();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "an error escaped a handler: " << e.what();
        }
    }
    // The forms are unloaded while the scripted boxes and windows are still installed, so a box
    // shown during unloading is checked against the script before consumido() is asked below.
    ui::Registro::descarregarTudo();
    ui::Registro::restaurarFabricas(std::move(fabricasAntes_));
    // The events the test's widgets posted (layouts, repaints, queued calls) are delivered now:
    // no test runs the program's event loop to its end, and left in the queue they piled up over
    // the executable's tests, every widget destroyed and every event posted searching the whole
    // queue (80 % of a late road test's time, three to five times its time alone).
    QCoreApplication::sendPostedEvents();
    db::UnidadeTrabalho::desfazerTudo();
    EXPECT_TRUE(mensagens.consumido()) << "expected message boxes were not shown";
    ui::definirProvedorMensagens(nullptr);
    ui::definirAnfitriao(nullptr);
    ui::definirAnfitriaoMenus(nullptr);
    ui::definirRelatorErro(nullptr);
    impressao::Printer().reiniciar();
    impressao::definirImpressoraAtual({});
    impressao::definirProvedor(nullptr);  // the fixture's printers go with it
    plataforma::progresso::definirMostrador(nullptr);
    sistema::definirAbridorDocumentos([](const QString&) { return false; });
    G_CONEXAO = {};
}

// ---------------------------------------------------------------------------------------------

void carregarDemo()
{
    // Builds on whatever tier the test asked for before: after nivel("oficina") the key is
    // "oficina+demo".
    nivel(QStringLiteral("demo"), [] {
        for (const QString& arquivo : arquivosSql(QStringLiteral("demo"))) {
            for (const QString& comando : db::dividirScript(lerTexto(arquivo))) {
                try {
                    executar(comando);
                } catch (const std::exception& e) {
                    const std::string msg = "the demo file " + QFileInfo(arquivo).fileName().toStdString() +
                                            " does not load: " + e.what() + "\n" + comando.left(300).toStdString();
                    ADD_FAILURE() << msg;
                    throw FalhaTeste(msg);
                }
            }
        }
    });
}

void janelaPrincipal(const QString& cus, const QString& nrLog, const QString& ccumrd, const QString& computador)
{
    // Fields not set here keep the defaults of Sessao.
    core::Sessao s;
    s.CUS = cus;
    s.NR_LOG = nrLog;
    s.cCUMRD = ccumrd;
    s.CMS = QStringLiteral("11");
    s.COMPUTADOR = computador;
    ui::Registro::telaSemCarregar<core::ABERTURA>().publicarSessao(s);
}

// ---------------------------------------------------------------------------------------------

namespace {

// A user reaches only what is shown and enabled: a hidden or disabled control (or one inside a
// hidden or disabled frame or tab, or a menu item under a hidden menu) fails the test.
[[noreturn]] void inalcancavel(const Form& tela, const QString& nome, const char* acao, const char* motivo)
{
    // The four texts are put in by a single arg call, so a percent sign inside a control's name is
    // not taken for a placeholder.
    throw FalhaTeste(QStringLiteral("cannot %1 %2 on %3: it is %4")
                         .arg(QLatin1String(acao), nome, tela.nomeTela(), QLatin1String(motivo))
                         .toStdString());
}

QWidget* alcancar(Form& tela, const QString& nome, const char* acao)
{
    QWidget* w = tela.controle(nome);
    // Visibility is asked relative to the form, because forms are often not on the display in
    // these tests and isVisible() would then be false for all their controls. A hidden frame or
    // tab in between still makes it false, and isEnabled() is false under a disabled parent.
    if (!w->isVisibleTo(&tela)) inalcancavel(tela, nome, acao, "hidden");
    if (!w->isEnabled()) inalcancavel(tela, nome, acao, "disabled");
    return w;
}

void alcancarMenu(const Form& tela, const QString& nome, QAction* item)
{
    for (QAction* a = item; a;) {
        if (!a->isVisible()) inalcancavel(tela, nome, "press", "hidden");
        if (!a->isEnabled()) inalcancavel(tela, nome, "press", "disabled");
        QAction* pai = nullptr;
        // A submenu's action belongs to the menu above it, which gives the next step up. A menu
        // bar is not a QMenu, so the climb ends there.
        for (QObject* o : a->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(o)) pai = m->menuAction();
        a = pai;
    }
}

}  // namespace

// Menu items are triggered directly; other controls get the focus first, as with a real click.
// ui::relancarPendente after each step brings an error raised in a handler into the test.
void clicar(Form& tela, const QString& nome)
{
    if (auto* item = qobject_cast<QAction*>(tela.objeto(nome))) {
        alcancarMenu(tela, nome, item);
        item->trigger();
        ui::relancarPendente();
        return;
    }
    QWidget* w = alcancar(tela, nome, "press");
    tela.moverFoco(w);
    // The move of focus runs the handlers of the field being left. An error in them must stop the
    // test here, before the button is pressed.
    ui::relancarPendente();
    // click() makes a button emit its signals. Other controls have their Click handler called
    // directly, and one without a handler does nothing.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->click();
    else if (auto* ev = dynamic_cast<ui::Eventos*>(w); ev && ev->Click) ui::fronteira(ev->Click);
    ui::relancarPendente();
}

namespace {
QWidget* alvoDeTeclas(QWidget* w)
{
    // An editable combo box takes its typing in an inner line edit, so key events have to go
    // there.
    if (auto* cb = qobject_cast<QComboBox*>(w); cb && cb->lineEdit()) return cb->lineEdit();
    return w;
}
}  // namespace

void digitar(Form& tela, const QString& nome, const QString& texto)
{
    QWidget* w = alcancar(tela, nome, "type into");
    tela.moverFoco(w);
    ui::relancarPendente();
    QWidget* alvo = alvoDeTeclas(w);
    // One key press per character, carrying the text but no key code. What the field already holds
    // is not cleared first. Errors are looked for after each key, so the test stops at the
    // character that caused one.
    for (QChar ch : texto) {
        QKeyEvent ev(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(alvo, &ev);
        ui::relancarPendente();
    }
}

void colar(Form& tela, const QString& nome, const QString& texto)
{
    QWidget* w = alcancar(tela, nome, "paste into");
    tela.moverFoco(w);
    ui::relancarPendente();
    auto* caixa = qobject_cast<QLineEdit*>(alvoDeTeclas(w));
    if (!caixa) throw FalhaTeste(("not a text box to paste into: " + nome).toStdString());
    // Goes in at the cursor, replacing a selection, without key events: handlers that filter keys
    // do not run, as with a real paste.
    caixa->insert(texto);
    ui::relancarPendente();
}

void informarNumero(Form& tela, const QString& nome, const QString& texto)
{
    // "1234,56" is typed; "1.234,56" and "-5" hold other characters and are pasted. An empty text
    // counts as typeable, so it only moves the focus to the field.
    const bool teclavel =
        std::all_of(texto.begin(), texto.end(), [](QChar c) { return c == u',' || (c >= u'0' && c <= u'9'); });
    if (teclavel) digitar(tela, nome, texto);
    else colar(tela, nome, texto);
}

void teclar(Form& tela, const QString& nome, int codigo)
{
    QWidget* w = alcancar(tela, nome, "type into");
    tela.moverFoco(w);
    ui::relancarPendente();
    // Return and Backspace carry their Qt key code because widgets act on it. Other codes are sent
    // as text only: 65 arrives as "A".
    int tecla = codigo == 13 ? Qt::Key_Return : codigo == 8 ? Qt::Key_Backspace : 0;
    QString txt = codigo == 13 ? "\r" : codigo == 8 ? "\b" : QString(QChar(codigo));
    QKeyEvent ev(QEvent::KeyPress, tecla, Qt::NoModifier, txt);
    QCoreApplication::sendEvent(alvoDeTeclas(w), &ev);
    ui::relancarPendente();
}

void escolher(Form& tela, const QString& nome, int indice)
{
    auto* cb = tela.controleComo<QComboBox>(nome);
    alcancar(tela, nome, "choose in");
    tela.moverFoco(cb);
    ui::relancarPendente();
    cb->setCurrentIndex(indice);
    // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user, so it
    // is emitted by hand. This also covers choosing the item that is already current.
    emit cb->activated(indice);
    ui::relancarPendente();
}

void escolherTexto(Form& tela, const QString& combo, const QString& texto)
{
    const int i = tela.controleComo<QComboBox>(combo)->findText(texto);
    if (i < 0) throw FalhaTeste("no item " + texto.toStdString() + " in " + combo.toStdString());
    escolher(tela, combo, i);
}

QStringList teclasRepetidas(Form& tela)
{
    std::map<QString, QString> vistas;  // key -> the first button that marks it
    QStringList repetidas;
    for (QAbstractButton* botao : tela.findChildren<QAbstractButton*>()) {
        if (!botao->isVisibleTo(&tela)) continue;
        // The mnemonic of "&Gravar" is Alt+G; a text without a marked letter gives an empty
        // sequence and is skipped.
        const QKeySequence tecla = QKeySequence::mnemonic(botao->text());
        if (tecla.isEmpty()) continue;
        // emplace keeps the first button that used the key, and later ones are reported against
        // it: three buttons on one key give two entries.
        const auto [onde, nova] = vistas.emplace(tecla.toString(), botao->objectName());
        if (!nova) repetidas << QStringLiteral("%1: %2 and %3").arg(tecla.toString(), onde->second, botao->objectName());
    }
    return repetidas;
}

QStringList itensCombo(Form& tela, const QString& combo)
{
    auto* c = tela.controleComo<QComboBox>(combo);
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
}

void clicarGrade(Form& tela, const QString& nome, int linha, int coluna)
{
    auto* grade = tela.controleComo<ui::Grade>(nome);
    alcancar(tela, nome, "click");
    tela.moverFoco(grade);
    ui::relancarPendente();
    grade->clicarCelula(linha, coluna);
    ui::relancarPendente();
}

void clicarData(Form& tela, const QString& nome, const QDate& data)
{
    auto* calendario = tela.controleComo<ui::Calendario>(nome);
    alcancar(tela, nome, "click a day of");
    tela.moverFoco(calendario);
    ui::relancarPendente();
    calendario->clicarData(data);
    ui::relancarPendente();
}

void clicarForaDasLinhas(Form& tela, const QString& nome)
{
    auto* grade = tela.controleComo<ui::Grade>(nome);
    alcancar(tela, nome, "click");
    tela.moverFoco(grade);
    ui::relancarPendente();
    // the grid laid out at its size, as the user sees it: the point just under its last row
    if (!tela.isVisible()) {
        tela.show();
        QCoreApplication::processEvents();
    }
    QWidget* area = grade->viewport();
    const int ultima = grade->Rows() - 1;
    // Two pixels below the last row: a row at 180 that is 20 high gives 202. A grid with no rows
    // is clicked 2 pixels from its top.
    const int y = ultima < 0 ? 2 : grade->rowViewportPosition(ultima) + grade->rowHeight(ultima) + 2;
    const QPoint p(std::min(10, area->width() - 1), y);
    // Rows that fill the grid leave no empty area, and a point on a cell would test something
    // else, so both fail the test.
    if (y >= area->height() || grade->indexAt(p).isValid())
        throw FalhaTeste("no empty area under the rows of " + nome.toStdString());
    // Qt reports the buttons held after the event, so the press carries the left button and the
    // release none.
    for (const auto& [tipo, botoes] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                                       std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)}}) {
        QMouseEvent e(tipo, QPointF(p), area->mapToGlobal(QPointF(p)), Qt::LeftButton, botoes, Qt::NoModifier);
        QCoreApplication::sendEvent(area, &e);
        ui::relancarPendente();
    }
}

void duploCliqueGrade(Form& tela, const QString& nome, int linha, int coluna)
{
    auto* grade = tela.controleComo<ui::Grade>(nome);
    alcancar(tela, nome, "double-click");
    tela.moverFoco(grade);
    ui::relancarPendente();
    grade->duploCliqueCelula(linha, coluna);
    ui::relancarPendente();
}

void sairDoCampo(Form& tela)
{
    // Moves the focus to no control at all, which runs the leaving handlers of the current field
    // without entering another.
    tela.moverFoco(nullptr);
    ui::relancarPendente();
}

void escolherAba(Form& tela, const QString& nome, int aba)
{
    auto* abas = tela.controleComo<ui::Abas>(nome);
    alcancar(tela, nome, "choose a tab of");
    try {
        abas->clicarAba(aba);
    } catch (const std::logic_error& e) {
        // Turned into the failure the other helpers throw, keeping its text.
        throw FalhaTeste(e.what());
    }
    ui::relancarPendente();
}

void clicarFundo(Form& tela, int botao)
{
    // a point of the window that no control covers
    for (int y = tela.height() - 2; y > 0; y -= 4)
        for (int x = tela.width() - 2; x > 0; x -= 4) {
            // Searches from the bottom right corner in steps of 4 pixels and takes the first point
            // where no visible control lies.
            if (tela.childAt(x, y)) continue;
            // 2 is the right button and 4 the middle one; other values mean the left. Only the
            // release is sent, with no press before it.
            const Qt::MouseButton b = botao == 2 ? Qt::RightButton : botao == 4 ? Qt::MiddleButton : Qt::LeftButton;
            QMouseEvent solto(QEvent::MouseButtonRelease, QPointF(x, y), tela.mapToGlobal(QPointF(x, y)), b,
                              Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&tela, &solto);
            ui::relancarPendente();
            return;
        }
    throw FalhaTeste("no background left on " + tela.nomeTela().toStdString());
}

}  // namespace suporte

// The Qt platform has to be set before QApplication is built, and the application has to exist
// before Ambiente asks for the executable's path. GoogleTest takes ownership of the environment
// and the listener, so neither is deleted here.
int main(int argc, char** argv)
{
    // offscreen, unless a run asks for a display of its own (pictures of the screens taken
    // under a virtual display: TALVEXO_TESTES_TELA=xcb)
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("TALVEXO_TESTES_TELA", QStringLiteral("offscreen")).toUtf8());
    QApplication app(argc, argv);
    plataforma::ui::prepararAparencia();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new suporte::Ambiente);
    ::testing::UnitTest::GetInstance()->listeners().Append(new suporte::InicioDeTeste);
    return RUN_ALL_TESTS();
}
