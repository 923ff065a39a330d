#pragma once
// How the service writers store what the screens hold: a text (Null when empty), a code (Null
// when it is no whole number), today ("yyyy-mm-dd", the main window's date or the clock's while
// it has none), the time ("HH:MM:SS") and the session's user.

#include "services/interno.h"

#include "core/sessao.h"
#include "platform/sistema.h"
#include "platform/valor.h"

namespace service::gravacao {

inline plataforma::Valor texto(const QString& t)
{
    return t.isEmpty() ? plataforma::Valor() : plataforma::Valor(t);
}

inline plataforma::Valor codigo(const QString& t)
{
    return services::interno::chaveDoTexto(t);
}

inline QString hoje()
{
    return services::interno::hoje().toString(QStringLiteral("yyyy-MM-dd"));
}

inline QString agora()
{
    return plataforma::sistema::agora().toString(QStringLiteral("HH:mm:ss"));
}

inline plataforma::Valor usuario()
{
    return codigo(core::SESSAO().CUS);
}

}  // namespace service::gravacao
