#pragma once
// The printed technician production sheet "11114-ROSFIHCTEC": the technician list printed on a
// landscape sheet (rows at Arial 8, 38 grid rows on the first page and 54 on each further one),
// with the chosen process as title, the party, product, department and sector and invoice lines
// of the filters in use, the period and the count. A list filtered by a customer
// ("+RAZAO", "+RAZAO+SETOR", "+RAZAO+PRODUTO", "+RAZAO+PRODUTO+SETOR") prints the technician
// where the customer stands and the day the repair finished at column 187 ("SETOR" left out for
// the keys with "+SETOR"), on every page alike.

#include "services/quadro_impressao.h"

#include <QString>
#include <QStringList>

namespace reports {

// The printout by its name, "DOC_IMPR_50".
const services::CatalogoQuadros& IMPRESSOS_TECNICO();

}  // namespace reports
