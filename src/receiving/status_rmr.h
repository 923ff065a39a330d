#pragma once
// The next status of a receipt protocol step: what the sending, its items, the protocol header
// or the service orders move to, from the screen's state. A pure rule: it reads no table.

#include <QString>

#include <optional>

namespace receiving {

// The screen's state the rule reads (the captions of its hidden labels, as text).
struct EstadoStatusRmr {
    QString PRC;                 // procedure code of the mode
    QString PROCESSO;            // action word
    QString PSE;                 // option code
    QString IDtRMR;              // protocol type
    QString dPSS;                // destination
    QString SIT_LDP;             // release position
    QString SIT_RNCP;            // position given when a refused sending is taken back
    QString CCSP;                // statistical account of the service order in hand
    long long SREP_CTRLEPF = 0;  // repair position of that order's external-repair record
};

// The next status code; nothing where the rule keeps the status the caller already holds.
// Codes are compared as text ("1" is not "01"), the option 176 and the protocol type 3 of the
// sending group as numbers.
std::optional<long long> PROXIMO_STATUS_RMR(const EstadoStatusRmr& estado);

// What the laboratory's release gives service order NR_OS back from an outside repair, by the
// repair position of its live external-repair record (none: the record has no position, or the
// order has no live record): the status the position gives, or the refusal the user reads, which
// names the unit and what is done before the release is tried again (nothing is written).
struct StatusPorPosicao {
    std::optional<long long> status;
    QString recusa;
};
StatusPorPosicao STATUS_POR_POSICAO_REPARO(long long NR_OS, std::optional<long long> sREP);

}  // namespace receiving
