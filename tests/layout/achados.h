#pragma once
// The findings of the layout check by area: a readable report file per area and check, and the
// allow-list of each area (tests/layout/permitidos/<area>.txt), whose findings are reported but
// do not fail the check while the area is being fixed. See tests/layout/README.md.

#include "verificacao.h"

#include <QString>

#include <vector>

namespace layout {

// Writes the report of one check ("telas" or "impressos") over one area, findings grouped by
// screen or layout, each marked when its area's allow-list holds it, and the list's entries no
// longer found; answers the findings the allow-list does not hold (the check fails on them).
// With TALVEXO_LAYOUT_PERMITIR=1 in the environment the area's allow-list is rewritten to hold
// this check's findings as they are (the entries of the other check are kept).
std::vector<Achado> relatar(const QString& verificacao, const QString& area, const std::vector<Achado>& achados);

// Whether the allow-list of some area holds that finding (a check of named states, which belong
// to no one area's walk, reads them all).
bool permitidoEmAlgumaArea(const Achado& achado);

// The report file of that check and area.
QString arquivoRelatorio(const QString& verificacao, const QString& area);

// The failure message of the findings not allowed.
std::string mensagemFalha(const QString& verificacao, const QString& area, const std::vector<Achado>& novos);

}  // namespace layout
