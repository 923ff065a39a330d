#pragma once
// Grids of the service-invoice detail screens. Each lays its grid out, reads through the shared
// "MERIDANO" connection with its number bound (an empty, zero or non-number key reads nothing),
// and writes one row per joined row (a row repeats for every row a joined table holds whose
// columns a cell shows), every value as text and an empty cell for Null unless said.

#include <QString>

namespace plataforma::ui {
class ModeloGrade;
}

namespace fiscal {

// The 27-column layout of a billing document's billing records ("ITEM" … "STATUS DO PROCESSO")
// and one row per live link of that billing document and exit-control item of its record's
// fiscal document, numbered 1, 2 … in column 0 (G_QTDE_LINHAS too), in billing-record order.
// Returns the rows written.
void AJUSTAR_GRADE_FATURAMENTO_NFSE(plataforma::ui::ModeloGrade& GRADE);
long long CARREGAR_GRADE_FATURAMENTO_NFSE(plataforma::ui::ModeloGrade& GRADE, const QString& nFat);

// The 13-column layout of a receivable's instalments ("nPar" … "cAut") and one row per live
// instalment and card receipt of it, in instalment order, numbered "001" on; "VL.FATURA" reads
// "1234.50" ("0,00" for Null), the due date "15/01/2027". With `linhaEntreParcelas` an empty row
// stands between two instalment rows. Returns the instalment rows written.
void AJUSTAR_GRADE_FATURAS_RECEITA(plataforma::ui::ModeloGrade& GRADE);
long long CARREGAR_GRADE_FATURAS_RECEITA(plataforma::ui::ModeloGrade& GRADE, const QString& NR_RECEITA,
                                         bool linhaEntreParcelas);

// The 26-column layout of the external-repair records a payable pays ("NR CTRLEPF" … "STATUS DO
// PROCESSO") and, for each live relation of the payable in record order, the record's rows: its
// service order, product and customer part number, return-note item, inbound document, customer,
// the shipment to the supplier with its remittance, outbound note and exit control. A relation
// whose record does not exist shows "NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"
// once and adds nothing. Returns the rows written.
void AJUSTAR_GRADE_CTRLEPF_DESPESA(plataforma::ui::ModeloGrade& GRADE);
long long CARREGAR_GRADE_CTRLEPF_DESPESA(plataforma::ui::ModeloGrade& GRADE, const QString& NR_DESPESA);

}  // namespace fiscal
