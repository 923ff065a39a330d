#pragma once
// Small checks of a service order's step: a new internal control number, the order's
// checklist, and the control kind of an external repair after a recent return. Each opens and
// closes the shared connection; none touches G_VER.

#include <QString>

namespace services {

// A new internal control number ("P" and six digits; a typed number of seven digits is
// written "P000000"): false, with the length message, when it is not seven characters or not
// "P" and six digits after the rewrite; false, with "CTRL INTERNO REPIDITO …", when an open
// order already carries it.
bool VALIDAR_CTRL_INTERNO(const QString& CTRL_INTERNO);

// True when the order's checklist was done (CHK "OK") or the order has no position record;
// otherwise the checklist message and false.
bool VERIFICAR_CHECKLIST_OS(long long NR_OS);

// The control kind of an external repair of a unit: "TERZ" becomes "GTER" and "RMA" becomes
// "GRMA" when the newest live external-repair record of the serial came back less than 90 days
// ago; any other kind, or no such return, keeps the kind given.
QString DEFINIR_TIPO_CTRLS_SERIE(const QString& TIPO, const QString& SERIE);

}  // namespace services
