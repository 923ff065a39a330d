/*
 * Sizes the grid to one row more than the data, then fills eight columns per row.
 */
#include "platform/grade.h"

void sondaLinhas(plataforma::ui::ModeloGrade& g, const std::vector<QStringList>& linhas)
{
    g.setRows(static_cast<int>(linhas.size()) + 1);
    // value(c) gives an empty text where a row holds fewer than eight.
    for (int l = 0; l < static_cast<int>(linhas.size()); ++l)
        for (int c = 0; c < 8; ++c) g.setTextMatrix(l + 1, c, linhas[static_cast<size_t>(l)].value(c));
}
