#pragma once
// The areas whose screens the layout check walks, and which screens each one registers.

#include <QString>
#include <QStringList>

namespace layout {

inline const char* const AREAS[] = {"core", "desk", "dialogs", "registers", "receiving", "service", "external_repair",
                                     "fiscal_detail", "billing", "reports", "purchasing"};

// Registers the screens of every area, as the program does (once), and answers the names of
// those of one area: the screens its REGISTRAR_TELAS registers (core: also the screens not
// built yet, which it stands in for).
QStringList telasDaArea(const QString& area);

}  // namespace layout
