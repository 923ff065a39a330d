#pragma once
// Grids of the received NF-e detail. Each lays its grid out, reads through the shared
// "MERIDANO" connection with its numbers bound, and writes one row per joined row, every value
// as text and an empty cell for Null unless said.

#include "item_grade.h"

#include "services/grades.h"

#include "platform/decimal.h"

#include <QString>

#include <vector>

namespace plataforma::ui {
class ModeloGrade;
}

namespace fiscal {

// The 25 columns of an NF-e item grid: "ITEM" … "Origem", "CST" and the item row's key, titled
// `chave` ("IDpRNF" for the items of a note, "ID" for those of a shipment's order).
std::vector<services::grade::Coluna> COLUNAS_ITEM_NFE(const char* chave);

// The 25-column item layout ("ITEM" … "IDpRNF") and one row per item of the note and customer
// part number of its product, in the order of the item number (1, 2, 10). An empty or non-number
// fiscal number leaves the grid and the counters alone.
struct ContagemItens {
    long long itens = 0;   // distinct items (a product with two part numbers counts once)
    QString quantidade;    // the sum of each item's qCom, taken once, without a mask
    long long linhas = 0;  // grid rows written
    std::vector<ItemDaGrade> mostrados;  // the rows written, in the grid's order
};
void AJUSTAR_GRADE_ITENS_TERCEIRO(plataforma::ui::ModeloGrade& GRADE);
ContagemItens CARREGAR_GRADE_ITENS_TERCEIRO(plataforma::ui::ModeloGrade& GRADE, const QString& NR_FISCAL);

}  // namespace fiscal

namespace fiscal {

// The 16-column layout of a payable's duplicates ("DUPLICATA" … "STATUS") and one row per
// duplicate of that live payable in duplicate-number order, cancelled duplicates included; the
// party's name is read from the table the party-type map gives for the payable's type (type 18
// from the public service providers' table, type 100 from the suppliers without identification). At 2000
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

namespace fiscal {

// The 4-column layout of the purchase orders of a receipt protocol ("NR PCFOR", "NR OCF", "ORDEM
// COMPRA", "ESTOQUE") and one row per goods receipt of the protocol and purchase order tied to its
// supplier order, in purchase-order order; "NR OCF" is the goods receipt's own order, so a receipt
// whose order has no purchase order still gives its row. An empty protocol leaves the grid as it
// stands (not laid out); a non-number one lists nothing. Returns the rows written.
void AJUSTAR_GRADE_PCFOR_RELACAO(plataforma::ui::ModeloGrade& GRADE);
long long CARREGAR_GRADE_PCFOR_RELACAO(plataforma::ui::ModeloGrade& GRADE, const QString& RMR);

// The 13-column layout of a receivable's instalments ("nPar" … "cAut") and one row per live
// instalment and card receipt of it, in invoice-number order, numbered "001" on (G_QTDE_LINHAS
// too); the due date as "yyyy-MM-dd", the value with a decimal point ("1234.50", "0,00" when
// Null). An empty, 0 or non-number receivable lists nothing. Returns the rows written.
void AJUSTAR_GRADE_FATURAS_NFE(plataforma::ui::ModeloGrade& GRADE);
long long CARREGAR_GRADE_FATURAS_NFE(plataforma::ui::ModeloGrade& GRADE, const QString& NR_RECEITA);

// The sending grid of the note's receipt protocol (services::AJUSTAR_GRADE_ENVIO) and one row per
// live item of the protocol, in service-order order. The protocol type chooses the reading:
// "8" and "12" read stock units (column 3 the stock unit when the item has no service order),
// any other type the service orders; types "5", "8" and "12" leave the customer serial, the item
// situation and the statistical account empty. An empty type leaves the grid as it is; an empty
// or non-number protocol shows the titles only; a protocol without live items shows "NÃO HA
// ITENS DISPONIVEIS PARA LIBERAR MATERIAL". Returns the rows written.
long long CARREGAR_GRADE_ENVIO_RMR(plataforma::ui::ModeloGrade& GRADE, const QString& IDtRMR, const QString& RMR);

}  // namespace fiscal
