#pragma once
// The next status of an internal transfer (RME) step: what the transfer, its items, its position
// and its units move to, from the screen's state. A pure rule: it reads no table.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace receiving {

// A send of the installation: a live catalogue process of a department's mode whose list takes
// what it may send (LISTA_DO_ENVIO_RME), and whether it sends the type of the transfer in hand
// (its type list offers it, or its new transfer starts from it).
struct EnvioRme {
    QString PRC, PSE;
    bool tipo = false;
};

// The ways back of a transfer's type: the installation's sends and the modes whose department
// the type table lets send it (VIAS_DO_TIPO_RME, listas_rme.h).
struct ViasRme {
    std::vector<EnvioRme> envios;
    QStringList modos;
};

// The screen's state the rule reads (the captions of its hidden labels, as text).
struct EstadoStatusRme {
    QString PRC;       // procedure code of the mode (97601 … 97607, 97699, 97902)
    QString PSE;       // process code
    QString PROCESSO;  // action word ("CONCLUIR", "AT.ESPECIFICO", "AT.ESTOQUE", "ENCERRAR" …)
    QString IDtRME;    // transfer type
    QString oPSS;      // origin of the protocol type
    QString dPSS;      // destination
    QString SIT_LDP;   // position given at the destination
    QString SIT_RPP;   // position given at the packaging receipt
    QString SIT_LNCP;  // position given at the receipt of a refusal
    QString RSTR_RI;   // restriction flag of the transfer
    QString GAR;       // warranty flag of the transfer
    QString SIT_ITEM;  // situation of the transfer's first item
    QString SPS;       // the status the transfer stands at, as the screen shows it (read by the steps' plan)
    // the way back (the reversal, a refusal, the receipt of a refused transfer): the installation's
    // sends (ENVIOS_DO_TIPO_RME), the modes whose department the type table lets send the type,
    // the kinds of item the transfer carries ("OS" service orders, "IDPROD" stock items) and
    // whether a step after its send stamped it ("S": received, packed, refused or taken back)
    std::vector<EnvioRme> ENVIOS;
    QStringList MODOS_DO_TIPO;
    QStringList CTRLS;
    QString RECEBIDA;
};

// The next status; nothing where the rule keeps the status the caller already holds. Codes are
// compared as exact texts, except the transfer type of the packaging receipt, read as a whole
// number (an empty or non-numeric type matches no numeric rule).
std::optional<long long> PROXIMO_STATUS_RME(const EstadoStatusRme& estado);

// The step a button of the transfer screen runs on a transfer: "Liberar" (a receipt, a send, a
// packaging or stock step), "Recusar" (a non-conformity) and "Estornar" (the reversal, 9440).
enum class PassoRme { LIBERAR, RECUSAR, ESTORNAR };

// What one step writes as the step computes it: the transfer (header, items, position) takes the
// rule's answer at the step's first call ("CONCLUIR"; the reversal cancels it, 900), its units the
// answer at the call for them ("AT.ESPECIFICO"; where the rule keeps, the transfer's). A step of a
// mode the rule moves whose transfer would keep its status (the rule answers nothing, or the
// status the transfer stands at) is refused: `recusa` says why and what the user does instead,
// and nothing is written; so is a refusal the rule would close the transfer with (999), since a
// refusal closes no transfer (a refused transfer taken back is released, never refused again).
//
// The ways back put every item where a list takes it again, or are refused:
// - the reversal ("Estornar", ES01) undoes a send nothing has stamped since: the transfer is
//   cancelled and each item waits again where the send of its type lists it, the send of the
//   department of its protocol type's origin (the department of the sends that set no protocol
//   type, production control's, for a transfer without one): a service order at the status its
//   list waits at (an outsourcing's external-repair record with it), a stock item quality control
//   inspected at its inspection list's status (its stock row with it);
// - a receipt of a refused transfer takes it back the same way into its department's sends'
//   lists; a department with no send in this program takes back what its own receipt takes (the
//   stock its stock items into the stock, the expedition its units to the shipment billing, the
//   tooling shop its units back to production control);
// - a refusal sends the transfer back to its origin's receipt of refused transfers only where that
//   receipt can take it back, its items waiting with it at its status (`unidades`, `estoque`);
//   otherwise it is refused, naming the reversal only where the reversal takes the transfer back.
struct StatusPassoRme {
    std::optional<long long> transferencia;
    std::optional<long long> unidades;  // the service orders' positions (type 25: their external-repair records too)
    std::optional<long long> estoque;   // the stock items' rows (fiscal_lfrelestqvda)
    std::optional<long long> inspecao;  // the stock items' quality-control inspection rows
    QString recusa;
};
StatusPassoRme STATUS_DO_PASSO_RME(PassoRme passo, EstadoStatusRme estado);

// The modes whose steps the rule moves: every department's and the maintenance (not the detail).
bool MODO_COM_STATUS_RME(const QString& PRC);
// Whether a step of process PSE in mode PRC is one the rule moves: every step of those modes but
// the tooling shop's undoing of a refused transfer's remittance (217, 218), which moves none.
bool PASSO_COM_STATUS_RME(const QString& PRC, const QString& PSE);

// The origins (oPSS) the rule gives a refused transfer's status by: a sweep takes them besides the
// installation's, whatever origins it holds.
QStringList ORIGENS_DA_REGRA_RME();

// Whether process PSE is mode PRC's receipt of a refused transfer (212, 216, 220, 224, 230, 1546,
// 5959, each under its department's mode).
bool RECEBE_RECUSADO_RME(const QString& PRC, const QString& PSE);

}  // namespace receiving
