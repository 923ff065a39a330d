#pragma once
// A superior's authorisation for a step a user may not take alone: the dialog held in
// G_FORM_AUTORIZACAO asks for a login name and password, checks them as the login does, and that
// the user is a supervisor (the rule of the access level 3) other than the user logged in, for the
// level "SUPERVISOR" and for a step that names none (the order deletion) alike.

#include <QString>

namespace dialogs {

// G_NIVEL_AUTORIZACAO takes NIVEL ("SUPERVISOR", or empty: the caption names no level) and
// G_AUTORIZADO "N"; the dialog is shown modally; true when it answered "S".
bool PEDIR_AUTORIZACAO(const QString& NIVEL);

}  // namespace dialogs
