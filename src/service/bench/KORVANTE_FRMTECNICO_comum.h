#pragma once
// What the technician bench's files share: the kinds of order of the search and a code held by a
// label read as a whole number (no value for "" or text).

#include "services/portoes.h"
#include "platform/regras.h"

#include <QLabel>
#include <QString>

#include <optional>

namespace service::bancada {

inline const QString OSE = QStringLiteral("OSE - ORDEM DE SERVIÇO EXTERNO");
inline const QString OSI = QStringLiteral("OSI - ORDEM DE SERVIÇO INTERNO");
inline const QString ATE = QStringLiteral("ATE - ATENDIMENTO EXTERNO");

inline std::optional<long long> numero(const QLabel* rotulo)
{
    return plataforma::regras::inteiro(rotulo->text());
}

}  // namespace service::bancada
