#pragma once
// Small helpers the receiving area's procedures and screens share.

#include "services/interno.h"

#include "core/sessao.h"

#include "platform/regras.h"
#include "platform/sistema.h"
#include "platform/valor.h"

#include <QString>
#include <QTime>

#include <initializer_list>

namespace receiving::comum {

// The table of the parties of a party type: the companies' for type 10, else the customers'.
inline QString tabelaDaParte(const QString& IDtRS)
{
    return IDtRS == QLatin1String("10") ? QStringLiteral("SIS_RS_EMPRESA") : QStringLiteral("sis_rs_cliente");
}

// A typed text as stored (Null when nothing was typed) and the time of a step (to the second).
using plataforma::regras::agora;
using plataforma::regras::textoOuNulo;

// The user of a step: the session's user code (Null when it is no number).
inline plataforma::Valor usuario()
{
    return plataforma::regras::codigoOuNulo(core::SESSAO().CUS);
}

// The end of a list's help where Pesquisar shows only once a filter of the search page is
// changed: the line says when it comes rather than ask for a button not there yet.
inline const QString AJUDA_FILTRO_PESQUISAR =
    QStringLiteral(" OU UTILIZE NOVAS OPÇOES DE FILTRO - O BOTÃO PESQUISAR APARECE APOS A ESCOLHA DE UM FILTRO");

}  // namespace receiving::comum
