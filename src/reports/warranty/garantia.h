#pragma once
// The service-warranty report: one row per return-note item that came back, with its order,
// product, customer part number, the inbound fiscal entry of its receipt protocol, the customer's
// invoice, the account, purchase order, sector, the bench position and its technician, the exit
// control and shipment protocol, the outgoing NF-e, the customer's 52S label and the status.

#include "reports/producao_mensal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace reports {

// "ID" … "STATUS DO PROCESSO": the 31 columns of the warranty grid.
const std::vector<ColunaProducao>& COLUNAS_GARANTIA();

// What the warranty report reads of the report centre's filters, as the controls hold them.
// The date column: "Data Emissão" the order's entry date (the year alone: the item's own date),
// "Data NFE" the customer invoice's.
struct FiltroGarantia : FiltroParteData {
    QString cREL;  // "96", "97", "98": the items of account 316, 416, 516
    QString CODPROD, NR_OCC, SIT_ITEM;
    QString ordem;
};

// A row of the warranty grid: the return-note item (its key IDRNF, its order) with the cells every
// item list shows of it, then what the warranty adds.
struct LinhaGarantia {
    QString IDRNF, NR_OS;
    QStringList item;      // the item's 27 cells, "ID" on (the order in the second)
    QString ETIQUETA_52S;  // "52S" + part number + "BRCE" + year, week, type, sequence; none when a part is missing
    QString TECNICO, DT_FTEC, STATUS;
    // The grid's 31 cells.
    QStringList celulas() const;
};

// The grid's rows, one per joined combination, in the ordering chosen; DIAS counted to `hoje`.
std::vector<LinhaGarantia> CARREGAR_GARANTIA_SERVICO(const FiltroGarantia& f, const QDate& hoje);

}  // namespace reports
