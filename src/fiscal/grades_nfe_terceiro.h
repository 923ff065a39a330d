#pragma once
// Grids of the received NF-e detail. Each lays its grid out, reads through the shared
// "MERIDANO" connection with its numbers bound, and writes one row per joined row, every value
// as text and an empty cell for Null unless said.

#include <QString>

namespace plataforma::ui {
class ModeloGrade;
}

namespace fiscal {

// The 25-column item layout ("ITEM" … "IDpRNF") and one row per item of the note and customer
// part number of its product, in the order of the item number (1, 2, 10). An empty or non-number
// fiscal number leaves the grid and the counters alone.
struct ContagemItens {
    long long itens = 0;       // distinct items (a product with two part numbers counts once)
    QString quantidade;        // the sum of each item's qCom, taken once, without a mask
    long long linhas = 0;      // grid rows written
};
void AJUSTAR_GRADE_ITENS_TERCEIRO(plataforma::ui::ModeloGrade& GRADE);
ContagemItens CARREGAR_GRADE_ITENS_TERCEIRO(plataforma::ui::ModeloGrade& GRADE, const QString& NR_FISCAL);

}  // namespace fiscal

namespace fiscal {

// The 16-column layout of a payable's duplicates ("DUPLICATA" … "STATUS") and one row per
// duplicate of that live payable in duplicate-number order, cancelled duplicates included; the
// party's name is read from the table the party-type map gives for the payable's type. At 2000
// rows the load stops with the search-limit message. An empty or non-number payable lists
// nothing. Returns the rows written.
void AJUSTAR_GRADE_DUPLICATAS_DESPESA(plataforma::ui::ModeloGrade& GRADE);
long long CARREGAR_GRADE_DUPLICATAS_DESPESA(plataforma::ui::ModeloGrade& GRADE, const QString& NR_DESPESA);

// The party-name CASE of the payable's type (alias A, the party code A.CRS) and its joins, one
// per type of the map the duplicates name, as "CASE A.IDtRS WHEN 1 THEN R1.RAZAO_SOCIAL … END".
QString CASO_RAZAO_DESPESA();
QString JUNCOES_RAZAO_DESPESA();

}  // namespace fiscal

namespace fiscal {

// The 14-column layout of the supplier orders of a receipt protocol ("NR OCF" … "STATUS
// MERIDANO") and one row per order line of its goods receipt, in order-number order: an order is
// listed once for each of its lines. The supplier is read from the supplier table. An empty or
// non-number protocol lists nothing. Returns the rows written.
void AJUSTAR_GRADE_OCF_RELACAO(plataforma::ui::ModeloGrade& GRADE);
long long CARREGAR_GRADE_OCF_RELACAO(plataforma::ui::ModeloGrade& GRADE, const QString& RMR);

}  // namespace fiscal
