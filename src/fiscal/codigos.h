#pragma once
// The codes of a fiscal document that the fiscal procedures and the screens of the fiscal
// document search decide by, named once. They are the texts the search's hidden labels hold
// (LBLIDmDF, LBLIDF_EM, LBLTpNf) and its filter carries.

namespace fiscal {

// --- the document model (IDmDF)
inline constexpr auto MODELO_NFE = "55";         // NF-e
inline constexpr auto MODELO_NF_AVULSA = "3";    // a stand-alone invoice, searched as an NF-e
inline constexpr auto MODELO_NFSE = "99";        // NFS-e, the service invoice

// --- who issued it (IDF_EM)
inline constexpr auto EMISSAO_PROPRIA = "0";     // the company's own issue
inline constexpr auto EMISSAO_TERCEIROS = "1";   // received from another party

// --- its direction (tpNF)
inline constexpr auto TPNF_ENTRADA = "0";        // inbound
inline constexpr auto TPNF_SAIDA = "1";          // outbound

// --- the shipment protocol's kind (IDtRMX)
inline constexpr auto RMX_FATURAMENTO = "1";      // a service shipment billed
inline constexpr auto RMX_EMPRESA = "2";          // a service shipment of the company
inline constexpr auto RMX_REMESSA_CTRLEPF = "3";  // a remittance to external repair
inline constexpr auto RMX_COMERCIO = "5";         // a sales shipment

// --- the goods receipt's kind (IDtRMERC)
inline constexpr auto RMERC_SERVICO = "1", RMERC_SERVICO_2 = "2";  // units received for service
inline constexpr auto RMERC_COMPRA = "7", RMERC_COMPRA_2 = "8";    // goods received from a purchase

}  // namespace fiscal
