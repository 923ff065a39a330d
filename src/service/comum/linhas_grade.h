#pragma once
// A grid filled from typed rows: each row a struct that gives its cells (`QStringList celulas()
// const`, column 0 first), written in one block by the grid's own writer. The screen keeps the
// rows it showed and reads a clicked row's key from them, never from the grid's cells.

#include "platform/grade.h"

#include <QStringList>

#include <vector>

namespace service::linhas {

// The rows' cells into the grid from row `primeira` on (the grid grows to hold them, never
// shrinks; the current cell stays).
template <class Linha>
void escrever(plataforma::ui::ModeloGrade& grade, int primeira, const std::vector<Linha>& linhas)
{
    std::vector<QStringList> celulas;
    celulas.reserve(linhas.size());
    for (const Linha& l : linhas) celulas.push_back(l.celulas());
    grade.escreverLinhas(primeira, std::move(celulas));
}

// The rows below the caption row, as a loader that adds them one by one leaves the grid: the rows
// of an earlier load gone, one grid row per row, the current row the last one (the caption row
// when there is none).
template <class Linha>
void preencher(plataforma::ui::ModeloGrade& grade, const std::vector<Linha>& linhas)
{
    grade.setRows(1);
    escrever(grade, 1, linhas);
    grade.setRow(grade.Rows() - 1);
}

// The row of the grid's row `linha` (the first row below the caption is the rows' first); none
// for the caption row or a row past them.
template <class Linha>
const Linha* daLinha(const std::vector<Linha>& linhas, int linha, int primeira = 1)
{
    const int i = linha - primeira;
    if (i < 0 || i >= static_cast<int>(linhas.size())) return nullptr;
    return &linhas[static_cast<size_t>(i)];
}

}  // namespace service::linhas
