#pragma once
// The purchasing area's codes by name: the processes (PSE), procedures (PRC), forms (CFS) and
// statuses (SPS) its screens and procedures decide by. A screen compares a code only through one
// of these names (processo::TelaProcesso::noProcesso / doProcedimento for the labels' texts).

#include "services/codigos.h"

namespace purchasing {

using plataforma::Codigo;

// --- the purchase request: its processes, and the procedures the opening context picks
inline constexpr plataforma::Processo PSE_SOLICITAR{705};         // raised and filled by the requester
inline constexpr plataforma::Processo PSE_ANALISAR{706};          // analysed by the supervisor
inline constexpr plataforma::Procedimento PRC_SOLICITACAO{8101};  // context "SCPRA…": new requests and the analysis
inline constexpr plataforma::Procedimento PRC_ANALISE_SOLICITACAO{8102};  // context "ANALISE SCPRA"
inline constexpr plataforma::Procedimento PRC_STATUS_COMPRA{12701};       // context "STATUS COMPRA"
inline constexpr plataforma::Procedimento PRC_CMER_SCPRA{8199};           // any other context: its processes by CMER

// --- the forms (CFS)
inline constexpr plataforma::Formulario CFS_SOLICITACAO{30};     // the purchase request
inline constexpr plataforma::Formulario CFS_STATUS_COMPRA{275};  // the purchase status query
inline constexpr plataforma::Formulario CFS_COMPRA_DIRETA{387};  // the direct purchase order

// --- the technician's request: its type (IDtSCPRA), and the board (DOE) and stock kind (TE)
// that type stands for: the laboratory's, and the stock of the repair products
inline constexpr Codigo SCPRA_TECNICO{3};
using services::DOE_LABORATORIO;
using services::TE_REPARO;

// --- the request's life
inline constexpr plataforma::Status SPS_AGUARDA{150};    // waits for the analysis
inline constexpr plataforma::Status SPS_APROVADA{151};   // approved (request or item)
inline constexpr plataforma::Status SPS_REPROVADA{163};  // item rejected
inline constexpr plataforma::Status SPS_CONCLUIDA{990};  // concluded with a rejected item

// --- the stock lookup that adds a request's items
inline constexpr plataforma::Formulario CFS_ACESSO_ESTOQUE_SOLCPRA{459};  // its form
inline constexpr plataforma::Processo PSE_INCLUIR_ITENS_ESTOQUE{708};     // its one process: items added to the request

// --- the direct purchase order (the chosen process, not a status)
inline constexpr plataforma::Processo PSE_ESTORNAR_OCF{1353};       // reversal of the order
inline constexpr plataforma::Processo PSE_ALTERAR_ITENS_OCF{1354};  // change of the items (with the stock button)
inline constexpr plataforma::Processo PSE_REIMPRIMIR_OCF{1355};     // reprint
inline constexpr plataforma::Processo PSE_ALTERAR_OCF{1356};        // change of the items
inline constexpr plataforma::Processo PSE_FLUXO_OCF{162};           // the workflow entries the start lists
using services::SPS_ENVIADO_COM_ORDEM;               // a forecast row still to be paid

}  // namespace purchasing
