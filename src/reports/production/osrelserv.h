#pragma once
// The work table OSRELSERV_RELATORIO of the report centre and what writes and reads it: the
// left-in-month collection (one row per returned item, each an echo of the selection it was
// collected under), the parts-consumption writer's row and the parts-consumption grid over
// OSRELSERV_RELATORIO_CSMOPECA, and the grid of the work table's rows.

#include "reports/producao_mensal.h"
#include "reports/production/lista_servico.h"

#include "platform/decimal.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace reports {

// The selection a work row echoes, as the report centre shows it.
struct EcoSelecao {
    QString SELECAO;  // the process (CMBSEL)
    QString ESCOLHA;  // the report (CMBOPCAO)
    QString CMBFILTRO, CMBDATA, MSKDATA, MSKDATAINICIO, MSKDATAFIM;
    QString RELATORIO;                         // the layout (CMBRELATORIO)
    QString PECA;                              // the part code typed (TXTCODPECA)
    QString NOME_PRODUTO, PARTNUMBER, C_PROD;  // the chosen product: name, customer part number, code
    QString PARTN;                             // the part number chosen (CMBPARTN)
    QString RAZAO_SOCIAL, TIPO_RS, CMZ, CRS;   // the party combo, its kind, the party's codes
    std::int64_t QTDE = 0, QTDE_TOTREP = 0;
};

// FILTRO: the date field, "-", the date kind. OPCAO_FILTRO: the date chosen in words for the kinds
// "MES/ANO", "PERIODO" and "DIA/MES/ANO"; empty for any other.
QString FILTRO_ECO(const EcoSelecao& e);
QString OPCAO_FILTRO_ECO(const EcoSelecao& e);

// What the left-in-month collection reads of the report centre's filters (the incoming note
// is not among them).
struct FiltroSaiuMes : FiltroParteData {
    QString cREL;  // "45" bounds the position's status at 250; "46", "47", "48" the item's at 515, 590, 999
    QString CODPROD, cSetor, NR_OCC, SIT_ITEM;
    QString ordem;
};

// The left-in-month collection: the work table emptied and, in one unit of work, one row per
// return-note item that left (SIT_FISCAL 'F') among the filters, each the echo of the selection.
// Answers the items written (the item counter).
// `escritor`, when given, runs the row writing (the selection read before it): a screen reports
// a failure of the writing under the writer's own code.
std::int64_t RELATORIO_SAIUMES(const FiltroSaiuMes& f, const EcoSelecao& eco,
                               const std::function<void(const std::function<void()>&)>& escritor = {});

// The parts-consumption writer: one row of the work table with the selection, the part and the
// party, and the installation's company name.
void GRAVAR_OSRELSERV_RELATORIO1(const EcoSelecao& eco);

// The parts-consumption grid: its nineteen columns, the rows of OSRELSERV_RELATORIO_CSMOPECA by the
// ordering ("RAZÃO SOCIAL" by party, "PRODUTO" by product code, "NR OS" by service order, any other
// by item), and the exact sum of their part totals.
const std::vector<ColunaProducao>& COLUNAS_CSMOPECA();
// A row of the parts-consumption grid: the item, the part (its code only for a row that names its
// product), quantity, the product, the unit and its documents, the buyer, the dates, the part's
// total, the party and the status.
struct ConsumoPeca {
    QString ITEM, C_PECA, NOME_PECA, QTDE_VDA, PARTNUMBER, C_PROD, NOME_PRODUTO, NR_CTRL, CTRL_INTERNO, SERIE_PECA,
        NR_OSVDA, NR_STP, DT_EMISSAO, NOME_COMPRADOR, DT_SMVDA, DT_CPVDA, VTOTCPECA, RAZAO_SOCIAL, STATUS;
    // the nineteen cells, in that order
    QStringList celulas() const;
};
struct ConsumoPecas {
    std::vector<ConsumoPeca> linhas;
    plataforma::Decimal total;
};
ConsumoPecas CARREGAR_CSMOPECA(const QString& ordem);

// The work table's rows as rows of the service-report grid, in the table's order: its control
// number in the order's column, invoices, party, part number, product, layout, status, account,
// status code and DM; no order and no CS.
std::vector<LinhaRelatorioServico> CARREGAR_OSRELSERVICO();

}  // namespace reports
