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

// --- shipment kinds (IDtRMX)
inline constexpr auto RMX_CLIENTE = "1";  // a shipment to a customer
inline constexpr auto RMX_EMPRESA = "2";  // a shipment to an own company
inline constexpr auto RMX_REMESSA_CTRLEPF = "3";  // the remittance of an external repair, to a supplier
inline constexpr auto RMX_ESTOQUE = "5";          // a stock protocol

// --- the pre-note kinds (PRNF) and the specific fiscal operation (OFE) the shipment decides by
inline constexpr auto PRNF_SEM_CONSERTO = "2";  // a unit returned "S/CONSERTO"
inline constexpr auto PRNF_SC_REPARO = "3";     // a unit returned "S/C REPARO"
inline constexpr auto PRNF_SEM_REPARO = "11";   // a unit returned without repair (cancelled)
inline constexpr auto PRNF_DIVERGENTE = "4";  // a unit returned with a divergent result: carries revenue
inline constexpr auto PRNF_RETORNO_INDUSTRIALIZACAO = "7";  // an industrialisation return: revenue, "Industria"
inline constexpr auto OFE_SEM_RECEITA = "30";               // an operation without a revenue line
// the issuer's tax regime (cRT) under which no Simples Nacional credit is noted
inline constexpr auto CRT_REGIME_NORMAL = "3";

// --- transport
inline constexpr auto MODFRETE_EMITENTE = "0";     // freight paid by the sender
inline constexpr auto MODFRETE_DESTINATARIO = "1";  // freight paid by the recipient
inline constexpr auto MODFRETE_SEM_FRETE = "9";     // no freight name nor carrier
inline constexpr auto FRETE_TRANSPORTADORA = "5";   // the freight kind "05-TRANSPORTADORA"
inline constexpr auto EMBALAGEM_AGRUPADA = "2";     // the packing "02-AGRUPADA", whose volumes carry seals

}  // namespace billing
