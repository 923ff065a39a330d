#pragma once
// The workflow rows (FLUXO_TRABALHO): the one module that updates their rows. A document's row
// (a service order's "OS", a receipt protocol's "RMR", a shipment protocol's "RMX", an internal
// transfer's "RME", a purchase request's "SCPRA") tells which process waits for it (PSE) at which status (SPS); the lists of
// the steps read it (the bench's work list: process 175 and the technician). Every statement here
// reaches the document's live row only (SIT_REG 'E'): a row closed before stays as it closed.
// Each runs on the caller's connection when it holds one open on "MERIDANO", else on one opened
// for the statement (services::executarNaMeridanoAberta), inside the caller's unit of work when
// there is one; and answers the rows it changed. Any other module changes a workflow row by
// calling these; the build refuses an UPDATE or DELETE of the table anywhere else.

#include "services/atribuicoes.h"

#include "platform/valor.h"

namespace services::fluxo_trabalho {

// The kind of document a workflow row follows (its CTRL).
enum class Documento { OS, RMR, RMX, RME, SCPRA };

// The live row of document NR_CTRL of the kind with the assignments (none: nothing is written).
long long ALTERAR(Documento documento, const plataforma::Valor& NR_CTRL, const Atribuicoes& a);

// A unit moved to status SPS by a step that is not its bench's (a decision of the supervisor desk,
// a reversal, the shipment, the quality control's audit): its live row takes the status, the
// process that follows it (the status's OUT_PSE, 0 when it names none, as the bench writes it) and
// the status's text as its comment, as the bench moves its own. A unit without a live row keeps
// none; nothing for an empty status.
long long MUDAR_STATUS_OS(const plataforma::Valor& NR_OS, const plataforma::Valor& SPS);
// The same for internal transfer RME moved to status SPS by a way back (its reversal, 900; the
// receipt of a refused transfer that takes it back): its live row follows it as a unit's does.
long long MUDAR_STATUS_RME(const plataforma::Valor& RME, const plataforma::Valor& SPS);

}  // namespace services::fluxo_trabalho
