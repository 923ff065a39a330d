// The cluster's cost: a save as the program makes it (a unit of work that draws the next task
// number under its lock, inserts the task and commits) on a node of a three-node cluster, whose
// commit is certified by the three, against the same save on one server, paired in one run.
// scripts/bench.sh starts the cluster (scripts/galera.sh) beside its server and loads the schema on
// both. Goal: at most 4 (a commit waits for the other nodes' answer over loopback).

#include "comum.h"

#include "platform/db.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

using namespace plataforma;

namespace {

const QString NOME = QStringLiteral("save on a node of a three-node cluster / the same save on one server");

void salvar(const db::ParametrosConexao& p, int vezes)
{
    for (int i = 0; i < vezes; ++i) {
        db::UnidadeTrabalho unidade;
        db::Conexao c = db::Conexao::abrir(p);
        const long long n = c.proximoNumero(QStringLiteral("SIS_GERSERV"), QStringLiteral("NR_GERSERV"));
        c.executar("INSERT INTO SIS_GERSERV (NR_GERSERV, NOME_USUARIO, STATUS) VALUES (?, 'BENCH', 'A')", {n});
        unidade.commit();
        c.fechar();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (!bench::pedida(NOME)) return 0;
    const QString nos = qEnvironmentVariable("TALVEXO_BENCH_CLUSTER");
    if (nos.isEmpty()) {
        std::printf("ratio %s: not timed (no cluster: scripts/bench.sh starts one)\n", qPrintable(NOME));
        return 0;
    }
    const QString esquema = qEnvironmentVariable("TALVEXO_BENCH_CLUSTER_BANCO", QStringLiteral("bench_cluster"));
    const db::ParametrosConexao um = bench::parametros(esquema);
    const db::ParametrosConexao no{nos, QStringLiteral("talvexo"), qEnvironmentVariable("TALVEXO_BENCH_CLUSTER_SENHA"),
                                   esquema};
    constexpr int SALVAMENTOS = 100;
    const bench::Medida m = bench::medir([&] { salvar(no, SALVAMENTOS); }, [&] { salvar(um, SALVAMENTOS); }, 11);
    const bool ok = bench::relatar(NOME, m, 4.0);
    db::liberarTudo();
    return ok ? 0 : 1;
}
