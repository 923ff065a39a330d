#pragma once
// The rows of the service commission query: the status texts and the commissions of the query's
// rows as the result grid shows them.

#include "platform/decimal.h"
#include "platform/valor.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace service {

// The position text of a commission status: "EMITIDA", "FATURADA", "PENDENTE", "ENCERRADA",
// "ESTORNADA" for E, F, P, L, X, "VERIFICAR" for any other code, empty for Null. For the pending
// option of the commission process (`pendente`) E, F and L read "EMITIDO", "FATURADO",
// "ENCERRADA".
QString TEXTO_SITUACAO_COMISSAO(const plataforma::Valor& SIT_COMISSAO, bool pendente);

// One commission as the result grid shows it in columns 1 to 9: date, service order, sale,
// commission, tax, total, paid, payment date, position; amounts "##,##0.00", a Null an empty cell.
struct LinhaComissao {
    QString DT_EM, NR_OS, nVDA, VALOR_Comissao, VALOR_Imposto, VALOR_TotalComissao, vPAGO, DT_Pago, POSICAO;
    // Column 0 empty, then the nine.
    QStringList celulas() const;
};

struct Comissoes {
    std::vector<LinhaComissao> linhas;
    plataforma::Decimal total;  // the sum of the total commissions that are not Null
};

// The commissions of the query the shared rows G_CONSULTA hold, from their current row on; the
// rows are left at their end.
Comissoes LER_COMISSOES(bool pendente);

}  // namespace service
