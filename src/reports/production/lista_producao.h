#pragma once
// The production list condensed into the receiving reports' work table zxtemp_relderec: the
// active service orders among the report centre's filters, grouped by the ticked grouping keys
// (product, incoming note, party, cost account, item situation, sector, status), one row per
// group numbered in order of first appearance, QTDE the orders of the group.

#include "reports/relatorio_centro.h"

#include <QString>

namespace reports {

// What the production list reads of the report centre's filters, as the controls hold them.
// The date column: "EMISSÃO" the order's entry, "NF ENTRADA" the incoming note's, "Data Dispo"
// the availability's; a headquarters taken with its branches: the groups carry the trade names.
struct FiltroListaProducao : FiltroParteData {
    QString cREL;  // "75" keeps the orders whose service record has STS 1
    QString CODPROD, NR_OCC, SIT_ITEM;
    AgrupamentoSintetico caixas;
};

// This workstation's rows of zxtemp_relderec replaced, in one unit of work, by the groups of
// the orders selected: each order counted once (its first joined row gives its values), a Null
// key value a group of its own, UF the state of the party's address. Answers the groups written.
int CARREGAR_GRIDPRODUCAO_SINTETICA(const FiltroListaProducao& f, const QString& computador);

}  // namespace reports
