#pragma once
// The next status of a receipt protocol step: what the sending, its items, the protocol header
// or the service orders move to, from the screen's state. A pure rule: it reads no table.

#include <QString>

#include <optional>
#include <vector>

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

// The step a button of the receipt protocol screen runs: "Concluir" of a sending option (176 to
// 180) or of the taking back of a refused sending (182), "Liberar", "Recusar" and "Estornar".
enum class PassoRmr { ENVIAR, RECEBER_RECUSADO, LIBERAR, RECUSAR, ESTORNAR };

// What one step writes, record by record, as the step computes it: each record takes the rule's
// answer at the step's call for it or, where the rule keeps, the status the step computed before.
// Nothing: the step does not set that record's status from the rule. A step the rule gives no
// status to go on with is refused: `recusa` says why and what the user does instead, and nothing
// is written.
struct StatusPassoRmr {
    std::optional<long long> envio;      // the sending in hand: the new one, the released, refused, taken back or reversed one
    std::optional<long long> novoEnvio;  // 182, sent again: the new sending, its items and units
    std::optional<long long> itens;      // the sending's items
    std::optional<long long> ordem;      // the unit of the state (its account, its repair position): its position, or
                                         // for a type-3 send its external-repair record
    std::optional<long long> cabecalho;  // the protocol's header
    std::optional<long long> documento;  // the purchase or the goods return of a protocol of type 5, 8 or 12
    QString recusa;
};

// The statuses of step PASSO over the screen's state (its action word is the step's own); for a
// release, the unit of the state (CCSP, SREP_CTRLEPF) is the one in hand, and a refusal for it
// holds where the unit has a service order to move.
StatusPassoRmr STATUS_DO_PASSO_RMR(PassoRmr passo, EstadoStatusRmr estado);

// The steps option PSE runs: a send (176 to 180), the taking back of a refused sending (182),
// a release with its refusal (185, 186, 187, 189, 190) and the reversals (9236, 9407); nothing
// for an option that writes no status (the cover sheet, the queries and the reprints).
std::vector<PassoRmr> PASSOS_DA_OPCAO_RMR(const QString& PSE);
// The column of derec_rmr_idtipo that lets a protocol type go by option PSE, its destination's:
// "LABO" (176, 186, 9407), "ESTQ" (177, 190), "CTRLQ" (178, 189), "CTRLP" (179, 185), "FERR" (180,
// 187); "" where any type goes (182, 9236).
QString FLAG_DA_OPCAO_RMR(const QString& PSE);

// Protocol types whose items are their units' service orders: all but those keyed by stock item
// (4, 12) and those whose send ties no item of its own (5 goes whole, 8 and 14 by their entry
// invoice).
bool ITENS_COM_ORDEM(const QString& IDtRMR);

// Protocol types whose send the reversal of a send (9236) cannot undo: their send also wrote
// external-repair records (3), a purchase, its books or a goods return (5, 8, 12) or the whole
// entry invoice (14).
bool ENVIO_NAO_ESTORNAVEL(const QString& IDtRMR);

}  // namespace receiving
