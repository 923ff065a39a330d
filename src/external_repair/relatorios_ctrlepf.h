#pragma once
// The rules of the external-repair report screen: what a process offers, which list a search
// loads and which printed report a print runs, the grouping texts of a report's identification,
// the flat list of the report table and the fiscal layout of the result grid. The lists
// themselves are the engine of consulta_ctrlepf.h.

#include "consulta_ctrlepf.h"

#include "services/grades.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace external_repair {

// ----- processes

// The status list a process offers: none filled, the pending statuses (PDCIA 'S'), the statuses
// of report 130 (RETF 'S'), every active status, or the list hidden (and its filter emptied).
enum class StatusProcessoCtrlepf { Nenhum, Pendentes, Retorno, Todos, Oculto };

// What a process offers once one of its reports is chosen.
struct ProcessoCtrlepf {
    QStringList datas;  // the date kinds, "Data Emissão" preset when there are any
    StatusProcessoCtrlepf status;
    bool pesquisaNaEntrada;  // the search button is offered at once
    bool exigeFornecedor;    // a search needs the supplier chosen
};
// 7662 (dispatches and remittances) and 7663 (pending at suppliers): the issue date and the
// remittance NF-e, the search at once; 7664 (general list) the same dates without the search;
// 7665 (billing and management) also the billing note's date. 7662 offers the pending statuses,
// 7664 those of report 130 or all; 7663 and 7665 hide the status. 7662 with report 150 and 7665
// with report 120 need a supplier. Any other process offers nothing.
ProcessoCtrlepf PROCESSO_CTRLEPF(const QString& PSE, const QString& cREL);

// The list an analytic search loads: 7662 the dispatches, 7663 the pending units, 7664 the
// general list, 7665 the management list for report 120 and the general list for 121 and 135;
// nothing for anything else.
ListaCtrlepf LISTA_PROCESSO_CTRLEPF(const QString& PSE, const QString& cREL);

// ----- identification

// The grouping text of the printed reports: "+CCSF", "+RAZAO", "+PRODUTO", "+STATUS" in this
// order for the filters set (supplier account, supplier, product, status), "GERAL" for none.
QString MONTAR_ORDEM_RELATORIO_CTRLEPF(bool ccsf, bool razao, bool produto, bool status);

// The grouping boxes of the synthetic statistics.
struct AgrupamentosCtrlepf {
    bool RAZAO = false, PRODUTO = false, ENVIO = false, RMT = false, NFS = false, CCSF = false, NFFAT = false,
         NFR = false, STATUS = false;
};
// "+RAZAO+PRODUTO+ENVIO+RMT+NFS+CCSF+NFFAT+NFR+STATUS", each part when its box is ticked; empty
// for none.
QString MONTAR_AGRUPAMENTO_SINTETICO_CTRLEPF(const AgrupamentosCtrlepf& a);

// ----- print

// The printed report of a selection: by process, report, grouping text and report layout
// (CMBRELATORIO); empty when the selection has none. 7662: "GERAL", "+RAZAO+PRODUTO" and
// "RAZAO+NOTA" the dispatch list, "+RAZAO" the list by supplier under "PADRÃO" (else the
// dispatch list); 7663 with report 112: "GERAL" the general pending list, "+RAZAO" by supplier,
// "RAZAO+NOTA" by supplier and invoice; 7664 the general list; 7665: 120 the customer billing,
// 121 the return and billing notes, 135 the billed records. The synthetic statistics
// (`sintetico`) print by the chosen customer whatever the process.
QString RELATORIO_IMPRESSO_CTRLEPF(const QString& PSE, const QString& cREL, const QString& ordem, const QString& tipo,
                                   bool sintetico = false);

// ----- the report table (OS_CTRLEPF_ZRELATORIO)

// Its grid: 16 columns under "NORMAL", 22 under "DETALHADA"; any other layout text 22 columns of
// which the last six have no heading.
std::vector<services::grade::Coluna> COLUNAS_ZRELATORIO_CTRLEPF(const QString& grade);
// Every line of the table in the database's order, in the columns of the layout: the customer
// when the line is of a service order that exists, the product's name and part number when the
// product is known and named, the days from the line's date to `hoje` (negative ahead); the
// six detailed columns only under "DETALHADA", the last two empty; each line with its record.
std::vector<LinhaCtrlepf> LISTAR_ZRELATORIO_CTRLEPF(const QString& grade, const QDate& hoje);

// ----- the fiscal layout

// The fiscal layout of the result grid (31 columns): the pending list's with the return note's
// columns before the status.
std::span<const services::grade::Coluna> COLUNAS_FISCAL_CTRLEPF();

}  // namespace external_repair
