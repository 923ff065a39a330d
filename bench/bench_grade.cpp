// A search's rows shown in a screen's grid: the grid laid out (TelaProtocolo's column layout:
// cleared to the title row) and filled with 71,000 rows of 30 cells by the shared filler, which
// tells the grid's view once that the rows came. Timed against a bare QTableView over a plain
// table model given the same rows (inserted into its empty model, or resetting it) and showing
// the same cells in the same places beside it, side by side in each round, the one that goes
// first swapping every round: the first search into the grid holding only its title row (goal
// 1.15), and the same search repeated over the full grid (goal 1.15; the old rows are dropped on
// the clock, as the bare view's reset drops its own: a grid that emptied its old cells one by one
// before dropping them would miss it). Each side is given rows made afresh before its clock
// starts (the search that makes them is timed by bench_volume; made on the clock, their
// allocations weigh on whichever side the other left the heap to), and runs its events down to
// the last before its clock stops. The cells are compared with the rows once.
// "--once program" (or "--once floor") runs that side's first and repeated search once and times
// nothing, for a profiler (valgrind --tool=callgrind --collect-atstart=no
// --toggle-collect='*umaVez*'; the profiler's own allocator hides the C library's).

#include "comum.h"

#include "receiving/TelaProtocolo.h"

#include "platform/ui.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>

#include <cstdio>
#include <malloc.h>
#include <functional>
#include <vector>

