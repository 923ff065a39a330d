#pragma once
// Small helpers the receiving area's procedures and screens share.

#include "services/interno.h"

#include "core/sessao.h"

#include "platform/sistema.h"
#include "platform/valor.h"

#include <QString>
#include <QTime>

#include <initializer_list>

namespace receiving::comum {

// The text is one of the listed texts (compared exactly).
inline bool um(const QString& valor, std::initializer_list<const char*> lista)
{
    for (const char* v : lista)
        if (valor == QLatin1String(v)) return true;
    return false;
}

// A typed text as stored: Null when nothing was typed.
inline plataforma::Valor textoOuNulo(const QString& texto)
{
    return texto.isEmpty() ? plataforma::Valor() : plataforma::Valor(texto);
}

// The time of a step: now, to the second.
inline QTime agora()
{
    const QTime t = plataforma::sistema::agora().time();
    return QTime(t.hour(), t.minute(), t.second());
}

// The user of a step: the session's user code (Null when it is no number).
inline plataforma::Valor usuario()
{
    return services::interno::chaveDoTexto(core::SESSAO().CUS);
}

}  // namespace receiving::comum
