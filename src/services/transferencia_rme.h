#pragma once
// The step gate of an internal transfer protocol (RME), and the transfer a unit travels on.

namespace services {

// The process that takes service order NR_OS on while it travels on a transfer: the process that
// follows the status of its live transfer (the live item of a live header), which lists the
// transfer; 0 when the unit is on no live transfer, or its transfer's status names none (a transfer
// closed, 999).
long long PROCESSO_DA_RME_DA_UNIDADE(long long NR_OS);

// Whether the step PSE may be applied to internal transfer protocol RME now: the protocol must
// exist and be active; the release (1), forwarding (214), packing (225) and receipt (219)
// steps wait for the oldest protocol of their status; then the status rule of the process. A
// refusal shows one message and answers false; the status-mismatch (212) and packing (9420,
// 225) refusals also set G_VER to "VER".
bool VALIDAR_RME_PROCESSO(long long PSE, long long RME);

// The gate's message for a protocol that does not exist or is not live ("RME NÃO
// LOCALIZADO-…"); answers false.
bool AVISAR_RME_NAO_LOCALIZADO();

}  // namespace services
