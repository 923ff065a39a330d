/*
 * Writes cells through two named lambdas, so the loops that call them show no cell access of their
 * own.
 */
#include "platform/grade.h"

void sondaLambda(plataforma::ui::ModeloGrade& g, const QStringList& nomes)
{
    const auto escrever = [&](int linha, const QString& nome) {
        g.setTextMatrix(linha, 1, nome);
    };
    auto marcar = [&g](int linha) { g.setTextMatrix(linha, 0, QStringLiteral("SIM")); };
    // Index 0 of the list goes to row 1; row 0 is left alone.
    for (int l = 0; l < nomes.size(); ++l) escrever(l + 1, nomes.at(l));
    int r = 1;
    while (r < g.Rows()) marcar(r++);
}
