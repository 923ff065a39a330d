#pragma once

// The items tab of a document screen of the parts folder: hidden when the document has no item, else its
// item count and quantity shown and its grid visible.

#include "grades_pecas.h"

#include "platform/controle_grade.h"
#include "platform/controles.h"
#include "platform/texto.h"

#include <QString>

namespace service {

// Shows the totals of the document's items; false (and the tab hidden) when it has none.
inline bool mostrarTotaisPedido(const TotaisPedidoOs& totais, plataforma::ui::Abas& abas, int aba,
                                plataforma::ui::Rotulo& quantidade, plataforma::ui::Rotulo& itens,
                                plataforma::ui::Grade& grade)
{
    if (totais.linhas == 0) {
        abas.setTabVisible(aba, false);
        return false;
    }
    quantidade.setText(plataforma::texto::textoNumero(totais.quantidade));
    itens.setText(QString::number(totais.linhas));
    grade.show();
    return true;
}

}  // namespace service
