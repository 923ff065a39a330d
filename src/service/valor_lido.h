#pragma once
// A read column as a record member: its shown text (dates "dd/mm/yyyy", times "hh:mm:ss", decimals
// with a comma) or its whole number, nothing for Null. The service procedures convert each column
// once with these when they fill the records their screens show.

#include "platform/valor.h"

#include <QString>

#include <optional>

namespace service::lido {

inline std::optional<QString> texto(const plataforma::Valor& v)
{
    if (v.ehNulo()) return std::nullopt;
    return v.texto();
}

inline std::optional<long long> inteiro(const plataforma::Valor& v)
{
    if (v.ehNulo()) return std::nullopt;
    return v.inteiro();
}

}  // namespace service::lido
