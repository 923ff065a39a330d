#pragma once
// Grids of an NF-e's detail screens that several of them show: the billed items of a billing
// number. Each lays its grid out, reads through the shared "MERIDANO" connection with its
// numbers bound, and writes one row per joined row (a row repeats for every row a joined table
// holds), every value as text and an empty cell for Null unless said.

#include <QString>

namespace plataforma::ui {
class ModeloGrade;
}

namespace fiscal {

// The 27-column billed-items layout ("IDFat" … "STATUS DO PROCESSO") and one row per billed
// service order of each live billing record under that billing number, with its return-note
// item, product, customer, exit control, shipment protocol ("RMX -> 700") and own NF-e. An
// empty or zero number, or one that is no whole number, leaves the header alone. Returns the
// rows written (G_QTDE_LINHAS too).
void AJUSTAR_GRADE_ITENS_FATURADOS(plataforma::ui::ModeloGrade& GRADE);
long long CARREGAR_GRADE_ITENS_FATURADOS(plataforma::ui::ModeloGrade& GRADE, const QString& NR_FAT);

}  // namespace fiscal
