#pragma once
// The head of a service order as every order record of the service screens reads it: the order
// and its goods-in ticket, the unit (product, part numbers, internal control, serials, defect
// mode, item status), the customer, the service account with its service, the product's sector
// and the position's product and order statuses. Each record derives from it and adds its own
// members; the statements name these columns as the members.

#include "service/comum/valor_lido.h"

#include "platform/db.h"

#include <QString>

#include <optional>

namespace service {

struct CabecalhoOs {
    using Texto = std::optional<QString>;
    Texto NR_OS, RMR, NRFE;
    Texto CODPROD, CODIGO, NOME_PRODUTO, PARTN, EQP, PN_CLIENTE, cSetor, NOME_SETOR;
    Texto CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, DM, SIT_ITEM;
    Texto CRS, CMZ, RAZAO_SOCIAL, IBM;
    Texto NOME_CCSP, CS, NOME_SERVICO;
    Texto S_PROD, SIT_OS;
};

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
