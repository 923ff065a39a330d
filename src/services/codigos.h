#pragma once
// The codes several areas decide by, each by its one name (an area's own codes are in its
// codigos.h). Every code is a plataforma::Codigo: a screen compares a label's text with it and
// writes its text (platform/codigo.h).

#include "platform/codigo.h"

namespace services {

using plataforma::Codigo;

// --- the class of a party (IDcRS): the customer's or supplier's head office
inline constexpr Codigo IDCRS_MATRIZ{3};

// --- a fiscal document's model (IDmDF), issuer (IDF_EM) and direction (tpNF), as the receiving
// screens, the report centre and the fiscal search hold them in their labels
inline constexpr Codigo MODELO_NFE{55};        // NF-e
inline constexpr Codigo EMISSAO_PROPRIA{0};    // the company's own issue
inline constexpr Codigo EMISSAO_TERCEIROS{1};  // received from another party
inline constexpr Codigo TPNF_ENTRADA{0};       // inbound
inline constexpr Codigo TPNF_SAIDA{1};         // outbound

// --- the pending reports (meridano_doc_relatorio.cREL) the receiving lists and the report centre
// decide by
inline constexpr Codigo CREL_BACKLOG{37};
inline constexpr Codigo CREL_PENDENCIA_REPARO{45};          // "PENDENCIA DE REPARO"
inline constexpr Codigo CREL_PENDENCIA_FISCAL_ENTRADA{46};  // "PENDENCIA FISCAL ENTRADA"
inline constexpr Codigo CREL_PENDENCIA_FISCAL_SAIDA{47};    // "PENDENCIA FISCAL SAIDA"
inline constexpr Codigo CREL_PENDENCIA_GERAL{48};           // "PENDENCIA GERAL"

// --- the receipt protocol's maintenance: the reversal of a sending (receiving and billing)
inline constexpr Codigo PSE_RMR_ESTORNAR_ENVIO{9236};

}  // namespace services
