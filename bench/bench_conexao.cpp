// Cost of one database operation as the screens do it (open by logical name, which rereads the
// connection file; one SELECT by key; close) against the same SELECT on a connection kept open.
// Prints the ratio; the goal is at most 1.2.

#include "core/conexao.h"
#include "platform/db.h"
#include "platform/globais.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <unistd.h>

using namespace plataforma;

namespace {

db::ParametrosConexao g_parametros;

void BM_OperacaoComoTelas(benchmark::State& st)
{
    long long n = 0;
    for (auto _ : st) {
        core::ABRIR_CONEXAO("MERIDANO");
        G_SQL = "SELECT NOME, VALOR FROM bench_item WHERE ID = ?";
        db::Recordset rs = G_CONEXAO.consultar(G_SQL, {static_cast<long long>(n++ % 1000 + 1)});
        benchmark::DoNotOptimize(rs.campo("NOME"));
        core::FECHAR_CONEXAO();
    }
}

void BM_ConexaoMantidaAberta(benchmark::State& st)
{
    db::Conexao c = db::Conexao::abrir(g_parametros);
    long long n = 0;
    for (auto _ : st) {
        db::Recordset rs = c.consultar("SELECT NOME, VALOR FROM bench_item WHERE ID = ?",
                                       {static_cast<long long>(n++ % 1000 + 1)});
        benchmark::DoNotOptimize(rs.campo("NOME"));
    }
    c.fechar();
}

// Several repetitions, compared by their medians: a database round trip is noisy.
BENCHMARK(BM_ConexaoMantidaAberta)->MinTime(0.5)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_OperacaoComoTelas)->MinTime(0.5)->Repetitions(7)->ReportAggregatesOnly(true);

class Relator : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.aggregate_name == "median") tempos[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    std::map<std::string, double> tempos;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString socket = qEnvironmentVariable("TALVEXO_DB_SOCKET");
    if (socket.isEmpty()) {
        std::fprintf(stderr, "run through scripts/bench.sh (it starts the private database server)\n");
        return 2;
    }
    const QString schema = QStringLiteral("bench_%1").arg(::getpid());
    g_parametros = {socket, qEnvironmentVariable("TALVEXO_DB_USER"), qEnvironmentVariable("TALVEXO_DB_PASSWORD"),
                    schema};
    {
        db::Conexao adm = db::Conexao::abrir({socket, g_parametros.usuario, g_parametros.senha, QString()});
        adm.executar("CREATE DATABASE `" + schema + "`");
        adm.fechar();
        db::Conexao c = db::Conexao::abrir(g_parametros);
        c.executar("CREATE TABLE bench_item (ID INT PRIMARY KEY, NOME VARCHAR(60), VALOR DECIMAL(19,4))");
        for (int i = 1; i <= 1000; ++i)
            c.executar("INSERT INTO bench_item VALUES (?, ?, ?)", {i, QStringLiteral("ITEM %1").arg(i), Decimal(i)});
        c.fechar();
    }
    QTemporaryDir pasta;
    qputenv("KALDO_DIR", pasta.path().toLocal8Bit());
    {
        QFile f(QDir(pasta.path()).filePath("MERIDANO18.INI"));
        f.open(QIODevice::WriteOnly);
        QString senha = g_parametros.senha;
        const QString linhas = "Servidor = " + socket + "\r\nusuario=" + g_parametros.usuario + "\r\nSenha =" +
                               core::EMBARALHAR_SENHA(senha) + "\r\nBanco =" + schema + "\r\n" + pasta.path() +
                               "\r\n";
        f.write(linhas.toLatin1());
    }

    benchmark::Initialize(&argc, argv);
    Relator relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    double telas = relator.tempos["BM_OperacaoComoTelas"];
    double aberta = relator.tempos["BM_ConexaoMantidaAberta"];
    if (aberta > 0) std::printf("ratio open-by-name operation / kept-open connection: %.2f (goal <= 1.20)\n", telas / aberta);

    db::Conexao adm = db::Conexao::abrir({socket, g_parametros.usuario, g_parametros.senha, QString()});
    adm.executar("DROP DATABASE `" + schema + "`");
    adm.fechar();
    db::liberarTudo();
    return 0;
}
