#pragma once
// The printed layouts of the receiving department's pending reports: members of the pending-list
// print frame (services/quadro_impressao.h), each by the name the screen's print dispatch gives.

#include "services/quadro_impressao.h"

#include <QString>
#include <QStringList>

namespace receiving {

// The layout of that name; nullptr when there is none.
const services::MembroQuadro* IMPRESSO_DEREC(const QString& nome);
// The names of every layout.
QStringList NOMES_IMPRESSOS_DEREC();

}  // namespace receiving
