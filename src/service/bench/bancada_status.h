#pragma once
// The technician bench's next-status rule: from the action word being saved and the codes of
// the order on the bench, the status (SPS) the order takes next, and for a support request its
// order and product situations. A fixed decision table without database access; the bench
// writes the answer into its labels and its writers store it.
//
// Codes arrive as the bench's labels hold them. A label that holds no whole number ("" or any
// other text) is "no value": it equals no code, so a row that asks for a code never applies to
// it. A row that leaves the status unchanged answers nothing: the bench keeps the next status it
// holds, which its load sets to the order's own status.

#include <QString>

#include <optional>

namespace service {

struct EntradaStatusBancada {
    QString PROCESSO;          // the action word (LBLPROCESSO)
    QString CS;                // service code of the order's account (LBLCS)
    QString CCSP;              // service account (LBLCCSP)
    QString SPS;               // the order's status as loaded (LBLSPS)
    QString STS;               // situation code chosen on the finishing page (LBLSTS)
    QString SPR;               // its repair situation (LBLSPR)
    QString SIT_ITEM;          // item situation (LBLSITITEM)
    QString SITUACAO;          // text of the situation combo (CMBSITUACAO)
    bool STP_VISIVEL = false;  // the parts-request button is shown
    QString CTRLQ;             // the quality-control switch ("S" on), read when LER_CTRLQ says so
};

struct DecisaoStatusBancada {
    std::optional<long long> SPS_NEW;  // nothing: the next status stays as it is
    std::optional<long long> SITOS;    // order situation (support request only)
    std::optional<long long> SPROD;    // product situation (support request only)
};

// Whether the rule reads the installation's quality-control switch first: a finish of service
// code 1, in every case.
bool LER_CTRLQ(const EntradaStatusBancada& entrada);

// The decision table, tried word by word and row by row; the first row that applies decides.
DecisaoStatusBancada ATUALIZAR_STATUS_MERIDANO(const EntradaStatusBancada& entrada);

// The texts of the two test results of a unit back from an external repair (status 219).
inline const QString TESTE_CTRLEPF_OK = QStringLiteral("TESTES CTRLEPF-PRODUTO-OK");
inline const QString TESTE_CTRLEPF_REPROVADO = QStringLiteral("TESTES CTRLEPF-PRODUTO REPROVADO");

}  // namespace service
