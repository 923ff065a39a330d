#pragma once
// How the service writers store what the screens hold, by the platform's value rules: a text
// (Null when empty), a code (Null when empty, refused when it is no whole number), today
// ("yyyy-mm-dd", the main window's date or the clock's while it has none), the time
// ("HH:MM:SS") and the session's user.

#include "services/interno.h"

#include "core/sessao.h"
#include "platform/sistema.h"
#include "platform/regras.h"
#include "platform/valor.h"

namespace service::gravacao {

inline plataforma::Valor texto(const QString& t)
{
    return plataforma::regras::textoOuNulo(t);
}
inline plataforma::Valor codigo(const QString& t)
{
    return plataforma::regras::codigoOuNulo(t);
}
inline QString hoje()
{
    return plataforma::regras::hojeIso();
}
inline QString agora()
{
    return plataforma::regras::agoraTexto();
}

inline plataforma::Valor usuario()
{
    return codigo(core::SESSAO().CUS);
}

}  // namespace service::gravacao
