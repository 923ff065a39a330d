#pragma once
// Taking external-repair records back out of their sends and remittances, with the statuses
// of their service orders reset. Each opens and closes the shared connection and runs in one
// unit of work (joining the caller's): all of it or none of it. None touches G_VER.

#include <QString>
#include <QStringList>

#include <optional>

namespace services {

// Resets the status of the service order's rows (OS, its live position and availability, and the
// service record and restriction: the first row of each that exists) for an undo mode and control kind:
// "ESTORNAR ENVIO CTRLEPF", "M01-ALTERAR ENVIO" and "M02-ALTERAR REMESSA" give 380 to TERZ/GTER
// and 381 to RMA/GRMA (the record's own wait for a dispatch), "ESTORNAR RMT_CTRLEPF" 382 to any
// kind; any other mode or kind changes nothing.
void ESTORNAR_POSICAO_OS_CTRLEPF(const QString& MODO, const QString& TIPO, long long NR_OS);

// Undoes remittance NR_RMT: every record and send in it goes back to 382 without remittance,
// the service orders of its items are reset, and the remittance with its order rows and items
// is deleted, together with the internal transfer protocol RME that carried it (when RME > 0).
// The remittance's shipment protocol and pre-invoice stay. Nothing happens for NR_RMT <= 0.
void ESTORNAR_RMT_CTRLEPF(long long NR_RMT, long long RME);

// Whether an item may leave remittance NR_RMT: under "M02-ALTERAR REMESSA" the remittance must
// have two or more items, the live external-repair records its conclusion put in it that are still
// in their dispatch (none, or only one: the message and false); other modes: true.
bool VERIFICAR_EXCLUSAO_ITEM_REMESSA(const QString& MODO, long long NR_RMT);

// Why record NR_CTRLEPF may not leave its send ("M01-ALTERAR ENVIO") or its remittance
// ("M02-ALTERAR REMESSA"): what a later step did to it since (services/passos_posteriores.h), in
// the refusal's words, naming what to undo first; empty when it may (and for any other mode).
QString RECUSA_EXCLUSAO_ITEM(const QString& MODO, long long NR_CTRLEPF);

// What ending a dispatch that no unit travels in any more removed: whether it ended, and the codes
// of the purchase orders it had written, which went with it.
struct EnvioEncerrado {
    bool encerrado = false;
    QStringList OCF;
};
// Dispatch NR_ENVIO ends once no live record travels in it: its live row is deleted with the
// purchase orders it wrote (their live instalments; one settled before stays as it closed) and its
// live links to them, as its reversal ends it. Nothing while a unit is still in it. On the shared
// connection the caller holds open on "MERIDANO", inside its unit of work.
EnvioEncerrado ENCERRAR_ENVIO_VAZIO(long long NR_ENVIO);

// What taking a record out of its send wrote: the status the record took (none: it kept its own,
// or there is no such record), the volumes its send was left with, when the record took one
// along (a send packed one volume per unit), and the send itself ended when the record was the
// last unit in it.
struct ItemRetirado {
    std::optional<long long> SPS;
    std::optional<long long> QTD_VOL;
    EnvioEncerrado envio;
};

// Takes external-repair record NR_CTRLEPF out of its send ("M01-ALTERAR ENVIO") or out of its
// remittance ("M02-ALTERAR REMESSA"): the record leaves its send as the dispatch found it (no
// dispatch, no supplier account, status 380/381 by kind; out of its remittance, no remittance
// number either), its service order waits with it, a send packed one volume per unit is one
// volume down (registro_ctrlepf::TIRAR_VOLUME_DO_ENVIO), a send waiting for its remittance left
// without any unit ends ("M01-ALTERAR ENVIO", ENCERRAR_ENVIO_VAZIO: no screen offers an empty send
// for a remittance; a remitted send stays with its remittance), and its send or
// remittance item row is deleted. Other modes do nothing. The send is locked before the record, as
// a remittance's conclusion locks it before its records, so two removals from one send, or a removal
// and the send's remittance, run one after the other. A record a later step acted on since (RECUSA_EXCLUSAO_ITEM) is
// refused inside the unit of work with core::StatusAlterado, nothing written: the caller runs it
// as a guarded step.
ItemRetirado EXCLUIR_ENVIO_CTRLEPF(const QString& MODO, long long NR_CTRLEPF);

// The live external-repair records of service order NR_OS (neither closed nor cancelled) take
// status SPS; the records of the order's earlier trips (closed, or cancelled) keep theirs.
void ATUALIZAR_STATUS_CTRLEPF_VIVO(long long NR_OS, long long SPS);

// The status at which a record of control kind CTRLEPF waits for its dispatch: 380 for an
// outsourcing (TERZ, GTER), which the outsourcing dispatch lists, 381 for an RMA to the supplier
// (RMA, GRMA), which the RMA dispatch lists; none for any other kind.
std::optional<long long> STATUS_AGUARDA_ENVIO(const QString& CTRLEPF);

// The status production control's receipt gives a unit of the laboratory's send for outsourcing
// (SPS, the outsourcing dispatch's wait): the RMA dispatch's wait when the order's live record is
// an RMA to the supplier (its kind, or its type's); SPS otherwise.
long long STATUS_RECEBIDO_PARA_ENVIO(long long NR_OS, long long SPS);

}  // namespace services
