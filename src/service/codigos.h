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
inline constexpr long long PSE_ACESSO_ESTOQUE = 1640;       // the stock access and write-off from the bench
inline constexpr long long PSE_RETIRADA_PECAS_OS = 1610;    // parts taken for the order on the bench
inline constexpr long long PSE_DEVOLUCAO_VENDA_OS = 1570;   // a return of a service order's parts sale

// Procedures (PRC) the side and production screens identify themselves with.
inline constexpr long long PRC_CHAMADO_TECNICO = 16201;
inline constexpr long long PRC_DETALHE_CHAMADO = 90330;
inline constexpr long long PRC_GESTAO_PRODUCAO_TECNICA = 17301;
inline constexpr long long PRC_PRODUCAO_TECNICO = 17302;

// Forms (CFS).
inline constexpr long long CFS_LAUDO_TECNICO = 461;   // the report viewer

// Statuses (SPS) of the parts documents the stock windows write.
inline constexpr long long SPS_PEDIDO_GRAVADO = 120;   // "PEDIDO GRAVADO"

}  // namespace service
