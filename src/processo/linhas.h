#pragma once
// A list's rows as a screen shows them: the typed rows a procedure answers (each a record with its
// key, offering the cells its grid shows: `QStringList celulas() const`, or the cells it holds as
// `QStringList celulas`) written whole into the grid under its caption row. The screen keeps the
// rows it wrote and reads a clicked row's key and values from them, never back from the grid's
// cells.

#include "platform/grade.h"

#include <QStringList>

#include <iterator>
#include <vector>

namespace processo {

// The cells of each row, in the rows' order.
template <class Linhas>
std::vector<QStringList> celulasDasLinhas(const Linhas& linhas)
{
    std::vector<QStringList> celulas;
    celulas.reserve(std::size(linhas));
    for (const auto& l : linhas) {
        if constexpr (requires { l.celulas(); }) celulas.push_back(l.celulas());
        else celulas.push_back(l.celulas);
    }
    return celulas;
}

// The rows written into the grid from row `primeira` on (the first under the captions unless
// said), the grid growing to hold them; the current cell stays.
template <class Linhas>
void escreverLinhas(plataforma::ui::ModeloGrade& grade, const Linhas& linhas, int primeira = 1)
{
    grade.escreverLinhas(primeira, celulasDasLinhas(linhas));
}

// The row of the list shown in grid row `linhaDaGrade` (the first row under the captions is the
// list's first); nothing for the caption row or a row past the list.
template <class Linha>
const Linha* linhaDaGrade(const std::vector<Linha>& linhas, int linhaDaGrade, int primeira = 1)
{
    const int i = linhaDaGrade - primeira;
    if (i < 0 || i >= static_cast<int>(linhas.size())) return nullptr;
    return &linhas[static_cast<size_t>(i)];
}

// Every cell of grid row `linha` in the colour `cor`: the background (or, with
// &ModeloGrade::setCellForeColor, the text). The current cell is left on that row's last column.
inline void colorirLinha(
    plataforma::ui::ModeloGrade& grade, int linha, long long cor,
    void (plataforma::ui::ModeloGrade::*colorir)(long long) = &plataforma::ui::ModeloGrade::setCellBackColor)
{
    grade.setRow(linha);
    for (int c = 0; c < grade.Cols(); ++c) {
        grade.setCol(c);
        (grade.*colorir)(cor);
    }
}

}  // namespace processo
