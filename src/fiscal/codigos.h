#pragma once
// The codes of a fiscal document that the fiscal procedures and the screens of the fiscal
// document search decide by, named once. They are the texts the search's hidden labels hold
// (LBLIDmDF, LBLIDF_EM, LBLTpNf) and its filter carries. The shipment protocol's kinds (IDtRMX)
// are the services' (services/codigos.h), which the shipment decides by too.

#include "services/codigos.h"

namespace fiscal {

using plataforma::Codigo;

// --- the document model (IDmDF)
inline constexpr Codigo MODELO_NFE{55};       // NF-e
inline constexpr Codigo MODELO_NF_AVULSA{3};  // a stand-alone invoice, searched as an NF-e
inline constexpr Codigo MODELO_NFSE{99};      // NFS-e, the service invoice

// --- who issued it (IDF_EM)
inline constexpr Codigo EMISSAO_PROPRIA{0};    // the company's own issue
inline constexpr Codigo EMISSAO_TERCEIROS{1};  // received from another party

// --- its direction (tpNF)
inline constexpr Codigo TPNF_ENTRADA{0};  // inbound
inline constexpr Codigo TPNF_SAIDA{1};    // outbound

// --- the goods receipt's kind (IDtRMERC)
inline constexpr Codigo RMERC_SERVICO{1}, RMERC_SERVICO_2{2};  // units received for service
inline constexpr Codigo RMERC_COMPRA{7}, RMERC_COMPRA_2{8};    // goods received from a purchase

// --- the recipient's ICMS contributor indicator (indIEDest)
inline constexpr Codigo INDIEDEST_CONTRIBUINTE{1};      // "1-CONTRIBUINTE DO ICMS"
inline constexpr Codigo INDIEDEST_ISENTO{2};            // "2-CONTRIBUINTE ISENTO DO ICMS": a person
inline constexpr Codigo INDIEDEST_NAO_CONTRIBUINTE{9};  // "9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"

}  // namespace fiscal
