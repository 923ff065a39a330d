#pragma once
// The billing definition of a new shipment: whether it is billed and charged, by the customer's
// billing type and the pre-note, and the charge details from the customer's purchase order
// (payment form and type, financial operation, instalments, the order item of the product, the
// due date by the payment term).

#include <QDate>
#include <QString>

#include <optional>

namespace billing {

struct EntradaFaturamento {
    QString SIGLA_TFC, CFOPS, PRNF, StDev, NR_OCC;
    std::optional<QString> CODPROD_MARCADO;  // the product of the last marked unit, if any
    QString CODPROD;                         // the product label as it stands
    QString FORMA_OPFI;                      // the payment form shown
    QDate hoje;
};

// A label the definition writes: nothing leaves it as it is.
using Legenda = std::optional<QString>;

struct DefinicaoFaturamento {
    // both start empty: a case the rule does not decide leaves no earlier shipment's flag
    QString FATURAR, COBRAR;
    bool semValores = false;  // an uncharged "FOC" shipment: the billed values are "0"
    Legenda fOpfi, FORMA_OPFI, TOpfi, TIPO_OPFI, Opfi, OPERACAO_FINANCEIRA, TPAR;
    Legenda CODPROD, ITEM_OCC, DT_VCTO;
};

// "FAP"/"FDC": no charge, and not billed for the return CFOPs 5.916 and 6.916. "FOC": by the
// pre-note (1, 6, 7, 13, and 4 at return status "7", billed and charged; 2, 3, 4, 5, 8 to 12, 15
// and 55 neither); a charged shipment reads its purchase order (an empty order number reads
// nothing) and the order item of the product, and is due today plus the payment term's days.
// Any other billing type decides nothing.
DefinicaoFaturamento DEFINIR_FATURAMENTO(const EntradaFaturamento& e);

// The kind text (TIPO_PO) of the purchase order's item of the product: the first live item by
// number, of any product when the product is not known; empty without an order number or item.
QString TIPO_ORDEM_COMPRA(const QString& NR_OCC, const QString& CODPROD);

}  // namespace billing
