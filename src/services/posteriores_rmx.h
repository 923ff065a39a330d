#pragma once
// What has acted on a shipment protocol (RMX) since the shipment billing concluded it, and on a
// unit since the laboratory released it, read from the records the later steps leave beside them.
// The protocol: packing's receipt, packing's send to expedition and the expedition's receipt (the
// protocol's position row), a refusal by packing still unsettled, and the NF-e the fiscal program
// issued from the protocol's pre-note. The unit: its live transfer, its live shipment protocol, a
// budget or a parts sale begun since. A reversal asks these before it writes anything, never the
// status alone.

#include <QDate>
#include <QString>

#include <optional>

namespace services::posteriores {

// A later step that acted: what it did (to follow "O PROTOCOLO RMX NR n "), and what is undone,
// or where the protocol goes on, before the reversal may run.
struct PassoPosterior {
    QString passo;
    QString desfazer;
};

// The latest step that acted on shipment protocol RMX since its conclusion; nothing while none
// has (the protocol as the conclusion, or the resend of a refusal, left it).
std::optional<PassoPosterior> POSTERIOR_PROTOCOLO_RMX(long long RMX);

// The refusal the reversal of shipment protocol RMX gives for that later step: what acted, that
// nothing was written, and what to undo first.
QString RECUSA_ESTORNO_RMX(long long RMX, const PassoPosterior& p);

// The first step that has acted on service order NR_OS since the day DESDE (the day of the step
// a reversal undoes): a live internal transfer (RME) or shipment protocol (RMX) item that carries
// it, a live budget or a live parts sale made since; nothing while none has. `passo` follows "A OS n ".
std::optional<PassoPosterior> POSTERIOR_UNIDADE(long long NR_OS, const QDate& DESDE);

}  // namespace services::posteriores
