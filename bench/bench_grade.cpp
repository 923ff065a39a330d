// A search's rows shown in a screen's grid: the grid laid out (TelaProtocolo's column layout:
// cleared to the title row) and filled with 71,000 rows of 30 cells by the shared filler, which
// tells the grid's view once that the rows came. The grid is given its rows as the long searches
// make them (each row's texts in one block, linha_grade.h), the bare view as lists of strings. Timed against a bare QTableView over a plain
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

#include "lado_a_lado.h"

#include "receiving/TelaProtocolo.h"

#include <QApplication>

#include <malloc.h>

#include <cstdio>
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

// The same rows as the long searches now make them, each in the one block the grid keeps.
std::vector<plataforma::ui::LinhaGrade> linhasGrade()
{
    std::vector<plataforma::ui::LinhaGrade> r;
    r.reserve(LINHAS);
    plataforma::ui::MontagemLinha m;
    for (const QStringList& celulas : linhas()) {
        for (const QString& t : celulas) m << t;
        r.push_back(m.tirar());
    }
    return r;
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

    bench::LadoALado lados;
    auto* grade = lados.grade;
    auto* modelo = lados.modelo;
    modelo->colunas = COLUNAS;

    using Linhas = std::vector<QStringList>;
    using LinhasGrade = std::vector<plataforma::ui::LinhaGrade>;
    const auto programa = [&](LinhasGrade l) {
        long long contador = 0;
        receiving::TelaProtocolo::ajustarColunas(*grade, colunas);
        receiving::TelaProtocolo::acrescentarLinhas(*grade, std::move(l), contador);
        bench::esvaziarEventos();
    };
    const auto piso = [&](Linhas l) {
        modelo->trocar(std::move(l));
        bench::esvaziarEventos();
    };

    const QStringList argumentos = QCoreApplication::arguments();
    if (const qsizetype i = argumentos.indexOf(QStringLiteral("--once")); i >= 0 && i + 1 < argumentos.size()) {
        const bool doPiso = argumentos[i + 1] == QLatin1String("floor");
        grade->setRows(1);
        modelo->trocar({});
        Linhas a = linhas(), b = linhas();
        LinhasGrade ga = linhasGrade(), gb = linhasGrade();
        bench::umaVez([&] {
            doPiso ? piso(std::move(a)) : programa(std::move(ga));
            doPiso ? piso(std::move(b)) : programa(std::move(gb));
        });
        return 0;
    }

    // the cells are the rows, the title row above them
    programa(linhasGrade());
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
    // each; each side is given rows made afresh before its clock starts
    // (the texts a side's rows were made from are freed before its clock starts, and so is what
    // the C library keeps of them: the next trim, on the clock, would weigh them on that side)
    const auto tempoPrograma = [&] {
        LinhasGrade l = linhasGrade();
        malloc_trim(0);
        return bench::segundos([&] { programa(std::move(l)); });
    };
    const auto tempoPiso = [&] {
        Linhas l = linhas();
        malloc_trim(0);
        return bench::segundos([&] { piso(std::move(l)); });
    };
    piso(linhas());
    const bench::PrimeiraERepetida m = bench::medirPrimeiraERepetida(31, [&] { lados.esvaziar(); }, tempoPrograma, tempoPiso);
    return bench::relatar(PRIMEIRA, REPETIDA, m, META) ? 0 : 1;
}
