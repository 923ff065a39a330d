#pragma once
// The names billing's procedure modules write with: the platform's value types and rules, a
// query's rows, and the name of the main database's shared connection.

#include "platform/db.h"
#include "platform/decimal.h"
#include "platform/regras.h"
#include "platform/valor.h"

#include <QString>

namespace billing {

using plataforma::Arredondamento;
using plataforma::Decimal;
using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;
namespace regras = plataforma::regras;

inline const QString MERIDANO = QStringLiteral("MERIDANO");

}  // namespace billing
