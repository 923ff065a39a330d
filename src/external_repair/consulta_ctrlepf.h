#pragma once
// The lists of external-repair records: one engine for the query screen and the report screen.
// A list is a variant of one statement on the record (alias A) with left joins: its joins, its
// columns (the second of two same-named columns under an alias of its own), its fixed condition,
// the conditions of the report chosen, the screen's filters (the same table for every list, a
// few columns told by the list), the date condition (date kind × date form) and the ordering;
// and the grid it fills, whose columns and cells are data too. A record is listed once per
// combination of its joined rows, each row counted.
//
// What each report kind of the query offers (date kinds, orderings, status list, list) and the
// grouping text of its printed lists are here as well.
//
// Every value the user typed or picked is bound; a typed number or date that is no number or no
// date matches nothing. Column and table names come from this file only.

#include "platform/decimal.h"

#include "services/grades.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace external_repair {

// ----- the lists

// Which list a search loads: the units pending at suppliers, the general list (return, payable
// and supplier bill), nothing, the dispatches and remittances to suppliers, the management list
// (the supplier's values beside the customer's billing and the profit).
enum class ListaCtrlepf { Pendencia, Geral, Nenhuma, EnvioRemessa, Gerencia };

// ----- report kinds of the query

struct RelatorioCtrlepf {
    QStringList datas;       // the date kinds, the first preset
    QStringList ordens;      // the orderings ("Ordem Serviço" preset)
    bool statusPendentes;    // the status list holds only the pending statuses
    bool pesquisaNaEntrada;  // the search button is offered as soon as the report is chosen
    ListaCtrlepf lista;
};

// 130 and 131 the pending list, 132 and 133 the general list; any other code is offered as 132 is,
// without a search and without a list.
const RelatorioCtrlepf& RELATORIO_CTRLEPF(const QString& cREL);

// The grouping text of the query's printed lists by what is chosen: "RAZAO", "RAZAO+NOTA",
// "RAZAO+NOTA+PRODUTO", "RAZAO+PRODUTO", "NOTA", "NOTA+PRODUTO", "PRODUTO", "GERAL".
QString ORDEM_RELATORIO_CTRLEPF(bool fornecedor, bool documento, bool produto);

// ----- filters

// The filters as a screen holds them (texts of its boxes, combos and code labels; an empty text
// is no filter).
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
    // the shipment protocol, the remittance, the entry fiscal document, the return protocol and
    // the customer's purchase order
    QString RMX, NR_RMT, NR_FISCAL, RMR_RET, ORDEMCOMPRA;
};

// The date column a date kind compares under a date form (aliases of the lists' statement):
// "Data Emissão" the record's date (the service order's under "DIA", "DIA/ANO", "DIA/MES" and
// "PERIODO"), "Data NFe Entrada" the
// entry note's, "Data NFe Renessa" and "Data NFe Saida" the remittance NF-e's, "Data NFe Retorno"
// the record's return note's, "Data NFe Fatura" its billing note's; empty for another kind.
QString COLUNA_DATA_CTRLEPF(const QString& FILTRO, const QString& FORMA);

// Appends to G_SQL (values to G_SQL_VALORES) the date condition of the form typed (a whole date,
// a month, a year, a day of any month or year, a day of a month of any year, a period), on the
// column of the kind; nothing without a form, for a kind without a column or for an untouched box.
void MONTAR_CONDICAO_DATA_CTRLEPF(const FiltroConsultaCtrlepf& f);

// Appends to G_SQL (values to G_SQL_VALORES) the conditions of the screen's other filters, in the
// lists' order: supplier, client (the entry document's party; the entry item's in the dispatch
// list), receipt protocol, record, type, supplier account, dispatch, repair position, service
// order, serial, internal control, customer serial, service account, remittance document number
// and date, return note, billing note, entry note, product, sector, status, item situation; then
// the shipment protocol, the remittance, the entry fiscal document, the return protocol and the
// purchase order.
void MONTAR_CONDICOES_FILTROS_CTRLEPF(const FiltroConsultaCtrlepf& f, ListaCtrlepf lista = ListaCtrlepf::Pendencia);

