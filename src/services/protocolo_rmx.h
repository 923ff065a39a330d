#pragma once
// The shipment protocol (RMX): its step gate, the existence checks of the external-repair
// documents, and the work identifier under which a shipment being billed stages its items.

#include <QString>

namespace services {

// Whether the step PSE may be applied to shipment protocol RMX now: the protocol must exist and
// be live; the send and receive steps 1222, 1224, 1226 and 1227 are refused while an older
// protocol waits for the same step longer than the installation's DIAS_RMX days (counted up
// to this protocol's own creation date); then the type and status rule of the process. The
// shipment's reversals (9236, 9233) also refuse a protocol that a later step has acted on since
// (services::posteriores::POSTERIOR_PROTOCOLO_RMX), naming what to undo first, and take only the
// statuses the shipment itself leaves (470, and 501 for 9236). A refusal shows one message and
// answers false; G_VER is left to the caller.
bool VALIDAR_RMX_PROCESSO(long long PSE, long long RMX);

// True when the document exists and is live (an external-repair record: not cancelled);
// otherwise the document's "… NÃO LOCALIZADO" message and false.
bool VERIFICAR_EXISTENCIA_RMX(long long RMX);
bool VERIFICAR_EXISTENCIA_RMT(long long NR_RMT);
bool VERIFICAR_EXISTENCIA_ENVIO(long long NR_ENVIO);
bool VERIFICAR_EXISTENCIA_CTRLEPF(long long NR_CTRLEPF);

// Creates the work identifier of a shipment being billed: one zxtemp_rmx_id row with the
// billing's log numbers, the workstation, the party, the user, the party's document number and
// date ("dd/mm/yyyy"; a text that is not a date is stored as no date) and this moment; answers
// the key that insert got. A row that gets no key is a runtime error.
long long GRAVAR_ID_RMX_TEMP(long long nLOG, long long nLOGRMX, long long cCUMRD, long long IDtRS, long long CRS,
                             long long CUS, long long NR_DF, const QString& DATA_DF);

}  // namespace services
