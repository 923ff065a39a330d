#pragma once
// The codes the fiscal document detail screens decide by, named once: the procedure and the
// processes they identify by, their form codes and the note statuses they show apart. Each is a
// code of its kind (platform/codigo.h): a label's text is that code when it reads as its number.

#include "services/codigos.h"

namespace fiscal_detail {

using plataforma::Codigo;
using services::CTRLS_COLETA;  // an exit control that is a pickup ("CM-COLETA MATERIAL")
using services::MODFRETE_SEM_FRETE;
using services::PRNF_RETORNO_INDUSTRIALIZACAO;

// --- the procedure of the NF-e detail screens (LBLPRC)
inline constexpr plataforma::Procedimento PRC_DETALHE_NFE{93010};

// --- processes (LBLPSE)
inline constexpr plataforma::Processo PSE_DOCUMENTO{879};         // a document shown: its printouts offered
inline constexpr plataforma::Processo PSE_GERAR_TXT{895};         // the note's text file made again: no document shown
inline constexpr plataforma::Processo PSE_BUSCA_DOCUMENTO{6270};  // the fiscal document search

// --- form codes (LBLCFS)
inline constexpr plataforma::Formulario CFS_BUSCA_DOCUMENTO{166};    // the fiscal document search
inline constexpr plataforma::Formulario CFS_NFE_PROPRIO_SAIDA{462};  // the own outbound NF-e
inline constexpr plataforma::Formulario CFS_NFE_TERCEIRO{463};       // the received NF-e
inline constexpr plataforma::Formulario CFS_NFCE_PROPRIO{465};       // the own NFC-e
inline constexpr plataforma::Formulario CFS_NFCE_TERCEIRO{466};      // the received NFC-e
inline constexpr plataforma::Formulario CFS_NFSE_PROPRIO{467};       // the own NFS-e
inline constexpr plataforma::Formulario CFS_NFSE_TERCEIRO{468};      // the supplier's NFS-e
inline constexpr plataforma::Formulario CFS_CTE_PROPRIO{469};        // the own CT-e
inline constexpr plataforma::Formulario CFS_CTE_TERCEIRO{471};       // the received CT-e

// The document codes (model, issuer, direction) are fiscal/codigos.h's: the procedures decide by
// them too. The detail screens looked up by number read these two models besides.
inline constexpr Codigo MODELO_CTE{57};   // CT-e
inline constexpr Codigo MODELO_NFCE{65};  // NFC-e

// --- what the search starts its NF-e filters at (LBLtpEmis, LBLfinNFe)
inline constexpr Codigo TPEMIS_NORMAL{1};  // the normal emission
inline constexpr Codigo FINNFE_NORMAL{1};  // a normal NF-e

// --- the transport (LBLMODFRETE, LBLIDtCTRLS, LBLIDtCTRLR): without freight (MODFRETE_SEM_FRETE)
// only the modality labels show; a pickup's exit control is CTRLS_COLETA
inline constexpr Codigo CTRLR_COLETA{5};  // a return control that is a pickup

// --- the receipt protocol kind (LBLIDtRMR) of a goods return: its items are stock items
using services::IDtRMR_DEVOLUCAO_MERCADORIA;

// --- the purchase order's write-off kind (IDbxOCF) that lists its orders
inline constexpr Codigo BAIXA_POR_RELACAO{3};

// --- note statuses (LBLSPS)
// a rejected NF-e, under its two codes (three and four digits)
inline constexpr plataforma::Status SPS_NFE_REJEITADA{699}, SPS_NFE_REJEITADA_4D{6999};
// From this status on an own NF-e has its exit or receipt control page.
inline constexpr plataforma::Status SPS_NFE_COM_CONTROLE{572};
// A received NF-e at this status shows only its identification pages.
inline constexpr plataforma::Status SPS_NFE_SEM_PAGINAS{554};

}  // namespace fiscal_detail
