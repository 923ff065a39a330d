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

#include "comum.h"

#include "receiving/TelaProtocolo.h"
#include "receiving/relatorios_derec.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/ui.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <malloc.h>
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

// The bare floor's model: the rows as the statement gave them; rows into an empty model are
// inserted, rows over old ones reset the model.
class ModeloSimples : public QAbstractTableModel {
public:
    int colunas = 0;
    int rowCount(const QModelIndex& pai) const override { return pai.isValid() ? 0 : static_cast<int>(linhas_.size()); }
    int columnCount(const QModelIndex& pai) const override { return pai.isValid() ? 0 : colunas; }
    QVariant data(const QModelIndex& i, int papel) const override
    {
        if (papel != Qt::DisplayRole) return {};
        return linhas_[static_cast<size_t>(i.row())].value(i.column());
    }
    void trocar(std::vector<QStringList> novas)
    {
        if (linhas_.empty() && !novas.empty()) {
            beginInsertRows({}, 0, static_cast<int>(novas.size()) - 1);
            linhas_ = std::move(novas);
            endInsertRows();
            return;
        }
        beginResetModel();
        linhas_ = std::move(novas);
        endResetModel();
    }

private:
    std::vector<QStringList> linhas_;
};

void esvaziarEventos()
{
    QApplication::processEvents(QEventLoop::AllEvents, 1000);
}

__attribute__((noinline)) void umaVez(const std::function<void()>& lado)
{
    lado();
}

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

    // the grid and the bare view side by side, neither over the other
    QWidget janela;
    janela.resize(1600, 600);
    auto* grade = new plataforma::ui::Grade(&janela);
    auto* vista = new QTableView(&janela);
    auto* modelo = new ModeloSimples;
    vista->setModel(modelo);
    grade->setGeometry(0, 0, 800, 600);
    vista->setGeometry(800, 0, 800, 600);
    janela.show();
    vista->horizontalHeader()->hide();
    vista->verticalHeader()->hide();
    vista->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    vista->verticalHeader()->setMinimumSectionSize(1);
    vista->verticalHeader()->setDefaultSectionSize(plataforma::ui::px(plataforma::ui::ModeloGrade::ALTURA_LINHA));
    vista->horizontalHeader()->setMinimumSectionSize(0);
    vista->horizontalHeader()->setDefaultSectionSize(plataforma::ui::px(1000));

    // the program as the search button runs it: the grid laid out, the rows read, the grid filled
    long long contador = 0;
    const auto programa = [&] {
        receiving::TelaProtocolo::ajustarColunas(*grade, colunas);
        contador = 0;
        const std::vector<QStringList> linhas = receiving::CARREGAR_PENDENCIAS_ANALITICAS(filtro, hoje);
        receiving::TelaProtocolo::preencherLinhas(*grade, linhas, contador);
        esvaziarEventos();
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
        esvaziarEventos();
    };

    if (!umaVezLado.isEmpty()) {
        const bool doPiso = umaVezLado == QLatin1String("floor");
        grade->setRows(1);
        modelo->trocar({});
        esvaziarEventos();
        umaVez([&] {
            doPiso ? bare() : programa();
            doPiso ? bare() : programa();
        });
        plataforma::db::liberarTudo();
        return 0;
    }

    const auto tempo = [](const std::function<void()>& lado) {
        QElapsedTimer t;
        t.start();
        lado();
        malloc_trim(0);  // each side pays for the memory it freed
        return static_cast<double>(t.nsecsElapsed()) / 1e9;
    };
    programa();
    bare();
    std::vector<double> primeiras, repetidas, primeirasPiso, repetidasPiso, razoesPrimeira, razoesRepetida;
    for (int rodada = 0; rodada < 9; ++rodada) {
        grade->setRows(1);
        modelo->trocar({});
        esvaziarEventos();
        malloc_trim(0);
        double primeira = 0, repetida = 0, primeiraPiso = 0, repetidaPiso = 0;
        if (rodada % 2 == 0) {
            primeira = tempo(programa);
            primeiraPiso = tempo(bare);
            repetida = tempo(programa);
            repetidaPiso = tempo(bare);
        } else {
            primeiraPiso = tempo(bare);
            primeira = tempo(programa);
            repetidaPiso = tempo(bare);
            repetida = tempo(programa);
        }
        primeiras.push_back(primeira);
        repetidas.push_back(repetida);
        primeirasPiso.push_back(primeiraPiso);
        repetidasPiso.push_back(repetidaPiso);
        razoesPrimeira.push_back(primeira / primeiraPiso);
        razoesRepetida.push_back(repetida / repetidaPiso);
    }
    std::printf("the whole search: %lld rows in %d columns\n", contador, grade->Cols());
    using bench::mediana, bench::mediaCentral;
    bool ok = true;
    if (bench::pedida(PRIMEIRA))
        ok = bench::relatar(PRIMEIRA, {mediana(primeiras), mediana(primeirasPiso), mediaCentral(razoesPrimeira)}, META);
    if (bench::pedida(REPETIDA))
        ok = bench::relatar(REPETIDA, {mediana(repetidas), mediana(repetidasPiso), mediaCentral(razoesRepetida)},
                            META) &&
             ok;
    plataforma::db::liberarTudo();
    return ok ? 0 : 1;
}
