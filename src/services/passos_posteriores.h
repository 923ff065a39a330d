#pragma once
// What has acted on a unit, or on its records, since a step: the readers a reversal asks before it
// undoes its step. A reversal undoes only what nothing has acted on since; once a later step has
// acted it refuses with nothing written, and names what to undo first (the reversal of the later
// step) or the step that lists the unit now.
//
// Each reader looks at the live records of one later step (a shipment protocol and its pre-note,
// packing's receipt, the external-repair record on its road, a budget the customer decided …) and
// answers what it found: never the unit's status alone, which does not tell whether a record of a
// later step still stands beside it. Each reversal asks the readers of the steps that come after
// its own.
//
// The readers are grouped by the records they look at; each area's reversals add the readers they
// need in a section of their own below.

#include <QDate>
#include <QString>

#include <optional>

namespace services::posteriores {

// A later step found beside a unit or a record.
struct Posterior {
    // what acted, as the refusal names it ("O PROTOCOLO RMX NR >>>> 5012 (474-ENVIADO PARA
    // EMBALAGEM) COM A PRENOTA FISCAL NR 39001")
    QString passo;
    // what to undo first, or where the unit goes on ("ESTORNE PRIMEIRO O ENVIO EM RMX › 9236-ESTORNAR
    // RMX", "A UNIDADE SEGUE PELO PROCESSO >> 652-…")
    QString primeiro;
};

// The refusal of a reversal of `oQue` ("ORDEM DE SERVIÇO NR >>>> 98101") over the later step found:
// what acted since, what to undo first, and that nothing was written.
QString MENSAGEM_RECUSA(const QString& oQue, const Posterior& p);

// "A UNIDADE SEGUE PELO PROCESSO >> 652-caption": the process that follows status SPS of a
// record (ztr_status.OUT_PSE), by its catalogue caption; empty when the status names none.
QString SEGUE_PELO_PROCESSO(long long SPS);

// The caption of live process PSE in the catalogue, under procedure PRC when one is given (a
// process offered by two screens has a caption on each); the code alone without one.
QString LEGENDA_PROCESSO(long long PSE, long long PRC = 0);
// The menu path to a process of the external-repair remittance's maintenance (procedure 30196),
// which the remittance screen's right-click menu offers under MENU ("REIMPRIMIR", "ESTORNAR"):
// "SUPERVISOR › CTRL EPF › Remessa CTRLEPF › ESTORNAR › 9665-ESTORNAR REMESSA CTRLEPF".
QString MANUTENCAO_DA_REMESSA_CTRLEPF(const QString& MENU, long long PSE);
// The menu path to a reversal of the service-order maintenance ("SUPERVISOR › ESTORNAR PROCESSOS ›
// E02-ESTORNAR POSIÇÃO LAUDO TECNICO").
QString ESTORNO_DA_OS(long long PSE);

// ---------------------------------------------------------------------------------------------
// The service order's later steps

// The live shipment protocol that carries the unit (billing's send to packing, 1220, or its
// send again): its item of the unit live and the protocol neither cancelled nor taken back, with
// its pre-note. A protocol packing received or refused is named as such. The remittances of the
// external repair (protocol type 3) are the external-repair record's, not this.
std::optional<Posterior> ENVIO_DA_OS(long long NR_OS);

// The unit's live external-repair record, wherever it stands on the external road (waiting for its
// dispatch, dispatched, remitted, with the supplier, back from it): the unit is outsourced, and the
// record is what a reversal of a position of the order would leave behind.
std::optional<Posterior> REPARO_EXTERNO_DA_OS(long long NR_OS);
// The same once the record has moved on from the outsourcing itself (waiting for its dispatch,
// 380 or 381, on no dispatch): dispatched, remitted, with the supplier or back from it.
std::optional<Posterior> REPARO_EXTERNO_ADIANTE(long long NR_OS);

// The unit's budget decided by the customer, still live under the order: approved or refused by
// the situation the sales program gives it, or the unit standing on the road of the customer's
// answer (the approved budget's repair, 220 to 230; the refused budget back at the desk, 238)
// whatever the situation reads. The answer is the sales program's to take back: the refusal says
// that no reversal of this program does, and where the unit goes on.
std::optional<Posterior> ORCAMENTO_DECIDIDO(long long NR_OS);

// ---------------------------------------------------------------------------------------------
// The shipment protocol's later steps

// Packing's receipt of shipment protocol RMX: the protocol at 475 or its live position row with
// packing's receipt recorded.
std::optional<Posterior> RECEBIMENTO_EMBALAGEM(long long RMX);

// ---------------------------------------------------------------------------------------------
// The shipment's reversals and the receipts' reversals (the billing screen's 9236 and 9233, the
// receipt protocol's ES01 and ES02)

// The latest step that acted on shipment protocol RMX since the shipment billing concluded it:
// the expedition's receipt, a step of the expedition's, packing's send on to the expedition or
// its receipt (the protocol's live position row), the NF-e issued from its live pre-note, a
// refusal by packing billing has not settled; nothing while none has (the protocol as the
// conclusion, or the resend of a refusal, left it). Each names what is undone first.
std::optional<Posterior> POSTERIOR_PROTOCOLO_RMX(long long RMX);
// The refusal of a shipment's reversal of protocol RMX over that later step.
QString RECUSA_ESTORNO_RMX(long long RMX, const Posterior& p);

// The first step that has acted on service order NR_OS since the day DESDE (the day of the step a
// reversal undoes): a live internal transfer (RME) that carries it, its live shipment protocol
// (ENVIO_DA_OS), its live external-repair record (REPARO_EXTERNO_DA_OS), a budget or a parts
// sale begun since; nothing while none has.
std::optional<Posterior> POSTERIOR_UNIDADE(long long NR_OS, const QDate& DESDE);

// ---------------------------------------------------------------------------------------------
// External repair: the dispatch, the remittance, the supplier's and the customer's positions

// The first live record of dispatch NR_ENVIO that a later step has acted on: the supplier's
// return note on it, the customer's decision on its budget, a position of the supplier, the
// invoice of its remittance issued, a live remittance holding it, or its status moved off the
// dispatch's wait (382, 770: the purchasing program remits a dispatch under its purchase order
// without a remittance of this program).
std::optional<Posterior> DEPOIS_DO_ENVIO(long long NR_ENVIO);

// The first live record of remittance NR_RMT that a later step has acted on: the return note,
// the customer's decision, a position of the supplier, the remittance's invoice issued, or its
// status moved off the remittance's wait for its invoice (383).
std::optional<Posterior> DEPOIS_DA_REMESSA(long long NR_RMT);

// The order NR_OS's live record after the supplier's position or budget: the return note or the
// customer's decision on the budget.
std::optional<Posterior> DEPOIS_DA_POSICAO_DO_FORNECEDOR(long long NR_OS);

// The order NR_OS's live record after the customer's decision: the supplier's return note, or the
// supplier's step after the decision (no repair, under repair …), which no reversal here undoes.
std::optional<Posterior> DEPOIS_DA_POSICAO_DO_CLIENTE(long long NR_OS);

// ---------------------------------------------------------------------------------------------
// External repair: one record taken out of its dispatch or its remittance (the maintenance's
// "M01-ALTERAR ENVIO", "M02-ALTERAR REMESSA")

// What acted on live record NR_CTRLEPF since its dispatch: the return note, the customer's
// decision, a position of the supplier, its remittance's invoice issued, a live remittance
// holding it, or its status moved off the dispatch's wait (382); a record of a dispatch with a
// purchase order (written for all its units) goes back with the whole dispatch only.
std::optional<Posterior> DEPOIS_DO_REGISTRO_NO_ENVIO(long long NR_CTRLEPF);

// What acted on live record NR_CTRLEPF since its remittance: the return note, the customer's
// decision, a position of the supplier, the remittance's invoice issued, or its status moved off
// the remittance's wait for its invoice (383). A record in no live remittance has none to leave,
// and one whose unit the remittance's shipment protocol carries (its item, and the pre-note the
// fiscal program issues the invoice from) leaves it with the whole remittance only.
std::optional<Posterior> DEPOIS_DO_REGISTRO_NA_REMESSA(long long NR_CTRLEPF);

}  // namespace services::posteriores
