#pragma once
// The printed layouts of the pending-items inquiry: members of the pending-list print frame
// (services/quadro_impressao.h), the repair list and the outbound list by party and invoice, both
// over the inquiry's item list.

#include "services/quadro_impressao.h"

#include <QString>
#include <QStringList>

namespace receiving {

// The layout of that name ("RELATORIO_PDCIAREPARO", "RELATORIO_PDCIAFISCALSAIDA_RSNF"); nullptr
// when there is none.
const services::MembroQuadro* IMPRESSO_INQUERITO(const QString& nome);
// The names of both layouts.
QStringList NOMES_IMPRESSOS_INQUERITO();

}  // namespace receiving
