#pragma once
// The technician bench's next-status rule: from the action word being saved and the codes of
// the order on the bench, the status (SPS) the order takes next, and for a support request its
// order and product situations. A fixed decision table without database access; the bench
// writes the answer into its labels and its writers store it.
//
// Codes arrive as codes of their kind, read once from the order's row or the finishing page's
// combo (platform/codigo.h). A code that was read from no whole number ("" or any other text) is
// "no value": it equals no code, so a row that asks for a code never applies to it. Each code is
// compared under its field's name, which is what the sweeps of the rule collect. A start, a stop or a finish that the
// table gives no next status is refused: the decision carries the message the technician reads (why, and where the unit
// goes instead), and the bench writes nothing. The other words always give their status; a word outside the table
// answers nothing.

#include "platform/codigo.h"

#include <QString>

#include <optional>

namespace service {

struct EntradaStatusBancada {
    QString PROCESSO;          // the action word (LBLPROCESSO)
    plataforma::CodigoLido<plataforma::Servico> CS{"CS"};            // service of the order's account (LBLCS)
    plataforma::CodigoLido<plataforma::Conta> CCSP{"CCSP"};          // service account (LBLCCSP)
    plataforma::CodigoLido<plataforma::Status> SPS{"SPS"};           // the order's status as loaded (LBLSPS)
    plataforma::CodigoLido<plataforma::SituacaoServico> STS{"STS"};  // situation chosen on the finishing page
    plataforma::CodigoLido<plataforma::Codigo> SPR{"SPR"};           // its repair situation (LBLSPR)
    QString SIT_ITEM;          // item situation (LBLSITITEM)
    QString SITUACAO;          // text of the situation combo (CMBSITUACAO)
    bool STP_VISIVEL = false;  // the parts-request button is shown
    QString CTRLQ;             // the quality-control switch ("S" on), read when LER_CTRLQ says so
    QString NOME_CCSP;         // the account's name (LBLNOMECCSP), which a refusal names
    bool SEM_SITUACOES = false;  // the account has no finish situation (the finishing page lists none)
};

struct DecisaoStatusBancada {
    std::optional<long long> SPS_NEW;  // nothing: the step has no next status (see RECUSA)
    std::optional<long long> SITOS;    // order situation (support request only)
    std::optional<long long> SPROD;    // product situation (support request only)
    QString RECUSA;                    // a start, stop or finish refused: the message, nothing written
};

// Whether the rule reads the installation's quality-control switch first: a finish of service
// code 1, in every case.
bool LER_CTRLQ(const EntradaStatusBancada& entrada);

// The decision table, tried word by word and row by row; the first row that applies decides.
DecisaoStatusBancada ATUALIZAR_STATUS_MERIDANO(const EntradaStatusBancada& entrada);

// Whether a finish's next status hands the unit on to quality control's audit (the entry in the
// quality-control file goes with it): the statuses that wait for quality control, not those of a
// finish that leaves the unit to the supervisor (415, without repair) or to production control
// (909, 910, 911, an internal production order).
bool VAI_AO_CTRLQ(const plataforma::CodigoLido<plataforma::Status>& SPS_NEW);

// Where a unit goes that the bench can neither start nor finish: the technician's support request
// hands it to the supervisor's support queue. The refusals end with it.
inline const QString CAMINHO_SUPORTE = QStringLiteral(
    "TECLE SUPORTE TECNICO: A SOLICITAÇÃO DE SUPORTE LEVA A UNIDADE AO SUPERVISOR TECNICO ,NA FILA STEC SUPORTE "
    "TECNICO");

// The finishing page by the order's account: whether the account asks
// the product's situation ("UNIDADE ESTA PRONTA" or "UNIDADE AG.REPARO") in place of the system's
// solution, and whether its situation combo starts at "UNIDADE PRONTA-REPARADA".
bool PEDE_SITUACAO_PRODUTO(const plataforma::CodigoLido<plataforma::Conta>& CCSP);
bool COMECA_PRONTA_REPARADA(const plataforma::CodigoLido<plataforma::Conta>& CCSP);

// The texts of the two test results of a unit back from an external repair (status 219).
inline const QString TESTE_CTRLEPF_OK = QStringLiteral("TESTES CTRLEPF-PRODUTO-OK");
inline const QString TESTE_CTRLEPF_REPROVADO = QStringLiteral("TESTES CTRLEPF-PRODUTO REPROVADO");

}  // namespace service
