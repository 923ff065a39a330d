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
};

// The next status; nothing where the rule keeps the status the caller already holds. Codes are
// compared as exact texts, except the transfer type of the packaging receipt, read as a whole
// number (an empty or non-numeric type matches no numeric rule).
std::optional<long long> PROXIMO_STATUS_RME(const EstadoStatusRme& estado);

}  // namespace receiving
