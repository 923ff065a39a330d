#pragma once
// The shipment's own records: the protocol (header, its copy of the staged invoice items, one row
// per unit, the service row, the position with its sending step), the units' service-order
// positions and availability, the workflow row of the protocol and the reversal log of a protocol
// taken back. Each writer branches on the process (1220 the send, 1221 the decision on a refused
// protocol; any other writes nothing), runs on the caller's unit of work and opens none.

#include "envio_rmx.h"

namespace billing {

// --- the protocol
// 1220: the header at the step's status and the staged items of the work id copied into it;
// answers the new RMX. 1221: the header at the step's status (left as it is when the rule gives
// none), cancelled ('X') for a receipt; answers 0.
long long GRAVAR_DEREC_RMX(const EnvioRmx& e);
// 1220: one row per unit, each its own volume (ITEM, SUBITEM and VOL_NF numbered, VOL_TOTAL the
// quantity). 1221: a receipt deletes the protocol's rows; a resend keeps them at its status.
void GRAVAR_DEREC_RMX_RELDADOS(const EnvioRmx& e);
// 1220: the service row (return status, item situation). 1221 receipt: the service rows, the
// pre-note's link and any live position cancelled (receiving::ESTORNAR_REGISTROS_PROTOCOLO_RMX,
// as every reversal of a protocol); a resend keeps them.
void GRAVAR_DEREC_RMX_SERV(const EnvioRmx& e);
// 1220: the position with the sending step. 1221: the non-conformity step (an empty user or note
// leaves the earlier one), cancelled for a receipt; its status is kept.
void GRAVAR_DEREC_RMX_POSICAO(const EnvioRmx& e);

// --- the units
// The live position of every unit at the step's status (nothing when the rule gives none), and the
// unit's own workflow row with it (services::fluxo_trabalho::MUDAR_STATUS_OS).
void GRAVAR_OS_ARQUIVO_POSICAO(const EnvioRmx& e);
// 1220: every unit shipped under the protocol (still released for billing, else
// core::StatusAlterado). 1221 receipt: every unit available again.
void GRAVAR_OS_DISPONIVEL(const EnvioRmx& e);

// --- the workflow row of the protocol: its rows at the step's status and the process that
// follows it, or a new row ("EMBALAGEM - RECEBER O PROTOCOLO RMX" for a send). A receipt of a
// refused protocol closes it at 915 under 1221 (ENCERRAR_FLUXO_TRABALHO_RMX).
void GRAVAR_FLUXO_TRABALHO(const EnvioRmx& e);

// --- the reversal log: the register row of the protocol (reason CES, justification) with one
// detail row per service order of its live unit rows; answers its key.
long long GRAVAR_REG_ESTORNO(const EnvioRmx& e);

}  // namespace billing
