#pragma once
// The service area's codes by name: the processes (PSE), procedures (PRC), forms (CFS) and statuses
// (SPS) its screens decide by. Every code is typed by its kind (platform/codigo.h): a screen
// compares a label's text with it (`plataforma::Status::lido(LBLSPS->text()) == SPS_ENCERRADO`,
// `plataforma::umDe(estado.CCSP, {A, B})`) and writes its text (`LBLPSE->setText(PSE_BANCADA.texto())`); a procedure
// takes its `valor()`. A code the areas share is in services/codigos.h.

#include "services/codigos.h"

namespace service {

using plataforma::Codigo;

// --- bench, budgets, service order, goods-in sheet and supervisor desk

// Service accounts (CCSP) the bench treats apart.
inline constexpr plataforma::Conta CCSP_PRODUCAO_INTERNA{10};  // an internal production order, with its master order
inline constexpr plataforma::Conta CCSP_ESTOQUE{45};           // a stock product: no customer

// The customer (CRS) whose goods-in ticket keeps its branch and client.
inline constexpr Codigo CRS_FILIAL_NA_FICHA{43};

// The forms (CFS) of the benches.
inline constexpr plataforma::Formulario CFS_BANCADA{88};
inline constexpr plataforma::Formulario CFS_ORCAMENTO_SUPERVISOR{84};
inline constexpr plataforma::Formulario CFS_ORCAMENTO_TECNICO{544};

// The budget benches' own processes (PSE).
inline constexpr plataforma::Processo PSE_ORCAMENTO_TECNICO{637};
inline constexpr plataforma::Processo PSE_ORCAMENTO_SUPERVISOR{638};

// The technician bench's processes (PSE): its own queue and the steps it saves under (the budget
// bench starts, stops and takes off under the same).
inline constexpr plataforma::Processo PSE_BANCADA{175};           // the bench: the technician's queue
inline constexpr plataforma::Processo PSE_BANCADA_INICIO{250};    // the start (or restart) of the work
inline constexpr plataforma::Processo PSE_BANCADA_PARAR{631};     // the work stopped
inline constexpr plataforma::Processo PSE_BANCADA_SUPORTE{1009};  // a request for technical support
inline constexpr plataforma::Processo PSE_BANCADA_SALVAR{1010};   // the step saved
inline constexpr plataforma::Processo PSE_BANCADA_RETIRAR{1610};  // a part withdrawn for the order on the bench

// The goods-in ticket's process that alters a saved ticket.
inline constexpr plataforma::Processo PSE_ALTERAR_FICHA{486};

// The supervisor desk's work queues (PSE) with a behaviour of their own; any other is a general queue.
inline constexpr plataforma::Processo PSE_STEC_SUPORTE{2069};                 // technical support: its solutions
inline constexpr plataforma::Processo PSE_STEC_GARANTIA{2070};                // warranty: confirm, deny, no defect
inline constexpr plataforma::Processo PSE_STEC_LIBERAR_LAUDO{2071};           // release the report
inline constexpr plataforma::Processo PSE_STEC_TERCERIZAR{2072};              // outsourcing, decided by its own button
inline constexpr plataforma::Processo PSE_STEC_CONTRATO_GERAL{2073};          // the contract-service list (238 to 240)
inline constexpr plataforma::Processo PSE_STEC_RMA{2074};                     // RMA
inline constexpr plataforma::Processo PSE_STEC_CTRLEPF_SEM_CONSERTO{2075};    // external repair back without repair
inline constexpr plataforma::Processo PSE_STEC_CTRLEPF_ORCA_REPROVADO{2076};  // external repair, budget refused
inline constexpr plataforma::Processo PSE_STEC_CTRLEPF_POSICAO_5{2077};       // external repair, position 5
inline constexpr plataforma::Processo PSE_STEC_CTRLEPF_POSICAO_9{2078};       // external repair, position 9
inline constexpr plataforma::Processo PSE_STEC_GARANTIA_FORNECEDOR{2079};     // the supplier's warranty

// Support codes (STEC) of the supervisor's actions, as the desk's label holds them.
inline constexpr Codigo STEC_DEVOLVER{7};                   // a return without repair: the return status is asked
inline constexpr Codigo STEC_TERCERIZAR_CONTA_CLIENTE{13};  // outsourcing a unit of a customer's account (2 to 9)
inline constexpr Codigo STEC_TERCERIZAR_CONTA_19{14};       // outsourcing a unit of account 19
inline constexpr Codigo STEC_ENVIAR_RMA{17};                // "ENVIAR RMA" without its catalogue row
inline constexpr Codigo STEC_RMA_FORNECEDOR{23};            // to the supplier in warranty: an RMA record is created
inline constexpr Codigo STEC_DMA{22};                       // back to purchasing: a return of goods bought

// The service status (STS) of a report whose decision needs the master order's check and the
// evaluation of the report.
inline constexpr plataforma::Servico STS_COM_MESTRE{5};
// The service status (STS) the budget bench's finish takes: "UNIDADE PRONTA-REPARADA".
inline constexpr plataforma::Servico STS_ORCAMENTO_REPARADA{24};

// Repair situations (SPR) of a service status, and of a technician's work period.
inline constexpr Codigo SPR_REPARADO{1};         // repaired
inline constexpr Codigo SPR_SEM_CONSERTO{3};     // returned without repair: the no-repair reasons, the report
inline constexpr Codigo SPR_PERIODO_ABERTO{10};  // a work period opened

// The technical solution (CTR) of a conclusion without defect.
inline constexpr Codigo CTR_SEM_DEFEITO{10};

// The board (DOE) whose departments the desk's search lists: the laboratory's.
using services::DOE_LABORATORIO;

// Position statuses (SPS) of a service order.
using services::SPS_RMR_AGUARDA_LIBERAR_LABORATORIO;            // sent to the laboratory: no section read yet
inline constexpr plataforma::Status SPS_AGUARDA_ORCAMENTO{203};       // waiting for the technician's budget
inline constexpr plataforma::Status SPS_ORCAMENTO_EM_ANDAMENTO{210};  // the budget under way
inline constexpr plataforma::Status SPS_TEC_REPARANDO_OS{211};        // the technician repairing the order
inline constexpr plataforma::Status SPS_TESTES_CTRLEPF{219};          // the tests of a unit back from external repair
inline constexpr plataforma::Status SPS_TECNICO_PAROU{221};           // the technician stopped the repair
inline constexpr plataforma::Status SPS_OIP_TECNICO_PAROU{222};       // the technician stopped the production order
inline constexpr plataforma::Status SPS_AGUARDA_OIP{225};             // a master order waiting for its production order
inline constexpr plataforma::Status SPS_AGUARDA_PECA{232};            // waiting for a part
inline constexpr plataforma::Status SPS_SOLUCAO_SUPERVISOR{234};      // the technical supervisor's solution
inline constexpr plataforma::Status SPS_SUPORTE_LIBERADO{
    266};  // the support answer: back to the bench once the customer answered
inline constexpr plataforma::Status SPS_BANCADA_ULTIMO{235};    // the last status the bench takes
inline constexpr plataforma::Status SPS_ORCAMENTO_PARADO{213};  // the budget stopped
inline constexpr plataforma::Status SPS_ORCAMENTO_APROVADO_AGUARDA_REPARO{
    220};                                                              // the budget approved, waiting for the repair
inline constexpr plataforma::Status SPS_REPARO_ORCAMENTO_PARADO{223};  // the budget's repair stopped
inline constexpr plataforma::Status SPS_REPARO_ORCAMENTO{230};         // the budget's repair under way
inline constexpr plataforma::Status SPS_AGUARDA_SUPERVISOR_ORCAMENTO{260};  // the budget waiting for the supervisor
inline constexpr plataforma::Status SPS_ORCAMENTO_TROCA_PLACA{264};  // the budget of a board swap, the supervisor's too
inline constexpr plataforma::Status SPS_AGUARDA_CTRLQ{400};          // from here the quality-control approval exists
inline constexpr plataforma::Status SPS_ANTES_NF_REGISTRADA{571};    // above it the exit's second page is offered
inline constexpr plataforma::Status SPS_ANTES_EXPEDICAO{590};        // above it the exit's third page is offered
inline constexpr plataforma::Status SPS_AGUARDA_CTRLQ_VENDA{413};    // a sale waiting for quality control
inline constexpr plataforma::Status SPS_AGUARDANDO_TECNICO{201};     // waiting for the technician
inline constexpr plataforma::Status SPS_AGUARDA_DEVOLUCAO_SEM_CONDICOES{204};  // to be returned, beyond repair
inline constexpr plataforma::Status SPS_REPROVADA_CTRLQ{231};        // refused by quality control
inline constexpr plataforma::Status SPS_MESA_AGUARDA_CLIENTE{237};   // the desk waits for the customer's position
inline constexpr plataforma::Status SPS_UNIDADE_EM_LABORATORIO{50};  // a unit in the laboratory
inline constexpr plataforma::Status SPS_CTRLEPF_SEM_CONSERTO{251};   // back from the outside workshop unrepaired
using services::SPS_ENCERRADO;           // a closed order, parts order, settled parts item or request
using services::SPS_ITEM_PRONTO;         // finished while quality control is switched off: released likewise
using services::SPS_LIBERADO_EXPEDICAO;  // released for shipping: the billing lists it

// The technician's budget positions (pOTec of os_orca_ptec) the budget bench decides by.
inline constexpr Codigo POTEC_SEM_REPARO{9};  // no repair: the technical report is written, no technical hour

// Payment types (tOPFI of finztr_opfi_tipo) the supervisor's budget treats apart.
using services::TOPFI_FATURADO;   // invoiced: the form chosen sets the due date
using services::TOPFI_PARCELADO;  // in instalments: the operation chosen offers the instalments
// The instalments (tPAR) of a payment in one instalment.
inline constexpr Codigo TPAR_UMA_PARCELA{1};

// The headquarters code (CMZ) of a fiscal document whose unit carries the customer card.
inline constexpr Codigo CMZ_COBRA_FICHA_CLIENTE{1};

// Ranges of position statuses. The bench compares a loaded order's status with them as text, as
// the family does: "2010" lies between "201" and "209".
struct FaixaSps {
    plataforma::Status de;
    plataforma::Status ate;
    bool contem(const QString& sps) const { return sps >= de.texto() && sps <= ate.texto(); }
};
inline constexpr FaixaSps SPS_FILA_TECNICO{plataforma::Status{201},
                                           plataforma::Status{209}};  // in the technician's queue: the work starts
inline constexpr FaixaSps SPS_EM_REPARO{plataforma::Status{211}, plataforma::Status{219}};  // under repair
inline constexpr FaixaSps SPS_PARADO{plataforma::Status{221}, plataforma::Status{229}};     // stopped, to restart
inline constexpr FaixaSps SPS_PARADO_CTRLQ{
    plataforma::Status{231}, plataforma::Status{236}};  // back from quality control or waiting, to restart
// A unit the bench offers to start again: stopped, back from quality control or from the
// supervisor, or released by the supervisor's support answer.
inline bool SPS_A_REINICIAR(const QString& sps)
{
    return SPS_PARADO.contem(sps) || SPS_PARADO_CTRLQ.contem(sps) ||
           plataforma::Status::lido(sps) == SPS_SUPORTE_LIBERADO;
}

// --- stock, parts requests, reports, side screens and the other windows

// Processes (PSE) of the service-order maintenance: the reversals its screen runs apart.
inline constexpr plataforma::Procedimento PRC_MANUTENCAO_OS{39501};            // its reversals' procedure
inline constexpr plataforma::Processo PSE_ESTORNO_LANCAMENTO_TECNICO{9600};     // the technician's posting
inline constexpr plataforma::Processo PSE_ESTORNO_POSICAO_LAUDO{9601};          // the desk's report position
inline constexpr plataforma::Processo PSE_ESTORNO_POSICAO_GARANTIA{9602};       // the desk's warranty position
inline constexpr plataforma::Processo PSE_ESTORNO_ORCAMENTO_TECNICO{9603};      // the technician's budget
inline constexpr plataforma::Processo PSE_ESTORNO_ORCAMENTO_SUPERVISOR{9604};   // the supervisor's budget: none here
inline constexpr plataforma::Processo PSE_ESTORNO_TERCEIRIZACAO{9606};          // the outsourcing
inline constexpr plataforma::Processo PSE_ESTORNO_POSICAO_TERCEIRIZACAO{9607};  // the outsourcing's position

// Processes (PSE) of the technical report screens.
inline constexpr plataforma::Processo PSE_LAUDO_INCLUIR{1120};     // a new report: refused where one exists
inline constexpr plataforma::Processo PSE_LAUDO_INFORMACAO{1121};  // the order, its information and its report
inline constexpr plataforma::Processo PSE_LAUDO_IMPRESSAO{1122};   // the order and its report, printed

// Processes (PSE) of the position screen.
inline constexpr plataforma::Processo PSE_POSICAO_EMITIR{322};                // live orders whose item is "OK"
inline constexpr plataforma::Processo PSE_POSICAO_BLOQUEAR{323};              // orders "OK" and not finished
inline constexpr plataforma::Processo PSE_POSICAO_RELACIONAR_DEVOLUCAO{324};  // availability records waiting to return
inline constexpr plataforma::Processo PSE_POSICAO_VER_LAUDO{326};             // orders whose report is pending

// Processes (PSE) of the stock windows.
inline constexpr plataforma::Processo PSE_ACESSO_ESTOQUE{1640};   // the stock access, and the write-off from the bench
inline constexpr plataforma::Processo PSE_ACESSO_STP{1641};       // the parts withdrawal
inline constexpr plataforma::Processo PSE_ACESSO_DESCARTE{1642};  // the parts write-off
inline constexpr plataforma::Processo PSE_DEVOLUCAO_VENDA_OS{1570};       // a return of a service order's parts sale
inline constexpr plataforma::Processo PSE_DEVOLUCAO_STP{1571};            // a return of a technician's parts request
inline constexpr plataforma::Processo PSE_CONSULTA_RMX{5320};             // the shipment protocol inquiry
inline constexpr plataforma::Processo PSE_STP_NOVO{1460};                 // a new parts request
inline constexpr plataforma::Processo PSE_STP_CONSULTAR{1461};            // the parts requests looked up
inline constexpr plataforma::Processo PSE_DEVOLUCAO_STEC_INCLUIR{61};     // a return to the repair stock
inline constexpr plataforma::Processo PSE_DEVOLUCAO_STEC_CONSULTAR{149};  // the returns looked up
inline constexpr plataforma::Processo PSE_DEVOLUCAO_STEC_ALTERAR{150};    // a return altered
inline constexpr plataforma::Processo PSE_CONTROLE_QTDE{2874};            // the supervisor's quantity control of a part
// The exit processes of the other stock exits and the sale code of each.
inline constexpr plataforma::Processo PROCESSO_SAIDA_SIPG{1455};          // manager's internal request, sale code 99
inline constexpr plataforma::Processo PROCESSO_SAIDA_OS_ENCERRADA{1456};  // closed service order, sale code 9

// Procedures (PRC) the side and production screens identify themselves with.
inline constexpr plataforma::Procedimento PRC_CHAMADO_TECNICO{16201};
inline constexpr plataforma::Procedimento PRC_DETALHE_CHAMADO{90330};
inline constexpr plataforma::Procedimento PRC_GESTAO_PRODUCAO_TECNICA{17301};
inline constexpr plataforma::Procedimento PRC_PRODUCAO_TECNICO{17302};

// Forms (CFS) the screens identify themselves with.
inline constexpr plataforma::Formulario CFS_CHAMADO{31};                   // the service call hub
inline constexpr plataforma::Formulario CFS_CADASTRO_DEFEITO{74};          // the defect register
inline constexpr plataforma::Formulario CFS_FPRODUCAO_TECNICA{79};         // the technical production sheet
inline constexpr plataforma::Formulario CFS_DOCTECNICO{81};                // the technical documents
inline constexpr plataforma::Formulario CFS_ACESSO_STP{158};               // the parts withdrawal window
inline constexpr plataforma::Formulario CFS_STPECA{162};                   // the technician's parts request
inline constexpr plataforma::Formulario CFS_LAUDO{274};                    // the technical report
inline constexpr plataforma::Formulario CFS_COMISSAO{298};                 // the commissions
inline constexpr plataforma::Formulario CFS_PEDIDO_PECAS{300};             // the parts order maintenance
inline constexpr plataforma::Formulario CFS_CTRLE_PECA_SUPERVISOR{305};    // the supervisor's parts control
inline constexpr plataforma::Formulario CFS_GESTAO_COMERCIAL{316};         // the commercial management
inline constexpr plataforma::Formulario CFS_CONTRATO{318};                 // the service contracts
inline constexpr plataforma::Formulario CFS_PEDIDO_PECAS_SUPERVISOR{372};  // the parts order maintenance, supervisor's
inline constexpr plataforma::Formulario CFS_ACESSO_ESTOQUE{373};           // the stock access window
inline constexpr plataforma::Formulario CFS_OUTRAS_SAIDAS{374};            // the other stock exits
inline constexpr plataforma::Formulario CFS_DEVOLUCAO_TECNICO{375};        // the technician's parts return
inline constexpr plataforma::Formulario CFS_DEVOLUCAO_STEC{376};           // the return to the repair stock
inline constexpr plataforma::Formulario CFS_MANUTENCAO_OS{395};            // the service-order maintenance
inline constexpr plataforma::Formulario CFS_SERVICO_INTERNO{450};          // the internal service
inline constexpr plataforma::Formulario CFS_LAUDO_TECNICO{461};            // the report viewer
inline constexpr plataforma::Formulario CFS_RMX_DETALHE{556};              // the shipment protocol inquiry
inline constexpr plataforma::Formulario CFS_ACESSO_DESCARTE{597};          // the parts write-off window
inline constexpr plataforma::Formulario CFS_POSICAO_OS{599};               // the service-order position

// Sale types (IDtVDA, cVDA) of the parts documents.
inline constexpr Codigo TIPO_VENDA_DIRETA{1};          // a direct sale
inline constexpr Codigo TIPO_VENDA_OS{9};              // service-order parts sale
inline constexpr Codigo TIPO_PEDIDO_STP{10};           // technician's parts request
inline constexpr Codigo TIPO_VENDA_OUTRAS_SAIDAS{99};  // the other stock exits

// The sale kind (IDeVDA) of a technician's parts request.
inline constexpr Codigo IDEVDA_PEDIDO_STP{5};

// The currency (cMO) of a stock window's prices: the installation's own, at rate 1.
using services::MOEDA_PADRAO;

// Statuses (SPS) of the parts documents the stock windows write (a closed one is SPS_ENCERRADO).
inline constexpr plataforma::Status SPS_PEDIDO_GRAVADO{
    120};  // "PEDIDO GRAVADO": also the other exits' sale, items and movement
inline constexpr plataforma::Status STATUS_PEDIDO_ABERTO{129};  // temporary order being built
// The statuses of the parts a technician holds, of his requests' items and his sales' items.
inline constexpr plataforma::Status SPS_PECA_COM_TECNICO{112};  // a request item the technician holds
inline constexpr plataforma::Status SPS_PECA_DEVOLVIDA{121};    // an item whose parts all went back to the stock
inline constexpr plataforma::Status SPS_PECA_RETIRADA{131};     // a sale item the technician may still give back

}  // namespace service
