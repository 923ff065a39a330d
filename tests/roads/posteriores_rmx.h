#pragma once
// The states the later steps leave beside a shipment protocol (RMX) that billing concluded, each
// built as its step writes it (the family's stand-ins of db/familia: packing's refusal and receipt,
// packing's send on to the expedition, the expedition's receipt, the NF-e the fiscal program
// issues from the pre-note), named by the step, so that a sweep runs every reversal over every one
// of them without being told which should refuse; and the checks a reversal is held to afterwards:
// the later rows as they stood, the later records left pointing at what the reversal removed, and
// a unit both in billing's list and on a later step's record.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace estradas::posteriores {

// A later step played on protocol RMX (nothing: the conclusion alone).
struct PassoPosteriorRmx {
    QString nome;
    std::function<void(long long RMX)> fazer;
};
std::vector<PassoPosteriorRmx> passosPosterioresRmx();

// The rows later steps wrote beside protocol RMX, as one text: packing's and the expedition's
// stamps on its position row, a refusal on its header, the NF-e of its pre-note.
QString linhasPosterioresRmx(long long RMX);

// The live records of a later step of protocol RMX left pointing at what a reversal removed: a
// position row, a pre-note link or a workflow row of a protocol that is gone, an NF-e of a
// cancelled pre-note; one line each.
QStringList orfaosRmx(long long RMX);

// The units of `ordens` that billing's list takes again (position 450, free for a shipment) while
// a later step's record of protocol RMX still stands (packing's or the expedition's stamp, a
// pending refusal, the NF-e of its pre-note): one line each.
QStringList emDoisLugaresRmx(long long RMX, const std::vector<long long>& ordens);

}  // namespace estradas::posteriores
