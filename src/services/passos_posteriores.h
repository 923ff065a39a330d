#pragma once
// What has acted on a unit or a record since a step: the readers of the live records the later
// steps leave beside it. A reversal asks the reader of its own step and refuses while one answers,
// naming what acted and what to undo first. Each reads the records themselves, never the unit's
// status alone.

#include <QString>

namespace services::posteriores {

// A later step that has acted: what it did, as a refusal names it, and what to do first (the
// reversal of that step, or the step that lists the unit now). Empty when nothing has acted.
struct Posterior {
    QString passo;
    QString desfazer;
    explicit operator bool() const { return !passo.isEmpty(); }
};

// ---------------------------------------------------------------------------------------------
// External repair: the dispatch, the remittance, the supplier's and the customer's positions

// The first live record of dispatch NR_ENVIO that a later step has acted on: the supplier's
// return note on it, the customer's decision on its budget, a position of the supplier, the
// invoice of its remittance issued, a live remittance holding it, or its status moved off the
// dispatch's wait (382, 770: the purchasing program remits a dispatch under its purchase order
// without a remittance of this program).
Posterior DEPOIS_DO_ENVIO(long long NR_ENVIO);

// The first live record of remittance NR_RMT that a later step has acted on: the return note,
// the customer's decision, a position of the supplier, the remittance's invoice issued, or its
// status moved off the remittance's wait for its invoice (383).
Posterior DEPOIS_DA_REMESSA(long long NR_RMT);

// The order NR_OS's live record after the supplier's position or budget: the return note or the
// customer's decision on the budget.
Posterior DEPOIS_DA_POSICAO_DO_FORNECEDOR(long long NR_OS);

// The order NR_OS's live record after the customer's decision: the supplier's return note.
Posterior DEPOIS_DA_POSICAO_DO_CLIENTE(long long NR_OS);

}  // namespace services::posteriores
