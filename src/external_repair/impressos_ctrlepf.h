#pragma once
// The printed lists of the two external-repair list screens: members of the pending-list print
// frame (services/quadro_impressao.h). The query (CTRLEPROD_FRMCTRLEPF_CSTA) prints one list per
// report kind (130 to 133); the report screen (CTRLEPROD_FRMCTRLEPF_CSTRELEST) prints the lists
// its print dispatch names (RELATORIO_IMPRESSO_CTRLEPF) and the fiscal-pending statistics by
// customer. Each reads the grid of the last search by its headings and the screen's controls.

#include "services/quadro_impressao.h"

#include <QString>
#include <QStringList>

namespace external_repair {

// The query's list of a report kind ("130" … "133"); nullptr for any other.
const services::MembroQuadro* IMPRESSO_CONSULTA_CTRLEPF(const QString& cREL);
// The report kinds that have a list.
QStringList RELATORIOS_IMPRESSOS_CONSULTA_CTRLEPF();

// The report screen's printout of that name ("RELATORIO_ENVIORMT", … "RELATORIO_PDCIAFISCAL_RS");
// nullptr for any other.
const services::MembroQuadro* IMPRESSO_CTRLEPF(const QString& nome);
// The names of every printout of the report screen.
QStringList NOMES_IMPRESSOS_CTRLEPF();

}  // namespace external_repair
