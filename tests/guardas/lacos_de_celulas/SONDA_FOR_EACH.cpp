/*
 * Writes grid cells from lambdas handed to std::for_each and its ranges form, with no loop
 * statement.
 */
#include "platform/grade.h"

#include <algorithm>

void sondaForEach(plataforma::ui::ModeloGrade& GRIDDADOS, const std::vector<QString>& nomes)
{
    int linha = 0;
    std::for_each(nomes.begin(), nomes.end(), [&](const QString& nome) {
        // The increment comes first, so the first name lands in row 1.
        GRIDDADOS.setTextMatrix(++linha, 0, nome);
    });
    std::ranges::for_each(nomes, [&](const QString& nome) { GRIDDADOS.setTextMatrix(1, 1, nome); });
}
