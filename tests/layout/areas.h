#pragma once
// The areas whose screens the layout check walks, and which screens each one registers.

#include "telas_programa.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace layout {

// Every area the program registers screens of (src/app/telas_programa.h): a new area is walked
// without a change here.
inline const std::vector<const char*> AREAS = [] {
    std::vector<const char*> r;
    for (const app::AreaTelas& a : app::AREAS_TELAS) r.push_back(a.area);
    return r;
}();

// Registers the screens of every area, as the program does (for the calling test), and answers the names of
// those of one area: the screens its REGISTRAR_TELAS registers (core: also the screens not
// built yet, which it stands in for).
QStringList telasDaArea(const QString& area);

}  // namespace layout
