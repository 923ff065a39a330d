#pragma once
// A grid's cells read from a statement's records by a field table (services/grades.h): for the
// procedures that read the rows; a screen gets the cells (or its typed rows) from them and never
// a recordset.

#include "grades.h"

#include "platform/db.h"

#include <QStringList>

#include <span>
#include <vector>

namespace services::grade {

// Writes the fields into the current row of the grid, the first into column `primeira`, each
// further one into the next column.
void escreverCampos(ModeloGrade& g, const plataforma::db::Recordset& rs, std::span<const Campo> campos,
                    int primeira = 0);

// The cells of every record of `rs`, each field as escreverCampos writes it: one list a record, its
// fields in the table's order.
std::vector<QStringList> celulasDosCampos(plataforma::db::Recordset rs, std::span<const Campo> campos);

}  // namespace services::grade
