#pragma once
// How the NF-e detail screens turn a value of their record into a label's text: numbers, dates,
// times and the "user, date and time" texts.

#include "platform/texto.h"
#include "platform/valor.h"

#include <QTime>

#include <optional>

namespace fiscal::registro {

// A number read from the record: exact decimals as they are, a text column read with its
// decimal point.
inline plataforma::Decimal numeroDe(const plataforma::Valor& v)
{
    if (v.tipo() == plataforma::Valor::Tipo::Texto) return plataforma::texto::numeroInicial(v.textoBruto());
    return v.decimal();
}

inline QString data(const plataforma::Valor& v)
{
    return v.data().toString(QStringLiteral("dd/MM/yyyy"));
}
inline QString hora(const plataforma::Valor& v)
{
    if (v.tipo() == plataforma::Valor::Tipo::Texto) {
        const QTime t = QTime::fromString(v.textoBruto().left(8), QStringLiteral("HH:mm:ss"));
        return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : v.textoBruto();
    }
    return v.hora().toString(QStringLiteral("HH:mm:ss"));
}

// The whole number a caption holds, or nothing (an empty text, a text that is not a number).
inline std::optional<long long> numeroLegenda(const QString& s)
{
    return plataforma::texto::lerInteiro(s.trimmed());
}

// user, date and time joined by the separator given; the time only with a date
inline QString usuarioDataHora(const plataforma::Valor& nome, const plataforma::Valor& dt, const plataforma::Valor& hr,
                               const QString& sep)
{
    QString s = nome.texto();
    if (dt.ehNulo()) return s;
    s += sep + data(dt);
    if (hr.ehNulo()) return s;
    return s + sep + hora(hr);
}

}  // namespace fiscal::registro
