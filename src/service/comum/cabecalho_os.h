#pragma once
// How the procedures read the head of a service order (CabecalhoOs, cabecalho.h) from a
// statement's row: the statements name its columns as the members. A screen's header does not
// include this one.

#include "service/comum/cabecalho.h"
#include "service/comum/valor_lido.h"

#include "platform/db.h"

#include <QString>

#include <optional>

namespace service {

namespace lido {

// The head's members from their columns of the current row.
inline void cabecalhoOs(const plataforma::db::Recordset& rs, CabecalhoOs& os)
{
    using C = CabecalhoOs;
    textos<C>(rs, os,
              {{"NR_OS", &C::NR_OS},
               {"RMR", &C::RMR},
               {"NRFE", &C::NRFE},
               {"CODPROD", &C::CODPROD},
               {"CODIGO", &C::CODIGO},
               {"NOME_PRODUTO", &C::NOME_PRODUTO},
               {"PARTN", &C::PARTN},
               {"EQP", &C::EQP},
               {"PN_CLIENTE", &C::PN_CLIENTE},
               {"cSetor", &C::cSetor},
               {"NOME_SETOR", &C::NOME_SETOR},
               {"CTRL_INTERNO", &C::CTRL_INTERNO},
               {"SERIE_PECA", &C::SERIE_PECA},
               {"SERIAL_CLIENTE", &C::SERIAL_CLIENTE},
               {"DM", &C::DM},
               {"SIT_ITEM", &C::SIT_ITEM},
               {"CRS", &C::CRS},
               {"CMZ", &C::CMZ},
               {"RAZAO_SOCIAL", &C::RAZAO_SOCIAL},
               {"IBM", &C::IBM},
               {"NOME_CCSP", &C::NOME_CCSP},
               {"CS", &C::CS},
               {"NOME_SERVICO", &C::NOME_SERVICO},
               {"S_PROD", &C::S_PROD},
               {"SIT_OS", &C::SIT_OS}});
}

// The current row as an order record: the head, then the record's own text members; nothing at
// the end of the rows.
template <class R>
std::optional<R> registroOs(const plataforma::db::Recordset& rs, Textos<R> proprios)
{
    std::optional<R> r = registro<R>(rs, proprios);
    if (r) cabecalhoOs(rs, *r);
    return r;
}

}  // namespace lido

}  // namespace service
