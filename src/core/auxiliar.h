#pragma once
// Small helpers shared by the procedures of this area (not part of their interface).

#include "conexao.h"

#include <QDateTime>
#include <QString>

namespace core::auxiliar {

// Date "yyyy-mm-dd" and time "HH:MM:SS" as the log tables store them.
inline QString dataIso(const QDateTime& t)
{
    return t.date().toString(QStringLiteral("yyyy-MM-dd"));
}
inline QString horaTexto(const QDateTime& t)
{
    return t.time().toString(QStringLiteral("HH:mm:ss"));
}

// The whole number a caption starts with (the leading-number reading, without its fraction); a
// caption that does not begin with a number (an empty one included) gives 0.
long long numeroDoTexto(const QString& texto);

// A caption that is a whole number and nothing else (blanks around it allowed).
bool ehNumeroInteiro(const QString& texto, long long* valor = nullptr);

}  // namespace core::auxiliar
