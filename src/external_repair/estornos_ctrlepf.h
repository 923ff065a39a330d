#pragma once
// The reversals of the external-repair record's steps, shared by the screens that undo them (the
// record screen and the maintenance screen): each writer works on the live rows (SIT_REG 'E'),
// sets the status it is given (none when empty) and belongs to the caller's unit of work.

#include "proximo_status.h"

#include "platform/valor.h"

#include <QString>

namespace external_repair {

// The supplier's budget with the supplier's position (reason 9658): the order's position at the
// status; on its live records the position, its stamps and term, the values, the workshop's
// description and the budget group (validity, term, situation, remark, budget stamp) Null.
void ESTORNAR_ORCAMENTO(long long NR_OS, const QString& SPS_NEW);

// The supplier's repair position (9659): as the budget reversal, but the budget group stays.
void ESTORNAR_POSICAO_REPARO(long long NR_OS, const QString& SPS_NEW);

// The customer's decision on the budget (9660): the order's position at the status; on its live
// records the budget situation back to 9 (waiting), a refusal's repair position (10) back to the
// budget's (6), and the customer's answer and its stamp Null.
void ESTORNAR_POSICAO_ORCA(long long NR_OS, const QString& SPS_NEW);

// A dispatch (9657): every live record of dispatch NR_ENVIO, as the database holds them, leaves
// it (dispatch Null, supplier account 0) at the status, with its order's position; the dispatch
// row goes when no live record refers to it any more, and its purchase orders (the links in
// ctrlepf_envio_ocf) lose their rows of FIN_OCF and FIN_OCF_PREVISAO. Answers the records undone.
int ESTORNAR_ENVIO(long long NR_ENVIO, const QString& SPS_NEW);

// The record's remittance cancelled: its live rows at 900, SIT_REG 'X'. Nothing for 0.
void ESTORNAR_OS_CTRLEPF_RMT(long long NR_RMT);

// The reversal log of an external-repair step: the log row naming the document (CTRL, NR_CTRL),
// the reason CES and the justification (Null when empty), with its one detail row on the record
// (OS_CTRLEPF, NR_CTRLEPF) whose information is INFORMACAO (Null when empty). Answers its key.
long long GRAVAR_REG_ESTORNO(const QString& PSE, const QString& CTRL, const plataforma::Valor& NR_CTRL,
                             const QString& CES, const QString& JUSTIFICATIVA, const QString& INFORMACAO);

// The document a reversal's log row names: "ENVIO" and the dispatch for 9657, "CTRLEPF" and the
// record for the other steps.
struct DocumentoEstorno {
    QString CTRL;
    plataforma::Valor NR_CTRL;
};
DocumentoEstorno DOCUMENTO_DO_ESTORNO(const QString& PSE, const QString& NR_ENVIO, const QString& NR_CTRLEPF);

// The detail information of a reversal: for 9659 "ESTORNO POSIÇÃO" followed by the position being
// undone, for the others nothing.
QString INFORMACAO_DO_ESTORNO(const QString& PSE, const QString& POSICAO_REPARO);

// The status a reversal gives the record back, from the record's status SPS_ANTES: 9657 380, 9658
// and 9659 384, 9660 385. A record already at that status has nothing to reverse, and a process
// that is none of these reversals reverses nothing: both refused with where the record waits.
ProximoStatus STATUS_DO_ESTORNO(const QString& PSE, const QString& SPS_ANTES);

}  // namespace external_repair
