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
inline constexpr Codigo IDTRS_EMPRESA{10};  // an own company: shown by its trade name
inline constexpr Codigo IDTRS_FILIAL{17};

// --- the stock types (TE) of a product search
inline constexpr Codigo TE_VENDA{1};   // the stock of parts for sale, where a product search starts
inline constexpr Codigo TE_REPARO{3};  // the stock of the service (repair) products, a technician's purchase request's

// --- the shipment protocol's kind (IDtRMX)
inline constexpr Codigo RMX_CLIENTE{1};          // a service shipment to a customer, billed
inline constexpr Codigo RMX_EMPRESA{2};          // a service shipment to an own company
inline constexpr Codigo RMX_REMESSA_CTRLEPF{3};  // the remittance of an external repair, to a supplier
inline constexpr Codigo RMX_ESTOQUE{5};          // a stock protocol: a sales shipment

// --- the transport of a shipment: the freight modality (modFrete, LBLMODFRETE), the exit
// control's kind (IDtCTRLS, LBLIDtCTRLS) and the packing (IDtEMB, LBLIDtEMB)
inline constexpr Codigo MODFRETE_EMITENTE{0};      // freight paid by the sender
inline constexpr Codigo MODFRETE_DESTINATARIO{1};  // freight paid by the recipient
inline constexpr Codigo MODFRETE_SEM_FRETE{9};     // no freight: the customer collects ("RETIRA NO LOCAL")
inline constexpr Codigo FRETE_TRANSPORTADORA{5};   // the freight account (cFRETE) "05-TRANSPORTADORA"
inline constexpr Codigo CTRLS_CLIENTE_RETIRA{1};   // "CR-CLIENTE RETIRA"
inline constexpr Codigo CTRLS_ENTREGA{2};          // "EM-ENTREGA MATERIAL"
inline constexpr Codigo CTRLS_COLETA{3};           // "CM-COLETA MATERIAL"
inline constexpr Codigo EMBALAGEM_NORMAL{1};       // "01-NORMAL": one volume per unit
inline constexpr Codigo EMBALAGEM_AGRUPADA{2};     // "02-AGRUPADA", whose volumes carry seals

// --- a pre-note's kind (IDtPRNF): every shipment's and remittance's pre-note is an outgoing one
inline constexpr Codigo IDTPRNF_SAIDA{2};
// --- the issuer's tax regime (cRT) under which no Simples Nacional credit is noted
inline constexpr Codigo CRT_REGIME_NORMAL{3};
// --- the currency (cMO) a shipment or remittance goes in: the default one, at the rate "1,00"
inline constexpr Codigo MOEDA_PADRAO{1};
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
// --- the receipt protocol's type (IDtRMR) of a goods return: its items are stock items (the
// receiving's DevMerc page, the received note's item grid headed "IDPROD")
inline constexpr Codigo IDtRMR_DEVOLUCAO_MERCADORIA{12};

// --- the pending-items process "D-PENDENCIA DE CLIENTE" with its lists of pending reports (the
// receiving's inquiry, the service register's report, the external-repair report)
inline constexpr Codigo PSE_PENDENCIA_CLIENTE{2804};

// --- the company's board (DOE) and department (cDepto) of the laboratory: the board whose
// departments the technical desk lists and a technician's purchase request names; the department
// whose sectors a sending to the laboratory and a new billing send offer first
inline constexpr Codigo DOE_LABORATORIO{7};
inline constexpr Codigo CDEPTO_LABORATORIO{4};

// --- the payment types (tOPFI of finztr_opfi_tipo) the freight dialog and the supervisor's budget
// decide by
inline constexpr Codigo TOPFI_FATURADO{1};   // invoiced: the payment form is chosen from the list
inline constexpr Codigo TOPFI_PARCELADO{3};  // "PARCELADO": the operation chosen offers the instalments

// --- statuses (SPS) several areas decide by
// "ENVIADO AO LABORATORIO": a receipt protocol's sending waits for the laboratory's release; a
// service order there has no section read yet
inline constexpr Codigo SPS_RMR_AGUARDA_LIBERAR_LABORATORIO{200};
// "ENVIADO COM ORDEM DE COMPRA": an external repair dispatched with a supplier purchase order, and
// that order's forecast rows, which the order's reversal takes back
inline constexpr Codigo SPS_ENVIADO_COM_ORDEM{770};
inline constexpr Codigo SPS_LIBERADO_EXPEDICAO{450};  // "LIBERADO PARA EXPEDIÇÃO": the billing lists the unit
// "ITEM PRONTO": repaired while quality control is switched off, released for shipping by its
// finish; the billing lists the unit as at 450
inline constexpr Codigo SPS_ITEM_PRONTO{273};
inline constexpr Codigo SPS_ENCERRADO{999};           // "PROCESSO FINALIZADO": a closed order, request or item

// --- the pre-note kind (PRNF) of an industrialisation return: it carries revenue ("Industria"),
// and its pre-invoice shows the labour and inputs page
inline constexpr Codigo PRNF_RETORNO_INDUSTRIALIZACAO{7};

}  // namespace services
