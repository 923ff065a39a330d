#pragma once
// The combo filler of services/interno.h reading its rows into a recordset the procedures share
// (released afterwards), where a procedure keeps the rows in a shared recordset: for procedures
// only, as a screen reads no recordset.

#include "interno.h"

#include "platform/db.h"

namespace services::interno {

void preencherCombo(plataforma::ui::Combo& combo, const QString& banco, const QString& sql,
                    const plataforma::Parametros& valores, Vazio vazio, plataforma::db::Recordset* compartilhado);

}  // namespace services::interno
