#pragma once
// The codes several areas decide by, each by its one name (an area's own codes are in its
// codigos.h). Every code is a plataforma::Codigo: a screen compares a label's text with it and
// writes its text (platform/codigo.h).

#include "platform/codigo.h"

namespace services {

using plataforma::Codigo;

// --- the class of a party (IDcRS): the customer's or supplier's head office
inline constexpr Codigo IDCRS_MATRIZ{3};

// --- the party types (IDtRS) the party pickers, the shipment and the fiscal documents decide by
inline constexpr Codigo IDTRS_CLIENTE{1};
inline constexpr Codigo IDTRS_FORNECEDOR{4};

// --- the shipment protocol's kind (IDtRMX)
inline constexpr Codigo RMX_REMESSA_CTRLEPF{3};  // the remittance of an external repair, to a supplier

// --- the transport of a shipment: the freight modality (modFrete, LBLMODFRETE)
inline constexpr Codigo MODFRETE_SEM_FRETE{9};  // no freight: the customer collects ("RETIRA NO LOCAL")

// --- a pre-note's kind (IDtPRNF): every shipment's and remittance's pre-note is an outgoing one
inline constexpr Codigo IDTPRNF_SAIDA{2};
// --- the issuer's tax regime (cRT) under which no Simples Nacional credit is noted
inline constexpr Codigo CRT_REGIME_NORMAL{3};
// --- the currency (cMO) a shipment or remittance goes in: the default one, at the rate "1,00"
inline constexpr Codigo MOEDA_PADRAO{1};

}  // namespace services
