#pragma once
// What a next-status rule of the external-repair screens answers: the status the record takes, or
// the refusal the user reads, which says why the step cannot move the record and what is done
// instead (where the unit goes). Never both, never neither: a step with no next status writes
// nothing and says so.

#include <QString>

namespace external_repair {

struct ProximoStatus {
    QString SPS;     // the status the record takes ("" with a refusal)
    QString recusa;  // the refusal (nothing is written)
    bool recusado() const { return !recusa.isEmpty(); }
};

}  // namespace external_repair
