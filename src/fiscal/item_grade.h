#pragma once
// One row of an NF-e item grid (the 25 columns "ITEM" … "IDpRNF") as a click on it takes it into
// the selected-item labels: the texts its ITEM, CODIGO, NOME DO PRODUTO and key cells show. The
// item grid loaders answer one for each row they write, in the grid's order.

#include <QString>

namespace fiscal {

struct ItemDaGrade {
    QString ITEM, CODIGO, NOME_PRODUTO;
    QString IDpRNF;  // the item row's key; empty: a row that selects nothing
};

}  // namespace fiscal
