// Cost of one database operation as the screens do it (open by logical name, which rereads the
// connection file; one SELECT by key, its fields read by name; close) against the same SELECT
// on a connection kept open through a bare QSqlQuery. Goal: at most 1.2.

#include "comum.h"

#include "core/conexao.h"
#include "platform/db.h"
#include "platform/globais.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

using namespace plataforma;

// Builds a schema of its own, times the two sides against each other, then drops the schema; the
// exit code is 0 when the ratio meets the goal or the bench was not asked for.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Returns before anything is created on the server; the text must stay equal to the name
    // reported below.
    if (!bench::pedida(QStringLiteral("open-by-name operation / bare QSqlQuery on a kept-open connection"))) return 0;
    // The process id keeps two runs at once on one server from sharing a schema.
    const QString schema = QStringLiteral("bench_%1").arg(::getpid());
    const db::ParametrosConexao p = bench::parametros(schema);
    {
        // Opened without a schema, since the one `p` names does not exist until the next
        // statement.
        db::Conexao adm = db::Conexao::abrir(bench::parametros(QString()));
        adm.executar("CREATE DATABASE `" + schema + "`");
        adm.fechar();
        db::Conexao c = db::Conexao::abrir(p);
        c.executar("CREATE TABLE bench_item (ID INT PRIMARY KEY, NOME VARCHAR(60), VALOR DECIMAL(19,4))");
        for (int i = 1; i <= 1000; ++i)
            c.executar("INSERT INTO bench_item VALUES (?, ?, ?)", {i, QStringLiteral("ITEM %1").arg(i), Decimal(i)});
        c.fechar();
    }
    // Must outlive the timing: each opening by name rereads the connection file, and the folder is
    // deleted with this object.
    QTemporaryDir pasta;
    bench::prepararInstalacao(p, pasta.path());

    constexpr int OPERACOES = 2000;
    // Keys go round 1 to 1000, so every lookup finds a row: n = 999 asks for 1000, n = 1000 for 1
    // again.
    const auto telas = [] {
        for (int n = 0; n < OPERACOES; ++n) {
            core::ABRIR_CONEXAO("MERIDANO");
            G_SQL = "SELECT NOME, VALOR FROM bench_item WHERE ID = ?";
            db::Recordset rs = G_CONEXAO.consultar(G_SQL, {static_cast<long long>(n % 1000 + 1)});
            if (rs.campo("NOME").texto().isEmpty() || rs.campo("VALOR").ehNulo()) std::abort();
            core::FECHAR_CONEXAO();
        }
    };
    bool ok = false;
    {
        const bench::Piso piso(p);
        const auto bruto = [&] {
            QSqlDatabase bd = piso.bd();
            for (int n = 0; n < OPERACOES; ++n) {
                QSqlQuery q(bd);
                q.setForwardOnly(true);
                q.exec(QStringLiteral("SELECT NOME, VALOR FROM bench_item WHERE ID = %1").arg(n % 1000 + 1));
                // Reads the same two fields as the other side, so both do the same fetching.
                if (!q.next() || q.value(0).toString().isEmpty() || q.value(1).isNull()) std::abort();
            }
        };
        const bench::Medida m = bench::medir(telas, bruto, 15);
        ok =
            bench::relatar(QStringLiteral("open-by-name operation / bare QSqlQuery on a kept-open connection"), m, 1.2);
    }
    // The block above has ended, so `piso` is gone before the schema is dropped.
    db::liberarTudo();
    db::Conexao adm = db::Conexao::abrir(bench::parametros(QString()));
    adm.executar("DROP DATABASE `" + schema + "`");
    adm.fechar();
    db::liberarTudo();
    return ok ? 0 : 1;
}
