#pragma once
// The technician production list: one technician's work sessions on service orders, with the
// unit, its product, the customer's return note, the customer and the start, finish and length
// of each session, in the 20 columns of the repair-time grid. A session is listed once per
// customer part number of its product (the list keeps one row per joined combination). The
// summary form lists the same rows.

#include "reports/pendency/filtro_pendencia.h"

#include <QStringList>

#include <vector>

namespace reports {

// The rows of the sessions that pass the filters, ordered by service order ("Data Reparo" filters
// the session's finish date).
std::vector<QStringList> CARREGAR_GRIDFICHATECNICA(const FiltroPendencia& f);

}  // namespace reports
