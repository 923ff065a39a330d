#pragma once
// The rows of the service commission query: the status texts and the loader that writes the
// commission rows of a recordset into the result grid.

#include "platform/db.h"
#include "platform/decimal.h"
#include "platform/grade.h"

#include <QString>

namespace service {

// The position text of a commission status: "EMITIDA", "FATURADA", "PENDENTE", "ENCERRADA",
// "ESTORNADA" for E, F, P, L, X, "VERIFICAR" for any other code, empty for Null. For the pending
// option of the commission process (`pendente`) E, F and L read "EMITIDO", "FATURADO",
// "ENCERRADA".
QString TEXTO_SITUACAO_COMISSAO(const plataforma::Valor& SIT_COMISSAO, bool pendente);

// Writes the commission rows from the recordset's current row on into the grid laid out for
// them, one row per commission under the header (columns 1 to 9: date, service order, sale,
// commission, tax, total, paid, payment date, position; amounts "##,##0.00"), every cell of a
// row written, a Null as an empty cell. Answers the sum of the total commissions that are not
// Null. The recordset is left at its end.
plataforma::Decimal CARREGAR_LINHAS_COMISSAO(plataforma::ui::ModeloGrade& GRADE, plataforma::db::Recordset& RS,
                                             bool pendente);

}  // namespace service
