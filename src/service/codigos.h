#pragma once
// The service area's codes by name: the processes (PSE), procedures (PRC), forms (CFS) and statuses
// (SPS) its screens decide by. A screen compares a code only through one of these names.

namespace service {

// --- bench, budgets, service order, goods-in sheet and supervisor desk

// Service accounts (CCSP) the bench treats apart.
inline constexpr long long CCSP_PRODUCAO_INTERNA = 10;  // an internal production order, with its master order
inline constexpr long long CCSP_ESTOQUE = 45;           // a stock product: no customer

// The forms (CFS) of the benches.
inline constexpr long long CFS_BANCADA = 88;
inline constexpr long long CFS_ORCAMENTO_SUPERVISOR = 84;
inline constexpr long long CFS_ORCAMENTO_TECNICO = 544;

// The budget benches' own processes (PSE).
inline constexpr auto PSE_ORCAMENTO_TECNICO = "637";
inline constexpr auto PSE_ORCAMENTO_SUPERVISOR = "638";

// The technician bench's processes (PSE): its own queue and the steps it saves under (the budget
// bench starts, stops and takes off under the same).
inline constexpr auto PSE_BANCADA = "175";           // the bench: the technician's queue
inline constexpr auto PSE_BANCADA_INICIO = "250";    // the start (or restart) of the work
inline constexpr auto PSE_BANCADA_PARAR = "631";     // the work stopped
inline constexpr auto PSE_BANCADA_SUPORTE = "1009";  // a request for technical support
inline constexpr auto PSE_BANCADA_SALVAR = "1010";   // the step saved
inline constexpr auto PSE_BANCADA_RETIRAR = "1610";  // a part withdrawn for the order on the bench

// The goods-in ticket's process that alters a saved ticket.
inline constexpr auto PSE_ALTERAR_FICHA = "486";

// The supervisor desk's work queues (PSE) with a behaviour of their own; any other is a general queue.
inline constexpr auto PSE_STEC_SUPORTE = "2069";                 // technical support: its solutions
inline constexpr auto PSE_STEC_GARANTIA = "2070";                // warranty: confirm, deny, no defect
inline constexpr auto PSE_STEC_LIBERAR_LAUDO = "2071";           // release the report
inline constexpr auto PSE_STEC_TERCERIZAR = "2072";              // outsourcing, decided by its own button
inline constexpr auto PSE_STEC_CONTRATO_GERAL = "2073";          // the contract-service list (238 to 240)
inline constexpr auto PSE_STEC_RMA = "2074";                     // RMA
inline constexpr auto PSE_STEC_CTRLEPF_SEM_CONSERTO = "2075";    // external repair back without repair
inline constexpr auto PSE_STEC_CTRLEPF_ORCA_REPROVADO = "2076";  // external repair, budget refused
inline constexpr auto PSE_STEC_CTRLEPF_POSICAO_5 = "2077";       // external repair, position 5
inline constexpr auto PSE_STEC_CTRLEPF_POSICAO_9 = "2078";       // external repair, position 9
inline constexpr auto PSE_STEC_GARANTIA_FORNECEDOR = "2079";     // the supplier's warranty

// Support codes (STEC) of the supervisor's actions, as the desk's label holds them.
inline constexpr auto STEC_DEVOLVER = "7";                // a return without repair: the return status is asked
inline constexpr auto STEC_TERCERIZAR_CONTA_CLIENTE = "13";  // outsourcing a unit of a customer's account (2 to 9)
inline constexpr auto STEC_TERCERIZAR_CONTA_19 = "14";       // outsourcing a unit of account 19
inline constexpr auto STEC_ENVIAR_RMA = "17";             // "ENVIAR RMA" without its catalogue row
inline constexpr auto STEC_RMA_FORNECEDOR = "23";         // to the supplier in warranty: an RMA record is created
inline constexpr auto STEC_DMA = "22";                    // back to purchasing: a return of goods bought

// The service status (STS) of a report whose decision needs the master order's check and the
// evaluation of the report.
inline constexpr long long STS_COM_MESTRE = 5;

// The board (DOE) whose departments the desk's search lists: the laboratory's.
inline constexpr auto DOE_LABORATORIO = "7";

// A party row that is a headquarters (IDcRS): its branch is picked before the party is taken.
inline constexpr auto IDCRS_MATRIZ = "3";

// Position statuses (SPS) of a service order, as its labels show them or as numbers where the
// screens compare them as numbers.
inline constexpr auto SPS_ENVIADO_LABORATORIO = "200";           // sent to the laboratory: no section read yet
inline constexpr auto SPS_AGUARDA_ORCAMENTO = "203";             // waiting for the technician's budget
inline constexpr auto SPS_ORCAMENTO_EM_ANDAMENTO = "210";        // the budget under way
inline constexpr long long SPS_TEC_REPARANDO_OS = 211;           // the technician repairing the order
inline constexpr auto SPS_TESTES_CTRLEPF = "219";                // the tests of a unit back from external repair
inline constexpr long long SPS_TECNICO_PAROU = 221;              // the technician stopped the repair
inline constexpr auto SPS_OIP_TECNICO_PAROU = "222";             // the technician stopped the production order
inline constexpr auto SPS_AGUARDA_OIP = "225";                   // a master order waiting for its production order
inline constexpr long long SPS_AGUARDA_PECA = 232;               // waiting for a part
inline constexpr long long SPS_SOLUCAO_SUPERVISOR = 234;         // the technical supervisor's solution
inline constexpr auto SPS_BANCADA_ULTIMO = "235";                // the last status the bench takes
inline constexpr auto SPS_ORCAMENTO_PARADO = "213";              // the budget stopped
inline constexpr auto SPS_ORCAMENTO_APROVADO = "220";            // the budget approved, waiting for the repair
inline constexpr auto SPS_REPARO_ORCAMENTO_PARADO = "223";       // the budget's repair stopped
inline constexpr auto SPS_REPARO_ORCAMENTO = "230";              // the budget's repair under way
inline constexpr auto SPS_AGUARDA_SUPERVISOR_ORCAMENTO = "260";  // the budget waiting for the supervisor
inline constexpr long long SPS_AGUARDA_CTRLQ = 400;              // from here the quality-control approval exists
inline constexpr long long SPS_ANTES_NF_REGISTRADA = 571;        // above it the exit's second page is offered
inline constexpr long long SPS_ANTES_EXPEDICAO = 590;            // above it the exit's third page is offered
inline constexpr auto SPS_AGUARDA_CTRLQ_VENDA = "413";           // a sale waiting for quality control
inline constexpr auto SPS_ENCERRADO = "999";                     // a closed order
inline constexpr auto SPS_LIBERADO_EXPEDICAO = "450";            // released for shipping: the billing lists it

// The technician's budget positions (pOTec of os_orca_ptec) the budget bench decides by.
inline constexpr auto POTEC_SEM_REPARO = "9";  // no repair: the technical report is written, no technical hour

// Payment types (tOPFI of finztr_opfi_tipo) the supervisor's budget treats apart.
inline constexpr auto TOPFI_FATURADO = "1";   // invoiced: the form chosen sets the due date
inline constexpr auto TOPFI_PARCELADO = "3";  // in instalments: the operation chosen offers the instalments

// The headquarters code (CMZ) of a fiscal document whose unit carries the customer card.
inline constexpr auto CMZ_COBRA_FICHA_CLIENTE = "1";

// Ranges of position statuses, compared as the label's text.
struct FaixaSps {
    const char* de;
    const char* ate;
};
inline constexpr FaixaSps SPS_FILA_TECNICO{"201", "209"};  // in the technician's queue: the work starts
inline constexpr FaixaSps SPS_EM_REPARO{"211", "219"};     // under repair
inline constexpr FaixaSps SPS_PARADO{"221", "229"};        // stopped, to restart
inline constexpr FaixaSps SPS_PARADO_CTRLQ{"231", "236"};  // back from quality control or waiting, to restart

// --- stock, parts requests, reports, side screens and the other windows

// Processes (PSE) of the service-order maintenance: the reversals its screen runs apart.
inline constexpr long long PSE_ESTORNO_LANCAMENTO_TECNICO = 9600;     // the technician's posting
inline constexpr long long PSE_ESTORNO_ORCAMENTO_TECNICO = 9603;      // the technician's budget
inline constexpr long long PSE_ESTORNO_TERCEIRIZACAO = 9606;          // the outsourcing
inline constexpr long long PSE_ESTORNO_POSICAO_TERCEIRIZACAO = 9607;  // the outsourcing's position

// Processes (PSE) of the technical report screens.
inline constexpr long long PSE_LAUDO_INCLUIR = 1120;     // a new report: refused where one exists
inline constexpr long long PSE_LAUDO_INFORMACAO = 1121;  // the order, its information and its report
inline constexpr long long PSE_LAUDO_IMPRESSAO = 1122;   // the order and its report, printed

// Processes (PSE) of the position screen.
inline constexpr long long PSE_POSICAO_EMITIR = 322;                // live orders whose item is "OK"
inline constexpr long long PSE_POSICAO_BLOQUEAR = 323;              // orders "OK" and not finished
inline constexpr long long PSE_POSICAO_RELACIONAR_DEVOLUCAO = 324;  // availability records waiting to return
inline constexpr long long PSE_POSICAO_VER_LAUDO = 326;             // orders whose report is pending

// Processes (PSE) of the stock windows.
inline constexpr long long PSE_ACESSO_ESTOQUE = 1640;      // the stock access, and the write-off from the bench
inline constexpr long long PSE_ACESSO_STP = 1641;          // the parts withdrawal
inline constexpr long long PSE_ACESSO_DESCARTE = 1642;     // the parts write-off
inline constexpr long long PSE_DEVOLUCAO_VENDA_OS = 1570;  // a return of a service order's parts sale
inline constexpr long long PSE_DEVOLUCAO_STP = 1571;       // a return of a technician's parts request
inline constexpr long long PSE_CONSULTA_RMX = 5320;        // the shipment protocol inquiry

// Procedures (PRC) the side and production screens identify themselves with.
inline constexpr long long PRC_CHAMADO_TECNICO = 16201;
inline constexpr long long PRC_DETALHE_CHAMADO = 90330;
inline constexpr long long PRC_GESTAO_PRODUCAO_TECNICA = 17301;
inline constexpr long long PRC_PRODUCAO_TECNICO = 17302;

// Forms (CFS) the screens identify themselves with.
inline constexpr long long CFS_CHAMADO = 31;                   // the service call hub
inline constexpr long long CFS_CADASTRO_DEFEITO = 74;          // the defect register
inline constexpr long long CFS_FPRODUCAO_TECNICA = 79;         // the technical production sheet
inline constexpr long long CFS_DOCTECNICO = 81;                // the technical documents
inline constexpr long long CFS_ACESSO_STP = 158;               // the parts withdrawal window
inline constexpr long long CFS_STPECA = 162;                   // the technician's parts request
inline constexpr long long CFS_LAUDO = 274;                    // the technical report
inline constexpr long long CFS_COMISSAO = 298;                 // the commissions
inline constexpr long long CFS_PEDIDO_PECAS = 300;             // the parts order maintenance
inline constexpr long long CFS_CTRLE_PECA_SUPERVISOR = 305;    // the supervisor's parts control
inline constexpr long long CFS_GESTAO_COMERCIAL = 316;         // the commercial management
inline constexpr long long CFS_CONTRATO = 318;                 // the service contracts
inline constexpr long long CFS_PEDIDO_PECAS_SUPERVISOR = 372;  // the parts order maintenance, supervisor's
inline constexpr long long CFS_ACESSO_ESTOQUE = 373;           // the stock access window
inline constexpr long long CFS_OUTRAS_SAIDAS = 374;            // the other stock exits
inline constexpr long long CFS_DEVOLUCAO_TECNICO = 375;        // the technician's parts return
inline constexpr long long CFS_DEVOLUCAO_STEC = 376;           // the return to the repair stock
inline constexpr long long CFS_MANUTENCAO_OS = 395;            // the service-order maintenance
inline constexpr long long CFS_SERVICO_INTERNO = 450;          // the internal service
inline constexpr long long CFS_LAUDO_TECNICO = 461;            // the report viewer
inline constexpr long long CFS_RMX_DETALHE = 556;              // the shipment protocol inquiry
inline constexpr long long CFS_ACESSO_DESCARTE = 597;          // the parts write-off window
inline constexpr long long CFS_POSICAO_OS = 599;               // the service-order position

// Statuses (SPS) of the parts documents the stock windows write (the sale types and the other
// statuses are those of documentos_pecas.h).
inline constexpr long long SPS_PEDIDO_GRAVADO = 120;  // "PEDIDO GRAVADO"
// The statuses of the parts a technician holds, of his requests' items and his sales' items.
inline constexpr long long SPS_PECA_COM_TECNICO = 112;  // a request item the technician holds
inline constexpr long long SPS_PECA_DEVOLVIDA = 121;    // an item whose parts all went back to the stock
inline constexpr long long SPS_PECA_RETIRADA = 131;     // a sale item the technician may still give back

}  // namespace service
