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

}  // namespace fiscal
