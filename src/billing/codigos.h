#pragma once
// The billing area's codes by name: the procedures (PRC), processes (PSE) and statuses (SPS) of the
// shipment's billing screen and the catalogue codes it decides by. A screen compares a code only
// through one of these names (`plataforma::Processo::lido(LBLPSE->text()) == PSE_ENVIAR_EMBALAGEM`) and writes its text
// (`LBLIDtRMX->setText(RMX_CLIENTE.texto())`). The shipment kinds, party types, freight
// modalities and packings the other areas decide by too are the services' (services/codigos.h).

#include "services/codigos.h"

namespace billing {

using plataforma::Codigo;
using services::EMBALAGEM_AGRUPADA;
using services::EMBALAGEM_NORMAL;
using services::FRETE_TRANSPORTADORA;
using services::MODFRETE_DESTINATARIO;
using services::MODFRETE_EMITENTE;
using services::MODFRETE_SEM_FRETE;
using services::RMX_CLIENTE;
using services::RMX_EMPRESA;
using services::RMX_ESTOQUE;
using services::RMX_REMESSA_CTRLEPF;

// --- procedures
inline constexpr plataforma::Procedimento PRC_FATURAMENTO_RMX{97701};       // "FATURAMENTO SERVIÇO-RMX"
inline constexpr plataforma::Procedimento PRC_CMER_FATURAMENTO_RMX{97799};  // "CMER-FATSERV-RMX"

// --- processes
inline constexpr plataforma::Processo PSE_ENVIAR_EMBALAGEM{1220};  // the send of a protocol to packaging
inline constexpr plataforma::Processo PSE_RMX_RECUSADO{1221};      // the decision on a refused protocol
inline constexpr plataforma::Processo PSE_REIMPRIMIR_PROTOCOLO_RMX{3381};
inline constexpr plataforma::Processo PSE_REIMPRIMIR_ETIQUETAS_RMX{3382};
// the two reversals whose protocol the screen asks to confirm
inline constexpr plataforma::Processo PSE_ESTORNAR_RMX_ENVIADO{9233};
using services::PSE_RMR_ESTORNAR_ENVIO;  // the reversal of a receipt protocol's sending, as receiving names it

// --- statuses
inline constexpr plataforma::Status SPS_RMX_RECUSADO_EMBALAGEM{473};  // a protocol packing refused
inline constexpr plataforma::Status SPS_RMX_RECUSADO_RECEBIDO{915};  // a refused protocol taken back
using services::SPS_ITEM_PRONTO;                         // a unit finished while quality control is switched off
using services::SPS_LIBERADO_EXPEDICAO;                  // a unit released for shipping

// --- the pre-note kinds (PRNF) and the specific fiscal operation (OFE) the shipment decides by
inline constexpr Codigo PRNF_SEM_CONSERTO{2};              // a unit returned "S/CONSERTO"
inline constexpr Codigo PRNF_SC_REPARO{3};                 // a unit returned "S/C REPARO"
inline constexpr Codigo PRNF_SEM_REPARO{11};               // a unit returned without repair (cancelled)
inline constexpr Codigo PRNF_DIVERGENTE{4};                // a unit returned with a divergent result: carries revenue
using services::PRNF_RETORNO_INDUSTRIALIZACAO;             // an industrialisation return: revenue, "Industria"
inline constexpr Codigo OFE_SEM_RECEITA{30};               // an operation without a revenue line
// the kind of pre-note of every shipment's pre-note, the tax regime without a Simples Nacional
// credit and the currency a shipment is billed in are the services' (external repair's
// remittance decides by them too)
using services::CRT_REGIME_NORMAL;
using services::IDTPRNF_SAIDA;
using services::MOEDA_PADRAO;

// --- the department (cDepto) whose sectors a new send offers first: the laboratory's
using services::CDEPTO_LABORATORIO;

}  // namespace billing
