#pragma once
// What the technician bench's files share: the kinds of order of the search.

#include <QString>

namespace service::bancada {

inline const QString OSE = QStringLiteral("OSE - ORDEM DE SERVIÇO EXTERNO");
inline const QString OSI = QStringLiteral("OSI - ORDEM DE SERVIÇO INTERNO");
inline const QString ATE = QStringLiteral("ATE - ATENDIMENTO EXTERNO");

}  // namespace service::bancada
