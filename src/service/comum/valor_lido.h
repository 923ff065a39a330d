#pragma once
// A read column as a record member: its shown text (dates "dd/mm/yyyy", times "hh:mm:ss", decimals
// with a comma) or its whole number, nothing for Null. The service procedures convert each column
// once with these when they fill the records their screens show.

#include "platform/db.h"
#include "platform/valor.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>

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

// A record's text members and the columns they are read from.
template <class R>
using Textos = std::initializer_list<std::pair<const char*, std::optional<QString> R::*>>;

// Fills each text member of the table from its column of the current row.
template <class R>
void textos(const plataforma::db::Recordset& rs, R& registro, Textos<R> membros)
{
    for (const auto& [coluna, membro] : membros) registro.*membro = texto(rs[QString::fromLatin1(coluna)]);
}

// The current row as a record of text members; nothing at the end of the rows.
template <class R>
std::optional<R> registro(const plataforma::db::Recordset& rs, Textos<R> membros)
{
    if (rs.eof()) return std::nullopt;
    R r;
    textos(rs, r, membros);
    return r;
}

}  // namespace service::lido
