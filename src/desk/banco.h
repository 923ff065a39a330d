#pragma once
// The names the desk's procedure modules read and write the database with: a statement's bound
// values, one value, a result set, and the value rules.

#include "platform/db.h"
#include "platform/regras.h"
#include "platform/valor.h"

namespace desk {

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;
namespace regras = plataforma::regras;

}  // namespace desk
