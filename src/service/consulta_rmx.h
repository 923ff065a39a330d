#pragma once
// The shipment protocol inquiry's reads: the live protocol's header with its kind, status, the
// linked fiscal document, its party and its issued NF-e, and the grid of its live items. Nothing
// here writes; each read opens the "MERIDANO" connection and closes it before it returns.

#include "platform/db.h"
#include "platform/grade.h"

#include <QString>

namespace service::consulta {

// The live protocol RMX (one row at the most: where a join gives several, the lowest fiscal
// document, NF-e and sale come first). Columns RMX, IDtRMX, OBSERVACAO, DT_EM, HR_EM, CUS, SPS,
// nVDA, USUARIO, NR_FISCAL, IDtRS, CRS, cMZ, NR_DF, DT_DF, TIPO_RS, TIPO_RMX, STATUS.
plataforma::db::Recordset CARREGAR_RMX_CONSULTA(long long RMX);

// The invoice field of the protocol: empty without NF-e, the nine-digit number, and "-" with the
// issue date when it has one ("000004711-02/03/2021").
QString TEXTO_NOTA_FISCAL_RMX(const plataforma::Valor& NR_DF, const plataforma::Valor& DT_DF);

// Lays GRADE out as the item grid of the inquiry (24 columns, captions in row 0) and writes one
// row per live item of RMX and customer part number, in ITEM order. Answers the rows written.
int CARREGAR_GRIDPRODUTO_RMX(plataforma::ui::ModeloGrade& GRADE, long long RMX);

}  // namespace service::consulta
