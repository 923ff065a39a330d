#pragma once
// Text to number and number to text as the family's programs do it, fixed to the Brazilian
// convention in code (never the workstation's locale). Every number is an exact Decimal.
//
// Three readings of a text as a number:
//  - numeroInicial: the leading number. Blanks are ignored wherever they stand; an optional
//    sign, digits, at most one "." as the decimal point and an optional exponent are read;
//    reading stops at the first character that cannot continue the number; a text that does
//    not begin with a number gives 0. A "," is never part of the number ("1,5" gives 1).
//  - lerNumero / numero: the whole text read as a decimal number with the decimal comma and
//    "." as thousands separator ("1.234,5", "-0,25", " 7 "); anything else is not a number.
//  - lerInteiro / inteiro: as lerNumero, rounded to the nearest whole number, a half going to
//    the even neighbour. Whole numbers are 64 bits wide here.

#include "decimal.h"

#include <QDate>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>

namespace plataforma::texto {

// The leading number of a text. A value beyond the range of Decimal is runtime error 6.
Decimal numeroInicial(const QString& texto);

// The text read as a decimal number with the decimal comma; nothing when it is not one.
std::optional<Decimal> lerNumero(const QString& texto);
// As lerNumero; a text that is not a number is runtime error 13 (type mismatch).
Decimal numero(const QString& texto);

// The text read with the decimal comma and rounded half to even; nothing when it is not a
// number or does not fit 64 bits.
std::optional<long long> lerInteiro(const QString& texto);
// As lerInteiro; runtime error 13 when not a number, 6 when it does not fit.
long long inteiro(const QString& texto);

// A number shown with a numeric mask under the Brazilian convention: in the mask "0" is a
// digit always shown, "#" a digit shown when there is one, "." the decimal point (shown as
// ","), a "," among the integer digits asks for thousands grouping (shown as "."); any other
// character is copied where it stands ("\x" and "…" quote literals). Rounded half away from
// zero to the mask's decimals. Examples: 1234.5 with "##,###,##0.00" gives "1.234,50";
// 5 with "###,###,#00.00" gives "05,00"; 123 with "P000000" gives "P000123". A negative value
// gets a leading "-". Only the mask's first section (before ";") is used.
QString formatar(const Decimal& valor, const QString& mascara);
// A text that reads as a number (lerNumero) shown with the mask; any other text unchanged.
QString formatarTexto(const QString& texto, const QString& mascara);

// A number as the program shows a value read: decimal comma, no thousands separators, no
// trailing zeros ("2,5", "-3", "0,125").
QString textoNumero(const Decimal& valor);

// A date as the program shows it, "dd/MM/yyyy" (what QDate::toString gives for that pattern,
// without going through the calendar's formatter for every date of a list); empty for an
// invalid date.
QString data(const QDate& d);
// A time of day as the program shows it, "HH:mm:ss" (what QTime::toString gives for that
// pattern, without the formatter); empty for an invalid time.
QString hora(const QTime& t);
// A text read strictly as "yyyy-MM-dd" or as "HH:mm:ss" (two or four digits where the pattern
// has them, the separators where it has them, nothing around): what QDate::fromString and
// QTime::fromString give for that text and pattern, without the parser for every field of a
// list. Nothing when the text is not in that shape (the caller then asks the parser); an
// invalid date or time (a 30 of February, an hour 25) when the shape is right.
std::optional<QDate> lerDataIso(QStringView texto);
std::optional<QTime> lerHora(QStringView texto);
// A binary floating-point value (a desk calculator's) in the general number format, fixed to the
// Brazilian convention: at most 15 significant digits, rounded; the decimal comma; no thousands
// separator; a leading "-" for negatives; no decimals for a whole number; the exponent form
// ("1,5E+20", "1E-05") from 1E+15 up and below 1E-04 ("0" for zero). Infinity and NaN have no
// text here: empty.
QString textoGeral(double valor);
// The text textoGeral writes read back: an optional "-", digits, optionally "," and digits,
// optionally "E" with a sign and digits. Nothing for any other text (an empty one included) or a
// value beyond the range of a double.
std::optional<double> lerGeral(const QString& texto);

// The text is one of the listed texts (UTF-8), compared exactly.
inline bool umDe(const QString& texto, std::initializer_list<const char*> textos)
{
    for (const char* t : textos)
        if (texto == QString::fromUtf8(t)) return true;
    return false;
}

// The mark a text cut to its room ends in ("…"): a name cut after "Nº 72" of "Nº 726" never
// reads as the shorter number.
inline const QString MARCA_CORTE = QStringLiteral("\u2026");

// `texto` whole when `cabe` says it fits, without its blanks at the end when only they do not;
// otherwise the longest start of it that, without its blanks at the end and with MARCA_CORTE
// after it, fits (found by halving: a start that fits has every shorter start fit too); empty
// when not even the mark does. Printed cells measure with the printer, labels with their font.
QString cortarComMarca(const QString& texto, const std::function<bool(const QString&)>& cabe);

}  // namespace plataforma::texto
