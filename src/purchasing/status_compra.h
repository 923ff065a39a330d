#pragma once
// The purchase status query's reads: the items of the purchase comparisons with the texts of
// their statuses, which the status screen lists once a process is chosen, and the header of the
// quotation they come from, which no control of the screen shows. Read-only: other programs of
// the family make and change these rows.

#include "platform/decimal.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace purchasing {

// One comparison item: its 41 values as texts (0 "PENDENTE", 1 the request number or else the item,
// … 40 the purchase's status text), a status code without a row in its code table an empty text;
// 32, 34, 36 and 38 the active employee of the order's generation, release, information and
// receipt (CF_GOC, CF_FAOC, CF_IOCF, CF_RCTO).
struct ItemStatusCompra {
    QStringList campos;
    // The 33 the status list shows, in its columns' order: the state, the comparison before the
    // request, and every value the screen's texts give a heading (type, quantity quoted, values,
    // stock minimum, maximum and current, quotation item, suppliers informed, the statuses, the
    // validity and delivery, the order and the four steps with their employees, the purchase).
    QStringList celulas() const;
};
// The live comparison items (SIT_REG 'E'), of one comparison and of one part code when given, in
// ITEM order.
struct StatusCompra {
    std::vector<ItemStatusCompra> linhas;
    // the acquisition value (CFMO) of the last item that has one
    std::optional<plataforma::Decimal> VALOR_AQUISICAO;
};
StatusCompra BUSCAR_STATUS_COMPRA(std::optional<long long> NR_CCPRA, const QString& C_PECA);

// The header of a quotation as it is shown: its date and validity "dd/mm/yyyy", its time, the count
// of suppliers quoted, the name of the active employee who made it (empty when none), its type.
struct CotacaoCompra {
    QString DT_CLTP, DT_VAL, HR_CLTP, QTFORCOT, FUNCIONARIO, TIPO_CLTP;
    bool operator==(const CotacaoCompra&) const = default;
};
std::optional<CotacaoCompra> BUSCAR_COTACAO(long long NR_CLTP);

}  // namespace purchasing
