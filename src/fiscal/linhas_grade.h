#pragma once
// A statement's records written on a grid, one row each, and the NF-e item rows written so; the
// fiscal procedures' own (no screen includes it).

#include "item_grade.h"

#include "services/grades.h"

#include "platform/db.h"
#include "platform/decimal.h"

namespace fiscal {

// One item row of the NF-e item grid (AJUSTAR_GRADE_ITENS_TERCEIRO) from a row of the note's items
// (FISCAL_ARQLF_RELNOTA with its product and CST): the item number in the first cell (left as it is
// when Null), then "Código" … "IDpRNF".
void ESCREVER_LINHA_ITEM_NFE(plataforma::ui::ModeloGrade& GRADE, const plataforma::db::Recordset& rs);
// Adds the row's qCom to `soma` (a text value by its leading number); Null adds nothing.
void SOMAR_QUANTIDADE_ITEM_NFE(plataforma::Decimal& soma, const plataforma::db::Recordset& rs);
// That row as the item grid shows it to a click (its ITEM, CODIGO, NOME_PRODUTO and IDpRnf).
ItemDaGrade ITEM_DA_GRADE(const plataforma::db::Recordset& rs);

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
