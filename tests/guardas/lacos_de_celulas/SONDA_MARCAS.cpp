/*
 * Marks column 0 of each row from 1 on with "SIM" in a while loop.
 */
#include "platform/grade.h"

void sondaMarcas(plataforma::ui::ModeloGrade& g)
{
    int r = 1;
    while (r < g.Rows()) {
        g.setTextMatrix(r, 0, QStringLiteral("SIM"));
        ++r;
    }
}
