#pragma once
// The shipment protocol inquiry's reads: the live protocol's header with its kind, status, the
// linked fiscal document, its party and its issued NF-e, and the grid of its live items. Nothing
// here writes; each read opens the "MERIDANO" connection and closes it before it returns.

#include "platform/db.h"
#include "platform/grade.h"

#include <QString>

#include <optional>

namespace service::consulta {

// The protocol's header as the inquiry shows it: each text as read ("" for Null); the party's kind
// and the status text only when their codes are there.
struct RmxConsulta {
    QString RMX, NR_FISCAL, IDtRMX, TIPO_RMX, IDtRS, TIPO_RS, CRS, cMZ, SPS, STATUS;
    QString NOTA_FISCAL;  // as TEXTO_NOTA_FISCAL_RMX gives it
};
// The live protocol RMX (where a join gives several rows, the lowest fiscal document, NF-e and
// sale come first); nothing when there is none.
std::optional<RmxConsulta> CARREGAR_RMX_CONSULTA(long long RMX);

// The invoice field of the protocol: empty without NF-e, the nine-digit number, and "-" with the
// issue date when it has one ("000004711-02/03/2021").
QString TEXTO_NOTA_FISCAL_RMX(const plataforma::Valor& NR_DF, const plataforma::Valor& DT_DF);

// Lays GRADE out as the item grid of the inquiry (24 columns, captions in row 0) and writes one
// row per live item of RMX and customer part number, in ITEM order. Answers the rows written.
int CARREGAR_GRIDPRODUTO_RMX(plataforma::ui::ModeloGrade& GRADE, long long RMX);

}  // namespace service::consulta
