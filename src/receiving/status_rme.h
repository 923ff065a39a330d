#pragma once
// The next status of an internal transfer (RME) step: what the transfer, its items, its position
// and its units move to, from the screen's state. A pure rule: it reads no table.

#include <QString>

#include <optional>

namespace receiving {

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
// refusal moves none of its units (the laboratory's taking back of a refused transfer, 230, is
// released, never refused again).
struct StatusPassoRme {
    std::optional<long long> transferencia;
    std::optional<long long> unidades;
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

}  // namespace receiving
