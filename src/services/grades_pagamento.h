#pragma once
// The payment grid of a fiscal document: the payments of the receivable (or payable) behind it.

#include <QString>

namespace plataforma::ui {
class ModeloGrade;
}

namespace services {

// Lays the 4-column grid out ("MEIO DE PAGAMENTO", "VALOR DO PAGAMENTO", "FORMA DO PAGAMENTO",
// "VALOR DO TROCO") and, for a receivable other than 0, writes one payment per active invoice
// (in invoice number order) two rows apart: rows 1, 3, 5 … The payment means and indicator are
// shown as stored, the amounts with "##,##0.00" ("1.234,50"). G_QTDE_LINHAS counts the payments
// (receivable 0 leaves it alone). Opens and closes the shared "MERIDANO" connection and leaves
// G_CONSULTA released.
void CARREGAR_GRADE_PAGAMENTO(plataforma::ui::ModeloGrade& GRADE, long long NR_RECEITA);

// The same grid for the live duplicates of a payable (in duplicate number order); an empty, zero
// or non-number payable lists nothing.
void CARREGAR_GRADE_PAGAMENTO_DESPESA(plataforma::ui::ModeloGrade& GRADE, const QString& NR_DESPESA);

}  // namespace services
