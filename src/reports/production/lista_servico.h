#pragma once
// The service-report grid the production statistics end with: the sixteen columns of the list
// work table relatorio_servico_lista, and its rows in the ordering chosen. The left-in-month
// grid is laid out with the same columns.

#include "reports/producao_mensal.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace reports {

// "OS" … "PRAZO": titles, widths (twips) and alignments of the sixteen columns.
const std::vector<ColunaProducao>& COLUNAS_RELATORIO_SERVICO();

// A row of the service-report grid: the unit (its service order, or the work row's control
// number), its invoices, party, part number, product, layout, status, order, account and status
// code (a Null as an empty text).
struct LinhaRelatorioServico {
    QString NR_OS, NR_NFE, RAZAO_SOCIAL, PARTNUMBER, NOME_PRODUTO, NR_FISCAL, NR_NFS, RELATORIO, STATUS, OC, CS, CCSP,
        SPS, DM;
    // the sixteen cells, "VEM" and "PRAZO" empty
    QStringList celulas() const;
};

// The rows of relatorio_servico_lista, ordered by the ordering's text: "PRODUTO" by QTD,
// "RAZAO SOCIAL" by the party's name, "PARTNUMBER", "NFE" by the incoming note, "TEMPO" by
// TEMPO; any other text in the table's order.
std::vector<LinhaRelatorioServico> CARREGAR_RELATORIO_SERVICO(const QString& ordem);

// The grid of a statistic's counters shown when its list is empty: "CONTADOR" and "QTDE".
const std::vector<ColunaProducao>& COLUNAS_CONTAGEM();

}  // namespace reports
