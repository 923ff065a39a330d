#pragma once
// The printouts of the report centre, by the names its print routing answers (ROTA_IMPRESSAO).
// Each printout is a member of the one print engine of the pending lists
// (services::IMPRIMIR_QUADRO); the production, warranty, technician and pending-list printouts
// register their member under their name as they are built. A name without a member is a
// selection that has no printed report yet.

#include "services/quadro_impressao.h"

#include <QString>

namespace reports {

// The member printed under `nome` (nullptr removes it).
void REGISTRAR_IMPRESSO(const QString& nome, const services::MembroQuadro* membro);

// The member of a printout name; nullptr when there is none.
const services::MembroQuadro* IMPRESSO_RELATORIO(const QString& nome);

}  // namespace reports
