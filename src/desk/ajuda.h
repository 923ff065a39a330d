#pragma once
// The help dialog's rules: the help text of the topic a screen asked for, and the status lookup
// over the family's status codes (ztr_status) with the name of each status's exit process.
//
// The help dialog and the screens it opens (failure reports, correction register) read their
// topic and the statuses here; none of these procedures writes a row.

#include "codigos.h"

#include <QString>

#include <optional>

namespace desk {

// The help text of a topic: the text of the context the opening screen kept
// (G_CONTEXTO_RECEBIDO), compared exactly (letter case and blanks included); any other context
// gets the general text.
QString TEXTO_AJUDA(const QString& CONTEXTO);

// One status as the lookup shows it, every value as text (empty for Null).
struct StatusSps {
    QString SPS;
    QString STATUS;
    QString IDsps;
    QString DETALHE;
    QString OUT_PSE;
    QString PROCESSO;  // the name of the exit process in the process catalogue
};

// The status of that code with its exit process (no condition on SIT_REG of either table);
// nothing when no status has the code.
std::optional<StatusSps> BUSCAR_STATUS_SPS(long long SPS);

}  // namespace desk
