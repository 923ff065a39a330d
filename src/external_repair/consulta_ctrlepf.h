#pragma once
// The external-repair query: what each report kind offers (date kinds, orderings, status list,
// list), the grouping text of the printed lists, the date condition and the screen filters that
// both lists of the query add to their statement, and the pending list of the report kinds 130
// and 131 (statement, grid layout and the cells of a row).
//
// Every value the user typed or picked is bound; a typed number or date that is no number or no
// date matches nothing. Column and table names come from this file only.

#include "platform/db.h"

#include "services/grades.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace external_repair {

// ----- report kinds

// Which list a report kind loads.
enum class ListaCtrlepf { Pendencia, Geral, Nenhuma };

struct RelatorioCtrlepf {
    QStringList datas;     // the date kinds, the first preset
    QStringList ordens;    // the orderings ("Ordem Serviço" preset)
    bool statusPendentes;  // the status list holds only the pending statuses
    bool pesquisaNaEntrada;  // the search button is offered as soon as the report is chosen
    ListaCtrlepf lista;
};

// 130 and 131 the pending list, 132 and 133 the general list; any other code is offered as 132 is,
// without a search and without a list.
const RelatorioCtrlepf& RELATORIO_CTRLEPF(const QString& cREL);

// The grouping text of the printed lists by what is chosen: "RAZAO", "RAZAO+NOTA",
// "RAZAO+NOTA+PRODUTO", "RAZAO+PRODUTO", "NOTA", "NOTA+PRODUTO", "PRODUTO", "GERAL".
QString ORDEM_RELATORIO_CTRLEPF(bool fornecedor, bool documento, bool produto);

// ----- filters

// The query's filters as the screen holds them (texts of its boxes, combos and code labels; an
// empty text is no filter).
struct FiltroConsultaCtrlepf {
    QString cREL;
    // date: kind (CMBFILTRO), form (CMBDATA) and the boxes
    QString FILTRO, FORMA, DATA, INICIO, FIM;
    // supplier: the combo's text and the chosen code; client: the chosen name and code
    QString FORNECEDOR, cFor, CLIENTE, CRS;
    // typed numbers and texts
    QString RMR, NR_CTRLEPF, NR_ENVIO, NR_OS, SERIE_PECA, CTRL_INTERNO, SERIAL_CLIENTE;
    // code labels
    QString IDtCTRLEPF, cCSF, sREP, CCSP, SPS, CODPROD;
    // documents: numbers and dates ("__/__/____" untouched)
    QString DOCFISCAL, DT_DOCFISCAL, NR_NFR, DT_NFR, NR_NFFAT, DT_NFFAT, NFE, DT_NFE;
    // the sector's name ("TODOS") and its code; the item situation ("TODOS")
    QString SETOR;
    std::optional<long long> cSetor;
    QString SIT_ITEM;
    QString ORDENAR;
};

// The date column a date kind compares under a date form (aliases of the lists' statement):
// "Data Emissão" the record's date (the service order's under "PERIODO"), "Data NFe Entrada" the
// entry note's, "Data NFe Renessa" and "Data NFe Saida" the remittance NF-e's, "Data NFe Retorno"
// the record's return note's, "Data NFe Fatura" its billing note's; empty for another kind.
QString COLUNA_DATA_CTRLEPF(const QString& FILTRO, const QString& FORMA);

// Appends to G_SQL (values to G_SQL_VALORES) the date condition: the day, the month or the period
// typed, on the column of the kind; nothing without a form, for a kind without a column or for an
// untouched box.
void MONTAR_CONDICAO_DATA_CTRLEPF(const FiltroConsultaCtrlepf& f);

// Appends to G_SQL (values to G_SQL_VALORES) the conditions of the screen's other filters, in the
// lists' order: supplier, client, receipt protocol, record, type, supplier account, dispatch,
// repair position, service order, serial, internal control, customer serial, service account,
// remittance document number and date, return note, billing note, entry note, product, sector,
// status, item situation.
void MONTAR_CONDICOES_FILTROS_CTRLEPF(const FiltroConsultaCtrlepf& f);

// " ORDER BY …" of an ordering choice ("Ordem Serviço", "CTRLEPF", "Produto"); empty for another.
QString ORDEM_CONSULTA_CTRLEPF(const QString& ORDENAR);

// The tables of the pending list joined to the record (alias A), as "FROM … LEFT JOIN …".
QString JUNCOES_CONSULTA_CTRLEPF();

// ----- the pending list (report kinds 130 and 131)

// The live records in the report kind's status range (130: 380 to 383, 131: 384 to 399) with
// every joined row (a record repeats once per combination), the date condition and the filters,
// in the ordering chosen.
plataforma::db::Recordset LISTAR_PDCIA_CTRLEPF(const FiltroConsultaCtrlepf& f);

// The 29 columns of the pending list: header, width (twips) and alignment.
std::span<const services::grade::Coluna> COLUNAS_PDCIA_CTRLEPF();

// The cells 1 to 28 of a row of the pending list (column 0 is the item counter): the days are
// counted from the record's date and from the exit protocol's finish date to `hoje`.
QStringList CELULAS_PDCIA_CTRLEPF(const plataforma::db::Recordset& rs, const QDate& hoje);

// The day the main window started (G_DATA_HOJE), or the clock's date before it did.
QDate HOJE_CONSULTA_CTRLEPF();

}  // namespace external_repair
