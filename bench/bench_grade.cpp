// A search's rows shown again in a screen's grid: the grid laid out (TelaProtocolo's column
// layout: cleared to the title row) and filled with 71,000 rows of 30 cells. A repeated search
// finds the grid full of the previous search's rows; dropping them costs what a bare view's reset
// does, so the repeated search is timed against the first one (goal 1.3), and beside a bare
// QTableView over a plain table model given the same rows (a figure: the cells' fill is its own
// cost). The cells are compared with the rows once.

#include "comum.h"

#include "receiving/TelaProtocolo.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>

#include <cstdio>
#include <vector>

namespace {

constexpr double META = 1.3;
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

// The bare floor: a table model holding the rows, reset with each search.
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
        beginResetModel();
        linhas_ = std::move(novas);
        endResetModel();
    }

private:
    std::vector<QStringList> linhas_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<Coluna> colunas;
    for (int c = 0; c < COLUNAS; ++c) colunas.push_back({c == 0 ? "ITEM" : "COLUNA", 1000, c == 0 ? 4 : 1});

    QWidget janela;
    auto* grade = new plataforma::ui::Grade(&janela);
    auto* vista = new QTableView(&janela);
    auto* modelo = new ModeloSimples;
    vista->setModel(modelo);
    grade->resize(800, 600);
    vista->resize(800, 600);
    janela.show();

    const auto programa = [&] {
        long long contador = 0;
        receiving::TelaProtocolo::ajustarColunas(*grade, colunas);
        receiving::TelaProtocolo::preencherLinhas(*grade, linhas(), contador);
        QApplication::processEvents();
    };
    const auto piso = [&] {
        modelo->trocar(linhas());
        QApplication::processEvents();
    };

    // the cells are the rows, the title row above them
    programa();
    const std::vector<QStringList> esperadas = linhas();
    bool iguais = grade->Rows() == LINHAS + 1 && grade->Cols() == COLUNAS;
    for (int l = 0; iguais && l < LINHAS; ++l)
        for (int c = 0; iguais && c < COLUNAS; ++c)
            iguais = grade->TextMatrix(l + 1, c) == esperadas[static_cast<size_t>(l)][c];
    if (!iguais) {
        std::printf("the grid's cells are not the search's rows\n");
        return 1;
    }

    // each round: a first search into the grid holding only its title row (the old rows dropped
    // before the clock starts), then the same search repeated over it; and the bare view's
    // repeated reset beside them
    std::vector<double> primeiras, repetidas, razoes, razoesPiso;
    piso();
    for (int rodada = 0; rodada < 9; ++rodada) {
        grade->setRows(1);
        QElapsedTimer t;
        t.start();
        programa();
        const double primeira = static_cast<double>(t.nsecsElapsed()) / 1e9;
        t.restart();
        programa();
        const double repetida = static_cast<double>(t.nsecsElapsed()) / 1e9;
        t.restart();
        piso();
        const double bare = static_cast<double>(t.nsecsElapsed()) / 1e9;
        primeiras.push_back(primeira);
        repetidas.push_back(repetida);
        razoes.push_back(repetida / primeira);
        razoesPiso.push_back(repetida / bare);
    }
    const bench::Medida m{bench::mediana(repetidas), bench::mediana(primeiras), bench::mediana(razoes)};
    const bool ok = bench::relatar(QStringLiteral("repeated search into the grid / first search"), m, META);
    std::printf(
        "figure repeated search into the grid / bare QTableView's repeat: %.2f (the cells' fill, no goal here)\n",
        bench::mediana(razoesPiso));
    return ok ? 0 : 1;
}