// " ORDER BY …" of an ordering choice ("Ordem Serviço", "CTRLEPF", "Produto"); empty for another.
QString ORDEM_CONSULTA_CTRLEPF(const QString& ORDENAR);

// The tables of a list joined to the record (alias A), as "FROM … LEFT JOIN …".
QString JUNCOES_CONSULTA_CTRLEPF(ListaCtrlepf lista = ListaCtrlepf::Pendencia);

// The whole statement of a list into G_SQL, its values into G_SQL_VALORES: the list's columns
// and joins, its fixed condition (the pending and dispatch lists the live records, the others
// every record not cancelled), the conditions of the report in f.cREL (the pending list's and the
// dispatch list's status bands, the general list's payment situation), the date condition, the
// filters and the ordering.
void MONTAR_CONSULTA_CTRLEPF(ListaCtrlepf lista, const FiltroConsultaCtrlepf& f);

// ----- the grids of the lists

// What a cell of a list's grid shows of the row.
struct CelulaCtrlepf {
    enum class Tipo {
        Item,           // the row's number, 1, 2, 3 …
        Campo,          // the field as read
        Data,           // the date "dd/mm/yyyy"
        Dias,           // the days from the date to today
        NotaComData,    // when the date is set: the number in nine digits, " - ", the date
        NotaComNumero,  // when the number is set: the number in nine digits, "-", the date
        TipoNumero,     // when the kind is set: the kind, "-", the number (the kind alone without it)
        Valor,          // the money value "1.234,50"
        Lucro,          // the value billed to the customer less the supplier's invoice value
    };
    Tipo tipo;
    const char* campo = nullptr;  // the field (the number, the kind)
    const char* outro = nullptr;  // the second field (the date, the number)
};

struct ColunaCtrlepf {
    const char* titulo;  // UTF-8
    int largura;         // twips
    int alinhamento;     // 1 left, 2 left and bottom, 4 centred
    CelulaCtrlepf celula;
};

// The grid of a list: the dispatch list's and the pending list's 29 columns, the general list's
// 34, the management list's 31; none for Nenhuma.
std::span<const ColunaCtrlepf> COLUNAS_CTRLEPF(ListaCtrlepf lista);
// The same columns as a grid layout takes them.
std::vector<services::grade::Coluna> LEIAUTE_CTRLEPF(ListaCtrlepf lista);
// The cell of a note as the lists fill it: the incoming note, its number in nine digits, " - " and
// its date ("000004711 - 01/03/2024"; empty without a date); a note of the unit's own (remittance,
// return, invoice), its number, "-" and its date ("000000555-10/12/2026"; empty without a number).
QString NOTA_COM_DATA(const plataforma::Valor& numero, const plataforma::Valor& data);
QString NOTA_COM_NUMERO(const plataforma::Valor& numero, const plataforma::Valor& data);

// A row of a list: the record it lists and its cells in the list's grid columns.
struct LinhaCtrlepf {
    QString NR_CTRLEPF;
    QStringList celulas;
};

// What a list loaded: its rows in its grid's columns; the general list's total of the supplier's
// invoice values (each record once); the management list's supplier-bill date of the last row
// that has a dated bill (for report 120); the dispatch list's entry receipt protocol of the last
// row that has one.
struct ResultadoListaCtrlepf {
    std::vector<LinhaCtrlepf> linhas;
    plataforma::Decimal totalFatura;
    QDate dataFatura;
    QString rmr;
};

// The list's rows by the filters, the days counted to `hoje`.
ResultadoListaCtrlepf LISTAR_CTRLEPF(ListaCtrlepf lista, const FiltroConsultaCtrlepf& f, const QDate& hoje);

// The day the main window started (G_DATA_HOJE), or the clock's date before it did.
QDate HOJE_CONSULTA_CTRLEPF();

}  // namespace external_repair
