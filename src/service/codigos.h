#pragma once
// The service area's codes by name: the processes (PSE), procedures (PRC), forms (CFS) and statuses
// (SPS) its screens decide by. A screen compares a code only through one of these names.

namespace service {

// --- bench, budgets, service order, goods-in sheet and supervisor desk

// --- stock, parts requests, reports, side screens and the other windows

}  // namespace service
