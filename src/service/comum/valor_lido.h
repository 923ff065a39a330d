#pragma once
// A read column as a record member: its shown text (dates "dd/mm/yyyy", times "hh:mm:ss", decimals
// with a comma) or its whole number, nothing for Null. The service procedures convert each column
// once with these when they fill the records their screens show (a screen's header does not include
// this one: the records are declared apart).

#include "platform/db.h"
#include "platform/valor.h"
#include "services/grades_campos.h"
#include "services/meridano.h"

#include <QString>

#include <array>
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

// The rows of a statement on the main database as a field table writes them into a grid's cells,
// one list a row (the lines a procedure answers are made from them).
template <size_t N>
std::vector<QStringList> celulas(const QString& sql, const plataforma::Parametros& valores,
                                 const std::array<services::grade::Campo, N>& campos)
{
    return services::grade::celulasDosCampos(services::consultarMeridano(sql, valores), campos);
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
