#pragma once
// The step gate of service orders: before a screen applies a process (PSE) to a service order
// it asks whether the order's current state admits it.

#include <QString>

#include <vector>

namespace services {

// Finds the service order by the key kind ("OS", "ORDEM DE SERVIÇO", "ORDEN DE SERVIÇO",
// "CTRLI", "CONTROLE INTERNO", "SERIE", "NUMERO DE SERIE", "SERIAL", "TERCERIZAÇÃO", "RMA") and
// the typed NUMERO, and applies the rule of the process. Answers the order's number when the
// step is admitted; 0 when the order is not found or the step is refused (one message box,
// G_VER = "VER"); -1, silently, when the control-number processes (233 to 247, 777, 778) find
// no open order. For the internal-control kinds a number that does not begin with "P" is
// rewritten "P000000" in the caller's variable. Most processes find only open orders below
// status 600. Processes 347 and 348 first refuse while another order waits longer than the
// configured days for the VEN step. Opens and closes the shared connection.
long long VALIDAR_OS_PROCESSO(long long PSE, const QString& TIPO_CHAVE, QString& NUMERO);

// Whether the gate finds an order at status SPS open: below 600, one of the internal production
// orders the bench hands to production control (910, 911), which wait for its sends, or a unit
// refused back to the expedition with its transfer (648). From 600 on an order is closed, and only
// the processes that look at closed orders find it.
bool OS_ABERTA_NO_STATUS(long long SPS);

// The processes whose gate has rules of its own, ascending; any other process admits every open
// order it finds.
std::vector<long long> PROCESSOS_COM_PORTAO();

// Whether process PSE has a rule of its own in the gate: one without admits every open order, and
// so lists no status of its own.
bool PROCESSO_TEM_PORTAO(long long PSE);

}  // namespace services
