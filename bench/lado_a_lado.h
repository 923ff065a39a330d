#pragma once
// What the grid benchmarks share: a screen's grid and a bare QTableView over a plain table model
// beside it in one window, showing the same cells in the same places, and the rounds that time a
// first search into each and the same search repeated over each, the one that goes first swapping
// every round.

#include "comum.h"

#include "platform/controle_grade.h"
#include "platform/ui.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <QWidget>

#include <functional>
#include <vector>

namespace bench {

// The bare floor's model: a table model holding the rows as given; rows into an empty model are
// inserted, rows over old ones reset the model.
class ModeloSimples : public QAbstractTableModel {
public:
    int colunas = 0;
    int rowCount(const QModelIndex& pai) const override;
    int columnCount(const QModelIndex& pai) const override;
    QVariant data(const QModelIndex& i, int papel) const override;
    void trocar(std::vector<QStringList> novas);

private:
    std::vector<QStringList> linhas_;
};

// The events a side left, down to the last: a view's layout after a reset runs from a timer and
// paints again, which a single pass would leave to the side that comes next.
void esvaziarEventos();

// Runs `lado` once; the name a profiler's toggle looks for (--toggle-collect='*umaVez*').
void umaVez(const std::function<void()>& lado);

// The seconds `lado` takes; each side pays for the memory it freed (the C library merges freed
// blocks at a later allocation, which would otherwise fall on whichever side comes next).
double segundos(const std::function<void()>& lado);

// The grid and the bare view side by side, neither over the other, in one screen; the bare view
// shows the same cells in the same places: the grid's row height and column widths, no header
// sections (the grid's title row is a row of cells).
struct LadoALado {
    LadoALado();
    plataforma::ui::Form janela{QStringLiteral("BENCH_LADO_A_LADO")};
    plataforma::ui::Grade* grade;
    QTableView* vista;
    ModeloSimples* modelo;
    // The grid cleared to its title row and the bare view emptied, their events run and the
    // memory they freed given back, before a round's clocks start.
    void esvaziar();
};

struct PrimeiraERepetida {
    Medida primeira, repetida;
};
// `rodadas` rounds: each `antes` (off the clock), then a first search into each side and the
// same search repeated over each, the program and the floor taking turns at going first;
// `programa` and `piso` answer the seconds one search of theirs took. Given the goal (`meta`), the
// rounds stop after `minimas` once the worst ratio of the middle half of both stands within
// FOLGA of it (comum.h); `repetir` false times the first search alone.
PrimeiraERepetida medirPrimeiraERepetida(int rodadas, const std::function<void()>& antes,
                                         const std::function<double()>& programa,
                                         const std::function<double()>& piso, double meta = 0, int minimas = 0,
                                         bool repetir = true);
// Prints the ratios asked for among the two; answers whether each printed is within `meta`.
bool relatar(const QString& primeira, const QString& repetida, const PrimeiraERepetida& m, double meta);

}  // namespace bench
