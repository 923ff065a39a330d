#pragma once
// The service area's codes by name: the processes (PSE), procedures (PRC), forms (CFS) and statuses
// (SPS) its screens decide by. A screen compares a code only through one of these names.

namespace service {

// --- bench, budgets, service order, goods-in sheet and supervisor desk

// --- stock, parts requests, reports, side screens and the other windows

// Processes (PSE) of the service-order maintenance: the reversals its screen runs apart.
inline constexpr long long PSE_ESTORNO_LANCAMENTO_TECNICO = 9600;      // the technician's posting
inline constexpr long long PSE_ESTORNO_ORCAMENTO_TECNICO = 9603;       // the technician's budget
inline constexpr long long PSE_ESTORNO_TERCEIRIZACAO = 9606;           // the outsourcing
inline constexpr long long PSE_ESTORNO_POSICAO_TERCEIRIZACAO = 9607;   // the outsourcing's position

// Processes (PSE) of the technical report screens.
inline constexpr long long PSE_LAUDO_INCLUIR = 1120;      // a new report: refused where one exists
inline constexpr long long PSE_LAUDO_INFORMACAO = 1121;   // the order, its information and its report
inline constexpr long long PSE_LAUDO_IMPRESSAO = 1122;    // the order and its report, printed

// Processes (PSE) of the position screen.
inline constexpr long long PSE_POSICAO_EMITIR = 322;                 // live orders whose item is "OK"
inline constexpr long long PSE_POSICAO_BLOQUEAR = 323;               // orders "OK" and not finished
inline constexpr long long PSE_POSICAO_RELACIONAR_DEVOLUCAO = 324;   // availability records waiting to return
inline constexpr long long PSE_POSICAO_VER_LAUDO = 326;              // orders whose report is pending

// Processes (PSE) of the stock windows.
inline constexpr long long PSE_ACESSO_ESTOQUE = 1640;       // the stock access, and the write-off from the bench
inline constexpr long long PSE_ACESSO_STP = 1641;           // the parts withdrawal
inline constexpr long long PSE_ACESSO_DESCARTE = 1642;      // the parts write-off
inline constexpr long long PSE_RETIRADA_PECAS_OS = 1610;    // parts taken for the order on the bench
inline constexpr long long PSE_DEVOLUCAO_VENDA_OS = 1570;   // a return of a service order's parts sale
inline constexpr long long PSE_CONSULTA_RMX = 5320;         // the shipment protocol inquiry

// Procedures (PRC) the side and production screens identify themselves with.
inline constexpr long long PRC_CHAMADO_TECNICO = 16201;
inline constexpr long long PRC_DETALHE_CHAMADO = 90330;
inline constexpr long long PRC_GESTAO_PRODUCAO_TECNICA = 17301;
inline constexpr long long PRC_PRODUCAO_TECNICO = 17302;

// Forms (CFS) the screens identify themselves with.
inline constexpr long long CFS_CHAMADO = 31;                    // the service call hub
inline constexpr long long CFS_CADASTRO_DEFEITO = 74;           // the defect register
inline constexpr long long CFS_FPRODUCAO_TECNICA = 79;          // the technical production sheet
inline constexpr long long CFS_DOCTECNICO = 81;                 // the technical documents
inline constexpr long long CFS_ACESSO_STP = 158;                // the parts withdrawal window
inline constexpr long long CFS_STPECA = 162;                    // the technician's parts request
inline constexpr long long CFS_LAUDO = 274;                     // the technical report
inline constexpr long long CFS_COMISSAO = 298;                  // the commissions
inline constexpr long long CFS_PEDIDO_PECAS = 300;              // the parts order maintenance
inline constexpr long long CFS_CTRLE_PECA_SUPERVISOR = 305;     // the supervisor's parts control
inline constexpr long long CFS_GESTAO_COMERCIAL = 316;          // the commercial management
inline constexpr long long CFS_CONTRATO = 318;                  // the service contracts
inline constexpr long long CFS_PEDIDO_PECAS_SUPERVISOR = 372;   // the parts order maintenance, supervisor's
inline constexpr long long CFS_ACESSO_ESTOQUE = 373;            // the stock access window
inline constexpr long long CFS_OUTRAS_SAIDAS = 374;             // the other stock exits
inline constexpr long long CFS_DEVOLUCAO_TECNICO = 375;         // the technician's parts return
inline constexpr long long CFS_DEVOLUCAO_STEC = 376;            // the return to the repair stock
inline constexpr long long CFS_MANUTENCAO_OS = 395;             // the service-order maintenance
inline constexpr long long CFS_SERVICO_INTERNO = 450;           // the internal service
inline constexpr long long CFS_LAUDO_TECNICO = 461;             // the report viewer
inline constexpr long long CFS_RMX_DETALHE = 556;               // the shipment protocol inquiry
inline constexpr long long CFS_ACESSO_DESCARTE = 597;           // the parts write-off window
inline constexpr long long CFS_POSICAO_OS = 599;                // the service-order position

// Statuses (SPS) of the parts documents the stock windows write (the sale types and the other
// statuses are those of documentos_pecas.h).
inline constexpr long long SPS_PEDIDO_GRAVADO = 120;   // "PEDIDO GRAVADO"

}  // namespace service
