#pragma once

// The names the parts procedures share: the platform's value types, the unit of work, the grid model and
// helpers, and the owner code of the family's own rows. Included only by the procedure sources of this
// folder, never by a header.

#include "platform/db.h"
#include "platform/decimal.h"
#include "platform/grade.h"
#include "platform/valor.h"

#include <QString>

namespace services::grade {
}

namespace service {

using plataforma::Decimal;
using plataforma::Valor;
using plataforma::db::Recordset;
using plataforma::db::UnidadeTrabalho;
using plataforma::ui::ModeloGrade;
namespace grade = services::grade;

inline const QString MERIDANO = QStringLiteral("MERIDANO");

}  // namespace service
