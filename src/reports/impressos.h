#pragma once
// The printouts of the report centre, by the names its print routing answers (ROTA_IMPRESSAO):
// the monthly production report's two layouts and the seven warranty lists are built in; each is
// a member of the one print engine of the pending lists (services::IMPRIMIR_QUADRO). The
// technician and pending-list printouts are registered under their names as they are built. A
// name without a member is a selection that has no printed report yet.

#include "services/quadro_impressao.h"

#include <QString>
#include <QStringList>

namespace reports {

// The member printed under `nome`, in place of a built-in one (nullptr withdraws it).
void REGISTRAR_IMPRESSO(const QString& nome, const services::MembroQuadro* membro);

// The member of a printout name; nullptr when there is none.
const services::MembroQuadro* IMPRESSO_RELATORIO(const QString& nome);

// The names of the built-in printouts.
QStringList NOMES_IMPRESSOS_RELATORIO();

}  // namespace reports
