#pragma once
// The HR desk's justifications of an absence or a late arrival: the logged-in user's employee
// record, the reason codes of a justification type and the justifications stored in
// rh_justificativa.

#include "codigos.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

namespace desk {

inline const QString MOTIVO_OUTROS = QStringLiteral("OUTROS");

// The active user's employee: the party code and the employee's name. None when the user is not
// active or the user's party has no employee row.
struct Funcionario {
    QString CRS, RAZAO_SOCIAL;
};
std::optional<Funcionario> BUSCAR_FUNCIONARIO_USUARIO(long long CUS);

// The code (MotJRH, a text column read as a whole number) of the reason of that name under the
// type IDtJRH; 0 when the type has no such reason or its code is no number.
long long BUSCAR_MOTIVO_JUSTIFICATIVA(long long IDtJRH, const QString& MOTIVO);

// A justification as the desk holds it: the codes as their labels show them, the day of the
// occurrence as "dd/mm/yyyy", the receipt choice and the text; the employee's party code (empty
// when the user has none), the user and the day and time of the issue.
struct Justificativa {
    QString IDtJRH, MotJRH, DT_OJRH, COMPROVANTE, JUSTIFICATIVA, CF;
    long long CUS = 0;
    QDate DT_EM;
    QTime HR_EM;
};
// The longest text kept (the text box takes no more).
constexpr int LIMITE_JUSTIFICATIVA = 255;
// Stores the justification; answers its number (nJRH). A code that is no number or a day that is
// no date is refused (runtime error 13), never stored as 0 or Null.
long long GRAVAR_JUSTIFICATIVA(const Justificativa& j);

}  // namespace desk
