#pragma once
// A statement's records written on a grid, one row each.

#include "services/grades.h"

#include "platform/db.h"

namespace fiscal {

// Each record of `rs` on a row of its own from row 1 on, written by `linha` (the first makes
// room for itself; without records the grid keeps its title row alone). Answers the rows written.
template <typename Linha>
long long preencherLinhas(plataforma::ui::ModeloGrade& g, plataforma::db::Recordset& rs, Linha linha)
{
    long long n = 0;
    for (; !rs.eof(); rs.moveNext()) {
        if (n == 0) services::grade::prepararPrimeiraLinha(g);
        else services::grade::acrescentarLinha(g);
        ++n;
        linha(rs);
    }
    return n;
}

}  // namespace fiscal
