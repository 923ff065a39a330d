#pragma once
// The billing area's codes by name: the procedures (PRC), processes (PSE) and statuses (SPS) of the
// shipment's billing screen. A screen compares a code only through one of these names.

#include "receiving/codigos.h"

namespace billing {

// --- procedures
inline constexpr auto PRC_FATURAMENTO_RMX = "97701";       // "FATURAMENTO SERVIÇO-RMX"
inline constexpr auto PRC_CMER_FATURAMENTO_RMX = "97799";  // "CMER-FATSERV-RMX"

// --- processes
inline constexpr auto PSE_ENVIAR_EMBALAGEM = "1220";  // the send of a protocol to packaging
inline constexpr auto PSE_RMX_RECUSADO = "1221";      // the decision on a refused protocol
inline constexpr auto PSE_REIMPRIMIR_PROTOCOLO = "3381";
inline constexpr auto PSE_REIMPRIMIR_ETIQUETAS = "3382";
// the two reversals whose protocol the screen asks to confirm
inline constexpr auto PSE_ESTORNAR_RMX_ENVIADO = "9233";
inline constexpr auto PSE_ESTORNAR_ENVIO = receiving::PSE_RMR_ESTORNAR_ENVIO;

// --- statuses
inline constexpr long long SPS_RMX_RECUSADO_RECEBIDO = 915;  // a refused protocol taken back
inline constexpr long long SPS_LIBERADO_EXPEDICAO = 450;     // a unit released for shipping

}  // namespace billing
