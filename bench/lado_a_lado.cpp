/*
 * Builds a window with the program's grid and a plain table view over lists of strings, and runs
 * the rounds that compare two such sides. Ratios are formed inside a round, from times taken close
 * together, and only summarised at the end. The rounds know nothing of the window: the callbacks
 * passed in do the searches and answer their seconds.
 */
#include "lado_a_lado.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>

#include <malloc.h>

#include <algorithm>

namespace bench {

int ModeloSimples::rowCount(const QModelIndex& pai) const
{
    // Only the invisible root has rows; a cell answers 0, as Qt expects of a table that is not a
    // tree.
    return pai.isValid() ? 0 : static_cast<int>(linhas_.size());
}

int ModeloSimples::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : colunas;
}

QVariant ModeloSimples::data(const QModelIndex& i, int papel) const
{
    if (papel != Qt::DisplayRole) return {};
    // A row shorter than the column count gives an empty string here, but the row index itself is
    // not checked.
    return linhas_[static_cast<size_t>(i.row())].value(i.column());
}

void ModeloSimples::trocar(std::vector<QStringList> novas)
{
    if (linhas_.empty() && !novas.empty()) {
        // The last index is inclusive: three rows are announced as 0 to 2.
        beginInsertRows({}, 0, static_cast<int>(novas.size()) - 1);
        linhas_ = std::move(novas);
        endInsertRows();
        return;
    }
    beginResetModel();
    linhas_ = std::move(novas);
    endResetModel();
}

void esvaziarEventos()
{
    // Given a time limit, processEvents() also takes the events that arise while it works, until
    // none is left or 1000 ms have gone by.
    QApplication::processEvents(QEventLoop::AllEvents, 1000);
}

// Kept out of line so that the function stays a symbol of its own in the calls.
__attribute__((noinline)) void umaVez(const std::function<void()>& lado)
{
    lado();
}

double segundos(const std::function<void()>& lado)
{
    QElapsedTimer t;
    t.start();
    lado();
    malloc_trim(0);
    return static_cast<double>(t.nsecsElapsed()) / 1e9;
}

LadoALado::LadoALado()
    : grade(new plataforma::ui::Grade(&janela)), vista(new QTableView(&janela)), modelo(new ModeloSimples)
{
    janela.resize(1600, 600);
    vista->setModel(modelo);
    grade->setGeometry(0, 0, 800, 600);
    vista->setGeometry(800, 0, 800, 600);
    janela.show();
    vista->horizontalHeader()->hide();
    vista->verticalHeader()->hide();
    vista->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The minimum sizes are lowered here and below so that the style's own minimum does not hold
    // rows or columns above the grid's sizes.
    vista->verticalHeader()->setMinimumSectionSize(1);
    vista->verticalHeader()->setDefaultSectionSize(plataforma::ui::px(plataforma::ui::ModeloGrade::ALTURA_LINHA));
    vista->horizontalHeader()->setMinimumSectionSize(0);
    vista->horizontalHeader()->setDefaultSectionSize(plataforma::ui::px(1000));
}

void LadoALado::esvaziar()
{
    grade->setRows(1);
    modelo->trocar({});
    esvaziarEventos();
    malloc_trim(0);
}

PrimeiraERepetida medirPrimeiraERepetida(int rodadas, const std::function<void()>& antes,
                                         const std::function<double()>& programa,
                                         const std::function<double()>& piso, double meta, int minimas, bool repetir)
{
    std::vector<double> primeiras, repetidas, primeirasPiso, repetidasPiso, razoesPrimeira, razoesRepetida;
    const auto pior = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        // Leaves out the highest quarter, rounded down, and answers the highest of the rest: of 7
        // ratios the second highest, of 11 the third highest.
        return v.empty() ? 0 : v[v.size() - 1 - v.size() / 4];
    };
    for (int rodada = 0; rodada < rodadas; ++rodada) {
        antes();
        double primeira = 0, repetida = 0, primeiraPiso = 0, repetidaPiso = 0;
        // Both first searches come before either repeated one, so each repetition runs over the
        // rows its own side has just shown.
        if (rodada % 2 == 0) {
            primeira = programa();
            primeiraPiso = piso();
            if (repetir) {
                repetida = programa();
                repetidaPiso = piso();
            }
        } else {
            primeiraPiso = piso();
            primeira = programa();
            if (repetir) {
                repetidaPiso = piso();
                repetida = programa();
            }
        }
        primeiras.push_back(primeira);
        primeirasPiso.push_back(primeiraPiso);
        razoesPrimeira.push_back(primeira / primeiraPiso);
        if (repetir) {
            repetidas.push_back(repetida);
            repetidasPiso.push_back(repetidaPiso);
            razoesRepetida.push_back(repetida / repetidaPiso);
        }
        // With a goal of 1.5 and FOLGA at 0.9 the rounds stop once the ratio is at most 1.35. A
        // goal of 0 turns this off and every round runs.
        if (meta > 0 && rodada + 1 >= minimas && pior(razoesPrimeira) <= FOLGA * meta &&
            (!repetir || pior(razoesRepetida) <= FOLGA * meta))
            break;
    }
    return {{mediana(primeiras), mediana(primeirasPiso), mediaCentral(razoesPrimeira)},
            {mediana(repetidas), mediana(repetidasPiso), mediaCentral(razoesRepetida)}};
}

bool relatar(const QString& primeira, const QString& repetida, const PrimeiraERepetida& m, double meta)
{
    bool ok = true;
    if (pedida(primeira)) ok = relatar(primeira, m.primeira, meta);
    // relatar() stands before ok so that the second line is printed even when the first missed its
    // goal. With neither name asked for, the answer is true.
    if (pedida(repetida)) ok = relatar(repetida, m.repetida, meta) && ok;
    return ok;
}

}  // namespace bench