namespace {

constexpr double META = 1.15;  // the grid against the bare view
constexpr int LINHAS = 71000;
constexpr int COLUNAS = 30;

struct Coluna {
    const char* titulo;
    int largura;
    int alinhamento;
};

// The rows as a search answers them: texts made afresh each time (as a query's values are).
std::vector<QStringList> linhas()
{
    std::vector<QStringList> r;
    r.reserve(LINHAS);
    for (int l = 0; l < LINHAS; ++l) {
        QStringList celulas;
        celulas.reserve(COLUNAS);
        for (int c = 0; c < COLUNAS; ++c)
            celulas << (c % 3 == 0 ? QString::number(1000000 + l * 7 + c)
                                   : QStringLiteral("TEXTO %1 DA COLUNA %2").arg(l).arg(c));
        r.push_back(std::move(celulas));
    }
    return r;
}

// The bare floor: a table model holding the rows; rows into an empty model are inserted, rows
// over old ones reset the model.
class ModeloSimples : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& pai) const override { return pai.isValid() ? 0 : static_cast<int>(linhas_.size()); }
    int columnCount(const QModelIndex& pai) const override { return pai.isValid() ? 0 : COLUNAS; }
    QVariant data(const QModelIndex& i, int papel) const override
    {
        if (papel != Qt::DisplayRole) return {};
        return linhas_[static_cast<size_t>(i.row())][i.column()];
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

// The events a side left, down to the last: a view's layout after a reset runs from a timer and
// paints again, which a single pass would leave to the side that comes next.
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
    const QString PRIMEIRA = QStringLiteral("first search into the grid / bare QTableView's first");
    const QString REPETIDA = QStringLiteral("repeated search into the grid / bare QTableView's repeat");
    if (!bench::pedida(PRIMEIRA) && !bench::pedida(REPETIDA)) return 0;
    std::vector<Coluna> colunas;
    for (int c = 0; c < COLUNAS; ++c) colunas.push_back({c == 0 ? "ITEM" : "COLUNA", 1000, c == 0 ? 4 : 1});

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
    // the bare view shows the same cells in the same places: the grid's row height and column
    // widths, no header sections (the grid's title row is a row of cells)
    vista->horizontalHeader()->hide();
    vista->verticalHeader()->hide();
    vista->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    vista->verticalHeader()->setMinimumSectionSize(1);
    vista->verticalHeader()->setDefaultSectionSize(plataforma::ui::px(plataforma::ui::ModeloGrade::ALTURA_LINHA));
    vista->horizontalHeader()->setMinimumSectionSize(0);
    vista->horizontalHeader()->setDefaultSectionSize(plataforma::ui::px(1000));

    using Linhas = std::vector<QStringList>;
    const auto programa = [&](Linhas l) {
        long long contador = 0;
        receiving::TelaProtocolo::ajustarColunas(*grade, colunas);
        receiving::TelaProtocolo::preencherLinhas(*grade, std::move(l), contador);
        esvaziarEventos();
    };
    const auto piso = [&](Linhas l) {
        modelo->trocar(std::move(l));
        esvaziarEventos();
    };

    const QStringList argumentos = QCoreApplication::arguments();
    if (const qsizetype i = argumentos.indexOf(QStringLiteral("--once")); i >= 0 && i + 1 < argumentos.size()) {
        const bool doPiso = argumentos[i + 1] == QLatin1String("floor");
        grade->setRows(1);
        modelo->trocar({});
        Linhas a = linhas(), b = linhas();
        umaVez([&] {
            doPiso ? piso(std::move(a)) : programa(std::move(a));
            doPiso ? piso(std::move(b)) : programa(std::move(b));
        });
        return 0;
    }

    // the cells are the rows, the title row above them
    programa(linhas());
    const std::vector<QStringList> esperadas = linhas();
    bool iguais = grade->Rows() == LINHAS + 1 && grade->Cols() == COLUNAS;
    for (int l = 0; iguais && l < LINHAS; ++l)
        for (int c = 0; iguais && c < COLUNAS; ++c)
            iguais = grade->TextMatrix(l + 1, c) == esperadas[static_cast<size_t>(l)][c];
    if (!iguais) {
        std::printf("the grid's cells are not the search's rows\n");
        return 1;
    }

    // each round: a first search into the grid holding only its title row and into an empty bare
    // view (the old rows dropped before the clock starts), then the same search repeated over
    // each; the grid and the bare view take turns at going first
    const auto tempo = [](const std::function<void(Linhas)>& lado) {
        Linhas l = linhas();
        QElapsedTimer t;
        t.start();
        lado(std::move(l));
        // each side pays for the memory it freed: the C library merges freed blocks at a later
        // allocation, which would otherwise fall on whichever side comes next
        malloc_trim(0);
        return static_cast<double>(t.nsecsElapsed()) / 1e9;
    };
    std::vector<double> primeiras, repetidas, primeirasPiso, repetidasPiso, razoesPrimeira, razoesRepetida;
    piso(linhas());
    for (int rodada = 0; rodada < 31; ++rodada) {
        grade->setRows(1);
        modelo->trocar({});
        esvaziarEventos();
        malloc_trim(0);
        double primeira = 0, repetida = 0, primeiraPiso = 0, repetidaPiso = 0;
        if (rodada % 2 == 0) {
            primeira = tempo(programa);
            primeiraPiso = tempo(piso);
            repetida = tempo(programa);
            repetidaPiso = tempo(piso);
        } else {
            primeiraPiso = tempo(piso);
            primeira = tempo(programa);
            repetidaPiso = tempo(piso);
            repetida = tempo(programa);
        }
        primeiras.push_back(primeira);
        repetidas.push_back(repetida);
        primeirasPiso.push_back(primeiraPiso);
        repetidasPiso.push_back(repetidaPiso);
        razoesPrimeira.push_back(primeira / primeiraPiso);
        razoesRepetida.push_back(repetida / repetidaPiso);
    }
    using bench::mediana, bench::mediaCentral;
    bool ok = true;
    if (bench::pedida(PRIMEIRA))
        ok = bench::relatar(PRIMEIRA, {mediana(primeiras), mediana(primeirasPiso), mediaCentral(razoesPrimeira)}, META);
    if (bench::pedida(REPETIDA))
        ok = bench::relatar(REPETIDA, {mediana(repetidas), mediana(repetidasPiso), mediaCentral(razoesRepetida)},
                            META) &&
             ok;
    return ok ? 0 : 1;
}
