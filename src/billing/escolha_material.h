#pragma once
// The choice of material of a send: the user marks units of the available-material list (column
// 0 "SIM") and the rules keep the marked units fit for one shipment — the same service account,
// an incoming-note relation, one return status, under the customer's strict billing rules one
// product and one purchase order, and one restriction type for a result other than "OK" and
// "SEM GARANTIA". The rules read only the rows and the screen's state; a refusal is told by its
// message, which names the unit it is about (its order and internal control number) and what the
// user does: a unit that cannot leave with the marked ones leaves in a protocol of its own, one
// that cannot leave at all is unmarked for the others to go.

#include <QString>
#include <QStringList>

#include "linhas_rmx.h"

#include <vector>

namespace billing {

// What the rules read of the screen (set by the party, invoice and search steps).
struct ContextoEscolha {
    QString LBLPSE;
    QString LBLPROCESSO;
    QString LBLCRS;
    QString TXTNR_NFE;
    QString SIT_ITEM;  // text of the item-situation combo
    QString LBLIBM;
    long long TFC_CLIENTE = 0;
    long long OPFISCAL_CLIENTE = 0;
};

// The labels the rules write, as the screen holds them between clicks.
struct EstadoEscolha {
    QString LBLCCSP;
    QString LBLCODPROD;
    QString LBLIDpRNF;
    QString LBLStDev;
    QString LBLORDEMCOMPRA;
    QString LBLNR_OCC;
    QString LBLLSTR;
    QString LBLRSTR;
    QString LBLVEMIBM;
    QString LBLCODIGOSEL;
    QString TXTPN_CLIENTE;
    bool BTCONFIRMAR = false;
};

struct ResultadoEscolha {
    QString mensagem;        // the refusal or precondition shown; empty when accepted
    bool contou = false;     // the marked units were counted (action word "ENVIAR")
    long long marcados = 0;  // their number, when counted
};

// One click on data row `clicada` (an index into `linhas`, the grid's data rows in order, each
// with the 37 cells of the material list). Process 1220 only; any other leaves everything as it
// was. Writes the mark of the clicked row and the labels of `estado`.
ResultadoEscolha ESCOLHER_MATERIAL(std::vector<QStringList>& linhas, int clicada, const ContextoEscolha& contexto,
                                   EstadoEscolha& estado);
// The same on the rows of the material list as the screen keeps them.
ResultadoEscolha ESCOLHER_MATERIAL(LinhasRmx& linhas, int clicada, const ContextoEscolha& contexto,
                                   EstadoEscolha& estado);

// The rows of the units chosen for a send: one for each marked unit of the material list, in its
// order, numbered from 1 in column 0, its other cells as listed up to column 36, every label
// marked (column 34 "SIM").
LinhasRmx UNIDADES_ESCOLHIDAS(const LinhasRmx& material);

// Whether a click's rules take the marked units' purchase order (into LBLORDEMCOMPRA and
// LBLNR_OCC) for units of account CCSP: under the strict billing type where its purchase-order rule
// looks at the units, and for a result other than "OK" and "SEM GARANTIA" (the restriction type's
// rule, which takes the last unit's).
bool ESCOLHA_TOMA_ORDEM_DE_COMPRA(const ContextoEscolha& contexto, const QString& CCSP);

// Whether the unit of data row `linha`, not marked, can leave in one protocol with the units
// marked in `linhas`: a click marking it too is accepted by the rules (the same account, return
// status, product and purchase order where the customer's rules ask for them, restriction type).
// Reads a copy; nothing is marked. Outside a send (process 1220) no unit is.
bool PODE_SEGUIR_COM_AS_MARCADAS(const LinhasRmx& linhas, int linha, const ContextoEscolha& contexto);

}  // namespace billing
