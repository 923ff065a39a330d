#include "comum.h"

#include "core/conexao.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

using namespace plataforma;

namespace bench {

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

void prepararInstalacao(const db::ParametrosConexao& p, const QString& pasta)
{
    qputenv("KALDO_DIR", pasta.toLocal8Bit());
    // the business database and the documentation database, both in the volume schema
    for (const QString& arquivo : {QStringLiteral("MERIDANO18.INI"), core::ARQUIVO_CONEXAO(QStringLiteral("MERIDANO_DOC"))}) {
        QFile f(QDir(pasta).filePath(arquivo));
        if (!f.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write the connection file in %s\n", qPrintable(pasta));
            std::exit(2);
        }
        QString senha = p.senha;
        const QString linhas = "Servidor = " + p.servidor + "\r\nusuario=" + p.usuario + "\r\nSenha =" +
                               core::EMBARALHAR_SENHA(senha) + "\r\nBanco =" + p.banco + "\r\n" + pasta + "\r\n";
        f.write(linhas.toLatin1());
    }
}

double mediana(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

namespace {

double tempo(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return static_cast<double>(t.nsecsElapsed()) / 1e9;
}

}  // namespace

Medida medir(const std::function<void()>& programa, const std::function<void()>& piso, int rodadas)
{
    const double aquecimento = tempo(programa);
    piso();
    // a side that takes a few milliseconds is measured over more rounds: a pause of the machine
    // then weighs on fewer of them
    if (aquecimento < 0.1) rodadas = std::max(rodadas, 31);
    std::vector<double> a, b, razoes;
    for (int i = 0; i < rodadas; ++i) {
        double ta = 0, tb = 0;
        if (i % 2 == 0) {
            ta = tempo(programa);
            tb = tempo(piso);
        } else {
            tb = tempo(piso);
            ta = tempo(programa);
        }
        a.push_back(ta);
        b.push_back(tb);
        if (tb > 0) razoes.push_back(ta / tb);
    }
    return {mediana(a), mediana(b), razoes.empty() ? 0 : mediana(razoes)};
}

bool relatar(const QString& nome, const Medida& m, double meta)
{
    const double razao = m.razao;
    const bool ok = m.piso > 0 && razao > 0 && razao <= meta;
    std::printf("ratio %s: %.2f (goal <= %.2f)   program %.4f s, floor %.4f s%s\n", qPrintable(nome), razao, meta,
                m.programa, m.piso, ok ? "" : "   MISSED");
    std::fflush(stdout);
    return ok;
}

namespace {

QSqlDatabase abrirBruta(const QString& nome, const db::ParametrosConexao& p)
{
    QSqlDatabase bd = QSqlDatabase::addDatabase("QMYSQL", nome);
    bd.setHostName("localhost");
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

QStringList statementsDe(const db::ParametrosConexao& p, const std::function<void()>& caminho, QString* falha)
{
    QStringList r;
    {
        QSqlDatabase bd = abrirBruta(QStringLiteral("bench_log"), p);
        executarBruto(bd, "SET GLOBAL log_output = 'TABLE'");
        executarBruto(bd, "TRUNCATE TABLE mysql.general_log");
        executarBruto(bd, "SET GLOBAL general_log = 1");
        try {
            caminho();
        } catch (const std::exception& e) {
            if (!falha) throw;
            *falha = QString::fromUtf8(e.what());
        }
        executarBruto(bd, "SET GLOBAL general_log = 0");
        QSqlQuery q(bd);
        // the path's own reads (this connection's statements are left out)
        q.prepare("SELECT argument FROM mysql.general_log WHERE command_type = 'Query' AND thread_id <> CONNECTION_ID() "
                  "ORDER BY event_time");
        if (!q.exec()) {
            std::fprintf(stderr, "cannot read the general log: %s\n", qPrintable(q.lastError().text()));
            std::exit(2);
        }
        while (q.next()) {
            const QString s = QString::fromUtf8(q.value(0).toByteArray()).trimmed();
            if (s.startsWith(QLatin1String("select"), Qt::CaseInsensitive) &&
                !s.startsWith(QLatin1String("SELECT GET_LOCK"), Qt::CaseInsensitive) &&
                !s.startsWith(QLatin1String("SELECT RELEASE_LOCK"), Qt::CaseInsensitive))
                r << s;
        }
        executarBruto(bd, "TRUNCATE TABLE mysql.general_log");
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_log"));
    return r;
}

Piso::Piso(const db::ParametrosConexao& p) : parametros_(p), nome_(QStringLiteral("bench_piso"))
{
    abrirBruta(nome_, p);
}

Piso::~Piso()
{
    QSqlDatabase::database(nome_, false).close();
    QSqlDatabase::removeDatabase(nome_);
}

QSqlDatabase Piso::bd() const
{
    const QString doPrograma = db::nomeConexaoFisica(parametros_);
    return QSqlDatabase::database(doPrograma.isEmpty() ? nome_ : doPrograma, false);
}

long long Piso::rodar(const QStringList& statements) const
{
    QSqlDatabase bd = this->bd();
    long long linhas = 0;
    for (const QString& sql : statements) {
        QSqlQuery q(bd);
        q.setForwardOnly(true);
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!q.exec(sql)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(q.lastError().text()));
            std::exit(2);
        }
        const int colunas = q.record().count();
        QStringList linha;
        while (q.next()) {
            linha.clear();
            for (int i = 0; i < colunas; ++i) linha << q.value(i).toString();
            ++linhas;
        }
    }
    return linhas;
}

}  // namespace bench
