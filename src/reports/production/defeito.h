#pragma once
// The defect-at-entry report: the service records of the party, part number, account and period
// chosen, one line per part number in the report's work table relatorio_servico, with the count
// of its records and the customer's name and head office.

#include <QDate>
#include <QString>

#include <cstdint>

namespace reports {

// What the defect report reads of the report centre's filters, as the controls hold them.
struct FiltroDefeito {
    QString TIPO_RS;     // the party kind (CMBTIPORAZAO)
    QString TIPOCST_RS;  // "MATRIZ + FILIAL" or "MATRIZ": by headquarters code; else by party code
    QString CMZ, CRS;
    QString PARTNUMBER;      // the chosen product's customer part number (empty: any)
    QString CCSP;            // the account chosen (empty: any)
    QString tipoData, data;  // the period kind and the date box as shown
};

// The work table emptied and, in one unit of work, one line per part number of the records the
// filters select, in order of first appearance: numbered from the item counter on (raised by one
// per line), QTDE its records, the first record's day, month, year, product, party and account,
// the customer's RAZAO_SOCIAL and CMZ. The periods: "DIA" the record's day, month and year of the
// date; "ANO" its year; "MES ATUAL" the invoice date DT_NFS in `hoje`'s month; "MES/ANO" the
// production month PROD_MES of `hoje` ("mm/yy"); any other none. Answers the lines written.
std::int64_t RELATORIO_DEFEITO(const FiltroDefeito& f, const QDate& hoje, std::int64_t& CONT_ITEM);

}  // namespace reports
