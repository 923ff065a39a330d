#pragma once
// Delete guards of the product and defect registers: before a register deletes a record, its guard looks
// for active rows (SIT_REG 'E') that still use the code, table by table in a fixed order. The
// first table that has one shows its message (OK button, no icon, the application's title) and
// the answer is false; when none has, the answer is true and nothing is shown. Each guard opens
// the "MERIDANO" connection and closes and releases it before it returns.

namespace services {

// Brands, distributors, resellers and products of the manufacturer.
bool VERIFICAR_EXCLUSAO_FABRICANTE(long long cFABR);
// Service products of the product class (sis_produto_servico.CLPROD).
bool VERIFICAR_EXCLUSAO_CLASSE_PRODUTO(long long CLPROD);
// Products of the brand.
bool VERIFICAR_EXCLUSAO_MARCA(long long cMAR);
// Service products of the equipment code.
bool VERIFICAR_EXCLUSAO_EQUIPAMENTO(long long EQP);
// Customer part numbers of the part-number rule.
bool VERIFICAR_EXCLUSAO_PARTN(long long cPARTN);
// Goods-in tickets of the defect (OS_FICHAENTRADA.CDEF).
bool VERIFICAR_EXCLUSAO_DEFEITO(long long CDEF);

}  // namespace services
