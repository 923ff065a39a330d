#pragma once
// The monthly production report of the report centre: the service orders by the day their unit
// became available to leave, with product, customer, technician, exit and billing documents
// (analytic: one row per joined combination), or the availability quantities summed by the
// ticked grouping blocks (synthetic: each order once). The grid layouts of both forms, the
// statement (every value bound) and the rows in their shown form.

#include "relatorio_centro.h"

#include "services/grades.h"
#include "services/listas_relatorio.h"

#include "platform/valor.h"
#include "services/portoes.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace reports {

enum class FormaRelatorio { Analitica, Sintetica, Nenhuma };

// One column of a grid layout: title, width (twips), alignment (1 left, 4 centred).
using ColunaProducao = services::grade::Coluna;

// The columns of the production grid: 23 fixed ones (analytic); ITEM, QTDE and one block per
// ticked grouping (synthetic; the party block titled "FILIAL" when a headquarters is taken with
// its branches); none when neither form is chosen (the grid keeps its shape).
std::vector<ColunaProducao> COLUNAS_PRODUCAO(FormaRelatorio forma, const AgrupamentoSintetico& caixas,
                                             bool matrizFilial);

// What the report reads of the report centre's filters, as the controls hold them.
struct FiltroProducao : FiltroParteData {
    QString cREL;  // "75" keeps only the availability rows flagged for production (PPS 'S')
    FormaRelatorio forma = FormaRelatorio::Analitica;
    AgrupamentoSintetico caixas;
    // the own outgoing document and its date
    QString DOC_FISCAL, DT_DOC_FISCAL;
    QString CODPROD, cSetor, cDepto, NR_OCC;
};

// A row of the report: the key it stands for (an analytic row's service order, a synthetic row's
// group number from 1) and its cells in the columns of COLUNAS_PRODUCAO.
struct LinhaProducao {
    QString chave;
    QStringList celulas;
};
struct ResultadoProducao {
    std::vector<LinhaProducao> linhas;
    long long total = 0;  // synthetic: the quantities summed
};

// The report's one statement, run once.
ResultadoProducao RELATORIO_PRODUCAOMENSAL(const FiltroProducao& f);

// The cells of the monthly production, pendency and warranty lists: a date as "dd/mm/yyyy" (Null:
// ""), a number written with nine digits at least (Null: "000000000").
using services::portoes::textoData;
QString NUMERO9(const plataforma::Valor& v);

}  // namespace reports
