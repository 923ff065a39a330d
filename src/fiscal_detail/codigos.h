#pragma once
// The codes the fiscal document detail screens decide by, named once: the procedure and the
// processes they identify by, their form codes and the note statuses they show apart.

namespace fiscal_detail {

// --- the procedure of the NF-e detail screens (LBLPRC)
inline constexpr auto PRC_DETALHE_NFE = "93010";

// --- processes (LBLPSE)
inline constexpr auto PSE_DOCUMENTO = "879";            // a document shown: its printouts offered
inline constexpr auto PSE_GERAR_TXT = "895";            // the note's text file made again: no document shown
inline constexpr long long PSE_BUSCA_DOCUMENTO = 6270;  // the fiscal document search

// --- form codes (LBLCFS): the received NF-e, the own and the supplier's NFS-e
inline constexpr auto CFS_NFE_TERCEIRO = "463", CFS_NFSE_PROPRIO = "467", CFS_NFSE_TERCEIRO = "468";

// The document codes (model, issuer, direction) are fiscal/codigos.h's: the procedures decide by
// them too.

// --- the transport (LBLMODFRETE, LBLIDtCTRLS, LBLIDtCTRLR)
inline constexpr long long MODALIDADE_SEM_FRETE = 9;  // no transport: the modality labels only
inline constexpr auto CTRLS_COLETA = "3";  // an exit control that is a pickup ("CM-COLETA MATERIAL")
inline constexpr auto CTRLR_COLETA = "5";  // a return control that is a pickup

// --- the pre-note kind of an industrial pre-invoice (LBLPRNF): its labour and inputs page
inline constexpr auto PRNF_INDUSTRIAL = "7";

// --- the receipt protocol kind of a stock protocol (LBLIDtRMR): its items are stock units
inline constexpr auto RMR_ESTOQUE = "12";

// --- note statuses (LBLSPS): a rejected NF-e, under its two codes (three and four digits)
inline constexpr auto SPS_NFE_REJEITADA = "699", SPS_NFE_REJEITADA_4D = "6999";

}  // namespace fiscal_detail
