#pragma once
// What the report centre's pending lists and the technician list share: the filters as the
// controls hold them, the one condition builder with a small table per list for what differs
// (status ranges, date columns, party rule, the filters each list reads), the orderings, the
// summed statement that counts each pending item once, the summary row rule and the summary
// grid's columns.
//
// Every value taken from the screen is bound: codes of the labels as numbers (a code that is no
// number matches nothing), typed texts as texts, dates as dates. Only identifiers chosen by the
// code enter the statement text.

#include "reports/producao_mensal.h"
#include "reports/relatorio_centro.h"

#include "platform/db.h"
#include "platform/linha_grade.h"
#include "platform/valor.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace reports {

// The lists that build their conditions here.
enum class ListaPendencia {
    Consulta,  // the service consultation (process 675)
    Reparo,    // the repair pendency's fill of its work table (process 7252)
    Anterior,  // the earlier service pendency grid (no control reaches it)
    Fiscal,    // the fiscal pendency grid (no control reaches it)
    Tecnico    // the technician production list (process 7670)
};

// What the lists read of the report centre's filters, as the controls hold them.
struct FiltroPendencia : FiltroParteData {
    QString cREL, PSE;
    bool analitico = true, sintetico = false;
    QString perfil;     // LBLPERFIL: "A" or "AB"
    QString relatorio;  // CMBRELATORIO: "ROZOZUZ" carries the equipment columns
    QString grid;       // CMBGRID: "DETALHADA" widens the fiscal grid
    QString cSetor, cDepto, NR_OCC, SIT_ITEM, CCSP, CODPROD, SPS;
    // the unit's numbers and the position's codes (the earlier grid)
    QString NR_OS, SERIE_PECA, CTRL_INTERNO, SERIAL_CLIENTE, StDEV, S_PROD, SIT_OS;
    bool dmEscolhido = false;          // CMBDM holds a text
    QString DM;                        // LBLDM
    bool OIP = false, FILIAL = false;  // leave out service classes 11 and 17
    QString CF_TEC;                    // the technician's user code
    QString ordem;                     // CMBORDENAR
    AgrupamentoSintetico caixas;
};

// Appends to G_SQL the conditions of the list (values to G_SQL_VALORES), in the list's order:
// status range, party, invoice, date, the remaining filters. The caller has started G_SQL with
// " WHERE …" and emptied G_SQL_VALORES.
void CONDICOES_PENDENCIA(ListaPendencia lista, const FiltroPendencia& f);

// The status range of the list for the report ("" when none).
QString FAIXA_STATUS(ListaPendencia lista, const QString& cREL, const QString& PSE);

// The ordering clause of the detailed list by CMBORDENAR (" Order by …", or "" for "TEMPO" of the
// fiscal grid).
QString ORDEM_PENDENCIA(ListaPendencia lista, const QString& ordem);

// ----- the summary form

// The source of a summed list: its FROM clause with the joins the groups read, the item's key,
// and the expressions of each value the groups show.
struct FonteSintetica {
    QString origem;     // " from … AS A LEFT JOIN …" (the conditions' aliases included)
    QString chaveItem;  // "A.IDRNF"
    QString quantidade, data, razao, crs, codprod, codigo, produto, pncliente, eqp, nomeEqp, nfe, dtNfe, ccsp, nomeCcsp,
        setor, nomeSetor, sitItem, sps, status;
    // The shown values (by their aliases: "RAZAO_SOCIAL", "UF", "CODIGO", "NOME_PRODUTO",
    // "PN_CLIENTE", "NOME_CCSP", "NOME_SETOR", "STATUS") that are the lowest of a lookup by their
    // group's key alone (%1 stands for the key): they are looked up once per group, after the
    // items are summed, rather than carried through the grouping.
    std::map<QString, QString> porChave;
};
// The summed list over the source: each pending item counted once (its rows of multi-row joins
// folded, one customer part number per product), grouped by the values of every ticked box that
// has a column (date, party with its state, product, equipment, note, account, sector with the
// item situation, status), only grouped values and the sum selected; no box: one total row.
// `condicoes` appends the list's conditions. Answers the summary rows and the total.
// A row of a pending list as its grid shows it: the service order a detailed row lists (the
// fiscal list's rows with their return-note item too; a summed row has neither) and its cells in
// the grid's columns, the running "ITEM" (the fiscal list's "ID") first.
struct LinhaPendencia {
    QString IDRNF, NR_OS;
    QStringList celulas;
};
struct ResultadoLista {
    std::vector<LinhaPendencia> linhas;
    long long total = 0;
};
// Where a detailed list read as its rows arrive hands each batch of rows (made as the grid keeps
// them): the screen shows its first rows while the rest still comes. A list given one answers
// no lines of its own.
using LoteLinhas = std::function<void(std::vector<plataforma::ui::LinhaGrade>&& linhas)>;
ResultadoLista LISTA_SINTETICA(const FonteSintetica& fonte, const AgrupamentoSintetico& caixas,
                               const std::function<void()>& condicoes);

// AJUSTAR_GRIDSERVICO's layouts: the summary columns of the ticked boxes (the party's second
// column "FILIAL" for a headquarters taken with its branches), or the detailed 21 columns (23
// with "DETALHADA", its last one without heading); none when neither form is chosen.
std::vector<ColunaProducao> COLUNAS_SINTETICAS_PENDENCIA(const AgrupamentoSintetico& caixas, bool matrizFilial);
std::vector<ColunaProducao> COLUNAS_DETALHADAS_PENDENCIA(const QString& grid);

// The item's columns of the fiscal pendency grid, "ID" to "SLA" (27), that the warranty list's
// grid starts with too.
std::vector<ColunaProducao> COLUNAS_ITEM_FISCAL();
// How a list of fiscal items writes the cells of a missing value: the pendency grid leaves the
// entry note's number empty; the warranty list writes it as nine zeros. Both leave the shipment
// empty when the unit has no shipment protocol (no "RMX -> " caption over nothing).
enum class VaziosItemFiscal { Vazios, Escritos };
// The 27 cells of those columns from a row of a fiscal item with its order (the columns both
// lists select), read by position: the fields found once in the statement's columns, then each
// row's cells, the days counted up to `hoje`.
class CamposItemFiscal {
public:
    CamposItemFiscal() = default;
    explicit CamposItemFiscal(const plataforma::db::ColunasLidas& colunas);
    QStringList celulas(const plataforma::db::LinhaLida& r, const plataforma::Valor& hoje,
                        VaziosItemFiscal vazios) const;

private:
    enum Campo {
        IDRNF, NR_OS, CODIGO, NOME_PRODUTO, PN_CLIENTE, SERIE_PECA, CTRL_INTERNO, PRNFE, RMR, NR_NFE, DT_NFE,
        RAZAO_SOCIAL, CCSP, DM, SIT_ITEM, OCC, NOME_SETOR, SSERV, DT_EM, RMX, NR_FISCAL, NR_DF, DT_DF, TIPO_CTRLS,
        NR_CTRLS, NR_ERM, DT_FIN, CAMPOS
    };
    int p_[CAMPOS] = {};
};
// The fiscal pendency grid's columns: 29, or 31 with "DETALHADA" (any other text: 29).
std::vector<ColunaProducao> COLUNAS_PDCIA_FISCAL(const QString& grid);

// Cell helpers of the lists.
QString NOVE_DIGITOS(const plataforma::Valor& v);                               // at least nine digits, Null ""
QString DIAS_ENTRE(const plataforma::Valor& de, const plataforma::Valor& ate);  // whole days, "" when either is Null

}  // namespace reports
