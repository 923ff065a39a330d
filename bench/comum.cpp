#include "comum.h"

#include "core/ABERTURA.h"
#include "core/conexao.h"
#include "core/sessao.h"

#include "platform/impressao.h"
#include "platform/sistema.h"
#include "platform/ui.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>
#include <exception>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace plataforma;

namespace bench {

// Starts Xvfb and learns its display number through a pipe. On any failure nome stays empty, which
// usar() later reports.
TelaVirtual::TelaVirtual()
{
    int canal[2];
    if (pipe(canal) != 0) return;
    pid = fork();
    if (pid == 0) {
        // The child keeps only the write end. It stays open across exec, and Xvfb receives its
        // number as the -displayfd argument.
        close(canal[0]);
        const std::string fd = std::to_string(canal[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1000x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // Reached only if exec failed. _exit skips the exit handlers and stdio buffers copied from
        // the parent.
        _exit(127);
    }
    // The parent's copy of the write end has to go. Otherwise read() would never see end of file
    // when Xvfb dies without writing, and the loop would block.
    close(canal[1]);
    char numero[32] = {};
    ssize_t lidos = 0;
    // The number may arrive in pieces, so reading goes on until a newline, end of file or 31
    // bytes. The zeroed last byte keeps the buffer terminated for strchr. Reading "99\n" gives the
    // name ":99".
    while (pid > 0 && lidos < static_cast<ssize_t>(sizeof numero) - 1) {
        const ssize_t n = read(canal[0], numero + lidos, sizeof numero - 1 - static_cast<size_t>(lidos));
        if (n <= 0) break;
        lidos += n;
        if (std::strchr(numero, '\n')) break;
    }
    close(canal[0]);
    if (lidos > 0) nome = ':' + std::string(numero, std::strcspn(numero, "\n"));
}

// Qt reads these variables when the application object is built, so this must be called before
// that.
bool TelaVirtual::usar(const QString& medida) const
{
    if (nome.empty()) {
        std::printf("ratio %s: no virtual display (Xvfb)   MISSED\n", qPrintable(medida));
        return false;
    }
    qputenv("DISPLAY", QByteArray::fromStdString(nome));
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

void publicarSessao(const QString& cCumrd, const QString& computador)
{
    core::Sessao sessao;
    sessao.CUS = QStringLiteral("1");
    sessao.NR_LOG = QStringLiteral("0");
    sessao.cCUMRD = cCumrd;
    sessao.CMS = QStringLiteral("11");
    sessao.COMPUTADOR = computador;
    sessao.EMPRESA = QStringLiteral("OFICINA MODELO LTDA");
    ui::Registro::telaSemCarregar<core::ABERTURA>().publicarSessao(sessao);
}

// Selects the entry as a user would. A missing combo box and a missing text both end in the same
// message and false.
bool escolher(ui::Form& tela, const char* lista, const QString& texto)
{
    auto* c = tela.controleComo<QComboBox>(QString::fromLatin1(lista));
    const int i = c ? c->findText(texto) : -1;
    if (i < 0) {
        std::fprintf(stderr, "no \"%s\" in %s\n", qPrintable(texto), lista);
        return false;
    }
    c->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, which Qt keeps for user choices, so slots tied to
    // it run only through this emit.
    emit c->activated(i);
    return true;
}

TelaVirtual::~TelaVirtual()
{
    // The guard matters beyond skipping work: kill() with -1, the result of a failed fork, would
    // signal every process the user may signal, and 0 the whole process group.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    // Reaps the child so that no zombie remains.
    waitpid(pid, nullptr, 0);
}

db::ParametrosConexao parametros(const QString& banco)
{
    const QString socket = qEnvironmentVariable("TALVEXO_DB_SOCKET");
    if (socket.isEmpty()) {
        std::fprintf(stderr, "run through scripts/bench.sh (it starts the private database server)\n");
        std::exit(2);
    }
    return {socket, qEnvironmentVariable("TALVEXO_DB_USER"), qEnvironmentVariable("TALVEXO_DB_PASSWORD"), banco};
}

QString bancoVolume()
{
    const QString banco = qEnvironmentVariable("TALVEXO_BENCH_BANCO");
    if (banco.isEmpty()) {
        std::fprintf(stderr, "run through scripts/bench.sh (it loads the volume data set)\n");
        std::exit(2);
    }
    return banco;
}

void prepararInstalacao(const db::ParametrosConexao& p, const QString& pasta, bool todos)
{
    qputenv("KALDO_DIR", pasta.toLocal8Bit());
    // the business database and the documentation database, both in the volume schema (with
    // `todos`, every connection file of an installation, all in the one schema)
    QStringList arquivos{QStringLiteral("MERIDANO18.INI"), core::ARQUIVO_CONEXAO(QStringLiteral("MERIDANO_DOC"))};
    if (todos)
        arquivos << QStringLiteral("MERIDANO18_LOG.INI") << QStringLiteral("MERIDANO18_CONFMRD.INI")
                 << QStringLiteral("MERIDANO18_IMPR.INI") << QStringLiteral("MERIDANO18_CEP.INI")
                 << QStringLiteral("MERIDANO18_SPED.INI") << QStringLiteral("MERIDANO18_ZTR.INI")
                 << QStringLiteral("FINANCEIRO.INI");
    for (const QString& arquivo : arquivos) {
        // WriteOnly truncates, so files from an earlier run in the same folder are replaced.
        QFile f(QDir(pasta).filePath(arquivo));
        if (!f.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write the connection file in %s\n", qPrintable(pasta));
            std::exit(2);
        }
        QString senha = p.senha;
        const QString linhas = "Servidor = " + p.servidor + "\r\nusuario=" + p.usuario +
                               "\r\nSenha =" + core::EMBARALHAR_SENHA(senha) + "\r\nBanco =" + p.banco + "\r\n" +
                               pasta + "\r\n";
        f.write(linhas.toLatin1());
    }
}

// The command line wins over the environment. An --only with nothing after it falls back to the
// variable.
QString pedido()
{
    const QStringList a = QCoreApplication::arguments();
    const qsizetype i = a.indexOf(QStringLiteral("--only"));
    if (i >= 0 && i + 1 < a.size()) return a[i + 1];
    return qEnvironmentVariable("TALVEXO_BENCH_SO");
}

bool pedida(const QString& nome)
{
    // Matches by substring. With no filter given, pedido() is empty, and every name contains the
    // empty string, so everything runs.
    return nome.contains(pedido());
}

// Takes a copy because it sorts. {5, 1, 3} gives 3 and {4, 1, 3, 2} gives 2.5. An empty list gives
// 0, which relatar counts as missed when it is the floor's time.
double mediana(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

namespace {

// (the files the side set aside removed after its clock stops)
double tempo(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    const double s = static_cast<double>(t.nsecsElapsed()) / 1e9;
    // Emptied after each timed run, so that one side's leftovers do not pile up into the next
    // side's time.
    descartarDeixados();
    return s;
}

}  // namespace

// For 11 values, 2 are dropped at each end and the middle 7 averaged. Below 4 values nothing is
// dropped, so the divisor is never zero.
double mediaCentral(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // the middle half: a quarter of the rounds at either end is left out
    const size_t fora = v.size() / 4;
    double soma = 0;
    for (size_t i = fora; i < v.size() - fora; ++i) soma += v[i];
    return soma / static_cast<double>(v.size() - 2 * fora);
}

std::vector<Medida> medir(const std::vector<std::function<void()>>& pisos, const std::function<void()>& programa,
                          int rodadas, const std::vector<double>& metas)
{
    // The first run warms the caches and also picks the number of rounds: under 0.1 s at least 31,
    // otherwise at least 11. A caller asking for 50 still gets 50.
    const double aquecimento = tempo(programa);
    for (const auto& p : pisos) p();
    // a side that takes a few milliseconds is measured over more rounds: a pause of the machine
    // then weighs on fewer of them
    rodadas = std::max(rodadas, aquecimento < 0.1 ? 31 : 11);
    // Side 0 is the program and side p + 1 is floor p; tempos and t use this numbering, while
    // razoes is indexed by floor alone.
    const size_t lados = pisos.size() + 1;
    std::vector<std::vector<double>> tempos(lados), razoes(pisos.size());
    for (int i = 0; i < rodadas; ++i) {
        // the sides take turns at going first
        std::vector<double> t(lados);
        // With three sides, round 0 runs 0, 1, 2, round 1 runs 1, 2, 0 and round 2 runs 2, 0, 1,
        // so no side always profits from what the one before it left in the caches.
        for (size_t k = 0; k < lados; ++k) {
            const size_t lado = (k + static_cast<size_t>(i)) % lados;
            t[lado] = tempo(lado == 0 ? programa : pisos[lado - 1]);
        }
        for (size_t lado = 0; lado < lados; ++lado) tempos[lado].push_back(t[lado]);
        // Each ratio pairs times from the same round, so a slow spell of the machine tends to hit
        // both parts. A floor time of zero adds no ratio.
        for (size_t p = 0; p < pisos.size(); ++p)
            if (t[p + 1] > 0) razoes[p].push_back(t[0] / t[p + 1]);
        // enough rounds once even the worst of the middle half of every floor's ratios stands well
        // within its goal: more rounds would only say it again
        if (i + 1 < RODADAS_MINIMAS || metas.size() != pisos.size()) continue;
        // Reached only with one goal per floor and after RODADAS_MINIMAS rounds. An empty metas
        // therefore means that all rounds run.
        bool folga = true;
        for (size_t p = 0; p < pisos.size() && folga; ++p) {
            std::vector<double> v = razoes[p];
            std::sort(v.begin(), v.end());
            // Every round must have given a ratio, so one skipped ratio rules out an early stop.
            // With 11 ratios the index is 11 - 1 - 2 = 8, the largest value mediaCentral would
            // keep.
            folga = v.size() == static_cast<size_t>(i + 1) && v[v.size() - 1 - v.size() / 4] <= FOLGA * metas[p];
        }
        if (folga) break;
    }
    std::vector<Medida> r;
    // razao is the mean of the paired ratios, not the quotient of the two medians, so the printed
    // times need not divide to exactly the printed ratio.
    for (size_t p = 0; p < pisos.size(); ++p)
        r.push_back({mediana(tempos[0]), mediana(tempos[p + 1]), mediaCentral(razoes[p])});
    return r;
}

Medida medir(const std::function<void()>& programa, const std::function<void()>& piso, int rodadas)
{
    return medir(std::vector<std::function<void()>>{piso}, programa, rodadas, {}).front();
}

bool relatar(const QString& nome, const Medida& m, double meta, const char* unidade)
{
    const double razao = m.razao;
    // A zero floor or ratio means nothing was measured, and it must not pass as a very good
    // result.
    const bool ok = m.piso > 0 && razao > 0 && razao <= meta;
    std::printf("ratio %s: %.2f (goal <= %.2f)   program %.4f %s, floor %.4f %s%s\n", qPrintable(nome), razao, meta,
                m.programa, unidade, m.piso, unidade, ok ? "" : "   MISSED");
    std::fflush(stdout);
    return ok;
}

// Measures how long the event loop stays blocked: the timer can tick only when the loop runs, so a
// long gap between ticks is a freeze.
Vigia::Vigia()
{
    relogio_.setInterval(5);
    QObject::connect(&relogio_, &QTimer::timeout, [this] { marcar(); });
}

void Vigia::comecar()
{
    maior_ = 0;
    onde_ = 0;
    desde_.start();
    ultimo_ = 0;
    relogio_.start();
}

// Times are nanoseconds since comecar(). Ticks at 5, 10 and 90 ms leave maior_ at 80 ms and onde_
// at 10 ms, where the gap began. Of equal gaps the first is kept.
void Vigia::marcar()
{
    const qint64 agora = desde_.nsecsElapsed();
    if (agora - ultimo_ > maior_) {
        maior_ = agora - ultimo_;
        onde_ = ultimo_;
    }
    ultimo_ = agora;
}

void Vigia::parar()
{
    // Counts the stretch since the last tick, or a block that lasted up to this call would be
    // lost.
    marcar();
    relogio_.stop();
}

namespace {
QStringList g_deixados;
}  // namespace

// Moves the file into a subfolder of its own directory, a cheap rename, so the cost of deleting
// falls outside the timed part.
void deixarDeLado(const QString& caminho)
{
    const QFileInfo arquivo(caminho);
    const QString lado = arquivo.dir().filePath(QStringLiteral(".deixados"));
    QDir().mkpath(lado);
    const QString destino = QDir(lado).filePath(arquivo.fileName());
    // QFile::rename does not overwrite, so a name already set aside makes it fail, and the file is
    // then deleted at once.
    if (QFile::rename(caminho, destino)) g_deixados << destino;
    else QFile::remove(caminho);
}

void descartarDeixados()
{
    // The list is emptied before the loop, so a file that cannot be removed is not tried again.
    for (const QString& a : std::exchange(g_deixados, {})) QFile::remove(a);
}

// Returns true when the measurement can go ahead, that is, when no printer is installed. The
// temporary folder and the opener are set in either case.
bool impressaoEmPdf(const QString& pasta, const QString& nome)
{
    qputenv("TMPDIR", pasta.toLocal8Bit());
    sistema::definirAbridorDocumentos([](const QString& caminho) {
        deixarDeLado(caminho);
        return true;
    });
    if (impressao::impressorasInstaladas().isEmpty()) return true;
    std::printf("ratio %s: not measured (a printer is installed)\n", qPrintable(nome));
    return false;
}

namespace {

QSqlDatabase abrirBruta(const QString& nome, const db::ParametrosConexao& p)
{
    QSqlDatabase bd = QSqlDatabase::addDatabase("QMYSQL", nome);
    bd.setHostName("localhost");
    // p.servidor holds a socket path here, and the host name localhost makes the MySQL client use
    // it.
    bd.setConnectOptions("UNIX_SOCKET=" + p.servidor);
    bd.setUserName(p.usuario);
    bd.setPassword(p.senha);
    bd.setDatabaseName(p.banco);
    if (!bd.open()) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(p.banco), qPrintable(bd.lastError().text()));
        std::exit(2);
    }
    return bd;
}

void executarBruto(QSqlDatabase& bd, const QString& sql)
{
    QSqlQuery q(bd);
    if (!q.exec(sql)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(q.lastError().text()));
        std::exit(2);
    }
}

}  // namespace

// Runs the path with the server's general log on and returns its SELECTs in order of time. The
// login needs the right to set global variables and to truncate the log table.
QStringList statementsDe(const db::ParametrosConexao& p, const std::function<void()>& caminho, QString* falha)
{
    QStringList r;
    {
        // The inner block ends the lives of the handle and the query before removeDatabase, which
        // Qt requires to drop a connection cleanly.
        QSqlDatabase bd = abrirBruta(QStringLiteral("bench_log"), p);
        // one capture at a time on the server (scripts/bench.sh runs the shapes of the searches at
        // volume side by side, each under a login of its own, whose statements alone are read back)
        executarBruto(bd, "SELECT GET_LOCK('bench_general_log', 3600)");
        executarBruto(bd, "SET GLOBAL log_output = 'TABLE'");
        executarBruto(bd, "TRUNCATE TABLE mysql.general_log");
        executarBruto(bd, "SET GLOBAL general_log = 1");
        try {
            caminho();
        } catch (const std::exception& e) {
            // With falha given, the error text goes there and the statements logged before the
            // failure are still returned. Without it the exception goes on to the caller.
            if (!falha) throw;
            *falha = QString::fromUtf8(e.what());
        }
        executarBruto(bd, "SET GLOBAL general_log = 0");
        // USER() such as bench@localhost becomes the pattern bench[%, which matches how the log
        // writes the login. Statements prepared on the server are logged under other command types
        // and do not appear.
        QSqlQuery q(bd);
        // the path's own reads (this connection's statements are left out)
        q.prepare(
            "SELECT argument FROM mysql.general_log WHERE command_type = 'Query' AND thread_id <> CONNECTION_ID() "
            "AND user_host LIKE CONCAT(SUBSTRING_INDEX(USER(), '@', 1), '[%') ORDER BY event_time");
        if (!q.exec()) {
            std::fprintf(stderr, "cannot read the general log: %s\n", qPrintable(q.lastError().text()));
            std::exit(2);
        }
        while (q.next()) {
            const QString s = QString::fromUtf8(q.value(0).toByteArray()).trimmed();
            if (s.startsWith(QLatin1String("select"), Qt::CaseInsensitive) &&
                !s.startsWith(QLatin1String("SELECT GET_LOCK"), Qt::CaseInsensitive) &&
                !s.startsWith(QLatin1String("SELECT RELEASE_LOCK"), Qt::CaseInsensitive) &&
                s.compare(QLatin1String("SELECT CONNECTION_ID()"), Qt::CaseInsensitive) != 0)  // a session's opening
                r << s;
        }
        executarBruto(bd, "TRUNCATE TABLE mysql.general_log");
        executarBruto(bd, "SELECT RELEASE_LOCK('bench_general_log')");
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_log"));
    return r;
}

// The connection name is fixed, so only one Piso should be alive at a time.
Piso::Piso(const db::ParametrosConexao& p) : parametros_(p), nome_(QStringLiteral("bench_piso"))
{
    abrirBruta(nome_, p);
}

Piso::~Piso()
{
    // The false stops Qt from reopening the connection just to close it.
    QSqlDatabase::database(nome_, false).close();
    QSqlDatabase::removeDatabase(nome_);
}

// Prefers the program's own physical connection when there is one, so both sides run in the same
// server session; otherwise uses the one opened here.
QSqlDatabase Piso::bd() const
{
    const QString doPrograma = db::nomeConexaoFisica(parametros_);
    return QSqlDatabase::database(doPrograma.isEmpty() ? nome_ : doPrograma, false);
}

namespace {

// Runs each statement bare on the connection and hands every row to `linha` (the statement's
// index, the query at that row, its column count); a statement that fails ends the bench.
void percorrer(QSqlDatabase bd, const QStringList& statements,
               const std::function<void(int, const QSqlQuery&, int)>& linha)
{
    for (int s = 0; s < statements.size(); ++s) {
        QSqlQuery q(bd);
        // Must be set before exec. It spares Qt from caching rows for moving backwards, which the
        // single pass never needs.
        q.setForwardOnly(true);
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!q.exec(statements[s])) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(statements[s]), qPrintable(q.lastError().text()));
            std::exit(2);
        }
        const int colunas = q.record().count();
        while (q.next()) linha(s, q, colunas);
    }
}

}  // namespace

// Turns every value into a string and throws it away, so that the floor pays for fetching and
// converting but for nothing else. Returns the row count over all statements.
long long Piso::rodar(const QStringList& statements) const
{
    long long linhas = 0;
    QStringList linha;
    percorrer(bd(), statements, [&](int, const QSqlQuery& q, int colunas) {
        linha.clear();
        for (int i = 0; i < colunas; ++i) linha << q.value(i).toString();
        ++linhas;
    });
    return linhas;
}

// Gives one list per statement, empty if it had no rows. Nulls get a marker of their own, so they
// stay distinct from empty strings.
std::vector<QStringList> Piso::linhas(const QStringList& statements) const
{
    std::vector<QStringList> r(statements.size());
    percorrer(bd(), statements, [&](int s, const QSqlQuery& q, int colunas) {
        QStringList linha;
        for (int i = 0; i < colunas; ++i)
            linha << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        r[s] << linha.join(QLatin1Char('\t'));
    });
    // Sorting lets two results be compared whatever order the server returned the rows in.
    for (QStringList& linhas : r) linhas.sort();
    return r;
}

}  // namespace bench
