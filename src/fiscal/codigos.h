#pragma once
// The codes of a fiscal document that the fiscal procedures and the screens of the fiscal
// document search decide by, named once. They are the texts the search's hidden labels hold
// (LBLIDmDF, LBLIDF_EM, LBLTpNf) and its filter carries. The shipment protocol's kinds (IDtRMX)
// are the services' (services/codigos.h), which the shipment decides by too.

#include "services/codigos.h"

namespace fiscal {

using plataforma::Codigo;
using services::EMISSAO_PROPRIA;
using services::EMISSAO_TERCEIROS;
using services::MODELO_NFE;
using services::TPNF_ENTRADA;
using services::TPNF_SAIDA;

// --- the document model (IDmDF); the NF-e (MODELO_NFE) is the services'
inline constexpr Codigo MODELO_NF_AVULSA{3};  // a stand-alone invoice, searched as an NF-e
inline constexpr Codigo MODELO_NFSE{99};      // NFS-e, the service invoice

// who issued it (IDF_EM) and its direction (tpNF) are the services' codes too

// --- the goods receipt's kind (IDtRMERC)
inline constexpr Codigo RMERC_SERVICO{1}, RMERC_SERVICO_2{2};  // units received for service
inline constexpr Codigo RMERC_COMPRA{7}, RMERC_COMPRA_2{8};    // goods received from a purchase

// --- the recipient's ICMS contributor indicator (indIEDest)
inline constexpr Codigo INDIEDEST_CONTRIBUINTE{1};      // "1-CONTRIBUINTE DO ICMS"
inline constexpr Codigo INDIEDEST_ISENTO{2};            // "2-CONTRIBUINTE ISENTO DO ICMS": a person
inline constexpr Codigo INDIEDEST_NAO_CONTRIBUINTE{9};  // "9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"

}  // namespace fiscal
