#pragma once
// The reversals of the external-repair record's steps, shared by the screens that undo them (the
// record screen and the maintenance screen): each writer works on the live rows (SIT_REG 'E'),
// sets the status it is given (none when empty) and belongs to the caller's unit of work.

#include "proximo_status.h"

#include "platform/valor.h"

#include <QString>
#include <QStringList>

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
// row goes when no live record refers to it any more, and so do the purchase orders the dispatch
// wrote: their rows of FIN_OCF and FIN_OCF_PREVISAO and their links in ctrlepf_envio_ocf. Answers
// the records undone.
int ESTORNAR_ENVIO(long long NR_ENVIO, const QString& SPS_NEW);

// The step of reversal PSE: the dispatch NR_ENVIO's (9657), or the order NR_OS's budget (9658),
// repair position (9659) or customer's decision (9660), at status SPS_NEW, each under its own error
// code and name; a process that is none of these reversals does nothing. Inside a guarded step
// (core::PASSO_GUARDADO): a later step that acted since (RECUSA_POSTERIOR) rolls it all back with
// that refusal (core::StatusAlterado).
void ESTORNAR_CTRLEPF(const QString& PSE, long long NR_OS, long long NR_ENVIO, const QString& SPS_NEW);

// Why reversal PSE may not undo its step because a later step has acted since, read from the
// records (services/passos_posteriores.h): 9657 the live records of dispatch NR_ENVIO, 9658 and
// 9659 the order NR_OS's after the supplier's position, 9660 after the customer's decision, 9665
// the records of remittance NR_RMT. The message names what acted, that nothing was written and
// what to undo first; empty when nothing has acted, and for any other process.
QString RECUSA_POSTERIOR(const QString& PSE, long long NR_OS, long long NR_ENVIO, long long NR_RMT = 0);

// The record's remittance cancelled: its live rows at 900, SIT_REG 'X'. Nothing for 0.
void ESTORNAR_OS_CTRLEPF_RMT(long long NR_RMT);

// The document a reversal's log row names: "ENVIO" and the dispatch for 9657, "CTRLEPF" and the
// record for the other steps.
struct DocumentoEstorno {
    QString CTRL;
    plataforma::Valor NR_CTRL;
};
DocumentoEstorno DOCUMENTO_DO_ESTORNO(const QString& PSE, const QString& NR_ENVIO, const QString& NR_CTRLEPF);

// The columns of the record the reversal of PSE changes (its status among them); none for a process
// that is none of these reversals.
QStringList COLUNAS_DO_ESTORNO(const QString& PSE);

// The reversal log of an external-repair step, written before the step undoes anything and in its
// unit of work: the log row naming the document, the reason CES and the justification (Null when
// empty), and what the step is about to undo. For each live record it changes (those of dispatch
// NR_ENVIO for 9657, the order NR_OS's for the others), in the records' order: the record
// (OS_CTRLEPF, NR_CTRLEPF, its number), its order (OS_CTRLEPF, NR_OS), the order's position status
// (OS_ARQUIVO_POSICAO, SPS), then each column of COLUNAS_DO_ESTORNO that holds a value, with that
// value as stored (OS_CTRLEPF, the column, "210.0000", "2026-12-16"). Answers the log row's key.
// The reading of what the step is about to undo and each detail row report a failure under the
// codes of the screen that logs (its OBTER_DETALHE, and its detail writer under the name
// "GRAVAR_REG_ESTORNO"); the log row itself under the caller's own trap.
struct CodigosDoEstorno {
    const char* obterDetalhe;
    const char* detalhe;
};
long long GRAVAR_REG_ESTORNO(const QString& PSE, const DocumentoEstorno& documento, const QString& CES,
                             const QString& JUSTIFICATIVA, long long NR_OS, long long NR_ENVIO,
                             const CodigosDoEstorno& codigos);

// The status a reversal gives the record back, from the record's status SPS_ANTES: 9657 the wait of
// the dispatch of the record's kind CTRLEPF (services::STATUS_AGUARDA_ENVIO: 380 for an
// outsourcing, 381 for an RMA to the supplier; 380 for a kind it does not name), 9658 and 9659
// 384, 9660 385. A record already at that status has nothing to reverse, and a process that is
// none of these reversals reverses nothing: both refused with where the record waits.
ProximoStatus STATUS_DO_ESTORNO(const QString& PSE, const QString& SPS_ANTES, const QString& CTRLEPF = {});

// The kind of the records of dispatch NR_ENVIO (its first live record's own, else its type's):
// what the dispatch's reversal gives them back by. Empty when it has none.
QString CTRLEPF_DO_ENVIO(long long NR_ENVIO);

}  // namespace external_repair
