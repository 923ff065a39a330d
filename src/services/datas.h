#pragma once
// Checks of the dates, months, years and times typed into masked boxes, and the date form
// the database takes.
//
// Each validator looks at fixed character positions of its text (dd/mm/yyyy: day 1-2,
// month 4-5, year 7-10), shows one message box for the first test that fails and answers
// true (accepted) or false (refused). None touches G_VER: the caller sets it on a refusal.
// Years must be registered in MERIDANO_ANOS. A part that is not all digits (a half-typed
// mask) or a day or month "00" is refused with the message of that part, so an accepted text
// is always a real date; 29/02 is accepted in leap years. Today is G_DATA_HOJE (set when the
// main window starts), or the clock's date when it is not set.

#include <QString>

namespace services {

// "dd/mm/yyyy" -> "yyyy-mm-dd", by positions; checks nothing.
QString CONVERTER_DATA_SQL(const QString& DATA);

bool VALIDAR_DATA(const QString& DATA);
// As VALIDAR_DATA, and not after today.
bool VALIDAR_DATA_NAO_FUTURA(const QString& DATA);
// As VALIDAR_DATA, and not before today (an archive date).
bool VALIDAR_DATA_LANCAMENTO(const QString& DATA);
// "mm/yyyy"
bool VALIDAR_MES_ANO(const QString& MES_ANO);
// "dd/mm" (a longer date text is accepted; only positions 1-5 count)
bool VALIDAR_DIA_MES(const QString& DIA_MES);
// "yyyy"
bool VALIDAR_ANO(const QString& ANO);
// "dd/yyyy"
bool VALIDAR_DIA_ANO(const QString& DIA_ANO);
// "hh:mm", hours of a technical budget: 01 to 24.
bool VALIDAR_HORA_MINUTO(const QString& HORA);
// "hh:mm", 00 to 24.
bool VALIDAR_HORA(const QString& HORA);
// The final date does not precede the initial one (each already checked by VALIDAR_DATA).
bool VALIDAR_PERIODO(const QString& DATA_INICIAL, const QString& DATA_FINAL);

}  // namespace services
