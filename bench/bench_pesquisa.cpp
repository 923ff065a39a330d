// The whole search, as the user waits for it: the pending report's item-by-item search of every
// pending item (PENDENCIA FISCAL ENTRADA, analytic, in order of the service order) from its
// statement to the painted grid: the grid laid out, the rows read and made the report's cells, the
// grid filled and painted. Timed against a bare program running the same statement: a QSqlQuery
// loop reading as text the values the cells are made of, a plain table model holding them and a
// QTableView painting them beside the grid, side by side in each round, the one that goes first
// swapping every round: the first search into the grid holding only its title row and into an
// empty view (goal 1.15), and the same search repeated over the full grid and view (goal 1.15).
// Each side runs its events down to the last (the paint among them) before its clock stops.
// Run on the volume data set (scripts/bench.sh; TALVEXO_BENCH_BANCO the shape).
// "--only TEXT" keeps the ratios whose name contains TEXT; "--once program" (or "--once floor")
// runs that side's first and repeated search once and times nothing, for a profiler (valgrind
// --tool=callgrind --collect-atstart=no --toggle-collect='*umaVez*').

#include "lado_a_lado.h"

#include "receiving/TelaProtocolo.h"
#include "receiving/relatorios_derec.h"

#include "platform/db.h"
#include "platform/globais.h"

#include <QApplication>
#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr double META = 1.15;  // the whole search against the bare program

// The fields the report's cells are made of, in the cells' order (a date and its number, the
// days between two dates: each of its fields read once).
const char* const CAMPOS[] = {"IDRNF",   "NR_OS",      "CODIGO",    "NOME_PRODUTO", "PN_CLIENTE", "SERIE_PECA",
                              "CTRL_INTERNO", "PRNFE", "RMR",       "NR_NFE",       "DT_NFE",     "RAZAO_SOCIAL",
                              "CCSP",    "DM",         "SIT_ITEM",  "OCC",          "NOME_SETOR", "SSERV",
                              "DT_EM",   "RMX",        "NR_FISCAL", "NR_DF",        "DT_DF",      "TIPO_CTRLS",
                              "NR_CTRLS", "NR_ERM",    "DT_FIN",    "STATUS"};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments();
    const auto argumento = [&](const char* opcao) {
        const qsizetype i = argumentos.indexOf(QLatin1String(opcao));
        return i >= 0 && i + 1 < argumentos.size() ? argumentos[i + 1] : QString();
    };
    const QString umaVezLado = argumento("--once");
    const QString PRIMEIRA = QStringLiteral("whole first search into the grid / bare QTableView program's first");
    const QString REPETIDA = QStringLiteral("whole repeated search into the grid / bare QTableView program's repeat");
    if (!bench::pedida(PRIMEIRA) && !bench::pedida(REPETIDA)) return 0;

    const plataforma::db::ParametrosConexao p = bench::parametros(bench::bancoVolume());
    QTemporaryDir pasta;
    bench::prepararInstalacao(p, pasta.path());
    const bench::Piso piso(p);
    const QDate hoje(2026, 12, 17);

    receiving::FiltroPendencia filtro;
    filtro.cREL = QStringLiteral("46");
    filtro.ordem = QStringLiteral("TEMPO");
    const auto colunas = receiving::COLUNAS_ANALITICAS(false);

    bench::LadoALado lados;
    auto* grade = lados.grade;
    auto* modelo = lados.modelo;

    // the program as the search button runs it: the grid laid out, the rows read, the grid filled
    long long contador = 0;
    const auto programa = [&] {
        receiving::TelaProtocolo::ajustarColunas(*grade, colunas);
        contador = 0;
        const auto linhas = receiving::CARREGAR_PENDENCIAS_ANALITICAS(filtro, hoje);
        receiving::TelaProtocolo::preencherLinhas(*grade, receiving::TelaProtocolo::celulasDe(linhas), contador);
        bench::esvaziarEventos();
    };
    // the statement the search sends (it binds no value: its text is the statement), as the
    // connection is given it
    QStringList statements;
    const auto anterior = plataforma::db::definirObservador([&](const QString& sql) { statements << sql; });
    programa();
    plataforma::db::definirObservador(anterior);
    if (statements.size() != 1 || !G_SQL_VALORES.empty()) {
        std::printf("the search sent %lld statements\n", static_cast<long long>(statements.size()));
        return 1;
    }
    // the bare program: the same statement, the values the cells are made of read as text
    const auto lerPiso = [&] {
        std::vector<QStringList> r;
        QSqlQuery q(piso.bd());
        q.setForwardOnly(true);
        if (!q.exec(statements[0])) {
            std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
            std::exit(2);
        }
        std::vector<int> posicoes;
        for (const char* c : CAMPOS) posicoes.push_back(q.record().indexOf(QLatin1String(c)));
        modelo->colunas = static_cast<int>(posicoes.size());
        while (q.next()) {
            QStringList linha;
            linha.reserve(static_cast<qsizetype>(posicoes.size()));
            for (const int i : posicoes) linha << q.value(i).toString();
            r.push_back(std::move(linha));
        }
        return r;
    };
    const auto bare = [&] {
        modelo->trocar(lerPiso());
        bench::esvaziarEventos();
    };

    if (!umaVezLado.isEmpty()) {
        const bool doPiso = umaVezLado == QLatin1String("floor");
        grade->setRows(1);
        modelo->trocar({});
        bench::esvaziarEventos();
        bench::umaVez([&] {
            doPiso ? bare() : programa();
            doPiso ? bare() : programa();
        });
        plataforma::db::liberarTudo();
        return 0;
    }

    programa();
    bare();
    const bench::PrimeiraERepetida m = bench::medirPrimeiraERepetida(
        9, [&] { lados.esvaziar(); }, [&] { return bench::segundos(programa); }, [&] { return bench::segundos(bare); });
    std::printf("the whole search: %lld rows in %d columns\n", contador, grade->Cols());
    const bool ok = bench::relatar(PRIMEIRA, REPETIDA, m, META);
    plataforma::db::liberarTudo();
    return ok ? 0 : 1;
}
