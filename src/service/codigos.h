#pragma once
// The service area's codes by name: the processes (PSE), procedures (PRC), forms (CFS) and statuses
// (SPS) its screens decide by. A screen compares a code only through one of these names.

namespace service {

// --- bench, budgets, service order, goods-in sheet and supervisor desk

// Service accounts (CCSP) the bench treats apart.
inline constexpr long long CCSP_PRODUCAO_INTERNA = 10;   // an internal production order, with its master order
inline constexpr long long CCSP_ESTOQUE = 45;            // a stock product: no customer

// Position statuses (SPS) of a service order, as its labels show them or as numbers where the
// screens compare them as numbers.
inline constexpr auto SPS_ENVIADO_LABORATORIO = "200";   // sent to the laboratory: no section read yet
inline constexpr auto SPS_REPARO_ORCAMENTO = "230";      // the budget's repair under way
inline constexpr long long SPS_AGUARDA_CTRLQ = 400;      // from here the quality-control approval exists
inline constexpr long long SPS_ANTES_NF_REGISTRADA = 571; // above it the exit's second page is offered
inline constexpr long long SPS_ANTES_EXPEDICAO = 590;    // above it the exit's third page is offered
inline constexpr auto SPS_ENCERRADO = "999";             // a closed order

// --- stock, parts requests, reports, side screens and the other windows

}  // namespace service
