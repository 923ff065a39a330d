#pragma once
// The reprint of a direct purchase order: the order sheet "ROCF" on the workstation's report
// printer, from the order as the screen shows it (its supplier with the address and documents,
// the supplier order, the items with their count, quantities and value, the payment with its
// instalments). No widget, no screen header.

#include "purchasing/compra_direta.h"

namespace purchasing {

// The sheet's document code in its footer.
inline const QString DOCUMENTO_FOLHA_OCF = QStringLiteral("ROCF");

// Prints the sheet of live order NR_OCF and answers true; nothing is printed and false is answered
// when the order is no live one (then the user is told nothing here: the screen says so).
bool REIMPRIMIR_ORDEM_COMPRA(long long NR_OCF);

// The sheet itself, from the order's records as read (the layout check prints it from its own).
void IMPRIMIR_FOLHA_OCF(const OrdemCompra& ordem, const ItensPcfor& itens, const PrevisaoOcf& previsao);

// What the screen says once the sheet is printed.
inline QString MSG_OCF_REIMPRESSA(long long NR_OCF)
{
    return QStringLiteral("ORDEM DE COMPRA OCF NR >> %1 REIMPRESSA COM SUCESSO").arg(NR_OCF);
}
// What it says when no live order of that number stands behind the screen any more.
inline QString MSG_OCF_SEM_ORDEM(const QString& NR_OCF)
{
    return QStringLiteral("A ORDEM DE COMPRA OCF NR >> %1 NÃO FOI LOCALIZADA - NADA FOI IMPRESSO").arg(NR_OCF);
}

}  // namespace purchasing
