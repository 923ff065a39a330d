/*
 * Reads cells in a for loop and again in a do-while, collecting the texts in one list.
 */
#include "platform/grade.h"

QStringList sondaLeitura(plataforma::ui::ModeloGrade& GRIDDADOS)
{
    QStringList marcadas;
    for (int l = 1; l < GRIDDADOS.Rows(); ++l)
        if (GRIDDADOS.TextMatrix(l, 0) == QLatin1String("SIM")) marcadas << GRIDDADOS.TextMatrixDoTitulo(l, "OS");
    int r = 1;
    // The body runs before the test, so row 1 is selected even when Rows() is 1.
    do {
        GRIDDADOS.setRow(r);
        marcadas << GRIDDADOS.text();
    } while (++r < GRIDDADOS.Rows());
    return marcadas;
}
