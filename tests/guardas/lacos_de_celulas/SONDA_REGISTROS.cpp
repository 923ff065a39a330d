/*
 * Grows the grid by one row per record and writes the record's two fields there.
 */
#include "platform/grade.h"

struct SondaRegistro {
    QString numero;
    QString nome;
};

void sondaRegistros(plataforma::ui::ModeloGrade& GRIDDADOS, const std::vector<SondaRegistro>& registros)
{
    int linha = 0;
    for (const SondaRegistro& r : registros) {
        ++linha;
        // Row indexes start at 0, so the first record, in row 1, needs two rows.
        GRIDDADOS.setRows(linha + 1);
        GRIDDADOS.setTextMatrix(linha, 0,
                                r.numero);
        GRIDDADOS.setTextMatrix(linha, 1, r.nome);
    }
}
